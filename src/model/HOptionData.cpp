/*
 * Moves the front-panel option values between the image and an array through a descriptor table,
 * and adds one derived value, the option-unit code, after the stored ones. Load reads the fields,
 * joins the three unit parts into the code, notes whether it is 265 or 3, and loads an embedded
 * channel table. Save goes the other way: the code is split first, so it overrides the parts, and
 * a switch to or from those two codes since the last Load also rewrites the channels in the image.
 */
#include "HOptionData.h"

#include "HFieldAccessor.h"
#include "HGlobals.h"

namespace {

// Rows stand in the order of the Field ids, because the loops below use the id as row index. Each
// row begins with encoding, offset, bit, width and default: row 0 is four bits from bit 4 of byte
// 45, default 8. Field 18 has no row, since it is computed.
const HFieldDesc kOptionTable[HOptionData::STORED_FIELD_COUNT] = {
    {FIELD_BITS, 45, 4, 4, 8, "", 0, 0, 1, 0, 0, 0},   // 0 LCD contrast
    {FIELD_BITS, 47, 4, 1, 0, "", 1, 0, 1, 0, 0, 0},   // 1 lighting
    {FIELD_BITS, 47, 3, 1, 0, "", 1, 0, 1, 0, 0, 0},   // 2 beep
    {FIELD_BITS, 44, 0, 4, 8, "", 0, 0, 1, 0, 0, 0},   // 3 squelch level offset
    {FIELD_BITS, 47, 0, 2, 3, "", 0, 0, 1, 0, 0, 0},   // 4 dimmer level
    {FIELD_BITS, 34, 0, 3, 0, "", 0, 0, 1, 0, 0, 0},   // 5 option unit, part A
    {FIELD_BITS, 35, 0, 1, 0, "", 0, 0, 1, 0, 0, 0},   // 6 mobile keypad microphone
    {FIELD_BITS, 48, 7, 1, 0, "", 0, 0, 1, 0, 0, 0},   // 7 recording mode
    {FIELD_BITS, 48, 6, 1, 0, "", 0, 0, 1, 0, 0, 0},   // 8 play mode
    {FIELD_BITS, 675, 4, 1, 0, "", 0, 0, 1, 0, 0, 0},  // 9 power-on recording
    {FIELD_BITS, 674, 2, 1, 0, "", 0, 0, 1, 0, 0, 0},  // 10 option board key
    {FIELD_BITS, 468, 1, 1, 1, "", 0, 0, 1, 0, 0, 0},  // 11
    {FIELD_BITS, 468, 0, 1, 1, "", 0, 0, 1, 0, 0, 0},  // 12
    {FIELD_BITS, 44, 7, 1, 1, "", 0, 0, 1, 0, 0, 0},   // 13
    {FIELD_BITS, 48, 5, 1, 0, "", 0, 0, 1, 0, 0, 0},   // 14
    {FIELD_BITS, 34, 5, 3, 0, "", 0, 0, 1, 0, 0, 0},   // 15 option unit, part B
    {FIELD_BITS, 48, 0, 2, 0, "", 0, 0, 1, 0, 0, 0},   // 16
    {FIELD_BITS, 42, 0, 7, 0, "", 0, 0, 1, 0, 0, 0},   // 17 option unit, part C
};

const HComboItemTable kDisableEnable = {0, 0, "", 0, 0, "", 0};
const HComboItemTable kEnableDisable = {1, 0, "", 0, 0, "", 0};
const HComboItemTable kContrast = {7, 16, "", 0, 10, "", 0};
const HComboItemTable kSquelchOffset = {7, 13, "", 0, 10, "", 0};
const HComboItemTable kNoList = {-1, 0, "", 0, 0, "", 0};

const HComboItem kDimmerItems[] = {{"DM0", 0, 1}, {"DM1", 1, 1}, {"DM2", 2, 1}, {"DM3", 3, 1}};
const HComboItemTable kDimmer = {6, 4, "", 0, 0, "", 0};
const HComboItem kKeypadMicItems[] = {{"Enable", 0, 1}, {"Disable", 1, 1}};
const HComboItem kRecordingItems[] = {{"End Less", 0, 1}, {"Message", 1, 1}};
const HComboItem kPlayItems[] = {{"Play", 0, 1}, {"RX Audio", 1, 1}};
const HComboItemTable kTwoItems = {6, 2, "", 0, 0, "", 0};

// The last two units exist from firmware 1.42 on.
#define OPTION_UNIT_ROWS(bNewUnits)                                                              \
    {"none", 0, 1}, {"OV-11/17", 1, 1}, {"MDC1200", 2, 0}, {"OV-15", 3, 1}, {"SUB CPU", 4, 0},   \
    {"RB37K", 8, 1}, {"RQ-352", 10, 1}, {"RQT-418", 11, 1}, {"KLT-3", 5, 0}, {"RB37KS", 6, 1},   \
    {"SUB-CPU A", 13, 1}, {"SUB-CPU B", 14, 1}, {"NPH-274", 254, bNewUnits}, {"OV-19", 255, bNewUnits}
// The numbers are option-unit codes, not list positions: RB37K is the sixth entry but has code 8,
// which SplitOptionUnitCode turns into part A 4 and part B 1.
const HComboItem kOptionUnitItems[] = {OPTION_UNIT_ROWS(1)};
const HComboItem kOptionUnitItemsOld[] = {OPTION_UNIT_ROWS(0)};
#undef OPTION_UNIT_ROWS
// The count must equal the number of rows in OPTION_UNIT_ROWS. Both firmware lists share this
// table, as they differ only in the last flag of two rows.
const HComboItemTable kOptionUnit = {6, 14, "", 0, 0, "", 0};
constexpr int kNewUnitsFirmware = 141;

const HComboItemTable* const kItemTables[HOptionData::ITEM_TABLE_COUNT] = {
    &kContrast, &kDisableEnable, &kDisableEnable, &kSquelchOffset, &kDimmer, &kOptionUnit,
    &kTwoItems, &kTwoItems, &kTwoItems, &kDisableEnable, &kEnableDisable, &kNoList,
};

constexpr int kBitSplit = 0x100;   // code bit of the units kept in all three parts

} // namespace

HOptionData::HOptionData()
{
    InitItemTable();
    SetDefault();
}

HOptionData::~HOptionData() = default;

void HOptionData::SetDefault()
{
    const HFieldAccessor acc(kOptionTable, STORED_FIELD_COUNT, nullptr);
    for (int i = 0; i < STORED_FIELD_COUNT; ++i)
        m_aValues[static_cast<std::size_t>(i)] = acc.GetDefault(i);
    // All three parts default to 0, which gives code 0, the entry "none".
    CalcOptionUnit();
}

void HOptionData::Load(const BYTE* pImage)
{
    const HFieldAccessor acc(kOptionTable, STORED_FIELD_COUNT, const_cast<BYTE*>(pImage));
    for (int i = 0; i < STORED_FIELD_COUNT; ++i)
        m_aValues[static_cast<std::size_t>(i)] = acc.GetValue(i);
    // The flags below test the code, so it has to be computed first.
    CalcOptionUnit();
    m_bLoaded3 = m_aValues[OPTION_UNIT] == UNIT_ENCRYPTION;
    m_bLoaded265 = m_aValues[OPTION_UNIT] == UNIT_265;
    m_channels.Load(pImage);
}

// Applies one change to each channel of the embedded table, writes that table to the image and
// loads it back. It starts from the channels as last loaded here, not from those the image holds
// at the moment of the call.
template <class Change>
void HOptionData::RewriteChannels(BYTE* pImage, Change change)
{
    for (int n = 0; n < HChannels::CHANNEL_MAX; ++n)
        change(m_channels.GetChannel(n));
    m_channels.Save(pImage);
    m_channels.Load(pImage);
}

void HOptionData::Save(BYTE* pImage)
{
    // Has to come before the write loop, which stores the parts and not the code.
    SplitOptionUnit();
    HFieldAccessor acc(kOptionTable, STORED_FIELD_COUNT, pImage);
    for (int i = 0; i < STORED_FIELD_COUNT; ++i)
        acc.SetValue(i, m_aValues[static_cast<std::size_t>(i)]);

    // The embedded table gets the new unit before any rewrite, so that its own Save runs with the
    // new parts and code and not with those it loaded.
    m_channels.SetCommonData(HChannels::COMMON_OPTION_A, m_aValues[OPTION_UNIT_A]);
    m_channels.SetCommonData(HChannels::COMMON_OPTION_B, m_aValues[OPTION_UNIT_B]);
    m_channels.SetCommonData(HChannels::COMMON_OPTION_C, m_aValues[OPTION_UNIT_C]);
    m_channels.SetCommonData(HChannels::COMMON_OPTION_UNIT, m_aValues[OPTION_UNIT]);

    const int nCode = m_aValues[OPTION_UNIT];
    // The flags keep the state of the last Load, so an unchanged code rewrites nothing. The two
    // tests are independent: going from 265 to 3 first sets CH_SIG_TYPE and CH_SIG_CODE to 0, then
    // CH_ENCRYPTION to 3 in a second pass.
    if (nCode == UNIT_265 && !m_bLoaded265) {
        RewriteChannels(pImage, [](HChannelRecord& channel) {
            channel.SetData(CH_SIG_TYPE, 1);
            channel.SetData(CH_SIG_CODE, 0);
        });
    } else if (nCode != UNIT_265 && m_bLoaded265) {
        RewriteChannels(pImage, [](HChannelRecord& channel) {
            channel.SetData(CH_SIG_TYPE, 0);
            channel.SetData(CH_SIG_CODE, 0);
        });
    }
    if (nCode == UNIT_ENCRYPTION && !m_bLoaded3) {
        RewriteChannels(pImage, [](HChannelRecord& channel) { channel.SetData(CH_ENCRYPTION, 3); });
    } else if (nCode != UNIT_ENCRYPTION && m_bLoaded3) {
        RewriteChannels(pImage, [](HChannelRecord& channel) { channel.SetData(CH_ENCRYPTION, 0); });
    }
}

int HOptionData::GetData(int nId) const
{
    return nId >= 0 && nId < FIELD_COUNT ? m_aValues[static_cast<std::size_t>(nId)] : -1;
}

// To change the unit, set OPTION_UNIT: Save derives the parts from it, so a part B set here is
// lost unless CalcOptionUnit runs before Save.
void HOptionData::SetData(int nId, int nValue)
{
    if (nId >= 0 && nId < FIELD_COUNT)
        m_aValues[static_cast<std::size_t>(nId)] = nValue;
}

void HOptionData::InitItemTable()
{
    for (int i = 0; i < ITEM_TABLE_COUNT; ++i) {
        m_apItemTable[static_cast<std::size_t>(i)] = kItemTables[i];
        m_apItemList[static_cast<std::size_t>(i)] = DummyItems();
    }
    m_apItemList[DIMMER] = kDimmerItems;
    // The version is read when this runs, so a later change of it shows only after another call.
    // The slot is that of part A, though the list holds whole codes, some too large for its three
    // bits.
    m_apItemList[OPTION_UNIT_A] = g_nFirmwareVersion > kNewUnitsFirmware ? kOptionUnitItems : kOptionUnitItemsOld;
    m_apItemList[KEYPAD_MIC] = kKeypadMicItems;
    m_apItemList[RECORDING_MODE] = kRecordingItems;
    m_apItemList[PLAY_MODE] = kPlayItems;
}

const HComboItemTable* HOptionData::GetItemTable(int nId) const
{
    return nId >= 0 && nId < ITEM_TABLE_COUNT ? m_apItemTable[static_cast<std::size_t>(nId)] : nullptr;
}

const HComboItem* HOptionData::GetItemList(int nId) const
{
    return nId >= 0 && nId < ITEM_TABLE_COUNT ? m_apItemList[static_cast<std::size_t>(nId)] : nullptr;
}

int HOptionData::CalcOptionUnitCode(int nPartA, int nPartB, int nPartC)
{
    // Part C counts only in this case. With A 4 and B 2, C 0 gives 0x100 + 9 = 265 and C 1 gives
    // 0x300 + 9 = 777.
    if ((nPartA & 7) == 4 && (nPartB & 7) == 2)
        return (((nPartC << 9) & 0xFE00) | kBitSplit) + nPartB + 7;
    // A 4 with B 3 gives 10. Codes 13 and 14 come from A 4 or A 6 with B 6 or 7, so two stored
    // forms share one code.
    if (nPartA == 4 || (nPartA == 6 && nPartB >= 6))
        return nPartB + 7;
    return nPartA;
}

// The parts are read as well as written: the old part A helps to choose the stored form, and part
// C changes only for codes with bit 0x100. Callers therefore pass the current parts.
void HOptionData::SplitOptionUnitCode(int nCode, int& nPartA, int& nPartB, int& nPartC)
{
    if ((nCode & kBitSplit) != 0) {
        nPartA = 4;
        nPartB = 2;
        nPartC = (nCode >> 9) & 0x7F;
    } else if (nCode >= 7) {
        // An A of 6 stays for codes from 13 up, so a unit loaded in that form is written back in
        // it. With another A, code 13 becomes A 4, B 6.
        if (!(nPartA == 6 && nCode >= 13))
            nPartA = 4;
        nPartB = nCode - 7;
    } else {
        nPartA = nCode;
        nPartB = 0;
    }
}

void HOptionData::CalcOptionUnit()
{
    m_aValues[OPTION_UNIT] = CalcOptionUnitCode(m_aValues[OPTION_UNIT_A], m_aValues[OPTION_UNIT_B],
                                                m_aValues[OPTION_UNIT_C]);
}

void HOptionData::SplitOptionUnit()
{
    SplitOptionUnitCode(m_aValues[OPTION_UNIT], m_aValues[OPTION_UNIT_A], m_aValues[OPTION_UNIT_B],
                        m_aValues[OPTION_UNIT_C]);
}
