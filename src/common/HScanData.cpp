/*
 * Converts the scan settings between the radio image and nine integer fields through one
 * descriptor table. Every field has a choice list, attached by the constructor before it sets the
 * defaults. Load and Save use the same table, but Load then replaces the scan list value, so a
 * load followed by a save can change that bit in the image.
 */
#include "HScanData.h"

#include <iterator>

namespace {

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kScanDesc[HScanData::FIELD_COUNT] = {
    {FIELD_BITS, 641, 0, 4, 4, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 0 dual watch timer
    {FIELD_BITS, 640, 0, 4, 3, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 1 scan resume time 1
    {FIELD_BITS, 640, 4, 4, 3, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 2 scan resume time 2
    {FIELD_BITS, 669, 0, 1, 1, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 3 talk back
    {FIELD_BITS, 676, 0, 2, 2, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 4 revert channel
    {FIELD_BITS, 675, 3, 1, 1, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 5 scan edit
    {FIELD_BITS, 675, 2, 1, 1, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 6 scan beep
    {FIELD_BITS, 47, 5, 1, 1, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 7 scan list
    {FIELD_BITS, 641, 7, 1, 1, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 8 scan display
};

// Only the values 2 and 6 have an entry, although the field is four bits wide; its default, 4,
// matches neither.
const HComboItem kDualWatchItems[] = {{"1 sec", 2, 1}, {"2 sec", 6, 1}};
// The two resume lists give different times for the same value: the shared default 3 means 2 sec
// here and 5 sec in the second list.
const HComboItem kResume1Items[] = {
    {"0.25 sec", 0, 1}, {"0.5 sec", 1, 1}, {"1 sec", 2, 1},   {"2 sec", 3, 1},   {"3 sec", 4, 1},   {"4 sec", 5, 1},
    {"5 sec", 6, 1},    {"6 sec", 7, 1},   {"7 sec", 8, 1},   {"8 sec", 9, 1},   {"9 sec", 10, 1},  {"10 sec", 11, 1},
    {"11 sec", 12, 1},  {"12 sec", 13, 1}, {"13 sec", 14, 1}, {"14 sec", 15, 1},
};
// The steps widen along the list: 1 second up to value 8 (10 sec), then 5 seconds up to 12 (30
// sec), then 10. A time cannot be computed from the value by one formula.
const HComboItem kResume2Items[] = {
    {"2 sec", 0, 1},   {"3 sec", 1, 1},   {"4 sec", 2, 1},   {"5 sec", 3, 1},   {"6 sec", 4, 1},   {"7 sec", 5, 1},
    {"8 sec", 6, 1},   {"9 sec", 7, 1},   {"10 sec", 8, 1},  {"15 sec", 9, 1},  {"20 sec", 10, 1}, {"25 sec", 11, 1},
    {"30 sec", 12, 1}, {"40 sec", 13, 1}, {"50 sec", 14, 1}, {"60 sec", 15, 1},
};
// "HOME" is never offered.
const HComboItem kRevertItems[] = {{"Start Channel", 0, 1}, {"HOME", 1, 0}, {"PRI ch", 2, 1}, {"Last Busy", 3, 1}};
// "Dealer" is flagged 0 as "HOME" is above, which fits Load forcing the value to "User".
const HComboItem kScanListItems[] = {{"Dealer", 0, 0}, {"User", 1, 1}};
const HComboItem kScanDisplayItems[] = {{"Revert Ch", 0, 1}, {"- SCAN - ", 1, 1}};

constexpr int Rows(const auto& a) { return static_cast<int>(std::size(a)); }

const HComboItemTable kDualWatchTable = {6, Rows(kDualWatchItems), "", 0, 0, "", 0};
const HComboItemTable kResume1Table = {6, Rows(kResume1Items), "", 0, 0, "", 0};
const HComboItemTable kResume2Table = {6, Rows(kResume2Items), "", 0, 0, "", 0};
const HComboItemTable kDisableEnableTable = {0, 2, "", 0, 0, "", 0};
const HComboItemTable kRevertTable = {6, Rows(kRevertItems), "", 0, 0, "", 0};
const HComboItemTable kScanListTable = {6, Rows(kScanListItems), "", 0, 0, "", 0};
const HComboItemTable kScanDisplayTable = {6, Rows(kScanDisplayItems), "", 0, 0, "", 0};

}  // namespace

HScanData::HScanData() : HFieldRecord(kScanDesc)
{
    InitItemTable();
    SetDefault();
}

HScanData::~HScanData() = default;

void HScanData::SetDefault() { DefaultValues(HFieldAccessor(m_pTable, FIELD_COUNT, nullptr)); }

void HScanData::Load(const BYTE* pImage)
{
    LoadValues(HFieldAccessor(m_pTable, FIELD_COUNT, const_cast<BYTE*>(pImage)));
    // Must follow LoadValues, which would overwrite it. An image with bit 5 of byte 47 clear gets
    // it set by the next Save.
    m_aValues[SCAN_LIST] = SCAN_LIST_USER;
}

// Talk back is bit 0 of byte 669, while HPowerSavingData keeps the lamp mode in bit 2 of the same
// byte. The image passed in must therefore be the current one, with the neighbouring bits in
// place.
void HScanData::Save(BYTE* pImage)
{
    HFieldAccessor acc(m_pTable, FIELD_COUNT, pImage);
    SaveValues(acc);
}

void HScanData::InitItemTable()
{
    // List k must fit field k, because HScanDialog fetches table and items by field number.
    SetList(DUAL_WATCH_TIMER, &kDualWatchTable, kDualWatchItems);
    SetList(RESUME_TIME_1, &kResume1Table, kResume1Items);
    SetList(RESUME_TIME_2, &kResume2Table, kResume2Items);
    SetList(TALK_BACK, &kDisableEnableTable, DummyItems());
    SetList(REVERT_CHANNEL, &kRevertTable, kRevertItems);
    SetList(SCAN_EDIT, &kDisableEnableTable, DummyItems());
    SetList(SCAN_BEEP, &kDisableEnableTable, DummyItems());
    SetList(SCAN_LIST, &kScanListTable, kScanListItems);
    SetList(SCAN_DISPLAY, &kScanDisplayTable, kScanDisplayItems);
}
