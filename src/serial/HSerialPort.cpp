#include "HSerialPort.h"

#include <QSerialPort>
#include <algorithm>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>
#include <vector>
#include "HComDeviceMap.h"
#include "HGlobals.h"
#include "HTiming.h"

namespace {

struct HStopBitsCode {
    BYTE nCode;
    QSerialPort::StopBits eStopBits;
};

// Qt numbers its stop bits differently (its 1 is one stop bit), so never cast.
const HStopBitsCode kStopBits[] = {
    {ONESTOPBIT, QSerialPort::OneStop},
    {ONE5STOPBITS, QSerialPort::OneAndHalfStop},
    {TWOSTOPBITS, QSerialPort::TwoStop},
};

struct HParityCode {
    BYTE nCode;
    QSerialPort::Parity eParity;
};

const HParityCode kParities[] = {
    {NOPARITY, QSerialPort::NoParity},
    {ODDPARITY, QSerialPort::OddParity},
    {EVENPARITY, QSerialPort::EvenParity},
    {MARKPARITY, QSerialPort::MarkParity},
    {SPACEPARITY, QSerialPort::SpaceParity},
};

struct HDataBitsCode {
    BYTE nBits;
    QSerialPort::DataBits eDataBits;
};

const HDataBitsCode kDataBits[] = {
    {5, QSerialPort::Data5},
    {6, QSerialPort::Data6},
    {7, QSerialPort::Data7},
    {8, QSerialPort::Data8},
};

template <typename Row, size_t N, typename Key, typename Value>
bool FindCode(const Row (&rows)[N], Key nKey, Key Row::*pKey, Value Row::*pValue, Value* pOut)
{
    for (const Row& row : rows) {
        if (row.*pKey == nKey) {
            *pOut = row.*pValue;
            return true;
        }
    }
    return false;
}

// The device does not carry the modem lines (a pseudo-terminal): nothing to set.
bool ModemLineDone(bool bSet, const QSerialPort& port)
{
    return bSet || port.error() == QSerialPort::UnsupportedOperationError;
}

bool SetModemLines(QSerialPort& port, bool bDtr, bool bRts)
{
    bool bDone = ModemLineDone(port.setDataTerminalReady(bDtr), port);
    if (port.flowControl() != QSerialPort::HardwareControl)
        bDone = ModemLineDone(port.setRequestToSend(bRts), port) && bDone;
    port.clearError();
    return bDone;
}

// Remaining milliseconds of a time-out that started at dwStart.
int Remaining(DWORD dwStart, int nTotal)
{
    const DWORD dwElapsed = HTiming::GetTickCount() - dwStart;
    return dwElapsed >= static_cast<DWORD>(nTotal) ? 0 : nTotal - static_cast<int>(dwElapsed);
}

constexpr unsigned kAcmMajor = 166;  // USB CDC ACM: the modem-class interfaces
constexpr int kTries = 3;

}  // namespace

HSerialPort::HSerialPort()
{
    InitDefaults();
    m_nPortType = g_nPortType;
}

HSerialPort::~HSerialPort()
{
    if (IsOpen())
        Close();
}

void HSerialPort::InitDefaults()
{
    m_pComm.reset();
    m_nPortNo = 1;
    m_bNoEcho = 1;
    m_dcb = HDcb();
    m_timeouts = HCommTimeouts();
    m_nPortType = 0;
}

BOOL HSerialPort::IsOpen() const { return m_pComm != nullptr ? TRUE : FALSE; }

int HSerialPort::GetProviderType(int hComm)
{
    struct stat st;
    if (hComm < 0 || ::fstat(hComm, &st) != 0 || !S_ISCHR(st.st_mode) || !::isatty(hComm))
        return -1;
    return major(st.st_rdev) == kAcmMajor ? 1 : 0;
}

int HSerialPort::Open()
{
    if (m_nPortNo < 1)
        m_nPortNo = 1;
    if (m_nPortNo > static_cast<UINT>(HComDeviceMap::MAX_PORT_NUMBER))
        m_nPortNo = HComDeviceMap::MAX_PORT_NUMBER;

    Release();
    const QString strDevice = HComDeviceMap::DevicePath(static_cast<int>(m_nPortNo));
    if (strDevice.isEmpty())
        return SERIAL_PORT_ERROR;

    m_pComm = std::make_unique<QSerialPort>();
    m_pComm->setPortName(strDevice);
    if (!m_pComm->open(QIODevice::ReadWrite)) {
        m_pComm.reset();
        return SERIAL_PORT_ERROR;
    }

    m_nPortType = GetProviderType(static_cast<int>(m_pComm->handle()));
    g_nPortType = m_nPortType;
    m_pComm->setReadBufferSize(QUEUE_BYTES);

    // A half-configured port is given up at once, so nothing later reads or writes it.
    if (SetTimeouts() != 0 || SetState() != 0 || (m_nPortType != 0 && m_nPortType != 1)) {
        Release();
        return SERIAL_PORT_ERROR;
    }
    return SERIAL_OK;
}

int HSerialPort::SetTimeouts()
{
    // The time-outs are applied by Read and Write themselves; they only need an open port.
    return IsOpen() ? 0 : 1;
}

int HSerialPort::SetState()
{
    if (ApplyState() != 0)
        return 1;
    HTiming::Sleep(140);
    return ApplyState();
}

int HSerialPort::ApplyState()
{
    if (m_nPortType != 0 && m_nPortType != 1)
        return 1;
    if (!IsOpen())
        return 1;

    QSerialPort::DataBits eDataBits;
    QSerialPort::Parity eParity;
    QSerialPort::StopBits eStopBits;
    if (!FindCode(kDataBits, m_dcb.ByteSize, &HDataBitsCode::nBits, &HDataBitsCode::eDataBits, &eDataBits)
        || !FindCode(kParities, m_dcb.Parity, &HParityCode::nCode, &HParityCode::eParity, &eParity)
        || !FindCode(kStopBits, m_dcb.StopBits, &HStopBitsCode::nCode, &HStopBitsCode::eStopBits, &eStopBits))
        return 1;

    QSerialPort::FlowControl eFlow = QSerialPort::NoFlowControl;
    if (m_dcb.fOutxCtsFlow != 0 || m_dcb.fRtsControl == RTS_CONTROL_HANDSHAKE)
        eFlow = QSerialPort::HardwareControl;
    else if (m_dcb.fOutX != 0 || m_dcb.fInX != 0)
        eFlow = QSerialPort::SoftwareControl;

    // Only what differs is set: the port already carries the rest, and a pseudo-terminal
    // refuses some settings when asked a second time.
    QSerialPort& port = *m_pComm;
    const qint32 nBaud = static_cast<qint32>(m_dcb.BaudRate);
    if (nBaud <= 0 || (port.baudRate() != nBaud && !port.setBaudRate(nBaud))
        || (port.dataBits() != eDataBits && !port.setDataBits(eDataBits))
        || (port.parity() != eParity && !port.setParity(eParity))
        || (port.stopBits() != eStopBits && !port.setStopBits(eStopBits))
        || (port.flowControl() != eFlow && !port.setFlowControl(eFlow))) {
        port.clearError();
        return 1;
    }
    if (!SetModemLines(port, m_dcb.fDtrControl != DTR_CONTROL_DISABLE, m_dcb.fRtsControl != RTS_CONTROL_DISABLE))
        return 1;
    return 0;
}

BOOL HSerialPort::CheckDeviceLost()
{
    if (!IsOpen())
        return TRUE;
    switch (m_pComm->error()) {
    case QSerialPort::ReadError:
        // The event loop may still report the line readable after a read or purge already took
        // what was there (a late reply arriving while a window waits); the port then finds
        // nothing to read and calls it an error. A line that still answers is not lost.
        if (LineAnswers()) {
            m_pComm->clearError();
            return FALSE;
        }
        Release();
        return TRUE;
    case QSerialPort::ResourceError:
    case QSerialPort::WriteError:
        // The device went away under us: let go of it so nothing touches it again.
        Release();
        return TRUE;
    default:
        return FALSE;
    }
}

// A device that went away (a hung-up line, an unplugged interface) refuses even to tell its
// settings.
BOOL HSerialPort::LineAnswers() const
{
    termios tio;
    return IsOpen() && ::tcgetattr(static_cast<int>(m_pComm->handle()), &tio) == 0 ? TRUE : FALSE;
}

int HSerialPort::Write(const BYTE* pBuffer, int nCount)
{
    if (nCount < 0 || nCount > MAX_WRITE_BYTES)
        return SERIAL_PORT_ERROR;
    if (m_nPortType != 0 && m_nPortType != 1)
        return SERIAL_PORT_ERROR;
    if (CheckDeviceLost())
        return SERIAL_PORT_ERROR;
    m_pComm->clearError();

    if (m_pComm->write(reinterpret_cast<const char*>(pBuffer), nCount) != nCount) {
        if (!CheckDeviceLost())
            m_pComm->clear(QSerialPort::Output);
        return SERIAL_PORT_ERROR;
    }

    const int nTotal = HTiming::Scaled(static_cast<int>(m_timeouts.WriteTotalTimeoutMultiplier * nCount
                                                        + m_timeouts.WriteTotalTimeoutConstant));
    const DWORD dwStart = HTiming::GetTickCount();
    while (m_pComm->bytesToWrite() > 0) {
        const int nWait = Remaining(dwStart, nTotal);
        if (nWait <= 0 || !m_pComm->waitForBytesWritten(nWait)) {
            if (!CheckDeviceLost()) {
                m_pComm->clear(QSerialPort::Output);
                m_pComm->clearError();
            }
            return SERIAL_PORT_ERROR;
        }
    }

    if (m_bNoEcho == 0) {
        // The cable hears its own transmission; the echo is dropped unread.
        std::vector<BYTE> aEcho(static_cast<size_t>(std::max(nCount, 1)));
        if (Read(aEcho.data(), nCount) != SERIAL_OK)
            return SERIAL_PORT_ERROR;
    }
    return SERIAL_OK;
}

int HSerialPort::Read(BYTE* pBuffer, int nCount)
{
    if (CheckDeviceLost())
        return SERIAL_PORT_ERROR;
    m_pComm->clearError();
    if (nCount <= 0)
        return SERIAL_OK;

    const int nTotal = HTiming::Scaled(static_cast<int>(m_timeouts.ReadTotalTimeoutMultiplier * nCount
                                                        + m_timeouts.ReadTotalTimeoutConstant));
    const int nInterval = HTiming::Scaled(static_cast<int>(m_timeouts.ReadIntervalTimeout));
    const DWORD dwStart = HTiming::GetTickCount();
    int nGot = 0;
    for (;;) {
        const qint64 nRead = m_pComm->read(reinterpret_cast<char*>(pBuffer) + nGot, nCount - nGot);
        if (nRead < 0)
            return CheckDeviceLost() ? SERIAL_PORT_ERROR : SERIAL_TIMEOUT;
        nGot += static_cast<int>(nRead);
        if (nGot == nCount)
            return SERIAL_OK;

        const int nRemaining = Remaining(dwStart, nTotal);
        if (nRemaining <= 0)
            return SERIAL_TIMEOUT;
        // Once bytes flow, a quiet line for longer than the interval ends the read.
        const int nWait = (nGot > 0 && nInterval > 0) ? std::min(nRemaining, nInterval) : nRemaining;
        if (!WaitForReadyRead(nWait)) {
            if (CheckDeviceLost())
                return SERIAL_PORT_ERROR;
            m_pComm->clearError();
            return SERIAL_TIMEOUT;
        }
    }
}

BOOL HSerialPort::WaitForReadyRead(int nWaitMs)
{
    if (!HTiming::HasWaitHook())
        return m_pComm->waitForReadyRead(nWaitMs) ? TRUE : FALSE;
    const DWORD dwStart = HTiming::GetTickCount();
    for (;;) {
        HTiming::Pump();
        // The hook may have let the port take in what arrived meanwhile.
        if (m_pComm->bytesAvailable() > 0)
            return TRUE;
        const int nRemaining = Remaining(dwStart, nWaitMs);
        if (nRemaining <= 0)
            return FALSE;
        if (m_pComm->waitForReadyRead(std::min(nRemaining, HTiming::WAIT_SLICE_MS)))
            return TRUE;
        if (m_pComm->error() != QSerialPort::TimeoutError)
            return FALSE;
        m_pComm->clearError();
    }
}

void HSerialPort::PurgeRx()
{
    if (CheckDeviceLost())
        return;
    m_pComm->clear(QSerialPort::Input);
}

void HSerialPort::PurgeTx()
{
    if (CheckDeviceLost())
        return;
    m_pComm->clear(QSerialPort::Output);
}

void HSerialPort::Close()
{
    if (!IsOpen())
        return;
    LineReset();
    // Some interfaces only take the line reset from a freshly opened port: do it again.
    HTiming::Sleep(100);
    if (Open() != SERIAL_OK)
        return;  // Open has left the port closed
    HTiming::Sleep(100);
    LineReset();
}

void HSerialPort::LineReset()
{
    if (CheckDeviceLost())
        return;
    QSerialPort& port = *m_pComm;
    for (int i = 0; i < kTries && !SetModemLines(port, false, false); ++i) {
    }
    for (int i = 0; i < kTries && !port.clear(QSerialPort::AllDirections); ++i)
        port.clearError();
    // No event mask to clear: nothing here waits on line events.
    for (int i = 0; i < kTries && !SetModemLines(port, true, true); ++i) {
    }
    Release();
}

void HSerialPort::Release()
{
    if (m_pComm == nullptr)
        return;
    m_pComm->close();
    m_pComm.reset();
}
