/*
 * Runs a session with the radio over the serial port: OnEvent looks up the request's event number
 * in a handler table, runs that handler and shows the status text it left. Handlers such as
 * DownloadEvent are put together from the shared steps here, which open the port, check codes and
 * password, move lists of blocks and reset the radio. HSessionFlags carries the outcome along, and
 * the transfer steps do nothing once it has failed, so they can be called in a row. Page counts
 * must be taken before a flash list is transferred, because counting also settles the list's open
 * end.
 */
#include "HQD71CommunicationDialog.h"

#include <QPainter>
#include <QProgressBar>
#include <algorithm>
#include <iterator>

#include "HChannels.h"
#include "HComPortList.h"
#include "HCommonFunc.h"
#include "HLogPrint.h"
#include "HMarketingData.h"
#include "HMessageBoxService.h"
#include "HPasswordInputDialog.h"
#include "HProgPasswordData.h"
#include "HSerialPort.h"
#include "HStringTable.h"
#include "HTiming.h"
#include "HWindowServices.h"

namespace {

const HControlDef kControls[] = {
    {HQdCommonCommunication::IDC_STATUS, HCTL_STATIC, nullptr, 14, 14, 156, 16, 0},
    {HQD71CommunicationDialog::IDC_OK, HCTL_BUTTON, "OK", 72, 72, 50, 14, HCS_DEFAULT},
    {HQD71CommunicationDialog::IDC_CANCEL, HCTL_BUTTON, "CANCEL", 130, 72, 50, 14, 0},
};
const HDialogTemplate kTemplate = {HQD71CommunicationDialog::IDD, nullptr, 187, 93, kControls,
                                   static_cast<int>(std::size(kControls))};

// Status text of a failed handshake, by the request's error code.
struct HHandshakeText {
    int nErrorCode;
    const char* pszText;
};
// An error code without a row here gets the "switch the radio on" text, the default in
// HandshakeFailureText.
const HHandshakeText kHandshakeTexts[] = {
    {COM_ERROR_PORT, HQD71CommunicationDialog::TEXT_COMMUNICATION_ERROR},
    {COM_ERROR_TIMEOUT, HQD71CommunicationDialog::TEXT_TIMEOUT},
};

struct HCodeRule {
    int nCode;
    const char* pszLog;
};
// Production codes (EEPROM byte 2) and custom codes (byte 3) this program may program.
const HCodeRule kProductionCodes[] = {
    {5, "Production Code is Mobile"},
    {15, "Production Code is Mobile CHN"},
    {36, "Production Code is Narrow"},
};
const int kCustomCodes[] = {0, 10};

// EEPROM is addressed in 16-bit words, so word n lies in bytes 2n and 2n+1 of a buffer.
constexpr int kProductionWord = 1;  // bytes 2 (production code) and 3 (custom code)
constexpr int kProductWord = 16;    // byte 33 bits 3-4: the product type
// ReadBlock puts a word at its own place in the buffer, so the highest word read into it, word 16
// in bytes 32 and 33, must fit: at least 34 bytes.
constexpr int kCodeBufferBytes = 48;
constexpr int kProgPasswordPage = 1;  // "Channel Common Data Area"
constexpr int kMarkerWord = 255;
// Byte 510 of the image; the marker takes bytes 510 and 511.
constexpr int kMarkerOffset = 2 * kMarkerWord;
constexpr int kAlignMinimumEnd = 13;  // alignment events read at least up to this page
constexpr int kDestroyPauseMs = 100;

}  // namespace

// OnInit files each row by its nEvent, so the order of the rows does not matter, but their number
// does. A row left out would be filled with zeros, and OnInit would then put a null handler into
// the slot of event 0.
const HQD71CommunicationDialog::HEventEntry HQD71CommunicationDialog::s_aEventTable[EVENT_COUNT] = {
    {EVENT_UPLOAD, "UploadEvent", &HQD71CommunicationDialog::UploadEvent},
    {EVENT_DOWNLOAD, "DownloadEvent", &HQD71CommunicationDialog::DownloadEvent},
    {EVENT_ALIGN_START, "AlignStartEvent", &HQD71CommunicationDialog::AlignStartEvent},
    {EVENT_ALIGN_START_FAIL, "AlignStartFailEvent", &HQD71CommunicationDialog::AlignStartFailEvent},
    {EVENT_ALIGN_END, "AlignEndEvent", &HQD71CommunicationDialog::AlignEndEvent},
    {EVENT_CH_FINE_ALIGN_START, "ChFineAlignStartEvent", &HQD71CommunicationDialog::ChFineAlignStartEvent},
    {EVENT_CH_FINE_ALIGN_END, "ChFineAlignEndEvent", &HQD71CommunicationDialog::ChFineAlignEndEvent},
    {EVENT_CH_FINE_ALIGN_CANCEL, "ChFineAlignCancelEvent", &HQD71CommunicationDialog::ChFineAlignCancelEvent},
    {EVENT_ADJ_RECOVERY_START, "AdjRecoveryStartEvent", &HQD71CommunicationDialog::AdjRecoveryStartEvent},
    {EVENT_ADJ_RECOVERY_END, "AdjRecoveryEndEvent", &HQD71CommunicationDialog::AdjRecoveryEndEvent},
    {EVENT_EMPTY, "EmptyEvent", &HQD71CommunicationDialog::EmptyEvent},
    {EVENT_ADD_CHANNEL_UPLOAD, "AddChannelUploadEvent", &HQD71CommunicationDialog::AddChannelUploadEvent},
    {EVENT_AUS_CB_UPDATE, "AusCbUpdateEvent", &HQD71CommunicationDialog::AusCbUpdateEvent},
    {EVENT_MAINTENANCE, "MaintenanceEvent", &HQD71CommunicationDialog::MaintenanceEvent},
};

// Just the low byte of nMode is kept, so 0x101 is stored as 1. PasswordCheck and OnInitDialog
// decide by this value.
HQD71CommunicationDialog::HQD71CommunicationDialog(int nMode, HSerialPort* pSerialPort, QWidget* pParent)
    : HQdCommonCommunication(IDD, pSerialPort, pParent), m_nMode(nMode & 0xFF)
{
    // A long session can be put out of the way; minimised, the window shows the program's icon.
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    DLG_TRACE(3, "HQD71CommunicationDialog: creating the worker thread");
    StartThread();
}

// The worker thread is stopped here, while the members of this class still exist. After an earlier
// DestroyWindow the call does nothing more.
HQD71CommunicationDialog::~HQD71CommunicationDialog()
{
    DestroyWindow();
    DLG_TRACE(3, "HQD71CommunicationDialog destroyed");
}

const HDialogTemplate* HQD71CommunicationDialog::GetDialogTemplate() const { return &kTemplate; }

// Pads on the right with blanks up to nLength; a longer text is kept whole, not cut.
QString HQD71CommunicationDialog::PaddedCaption(const QString& strWords, int nLength)
{
    return strWords.leftJustified(nLength, QLatin1Char(' '));
}

BOOL HQD71CommunicationDialog::OnInitDialog()
{
    HQdCommonCommunication::OnInitDialog();
    // Any mode other than MODE_UPLOAD gets the Download caption; SetServiceCaption can replace it
    // later.
    HPlatform::SetWindowCaption(this, PaddedCaption(m_nMode == MODE_UPLOAD ? QStringLiteral("Upload") : QStringLiteral("Download"),
                                                    CAPTION_LENGTH_TRANSFER));
    CenterWindow();
    return TRUE;
}

// Copies the shared table into this dialog's own one, so SetEventHandler changes a single dialog.
// Running it again would undo such changes.
void HQD71CommunicationDialog::OnInit()
{
    for (const HEventEntry& entry : s_aEventTable)
        m_aEventTable[static_cast<size_t>(entry.nEvent)] = entry.pfnHandler;
}

// An event number outside 0 to EVENT_COUNT - 1 is ignored. A null handler is accepted and turns
// the event off: OnEvent then answers RESULT_FAILED.
void HQD71CommunicationDialog::SetEventHandler(int nEvent, EventHandler pfnHandler)
{
    if (nEvent >= 0 && nEvent < EVENT_COUNT)
        m_aEventTable[static_cast<size_t>(nEvent)] = pfnHandler;
}

HQD71CommunicationDialog::EventHandler HQD71CommunicationDialog::GetEventHandler(int nEvent) const
{
    return (nEvent >= 0 && nEvent < EVENT_COUNT) ? m_aEventTable[static_cast<size_t>(nEvent)] : nullptr;
}

void HQD71CommunicationDialog::DestroyWindow()
{
    if (m_bDestroyed)
        return;
    // Set before OnDestroy runs, so a second call arriving during the shutdown returns at once.
    m_bDestroyed = TRUE;
    OnDestroy();
}

// Hides the window first, so it is gone from the screen during the waits. The three pauses add 300
// ms to the time StopThread takes, and the caller is held up for all of it.
void HQD71CommunicationDialog::OnDestroy()
{
    hide();
    HTiming::Sleep(kDestroyPauseMs);
    StopThread();
    DLG_TRACE(3, "HQD71CommunicationDialog: worker thread stopped");
    HTiming::Sleep(kDestroyPauseMs);
    HTiming::Sleep(kDestroyPauseMs);
}

// A refused AUS CB update is the one failure shown with the exclamation icon; OnEvent shows the
// others with the stop icon.
BOOL HQD71CommunicationDialog::IsWarningResult(const HComRequest* pRequest, int nResult)
{
    return pRequest != nullptr && pRequest->m_nEvent == EVENT_AUS_CB_UPDATE && nResult == RESULT_AUS_CB_REFUSED;
}

// The handler runs to its end inside this call, and its result is returned after the message box
// has been closed.
int HQD71CommunicationDialog::OnEvent(HEventData* pData)
{
    DLG_TRACE(6, "FUNC_IN HQD71CommunicationDialog::OnEvent");
    // The object type is tested before the cast below, because static_cast itself checks nothing
    // and a wrong record would be read as a session request.
    if (pData == nullptr || pData->m_nObjectType != EVENT_OBJECT_COM_REQUEST) {
        DLG_TRACE(1, "OnEvent: the record is no session request");
        DLG_TRACE(6, "FUNC_OUT HQD71CommunicationDialog::OnEvent");
        return RESULT_FAILED;
    }
    auto* pRequest = static_cast<HComRequest*>(pData);
    DLG_TRACE(3, "Event %d", pRequest->m_nEvent);
    Create();

    int nResult;
    const EventHandler pfnHandler = GetEventHandler(pRequest->m_nEvent);
    if (pfnHandler == nullptr) {
        DLG_TRACE(1, "No handler for event %d", pRequest->m_nEvent);
        nResult = RESULT_FAILED;
    } else {
        nResult = (this->*pfnHandler)(pRequest);
    }

    // Handlers report through this text, and leaving it empty means no box. A Download declined at
    // the narrowband question uses that: it returns RESULT_OK with an empty text and ends
    // silently.
    const QString strText = pRequest->m_strStatus;
    if (!strText.isEmpty()) {
        if (nResult == RESULT_OK)
            HPlatform::ShowMessageBox(strText, MB_OK | MB_ICONINFORMATION);
        if (IsWarningResult(pRequest, nResult))
            HPlatform::ShowMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
        else if (nResult != RESULT_OK)
            HPlatform::ShowMessageBox(strText, MB_OK | MB_ICONSTOP);
    }
    DLG_TRACE(6, "FUNC_OUT HQD71CommunicationDialog::OnEvent");
    return nResult;
}

int HQD71CommunicationDialog::EmptyEvent(HComRequest* /*pRequest*/)
{
    DLG_TRACE(3, "[FUNC IN]EmptyEvent");
    DLG_TRACE(3, "[FUNC OUT]EmptyEvent");
    return RESULT_OK;
}

// The normal painting is left to the base class; a minimised window gets just its background and
// the icon.
void HQD71CommunicationDialog::paintEvent(QPaintEvent* pEvent)
{
    if (!isMinimized()) {
        HQdCommonCommunication::paintEvent(pEvent);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QSize icon = GetIcon().actualSize(QSize(32, 32));
    // The added 1 rounds an odd remainder up: a width of 37 with a 32 pixel icon gives (37 - 32 +
    // 1) / 2 = 3.
    const QPoint at((width() - icon.width() + 1) / 2, (height() - icon.height() + 1) / 2);
    GetIcon().paint(&painter, QRect(at, icon));
}

// ---- shared steps of the handlers ---------------------------------------------------------------

BOOL HQD71CommunicationDialog::OpenSession(HComRequest* pRequest, HSessionFlags& flags, int nPauseMs)
{
    if (!OpenPort(pRequest)) {
        pRequest->m_strStatus = QString::fromLatin1(TEXT_PORT_OPEN_ERROR);
        flags.Fail();
    }
    if (flags.bOk && !SetCloneMode(pRequest)) {
        pRequest->m_strStatus = HandshakeFailureText(pRequest);
        flags.Fail();
    }
    // The pause is taken after a failure too.
    HTiming::Sleep(nPauseMs);
    return flags.bOk;
}

QString HQD71CommunicationDialog::HandshakeFailureText(const HComRequest* pRequest)
{
    const char* pszText = TEXT_SWITCH_RADIO_ON;
    for (const HHandshakeText& text : kHandshakeTexts) {
        // The search runs on after a match, so with two rows for one code the later row would win.
        if (text.nErrorCode == pRequest->m_nErrorCode)
            pszText = text.pszText;
    }
    return QString::fromLatin1(pszText);
}

void HQD71CommunicationDialog::SetServiceCaption(const char* pszWords)
{
    HPlatform::SetWindowCaption(this, PaddedCaption(QString::fromLatin1(pszWords), CAPTION_LENGTH_SERVICE));
}

// Changes a running session over to adjustment mode. The port is closed and opened again because
// the new baud rate is set in the request, which OpenPort is given. On success the port stays open
// for the caller; on failure the session is already ended. The request keeps ADJUST_BAUD_RATE
// either way.
BOOL HQD71CommunicationDialog::EnterAdjustMode(HComRequest* pRequest)
{
    EndSession(pRequest);
    pRequest->SetBaudRate(ADJUST_BAUD_RATE);
    if (!OpenPort(pRequest)) {
        pRequest->m_strStatus = QString::fromLatin1(TEXT_PORT_OPEN_ERROR);
        EndSession(pRequest);
        return FALSE;
    }
    if (!SetAdjMode(pRequest)) {
        pRequest->m_strStatus = HandshakeFailureText(pRequest);
        EndSession(pRequest);
        return FALSE;
    }
    DLG_TRACE(3, "The radio is in adjustment mode");
    return TRUE;
}

// Reads the request's EEPROM and flash lists into the work buffer after the code and password
// checks. On success the session stays open for the caller to go on with; on failure it is ended
// here and the status text is left in the request.
BOOL HQD71CommunicationDialog::ReadForAlignment(HComRequest* pRequest, HSessionFlags& flags)
{
    BYTE* pWork = pRequest->m_pWorkBuffer;
    OpenSession(pRequest, flags);
    if (flags.bOk && !ProductionCodeCheck(pRequest)) {
        pRequest->m_strStatus = QString::fromLatin1(TEXT_COMMUNICATION_ERROR);
        flags.Fail();
    } else if (flags.bOk && PasswordCheck(pRequest) != PASSWORD_OK) {
        // No text is set here: PasswordCheck has set one if the read failed, and has shown its own
        // box after too many wrong tries.
        flags.Fail();
    } else {
        // Also reached when OpenSession failed; both ReadRanges calls then return at once because
        // the flags are already failed.
        ReadRanges(pRequest, AREA_EEPROM, pRequest->m_aEepromRead, pWork, flags);
        // Has to come before the flash read, since it puts the real last page into an open-ended
        // flash list.
        SetProgressRange(CalcReadPageCount(pRequest));
        ReadRanges(pRequest, AREA_FLASH, pRequest->m_aFlashRead, pWork, flags);
    }
    if (!flags.bOk)
        EndSession(pRequest);
    return flags.bOk;
}

// Writes the request's EEPROM and flash lists from the image. With bMarker the marker is opened
// before the first block and closed after the last. A failure in between turns the remaining steps
// into no-ops, so the closing marker is not written and the radio keeps the open one.
void HQD71CommunicationDialog::WriteLists(HComRequest* pRequest, BOOL bMarker, HSessionFlags& flags)
{
    BYTE* pImage = pRequest->m_pImage;
    // This call also settles an open end in the flash write list, so it must stay ahead of
    // WriteRanges.
    SetProgressRange(CalcWritePageCount(pRequest));
    SetStatusText(QString::fromLatin1(TEXT_NOW_DOWNLOADING));
    if (bMarker)
        WriteDownloadMarker(pRequest, FALSE, flags);
    WriteRanges(pRequest, AREA_EEPROM, pRequest->m_aEepromWrite, pImage, flags);
    WriteRanges(pRequest, AREA_FLASH, pRequest->m_aFlashWrite, pImage, flags);
    if (bMarker)
        WriteDownloadMarker(pRequest, TRUE, flags);
}

// The reset goes out over the port, so it must be sent before the port is closed. Handlers also
// call this after a failed OpenSession.
void HQD71CommunicationDialog::EndSession(HComRequest* pRequest)
{
    SendReset(pRequest);
    if (GetSerialPort() != nullptr)
        GetSerialPort()->Close();
}

void HQD71CommunicationDialog::ReadRanges(HComRequest* pRequest, int nArea, const HBlockRanges& ranges, BYTE* pBuffer,
                                          HSessionFlags& flags)
{
    TransferRanges(pRequest, nArea, ranges, pBuffer, FALSE, flags);
}

void HQD71CommunicationDialog::WriteRanges(HComRequest* pRequest, int nArea, const HBlockRanges& ranges,
                                           BYTE* pBuffer, HSessionFlags& flags)
{
    TransferRanges(pRequest, nArea, ranges, pBuffer, TRUE, flags);
}

// Moves the blocks of each range one by one, both ends included: a range 3 to 5 moves blocks 3, 4
// and 5, and one whose end lies before its start moves nothing. pBuffer is the start of a whole
// image, not of the range.
void HQD71CommunicationDialog::TransferRanges(HComRequest* pRequest, int nArea, const HBlockRanges& ranges,
                                              BYTE* pBuffer, BOOL bWrite, HSessionFlags& flags)
{
    // Tested on entry only, so a failure in an earlier step skips this whole list.
    if (!flags.bOk)
        return;
    const char* pszArea = nArea == AREA_EEPROM ? "EEPROM" : "FLASH";
    const char* pszWay = bWrite ? "Write" : "Read";
    for (int k = 0; k < ranges.GetCount(); ++k) {
        for (int nBlock = ranges.GetStart(k); nBlock <= ranges.GetEnd(k); ++nBlock) {
            const BOOL bDone = bWrite ? WriteBlock(nArea, nBlock, 0, pBuffer, pRequest)
                                      : ReadBlock(nArea, nBlock, 0, pBuffer, pRequest);
            if (!bDone) {
                DLG_TRACE(1, "[%s %s failed Addr=%03d]", pszArea, pszWay, nBlock);
                flags.Fail();
                pRequest->m_strStatus = QString::fromLatin1(TEXT_COMMUNICATION_ERROR);
                // Leaves the current range only. The next ranges of the same list are still tried,
                // while the failed flags make the next call of this method return at once.
                break;
            }
            if (bWrite && m_bTraceWrites)
                DLG_TRACE(6, nArea == AREA_EEPROM ? "WriteMemory() EEPROM Addr=[0x%02X]" : "WriteMemory() Flash Page=[0x%02X]",
                          nBlock);
            // Progress is counted in flash pages, matching CalcPageCount; EEPROM words do not move
            // the bar.
            if (nArea == AREA_FLASH) {
                StepProgress();
                DLG_TRACE(5, "[FLASH %s Page=%03d]", pszWay, nBlock);
            } else if (!bWrite) {
                DLG_TRACE(5, "[EEPROM Read Addr=%03d Data=%02X%02X]", nBlock, pBuffer[2 * nBlock], pBuffer[2 * nBlock + 1]);
            } else {
                DLG_TRACE(5, "[EEPROM Write Addr=%03d]", nBlock);
            }
        }
    }
}

// Marks in the radio whether a download ran to its end: word 255 holds FF FF while writing is
// under way and A5 5A once it is finished. The bytes are set in the request's image first and
// written from there, so the image changes as well.
void HQD71CommunicationDialog::WriteDownloadMarker(HComRequest* pRequest, BOOL bFinished, HSessionFlags& flags)
{
    // After a failure the closing call stops here, which leaves FF FF in both the radio and the
    // image.
    if (!flags.bOk || pRequest->m_pImage == nullptr)
        return;
    pRequest->m_pImage[kMarkerOffset] = bFinished ? 0xA5 : 0xFF;
    pRequest->m_pImage[kMarkerOffset + 1] = bFinished ? 0x5A : 0xFF;
    if (!WriteBlock(AREA_EEPROM, kMarkerWord, 0, pRequest->m_pImage, pRequest)) {
        DLG_TRACE(1, "[EEPROM Write failed Addr=%03d] (download marker)", kMarkerWord);
        flags.Fail();
        pRequest->m_strStatus = QString::fromLatin1(TEXT_COMMUNICATION_ERROR);
    }
}

void HQD71CommunicationDialog::ResetProgress() { SetProgressPos(0); }

// Sets the upper bound only; m_nProgressPos keeps its value, so a second pass needs ResetProgress
// as well. With 0 pages the range is 0 to 0, which Qt shows as a busy indicator.
void HQD71CommunicationDialog::SetProgressRange(int nPages)
{
    // The range is set as 16-bit bounds.
    const int nUpper = nPages < 0 ? 0 : (nPages > 0xFFFF ? 0xFFFF : nPages);
    if (QProgressBar* pBar = GetProgressBar()) {
        pBar->setRange(0, nUpper);
        ShowProgress(pBar);
    }
}

void HQD71CommunicationDialog::SetProgressPos(int nPos)
{
    // Kept even when there is no bar, because StepProgress counts on from it.
    m_nProgressPos = nPos;
    if (QProgressBar* pBar = GetProgressBar()) {
        pBar->setValue(nPos);
        ShowProgress(pBar);
    }
}

void HQD71CommunicationDialog::ShowProgress(QProgressBar* pBar)
{
    // Each step of the bar is on the screen before the session goes on.
    if (pBar->isVisible())
        HPlatform::PumpWindowSystem();
}

// The caption is a setting shared by all message boxes, so the old one is saved and put back once
// the box is closed.
int HQD71CommunicationDialog::MessageBoxCaptioned(const QString& strCaption, UINT nId, UINT nStyle)
{
    const QString strOld = HPlatform::MessageBoxCaption();
    HPlatform::SetMessageBoxCaption(strCaption);
    const int nAnswer = HPlatform::ShowMessageBox(LoadStringById(nId), nStyle, nId);
    HPlatform::SetMessageBoxCaption(strOld);
    return nAnswer;
}

void HQD71CommunicationDialog::StepProgress()
{
    SetProgressPos(m_nProgressPos + 1);
}

// ---- checks ----------------------------------------------------------------------------------

BOOL HQD71CommunicationDialog::ProductionCodeCheck(HComRequest* pRequest)
{
    DLG_TRACE(6, "FUNC_IN HQD71CommunicationDialog::ProductionCodeCheck");
    BYTE aBuffer[kCodeBufferBytes] = {};
    if (!ReadBlock(AREA_EEPROM, kProductionWord, 0, aBuffer, pRequest)) {
        DLG_TRACE(6, "FUNC_OUT HQD71CommunicationDialog::ProductionCodeCheck");
        return FALSE;
    }

    BOOL bPass = TRUE;
    const int nProduction = aBuffer[2 * kProductionWord];
    const HCodeRule* pRule = nullptr;
    for (const HCodeRule& rule : kProductionCodes) {
        if (rule.nCode == nProduction)
            pRule = &rule;
    }
    if (pRule != nullptr) {
        DLG_TRACE(3, "%s", pRule->pszLog);
    } else {
        DLG_TRACE(3, "Production Code is illegal (%d)", nProduction);
        bPass = FALSE;
    }

    const int nCustom = aBuffer[2 * kProductionWord + 1];
    const bool bCustomOk = std::find(std::begin(kCustomCodes), std::end(kCustomCodes), nCustom) != std::end(kCustomCodes);
    if (bCustomOk) {
        DLG_TRACE(3, "Custom Code is legal");
    } else {
        DLG_TRACE(3, "Custom Code is illegal (%d)", nCustom);
        bPass = FALSE;
    }

    if (!ReadBlock(AREA_EEPROM, kProductWord, 0, aBuffer, pRequest)) {
        DLG_TRACE(6, "FUNC_OUT HQD71CommunicationDialog::ProductionCodeCheck");
        return FALSE;
    }
    // Bits 3 and 4 give a type from 0 to 3, of which 0 and 1 pass: 0x08 gives 1 and is accepted,
    // 0x10 gives 2 and is refused.
    const int nProductType = (aBuffer[2 * kProductWord + 1] & 0x18) >> 3;
    if (pRule != nullptr && nProductType > 1) {
        DLG_TRACE(3, "Production Type is unmatched (%d)", nProductType);
        bPass = FALSE;
    }
    DLG_TRACE(6, "FUNC_OUT HQD71CommunicationDialog::ProductionCodeCheck");
    return bPass;
}

// Needs an open session in clone mode, as it reads a flash page into the request's work buffer.
// Callers go on only with PASSWORD_OK; a cancelled entry and too many wrong tries both stop them,
// without a status text being set here.
int HQD71CommunicationDialog::PasswordCheck(HComRequest* pRequest)
{
    DLG_TRACE(6, "FUNC_IN HQD71CommunicationDialog::PasswordCheck");
    // The service interfaces skip the radio's password.
    const int nKind = g_pComPortList != nullptr ? g_pComPortList->GetPortKind(pRequest->m_nPortNo) : PORT_KIND_ABSENT;
    // Without a port list the kind is PORT_KIND_ABSENT, so the password is still asked for.
    if (nKind == PORT_KIND_UIA4S || nKind == PORT_KIND_UIA6S) {
        DLG_TRACE(3, "Service interface: no password check");
        DLG_TRACE(6, "FUNC_OUT HQD71CommunicationDialog::PasswordCheck");
        return PASSWORD_OK;
    }

    if (!ReadBlock(AREA_FLASH, kProgPasswordPage, 0, pRequest->m_pWorkBuffer, pRequest)) {
        DLG_TRACE(1, "Channel Common Data Area could not be read");
        pRequest->m_strStatus = QString::fromLatin1(TEXT_COMMUNICATION_ERROR);
        DLG_TRACE(6, "FUNC_OUT HQD71CommunicationDialog::PasswordCheck");
        return PASSWORD_FAILED;
    }
    HProgPasswordData radio;
    radio.Load(pRequest->m_pWorkBuffer);
    if (radio.GetData(0) == 0) {
        DLG_TRACE(3, "The radio's programming password is disabled");
        DLG_TRACE(6, "FUNC_OUT HQD71CommunicationDialog::PasswordCheck");
        return PASSWORD_OK;
    }
    const QString strPassword = radio.GetText(0);

    // Limited to the download mode, where the image is what goes into the radio. The image's
    // password must also be enabled, not just hold the same text.
    if (m_nMode == MODE_DOWNLOAD && pRequest->m_pImage != nullptr) {
        HProgPasswordData pc;
        pc.Load(pRequest->m_pImage);
        if (pc.GetData(0) != 0 && pc.GetText(0) == strPassword) {
            DLG_TRACE(3, "The image carries the radio's password; processing continues");
            DLG_TRACE(6, "FUNC_OUT HQD71CommunicationDialog::PasswordCheck");
            return PASSWORD_OK;
        }
    }

    // The typed text is compared and forgotten; it is never logged.
    HPasswordInputDialog dlg(this);
    for (int nTry = 0; nTry < PASSWORD_TRIES; ++nTry) {
        dlg.SetMaxLength(PASSWORD_LENGTH);
        const int nAnswer = dlg.DoModal();
        if (nAnswer == IDOK) {
            // The typed text is raised to upper case and the radio's is compared as stored, so
            // "ab12" opens a radio holding "AB12".
            if (dlg.GetText().toUpper() == strPassword) {
                DLG_TRACE(3, "Password accepted");
                DLG_TRACE(6, "FUNC_OUT HQD71CommunicationDialog::PasswordCheck");
                return PASSWORD_OK;
            }
            // Each wrong entry uses up one of the PASSWORD_TRIES; the same dialog object is shown
            // again for the next.
            DLG_TRACE(3, "Wrong password (try %d)", nTry + 1);
        } else if (nAnswer == IDCANCEL) {
            DLG_TRACE(3, "Password entry cancelled");
            DLG_TRACE(6, "FUNC_OUT HQD71CommunicationDialog::PasswordCheck");
            return PASSWORD_CANCELLED;
        }
    }
    MessageBoxFormat1(IDS_PASSWORD_MISMATCH, 0, MB_ICONEXCLAMATION, QString());
    DLG_TRACE(6, "FUNC_OUT HQD71CommunicationDialog::PasswordCheck");
    return PASSWORD_FAILED;
}

// Compares the region code alone. If either image is null the answer is FALSE, so DownloadEvent
// refuses.
BOOL HQD71CommunicationDialog::HardwareTypeCheck(const BYTE* pFileImage, const BYTE* pRadioImage)
{
    HLOG(6, "FUNC_IN HQD71CommunicationDialog::HardwareTypeCheck");
    BOOL bSame = FALSE;
    if (pFileImage != nullptr && pRadioImage != nullptr) {
        HMarketingData file;
        HMarketingData radio;
        file.Load(pFileImage);
        radio.Load(pRadioImage);
        bSame = file.GetData(HMarketingData::REGION_CODE) == radio.GetData(HMarketingData::REGION_CODE) ? TRUE : FALSE;
    }
    HLOG(6, "FUNC_OUT HQD71CommunicationDialog::HardwareTypeCheck");
    return bSame;
}

int HQD71CommunicationDialog::GetChannelPageCount(const BYTE* pImage)
{
    if (pImage == nullptr)
        return 0;
    HChannels channels;
    channels.Load(pImage);
    // Whole-number division drops the remainder: 7 allocated channels give 2.
    return channels.GetAllocatedChannelCount() / 3;
}

// Counts the pages of a flash list for the progress bar. The list is not const because an end of
// LAST_CHANNEL_PAGE is first replaced according to the channels in pImage, and the transfer that
// follows relies on that.
int HQD71CommunicationDialog::CalcPageCount(HComRequest* pRequest, HBlockRanges& ranges, const BYTE* pImage)
{
    const int nEvent = pRequest->m_nEvent;
    const bool bAlign = nEvent == EVENT_ALIGN_START || nEvent == EVENT_ALIGN_START_FAIL || nEvent == EVENT_ALIGN_END;
    bool bOpenEnd = false;
    for (int k = 0; k < ranges.GetCount(); ++k)
        bOpenEnd = bOpenEnd || ranges.GetEnd(k) == HBlockRanges::LAST_CHANNEL_PAGE;
    // For the three alignment events listed above, page 13 is passed as the minimum end, so few
    // channels do not shorten their list below it; other events pass 0.
    if (bOpenEnd)
        ranges.ResolveLastChannelPage(GetChannelPageCount(pImage), bAlign ? kAlignMinimumEnd : 0);
    // A range whose end lies before its start moves nothing, so it counts nothing.
    return ranges.GetBlockCount();
}

// Takes the channel count from the radio's read-out in the work buffer, whereas CalcWritePageCount
// takes it from the document's image.
int HQD71CommunicationDialog::CalcReadPageCount(HComRequest* pRequest)
{
    return CalcPageCount(pRequest, pRequest->m_aFlashRead, pRequest->m_pWorkBuffer);
}

// DownloadEvent calls this after copying its merged image into m_pImage, so the count fits the
// channels that are really written.
int HQD71CommunicationDialog::CalcWritePageCount(HComRequest* pRequest)
{
    return CalcPageCount(pRequest, pRequest->m_aFlashWrite, pRequest->m_pImage);
}
