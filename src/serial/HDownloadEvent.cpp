// Event 1: the document's image into the radio, after the radio's own data have been read,
// compared and merged.
//
// Every check and question runs on a copy of the document's image. The document takes the copy
// (group truncation, merged radio bytes, narrowband changes) only when the Download goes on to
// write, so a refused or declined Download leaves it exactly as it was.
#include <cstring>
#include <vector>

#include "HChannels.h"
#include "HDownloadMerge.h"
#include "HFccNarrowData.h"
#include "HGlobals.h"
#include "HHardwareData.h"
#include "HImageMap.h"
#include "HQD71CommunicationDialog.h"
#include "HStringTable.h"

namespace {

constexpr const char* kHardwareTypeMismatch = "Hardware Type Mismatched!";
constexpr const char* kNarrowbandCaption = "Download";

// String-table texts of the Download.
constexpr UINT IDS_COMMUNICATION_ERROR = 82;
constexpr UINT IDS_BAND_MISMATCH = 85;
constexpr UINT IDS_PRODUCT_TYPE_MISMATCH = 86;
constexpr UINT IDS_CHANNEL_STEP_MISMATCH = 88;
constexpr UINT IDS_ADJUST_CHECKSUM_ERROR = 96;
constexpr UINT IDS_NARROWBAND_ASK = 8000;
constexpr UINT IDS_NARROWBAND_FORCED = 8001;

constexpr int kInitialProgressRange = 88;

}  // namespace

int HQD71CommunicationDialog::DownloadEvent(HComRequest* pRequest)
{
    DLG_TRACE(3, "[FUNC IN]DownloadEvent");
    DLG_TRACE(3, "Download event");
    if (pRequest->m_pWorkBuffer == nullptr || pRequest->m_pImage == nullptr) {
        DLG_TRACE(1, "DownloadEvent: the request has no work buffer or no image");
        DLG_TRACE(3, "[FUNC OUT]DownloadEvent");
        return RESULT_FAILED;
    }
    BYTE* pImage = pRequest->m_pImage;
    BYTE* pWork = pRequest->m_pWorkBuffer;
    const std::vector<BYTE> aOriginal(pImage, pImage + MEMORY_IMAGE_SIZE);
    std::vector<BYTE> aCopy = aOriginal;
    BYTE* pCopy = aCopy.data();

    HSessionFlags flags;
    SetProgressRange(kInitialProgressRange);

    // Ends a Download that was stopped before it wrote: the document stays as it was.
    auto refuse = [&](const QString& strStatus, int nResult) {
        EndSession(pRequest);
        pRequest->m_strStatus = strStatus;
        DLG_TRACE(3, "[FUNC OUT]DownloadEvent");
        return nResult;
    };

    // ---- reading ----
    OpenSession(pRequest, flags);
    if (flags.bOk && !ProductionCodeCheck(pRequest))
        return refuse(LoadStringById(IDS_COMMUNICATION_ERROR), RESULT_FAILED);
    // A radio protected by its programming password is written only by someone who knows it,
    // or from an image that carries it.
    if (flags.bOk && PasswordCheck(pRequest) != PASSWORD_OK)
        return refuse(pRequest->m_strStatus, RESULT_FAILED);
    SetProgressRange(CalcReadPageCount(pRequest));
    if (flags.bOk) {
        // Range by range, each started even after an earlier one failed.
        const HBlockRanges& ranges = pRequest->m_aEepromRead;
        for (int k = 0; k < ranges.GetCount(); ++k) {
            DLG_TRACE(5, "ReadMemory() EEPROM Addr=[0x%02X]-[0x%02X]", ranges.GetStart(k), ranges.GetEnd(k));
            HBlockRanges one;
            one.Add(ranges.GetStart(k), ranges.GetEnd(k));
            HSessionFlags rangeFlags;
            ReadRanges(pRequest, AREA_EEPROM, one, pWork, rangeFlags);
            if (rangeFlags.bError)
                flags.Fail();
        }
    }
    ReadRanges(pRequest, AREA_FLASH, pRequest->m_aFlashRead, pWork, flags);

    // ---- checks, on the copy ----
    if (flags.bOk) {
        HHardwareData radio;
        HHardwareData image;
        radio.Load(pWork);
        image.Load(pCopy);
        HChannels channels;
        channels.Load(pCopy);

        if (radio.GetData(HHardwareData::PRODUCT_TYPE) != image.GetData(HHardwareData::PRODUCT_TYPE))
            DLG_TRACE(2, "%s", qPrintable(LoadStringById(IDS_PRODUCT_TYPE_MISMATCH)));

        if (radio.GetData(HHardwareData::BAND) != image.GetData(HHardwareData::BAND))
            return refuse(LoadStringById(IDS_BAND_MISMATCH), RESULT_FAILED);

        if (HDownloadMerge::LosesGroups(image, radio)) {
            // The radio cannot show the groups after the first.
            DLG_TRACE(3, "The radio has no display: the groups after the first are cleared");
            channels.TruncateGroups(1);
            channels.Save(pCopy);
        }

        const int nStep = HDownloadMerge::CompareSteps(image, radio, channels);
        if (nStep == HDownloadMerge::STEP_COARSER)
            DLG_TRACE(2, "%s", qPrintable(LoadStringById(IDS_CHANNEL_STEP_MISMATCH)));
        if (nStep == HDownloadMerge::STEP_REFUSED)
            return refuse(LoadStringById(IDS_CHANNEL_STEP_MISMATCH), RESULT_FAILED);

        const int nAdjust = HDownloadMerge::CheckAdjustment(pWork);
        if (nAdjust == HDownloadMerge::ADJUST_RESTORED) {
            DLG_TRACE(2, "Adjustment data checksum error: the backup area's values are taken into the image");
        } else if (nAdjust == HDownloadMerge::ADJUST_DAMAGED) {
            pRequest->m_strStatus = LoadStringById(IDS_ADJUST_CHECKSUM_ERROR);
            flags.Fail();
        }

        if (flags.bOk && !HardwareTypeCheck(pCopy, pWork))
            return refuse(QString::fromLatin1(kHardwareTypeMismatch), RESULT_FAILED);
    }

    // ---- merge, on the copy ----
    if (flags.bOk) {
        HDownloadMerge::MergeRadioBytes(pCopy, pWork, TRUE);
        if (!g_bOverWrite) {
            std::memcpy(pCopy + HImageMap::POWER_ON_MESSAGE, pWork + HImageMap::POWER_ON_MESSAGE,
                        HImageMap::POWER_ON_MESSAGE_SIZE);
        }
    }

    // ---- narrowband rule, on the copy ----
    if (flags.bOk) {
        HFccNarrowData narrow;
        narrow.Load(pCopy);
        narrow.SetData(HFccNarrowData::NARROW_WORD, HFccNarrowData::NARROW_MARK);
        narrow.Save(pCopy);
        int nAnswer = IDCANCEL;
        const int nPhase = GetNarrowbandPhase();
        if (narrow.IsRuleOn() && nPhase == NARROWBAND_PHASE_ASK) {
            HChannels channels;
            channels.Load(pCopy);
            if (channels.CheckNarrowband()) {
                nAnswer = MessageBoxCaptioned(QString::fromLatin1(kNarrowbandCaption), IDS_NARROWBAND_ASK, MB_YESNO | MB_ICONEXCLAMATION);
                if (nAnswer == IDYES) {
                    channels.ForceNarrowband();
                    channels.Save(pCopy);
                }
            }
        } else if (narrow.IsRuleOn() && nPhase == NARROWBAND_PHASE_FORCE) {
            HChannels channels;
            channels.Load(pCopy);
            if (channels.CheckNarrowbandAll())
                nAnswer = MessageBoxCaptioned(QString::fromLatin1(kNarrowbandCaption), IDS_NARROWBAND_FORCED, MB_YESNO | MB_ICONEXCLAMATION);
            channels.ForceNarrowbandAll();
            channels.Save(pCopy);
            if (nAnswer == IDNO) {
                DLG_TRACE(3, "Download declined at the narrowband question");
                return refuse(QString(), RESULT_OK);
            }
        }
    }

    // ---- writing ----
    if (flags.bOk) {
        // From here on the document is what the radio is given.
        std::memcpy(pImage, pCopy, MEMORY_IMAGE_SIZE);
        const int nPages = CalcWritePageCount(pRequest);
        SetStatusText(QString::fromLatin1(TEXT_NOW_DOWNLOADING));
        SetProgressRange(nPages);
        ResetProgress();
        WriteDownloadMarker(pRequest, FALSE, flags);
        WriteRanges(pRequest, AREA_EEPROM, pRequest->m_aEepromWrite, pImage, flags);
        WriteRanges(pRequest, AREA_FLASH, pRequest->m_aFlashWrite, pImage, flags);
        WriteDownloadMarker(pRequest, TRUE, flags);
        if (std::memcmp(pImage, aOriginal.data(), MEMORY_IMAGE_SIZE) != 0)
            g_bModified = TRUE;
    }

    if (!flags.bError)
        pRequest->m_strStatus = QString::fromLatin1(TEXT_DOWNLOAD_COMPLETE);
    EndSession(pRequest);
    DLG_TRACE(3, "[FUNC OUT]DownloadEvent");
    return flags.Result();
}
