#include "H5ToneCommon2Data.h"

#include <iterator>

namespace {

using C = H5ToneCommon2Data;

#define C2_ROW(offset, bit, width, def, invert) {FIELD_BITS, offset, bit, width, def, " ", invert, 0, 1, 0, FIELD_XFORM_NONE, 0}

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kCommon2Desc[C::FIELD_COUNT] = {
    C2_ROW(7308, 4, 4, 0, 0),    // 0 periodic ANI
    C2_ROW(7308, 0, 4, 0, 0),    // 1 ANI lockout period
    C2_ROW(7314, 0, 4, 1, 0),    // 2 clear to transpond time
    C2_ROW(7316, 4, 4, 0, 0),    // 3 beep repeat
    C2_ROW(7316, 0, 4, 1, 0),    // 4 beep repeat interval
    C2_ROW(7322, 0, 8, 0, 0),    // 5 CALL BEEP level
    C2_ROW(7318, 0, 4, 0, 0),    // 6 ack retries
    C2_ROW(7320, 0, 8, 3, 0),    // 7 min decode digit
    C2_ROW(7301, 3, 1, 0, 0),    // 8 signalling monitor
    C2_ROW(7309, 0, 8, 20, 0),   // 9 extended 1st, 10 ms
    C2_ROW(7310, 0, 8, 10, 0),   // 10 2nd last gap, 10 ms
    C2_ROW(7311, 0, 8, 10, 0),   // 11 last gap, 10 ms
    C2_ROW(7312, 0, 8, 10, 0),   // 12 lead in delay, 10 ms
    C2_ROW(7313, 0, 8, 5, 0),    // 13 lead out delay, 10 ms
    C2_ROW(7314, 4, 4, 0, 0),    // 14 transpond delay, 100 ms
    C2_ROW(7315, 0, 8, 6, 0),    // 15 auto reset time, 0.5 s
    C2_ROW(7318, 4, 4, 1, 0),    // 16 ack decode time, seconds - 1
    C2_ROW(7319, 0, 8, 0, 0),    // 17 auto TX time, s
    C2_ROW(7324, 0, 8, 0, 0),    // 18 lead in tone gap time, 10 ms
    C2_ROW(7301, 1, 1, 0, 1),    // 19 clear to transpond
    C2_ROW(7301, 0, 1, 0, 1),    // 20 PTT call
    C2_ROW(7301, 2, 1, 1, 1),    // 21 auto reset beep
    C2_ROW(225, 4, 1, 0, 0),     // 22 5T_ACC backup
    C2_ROW(225, 0, 1, 0, 0),     // 23-26 5T_ACC default port 1-4
    C2_ROW(225, 1, 1, 0, 0),
    C2_ROW(225, 2, 1, 0, 0),
    C2_ROW(225, 3, 1, 0, 0),
    C2_ROW(7317, 0, 8, 5, 0),    // 27 no control
    C2_ROW(7321, 0, 8, 11, 0),   // 28 no control
};
#undef C2_ROW

const HComboItem kBeepLevelItems[] = {
    {"--", 255, 1}, {"0", 0, 1}, {"1", 1, 1}, {"2", 2, 1}, {"3", 3, 1},
    {"4", 4, 1},    {"5", 5, 1}, {"6", 6, 1}, {"7", 7, 1}, {"8", 8, 1},
};
const HComboItem kMonitorItems[] = {{"Sub Audio + 5Tone", 0, 1}, {"5Tone", 1, 1}};

// {type, count, first text, start, step, unit, decimal}; a numeric list's value is the position.
constexpr int kPeriodicStep = 50;
const HComboItemTable kPeriodicTable = {7, 16, "OFF", kPeriodicStep, kPeriodicStep, " sec", 0};
const HComboItemTable kLockoutTable = {7, 16, "OFF", 50, 50, " sec", 0};
const HComboItemTable kTranspondTimeTable = {7, 16, "No Limited", 10, 10, " sec", 0};
const HComboItemTable kBeepRepeatTable = {7, 16, "No Limited", 50, 50, "time", 0};
const HComboItemTable kBeepIntervalTable = {7, 16, "", 0, 25, " sec", 1};
const HComboItemTable kBeepLevelTable = {6, static_cast<int>(std::size(kBeepLevelItems)), "", 0, 0, "", 0};
const HComboItemTable kAckRetriesTable = {7, 16, "OFF", 10, 10, "time", 0};
const HComboItemTable kMinDigitTable = {7, 8, "", 10, 10, "", 0};
const HComboItemTable kMonitorTable = {6, static_cast<int>(std::size(kMonitorItems)), "", 0, 0, "", 0};

}  // namespace

H5ToneCommon2Data::H5ToneCommon2Data() : HFieldRecord(kCommon2Desc), m_periodicTable(kPeriodicTable)
{
    InitItemTable();
    SetDefault();
}

H5ToneCommon2Data::~H5ToneCommon2Data() = default;

void H5ToneCommon2Data::SetDefault() { DefaultValues(HFieldAccessor(m_pTable, FIELD_COUNT, nullptr)); }

void H5ToneCommon2Data::Load(const BYTE* pImage)
{
    LoadValues(HFieldAccessor(m_pTable, FIELD_COUNT, const_cast<BYTE*>(pImage)));
}

void H5ToneCommon2Data::Save(BYTE* pImage)
{
    HFieldAccessor acc(m_pTable, FIELD_COUNT, pImage);
    SaveValues(acc);
}

void H5ToneCommon2Data::InitItemTable()
{
    const HComboItem* pDummy = DummyItems();
    SetList(PERIODIC_ANI, &m_periodicTable, pDummy);
    SetList(ANI_LOCKOUT, &kLockoutTable, pDummy);
    SetList(CLEAR_TO_TRANSPOND_TIME, &kTranspondTimeTable, pDummy);
    SetList(BEEP_REPEAT, &kBeepRepeatTable, pDummy);
    SetList(BEEP_INTERVAL, &kBeepIntervalTable, pDummy);
    SetList(CALL_BEEP_LEVEL, &kBeepLevelTable, kBeepLevelItems);
    SetList(ACK_RETRIES, &kAckRetriesTable, pDummy);
    SetList(MIN_DECODE_DIGIT, &kMinDigitTable, pDummy);
    SetList(SIGNALLING_MONITOR, &kMonitorTable, kMonitorItems);
}

void H5ToneCommon2Data::SetPeriodicAniStart(int nLockout)
{
    m_periodicTable.nStart = nLockout * kPeriodicStep + kPeriodicStep;
}
