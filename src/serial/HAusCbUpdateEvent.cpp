// Event 12: the AUS CB default image into a radio with the Australian CB firmware. The radio is
// read and checked as a Download does; the default image file becomes the document, takes the
// radio's own bytes and is written into the radio.
//
// The checks run on the file's image before it becomes the document, so a refused update
// leaves the document as it was; the document is replaced only when the update goes on to
// write, and keeps its image when the user keeps it at the save question.
#include <algorithm>
#include <vector>

#include "HChannels.h"
#include "HCommonFunc.h"
#include "HDataFile.h"
#include "HDownloadMerge.h"
#include "HGlobalFunc.h"
#include "HHardwareData.h"
#include "HMainWindowLinks.h"
#include "HMarketingData.h"
#include "HQD71CommunicationDialog.h"
#include "HStringTable.h"

namespace {

constexpr UINT IDS_FILE_OPEN_PROBLEM = 32;
constexpr UINT IDS_FILE_READ_PROBLEM = 34;
constexpr UINT IDS_FILE_FORMAT_INVALID = 37;
constexpr UINT IDS_BAND_MISMATCH = 85;
constexpr UINT IDS_PRODUCT_TYPE_MISMATCH = 86;
constexpr UINT IDS_CHANNEL_STEP_MISMATCH = 88;
constexpr UINT IDS_ADJUST_CHECKSUM_ERROR = 96;
constexpr UINT IDS_ADJUST_RESTORED = 97;
constexpr UINT IDS_UPDATE_AUS_CB = 151;
constexpr UINT IDS_FIRMWARE_TOO_OLD = 61455;
constexpr UINT IDS_FIRMWARE_NOT_AUS_CB = 61457;

constexpr int kAusCbFirmware = 202;  // version 2.02 on
constexpr int kAusCbRegion = 10;
constexpr int kAusCbMarket = 7;

// The words and page that tell the firmware: version, codes, and the common channel page.
const BYTE kFirmwareWords[2] = {0, 1};
constexpr BYTE kCommonPage = 1;

// Message of a default file that CheckFile refused, by its answer 1-3.
const UINT kFileProblems[] = {IDS_FILE_OPEN_PROBLEM, IDS_FILE_READ_PROBLEM, IDS_FILE_FORMAT_INVALID};

}  // namespace

int HQD71CommunicationDialog::AusCbUpdateEvent(HComRequest* pRequest)
{
    DLG_TRACE(3, "[FUNC IN]AusCbUpdateEvent");
    if (pRequest->m_pWorkBuffer == nullptr || pRequest->m_pImage == nullptr) {
        DLG_TRACE(1, "AusCbUpdateEvent: the request has no work buffer or no image");
        DLG_TRACE(3, "[FUNC OUT]AusCbUpdateEvent");
        return RESULT_FAILED;
    }
    BYTE* pWork = pRequest->m_pWorkBuffer;
    HSessionFlags flags;
    int nResult = RESULT_OK;
    ResetProgress();

    // ---- the radio and its firmware ----
    if (OpenSession(pRequest, flags) && !ProductionCodeCheck(pRequest)) {
        pRequest->m_strStatus = QString::fromLatin1(TEXT_COMMUNICATION_ERROR);
        flags.Fail();
    }
    HBlockRanges firmware;
    firmware.Add(kFirmwareWords[0], kFirmwareWords[1]);
    ReadRanges(pRequest, AREA_EEPROM, firmware, pWork, flags);
    HBlockRanges common;
    common.Add(kCommonPage, kCommonPage);
    ReadRanges(pRequest, AREA_FLASH, common, pWork, flags);
    if (flags.bOk) {
        HMarketingData marketing;
        marketing.Load(pWork);
        const int nVersion = marketing.GetData(HMarketingData::FIRMWARE_VERSION);
        const int nMarket = marketing.GetData(HMarketingData::CUSTOMIZE_CODE) + 1;
        const int nType = marketing.GetData(HMarketingData::REGION_CODE);
        DLG_TRACE(3, "Firmware %d, market %d, type %d", nVersion, nMarket, nType);
        if (nVersion < kAusCbFirmware) {
            pRequest->m_strStatus = LoadStringById(IDS_FIRMWARE_TOO_OLD);
            nResult = RESULT_AUS_CB_REFUSED;
            flags.bOk = FALSE;
        } else if (nType != kAusCbRegion) {
            pRequest->m_strStatus = LoadStringById(IDS_FIRMWARE_NOT_AUS_CB);
            nResult = RESULT_AUS_CB_REFUSED;
            flags.bOk = FALSE;
        } else if (nMarket == kAusCbMarket &&
                   MessageBoxById(IDS_UPDATE_AUS_CB, MB_OKCANCEL, MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDOK) {
            flags.Fail();
        }
    }
    SetProgressRange(CalcReadPageCount(pRequest));
    ReadRanges(pRequest, AREA_EEPROM, pRequest->m_aEepromRead, pWork, flags);
    ReadRanges(pRequest, AREA_FLASH, pRequest->m_aFlashRead, pWork, flags);

    // ---- the default image file ----
    const QString strPath = GetModuleDirectory() + QString::fromLatin1(AUS_CB_DEFAULT_FILE_NAME);
    std::vector<BYTE> aDefault(MEMORY_IMAGE_SIZE, 0);
    if (flags.bOk) {
        const int nCheck = CheckFile(strPath, MEMORY_IMAGE_SIZE);
        if (nCheck != 0) {
            MessageBoxFormat1(kFileProblems[nCheck >= 1 && nCheck <= 3 ? nCheck - 1 : 0], 0, MB_ICONSTOP, strPath);
            flags.Fail();
        } else if (!ReadDataFile(strPath, aDefault.data())) {
            flags.Fail();
        }
    }

    // ---- the checks of a Download, between the radio and the file's image ----
    if (flags.bOk) {
        HHardwareData radio;
        HHardwareData image;
        radio.Load(pWork);
        image.Load(aDefault.data());
        HChannels channels;
        channels.Load(aDefault.data());
        if (radio.GetData(HHardwareData::PRODUCT_TYPE) != image.GetData(HHardwareData::PRODUCT_TYPE))
            MessageBoxById(IDS_PRODUCT_TYPE_MISMATCH, 0, MB_ICONEXCLAMATION);
        if (radio.GetData(HHardwareData::BAND) != image.GetData(HHardwareData::BAND)) {
            MessageBoxById(IDS_BAND_MISMATCH, 0, MB_ICONSTOP);
            flags.Fail();
        }
        if (flags.bOk && HDownloadMerge::LosesGroups(image, radio)) {
            channels.TruncateGroups(1);
            channels.Save(aDefault.data());
        }
        const int nStep = flags.bOk ? HDownloadMerge::CompareSteps(image, radio, channels) : HDownloadMerge::STEP_MATCH;
        if (nStep == HDownloadMerge::STEP_COARSER) {
            MessageBoxById(IDS_CHANNEL_STEP_MISMATCH, 0, MB_ICONEXCLAMATION);
        } else if (nStep == HDownloadMerge::STEP_REFUSED) {
            MessageBoxById(IDS_CHANNEL_STEP_MISMATCH, 0, MB_ICONSTOP);
            flags.Fail();
        }
        const int nAdjust = flags.bOk ? HDownloadMerge::CheckAdjustment(pWork) : HDownloadMerge::ADJUST_GOOD;
        if (nAdjust == HDownloadMerge::ADJUST_RESTORED) {
            MessageBoxById(IDS_ADJUST_RESTORED, 0, MB_ICONEXCLAMATION);
        } else if (nAdjust == HDownloadMerge::ADJUST_DAMAGED) {
            pRequest->m_strStatus = LoadStringById(IDS_ADJUST_CHECKSUM_ERROR);
            flags.Fail();
        }
    }

    // ---- the file becomes the document, with the radio's own bytes ----
    BYTE* pImage = pRequest->m_pImage;
    if (flags.bOk && !HMainLinks::OpenUntitledImage(strPath)) {
        DLG_TRACE(3, "The document kept its image: nothing is written");
        flags.Fail();
    }
    if (flags.bOk) {
        std::copy(aDefault.begin(), aDefault.end(), pImage);
        // While customising, the default image's factory page stays.
        HDownloadMerge::MergeRadioBytes(pImage, pWork, IsNormalMode());
    }

    // ---- writing ----
    SetStatusText(QString::fromLatin1(TEXT_NOW_DOWNLOADING));
    SetProgressRange(CalcWritePageCount(pRequest));
    WriteDownloadMarker(pRequest, FALSE, flags);
    WriteRanges(pRequest, AREA_EEPROM, pRequest->m_aEepromWrite, pImage, flags);
    WriteRanges(pRequest, AREA_FLASH, pRequest->m_aFlashWrite, pImage, flags);
    WriteDownloadMarker(pRequest, TRUE, flags);

    if (flags.bError)
        nResult = RESULT_FAILED;
    if (nResult == RESULT_OK)
        pRequest->m_strStatus = QString::fromLatin1(TEXT_DOWNLOAD_COMPLETE);
    EndSession(pRequest);
    DLG_TRACE(3, "[FUNC OUT]AusCbUpdateEvent");
    return nResult;
}
