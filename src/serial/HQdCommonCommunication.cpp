/*
 * Carries out the byte-level exchange with the radio over a serial port supplied by the caller. A
 * session opens the port, waits in Handshake for the radio's Check byte, then moves single words
 * or pages until the reset frame ends it. A block is bounds-checked, the port purged, one frame
 * sent, and a reply of the fixed length given in s_aAreas read and judged before the result
 * counts. Port reads and writes go through ReadPort and WritePort, so a closed port shows up as an
 * ordinary port error. The waits block the calling thread, and the request's error code is
 * overwritten from step to step.
 */
#include "HQdCommonCommunication.h"

#include <QLabel>
#include <QProgressBar>
#include <vector>

#include "HComPortList.h"
#include "HGlobals.h"
#include "HLogPrint.h"
#include "HSerialPort.h"
#include "HTiming.h"
#include "HWindowServices.h"

namespace {

// Pauses of the handshakes, in ms.
constexpr int kAnswerPauseMs = 20;      // before our answer to the Check byte (clone mode)
constexpr int kAdjStatusPauseMs = 50;   // after the status line (adjustment mode)
constexpr int kResetClosedMs = 500;     // port reset: closed
constexpr int kResetReopenedMs = 200;   // port reset: reopened, before the purge

// Reads of the clone-mode handshake after whose time-out the port is reset.
bool IsResetRead(int nRead) { return nRead == 5 || nRead == 10 || nRead == 15; }

// Same layout as the block frames: command, count of the bytes that follow, sum. Here only the sum
// follows, so the count is 1 and the sum is 38 + 01 = 39 (hex). A change to one byte must be
// carried into the sum.
const BYTE kResetFrame[] = {HQdCommonCommunication::CMD_RESET, 0x01, 0x39};

// Position and size stay zero because OnInitDialog places the bar once the window's size is known.
const HControlDef kProgressDef = {HQdCommonCommunication::IDC_PROGRESS, HCTL_PROGRESS, nullptr, 0, 0, 0, 0, 0};

// Both handshakes show these two lines, also when the session is going to write to the radio.
const char* const kStatusWaiting = "Switch radio ON, then start uploading";
const char* const kStatusTaken = "Now uploading";

// A null request is accepted because WriteBlock may be called without one; the code is then
// dropped.
void SetError(HComRequest* pRequest, int nCode)
{
    if (pRequest != nullptr)
        pRequest->m_nErrorCode = nCode;
}

}  // namespace

// The frames of one area: the send-request and write commands, the data a block carries and
// the lengths of the radio's replies.
struct HQdCommonCommunication::HAreaFrames {
    const char* pszName;
    BYTE nReadCommand;
    BYTE nWriteCommand;
    int nDataBytes;
    int nReadReplyBytes;   // command, one byte not examined, the data, sum
    int nWriteReplyBytes;  // a word: command, three bytes not examined, sum; a page: ACK
    int nBlockCount;       // blocks whose bytes lie inside the image
};

// The area constants index this table, so the row order must stay EEPROM, FLASH. The read replies
// are the data plus three bytes: 2 + 3 = 5 for a word, 128 + 3 = 131 for a page. ReadPort is asked
// for exactly these counts.
const HQdCommonCommunication::HAreaFrames HQdCommonCommunication::s_aAreas[2] = {
    {"EEPROM", 0xF0, 0xF1, 2, 5, 5, WORD_COUNT},
    {"FLASH", 0xF2, 0xF3, PAGE_BYTES, 131, 1, IMAGE_PAGE_COUNT},
};

// The area number comes from the caller, so it is tested before it is used as an index. Code that
// indexes s_aAreas directly relies on this test having passed.
const HQdCommonCommunication::HAreaFrames* HQdCommonCommunication::AreaOf(int nArea)
{
    return (nArea == AREA_EEPROM || nArea == AREA_FLASH) ? &s_aAreas[nArea] : nullptr;
}

// The port is only borrowed: this class keeps the pointer and does not delete it, so the port must
// outlive the dialog. Null is accepted here; the port operations test for it later.
HQdCommonCommunication::HQdCommonCommunication(int nTemplateId, HSerialPort* pSerialPort, QWidget* pParent)
    : HDlgBase(nTemplateId, pParent), m_pSerialPort(pSerialPort)
{
}

HQdCommonCommunication::~HQdCommonCommunication() = default;

BYTE HQdCommonCommunication::CheckSum(const BYTE* pBytes, int nCount)
{
    // An empty range gives 0. Only the low 8 bits are kept, so F0 + 02 + 10 = 102 (hex) gives 02.
    unsigned nSum = 0;
    for (int i = 0; i < nCount; ++i)
        nSum += pBytes[i];
    return static_cast<BYTE>(nSum & 0xFF);
}

// ---- window ----------------------------------------------------------------------------------

void HQdCommonCommunication::DoDataExchange() { m_stStatus = qobject_cast<QLabel*>(GetDlgItem(IDC_STATUS)); }

BOOL HQdCommonCommunication::OnInitDialog()
{
    // The status line is looked up first, so m_stStatus is already set when the base class's
    // initialisation runs.
    DoDataExchange();
    HDlgBase::OnInitDialog();
    m_rcWindow = rect();
    const int w = m_rcWindow.width();
    const int h = m_rcWindow.height();
    m_ctlProgress = qobject_cast<QProgressBar*>(AddDlgItem(kProgressDef));
    if (m_ctlProgress != nullptr) {
        // The bar is centred across the window, three fifths of the way down. The division comes
        // first and drops the remainder: a height of 104 gives 20 * 3 = 60, so the bar runs from
        // 50 to 70. QRect counts both corner points as inside, which makes it 241 by 21 pixels.
        m_ctlProgress->setGeometry(QRect(QPoint(w / 2 - 120, (h / 5) * 3 - 10), QPoint(w / 2 + 120, (h / 5) * 3 + 10)));
        m_ctlProgress->setValue(0);
        m_ctlProgress->show();
    }
    return TRUE;
}

void HQdCommonCommunication::SetStatusText(const QString& strText)
{
    if (m_stStatus == nullptr)
        return;
    m_stStatus->setText(strText);
    // The session runs on the user-interface thread: the line is on the screen before the
    // session goes on.
    if (m_stStatus->isVisible())
        HPlatform::PumpWindowSystem();
}

QString HQdCommonCommunication::GetStatusText() const { return m_stStatus != nullptr ? m_stStatus->text() : QString(); }

// ---- port ------------------------------------------------------------------------------------

BOOL HQdCommonCommunication::IsPortOpen() const { return m_pSerialPort != nullptr && m_pSerialPort->IsOpen(); }

// Drops what is waiting in both directions, so that bytes left from an earlier exchange are not
// taken for the answer to the next one. On a closed port it does nothing; the read or write that
// follows reports the error.
void HQdCommonCommunication::Purge()
{
    if (!IsPortOpen())
        return;
    m_pSerialPort->PurgeRx();
    m_pSerialPort->PurgeTx();
}

// A port that is not open (a reopen failed) is a port error; it is never handed to the device.
int HQdCommonCommunication::ReadPort(BYTE* pBuffer, int nCount)
{
    return IsPortOpen() ? m_pSerialPort->Read(pBuffer, nCount) : HSerialPort::SERIAL_PORT_ERROR;
}

int HQdCommonCommunication::WritePort(const BYTE* pBuffer, int nCount)
{
    return IsPortOpen() ? m_pSerialPort->Write(pBuffer, nCount) : HSerialPort::SERIAL_PORT_ERROR;
}

// Uses the port without testing it, so a caller must have ruled out a null m_pSerialPort first, as
// SetDcbParam and OpenPort do.
void HQdCommonCommunication::TraceDcb(const char* pszWhen) const
{
    HDcb dcb;
    m_pSerialPort->GetDcb(&dcb);
    DLG_TRACE(5, "DCB %s: DCBlength=%u BaudRate=%u fBinary=%u fParity=%u fOutxCtsFlow=%u fOutxDsrFlow=%u "
                 "fDtrControl=%u fOutX=%u fInX=%u fNull=%u fRtsControl=%u XonLim=%u XoffLim=%u ByteSize=%u "
                 "Parity=%u StopBits=%u XonChar=%d XoffChar=%d",
              pszWhen, dcb.DCBlength, dcb.BaudRate, dcb.fBinary, dcb.fParity, dcb.fOutxCtsFlow, dcb.fOutxDsrFlow,
              dcb.fDtrControl, dcb.fOutX, dcb.fInX, dcb.fNull, dcb.fRtsControl, dcb.XonLim, dcb.XoffLim, dcb.ByteSize,
              dcb.Parity, dcb.StopBits, dcb.XonChar, dcb.XoffChar);
}

void HQdCommonCommunication::SetDcbParam(HComRequest* pRequest)
{
    if (m_pSerialPort == nullptr || pRequest == nullptr)
        return;
    TraceDcb("before");
    HDcb dcb;
    // The current settings are fetched first so that only the four fields below change; flow
    // control and the rest go back as they were.
    m_pSerialPort->GetDcb(&dcb);
    dcb.ByteSize = static_cast<BYTE>(pRequest->m_nByteSize);
    dcb.StopBits = static_cast<BYTE>(pRequest->m_nStopBits);
    dcb.Parity = static_cast<BYTE>(pRequest->m_nParity);
    dcb.BaudRate = static_cast<DWORD>(pRequest->m_nBaudRate);
    DLG_TRACE(5, "ByteSize=%d StopBits=%d Parity=%d BaudRate=%d", pRequest->m_nByteSize, pRequest->m_nStopBits,
              pRequest->m_nParity, pRequest->m_nBaudRate);
    m_pSerialPort->SetDcb(&dcb);
}

BOOL HQdCommonCommunication::OpenPort(HComRequest* pRequest)
{
    DLG_TRACE(6, "FUNC_IN HQdCommonCommunication::OpenPort");
    if (m_pSerialPort == nullptr || pRequest == nullptr) {
        DLG_TRACE(1, "OpenPort without a port or a request");
        return FALSE;
    }
    // Type, echo, number and line settings are all handed over before Open. ResetPort comes
    // through here as well, so a reopened port gets the same settings again.
    m_pSerialPort->SetPortType(pRequest->m_nPortType);
    m_pSerialPort->SetNoEcho(pRequest->m_nNoEcho);
    // A negative port number becomes 0, since the cast to UINT would otherwise turn it into a huge
    // one.
    m_pSerialPort->SetPortNumber(static_cast<UINT>(pRequest->m_nPortNo < 0 ? 0 : pRequest->m_nPortNo));
    SetDcbParam(pRequest);
    // The listing of the ports at start-up may be probing this one right now.
    if (g_pComPortList != nullptr)
        g_pComPortList->WaitForListing();
    if (m_pSerialPort->Open() != HSerialPort::SERIAL_OK) {
        DLG_TRACE(1, "COM%d could not be opened", pRequest->m_nPortNo);
        DLG_TRACE(6, "FUNC_OUT HQdCommonCommunication::OpenPort");
        return FALSE;
    }
    TraceDcb("opened");
    DLG_TRACE(6, "FUNC_OUT HQdCommonCommunication::OpenPort");
    return TRUE;
}

// Needs the request, because the reopening takes the port number and line settings from it. One
// reset holds the session up for at least 500 + 200 = 700 ms.
void HQdCommonCommunication::ResetPort(HComRequest* pRequest)
{
    DLG_TRACE(3, "Port Reset!!");
    if (m_pSerialPort != nullptr)
        m_pSerialPort->Close();
    HTiming::Sleep(kResetClosedMs);
    // A failed reopen leaves the port closed; the next read then reports a port error.
    if (!OpenPort(pRequest))
        DLG_TRACE(1, "The port could not be opened again after the reset");
    HTiming::Sleep(kResetReopenedMs);
    // Whatever arrived during the pause is dropped too, so the handshake goes on only with bytes
    // received after this point.
    Purge();
}

// ---- handshakes ------------------------------------------------------------------------------

BOOL HQdCommonCommunication::SetCloneMode(HComRequest* pRequest) { return Handshake(pRequest, TRUE); }

BOOL HQdCommonCommunication::SetAdjMode(HComRequest* pRequest) { return Handshake(pRequest, FALSE); }

// Both modes share this loop and differ in three ways: the answer byte, the place of the pause,
// and the port resets, which only clone mode does. The request's error code is written only when
// the handshake fails.
BOOL HQdCommonCommunication::Handshake(HComRequest* pRequest, BOOL bClone)
{
    const char* pszName = bClone ? "HQdCommonCommunication::SetCloneMode" : "HQdCommonCommunication::SetAdjMode";
    DLG_TRACE(6, "FUNC_IN %s", pszName);
    DLG_TRACE(3, "%s", bClone ? "Set Clone Mode" : "Set ADJ Mode");
    Purge();
    DLG_TRACE(3, "Waiting for the Check command");
    SetStatusText(QString::fromLatin1(kStatusWaiting));
    if (!bClone)
        HTiming::Sleep(kAdjStatusPauseMs);

    const BYTE nAnswer = bClone ? CMD_POWER_ON : CMD_ADJ_MODE;
    // Every read uses up one of the 20 tries, whether it times out or brings a wrong byte. With a
    // silent radio in clone mode the port is reset after reads 5, 10 and 15, counted from 0, and
    // the loop gives up after read 19.
    for (int nRead = 0; nRead < HANDSHAKE_READS; ++nRead) {
        BYTE nByte = 0;
        const int nResult = ReadPort(&nByte, 1);
        if (nResult == HSerialPort::SERIAL_OK) {
            DLG_TRACE(3, "RcvData %02X", nByte);
            if (nByte != CMD_CHECK) {
                DLG_TRACE(3, "Not the Check command; still waiting");
                // A wrong byte skips the reset test below, so one that arrives on read 5 puts off
                // the first possible reset to read 10.
                continue;
            }
            if (bClone)
                HTiming::Sleep(kAnswerPauseMs);
            DLG_TRACE(3, "SendData %02X", nAnswer);
            // The answer is sent once, without another try. TRUE rests on this write alone, as no
            // confirmation from the radio is read here.
            if (WritePort(&nAnswer, 1) != HSerialPort::SERIAL_OK) {
                DLG_TRACE(1, "Communication Error!");
                SetError(pRequest, COM_ERROR_PORT);
                DLG_TRACE(6, "FUNC_OUT %s", pszName);
                return FALSE;
            }
            SetStatusText(QString::fromLatin1(kStatusTaken));
            DLG_TRACE(6, "FUNC_OUT %s", pszName);
            return TRUE;
        }
        if (nResult == HSerialPort::SERIAL_TIMEOUT) {
            DLG_TRACE(3, "No byte from the radio (read %d)", nRead);
            // If the reopening fails, the next pass reads from a closed port, gets a port error
            // instead of a time-out and ends the handshake with COM_ERROR_PORT.
            if (bClone && IsResetRead(nRead))
                ResetPort(pRequest);
            continue;
        }
        DLG_TRACE(1, "Communication Error!");
        SetError(pRequest, COM_ERROR_PORT);
        DLG_TRACE(6, "FUNC_OUT %s", pszName);
        return FALSE;
    }
    DLG_TRACE(1, "Reset error: the radio never sent the Check command");
    SetError(pRequest, COM_ERROR_SILENT);
    DLG_TRACE(6, "FUNC_OUT %s", pszName);
    return FALSE;
}

// ---- blocks ----------------------------------------------------------------------------------

int HQdCommonCommunication::BlockOffset(int nArea, int nBlock) const
{
    // The words fill the image up to the first page: word 255 lies at 510 and 511, page 0 starts
    // at 512, and page 94 covers 12544 to 12671. Any area other than EEPROM is computed as FLASH,
    // so CheckBlock has to come first.
    return nArea == AREA_EEPROM ? 2 * nBlock : m_nFlashBase + PAGE_BYTES * nBlock;
}

// Frame bytes for the log. The data at nDataIndex stand for image bytes from nDataOffset on, so
// the passwords in them come out masked; so does the sum of a frame that carries them, which
// would otherwise tell their total.
void HQdCommonCommunication::TraceFrame(int nLevel, const char* pszWhat, const BYTE* pFrame, int nCount,
                                        int nDataIndex, int nDataOffset, int nDataBytes) const
{
    if (nCount <= 0)
        return;
    // The image offset that frame byte 0 would have. A reply for page 0 has its data at index 2
    // and offset 512, so byte 0 counts as 510. A frame without data starts at -nCount, which keeps
    // its bytes below offset 0 and outside the image.
    const int nOffset = nDataBytes > 0 ? nDataOffset - nDataIndex : -nCount;
    // The last byte is left out because it is the sum, which is shown or masked separately below.
    QString strBytes = HLogPrint::FormatBytes(pFrame, nCount - 1, nOffset);
    // Two ranges overlap when each begins no later than the other ends; a single shared byte is
    // enough to hide the sum.
    const bool bSecret = nDataBytes > 0 && nDataOffset <= HLogPrint::SECRET_LAST
                         && nDataOffset + nDataBytes - 1 >= HLogPrint::SECRET_FIRST;
    if (!strBytes.isEmpty())
        strBytes += QLatin1Char(' ');
    strBytes += bSecret ? QStringLiteral("**") : QStringLiteral("%1").arg(pFrame[nCount - 1], 2, 16, QLatin1Char('0')).toUpper();
    DLG_TRACE(nLevel, "%s [%s]", pszWhat, qUtf8Printable(strBytes));
}

BOOL HQdCommonCommunication::WriteFrame(const BYTE* pFrame, int nCount, int nArea, int nBlock, int nExtra,
                                        HComRequest* pRequest)
{
    // nExtra counts the tries after the first: 2 gives three attempts, and 0 or a negative value
    // gives one.
    const int nAttempts = (nExtra > 0 ? nExtra : 0) + 1;
    for (int nAttempt = 0; nAttempt < nAttempts; ++nAttempt) {
        if (WritePort(pFrame, nCount) == HSerialPort::SERIAL_OK) {
            // Clears the port error of an earlier failed attempt. If the reply is later rejected
            // for its content, this code is what stays in the request, so callers must go by the
            // return value.
            SetError(pRequest, COM_ERROR_SILENT);
            return TRUE;
        }
        DLG_TRACE(1, "Write failed: area %d block %d attempt %d", nArea, nBlock, nAttempt);
        SetError(pRequest, COM_ERROR_PORT);
    }
    return FALSE;
}

// The area of a block whose bytes lie inside the image; null (logged) for any other, which would
// be stored past the image's end, so it is refused before anything is sent.
const HQdCommonCommunication::HAreaFrames* HQdCommonCommunication::CheckBlock(const char* pszWhat, int nArea, int nBlock, const BYTE* pImage) const
{
    const HAreaFrames* pArea = AreaOf(nArea);
    // The upper limit also keeps the block number within the single byte the frames have for it:
    // at most 255 for words and 94 for pages.
    if (pArea == nullptr || nBlock < 0 || nBlock >= pArea->nBlockCount || pImage == nullptr) {
        DLG_TRACE(1, "%s: no such block (area %d block %d)", pszWhat, nArea, nBlock);
        return nullptr;
    }
    return pArea;
}

BOOL HQdCommonCommunication::ReadReply(BYTE* pReply, int nCount, int nArea, int nBlock, HComRequest* pRequest)
{
    const int nRead = ReadPort(pReply, nCount);
    if (nRead == HSerialPort::SERIAL_OK)
        return TRUE;
    // Stores the port's own result, so a time-out and a port error stay distinguishable to the
    // caller.
    SetError(pRequest, nRead);
    DLG_TRACE(1, "No reply from the radio (%s %d, result %d)", s_aAreas[nArea].pszName, nBlock, nRead);
    return FALSE;
}

BOOL HQdCommonCommunication::ReadBlock(int nArea, int nBlock, int nExtra, BYTE* pImage, HComRequest* pRequest)
{
    DLG_TRACE(6, "FUNC_IN HQdCommonCommunication::ReadBlock");
    const BOOL bDone = DoReadBlock(nArea, nBlock, nExtra, pImage, pRequest);
    DLG_TRACE(6, "FUNC_OUT HQdCommonCommunication::ReadBlock");
    return bDone;
}

// Sends a request for one block and checks the reply. pImage is the start of the whole image, not
// of the block; the block's place in it comes from BlockOffset.
BOOL HQdCommonCommunication::DoReadBlock(int nArea, int nBlock, int nExtra, BYTE* pImage, HComRequest* pRequest)
{
    const HAreaFrames* pArea = CheckBlock("ReadBlock", nArea, nBlock, pImage);
    if (pArea == nullptr)
        return FALSE;
    Purge();

    // The second byte counts what follows it, the block number and the sum. A request for EEPROM
    // word 16 is F0 02 10 02.
    BYTE aCommand[4] = {pArea->nReadCommand, 0x02, static_cast<BYTE>(nBlock), 0};
    aCommand[3] = CheckSum(aCommand, 3);
    TraceFrame(5, "SendData", aCommand, 4, 0, 0, 0);
    if (!WriteFrame(aCommand, 4, nArea, nBlock, nExtra, pRequest)) {
        DLG_TRACE(1, "The send-request command failed (%s %d)", pArea->pszName, nBlock);
        return FALSE;
    }

    const int nOffset = BlockOffset(nArea, nBlock);
    const int nCount = pArea->nReadReplyBytes;
    std::vector<BYTE> aReply(static_cast<size_t>(nCount), 0);
    if (!ReadReply(aReply.data(), nCount, nArea, nBlock, pRequest))
        return FALSE;
    TraceFrame(5, "RcvData", aReply.data(), nCount, 2, nOffset, pArea->nDataBytes);

    const bool bSumOk = CheckSum(aReply.data(), nCount - 1) == aReply.back();
    // The sum alone is not enough: a reply of nothing but zeros has the correct sum 0 and is
    // turned down only by this test. Both tests run before either can end the call, so the log
    // names both failures.
    const bool bCommandOk = aReply[0] == pArea->nReadCommand;
    if (!bCommandOk)
        DLG_TRACE(1, "The reply is for another command (%02X)", aReply[0]);
    if (!bSumOk)
        DLG_TRACE(1, "The reply's sum is wrong (%s %d)", pArea->pszName, nBlock);
    if (!bSumOk || !bCommandOk)
        return FALSE;

    // Only now is the image touched, so a rejected reply leaves the earlier bytes in place.
    std::copy(aReply.begin() + 2, aReply.begin() + 2 + pArea->nDataBytes, pImage + nOffset);
    DLG_TRACE(5, "ReadBlock done (%s %d)", pArea->pszName, nBlock);
    return TRUE;
}

BOOL HQdCommonCommunication::WriteBlock(int nArea, int nBlock, int nExtra, BYTE* pImage, HComRequest* pRequest)
{
    DLG_TRACE(6, "FUNC_IN HQdCommonCommunication::WriteBlock");
    const BOOL bDone = DoWriteBlock(nArea, nBlock, nExtra, pImage, pRequest);
    DLG_TRACE(6, "FUNC_OUT HQdCommonCommunication::WriteBlock");
    return bDone;
}

// Sends one block with its data and waits for the radio's verdict. nExtra repeats only a failed
// port write; a refused block is not sent again here.
BOOL HQdCommonCommunication::DoWriteBlock(int nArea, int nBlock, int nExtra, const BYTE* pImage, HComRequest* pRequest)
{
    const HAreaFrames* pArea = CheckBlock("WriteBlock", nArea, nBlock, pImage);
    if (pArea == nullptr)
        return FALSE;
    Purge();

    const int nOffset = BlockOffset(nArea, nBlock);
    std::vector<BYTE> aFrame;
    // Four bytes surround the data: command, count, block number and sum. A page frame is
    // therefore 132 bytes long and a word frame 6.
    aFrame.reserve(static_cast<size_t>(pArea->nDataBytes + 4));
    aFrame.push_back(pArea->nWriteCommand);
    aFrame.push_back(static_cast<BYTE>(pArea->nDataBytes + 2));  // block number, data, sum
    aFrame.push_back(static_cast<BYTE>(nBlock));
    aFrame.insert(aFrame.end(), pImage + nOffset, pImage + nOffset + pArea->nDataBytes);
    // The sum covers everything before it, command and count included. Word 255 holding A5 5A goes
    // out as F1 04 FF A5 5A F3.
    aFrame.push_back(CheckSum(aFrame.data(), static_cast<int>(aFrame.size())));

    TraceFrame(5, "SendData", aFrame.data(), static_cast<int>(aFrame.size()), 3, nOffset, pArea->nDataBytes);
    if (!WriteFrame(aFrame.data(), static_cast<int>(aFrame.size()), nArea, nBlock, nExtra, pRequest)) {
        DLG_TRACE(1, "The write command failed (%s %d)", pArea->pszName, nBlock);
        return FALSE;
    }

    // The wait is for the full reply length of the area, 5 bytes for a word and 1 for a page, so a
    // shorter answer fails in ReadReply.
    const int nCount = pArea->nWriteReplyBytes;
    std::vector<BYTE> aReply(static_cast<size_t>(nCount), 0);
    if (!ReadReply(aReply.data(), nCount, nArea, nBlock, pRequest))
        return FALSE;
    TraceFrame(5, "RcvData", aReply.data(), nCount, 0, 0, 0);

    // A page is taken with a single ACK; a word with a checked reply of its own command.
    const BOOL bAccepted = nArea == AREA_FLASH
                               ? aReply[0] == CMD_ACK
                               : CheckSum(aReply.data(), nCount - 1) == aReply.back() && aReply[0] == pArea->nWriteCommand;
    if (bAccepted)
        DLG_TRACE(5, "WriteBlock done (%s %d)", pArea->pszName, nBlock);
    else
        DLG_TRACE(1, "The radio refused the block (%s %d)", pArea->pszName, nBlock);
    return bAccepted;
}

// Replaces the request's error code whether the write succeeds or not, so a caller that needs the
// cause of an earlier failure must read it before ending the session.
BOOL HQdCommonCommunication::SendReset(HComRequest* pRequest)
{
    DLG_TRACE(6, "FUNC_IN HQdCommonCommunication::SendReset");
    Purge();
    // This loop only logs; the three bytes go out together in the single write below.
    for (BYTE nByte : kResetFrame)
        DLG_TRACE(3, "SendData %02X", nByte);
    const int nResult = WritePort(kResetFrame, static_cast<int>(sizeof kResetFrame));
    SetError(pRequest, nResult == HSerialPort::SERIAL_OK ? COM_ERROR_SILENT : COM_ERROR_PORT);
    DLG_TRACE(6, "FUNC_OUT HQdCommonCommunication::SendReset");
    return nResult == HSerialPort::SERIAL_OK ? TRUE : FALSE;
}
