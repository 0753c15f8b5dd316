#pragma once
// What the port and radio tests share: shortened waits, a radio linked as a COM port of a
// temporary program folder, and a port opened on it with the radio line settings.
#include <gtest/gtest.h>
#include <vector>
#include "HRadioSim.h"
#include "HSerialPort.h"
#include "HTempDir.h"
#include "HTiming.h"

// Scales every wait of the program for one test and puts it back afterwards.
class HTimingScale {
public:
    explicit HTimingScale(double scale) : m_previous(HTiming::GetScale()) { HTiming::SetScale(scale); }
    ~HTimingScale() { HTiming::SetScale(m_previous); }

private:
    double m_previous;
};

// A one-byte read gives up after about 100 ms and a quiet gap of 10 ms ends a read: short
// enough for quick tests, long enough for the pseudo-terminal's own delays.
constexpr double kTestScale = 0.1;

class HRadioLineTest : public ::testing::Test {
protected:
    static constexpr int kCom = 7;

    void SetUp() override
    {
        ASSERT_TRUE(m_radio.IsValid());
        ASSERT_TRUE(m_radio.LinkAsCom(m_dir.Path(), kCom));
        m_radio.SetCheckInterval(5);
        m_radio.SetRestartDelay(5);
    }

    // Opens a COM port with the given line settings.
    static int OpenPortWith(HSerialPort& port, int nCom, DWORD nBaud, BYTE nByteSize, BYTE nStopBits, BYTE nParity,
                            int nNoEcho = 0)
    {
        HDcb dcb;
        port.GetDcb(&dcb);
        dcb.BaudRate = nBaud;
        dcb.ByteSize = nByteSize;
        dcb.StopBits = nStopBits;
        dcb.Parity = nParity;
        port.SetDcb(&dcb);
        port.SetNoEcho(nNoEcho);
        port.SetPortNumber(static_cast<UINT>(nCom));
        return port.Open();
    }

    // Opens COM kCom at the given speed, 8 data bits, two stop bits, no parity.
    static int OpenPort(HSerialPort& port, int nBaud = 9600, int nNoEcho = 0)
    {
        return OpenPortWith(port, kCom, static_cast<DWORD>(nBaud), 8, TWOSTOPBITS, NOPARITY, nNoEcho);
    }

    // Waits for the Check byte, answers it with the take-over byte of the wanted mode and
    // drops whatever Check bytes were still on their way.
    bool TakeOver(HSerialPort& port, BYTE nAnswer) { return TakeOver(port, nAnswer, m_radio); }

    static bool TakeOver(HSerialPort& port, BYTE nAnswer, const HRadioSim& radio)
    {
        port.PurgeRx();
        for (int i = 0; i < 40; ++i) {
            BYTE nByte = 0;
            if (port.ReadByte(&nByte) != HSerialPort::SERIAL_OK || nByte != HRadioSim::kCheck)
                continue;
            if (port.WriteByte(&nAnswer) != HSerialPort::SERIAL_OK)
                return false;
            const auto mode = nAnswer == HRadioSim::kPowerOn ? HRadioSim::Mode::Clone : HRadioSim::Mode::Adjust;
            if (!radio.WaitForMode(mode, 1000))
                return false;
            HTiming::Sleep(100);
            port.PurgeRx();
            return true;
        }
        return false;
    }

    // The frame with its sum appended.
    static std::vector<BYTE> Framed(std::vector<BYTE> aFrame)
    {
        aFrame.push_back(HRadioSim::Sum(aFrame.data(), aFrame.size()));
        return aFrame;
    }

    HTimingScale m_scale{kTestScale};
    HTempProgramDir m_dir;
    HRadioSim m_radio;
};
