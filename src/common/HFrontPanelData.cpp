/*
 * Holds six front-panel settings as integers and moves them to and from the radio's memory image.
 * One constant table gives the place and default of each value, and loading, saving and resetting
 * all pass it to a field accessor, so the layout is described once. The constructor attaches the
 * choice lists and then sets the defaults, so a new record can be shown before an image is loaded.
 */
#include "HFrontPanelData.h"

#include "HFieldAccessor.h"

namespace {

// Rows follow the order of the Field enum, because a value is found by its row number. After the
// kind come byte, lowest bit and width: 670, 2, 2 means bits 2-3 of byte 670, so values 0 to 3.
const HFieldDesc kFrontPanelTable[6] = {
    {FIELD_BITS, 675, 5, 1, 0, "", 1, 0, 1, 0, 0, 0},  // 0 set mode
    {FIELD_BITS, 669, 3, 1, 0, "", 0, 0, 1, 0, 0, 0},  // 1 rotary switch mode
    {FIELD_BITS, 44, 4, 1, 1, "", 0, 0, 1, 0, 0, 0},   // 2 key lock
    {FIELD_BITS, 670, 2, 2, 0, "", 0, 0, 1, 0, 0, 0},  // 3 key holding time
    {FIELD_BITS, 733, 0, 8, 0, "", 0, 0, 1, 0, 0, 0},  // 4 panel LED A
    {FIELD_BITS, 734, 0, 8, 0, "", 0, 0, 1, 0, 0, 0},  // 5 panel LED B
};

const HComboItemTable kDisableEnable = {0, 0, "", 0, 0, "", 0};
const HComboItemTable kOffOn = {2, 0, "", 0, 0, "", 0};
const HComboItem kRotaryItems[] = {{"Channel select", 0, 1}, {"Group select", 1, 1}};
const HComboItemTable kRotary = {6, 2, "Channel select", 0, 0, "", 0};
const HComboItem kHoldItems[] = {{"50  msec", 0, 1}, {"150 msec", 1, 1}, {"300 msec", 2, 1}, {"650 msec", 3, 1}};
const HComboItemTable kHold = {6, 4, "50  msec", 0, 0, "", 0};
const HComboItem kPanelLedItems[] = {
    {"None", 0, 1},       {"MON", 1, 1},   {"SCAN CH", 2, 0}, {"+4ch", 3, 0},      {"LOW", 4, 1},   {"TA", 5, 1},
    {"Encryption", 6, 1}, {"Emergency", 7, 1}, {"HOME", 8, 0}, {"Horn Alert", 9, 1}, {"PA", 10, 1}, {"NB", 11, 0},
    {"Lock", 12, 1},      {"ACC2", 13, 1}, {"REC/PLAY", 14, 0}, {"RFC", 15, 1},
};
const HComboItemTable kPanelLed = {6, 16, "None", 0, 0, "", 0};

}  // namespace

HFrontPanelData::HFrontPanelData() : HFieldRecord(kFrontPanelTable)
{
    InitItemTable();
    SetDefault();
}

HFrontPanelData::~HFrontPanelData() = default;

void HFrontPanelData::SetDefault() { DefaultValues(HFieldAccessor(m_pTable, FIELD_COUNT, nullptr)); }

void HFrontPanelData::Load(const BYTE* pImage)
{
    // The accessor takes a writable pointer for both directions, hence the cast.
    LoadValues(HFieldAccessor(m_pTable, FIELD_COUNT, const_cast<BYTE*>(pImage)));
    // The radio always runs with the PTT lock on.
    if (m_aValues[KEY_LOCK] == 0)
        m_aValues[KEY_LOCK] = 1;
}

void HFrontPanelData::Save(BYTE* pImage)
{
    HFieldAccessor acc(m_pTable, FIELD_COUNT, pImage);
    SaveValues(acc);
}

void HFrontPanelData::InitItemTable()
{
    SetList(SET_MODE, &kDisableEnable, DummyItems());
    SetList(ROTARY_MODE, &kRotary, kRotaryItems);
    SetList(KEY_LOCK, &kOffOn, DummyItems());
    SetList(KEY_HOLD_TIME, &kHold, kHoldItems);
    SetList(PANEL_LED_A, &kPanelLed, kPanelLedItems);
    SetList(PANEL_LED_B, &kPanelLed, kPanelLedItems);
}
