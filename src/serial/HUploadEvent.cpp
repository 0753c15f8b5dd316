// Event 0: the radio's memory into the document's image.
#include <algorithm>
#include <cstring>
#include <vector>

#include "HChannels.h"
#include "HDataFile.h"
#include "HGlobals.h"
#include "HHardwareData.h"
#include "HImageMap.h"
#include "HQD71CommunicationDialog.h"

namespace {

constexpr const char* kUploadComplete = "Upload Complete!";

// Channel pages 8-50 hold the 128 channel records, three to a page.
constexpr int kChannelPageCount = (HImageMap::CHANNEL_COUNT + HImageMap::CHANNELS_PER_PAGE - 1) / HImageMap::CHANNELS_PER_PAGE;
constexpr int kChannelPagesEnd = HImageMap::CHANNEL_RECORDS + HImageMap::FLASH_PAGE_SIZE * kChannelPageCount;
static_assert(kChannelPagesEnd == 7040, "channel pages 8-50");

}  // namespace

int HQD71CommunicationDialog::UploadEvent(HComRequest* pRequest)
{
    DLG_TRACE(3, "[FUNC IN]UploadEvent");
    DLG_TRACE(3, "Upload event");
    if (pRequest->m_pWorkBuffer == nullptr || pRequest->m_pImage == nullptr) {
        DLG_TRACE(1, "UploadEvent: the request has no work buffer or no image");
        DLG_TRACE(3, "[FUNC OUT]UploadEvent");
        return RESULT_FAILED;
    }
    HSessionFlags flags;
    ResetProgress();

    OpenSession(pRequest, flags);
    if (flags.bOk && !ProductionCodeCheck(pRequest)) {
        EndSession(pRequest);
        pRequest->m_strStatus = QString::fromLatin1(TEXT_COMMUNICATION_ERROR);
        DLG_TRACE(3, "[FUNC OUT]UploadEvent");
        return RESULT_FAILED;
    }
    if (flags.bOk && PasswordCheck(pRequest) != PASSWORD_OK) {
        EndSession(pRequest);
        DLG_TRACE(3, "[FUNC OUT]UploadEvent");
        return RESULT_FAILED;
    }

    BYTE* pWork = pRequest->m_pWorkBuffer;
    ReadRanges(pRequest, AREA_EEPROM, pRequest->m_aEepromRead, pWork, flags);
    DLG_TRACE(3, "EEPROM read %s", flags.bOk ? "done" : "failed");
    // Also after a failure: the open end page is resolved from the EEPROM words just read.
    SetProgressRange(CalcReadPageCount(pRequest));
    if (flags.bOk)
        ReadRanges(pRequest, AREA_FLASH, pRequest->m_aFlashRead, pWork, flags);
    else
        DLG_TRACE(3, "FLASH cannot be read");

    if (!flags.bError) {
        // Only a complete read-out replaces the document's image.
        pRequest->m_strStatus = QString::fromLatin1(kUploadComplete);
        DLG_TRACE(3, "Storing the radio's data");
        BYTE* pImage = pRequest->m_pImage;
        std::memcpy(pImage, pWork, MEMORY_IMAGE_SIZE);

        HChannels channels;
        HHardwareData hardware;
        channels.Load(pImage);
        hardware.Load(pImage);
        // Pages the radio uses, three channels to a page; a radio reporting more channels than
        // there are pages refills nothing.
        int nUsedPages = (channels.GetAllocatedChannelCount() + HImageMap::CHANNELS_PER_PAGE - 1)
            / HImageMap::CHANNELS_PER_PAGE;
        nUsedPages = std::clamp(nUsedPages, 0, kChannelPageCount);

        std::vector<BYTE> aDefault(MEMORY_IMAGE_SIZE, 0);
        ReadModelDefaultImage(channels.IsAusCbModel(0, 0), hardware.GetData(HHardwareData::BAND),
                              hardware.GetData(HHardwareData::PRODUCT_TYPE), aDefault.data());
        // Channels allocated later start from factory values.
        const int nFrom = HImageMap::CHANNEL_RECORDS + HImageMap::FLASH_PAGE_SIZE * nUsedPages;
        std::memcpy(pImage + nFrom, aDefault.data() + nFrom, static_cast<size_t>(kChannelPagesEnd - nFrom));
    }

    EndSession(pRequest);
    DLG_TRACE(3, "[FUNC OUT]UploadEvent");
    return flags.Result();
}
