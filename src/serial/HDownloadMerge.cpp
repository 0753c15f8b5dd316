#include "HDownloadMerge.h"

#include <cstring>

#include "HAdjustBlockA.h"
#include "HAdjustBlockB.h"
#include "HChannels.h"
#include "HHardwareData.h"
#include "HImageMap.h"

namespace HDownloadMerge {

namespace {

// Channel step sets of the hardware record.
constexpr int kStepFine = 0;    // 5/6.25 kHz
constexpr int kStepCoarse = 2;  // 10/12.5 kHz
// A channel step code from this one on needs the fine step set.
constexpr int kFineStepCode = 2;

struct HMergeRange {
    int nOffset;  // the same in the radio's read-out and in the image
    int nLength;
};
const HMergeRange kRadioBytes[] = {
    {0, HImageMap::ADJUST_DATA_END + 1},  // firmware version, codes, adjustment block
    {HImageMap::FLASH_ADJUST_COPY_1, HImageMap::TAIL_START - HImageMap::FLASH_ADJUST_COPY_1},  // pages 92-94
};
static_assert(HImageMap::TAIL_START - HImageMap::FLASH_ADJUST_COPY_1 == 384, "pages 92-94");
constexpr HMergeRange kFactoryPage = {HImageMap::FLASH_START, HImageMap::FLASH_PAGE_SIZE};  // page 0

struct HFixedBytes {
    int nOffset;
    BYTE aValue[2];
};
const HFixedBytes kFixedBytes[] = {
    {HImageMap::DOWNLOAD_CLEARED, {0x00, 0x00}},
    {HImageMap::DOWNLOAD_ERASED, {0xFF, 0xFF}},
    {HImageMap::DOWNLOAD_MARKER, {0xFF, 0xFF}},  // the marker until everything is written
};

BOOL NeedsFineStep(const HChannels& channels)
{
    for (int n = 0; n < channels.GetMaxChannel(); ++n) {
        if (channels.GetChannelData(n, CH_RX_STEP) >= kFineStepCode || channels.GetChannelData(n, CH_TX_STEP) >= kFineStepCode)
            return TRUE;
    }
    return FALSE;
}

}  // namespace

int CompareSteps(const HHardwareData& image, const HHardwareData& radio, const HChannels& channels)
{
    const int nImage = image.GetData(HHardwareData::STEP_SET);
    const int nRadio = radio.GetData(HHardwareData::STEP_SET);
    if (nImage == kStepCoarse && nRadio == kStepFine)
        return STEP_COARSER;
    if (nImage == kStepFine && nRadio == kStepCoarse && NeedsFineStep(channels))
        return STEP_REFUSED;
    return STEP_MATCH;
}

int CheckAdjustment(BYTE* pRadio)
{
    HAdjustBlockA blockA;
    if (blockA.ChecksumCheck(pRadio))
        return ADJUST_GOOD;
    HAdjustBlockB blockB;
    if (!blockB.ChecksumCheck(pRadio))
        return ADJUST_DAMAGED;
    blockB.RestoreAdjustData(pRadio);
    return ADJUST_RESTORED;
}

// The display that matters for the product type, as everywhere else in the program: the
// handheld field only on handhelds, so a mobile with DTMF receiver (product type 1) is judged by
// its own display and does not lose its groups.
BOOL LosesGroups(const HHardwareData& image, const HHardwareData& radio)
{
    return image.GetDisplayType() > 0 && radio.GetDisplayType() == 0 ? TRUE : FALSE;
}

void MergeRadioBytes(BYTE* pImage, const BYTE* pRadio, BOOL bFactoryPage)
{
    for (const HMergeRange& range : kRadioBytes)
        std::memcpy(pImage + range.nOffset, pRadio + range.nOffset, static_cast<size_t>(range.nLength));
    if (bFactoryPage)
        std::memcpy(pImage + kFactoryPage.nOffset, pRadio + kFactoryPage.nOffset, static_cast<size_t>(kFactoryPage.nLength));
    for (const HFixedBytes& fixed : kFixedBytes)
        std::memcpy(pImage + fixed.nOffset, fixed.aValue, sizeof fixed.aValue);
    HChannels channels;
    channels.Load(pImage);
    channels.Save(pImage);
    std::memcpy(pImage + HImageMap::EEPROM_BACKUP, pRadio, HImageMap::EEPROM_SIZE);
}

}  // namespace HDownloadMerge
