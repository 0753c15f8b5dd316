/*
 * Holds the general DTMF options as twelve integers and moves them to and from the radio image
 * through a table of bit positions. The constructor builds the choice lists and then sets the
 * defaults; Load replaces the values from an image and Save writes them back. Load and Save also
 * translate between the image's pair of pause code and off flag and the single value PAUSE_OFF, so
 * users of the record see one pause choice.
 */
#include "HDtmfSettingData.h"

#include <iterator>

#include "HFieldAccessor.h"

namespace {

using S = HDtmfSettingData;

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kSettingDesc[S::FIELD_COUNT] = {
    {FIELD_BITS, 768, 4, 3, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},    // 0 pause time
    {FIELD_BITS, 769, 4, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},    // 1 DTMF speed
    {FIELD_BITS, 675, 0, 1, 1, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},    // 2 DTMF monitor
    {FIELD_BITS, 769, 6, 2, 2, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},    // 3 answer back
    {FIELD_BITS, 769, 0, 2, 2, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},    // 4 call times
    {FIELD_BITS, 769, 5, 1, 1, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},    // 5 manual dialling
    {FIELD_BITS, 769, 3, 1, 1, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},    // 6 paging type
    {FIELD_BITS, 886, 4, 4, 14, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 7 page separate code
    {FIELD_BITS, 886, 0, 4, 10, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 8 page group code
    {FIELD_BITS, 887, 4, 4, 12, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 9 page reset code
    {FIELD_BITS, 768, 0, 4, 13, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 10 pause code
    {FIELD_BITS, 768, 7, 1, 1, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},    // 11 pause off flag
};

const HComboItem kAnswerBackItems[] = {{"off", 0, 1}, {"Tone", 1, 1}, {"Code", 2, 1}};
const HComboItem kCallTimesItems[] = {{"off", 0, 1}, {"1time", 1, 1}, {"3times", 2, 1}, {"5times", 3, 1}};
const HComboItem kPagingTypeItems[] = {{"Page Only", 0, 1}, {"Page + ANI", 1, 1}};
// "#" is never a paging control character.
const HComboItem kCodeItems[] = {{"A", 10, 1}, {"B", 11, 1}, {"C", 12, 1}, {"D", 13, 1}, {"*", 14, 1}, {"#", 15, 0}};
// PAUSE_OFF is 16, one above what the four code bits can hold, so it cannot collide with a real
// pause character (0-15).
const HComboItem kPauseCodeItems[] = {
    {"OFF", S::PAUSE_OFF, 1}, {"0", 0, 1}, {"1", 1, 1}, {"2", 2, 1}, {"3", 3, 1}, {"4", 4, 1},
    {"5", 5, 1}, {"6", 6, 1}, {"7", 7, 1}, {"8", 8, 1}, {"9", 9, 1}, {"A", 10, 1},
    {"B", 11, 1}, {"C", 12, 1}, {"D", 13, 1}, {"*", 14, 1}, {"#", 15, 1}};

// {type, count, first text, start, step, unit, decimal}
const HComboItemTable kPauseTimeTable = {7, 8, "0.5sec", 10, 10, "sec", 0};
const HComboItemTable kSpeedTable = {7, 2, "", 500, 500, "msec", 0};
const HComboItemTable kDisableEnableTable = {0, 2, "", 0, 0, "", 0};
// Tables of type 6 take their entries from an item array and count it with std::size, so a new
// item needs no second edit here. Types 0 and 7 have no array.
const HComboItemTable kAnswerBackTable = {6, static_cast<int>(std::size(kAnswerBackItems)), "", 0, 0, "", 0};
const HComboItemTable kCallTimesTable = {6, static_cast<int>(std::size(kCallTimesItems)), "", 0, 0, "", 0};
const HComboItemTable kPagingTypeTable = {6, static_cast<int>(std::size(kPagingTypeItems)), "", 0, 0, "", 0};
const HComboItemTable kCodeTable = {6, static_cast<int>(std::size(kCodeItems)), "", 0, 0, "", 0};
const HComboItemTable kPauseCodeTable = {6, static_cast<int>(std::size(kPauseCodeItems)), "", 0, 0, "", 0};

struct ListRow {
    const HComboItemTable* pTable;
    const HComboItem* pItems;
};
// The position is the Field value, so the order must follow the enum. PAUSE_OFF_FLAG, the last
// field, has no list because the pause list covers it.
const ListRow kLists[S::LIST_COUNT] = {
    {&kPauseTimeTable, nullptr},   {&kSpeedTable, nullptr},          {&kDisableEnableTable, nullptr},
    {&kAnswerBackTable, kAnswerBackItems}, {&kCallTimesTable, kCallTimesItems}, {&kDisableEnableTable, nullptr},
    {&kPagingTypeTable, kPagingTypeItems}, {&kCodeTable, kCodeItems}, {&kCodeTable, kCodeItems},
    {&kCodeTable, kCodeItems},     {&kPauseCodeTable, kPauseCodeItems},
};

}  // namespace

HDtmfSettingData::HDtmfSettingData() : HFieldRecord(kSettingDesc)
{
    InitItemTable();
    SetDefault();
}

HDtmfSettingData::~HDtmfSettingData() = default;

void HDtmfSettingData::SetDefault()
{
    // There is no image to read here; the defaults come from kSettingDesc.
    DefaultValues(HFieldAccessor(m_pTable, FIELD_COUNT, nullptr));
}

void HDtmfSettingData::Load(const BYTE* pImage)
{
    // The cast is needed because the accessor takes a writable pointer, which Save relies on.
    LoadValues(HFieldAccessor(m_pTable, FIELD_COUNT, const_cast<BYTE*>(pImage)));
    // This must follow LoadValues, since it replaces the code just read. A stored 13 with flag 1
    // becomes 16; with flag 0 it stays 13.
    if (m_aValues[PAUSE_OFF_FLAG] == 1)
        m_aValues[PAUSE_CODE] = PAUSE_OFF;
}

void HDtmfSettingData::Save(BYTE* pImage)
{
    // The off state is the flag; the code bits then hold 0.
    const bool bOff = m_aValues[PAUSE_CODE] == PAUSE_OFF;
    // The flag is derived afresh here, so a value set in it by hand is lost.
    m_aValues[PAUSE_OFF_FLAG] = bOff ? 1 : 0;
    if (bOff)
        m_aValues[PAUSE_CODE] = 0;
    HFieldAccessor acc(m_pTable, FIELD_COUNT, pImage);
    // The record holds 0 only during this write. PAUSE_OFF is put back afterwards, so GetData
    // gives the same pause code before and after a Save.
    SaveValues(acc);
    if (bOff)
        m_aValues[PAUSE_CODE] = PAUSE_OFF;
}

void HDtmfSettingData::InitItemTable()
{
    for (int i = 0; i < LIST_COUNT; ++i)
        SetList(i, kLists[i].pTable, kLists[i].pItems);
}
