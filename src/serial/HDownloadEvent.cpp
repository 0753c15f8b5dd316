// Event 1: the document's image into the radio, after the radio's own data have been read,
// compared and merged.
//
// Every check and question runs on a copy of the document's image. The document takes the copy
// (group truncation, merged radio bytes, narrowband changes) only when the Download goes on to
// write, so a refused or declined Download leaves it exactly as it was.
#include <cstring>
#include <vector>

#include "HAdjustBlockA.h"
#include "HAdjustBlockB.h"
#include "HChannels.h"
#include "HFccNarrowData.h"
#include "HGlobals.h"
#include "HHardwareData.h"
#include "HImageMap.h"
#include "HMessageBoxService.h"
#include "HQD71CommunicationDialog.h"
#include "HStringTable.h"

namespace {

constexpr const char* kDownloadComplete = "Download Complete!";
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

// Channel step sets of the hardware record.
constexpr int kStepFine = 0;    // 5/6.25 kHz
constexpr int kStepCoarse = 2;  // 10/12.5 kHz
// A channel step code from this one on needs the fine step set.
constexpr int kFineStepCode = 2;

// What the merge takes over from the radio, in this order.
struct HMergeRange {
    int nFrom;    // in the radio's read-out
    int nTo;      // in the image
    int nLength;
};
const HMergeRange kRadioBytes[] = {
    {0, 0, HImageMap::ADJUST_DATA_END + 1},  // firmware version, codes, adjustment block
    {HImageMap::FLASH_ADJUST_COPY_1, HImageMap::FLASH_ADJUST_COPY_1, HImageMap::TAIL_START - HImageMap::FLASH_ADJUST_COPY_1},  // pages 92-94
    {HImageMap::FLASH_START, HImageMap::FLASH_START, HImageMap::FLASH_PAGE_SIZE},  // page 0, the factory page
};
static_assert(HImageMap::TAIL_START - HImageMap::FLASH_ADJUST_COPY_1 == 384, "pages 92-94");

// Bytes the radio is given fixed values in.
struct HFixedBytes {
    int nOffset;
    BYTE aValue[2];
};
const HFixedBytes kFixedBytes[] = {
    {HImageMap::DOWNLOAD_CLEARED, {0x00, 0x00}},
    {HImageMap::DOWNLOAD_ERASED, {0xFF, 0xFF}},
    {HImageMap::DOWNLOAD_MARKER, {0xFF, 0xFF}},  // the marker until everything is written
};

// The display that matters for the product type, as everywhere else in the program: the
// handheld field only on handhelds, so a mobile with DTMF receiver (product type 1) is judged by
// its own display and does not lose its groups.
int DisplayValue(const HHardwareData& hardware)
{
    return hardware.GetDisplayType();
}

BOOL NeedsFineStep(const HChannels& channels)
{
    for (int n = 0; n < channels.GetMaxChannel(); ++n) {
        if (channels.GetChannelData(n, CH_RX_STEP) >= kFineStepCode || channels.GetChannelData(n, CH_TX_STEP) >= kFineStepCode)
            return TRUE;
    }
    return FALSE;
}

int AskNarrowband(UINT nId)
{
    const QString strCaption = HPlatform::MessageBoxCaption();
    HPlatform::SetMessageBoxCaption(QString::fromLatin1(kNarrowbandCaption));
    const int nAnswer = HPlatform::ShowMessageBox(LoadStringById(nId), MB_YESNO | MB_ICONEXCLAMATION, nId);
    HPlatform::SetMessageBoxCaption(strCaption);
    return nAnswer;
}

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

        if (DisplayValue(image) > 0 && DisplayValue(radio) == 0) {
            // The radio cannot show the groups after the first.
            DLG_TRACE(3, "The radio has no display: the groups after the first are cleared");
            channels.TruncateGroups(1);
            channels.Save(pCopy);
        }

        const int nImageStep = image.GetData(HHardwareData::STEP_SET);
        const int nRadioStep = radio.GetData(HHardwareData::STEP_SET);
        if (nImageStep == kStepCoarse && nRadioStep == kStepFine)
            DLG_TRACE(2, "%s", qPrintable(LoadStringById(IDS_CHANNEL_STEP_MISMATCH)));
        if (nImageStep == kStepFine && nRadioStep == kStepCoarse && NeedsFineStep(channels))
            return refuse(LoadStringById(IDS_CHANNEL_STEP_MISMATCH), RESULT_FAILED);

        HAdjustBlockA blockA;
        HAdjustBlockB blockB;
        if (!blockA.ChecksumCheck(pWork)) {
            if (blockB.ChecksumCheck(pWork)) {
                // Restored in the read-out, so the merge below brings the backup's values into
                // the image. The radio's primary block is not among the words written, so nothing
                // here may say the radio was put right.
                DLG_TRACE(2, "Adjustment data checksum error: the backup area's values are taken into the image");
                blockB.RestoreAdjustData(pWork);
            } else {
                pRequest->m_strStatus = LoadStringById(IDS_ADJUST_CHECKSUM_ERROR);
                flags.Fail();
            }
        }

        if (flags.bOk && !HardwareTypeCheck(pCopy, pWork))
            return refuse(QString::fromLatin1(kHardwareTypeMismatch), RESULT_FAILED);
    }

    // ---- merge, on the copy ----
    if (flags.bOk) {
        for (const HMergeRange& range : kRadioBytes)
            std::memcpy(pCopy + range.nTo, pWork + range.nFrom, static_cast<size_t>(range.nLength));
        for (const HFixedBytes& fixed : kFixedBytes)
            std::memcpy(pCopy + fixed.nOffset, fixed.aValue, sizeof fixed.aValue);
        HChannels channels;
        channels.Load(pCopy);
        channels.Save(pCopy);
        std::memcpy(pCopy + HImageMap::EEPROM_BACKUP, pWork, HImageMap::EEPROM_SIZE);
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
                nAnswer = AskNarrowband(IDS_NARROWBAND_ASK);
                if (nAnswer == IDYES) {
                    channels.ForceNarrowband();
                    channels.Save(pCopy);
                }
            }
        } else if (narrow.IsRuleOn() && nPhase == NARROWBAND_PHASE_FORCE) {
            HChannels channels;
            channels.Load(pCopy);
            if (channels.CheckNarrowbandAll())
                nAnswer = AskNarrowband(IDS_NARROWBAND_FORCED);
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
        pRequest->m_strStatus = QString::fromLatin1(kDownloadComplete);
    EndSession(pRequest);
    DLG_TRACE(3, "[FUNC OUT]DownloadEvent");
    return flags.Result();
}
