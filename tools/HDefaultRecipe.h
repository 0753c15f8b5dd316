#pragma once
// The recipe of the default images: per image, which band and alignment it carries and how it
// differs from the common factory settings; per band, the hardware values, the alignment bytes,
// the tuning table and the channel frequency. Settings are written as the image map names the
// fields; the builder turns them into bytes through the program's own records where they exist.
#include <array>
#include <span>

// A field no record of the model owns: first byte, lowest bit (bit 0 of the field's last byte),
// width in bits (wider fields span bytes most significant first), the value; repeated nCount
// times, nStride bytes apart.
struct HRawSetting {
    const char* pszWhat;
    int nOffset;
    int nBit;
    int nWidth;
    int nValue;
    int nCount = 1;
    int nStride = 0;
};

// Bytes nFirst to nLast all set to one value.
struct HFillSetting {
    const char* pszWhat;
    int nFirst;
    int nLast;
    int nValue;
};

// One character per byte, padded with blanks to nWidth. The text may hold one printf number
// ("%02d"), which takes nFirstNumber + the repetition index.
struct HTextSetting {
    const char* pszWhat;
    int nOffset;
    int nWidth;
    const char* pszText;
    int nCount = 1;
    int nStride = 0;
    int nFirstNumber = 1;
};

// A field of one of the model's records, by its field id.
struct HFieldSetting {
    int nField;
    int nValue;
};

// A column of the tuning table rising or falling evenly from point 0 to point 15.
struct HTuningRamp {
    int nColumn;
    int nFirst;
    int nLast;
};

// One of the five adjustment groups (EEPROM 470 + 6g, shipping copy 12580 + 5g): a reference
// frequency in 100 kHz units, the value there and its slopes per 10 MHz above and below.
struct HAdjustGroup {
    int nFrequency;
    int nValue;
    int nSlopeAbove;
    int nSlopeBelow;
};

// An EEPROM adjustment byte (6-32; byte 33 is the hardware's) or word, with its factory value
// in each alignment.
constexpr int ALIGNMENT_COUNT = 3;
struct HAdjustItem {
    const char* pszWhat;
    int nOffset;
    int nWidth;
    std::array<int, ALIGNMENT_COUNT> aValue;
};

// The factory alignment of a band: its column of the adjustment values, the adjustment groups
// and the tuning table. Tuning column 13 follows group 0's line and column 16 group 1's, as the
// alignment itself sets them.
struct HAlignmentRecipe {
    int nColumn;
    std::array<HAdjustGroup, 5> groups;
    std::array<int, 17> aPointFrequency;   // 100 kHz units
    std::span<const HTuningRamp> ramps;
};

// A channel body: items of the channel table with their values, then its receive and transmit
// frequencies as a user would type them (MHz; transmit null for the default split).
struct HChannelBody {
    std::span<const HFieldSetting> items;
    const char* pszRxMHz;
    const char* pszTxMHz = nullptr;
    bool bReceiveOnly = false;
};

// A group: its channel count and tag, and the tag of its channels. Either tag may hold one
// printf number: the group's number, or the channel's number in the image (both from 1).
struct HGroupRecipe {
    int nChannels;
    const char* pszTag;
    const char* pszChannelTag;
};

// A channel whose body differs from the band's (the AUS CB channel plan).
struct HChannelOverride {
    int nChannel;
    HChannelBody body;
};

// The groups in order from group 0, then all channels with the band's body except the
// overridden ones. The first channel may carry a tag of its own.
struct HChannelPlan {
    std::span<const HGroupRecipe> groups;
    const char* pszFirstChannelTag;
    std::span<const HChannelOverride> overrides;
    int nScanVote;   // every group's packed scan/VTS/vote choice
};

struct HBandRecipe {
    const char* pszName;
    int nBand;
    int nFirstIfHz;
    int nHandheldDisplay;        // the handheld display-type bits, kept in mobile images too
    const HAlignmentRecipe* pAlignment;
    const char* pszChannelMHz;   // the frequency of the band's channel body
};

// A 5-tone or 2-tone standard as tone frequencies in Hz (0 = digit unused).
struct HToneStandard {
    const char* pszName;
    int nPeriodMs;
    int nGapMs;
    std::array<int, 16> aHz;
};

struct HImageRecipe {
    const char* pszName;
    const char* pszFileName;          // written beside the program; null when only built in
    std::span<const int> builtInSlots;      // built-in slots; empty when only a file
    const HBandRecipe* pBand;
    std::span<const HFieldSetting> marketing;   // HMarketingData values beyond the common ones
    const HChannelPlan* pChannels;
    bool bRadioReadOut;               // unused group and tone areas erased, download marker set
    std::span<const HFieldSetting> hardware = {};  // HHardwareData values beyond the common ones
    std::span<const HRawSetting> raw = {};         // raw settings beyond the common ones
};

// A column of the alignment set-up files: the transmitter power and product type its images
// are made with.
struct HSetupColumn {
    int nTxPower;
    int nProductType;
    int nHandheldDisplay;  // the handheld display-type bits; -1 the band's
};

namespace HDefaultRecipe {

// Settings every image starts from.
extern const int COMMON_FILL;
extern const std::span<const HFillSetting> COMMON_FILLS;
extern const std::span<const HRawSetting> COMMON_RAW;
extern const std::span<const HTextSetting> COMMON_TEXTS;
extern const std::span<const HFieldSetting> COMMON_OPTION;     // HOptionData, after its defaults
extern const std::span<const HFieldSetting> COMMON_MISC;       // HMiscData, after its defaults
extern const std::span<const HFieldSetting> COMMON_MARKETING;
extern const std::span<const HFieldSetting> COMMON_HARDWARE;   // HHardwareData (13, 14 in Hz)
extern const std::span<const HFieldSetting> CHANNEL_BODY;      // the items of every channel
extern const std::span<const HAdjustItem> ADJUST_ITEMS;
extern const int FCC_WORD;

// Tone tables 0-11 (5-tone standards) and the 2-tone table (tables 12 and 13), with the common
// tone values the tone words are reckoned in.
extern const std::span<const HToneStandard> FIVE_TONE_STANDARDS;
extern const HToneStandard TWO_TONE_STANDARD;
extern const int TONE_REFERENCE;
extern const int TONE_TOLERANCE;
extern const int TONE_COUNT_UNIT;

// The 5-tone encode entries: their tags and the codes of the first entries.
extern const char* const ENCODE_TAG;
extern const std::span<const char* const> ENCODE_CODES;

// What a radio read-out holds where the program keeps no data.
extern const std::span<const HFillSetting> READ_OUT_ERASED;

extern const std::span<const HImageRecipe> IMAGES;

// The alignment set-up files: the factory image of each band that is aligned, once for every
// column, with the generator settings the alignment pages show in the PC-only tail.
extern const std::span<const HImageRecipe* const> ALIGN_SETUP_BANDS;
extern const std::span<const HSetupColumn> ALIGN_SETUP_COLUMNS;
extern const std::span<const HRawSetting> ALIGN_SETUP_TAIL;

} // namespace HDefaultRecipe
