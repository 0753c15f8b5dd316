// Events 2, 3 and 4: the sessions around the Basic Alignment sheet. The start reads the radio,
// writes the alignment set-up file of its model into it and takes it into adjustment mode; the
// end takes it back into clone mode and writes the radio's own data with the new adjustment
// values; a start that failed while writing is followed by the write-back of what was read.
//
// The command's two buffers: the work buffer holds the radio's data as read (and, after the
// end, with the new adjustment values); the image holds the data the alignment runs on.
#include <algorithm>
#include <cstring>
#include <vector>

#include "HAdjustBlockA.h"
#include "HAlignSetupFile.h"
#include "HChannels.h"
#include "HCommonFunc.h"
#include "HDataFile.h"
#include "HHardwareData.h"
#include "HImageMap.h"
#include "HProgramPath.h"
#include "HQD71CommunicationDialog.h"
#include "HTuningTable.h"

namespace {

constexpr const char* kCaption = "Basic alignment";
constexpr UINT IDS_SETUP_FILE_MISSING = 132;

// What the set-up file brings into the radio's data, besides its channel pages: the hardware
// and display bytes, the common page, the channel-group arrays, the group bits, the channel
// common pages 0 and 1 and the values the alignment pages keep in the PC-only tail.
struct HByteSpan {
    int nFirst;
    int nLast;  // inclusive
};
const HByteSpan kSetupSpans[] = {
    {33, 34}, {896, 1023}, {50, 57}, {82, 89}, {114, 121}, {152, 152}, {512, 767}, {12684, 12702},
};

constexpr int kLastChannelPageIndex = (HImageMap::CHANNEL_COUNT - 1) / HImageMap::CHANNELS_PER_PAGE;  // 42
constexpr int kAdjustedBytes = 33;  // bytes 0-32: what the alignment wrote into the radio

void CopySpan(BYTE* pTo, const BYTE* pFrom, int nFirst, int nCount)
{
    std::memcpy(pTo + nFirst, pFrom + nFirst, static_cast<size_t>(nCount));
}

}  // namespace

int HQD71CommunicationDialog::AlignStartEvent(HComRequest* pRequest)
{
    DLG_TRACE(3, "[FUNC IN]AlignStartEvent");
    SetServiceCaption(kCaption);
    if (pRequest->m_pWorkBuffer == nullptr || pRequest->m_pImage == nullptr) {
        DLG_TRACE(1, "AlignStartEvent: the request has no work buffer or no image");
        DLG_TRACE(3, "[FUNC OUT]AlignStartEvent");
        return RESULT_FAILED;
    }
    BYTE* pWork = pRequest->m_pWorkBuffer;
    BYTE* pImage = pRequest->m_pImage;
    HSessionFlags flags;
    ResetProgress();

    // Ends the start before anything was written: the radio is as it was.
    auto stop = [&](const QString& strStatus) {
        EndSession(pRequest);
        pRequest->m_strStatus = strStatus;
        DLG_TRACE(3, "[FUNC OUT]AlignStartEvent");
        return RESULT_FAILED;
    };

    if (!ReadForAlignment(pRequest, flags)) {
        DLG_TRACE(3, "[FUNC OUT]AlignStartEvent");
        return RESULT_FAILED;
    }
    std::memcpy(pImage, pWork, MEMORY_IMAGE_SIZE);

    // The set-up file of the radio's model.
    HHardwareData hardware;
    hardware.Load(pImage);
    const QString strName = GetAlignSetupFileName(hardware.GetData(HHardwareData::BAND),
                                                  hardware.GetData(HHardwareData::TX_POWER),
                                                  hardware.GetData(HHardwareData::PRODUCT_TYPE));
    if (strName.isEmpty()) {
        DLG_TRACE(1, "No alignment set-up file for band %d, TX power %d, product type %d",
                  hardware.GetData(HHardwareData::BAND), hardware.GetData(HHardwareData::TX_POWER),
                  hardware.GetData(HHardwareData::PRODUCT_TYPE));
        return stop(QString());
    }
    const QString strPath = HPlatform::ProgramDirectory() + strName;
    std::vector<BYTE> aFile(MEMORY_IMAGE_SIZE, 0);
    if (!ReadDataFile(strPath, aFile.data())) {
        MessageBoxFormat1(IDS_SETUP_FILE_MISSING, 0, MB_ICONSTOP, strPath);
        return stop(QString());
    }
    DLG_TRACE(3, "Alignment set-up file %s", qPrintable(strName));

    // The set-up data over the radio's, at the same places.
    HChannels setup;
    setup.Load(aFile.data());
    const int nPages = std::clamp(setup.GetAllocatedChannelCount() / HImageMap::CHANNELS_PER_PAGE, 0,
                                  kLastChannelPageIndex) + 1;
    CopySpan(pImage, aFile.data(), HImageMap::CHANNEL_RECORDS, HImageMap::FLASH_PAGE_SIZE * nPages);
    for (const HByteSpan& span : kSetupSpans)
        CopySpan(pImage, aFile.data(), span.nFirst, span.nLast - span.nFirst + 1);
    HChannels channels;
    channels.Load(pImage);
    channels.Save(pImage);

    // From here on the radio changes: a failure leaves it with part of the set-up data.
    ResetProgress();
    WriteLists(pRequest, FALSE, flags);
    if (!flags.bOk) {
        EndSession(pRequest);
        DLG_TRACE(3, "[FUNC OUT]AlignStartEvent");
        return RESULT_ALIGN_WRITTEN;
    }
    if (!EnterAdjustMode(pRequest)) {
        DLG_TRACE(3, "[FUNC OUT]AlignStartEvent");
        return RESULT_ALIGN_WRITTEN;
    }
    pRequest->m_strStatus.clear();
    DLG_TRACE(3, "[FUNC OUT]AlignStartEvent");
    return RESULT_OK;
}

int HQD71CommunicationDialog::AlignStartFailEvent(HComRequest* pRequest)
{
    DLG_TRACE(3, "[FUNC IN]AlignStartFailEvent");
    SetServiceCaption(kCaption);
    if (pRequest->m_pImage == nullptr) {
        DLG_TRACE(1, "AlignStartFailEvent: the request has no image");
        DLG_TRACE(3, "[FUNC OUT]AlignStartFailEvent");
        return RESULT_FAILED;
    }
    BYTE* pImage = pRequest->m_pImage;
    HSessionFlags flags;
    ResetProgress();

    OpenSession(pRequest, flags);
    HAdjustBlockA().UpdateChecksum(pImage);
    WriteLists(pRequest, FALSE, flags);
    if (!flags.bError)
        pRequest->m_strStatus = QString::fromLatin1(TEXT_BASIC_ALIGNMENT_FINISHED);

    EndSession(pRequest);
    DLG_TRACE(3, "[FUNC OUT]AlignStartFailEvent");
    return flags.Result();
}

int HQD71CommunicationDialog::AlignEndEvent(HComRequest* pRequest)
{
    DLG_TRACE(3, "[FUNC IN]AlignEndEvent");
    SetServiceCaption(kCaption);
    if (pRequest->m_pWorkBuffer == nullptr || pRequest->m_pImage == nullptr) {
        DLG_TRACE(1, "AlignEndEvent: the request has no work buffer or no image");
        DLG_TRACE(3, "[FUNC OUT]AlignEndEvent");
        return RESULT_FAILED;
    }
    BYTE* pWork = pRequest->m_pWorkBuffer;
    BYTE* pImage = pRequest->m_pImage;
    HSessionFlags flags;
    ResetProgress();

    // The reset frame ends adjustment mode; the radio then restarts into clone mode.
    EndSession(pRequest);
    OpenSession(pRequest, flags);

    // The radio's own data with what the alignment changed: the adjustment values and the TX
    // VCO trims of the tuning table. The buffer keeps them whether the writing succeeds or not.
    CopySpan(pWork, pImage, 0, kAdjustedBytes);
    HTuningTable aligned;
    HTuningTable radio;
    aligned.Load(pImage);
    radio.Load(pWork);
    for (int p = 0; p < HTuningTable::POINT_COUNT; ++p)
        radio.SetData(p, HTuningPoint::LAST_COLUMN, aligned.GetData(p, HTuningPoint::LAST_COLUMN));
    radio.Save(pWork);
    std::memcpy(pImage, pWork, MEMORY_IMAGE_SIZE);
    HAdjustBlockA().UpdateChecksum(pImage);
    HChannels channels;
    channels.Load(pImage);
    channels.Save(pImage);

    m_bTraceWrites = TRUE;
    WriteLists(pRequest, TRUE, flags);
    m_bTraceWrites = FALSE;
    if (!flags.bError)
        pRequest->m_strStatus = QString::fromLatin1(TEXT_BASIC_ALIGNMENT_FINISHED);

    EndSession(pRequest);
    DLG_TRACE(3, "[FUNC OUT]AlignEndEvent");
    return flags.Result();
}
