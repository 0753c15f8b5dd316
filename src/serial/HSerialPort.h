#pragma once
// The one COM port a radio session talks through: exclusive, fixed line settings, the
// cable's echo read back after every write, reads with a three-way result. Everything is
// blocking; the waits come from the port's time-outs, scaled through HTiming.
#include <memory>
#include "HTypes.h"

class QSerialPort;

// Line-setting codes as the sessions keep them (not Qt's numbering: stop-bit code 1 is
// one and a half stop bits).
constexpr BYTE ONESTOPBIT = 0;
constexpr BYTE ONE5STOPBITS = 1;
constexpr BYTE TWOSTOPBITS = 2;

constexpr BYTE NOPARITY = 0;
constexpr BYTE ODDPARITY = 1;
constexpr BYTE EVENPARITY = 2;
constexpr BYTE MARKPARITY = 3;
constexpr BYTE SPACEPARITY = 4;

constexpr DWORD DTR_CONTROL_DISABLE = 0;
constexpr DWORD DTR_CONTROL_ENABLE = 1;
constexpr DWORD DTR_CONTROL_HANDSHAKE = 2;
constexpr DWORD RTS_CONTROL_DISABLE = 0;
constexpr DWORD RTS_CONTROL_ENABLE = 1;
constexpr DWORD RTS_CONTROL_HANDSHAKE = 2;
constexpr DWORD RTS_CONTROL_TOGGLE = 3;

// The wanted line settings. The flag fields take 0/1 unless their constants say otherwise.
struct HDcb {
    DWORD DCBlength = 28;
    DWORD BaudRate = 9600;
    DWORD fBinary = 1;
    DWORD fParity = 0;
    DWORD fOutxCtsFlow = 0;
    DWORD fOutxDsrFlow = 0;
    DWORD fDtrControl = DTR_CONTROL_ENABLE;
    DWORD fOutX = 0;
    DWORD fInX = 0;
    DWORD fNull = 0;
    DWORD fRtsControl = RTS_CONTROL_ENABLE;
    DWORD fDummy2 = 0;
    WORD wReserved = 0;
    WORD XonLim = 100;
    WORD XoffLim = 100;
    BYTE ByteSize = 8;
    BYTE Parity = NOPARITY;
    BYTE StopBits = ONESTOPBIT;
    char XonChar = 0x11;
    char XoffChar = 0x13;
    WORD wReserved1 = 0;
};

// Read: a gap longer than the interval after the first byte ends the read; the whole read
// may take multiplier * bytes + constant. Write: the same for the bytes to leave the port.
struct HCommTimeouts {
    DWORD ReadIntervalTimeout = 100;
    DWORD ReadTotalTimeoutMultiplier = 5;
    DWORD ReadTotalTimeoutConstant = 1000;
    DWORD WriteTotalTimeoutMultiplier = 100;
    DWORD WriteTotalTimeoutConstant = 5000;
};

class HSerialPort {
public:
    // Results of Open, Write and Read.
    static constexpr int SERIAL_OK = 0;
    static constexpr int SERIAL_PORT_ERROR = 1;
    static constexpr int SERIAL_TIMEOUT = 2;

    static constexpr int MAX_WRITE_BYTES = 4096;
    static constexpr int QUEUE_BYTES = 4096;

    HSerialPort();
    virtual ~HSerialPort();

    HSerialPort(const HSerialPort&) = delete;
    HSerialPort& operator=(const HSerialPort&) = delete;

    // 0 = open and configured; 1 = failed (the port is left closed).
    int Open();
    // Drops and raises DTR and RTS, closes, reopens and does it once more; ends closed.
    void Close();
    BOOL IsOpen() const;

    int Write(const BYTE* pBuffer, int nCount);
    int WriteByte(const BYTE* pByte) { return Write(pByte, 1); }
    // 0 = nCount bytes read; 1 = port error (closed, or the device went away);
    // 2 = time-out, with the bytes that did arrive in the buffer.
    int Read(BYTE* pBuffer, int nCount);
    int ReadByte(BYTE* pByte) { return Read(pByte, 1); }

    void PurgeRx();
    void PurgeTx();

    void SetPortNumber(UINT nPortNo) { m_nPortNo = nPortNo; }
    UINT GetPortNumber() const { return m_nPortNo; }
    void SetNoEcho(int bNoEcho) { m_bNoEcho = bNoEcho; }
    int GetNoEcho() const { return m_bNoEcho; }
    void GetDcb(HDcb* pDcb) const { *pDcb = m_dcb; }
    void SetDcb(const HDcb* pDcb) { m_dcb = *pDcb; }
    void SetPortType(int nPortType) { m_nPortType = nPortType; }
    int GetPortType() const { return m_nPortType; }

    int SetTimeouts();
    // Applies m_dcb twice, 140 ms apart, as some interfaces need; 0 = done, 1 = refused.
    int SetState();

    // 0 serial line, 1 modem-class USB interface (CDC ACM), -1 not a serial line.
    static int GetProviderType(int hComm);

private:
    void InitDefaults();
    int ApplyState();
    void LineReset();
    void Release();
    BOOL CheckDeviceLost();
    BOOL LineAnswers() const;
    // TRUE = more bytes came within nWaitMs. While the windows are to stay drawn the wait is
    // cut into slices with the program's wait hook between them.
    BOOL WaitForReadyRead(int nWaitMs);

    std::unique_ptr<QSerialPort> m_pComm;  // null while closed
    UINT m_nPortNo;
    int m_bNoEcho;
    HDcb m_dcb;
    HCommTimeouts m_timeouts;
    int m_nPortType;
};
