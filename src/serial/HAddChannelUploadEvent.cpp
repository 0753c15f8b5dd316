// Event 11: the radio's pages of channels that a channel allocation has just added. The work
// buffer holds the document's image with those pages taken from the default image; the pages
// read from the radio replace them, and only a complete read puts the buffer into the
// document. The session is silent: a radio that does not answer leaves the default pages.
#include <cstring>

#include "HCommonFunc.h"
#include "HHardwareData.h"
#include "HQD71CommunicationDialog.h"

namespace {

constexpr UINT IDS_BAND_MISMATCH = 85;
constexpr int kAddChannelPauseMs = 1500;
constexpr int kHardwareWord = 16;  // band and product type

}  // namespace

int HQD71CommunicationDialog::AddChannelUploadEvent(HComRequest* pRequest)
{
    DLG_TRACE(3, "[FUNC IN]AddChannelUploadEvent");
    if (pRequest->m_pWorkBuffer == nullptr || pRequest->m_pImage == nullptr) {
        DLG_TRACE(1, "AddChannelUploadEvent: the request has no work buffer or no image");
        DLG_TRACE(3, "[FUNC OUT]AddChannelUploadEvent");
        return RESULT_FAILED;
    }
    SetStatusText(QString::fromLatin1(TEXT_NOW_UPLOADING_ADDED));
    BYTE* pWork = pRequest->m_pWorkBuffer;
    HSessionFlags flags;
    ResetProgress();

    OpenSession(pRequest, flags, kAddChannelPauseMs);
    if (flags.bOk && !ProductionCodeCheck(pRequest)) {
        EndSession(pRequest);
        pRequest->m_strStatus.clear();
        DLG_TRACE(3, "[FUNC OUT]AddChannelUploadEvent");
        return RESULT_FAILED;
    }
    if (flags.bOk && !ReadBlock(AREA_EEPROM, kHardwareWord, 0, pWork, pRequest))
        flags.Fail();
    if (flags.bOk) {
        HHardwareData radio;
        HHardwareData image;
        radio.Load(pWork);
        image.Load(pRequest->m_pImage);
        if (radio.GetData(HHardwareData::BAND) != image.GetData(HHardwareData::BAND)) {
            MessageBoxById(IDS_BAND_MISMATCH, 0, MB_ICONSTOP);
            flags.Fail();
        }
    }
    ReadRanges(pRequest, AREA_EEPROM, pRequest->m_aEepromRead, pWork, flags);
    if (flags.bOk) {
        SetProgressRange(CalcReadPageCount(pRequest));
        ReadRanges(pRequest, AREA_FLASH, pRequest->m_aFlashRead, pWork, flags);
    }
    if (!flags.bError)
        std::memcpy(pRequest->m_pImage, pWork, MEMORY_IMAGE_SIZE);

    EndSession(pRequest);
    // Nothing to report: the new channels hold the radio's data or the default image's.
    pRequest->m_strStatus.clear();
    DLG_TRACE(3, "[FUNC OUT]AddChannelUploadEvent");
    return flags.Result();
}
