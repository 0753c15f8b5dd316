/*
 * Describes where each 2-tone option sits in the image and which choices a drop-down offers for
 * it, then moves the values between image and record through a field accessor. A record takes its
 * lists and its defaults in the constructor; Load replaces the values and Save writes them back.
 * The index ties the tables together: descriptor i, value i and list i are the same option, so an
 * entry can't move without its Field constant. Both records use byte 7301, each with its own bit
 * of it.
 */
#include "H2ToneOptionData.h"

#include "HFieldAccessor.h"
#include "HGlobalFunc.h"
#include "HGlobals.h"

namespace {

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
constexpr HFieldDesc Bits(int nByte, int nBit, int nWidth, int nDefault, int nInvert = 0)
{
    return {FIELD_BITS, nByte, nBit, nWidth, nDefault, " ", nInvert, 0, 1, 0, FIELD_XFORM_NONE, 0};
}

const HFieldDesc kDecOptDesc[H2ToneDecOptData::FIELD_COUNT] = {
    Bits(7301, 2, 1, 1, 1),   // auto reset beep
    Bits(7316, 4, 4, 0),      // number of repeat
    Bits(7316, 0, 4, 1),      // beep repeat interval
    Bits(7322, 0, 8, 0),      // call beep level
    Bits(7315, 0, 8, 6),      // auto reset time
};

// With 50 ms units the period defaults 20, 60 and 160 are 1, 3 and 8 seconds; with 10 ms units the
// delays 10 and 5 are 100 and 50 ms.
const HFieldDesc kEncOptDesc[H2ToneEncOptData::FIELD_COUNT] = {
    Bits(7302, 0, 8, 0),   Bits(7303, 0, 8, 0), Bits(7304, 0, 8, 0), Bits(7305, 0, 8, 0), Bits(7306, 0, 8, 0),
    Bits(7301, 0, 1, 1, 1),  // PTT call
    Bits(7309, 0, 8, 20),  Bits(9036, 0, 8, 60), Bits(9052, 0, 8, 160),
    Bits(7312, 0, 8, 10),  Bits(7313, 0, 8, 5),
};

// {type, count, first text, start, step, unit, decimal}
const HComboItemTable kTwoStateTable = {0, 2, "", 0, 0, "", 0};
// The 16 items match the values 0-15 of the 4-bit field in byte 7316.
const HComboItemTable kRepeatTable = {7, 16, "No Limited", 50, 50, "time", 0};
const HComboItemTable kIntervalTable = {7, 16, "", 0, 25, " sec", 1};
// The stored value is not the list position: "Not Used" comes first but is 255, and level 0 is the
// second item.
const HComboItem kLevelItems[] = {
    {"Not Used", 255, 1}, {"0", 0, 1}, {"1", 1, 1}, {"2", 2, 1}, {"3", 3, 1},
    {"4", 4, 1},          {"5", 5, 1}, {"6", 6, 1}, {"7", 7, 1}, {"8", 8, 1},
};
const HComboItemTable kLevelTable = {6, 10, "", 0, 0, "", 0};

// The stored number is one below the shown one, so "ENC No.5" is 4. Both call tables use this list
// and differ only in their count.
const HComboItem kCallItems[] = {
    {"ENC No.1", 0, 1},   {"ENC No.2", 1, 1},   {"ENC No.3", 2, 1},   {"ENC No.4", 3, 1},
    {"ENC No.5", 4, 1},   {"ENC No.6", 5, 1},   {"ENC No.7", 6, 1},   {"ENC No.8", 7, 1},
    {"ENC No.9", 8, 1},   {"ENC No.10", 9, 1},  {"ENC No.11", 10, 1}, {"ENC No.12", 11, 1},
    {"ENC No.13", 12, 1}, {"ENC No.14", 13, 1}, {"ENC No.15", 14, 1}, {"ENC No.16", 15, 1},
    {"ENC No.17", 16, 1}, {"ENC No.18", 17, 1}, {"ENC No.19", 18, 1}, {"ENC No.20", 19, 1},
    {"ENC No.21", 20, 1}, {"ENC No.22", 21, 1}, {"ENC No.23", 22, 1}, {"ENC No.24", 23, 1},
    {"ENC No.25", 24, 1}, {"ENC No.26", 25, 1}, {"ENC No.27", 26, 1}, {"ENC No.28", 27, 1},
    {"ENC No.29", 28, 1}, {"ENC No.30", 29, 1}, {"ENC No.31", 30, 1}, {"ENC No.32", 31, 1},
};
const HComboItemTable kCallTable = {6, 32, "", 0, 0, "", 0};
// The AUS CB model keeps 30 encode entries: entries 31 and 32 are not there to call.
const HComboItemTable kAusCbCallTable = {6, 30, "", 0, 0, "", 0};

}  // namespace

// The defaults set here are what Save writes when nothing has been loaded, which the option page
// relies on to write defaults.
H2ToneDecOptData::H2ToneDecOptData() : HFieldRecord(kDecOptDesc)
{
    InitItemTable();
    SetDefault();
}

H2ToneDecOptData::~H2ToneDecOptData() = default;

void H2ToneDecOptData::SetDefault() { DefaultValues(HFieldAccessor(m_pTable, FIELD_COUNT, nullptr)); }

void H2ToneDecOptData::Load(const BYTE* pImage)
{
    LoadValues(HFieldAccessor(m_pTable, FIELD_COUNT, const_cast<BYTE*>(pImage)));
}

void H2ToneDecOptData::Save(BYTE* pImage)
{
    HFieldAccessor acc(m_pTable, FIELD_COUNT, pImage);
    SaveValues(acc);
}

void H2ToneDecOptData::InitItemTable()
{
    // Values 0-3 have a list. The auto reset time has none, as it is typed into an edit.
    SetList(AUTO_RESET_BEEP, &kTwoStateTable, DummyItems());
    SetList(REPEAT_COUNT, &kRepeatTable, DummyItems());
    SetList(REPEAT_INTERVAL, &kIntervalTable, DummyItems());
    SetList(CALL_BEEP_LEVEL, &kLevelTable, kLevelItems);
}

H2ToneEncOptData::H2ToneEncOptData() : HFieldRecord(kEncOptDesc)
{
    InitItemTable();
    SetDefault();
}

H2ToneEncOptData::~H2ToneEncOptData() = default;

void H2ToneEncOptData::SetDefault() { DefaultValues(HFieldAccessor(m_pTable, FIELD_COUNT, nullptr)); }

void H2ToneEncOptData::Load(const BYTE* pImage)
{
    LoadValues(HFieldAccessor(m_pTable, FIELD_COUNT, const_cast<BYTE*>(pImage)));
}

void H2ToneEncOptData::Save(BYTE* pImage)
{
    HFieldAccessor acc(m_pTable, FIELD_COUNT, pImage);
    SaveValues(acc);
}

void H2ToneEncOptData::InitItemTable()
{
    // The choice follows the model globals as they stand when this runs, the first time in the
    // constructor.
    const bool bAusCb = IsAusCbRegion(0, g_nFirmwareVersion, g_nMarketType, g_nFirmwareType) != FALSE;
    for (int i = CALL_FIRST; i < CALL_FIRST + CALL_COUNT; ++i)
        SetList(i, bAusCb ? &kAusCbCallTable : &kCallTable, kCallItems);
    SetList(PTT_CALL, &kTwoStateTable, DummyItems());
}
