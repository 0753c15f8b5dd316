#pragma once
// The map of the 12703-byte memory image: the radio's EEPROM (256 words), its FLASH (95 pages of
// 128 bytes) and a tail kept only by the PC, with the places that code outside the descriptor
// tables addresses directly and the positions of the per-channel and per-group arrays.
// Multi-byte numbers are big-endian throughout.
#include <array>

#include "HTypes.h"

namespace HImageMap {

// ---- Address model ----
constexpr int IMAGE_SIZE = MEMORY_IMAGE_SIZE;
constexpr int EEPROM_START = 0;
constexpr int EEPROM_SIZE = 512;
constexpr int EEPROM_WORD_COUNT = 256;       // word w is bytes 2w, 2w+1 in the order the radio sends them
constexpr int FLASH_START = 512;
constexpr int FLASH_PAGE_SIZE = 128;
constexpr int FLASH_PAGE_COUNT = 95;         // pages 0-94
constexpr int FLASH_SIZE = FLASH_PAGE_SIZE * FLASH_PAGE_COUNT;
constexpr int TAIL_START = FLASH_START + FLASH_SIZE;  // 12672: never sent to or read from the radio
constexpr int TAIL_SIZE = IMAGE_SIZE - TAIL_START;    // 31
static_assert(TAIL_START == 12672 && TAIL_SIZE == 31, "image layout");

enum class HMemoryArea { Outside, Eeprom, Flash, Tail };

HMemoryArea AreaOf(int nOffset);
constexpr int EepromWordOffset(int nWord) { return EEPROM_START + 2 * nWord; }
constexpr int FlashPageOffset(int nPage) { return FLASH_START + FLASH_PAGE_SIZE * nPage; }
// The FLASH page holding an image byte; -1 outside the FLASH.
int FlashPageOf(int nOffset);

// An inclusive-start run of image bytes.
struct HByteRange {
    int nStart;
    int nLength;
};

// ---- EEPROM header and adjustment block ----
constexpr int FIRMWARE_VERSION = 0;          // 4 BCD digits: 0x01 0x46 is version 1.46
constexpr int FIRMWARE_VARIANT = 2;
constexpr int FIRMWARE_VARIANT_F = 15;       // the version is shown with " F"
constexpr int REGION_CODE = 3;
constexpr int REGION_AUS_CB = 10;            // the AUS CB model
constexpr int ADJUST_SUM = 4;                // 16-bit sum of the 14 big-endian words at 6-33
constexpr int ADJUST_DATA = 6;
constexpr int ADJUST_DATA_END = 33;          // last byte of the primary adjustment block
constexpr int RX_TUNE_REFERENCE = 26;        // 16 bits in 100-kHz units
constexpr int HARDWARE_BITS = 33;            // band, product and display type; also an adjustment item
constexpr int DOWNLOAD_CLEARED = 38;         // 38-39: a Download stores 0x00 0x00
constexpr int DOWNLOAD_CLEARED_SIZE = 2;
constexpr int DOWNLOAD_ERASED = 468;         // 468-469: a Download stores 0xFF 0xFF (option bits in 468)
constexpr int DOWNLOAD_ERASED_SIZE = 2;
constexpr int ADJUST_GROUPS = 470;           // five groups of 6 bytes: 16-bit frequency, three values
constexpr int ADJUST_GROUP_SIZE = 6;
constexpr int ADJUST_GROUP_COUNT = 5;
constexpr int AdjustGroupOffset(int nGroup) { return ADJUST_GROUPS + ADJUST_GROUP_SIZE * nGroup; }
constexpr int EEPROM_HEADER = 502;           // 502-509: model code, FCC word, serial number
constexpr int EEPROM_HEADER_SIZE = 8;
constexpr int MODEL_CODE = 502;              // 16 bits
constexpr BYTE MODEL_CODE_EXPECTED[2] = {0x06, 0x10};
constexpr int FCC_NARROW = 504;              // 16-bit flag word
constexpr int SERIAL_NUMBER = 506;           // 8 characters as nibbles in 4 bytes
constexpr int SERIAL_NUMBER_SIZE = 4;

// EEPROM word 255: FF FF before the other writes of a writing session, A5 5A after them.
constexpr int DOWNLOAD_MARKER = 510;
constexpr int DOWNLOAD_MARKER_WORD = 255;
constexpr BYTE DOWNLOAD_MARKER_BUSY[2] = {0xFF, 0xFF};
constexpr BYTE DOWNLOAD_MARKER_DONE[2] = {0xA5, 0x5A};
static_assert(EepromWordOffset(DOWNLOAD_MARKER_WORD) == DOWNLOAD_MARKER, "marker word");

// ---- Channel groups ----
constexpr int GROUP_COUNT = 8;
constexpr int GROUP_ARRAY_1 = 50;            // one byte per group, word-swapped
constexpr int GROUP_ARRAY_2 = 82;
constexpr int GROUP_ARRAY_3 = 114;
constexpr int GROUP_FLAGS_1 = 148;           // one bit per group, group 0 in bit 7
constexpr int GROUP_FLAGS_2 = 152;
constexpr int GROUP_FLAGS_3 = 156;
constexpr int GROUP_VOTE_FLAGS = 746;        // one bit per group, group g in bit g
constexpr int GROUP_NAMES = 1032;
constexpr int GROUP_NAME_SIZE = 8;

// A single bit of the image.
struct HBitPosition {
    int nByte;
    int nBit;  // 0 = least significant
    bool operator==(const HBitPosition&) const = default;
};

// Element e of a word-swapped byte array: base + e + 1 for even e, base + e - 1 for odd e.
constexpr int SwappedByteOffset(int nBase, int nElement)
{
    return nBase + nElement + (nElement % 2 == 0 ? 1 : -1);
}
// Group g's byte in one of the group arrays (GROUP_ARRAY_1..3).
constexpr int GroupByteOffset(int nArray, int nGroup) { return SwappedByteOffset(nArray, nGroup); }
// Group g's flag in one of the flag bytes (GROUP_FLAGS_1..3).
constexpr HBitPosition GroupFlagBit(int nFlags, int nGroup) { return {nFlags, 7 - nGroup}; }
constexpr HBitPosition GroupVoteFlagBit(int nGroup) { return {GROUP_VOTE_FLAGS, nGroup}; }
constexpr int GroupNameOffset(int nGroup) { return GROUP_NAMES + GROUP_NAME_SIZE * nGroup; }

// ---- Channels ----
constexpr int CHANNEL_COUNT = 128;
constexpr int CHANNEL_RECORDS = 1536;        // FLASH page 8
constexpr int CHANNEL_RECORD_SIZE = 42;
constexpr int CHANNELS_PER_PAGE = 3;         // the last 2 bytes of each page are not used
constexpr int CHANNEL_PAGE_GAP = FLASH_PAGE_SIZE - CHANNELS_PER_PAGE * CHANNEL_RECORD_SIZE;
constexpr int CHANNEL_NAME_OFFSET = 34;      // within the record
constexpr int CHANNEL_NAME_SIZE = 8;
constexpr int CHANNEL_FLAGS_58 = 160;        // one bit per channel, word-swapped
constexpr int CHANNEL_BYTES_LOW = 176;       // channels 0-47, word-swapped
constexpr int CHANNEL_BYTES_HIGH = 434;      // channels 48-77, word-swapped
constexpr int CHANNEL_BYTES_HIGH_AUS_CB = 422;  // channels 48-92 on the AUS CB model
constexpr int CHANNEL_BYTES_LOW_COUNT = 48;
constexpr int CHANNEL_BYTES_HIGH_COUNT = 30;
constexpr int CHANNEL_BYTES_HIGH_COUNT_AUS_CB = 45;
constexpr int CHANNEL_IN_USE_FLAGS = 896;    // channel value 57, plain bit order
constexpr int CHANNEL_FLAGS_56 = 960;        // channel value 56, plain bit order
constexpr int CHANNEL_WORDS = 9984;          // channel values 61 and 62, two bytes per channel

constexpr int ChannelRecordOffset(int nChannel)
{
    return CHANNEL_RECORDS + FLASH_PAGE_SIZE * (nChannel / CHANNELS_PER_PAGE)
        + CHANNEL_RECORD_SIZE * (nChannel % CHANNELS_PER_PAGE);
}
constexpr int ChannelRecordPage(int nChannel) { return (ChannelRecordOffset(nChannel) - FLASH_START) / FLASH_PAGE_SIZE; }
constexpr HBitPosition ChannelInUseBit(int nChannel) { return {CHANNEL_IN_USE_FLAGS + nChannel / 8, nChannel % 8}; }
constexpr HBitPosition ChannelFlag56Bit(int nChannel) { return {CHANNEL_FLAGS_56 + nChannel / 8, nChannel % 8}; }
constexpr HBitPosition ChannelFlag58Bit(int nChannel)
{
    return {SwappedByteOffset(CHANNEL_FLAGS_58, nChannel / 8), nChannel % 8};
}
// The channel byte (values 59 and 60); -1 for a channel that has none (78-127, 93-127 on the
// AUS CB model).
int ChannelByteOffset(int nChannel, bool bAusCbModel);
constexpr int ChannelWordOffset(int nChannel) { return CHANNEL_WORDS + 2 * nChannel; }

// ---- Signalling ----
constexpr int DTMF_SETTING = 768;
constexpr int DTMF_ANI = 770;                // length nibble and 15 digits in 8 bytes
constexpr int EMERGENCY_DTMF = 778;
constexpr int DTMF_CODES = 786;
constexpr int DTMF_CODE_SIZE = 8;
constexpr int DTMF_CODE_COUNT = 10;
constexpr int PAGING_CODES = 866;
constexpr int PAGING_CODE_SIZE = 2;
constexpr int PAGING_CODE_COUNT = 10;
constexpr int PAGING_COMMON = 886;
constexpr int SIGNALLING_COMMON = 7296;      // 7296-7324, shared by the 2-tone and 5-tone records
constexpr int SIGNALLING_COMMON_END = 7324;
constexpr int TONE_SYSTEMS = 7325;
constexpr int TONE_SYSTEM_SIZE = 10;
constexpr int TONE_SYSTEM_COUNT = 16;
constexpr int TONE_SYSTEM_BYTES = 226;       // one byte per tone-system entry
constexpr int ENCODE_ENTRIES = 7485;
constexpr int ENCODE_ENTRY_SIZE = 18;
constexpr int ENCODE_ENTRY_COUNT = 32;
constexpr int SHORT_ENCODE_ENTRIES = 242;    // EEPROM copies of the encode entries
constexpr int SHORT_ENCODE_ENTRY_SIZE = 6;
constexpr int DECODE_ENTRIES = 8061;
constexpr int DECODE_ENTRY_SIZE = 23;
constexpr int DECODE_ENTRY_COUNT = 8;
constexpr int DECODE_ENTRY_NINTH = 8429;     // the ninth 5-tone decode entry
constexpr int TONE_TABLES = 8576;            // 14 tables of 16 tone words
constexpr int TONE_TABLE_SIZE = 32;
constexpr int TONE_TABLE_COUNT = 14;         // 0-11 5-tone, 12-13 2-tone
constexpr int TONE_TABLE_PARAM_1 = 9024;     // one byte per 5-tone table
constexpr int TONE_TABLE_PARAM_2 = 9038;     // one byte per 5-tone table, read times 5
constexpr int TONE_TABLE_COMMON = 9053;      // 9053-9057
constexpr int DECODE_BOUNDS = 9088;          // 32 words per tone table
constexpr int DECODE_BOUNDS_SIZE = 64;

constexpr int DtmfCodeOffset(int nCode) { return DTMF_CODES + DTMF_CODE_SIZE * nCode; }
constexpr int PagingCodeOffset(int nCode) { return PAGING_CODES + PAGING_CODE_SIZE * nCode; }
constexpr int ToneSystemOffset(int nEntry) { return TONE_SYSTEMS + TONE_SYSTEM_SIZE * nEntry; }
constexpr int ToneSystemByteOffset(int nEntry) { return TONE_SYSTEM_BYTES + nEntry; }
constexpr int EncodeEntryOffset(int nEntry) { return ENCODE_ENTRIES + ENCODE_ENTRY_SIZE * nEntry; }
constexpr int ShortEncodeEntryOffset(int nEntry) { return SHORT_ENCODE_ENTRIES + SHORT_ENCODE_ENTRY_SIZE * nEntry; }
constexpr int DecodeEntryOffset(int nEntry) { return DECODE_ENTRIES + DECODE_ENTRY_SIZE * nEntry; }
constexpr int ToneTableOffset(int nTable) { return TONE_TABLES + TONE_TABLE_SIZE * nTable; }
constexpr int DecodeBoundsOffset(int nTable) { return DECODE_BOUNDS + DECODE_BOUNDS_SIZE * nTable; }

// ---- Other settings with a fixed place ----
constexpr int PROG_PASSWORD = 715;           // 6 digit codes, one per byte
constexpr int PROG_PASSWORD_SIZE = 6;
constexpr int RADIO_TYPE = 741;
constexpr int MARKET_APPLICATION = 764;      // 4 BCD digits
constexpr int POWER_ON_MESSAGE = 1024;
constexpr int POWER_ON_MESSAGE_SIZE = 8;

// ---- Tuning table ----
constexpr int TUNING_POINTS = 12306;         // points 0-15 of 15 bytes
constexpr int TUNING_POINT_SIZE = 15;
constexpr int TUNING_POINT_COUNT = 17;       // point 16 is only its frequency
constexpr int TUNING_POINT_16_FREQUENCY = 12546;  // 12546-12547
constexpr int TuningPointOffset(int nPoint) { return TUNING_POINTS + TUNING_POINT_SIZE * nPoint; }
static_assert(TuningPointOffset(16) == TUNING_POINT_16_FREQUENCY, "tuning point 16");

// ---- Backups and shipping copies in FLASH ----
constexpr int EEPROM_BACKUP = 11520;         // 11520-12031: the radio's EEPROM as a Download found it
constexpr int EEPROM_BACKUP_SIZE = EEPROM_SIZE;
constexpr int FLASH_ADJUST_COPY_1 = 12288;   // 12288-12292: copies of EEPROM 26-30
constexpr int FLASH_ADJUST_COPY_1_SIZE = 5;
constexpr int FLASH_ADJUST_COPY_2 = 12303;   // 12303-12305: copies of EEPROM 31-33
constexpr int FLASH_ADJUST_COPY_2_SIZE = 3;
constexpr int SHIPPING_HEADER = 12548;       // 12548-12555: copy of EEPROM 502-509
constexpr int FLASH_ADJUST_SUM = 12558;      // 16-bit sum of the FLASH adjustment copy
constexpr int SHIPPING_ADJUST = 12560;       // 12560-12579: copy of EEPROM 6-25
constexpr int SHIPPING_ADJUST_SIZE = 20;
constexpr int SHIPPING_ADJUST_GROUPS = 12580;  // five groups of 5 bytes: copies of 470, 476, ... 494
constexpr int SHIPPING_ADJUST_GROUP_SIZE = 5;
constexpr int ShippingAdjustGroupOffset(int nGroup)
{
    return SHIPPING_ADJUST_GROUPS + SHIPPING_ADJUST_GROUP_SIZE * nGroup;
}

// ---- Tail, kept only by the PC ----
constexpr int FREQUENCY_LOW = 12672;         // 32 bits, Hz
constexpr int FREQUENCY_HIGH = 12676;        // 32 bits, Hz
constexpr int MISC_SPLIT = 12680;            // signed 32 bits, Hz
constexpr int TAIL_ADJUST = 12684;           // 12684-12702: adjustment items 28-46
constexpr int TAIL_ADJUST_SIZE = 19;
static_assert(TAIL_ADJUST + TAIL_ADJUST_SIZE == IMAGE_SIZE, "tail layout");

// ---- The two checksums: 16-bit sums of big-endian words over the ranges in this order ----
constexpr std::array<HByteRange, 1> EEPROM_ADJUST_SUM_RANGES = {{{ADJUST_DATA, 28}}};
constexpr std::array<HByteRange, 3> FLASH_ADJUST_SUM_RANGES = {{
    {SHIPPING_ADJUST, SHIPPING_ADJUST_SIZE},
    {FLASH_ADJUST_COPY_1, FLASH_ADJUST_COPY_1_SIZE},
    {FLASH_ADJUST_COPY_2, FLASH_ADJUST_COPY_2_SIZE},
}};

// ---- The descriptor tables and their owners ----
enum class HAccessorKind {
    Field,           // HFieldAccessor
    Record,          // HRecordAccessor
    Channel,         // HChannelAccessor
    ChannelGroup,    // HChannelGroupAccessor
    DtmfCode,        // HDtmfCodeAccessor
    Marketing,       // HMarketingAccessor
    PowerSaving,     // HPowerSavingAccessor
    Tuning,          // HTuningAccessor
    ProgPassword,    // HProgPasswordAccessor
    Hardware,        // HHardwareAccessor
    Emergency,       // HEmergencyAccessor
    ToneCodeItemTable,  // HToneCodeItemTable
};
const char* AccessorClassName(HAccessorKind nKind);

struct HDescTableInfo {
    const char* pszOwner;   // the record class that owns the table
    const char* pszRole;    // which of the owner's tables; empty when it has one
    HAccessorKind nAccessor;
    int nRows;              // rows in the table
    int nCount;             // field count the owner passes (larger where extra ids hold no field)
    const char* pszWhere;   // image bytes it reads and writes
};

constexpr int DESCRIPTOR_TABLE_COUNT = 44;
extern const std::array<HDescTableInfo, DESCRIPTOR_TABLE_COUNT> DESCRIPTOR_TABLES;

} // namespace HImageMap
