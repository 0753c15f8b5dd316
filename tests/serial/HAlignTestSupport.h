#pragma once
// What the alignment tests share: the simulated radio with its radio model, taken into
// adjustment mode on a port the command object uses, the frames it received there, and the
// frames of every command built by hand.
#include <QStringList>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "HComAlignment.h"
#include "HRadioAdjModel.h"
#include "HSerialTestSupport.h"
#include "HTestMessages.h"

namespace HAlignFrames {

using Bytes = std::vector<BYTE>;

inline Bytes F(Bytes aFrame)
{
    aFrame.push_back(HRadioSim::Sum(aFrame.data(), aFrame.size()));
    return aFrame;
}
inline Bytes Rx() { return F({0x35, 0x01}); }
inline Bytes Tx() { return F({0x34, 0x01}); }
inline Bytes Ad() { return F({0x31, 0x01}); }
inline Bytes Ch(int nChannel) { return F({0x30, 0x03, 0x00, static_cast<BYTE>(nChannel)}); }
inline Bytes TL(int p1, int p2, int p3, int p4)
{
    return F({0x32, 0x05, static_cast<BYTE>(p1), static_cast<BYTE>(p2), static_cast<BYTE>(p3), static_cast<BYTE>(p4)});
}
inline Bytes TV(int a, int b, int c) { return F({0x33, 0x04, static_cast<BYTE>(a), static_cast<BYTE>(b), static_cast<BYTE>(c)}); }
inline Bytes DA(int a, int b, int c) { return F({0x3B, 0x04, static_cast<BYTE>(a), static_cast<BYTE>(b), static_cast<BYTE>(c)}); }
inline Bytes AF(bool bOn) { return F({0x39, 0x02, static_cast<BYTE>(bOn ? 3 : 0)}); }
inline Bytes Mod(int nValue) { return F({0x36, 0x03, static_cast<BYTE>(nValue >> 8), static_cast<BYTE>(nValue & 0xFF)}); }
inline Bytes Sw(bool bOn) { return F({0x37, 0x02, static_cast<BYTE>(bOn ? 1 : 0)}); }

inline std::vector<Bytes> Join(std::initializer_list<std::vector<Bytes>> parts)
{
    std::vector<Bytes> all;
    for (const std::vector<Bytes>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace HAlignFrames

class HAlignTest : public HRadioLineTest {
protected:
    using Bytes = std::vector<BYTE>;

    void SetUp() override
    {
        HRadioLineTest::SetUp();
        m_radio.SetAdjModel(m_pModel);
        m_radio.Start();
        m_request.m_nPortNo = kCom;
        ASSERT_TRUE(m_com.OpenPort(&m_request));
        ASSERT_TRUE(m_com.SetAdjMode(&m_request));
        ASSERT_TRUE(m_radio.WaitForMode(HRadioSim::Mode::Adjust, 1000));
        // Check bytes still on their way are dropped by the first command's purge.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        m_radio.ClearRecord();
    }

    // The frames the radio received in adjustment mode, in order.
    std::vector<Bytes> Wire() const
    {
        std::vector<Bytes> frames;
        for (const HRadioSim::Frame& frame : m_radio.Frames()) {
            if (frame.mode == HRadioSim::Mode::Adjust)
                frames.push_back(frame.bytes);
        }
        return frames;
    }

    std::shared_ptr<HRadioAdjModel> m_pModel = std::make_shared<HRadioAdjModel>();
    HSerialPort m_port;
    HComRequest m_request;
    HComAlignment m_com{&m_port, nullptr};
    HTestMessages m_boxes;
};
