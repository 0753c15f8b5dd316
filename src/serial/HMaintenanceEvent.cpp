// Event 13: the radio's narrowband flag word is reset, after the user agreed, when the radio
// carries the narrowband mark.
#include "HFccNarrowData.h"
#include "HQD71CommunicationDialog.h"
#include "HTiming.h"

namespace {

constexpr UINT IDS_NO_MAINTENANCE = 152;
constexpr UINT IDS_START_MAINTENANCE = 153;
constexpr const char* kCaption = "QD71";
constexpr int kProgressSteps = 2;
constexpr int kMarkerPauseMs = 100;

}  // namespace

// Past the first guard, each path runs through EndSession. RESULT_OK does not prove that the word
// was written: a radio without the mark and a declined question give it too, with no status text
// set here.
int HQD71CommunicationDialog::MaintenanceEvent(HComRequest* pRequest)
{
    DLG_TRACE(3, "[FUNC IN]MaintenanceEvent");
    if (pRequest->m_pWorkBuffer == nullptr || pRequest->m_pImage == nullptr || pRequest->m_aEepromRead.GetCount() == 0) {
        DLG_TRACE(1, "MaintenanceEvent: the request has no buffers or no word to read");
        DLG_TRACE(3, "[FUNC OUT]MaintenanceEvent");
        return RESULT_FAILED;
    }
    const int nWord = pRequest->m_aEepromRead.GetStart(0);
    BYTE* pImage = pRequest->m_pImage;
    HSessionFlags flags;
    ResetProgress();

    OpenSession(pRequest, flags);
    if (flags.bOk && !ProductionCodeCheck(pRequest)) {
        pRequest->m_strStatus = QString::fromLatin1(TEXT_COMMUNICATION_ERROR);
        flags.Fail();
    }
    SetProgressRange(kProgressSteps);
    // The range holds the single word nWord as both first and last block. It serves the read and
    // the write, so the word that was checked is also the one that is reset.
    HBlockRanges word;
    word.Add(static_cast<BYTE>(nWord), static_cast<BYTE>(nWord));
    ReadRanges(pRequest, AREA_EEPROM, word, pRequest->m_pWorkBuffer, flags);
    if (flags.bOk) {
        SetProgressPos(kProgressSteps);
        HFccNarrowData narrow;
        narrow.Load(pRequest->m_pWorkBuffer);
        const QString strCaption = QString::fromLatin1(kCaption);
        if (narrow.GetData(HFccNarrowData::NARROW_WORD) != HFccNarrowData::NARROW_MARK) {
            MessageBoxCaptioned(strCaption, IDS_NO_MAINTENANCE, MB_OK | MB_ICONEXCLAMATION);
            // Clearing bOk alone skips the writing steps below, while bError stays FALSE because
            // nothing has gone wrong.
            flags.bOk = FALSE;
        } else if (MessageBoxCaptioned(strCaption, IDS_START_MAINTENANCE, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) {
            flags.bOk = FALSE;
        }
    }
    if (flags.bOk) {
        SetStatusText(QString::fromLatin1(TEXT_NOW_DOWNLOADING));
        SetProgressRange(kProgressSteps);
        WriteDownloadMarker(pRequest, FALSE, flags);
        if (flags.bOk) {
            // A word takes two bytes of the image: word 10 would lie at bytes 20 and 21. They are
            // cleared after the opening marker has gone out, so a failed marker leaves them as
            // they were.
            pImage[2 * nWord] = 0x00;
            pImage[2 * nWord + 1] = 0x00;
        }
        WriteRanges(pRequest, AREA_EEPROM, word, pImage, flags);
        if (flags.bOk) {
            SetProgressPos(kProgressSteps);
            HTiming::Sleep(kMarkerPauseMs);
        }
        WriteDownloadMarker(pRequest, TRUE, flags);
    }
    if (flags.bOk)
        pRequest->m_strStatus = QString::fromLatin1(TEXT_DOWNLOAD_COMPLETE);

    // This also follows a failed opening, because OpenSession leaves closing the port to its
    // caller.
    EndSession(pRequest);
    DLG_TRACE(3, "[FUNC OUT]MaintenanceEvent");
    return flags.Result();
}
