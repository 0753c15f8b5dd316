// The factory settings of the default images. Fields are named and placed as the image map
// gives them; values are what a radio leaving the factory carries.
#include "HDefaultRecipe.h"

#include "HChannelRecord.h"
#include "HHardwareData.h"
#include "HMarketingData.h"
#include "HMiscData.h"
#include "HOptionData.h"

namespace {

// ---------------------------------------------------------------- settings every image shares

const HFillSetting kCommonFills[] = {
    {"hardware page, unused end (erased as the radio leaves the factory)", 633, 639, 0xFF},
    {"programming password, erased", 715, 720, 0xFF},
    {"DTMF ANI and emergency DTMF code, no digits", 770, 785, 0xFF},
    {"DTMF codes 1-10, no digits", 786, 865, 0xFF},
    {"paging codes 1-10, no code", 866, 885, 0xFF},
    {"tone table 13 decode bounds, none", 9856 + 64, 9983, 0xFF},
};

// Many rows share a byte or repeat at a stride. The seven flag rows at 7485 tile one whole byte:
// SEL 1, mute mode 00, then 1, 1, 1, 1 and 0 make 0x9E, written at 7485, 7503 and so on to 8043
// for 32 entries. The code length and paging rows change only the upper bits of bytes that
// kCommonFills sets to 0xFF, so the fills have to go first: 770 then ends as 0x0F and 866 as 0x1F.
// In the opposite order the fills would wipe these settings out.
const HRawSetting kCommonRaw[] = {
    {"firmware variant", 2, 0, 8, 5},
    {"programming password asked", 708, 2, 1, 0},
    {"power-on password off (inverted)", 708, 0, 1, 1},
    {"scan resume", 640, 0, 4, 2},
    {"scan stop time", 640, 4, 4, 3},
    {"scan speed", 641, 0, 4, 5},
    {"[P1] short: MON", 644, 0, 8, 1},
    {"[P2] short: DIMMER", 645, 0, 8, 2},
    {"[P3] short: LOW", 646, 0, 8, 5},
    {"[P4] short: SCAN", 647, 0, 8, 3},
    {"[Up] short: Channel Up", 648, 0, 8, 12},
    {"[Down] short: Channel Down", 649, 0, 8, 13},
    {"[P1] long", 650, 0, 8, 53},
    {"key function value 24", 668, 4, 4, 3},
    {"key function value 26", 669, 4, 4, 9},
    {"front panel value 4", 733, 0, 8, 5},
    {"front panel value 5", 734, 0, 8, 10},
    {"signalling type: 5-tone", 676, 4, 1, 0},
    {"DTMF speed", 768, 4, 3, 2},
    {"DTMF first digit delay", 768, 0, 4, 5},
    {"DTMF setting value 3", 769, 6, 2, 1},
    {"DTMF setting value 4", 769, 0, 2, 1},
    {"DTMF setting value 7", 886, 4, 4, 5},
    {"paging extra digit: none", 886, 0, 4, 10},
    {"DTMF setting value 9", 887, 4, 4, 3},
    {"DTMF ANI and emergency code length", 770, 4, 4, 0, 2, 8},
    {"DTMF code lengths", 786, 4, 4, 0, 10, 8},
    {"paging status Normal, action ENC Only", 866, 5, 3, 0, 10, 2},
    // 5-tone encode entries; the flags are stored inverted.
    {"5-tone encode SEL off", 7485, 7, 1, 1, 32, 18},
    {"5-tone encode mute mode -----", 7485, 5, 2, 0, 32, 18},
    {"5-tone encode 1st Ext off", 7485, 4, 1, 1, 32, 18},
    {"5-tone encode Over Wrt off", 7485, 3, 1, 1, 32, 18},
    {"5-tone encode Tran Dec off", 7485, 2, 1, 1, 32, 18},
    {"5-tone encode Tran Beep off", 7485, 1, 1, 1, 32, 18},
    {"5-tone encode Grp Dgt on", 7485, 0, 1, 0, 32, 18},
    {"5-tone encode input digits 1-8 off", 7486, 0, 8, 0xFF, 32, 18},
    {"5-tone decode tone digits, none", 8061 + 7, 0, 16, 0xFFFF, 8, 23},
    {"5-tone decode tone digits, none", 8061 + 9, 0, 16, 0xFFFF, 8, 23},
    {"ninth 5-tone decode entry, no digits", 8429 + 7, 0, 16, 0xFFFF, 2, 2},
};

// "SELFTEST" uses its whole width of 8, while "DEC-01" gets two blanks after it. The eight
// repeated tags start at 8072 and step by 23 bytes to 8233, numbered DEC-01 to DEC-08. The ninth
// entry needs a row of its own because it does not continue that stride: the next step would begin
// an entry at 8245, but the ninth lies at 8429.
const HTextSetting kCommonTexts[] = {
    {"power-on message", 1024, 8, "SELFTEST"},
    {"5-tone decode entry tags", 8061 + 11, 8, "DEC-%02d", 8, 23},
    {"ninth 5-tone decode entry tag", 8429 + 11, 8, "DEC-09"},
};

// Only departures from the record's own defaults belong here; an option that is not listed keeps
// what the defaults give it.
const HFieldSetting kCommonOption[] = {
    {HOptionData::LCD_CONTRAST, 9},
    {HOptionData::LIGHTING, 1},
    {HOptionData::BEEP, 1},
};

// These too go on top of the record's defaults, so the rows must be applied after the defaults are
// set, or they would be lost.
const HFieldSetting kCommonMisc[] = {
    {HMiscData::CTCSS_TAIL, 2},
    {HMiscData::ARTS_BEEP, 1},
    {HMiscData::USER_LED_ON, 1},
    {HMiscData::USER_LED_OFF, 20},
};

// FIRMWARE_VERSION is left out on purpose of this list's scope: each image brings it in its own
// marketing list. REGION_CODE 0 is only a starting value, which the AUS CB image replaces with 10,
// so the image's list has to be applied after this one.
const HFieldSetting kCommonMarketing[] = {
    {HMarketingData::MODEL_CODE, 0x0610},
    {HMarketingData::MARKET_APPLICATION, 0},
    {HMarketingData::CUSTOMIZE_CODE, 255},
    {HMarketingData::REGION_CODE, 0},
};

// --------------------------------------------------------------------------- tone standards

const HToneStandard kFiveTone[] = {
    {"ZVEI1", 70, 35, {2400, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 2200, 2800, 810, 970, 885, 2600, 680}},
    {"ZVEI2", 70, 35, {2400, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 2200, 885, 810, 740, 680, 970, 2600}},
    {"ZVEI3", 70, 35, {2200, 970, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 885, 810, 740, 680, 2400, 2600}},
    {"PZVEI", 70, 35, {2400, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 2200, 2800, 810, 970, 885, 2600, 680}},
    {"DZVEI", 70, 35, {2200, 970, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 825, 886, 2600, 856, 2400, 0}},
    {"PDZVEI", 70, 35, {2200, 970, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 825, 886, 2600, 856, 2400, 0}},
    {"CCIR1", 100, 50, {1981, 1124, 1197, 1275, 1358, 1446, 1540, 1640, 1747, 1860, 2400, 930, 2247, 991, 2110, 1055}},
    {"CCIR2", 70, 35, {1981, 1124, 1197, 1275, 1358, 1446, 1540, 1640, 1747, 1860, 2400, 930, 2247, 991, 2110, 1055}},
    {"PCCIR", 100, 50, {1981, 1124, 1197, 1275, 1358, 1446, 1540, 1640, 1747, 1860, 2400, 930, 2247, 991, 2110, 1055}},
    {"EEA", 40, 20, {1981, 1124, 1197, 1275, 1358, 1446, 1540, 1640, 1747, 1860, 1055, 930, 2247, 991, 2110, 2400}},
    {"EIA", 33, 15, {600, 741, 882, 1023, 1164, 1305, 1446, 1587, 1728, 1869, 2151, 2435, 2010, 2292, 459, 0}},
    {"User", 70, 35, {2400, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 2200, 2800, 810, 970, 885, 2600, 680}},
};

// Quoted as whole hertz; the 2-tone table keeps them also in tenths of hertz (table 13).
const HToneStandard kTwoTone = {
    "2-Tone", 0, 0, {330, 349, 368, 389, 410, 433, 457, 483, 510, 539, 569, 600, 634, 669, 707, 746}};

// The position in the array is the encode entry, so the single code belongs to the first one.
// Another string added here would become the code of the second entry.
const char* const kEncodeCodes[] = {"12345"};

// -------------------------------------------------------------------------- radio read-out

const HFillSetting kReadOutErased[] = {
    {"group arrays, groups 8-31", 58, 81, 0xFF},
    {"group arrays, groups 8-31", 90, 113, 0xFF},
    {"group arrays, groups 8-31", 122, 145, 0xFF},
    {"group flags, groups 8-31", 149, 151, 0xFF},
    {"group flags, groups 8-31", 153, 155, 0xFF},
    {"group flags, groups 8-31", 157, 159, 0xFF},
    {"tone-system bytes", 226, 241, 0xFF},
    {"tone area not used", 8245, 8428, 0xFF},
    {"tone area not used", 8452, 8575, 0xFF},
    {"tone area not used", 9058, 9087, 0xFF},
};

// -------------------------------------------------------------------------------- alignment

// EEPROM adjustment bytes: squelch and S-meter levels, TX power, deviation, VCO, the
// receiver-tune line (reference in 100 kHz units, value, slopes), frequency D/A.
enum { ALIGN_VHF, ALIGN_UHF_A, ALIGN_UHF_D };
// The three values in a row are picked by an alignment's nColumn, so their order must stay that of
// the ALIGN_ enum. The offsets run from 6 to 32 without a gap: the tune reference is the one
// 16-bit item and takes bytes 26 and 27, which is why the next row is 28. The other values must
// fit a byte. The reference equals tuning point 8 of the same alignment, for example 1540, or
// 154.0 MHz, for VHF.
const HAdjustItem kAdjustItems[] = {
    //                                          VHF   UHF A  UHF D
    {"RSSI squelch, wide", 6, 8,               {28,   26,    25}},
    {"S-meter full scale, wide", 7, 8,         {62,   60,    59}},
    {"threshold noise squelch, wide", 8, 8,    {96,   92,    90}},
    {"tight noise squelch, wide", 9, 8,        {140,  136,   134}},
    {"RSSI squelch, narrow", 10, 8,            {30,   28,    27}},
    {"S-meter full scale, narrow", 11, 8,      {64,   62,    61}},
    {"threshold noise squelch, narrow", 12, 8, {100,  97,    95}},
    {"tight noise squelch, narrow", 13, 8,     {146,  141,   139}},
    {"TX power Low-High", 14, 8,               {150,  158,   161}},
    {"TX power Low-Mid", 15, 8,                {105,  112,   115}},
    {"TX power E-Low", 16, 8,                  {48,   52,    54}},
    {"TX power High", 17, 8,                   {212,  220,   224}},
    {"maximum deviation, wide", 18, 8,         {168,  172,   175}},
    {"maximum deviation, narrow", 19, 8,       {84,   86,    88}},
    {"CTCSS deviation, wide", 20, 8,           {42,   44,    45}},
    {"DCS deviation, wide", 21, 8,             {46,   47,    48}},
    {"RX VCO", 22, 8,                          {120,  116,   113}},
    {"TX VCO", 23, 8,                          {126,  131,   134}},
    {"TX PD VD level", 24, 8,                  {98,   102,   104}},
    {"TX power limit", 25, 8,                  {230,  236,   238}},
    {"RX tune reference", 26, 16,              {1540, 4350,  4850}},
    {"RX tune value at the reference", 28, 8,  {132,  124,   121}},
    {"RX tune slope above", 29, 8,             {18,   9,     8}},
    {"RX tune slope below", 30, 8,             {21,   11,    10}},
    {"frequency D/A", 31, 8,                   {128,  131,   133}},
    {"sequential-tone deviation", 32, 8,       {64,   66,    67}},
};

// Tuning columns: 1 TX tuning, 2-4 TX power by low power level, 5-6 deviation wide/narrow,
// 7-12 synthesizer control parts, 14 and 15 TX tuning values (13 and 16 come from the lines).
const HTuningRamp kRampsVhf[] = {
    {1, -10, 12}, {2, 30, 18}, {3, 22, 12}, {4, 14, 6}, {5, 8, -6}, {6, 4, -3},
    {7, 2, 6}, {8, 1, 5}, {9, 3, 7}, {10, 0, 4}, {11, 4, 12}, {12, 6, 14},
    {14, 90, 150}, {15, -5, 9},
};

// The UHF synthesizer control parts stay flat across the band.
const HTuningRamp kRampsUhf[] = {
    {1, -8, 10}, {2, 26, 16}, {3, 19, 10}, {4, 12, 5}, {5, 6, -5}, {6, 3, -2},
    {7, 4, 4}, {8, 3, 3}, {9, 4, 4}, {10, 3, 3}, {11, 8, 8}, {12, 9, 9},
    {14, 100, 140}, {15, -4, 8},
};

// Each group reads frequency, value, slope above, slope below. Group 0 gives 12 at 152.0 MHz and
// rises by 4 per 10 MHz above it, so at point 14 (172.0 MHz, 20 MHz higher) its line reaches 12 +
// 2 * 4 = 20. Groups 2, 3 and 4 refer to the frequencies of points 2, 8 and 14; keep them in step
// when the point list changes. The points must stay in rising order, 3 MHz apart up to point 14
// and wider after it.
const HAlignmentRecipe kAlignmentVhf = {
    ALIGN_VHF,
    {{{1520, 12, 4, 5}, {1520, 6, 3, 3}, {1360, 20, 2, 2}, {1540, 24, 2, 2}, {1720, 28, 2, 2}}},
    {1300, 1330, 1360, 1390, 1420, 1450, 1480, 1510, 1540, 1570, 1600, 1630, 1660, 1690, 1720, 1740, 1790},
    kRampsVhf,
};

// The points are 5 MHz apart from 395.0 to 475.0 MHz. As for VHF, groups 2 to 4 sit on points 2, 8
// and 14 (405.0, 435.0 and 465.0 MHz), and groups 0 and 1 both refer to point 8.
const HAlignmentRecipe kAlignmentUhfA = {
    ALIGN_UHF_A,
    {{{4350, 10, 2, 2}, {4350, 5, 1, 2}, {4050, 18, 1, 1}, {4350, 22, 1, 1}, {4650, 26, 1, 1}}},
    {3950, 4000, 4050, 4100, 4150, 4200, 4250, 4300, 4350, 4400, 4450, 4500, 4550, 4600, 4650, 4700, 4750},
    kRampsUhf,
};

const HAlignmentRecipe kAlignmentUhfD = {
    ALIGN_UHF_D,
    {{{4850, 9, 2, 2}, {4850, 5, 1, 1}, {4550, 17, 1, 1}, {4850, 21, 1, 1}, {5150, 25, 1, 1}}},
    {4450, 4500, 4550, 4600, 4650, 4700, 4750, 4800, 4850, 4900, 4950, 5000, 5050, 5100, 5150, 5200, 5250},
    kRampsUhf,
};

// ---------------------------------------------------------------------------------- bands

// Mobile with an LCD (128 channels in 8 groups), 5/6.25 kHz steps, 12.8 MHz reference, local
// oscillator below the received frequency.
const HFieldSetting kHardware[] = {
    {HHardwareData::TX_POWER, 0},
    {HHardwareData::PRODUCT_TYPE, HHardwareData::PRODUCT_MOBILE},
    {HHardwareData::DISPLAY_MOBILE, 1},
    {HHardwareData::STEP_SET, 0},
    {HHardwareData::SQ_DELAY, 10},
    {HHardwareData::NSQ_ATTACK, 3},
    {HHardwareData::NSQ_HYSTERESIS, 5},
    {HHardwareData::SQ_RELEASE, 8},
    {HHardwareData::ACONT_TIMING, 20},
    {HHardwareData::REF_OSC, 12800000},
    {HHardwareData::LOCAL_OFFSET, 0},
};

// The first IF is in Hz, while the channel frequency is text in MHz. With the oscillator below the
// received frequency, 154.1 MHz less the 45.1 MHz IF puts it at 109.0 MHz.
const HBandRecipe kBandVhf = {"VHF", 0, 45100000, 0, &kAlignmentVhf, "154.1"};
// The 46.35 MHz IF puts the oscillator for 440.1 MHz at 393.75 MHz. The 1 before the alignment is
// the handheld display choice, which is stored although kHardware makes the radio a mobile.
const HBandRecipe kBandUhfA = {"UHF A", 2, 46350000, 1, &kAlignmentUhfA, "440.1"};
// This band serves two images: the UHF D factory image, where every channel starts from 480.1 MHz,
// and the AUS CB image, where only the channels without an override do.
const HBandRecipe kBandUhfD = {"UHF D", 3, 46350000, 1, &kAlignmentUhfD, "480.1"};
// The UHF I radios leave the factory with the UHF D alignment.
const HBandRecipe kBandUhfI = {"UHF I", 6, 46350000, 1, &kAlignmentUhfD, "370.1"};

// --------------------------------------------------------------------------------- channels

// Narrow, high power, time-out timer on, no tones, in use and scanned. The synthesizer fields,
// tuning values and tone timers follow from the frequency and the tuning table on saving.
const HFieldSetting kBodyItems[] = {
    {CH_BANDWIDTH, 0},
    {CH_POWER_HIGH, 0},
    {CH_POWER_LOW, 1},
    {CH_TOT, 1},
    {CH_BUSY_LOCKOUT, 0},
    {CH_SQUELCH, 5},
    {CH_ENC_KIND, TONE_NONE},
    {CH_DEC_KIND, TONE_NONE},
    {CH_TABLE_KIND, TONE_NONE},
    {CH_SIG_TYPE, 0},
    {CH_SIG_NUMBER, 0},
    {CH_IN_USE, 1},
    {CH_SCAN, 1},
    {CH_SCAN_B, 1},
};

// The packed choice that both channel plans give to every one of their groups.
constexpr int kScanVoteScan = 2;

// The order of the rows is the group number. Eight groups of 16 make the 128 channels. Channel
// numbers run on through the image instead of restarting, so the second group begins with " CH-017
// ". Both formats come out at exactly 8 characters, blanks included; a longer one would change the
// layout of the tag.
const HGroupRecipe kFactoryGroups[] = {
    {16, "GROUP-%02d", " CH-%03d "}, {16, "GROUP-%02d", " CH-%03d "},
    {16, "GROUP-%02d", " CH-%03d "}, {16, "GROUP-%02d", " CH-%03d "},
    {16, "GROUP-%02d", " CH-%03d "}, {16, "GROUP-%02d", " CH-%03d "},
    {16, "GROUP-%02d", " CH-%03d "}, {16, "GROUP-%02d", " CH-%03d "},
};

// The first channel carries the maker's name in place of its number.
const HChannelPlan kFactoryPlan = {kFactoryGroups, " ORVANE ", {}, kScanVoteScan};

// The 80 UHF CB channels as group 0: 476.425 MHz upwards in 25 kHz steps for channels 1-40,
// the interleaved 476.4375 MHz upwards for 41-80. Channels 1-8 and 41-48 transmit 750 kHz up on
// their repeater inputs; 22, 23 and 61-63 carry no voice and only receive.
const HChannelOverride kAusCbChannels[] = {
    {0, {kBodyItems, "476.425", "477.175"}},   {1, {kBodyItems, "476.450", "477.200"}},
    {2, {kBodyItems, "476.475", "477.225"}},   {3, {kBodyItems, "476.500", "477.250"}},
    {4, {kBodyItems, "476.525", "477.275"}},   {5, {kBodyItems, "476.550", "477.300"}},
    {6, {kBodyItems, "476.575", "477.325"}},   {7, {kBodyItems, "476.600", "477.350"}},
    {8, {kBodyItems, "476.625"}},              {9, {kBodyItems, "476.650"}},
    {10, {kBodyItems, "476.675"}},             {11, {kBodyItems, "476.700"}},
    {12, {kBodyItems, "476.725"}},             {13, {kBodyItems, "476.750"}},
    {14, {kBodyItems, "476.775"}},             {15, {kBodyItems, "476.800"}},
    {16, {kBodyItems, "476.825"}},             {17, {kBodyItems, "476.850"}},
    {18, {kBodyItems, "476.875"}},             {19, {kBodyItems, "476.900"}},
    {20, {kBodyItems, "476.925"}},             {21, {kBodyItems, "476.950", nullptr, true}},
    {22, {kBodyItems, "476.975", nullptr, true}},       {23, {kBodyItems, "477.000"}},
    {24, {kBodyItems, "477.025"}},             {25, {kBodyItems, "477.050"}},
    {26, {kBodyItems, "477.075"}},             {27, {kBodyItems, "477.100"}},
    {28, {kBodyItems, "477.125"}},             {29, {kBodyItems, "477.150"}},
    {30, {kBodyItems, "477.175"}},             {31, {kBodyItems, "477.200"}},
    {32, {kBodyItems, "477.225"}},             {33, {kBodyItems, "477.250"}},
    {34, {kBodyItems, "477.275"}},             {35, {kBodyItems, "477.300"}},
    {36, {kBodyItems, "477.325"}},             {37, {kBodyItems, "477.350"}},
    {38, {kBodyItems, "477.375"}},             {39, {kBodyItems, "477.400"}},
    {40, {kBodyItems, "476.4375", "477.1875"}}, {41, {kBodyItems, "476.4625", "477.2125"}},
    {42, {kBodyItems, "476.4875", "477.2375"}}, {43, {kBodyItems, "476.5125", "477.2625"}},
    {44, {kBodyItems, "476.5375", "477.2875"}}, {45, {kBodyItems, "476.5625", "477.3125"}},
    {46, {kBodyItems, "476.5875", "477.3375"}}, {47, {kBodyItems, "476.6125", "477.3625"}},
    {48, {kBodyItems, "476.6375"}},            {49, {kBodyItems, "476.6625"}},
    {50, {kBodyItems, "476.6875"}},            {51, {kBodyItems, "476.7125"}},
    {52, {kBodyItems, "476.7375"}},            {53, {kBodyItems, "476.7625"}},
    {54, {kBodyItems, "476.7875"}},            {55, {kBodyItems, "476.8125"}},
    {56, {kBodyItems, "476.8375"}},            {57, {kBodyItems, "476.8625"}},
    {58, {kBodyItems, "476.8875"}},            {59, {kBodyItems, "476.9125"}},
    {60, {kBodyItems, "476.9375", nullptr, true}},      {61, {kBodyItems, "476.9625", nullptr, true}},
    {62, {kBodyItems, "476.9875", nullptr, true}},      {63, {kBodyItems, "477.0125"}},
    {64, {kBodyItems, "477.0375"}},            {65, {kBodyItems, "477.0625"}},
    {66, {kBodyItems, "477.0875"}},            {67, {kBodyItems, "477.1125"}},
    {68, {kBodyItems, "477.1375"}},            {69, {kBodyItems, "477.1625"}},
    {70, {kBodyItems, "477.1875"}},            {71, {kBodyItems, "477.2125"}},
    {72, {kBodyItems, "477.2375"}},            {73, {kBodyItems, "477.2625"}},
    {74, {kBodyItems, "477.2875"}},            {75, {kBodyItems, "477.3125"}},
    {76, {kBodyItems, "477.3375"}},            {77, {kBodyItems, "477.3625"}},
    {78, {kBodyItems, "477.3875"}},            {79, {kBodyItems, "477.4125"}},
};

// Group 0 is the CB band; the other 48 channels are ordinary channels of the band in six groups,
// and the last group is left empty.
const HGroupRecipe kAusCbGroups[] = {
    {80, "AUS CB  ", " CB-%02d  "},
    {8, "GROUP-%02d", " CH-%03d "}, {8, "GROUP-%02d", " CH-%03d "}, {8, "GROUP-%02d", " CH-%03d "},
    {8, "GROUP-%02d", " CH-%03d "}, {8, "GROUP-%02d", " CH-%03d "}, {8, "GROUP-%02d", " CH-%03d "},
    {0, "GROUP-%02d", " CH-%03d "},
};

// With no tag for the first channel, it keeps its group's pattern and reads " CB-01  ". The groups
// add up to 80 + 6 * 8 = 128 channels. Overrides count channels from 0 and cover 0 to 79, so
// channels 80 to 127 take the band's own body and are tagged from " CH-081 " on. The overrides use
// the same kBodyItems as that body and differ only in frequency and in being receive-only.
const HChannelPlan kAusCbPlan = {kAusCbGroups, nullptr, kAusCbChannels, kScanVoteScan};

// ---------------------------------------------------------------------------------- images

const HFieldSetting kMarketingV100[] = {{HMarketingData::FIRMWARE_VERSION, 100}};
// Shared by four images, the VHF read-out among them, so a new version number here changes them
// all.
const HFieldSetting kMarketingV101[] = {{HMarketingData::FIRMWARE_VERSION, 101}};
// The region code is repeated from the common marketing list with another value; the later setting
// has to win for the image to carry 10.
const HFieldSetting kMarketingAusCb[] = {
    {HMarketingData::FIRMWARE_VERSION, 202},
    {HMarketingData::REGION_CODE, 10},
};

// One image placed in two built-in slots, so both hold the same settings.
const int kSlotsVhf[] = {5, 10};
// The read-out has a slot apart from the plain VHF image because its erased areas and firmware
// version make its bytes different.
const int kSlotsVhfReadOut[] = {6};
const int kSlotsUhfA[] = {7};
const int kSlotsUhfD[] = {8};
const int kSlotsUhfI[] = {9};

// The position of a row matters: kAlignSetupBands picks rows 0, 2, 3 and 4 by index, so a row
// inserted anywhere but at the end would shift those choices without an error. A null file name
// means built in only, as for the read-out; empty slots mean file only, as for AUS CB. No row
// gives the last two members, hardware and raw, so these stay empty.
const HImageRecipe kImages[] = {
    {"VHF", "defaultV.q71", kSlotsVhf, &kBandVhf, kMarketingV100, &kFactoryPlan, false},
    {"VHF read-out", nullptr, kSlotsVhfReadOut, &kBandVhf, kMarketingV101, &kFactoryPlan, true},
    {"UHF A", "defaultUA.q71", kSlotsUhfA, &kBandUhfA, kMarketingV101, &kFactoryPlan, false},
    {"UHF D", "defaultUD.q71", kSlotsUhfD, &kBandUhfD, kMarketingV101, &kFactoryPlan, false},
    {"UHF I", "defaultUI.q71", kSlotsUhfI, &kBandUhfI, kMarketingV101, &kFactoryPlan, false},
    {"AUS CB", "AUS_CB_DEF.Q71", {}, &kBandUhfD, kMarketingAusCb, &kAusCbPlan, false},
};

// The set-up files are made from the factory images of the four bands that are aligned.
const HImageRecipe* const kAlignSetupBands[] = {&kImages[0], &kImages[2], &kImages[3], &kImages[4]};

// Mobile at high power, mobile at middle power, handheld with a display (so that all 128
// channels of the factory plan are its own).
const HSetupColumn kAlignSetupColumns[] = {
    {0, HHardwareData::PRODUCT_MOBILE, -1},
    {1, HHardwareData::PRODUCT_MOBILE, -1},
    {0, HHardwareData::PRODUCT_HANDHELD, 1},
};

// What the signal generator is set to for each measurement: levels in dBuV (EMF, bit 7 the
// sign), deviations and modulation in 100 Hz.
const HRawSetting kAlignSetupTail[] = {
    {"tight NSQ level, wide", 12684, 0, 8, 10},
    {"tight NSQ level, narrow", 12692, 0, 8, 10},
    {"frequency deviation, wide", 12685, 0, 8, 30},
    {"frequency deviation, narrow", 12693, 0, 8, 15},
    {"modulation, wide", 12686, 0, 8, 10},
    {"modulation, narrow", 12694, 0, 8, 10},
    {"threshold NSQ level, wide", 12687, 0, 8, 0x83},
    {"threshold NSQ level, narrow", 12695, 0, 8, 0x83},
    {"RSSI squelch level, wide", 12690, 0, 8, 12},
    {"RSSI squelch level, narrow", 12698, 0, 8, 12},
    {"S-meter full-scale level, wide", 12691, 0, 8, 40},
    {"S-meter full-scale level, narrow", 12699, 0, 8, 40},
    {"RX tune level, low channel", 12700, 0, 8, 10},
    {"RX tune level, centre channel", 12701, 0, 8, 10},
    {"RX tune level, high channel", 12702, 0, 8, 10},
};

} // namespace

namespace HDefaultRecipe {

// A const at namespace scope is private to its source file unless declared extern first. The
// extern declarations in the header, included above, are what make these definitions visible to
// other files.
const int COMMON_FILL = 0x00;
// The spans from here on own nothing: they view the arrays above, which live as long as the
// program. Each takes its length from its array, so a new row needs no count changed.
const std::span<const HFillSetting> COMMON_FILLS = kCommonFills;
const std::span<const HRawSetting> COMMON_RAW = kCommonRaw;
const std::span<const HTextSetting> COMMON_TEXTS = kCommonTexts;
const std::span<const HFieldSetting> COMMON_OPTION = kCommonOption;
const std::span<const HFieldSetting> COMMON_MISC = kCommonMisc;
const std::span<const HFieldSetting> COMMON_MARKETING = kCommonMarketing;
// The hardware values that depend on the band, such as the first IF, are not in this list; they
// come from HBandRecipe.
const std::span<const HFieldSetting> COMMON_HARDWARE = kHardware;
// The AUS CB overrides refer to the same array, so a change to these items reaches the CB channels
// as well.
const std::span<const HFieldSetting> CHANNEL_BODY = kBodyItems;
const std::span<const HAdjustItem> ADJUST_ITEMS = kAdjustItems;
const int FCC_WORD = 0x2013;

// The index is the tone table number, ZVEI1 being 0 and User 11, so rows must not be reordered.
// Within a row the index is the tone digit: digit 5 of ZVEI1 is 1530 Hz.
const std::span<const HToneStandard> FIVE_TONE_STANDARDS = kFiveTone;
// A copy, unlike the spans around it. Its period and gap are 0, so the durations cannot be taken
// from here.
const HToneStandard TWO_TONE_STANDARD = kTwoTone;
const int TONE_REFERENCE = 2197;
const int TONE_TOLERANCE = 30;
const int TONE_COUNT_UNIT = 2712;

// The text must keep exactly one integer conversion, since the entry number is filled in. Two
// digits are enough for the 32 encode entries that kCommonRaw sets flags for.
const char* const ENCODE_TAG = "ENC-%02d";
const std::span<const char* const> ENCODE_CODES = kEncodeCodes;

// The ranges fit around data in use: 8245 follows the eighth decode entry, 8428 ends just before
// the ninth, and 8452 follows that one. The group ranges leave groups 0 to 7 alone, which is all
// the factory plan fills; a read-out with more groups would lose data to them.
const std::span<const HFillSetting> READ_OUT_ERASED = kReadOutErased;

const std::span<const HImageRecipe> IMAGES = kImages;

// The entries point into IMAGES itself, so an edit to a factory image carries over to its set-up
// file.
const std::span<const HImageRecipe* const> ALIGN_SETUP_BANDS = kAlignSetupBands;
// Four bands by three columns give twelve images. The first two columns keep the band's own
// display bits through -1; the third sets them to 1 for the handheld.
const std::span<const HSetupColumn> ALIGN_SETUP_COLUMNS = kAlignSetupColumns;
// The narrow settings lie 8 bytes after their wide partners, as 12684 and 12692 show. A level of
// 0x83 has the sign bit set and so means -3 dBuV; a deviation of 30 is 3.0 kHz, and a modulation
// of 10 is 1.0 kHz.
const std::span<const HRawSetting> ALIGN_SETUP_TAIL = kAlignSetupTail;

} // namespace HDefaultRecipe
