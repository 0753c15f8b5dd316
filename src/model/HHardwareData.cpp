/*
 * Holds one record's settings as ints in m_aValue and moves them to and from the memory image
 * through a constant descriptor table. Load and Save walk the rows by index with an
 * HHardwareAccessor, so the row order must match the field ids. The reference oscillator and the
 * first IF are also kept in Hz: Load derives the Hz values from the stored codes, GetData and
 * SetData work on them, and Save derives the codes again. Save therefore changes the object as
 * well as the image.
 */
#include "HHardwareData.h"

#include <iterator>

#include "HBandTables.h"
#include "HHardwareAccessor.h"

namespace {

// Every row: most significant byte first, not inverted, writable. Defaults are all 0.
// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kHardwareDesc[HHardwareData::STORED_FIELD_COUNT] = {
    {FIELD_BITS, 33, 2, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 0 TX power
    {FIELD_BITS, 33, 5, 3, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 1 band
    {FIELD_BITS, 33, 3, 2, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 2 product type
    {FIELD_BITS, 33, 0, 2, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 3 display type, handheld
    {FIELD_BITS, 34, 3, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 4 display type, mobile
    {FIELD_BITS, 581, 7, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},     // 5 local offset
    {FIELD_BITS, 512, 6, 2, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},     // 6 channel step set
    {FIELD_BITS, 512, 0, 5, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},     // 7 squelch delay
    {FIELD_BITS, 599, 4, 4, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},     // 8 noise squelch attack
    {FIELD_BITS, 599, 0, 4, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},     // 9 noise squelch hysteresis
    {FIELD_BITS, 597, 1, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},     // 10 DCS RX polarity
    {FIELD_BITS, 597, 0, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},     // 11 DCS TX polarity
    {FIELD_BITS, 33, 2, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 12 key pad (bit of 0)
    {FIELD_BITS, 550, 0, 14, 0, "", 0, 0, 1, 0, FIELD_XFORM_SHIFT, 2},   // 13 ref. osc., 5 kHz
    {FIELD_BITS, 581, 0, 15, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},    // 14 first IF, 5 kHz
    {FIELD_BITS, 598, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_VARIANT5, 1}, // 15 squelch release (bias 1)
    {FIELD_BITS, 513, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},     // 16 ACONT timing
    {FIELD_BITS, 12672, 0, 32, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 17 range from, Hz
    {FIELD_BITS, 12676, 0, 32, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 18 range to, Hz
    {FIELD_BITS, 558, 0, 14, 0, "", 0, 0, 1, 0, FIELD_XFORM_SHIFT, 2},   // 19 ref. osc., 6.25 kHz
    {FIELD_BITS, 566, 0, 14, 0, "", 0, 0, 1, 0, FIELD_XFORM_SHIFT, 2},   // 20 ref. osc., 2.5 kHz
    {FIELD_BITS, 583, 0, 15, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},    // 21 first IF, 6.25 kHz
    {FIELD_BITS, 585, 0, 15, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},    // 22 first IF, 2.5 kHz
};

// Units of the stored forms of the reference oscillator and the first IF, in Hz.
constexpr int kUnit5k = 5000;
// The same frequency is stored in three units: 21450000 Hz is 4290 at 5 kHz, 3432 at 6.25 kHz and
// 8580 at 2.5 kHz.
constexpr int kUnit6k25 = 6250;
constexpr int kUnit2k5 = 2500;

const HComboItem kTxPowerItems[] = {{"High", 0, 1}, {"Middle", 1, 1}};
// Only the bands the program builds for are offered.
const HComboItem kBandItems[] = {
    {"VHF", 0, 1}, {"UHF A", 2, 1}, {"UHF D", 3, 1}, {"Low A", 4, 0}, {"Low B", 5, 0}, {"UHF I", 6, 0},
};
// Offers values 0 and 1 only, although the 2-bit field holds up to 3; kProductNames has texts for
// the other two.
const HComboItem kProductItems[] = {{"Mobile", 0, 1}, {"Mobile(DTMF Rcv)", 1, 1}};
const HComboItem kHandheldDisplayItems[] = {{"Non-LCD Type", 0, 1}, {"13Seg LCD Type", 1, 1}};
const HComboItem kMobileDisplayItems[] = {{"LED Type", 0, 1}, {"LCD Type", 1, 1}};
const HComboItem kLocalOffsetItems[] = {{"Lower", 0, 1}, {"Upper", 1, 1}};
const HComboItem kStepSetItems[] = {{"5,6.25kHz", 0, 1}, {"5,6.25,2.5kHz", 1, 1}, {"10,12.5kHz", 2, 1}};
const HComboItem kAttackItems[] = {
    {"5  msec", 0, 1}, {"10  msec", 1, 1}, {"15  msec", 2, 1}, {"20  msec", 3, 1},
    {"25  msec", 4, 1}, {"30  msec", 5, 1}, {"35  msec", 6, 1}, {"40  msec", 7, 1},
    {"45  msec", 8, 1}, {"50  msec", 9, 1}, {"55  msec", 10, 1}, {"60  msec", 11, 1},
    {"65  msec", 12, 1}, {"70  msec", 13, 1}, {"75  msec", 14, 1}, {"80  msec", 15, 1},
};
const HComboItem kPolarityItems[] = {{"Normal", 0, 1}, {"Inverted", 1, 1}};
const HComboItem kKeyPadItems[] = {{"16key", 0, 1}, {"4key", 1, 1}};

constexpr int kList = 6;
// The numeric tables count start and step in tenths: the last of 27 rows is 50 + 26 * 10 = 310,
// shown as 31 msec.
constexpr int kNumeric = 7;

// Takes the length from the array itself, so an item added to a list is counted without a second
// edit.
template <std::size_t N>
constexpr int Rows(const HComboItem (&)[N])
{
    return static_cast<int>(N);
}

// {type, count, first text, start, step, unit, decimal}
const HComboItemTable kItemTables[HHardwareData::COMBO_FIELD_COUNT] = {
    {kList, Rows(kTxPowerItems), "", 0, 0, "", 0},
    {kList, Rows(kBandItems), "", 0, 0, "", 0},
    {kList, Rows(kProductItems), "", 0, 0, "", 0},
    {kList, Rows(kHandheldDisplayItems), "", 0, 0, "", 0},
    {kList, Rows(kMobileDisplayItems), "", 0, 0, "", 0},
    {kList, Rows(kLocalOffsetItems), "", 0, 0, "", 0},
    {kList, Rows(kStepSetItems), "", 0, 0, "", 0},
    {kNumeric, 27, "", 50, 10, "msec", 0},  // 5 to 31 msec
    {kList, Rows(kAttackItems), "", 0, 0, "", 0},
    {kNumeric, 16, "", 0, 10, "", 0},       // 0 to 15
    {kList, Rows(kPolarityItems), "", 0, 0, "", 0},
    {kList, Rows(kPolarityItems), "", 0, 0, "", 0},
    {kList, Rows(kKeyPadItems), "", 0, 0, "", 0},
};

// Same order as kItemTables and the first rows of kHardwareDesc, since the field id indexes all
// three. InitItemTable replaces the null entries.
const HComboItem* const kItemLists[HHardwareData::COMBO_FIELD_COUNT] = {
    kTxPowerItems, kBandItems, kProductItems, kHandheldDisplayItems, kMobileDisplayItems,
    kLocalOffsetItems, kStepSetItems, nullptr /* numeric */, kAttackItems, nullptr /* numeric */,
    kPolarityItems, kPolarityItems, kKeyPadItems,
};

// Indexed by the stored band code, so code 1, which kBandItems skips, needs an entry to keep UHF A
// at 2. The 3-bit field can also hold 7, for which NameOf returns an empty string.
const char* const kBandNames[] = {"VHF", "Not Defined", "UHF A", "UHF D", "Low Band A", "Low Band B", "UHF I"};
const char* const kProductNames[] = {"Mobile", "Mobile(DTMF Receiver)", "Handheld", "Not Used"};

template <std::size_t N>
QString NameOf(const char* const (&aNames)[N], int nValue)
{
    return nValue >= 0 && nValue < static_cast<int>(N) ? QString::fromLatin1(aNames[nValue]) : QString();
}

} // namespace

HHardwareData::HHardwareData()
{
    InitItemTable();
    SetDefault();
}

HHardwareData::~HHardwareData() = default;

void HHardwareData::SetDefault()
{
    // Built without an image, since only defaults are asked for.
    const HHardwareAccessor acc(kHardwareDesc, STORED_FIELD_COUNT, nullptr);
    for (int i = 0; i < STORED_FIELD_COUNT; ++i)
        m_aValue[i] = acc.GetDefault(i);
    // The Hz values have no row in the table, so the loop does not set them.
    m_aValue[REF_OSC_HZ] = 0;
    m_aValue[FIRST_IF_HZ] = 0;
}

void HHardwareData::Load(const BYTE* pImage)
{
    // Load only reads through the accessor.
    const HHardwareAccessor acc(kHardwareDesc, STORED_FIELD_COUNT, const_cast<BYTE*>(pImage));
    for (int i = 0; i < STORED_FIELD_COUNT; ++i)
        m_aValue[i] = acc.GetValue(i);
    // Only the 5 kHz codes feed the Hz values. The products fit an int: the wider code, 15 bits,
    // gives at most 32767 * 5000 = 163835000.
    m_aValue[REF_OSC_HZ] = m_aValue[REF_OSC] * kUnit5k;
    m_aValue[FIRST_IF_HZ] = m_aValue[FIRST_IF] * kUnit5k;
}

void HHardwareData::Save(BYTE* pImage)
{
    // The radio wants the oscillator and IF in the unit of each step family.
    m_aValue[REF_OSC] = m_aValue[REF_OSC_HZ] / kUnit5k;
    // These divisions drop the remainder, and Load goes by the 5 kHz code, so only multiples of 5
    // kHz come back as they were set: 21452500 Hz is stored as 4290 and reloads as 21450000.
    m_aValue[REF_OSC_6K25] = m_aValue[REF_OSC_HZ] / kUnit6k25;
    m_aValue[REF_OSC_2K5] = m_aValue[REF_OSC_HZ] / kUnit2k5;
    m_aValue[FIRST_IF] = m_aValue[FIRST_IF_HZ] / kUnit5k;
    m_aValue[FIRST_IF_6K25] = m_aValue[FIRST_IF_HZ] / kUnit6k25;
    m_aValue[FIRST_IF_2K5] = m_aValue[FIRST_IF_HZ] / kUnit2k5;
    // One bit serves both: the key pad on a handheld, the TX power on a mobile.
    if (m_aValue[PRODUCT_TYPE] > PRODUCT_MOBILE_DTMF)
        m_aValue[TX_POWER] = m_aValue[KEY_PAD];
    else
        m_aValue[KEY_PAD] = m_aValue[TX_POWER];

    // The two fields must agree before this loop: rows 0 and 12 name the same bit, so the later
    // row, the key pad, would otherwise overwrite the TX power.
    HHardwareAccessor acc(kHardwareDesc, STORED_FIELD_COUNT, pImage);
    for (int i = 0; i < STORED_FIELD_COUNT; ++i)
        acc.SetValue(i, m_aValue[i]);
}

// Sends the ids of the two frequency fields to their Hz entries, so GetData and SetData take and
// give Hz for them instead of 5 kHz codes. Other ids in range map to themselves, and -1 marks an
// unknown one.
int HHardwareData::ValueIndex(int nId)
{
    if (nId == REF_OSC)
        return REF_OSC_HZ;
    if (nId == FIRST_IF)
        return FIRST_IF_HZ;
    return nId >= 0 && nId < FIELD_COUNT ? nId : -1;
}

int HHardwareData::GetData(int nId) const
{
    const int i = ValueIndex(nId);
    return i >= 0 ? m_aValue[i] : -1;
}

// Changes one entry only: a new band leaves the range as it was until SetBandLimits runs, and the
// image is untouched until Save. Values set for the 6.25 and 2.5 kHz codes do not last, since Save
// derives them from the Hz entries.
void HHardwareData::SetData(int nId, int nValue)
{
    const int i = ValueIndex(nId);
    if (i >= 0)
        m_aValue[i] = nValue;
}

QString HHardwareData::GetText(int nId) const
{
    if (nId == BAND) {
        QString strText = NameOf(kBandNames, m_aValue[BAND]);
        // Needs both conditions: VHF with the step set that includes 2.5 kHz reads "VHF 2.5k",
        // other bands keep the plain name.
        if (m_aValue[BAND] == HBandTables::BAND_VHF && m_aValue[STEP_SET] == HBandTables::STEP_SET_5_6K25_2K5)
            strText += QStringLiteral(" 2.5k");
        return strText;
    }
    if (nId == PRODUCT_TYPE)
        return NameOf(kProductNames, m_aValue[PRODUCT_TYPE]);
    return QString();
}

// Does nothing, because the texts from GetText are derived from numeric fields.
void HHardwareData::SetText(int, const QString&)
{
}

void HHardwareData::InitItemTable()
{
    for (int i = 0; i < COMBO_FIELD_COUNT; ++i) {
        m_apItemTable[i] = &kItemTables[i];
        // Numeric fields have no list of their own and get DummyItems(), so the null entries of
        // kItemLists are not passed on to GetItemList.
        m_apItemList[i] = kItemLists[i] != nullptr ? kItemLists[i] : DummyItems();
    }
}

const HComboItemTable* HHardwareData::GetItemTable(int nId) const
{
    return nId >= 0 && nId < COMBO_FIELD_COUNT ? m_apItemTable[nId] : nullptr;
}

const HComboItem* HHardwareData::GetItemList(int nId) const
{
    return nId >= 0 && nId < COMBO_FIELD_COUNT ? m_apItemList[nId] : nullptr;
}

// Overwrites both range fields from the current band, so call it after BAND has been set.
void HHardwareData::SetBandLimits()
{
    m_aValue[RANGE_FROM] = HBandTables::GetBandLowerLimit(m_aValue[BAND]);
    m_aValue[RANGE_TO] = HBandTables::GetBandUpperLimit(m_aValue[BAND]);
}

int HHardwareData::GetRangeFrom() const
{
    return m_aValue[RANGE_FROM];
}

int HHardwareData::GetRangeTo() const
{
    return m_aValue[RANGE_TO];
}

// Handhelds and mobiles keep the display type in separate fields. The product type picks one by
// the same comparison that Save uses for the shared bit, so the two places must change together.
int HHardwareData::GetDisplayType() const
{
    return m_aValue[PRODUCT_TYPE] > PRODUCT_MOBILE_DTMF ? m_aValue[DISPLAY_HANDHELD] : m_aValue[DISPLAY_MOBILE];
}
