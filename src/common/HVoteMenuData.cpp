/*
 * Describes eight bit fields in image bytes 742-745 and ties the first five to the texts their
 * lists show. The field table drives it all: the constructor attaches the lists and fills in the
 * defaults, Load takes the values from an image and Save puts them back, each through an accessor
 * built over that same table.
 */
#include "HVoteMenuData.h"

#include <iterator>

namespace {

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kVoteMenuDesc[HVoteMenuData::FIELD_COUNT] = {
    {FIELD_BITS, 742, 4, 4, 10, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 0 fast vote threshold
    {FIELD_BITS, 742, 0, 4, 3, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 1 re-vote threshold
    {FIELD_BITS, 743, 4, 4, 4, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 2 re-vote resume time
    {FIELD_BITS, 743, 0, 4, 4, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 3 forced re-vote time
    {FIELD_BITS, 745, 0, 2, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 4 voting display
    {FIELD_BITS, 744, 0, 8, 14, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 5 LET, 10 ms units
    {FIELD_BITS, 745, 2, 1, 1, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 6 re-vote after transmission
    {FIELD_BITS, 745, 3, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 7 voting without CTCSS
};

// Codes rise in 5 dB steps from -120 dBm: code 4 is -120 + 4 * 5 = -100 dBm. The 4-bit field can
// also hold 9-15, which have no row.
const HComboItem kThresholdItems[] = {
    {"-120 dBm", 0, 1}, {"-115 dBm", 1, 1}, {"-110 dBm", 2, 1}, {"-105 dBm", 3, 1}, {"-100 dBm", 4, 1},
    {"-95 dBm", 5, 1},  {"-90 dBm", 6, 1},  {"-85 dBm", 7, 1},  {"-80 dBm", 8, 1},
};
// Every code of the 4-bit field has a row. From code 2 on the time is code - 1 seconds, so the
// default 4 is "3 sec".
const HComboItem kResumeItems[] = {
    {"250 m", 0, 1},   {"500 m", 1, 1},   {"1 sec", 2, 1},   {"2 sec", 3, 1},   {"3 sec", 4, 1},   {"4 sec", 5, 1},
    {"5 sec", 6, 1},   {"6 sec", 7, 1},   {"7 sec", 8, 1},   {"8 sec", 9, 1},   {"9 sec", 10, 1},  {"10 sec", 11, 1},
    {"11 sec", 12, 1}, {"12 sec", 13, 1}, {"13 sec", 14, 1}, {"14 sec", 15, 1},
};
// The steps are uneven: code + 2 seconds up to code 8, then 5 seconds a step up to code 12, then
// 10. A time must be looked up here, not calculated.
const HComboItem kForcedItems[] = {
    {"2 sec", 0, 1},   {"3 sec", 1, 1},   {"4 sec", 2, 1},   {"5 sec", 3, 1},   {"6 sec", 4, 1},   {"7 sec", 5, 1},
    {"8 sec", 6, 1},   {"9 sec", 7, 1},   {"10 sec", 8, 1},  {"15 sec", 9, 1},  {"20 sec", 10, 1}, {"25 sec", 11, 1},
    {"30 sec", 12, 1}, {"40 sec", 13, 1}, {"50 sec", 14, 1}, {"60 sec", 15, 1},
};
const HComboItem kDisplayItems[] = {{"Group", 0, 1}, {"Channel", 1, 1}, {"Channel ON PTT", 2, 1}};

// Takes the array by reference, so the count comes from its type and follows when a row is added.
constexpr int Rows(const auto& a) { return static_cast<int>(std::size(a)); }

const HComboItemTable kThresholdTable = {6, Rows(kThresholdItems), "", 0, 0, "", 0};
const HComboItemTable kResumeTable = {6, Rows(kResumeItems), "", 0, 0, "", 0};
const HComboItemTable kForcedTable = {6, Rows(kForcedItems), "", 0, 0, "", 0};
const HComboItemTable kDisplayTable = {6, Rows(kDisplayItems), "", 0, 0, "", 0};

}  // namespace

HVoteMenuData::HVoteMenuData() : HFieldRecord(kVoteMenuDesc)
{
    // During construction a virtual call reaches this class's own version, never one of a derived
    // class.
    InitItemTable();
    SetDefault();
}

HVoteMenuData::~HVoteMenuData() = default;

// Defaults come from the table's default column, so no image is needed and null is passed.
void HVoteMenuData::SetDefault() { DefaultValues(HFieldAccessor(m_pTable, FIELD_COUNT, nullptr)); }

// The accessor takes a writable pointer, so the cast is needed even for loading.
void HVoteMenuData::Load(const BYTE* pImage) { LoadValues(HFieldAccessor(m_pTable, FIELD_COUNT, const_cast<BYTE*>(pImage))); }

void HVoteMenuData::Save(BYTE* pImage)
{
    HFieldAccessor acc(m_pTable, FIELD_COUNT, pImage);
    SaveValues(acc);
}

void HVoteMenuData::InitItemTable()
{
    // Both thresholds share one list. Fields 5-7 get none.
    SetList(FAST_VOTE_THRESHOLD, &kThresholdTable, kThresholdItems);
    SetList(REVOTE_THRESHOLD, &kThresholdTable, kThresholdItems);
    SetList(REVOTE_RESUME_TIME, &kResumeTable, kResumeItems);
    SetList(FORCED_REVOTE_TIME, &kForcedTable, kForcedItems);
    SetList(VOTING_DISPLAY, &kDisplayTable, kDisplayItems);
}
