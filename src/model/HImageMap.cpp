/*
 * Turns image offsets and channel numbers into areas, pages and byte positions, and lists which
 * record class owns which bytes through which accessor. The lookups keep no state and do not touch
 * the image. They answer Outside or -1 for what has no place, so a caller must test the result
 * before using it as an index.
 */
#include "HImageMap.h"

namespace HImageMap {

HMemoryArea AreaOf(int nOffset)
{
    // The tests run from low to high, so each later one needs only the upper bound of its area:
    // 511 is EEPROM, 512 and 12671 are FLASH, 12672 is tail.
    if (nOffset < EEPROM_START || nOffset >= IMAGE_SIZE)
        return HMemoryArea::Outside;
    if (nOffset < FLASH_START)
        return HMemoryArea::Eeprom;
    if (nOffset < TAIL_START)
        return HMemoryArea::Flash;
    return HMemoryArea::Tail;
}

int FlashPageOf(int nOffset)
{
    if (AreaOf(nOffset) != HMemoryArea::Flash)
        return -1;
    // Integer division drops the position within the page: byte 1536 gives (1536 - 512) / 128 = 8,
    // and the last FLASH byte, 12671, gives 94.
    return (nOffset - FLASH_START) / FLASH_PAGE_SIZE;
}

// The first 48 channels share one array on both models; later ones continue in a second array
// whose start and length depend on the model. Channel 50 is element 2 there, at 434 + 2 + 1 = 437,
// or at 422 + 2 + 1 = 425 on the AUS CB model.
int ChannelByteOffset(int nChannel, bool bAusCbModel)
{
    // Without this test a negative channel would pass the next comparison and give an offset
    // before the array; -1 would yield 174.
    if (nChannel < 0)
        return -1;
    if (nChannel < CHANNEL_BYTES_LOW_COUNT)
        return SwappedByteOffset(CHANNEL_BYTES_LOW, nChannel);
    const int nElement = nChannel - CHANNEL_BYTES_LOW_COUNT;
    // The flag must fit the image: channel 80 is element 32, beyond the 30 of the ordinary array
    // but at 455 on the AUS CB model.
    if (bAusCbModel)
        return nElement < CHANNEL_BYTES_HIGH_COUNT_AUS_CB ? SwappedByteOffset(CHANNEL_BYTES_HIGH_AUS_CB, nElement) : -1;
    return nElement < CHANNEL_BYTES_HIGH_COUNT ? SwappedByteOffset(CHANNEL_BYTES_HIGH, nElement) : -1;
}

const char* AccessorClassName(HAccessorKind nKind)
{
    switch (nKind) {
    case HAccessorKind::Field: return "HFieldAccessor";
    case HAccessorKind::Record: return "HRecordAccessor";
    case HAccessorKind::Channel: return "HChannelAccessor";
    case HAccessorKind::ChannelGroup: return "HChannelGroupAccessor";
    case HAccessorKind::DtmfCode: return "HDtmfCodeAccessor";
    case HAccessorKind::Marketing: return "HMarketingAccessor";
    case HAccessorKind::PowerSaving: return "HPowerSavingAccessor";
    case HAccessorKind::Tuning: return "HTuningAccessor";
    case HAccessorKind::ProgPassword: return "HProgPasswordAccessor";
    case HAccessorKind::Hardware: return "HHardwareAccessor";
    case HAccessorKind::Emergency: return "HEmergencyAccessor";
    case HAccessorKind::ToneCodeItemTable: return "HToneCodeItemTable";
    }
    // Reached only by a value outside the enumeration. The switch has no default case, so a
    // compiler can warn when a new kind lacks its name.
    return "";
}

using K = HAccessorKind;

// Owners can overlap: byte 33 belongs to HHardwareData and HAdjustBlockA, and the 2-tone and
// 5-tone records use the same places, so saving one record can change what another loads. The two
// numbers in a row are nRows and nCount; HHardwareData has 23 and 25 because its last two values
// are derived. A new row needs DESCRIPTOR_TABLE_COUNT raised with it, and a count set too high
// would leave entries with null texts.
const std::array<HDescTableInfo, DESCRIPTOR_TABLE_COUNT> DESCRIPTOR_TABLES = {{
    {"HChannels", "common values", K::Field, 11, 11, "absolute offsets in the EEPROM and the tail"},
    {"HChannels", "channel records", K::Channel, 65, 65,
     "42-byte records from 1536; per-channel arrays at 160, 176, 422/434, 896, 960, 9984"},
    {"HChannelGroupData", "", K::ChannelGroup, 10, 12, "50, 82, 114, 148, 152, 156, 746; tags at 1032"},
    {"HHardwareData", "", K::Hardware, 23, 25, "33-34, FLASH page 0, tail 12672-12679"},
    {"HMarketingData", "", K::Marketing, 6, 7, "0-1, 3, 502-509, 741, 764-765"},
    {"HOptionData", "", K::Field, 18, 18, "34-48, 468, 674-675"},
    {"HMiscData", "", K::Field, 24, 24, "44, 47, 146-147, FLASH page 1, tail 12680-12683"},
    {"HProgPasswordData", "", K::ProgPassword, 2, 2, "708 bit 2, 715-720"},
    {"HFccNarrowData", "", K::Field, 1, 1, "504-505"},
    {"HPagingCodeData", "common value", K::Field, 1, 1, "886 bits 0-3"},
    {"HPagingCodeData", "codes", K::DtmfCode, 3, 3, "866-885"},
    {"HTuningTable", "", K::Tuning, 17, 17, "12306-12547"},
    {"HAdjustBlockA", "", K::Field, 47, 47, "4-33, tail 12684-12702"},
    {"HAdjustBlockB", "backup", K::Field, 48, 48, "12288-12305, 12558-12604"},
    {"HAdjustBlockB", "restore", K::Field, 28, 28, "4-33 (the places of HAdjustBlockA 0-27)"},
    {"HScanData", "", K::Field, 9, 9, "47, 640-641, 669, 675-676"},
    {"HPowerSavingData", "", K::PowerSaving, 13, 13, "45-46, 642-643, 669-670, 677, 740, 1024-1031"},
    {"HFrontPanelData", "", K::Field, 6, 6, "44, 669-670, 675, 733-734"},
    {"HKeyFuncData", "", K::Field, 27, 27, "644-669"},
    {"HEmergencyData", "", K::Emergency, 23, 23, "671-675, 708, 737-739, 778-785"},
    {"HPowerOnPasswordData", "", K::Field, 8, 8, "708-714"},
    {"HVoteMenuData", "", K::Field, 8, 8, "742-745"},
    {"HDirectChData", "", K::Record, 2, 2, "725-732"},
    {"HDsubChannelData", "channel", K::Field, 1, 1, "691"},
    {"HDsubChannelData", "switch table", K::Record, 1, 1, "692-707"},
    {"HDsubPortData", "", K::Record, 2, 2, "679-690"},
    {"HSignallingTypeData", "", K::Field, 1, 1, "676 bit 4"},
    {"HDtmfSettingData", "", K::Field, 12, 12, "675, 768-769, 886-887"},
    {"HDtmfAniData", "", K::DtmfCode, 6, 6, "678, 770-777"},
    {"HDtmfCodeTable", "", K::DtmfCode, 2, 2, "786-865"},
    {"H5ToneCommon1Data", "", K::Field, 32, 32, "7296-7307, 7323"},
    {"H5ToneCommon2Data", "", K::Field, 29, 29, "225, 7301, 7308-7324"},
    {"H2ToneDecOptData", "", K::Field, 5, 5, "7301 bit 2, 7315, 7316, 7322"},
    {"H2ToneEncOptData", "", K::Field, 11, 11, "7301 bit 0, 7302-7306, 7309, 7312, 7313, 9036, 9052"},
    {"H2ToneSystemData", "", K::Record, 28, 28, "7325-7484 (and 226-241)"},
    {"H5ToneSystemData", "", K::Record, 28, 28, "7325-7484 (and 226-241)"},
    {"H2ToneEncodeData", "", K::ToneCodeItemTable, 33, 33, "7485-8060 and 242-433"},
    {"H5ToneEncodeData", "", K::ToneCodeItemTable, 19, 19, "7485-8060 and 242-433"},
    {"H2ToneDecodeData", "", K::ToneCodeItemTable, 33, 33, "8061-8244"},
    {"H5ToneDecodeData", "", K::ToneCodeItemTable, 29, 33, "8061-8244, 8429-8451"},
    {"H2ToneTableData", "common values", K::Field, 3, 3, "9053-9057"},
    {"H2ToneTableData", "tone tables", K::Record, 50, 50, "8576-9983"},
    {"H5ToneTableData", "common values", K::Field, 3, 3, "9053-9057"},
    {"H5ToneTableData", "tone tables", K::Record, 50, 50, "8576-9983"},
}};

} // namespace HImageMap
