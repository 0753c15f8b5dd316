#pragma once
// Base of every dialog that talks to the radio: the session's status line and progress bar,
// the caller's port, and the radio's clone-mode protocol. Opening the port with the request's
// line settings, the two handshakes (clone mode, adjustment mode), one EEPROM word or one
// FLASH page read or written with a checksummed frame, and the reset frame that ends every
// session. Every operation reports TRUE or FALSE and leaves the cause in the request's error
// code; none of them shows a message or changes the request's status text.
#include <QRect>
#include <QString>

#include "HDlgBase.h"

class HSerialPort;
class QLabel;
class QProgressBar;

// Areas of a block transfer.
constexpr int AREA_EEPROM = 0;  // one 16-bit word, image bytes 2w and 2w+1
constexpr int AREA_FLASH = 1;   // one 128-byte page, image bytes 512 + 128p ...

class HQdCommonCommunication : public HDlgBase {
public:
    // Single bytes outside frames.
    static constexpr BYTE CMD_CHECK = 0x50;     // the radio waits to be taken over
    static constexpr BYTE CMD_POWER_ON = 0x40;  // our answer for clone mode
    static constexpr BYTE CMD_ADJ_MODE = 0x30;  // our answer for adjustment mode
    static constexpr BYTE CMD_ACK = 0x06;       // the radio took a page

    static constexpr BYTE CMD_RESET = 0x38;

    static constexpr int FLASH_BASE = 512;
    static constexpr int PAGE_BYTES = 128;
    static constexpr int WORD_COUNT = 256;
    static constexpr int IMAGE_PAGE_COUNT = 95;  // pages 0-94 lie inside the image
    static constexpr int HANDSHAKE_READS = 20;

    // Control ids of the session window.
    static constexpr int IDC_STATUS = 5676;
    static constexpr int IDC_PROGRESS = 100;

    HQdCommonCommunication(int nTemplateId, HSerialPort* pSerialPort, QWidget* pParent);
    ~HQdCommonCommunication() override;

    // TRUE = the port is open with the request's settings.
    virtual BOOL OpenPort(HComRequest* pRequest);
    // TRUE = the radio sent its Check byte and took our answer; else FALSE with the error code
    // set (0 the radio never asked, 1 communication error).
    virtual BOOL SetCloneMode(HComRequest* pRequest);
    virtual BOOL SetAdjMode(HComRequest* pRequest);
    // The request's byte size, stop bits, parity and baud rate into the port's line settings.
    virtual void SetDcbParam(HComRequest* pRequest);
    // One word or page into pImage (nothing is stored on failure). nExtra more attempts at the
    // send-request frame after a failed write; a bad reply is never retried here.
    virtual BOOL ReadBlock(int nArea, int nBlock, int nExtra, BYTE* pImage, HComRequest* pRequest);
    // One word or page from pImage; TRUE = the radio accepted it. Without a request the result
    // is the only report.
    virtual BOOL WriteBlock(int nArea, int nBlock, int nExtra, BYTE* pImage, HComRequest* pRequest = nullptr);
    // TRUE = the reset frame was written; the radio does not answer it.
    BOOL SendReset(HComRequest* pRequest);

    HSerialPort* GetSerialPort() const { return m_pSerialPort; }
    int GetFlashBase() const { return m_nFlashBase; }

    // The session window's status line (nothing while the window has none).
    void SetStatusText(const QString& strText);
    QString GetStatusText() const;
    QProgressBar* GetProgressBar() const { return m_ctlProgress; }

    // Low 8 bits of the sum of the bytes.
    static BYTE CheckSum(const BYTE* pBytes, int nCount);

protected:
    BOOL OnInitDialog() override;
    // Finds the template's status line.
    virtual void DoDataExchange();

    // The port's own operations; a port that is missing or not open is a port error.
    BOOL IsPortOpen() const;
    void Purge();
    int ReadPort(BYTE* pBuffer, int nCount);
    int WritePort(const BYTE* pBuffer, int nCount);

private:
    struct HAreaFrames;
    static const HAreaFrames s_aAreas[2];
    static const HAreaFrames* AreaOf(int nArea);

    BOOL Handshake(HComRequest* pRequest, BOOL bClone);
    void ResetPort(HComRequest* pRequest);
    BOOL WriteFrame(const BYTE* pFrame, int nCount, int nArea, int nBlock, int nExtra, HComRequest* pRequest);
    void TraceFrame(int nLevel, const char* pszWhat, const BYTE* pFrame, int nCount, int nDataIndex, int nDataOffset,
                    int nDataBytes) const;
    void TraceDcb(const char* pszWhen) const;
    int BlockOffset(int nArea, int nBlock) const;
    const HAreaFrames* CheckBlock(const char* pszWhat, int nArea, int nBlock, const BYTE* pImage) const;
    BOOL ReadReply(BYTE* pReply, int nCount, int nArea, int nBlock, HComRequest* pRequest);
    BOOL DoReadBlock(int nArea, int nBlock, int nExtra, BYTE* pImage, HComRequest* pRequest);
    BOOL DoWriteBlock(int nArea, int nBlock, int nExtra, const BYTE* pImage, HComRequest* pRequest);

    QLabel* m_stStatus = nullptr;
    QProgressBar* m_ctlProgress = nullptr;
    QRect m_rcWindow;
    int m_nFlashBase = FLASH_BASE;
    HSerialPort* m_pSerialPort;
};
