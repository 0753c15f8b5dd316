/*
 * Reads and writes a 27-value record at bytes 644 to 669 of the radio image and picks the function
 * list its keys offer. One table row per value gives its place and default, so loading, saving and
 * defaulting all go through an accessor built over that table. The list choice rests on the global
 * firmware, market and region values at the time of the call, so InitItemTable has to run again
 * once another image has changed them.
 */
#include "HKeyFuncData.h"

#include "HFieldAccessor.h"
#include "HGlobalFunc.h"
#include "HGlobals.h"

namespace {

// A press takes a whole byte, bit 0 with width 8, so key 6 lies at byte 650 and key 23 at byte
// 667.
constexpr HFieldDesc KeyRow(int nKey, int nDefault)
{
    return {FIELD_BITS, 644 + nKey, 0, 8, nDefault, "", 0, 0, 1, 0, 0, 0};
}

// The row order is the value number that GetData and SetData take, so rows cannot be swapped.
// Values 24 and 25 share byte 668 as two halves of four bits.
const HFieldDesc kKeyFuncTable[27] = {
    KeyRow(0, 1),  KeyRow(1, 2),  KeyRow(2, 5),  KeyRow(3, 0),  KeyRow(4, 12), KeyRow(5, 13),
    KeyRow(6, 53), KeyRow(7, 0),  KeyRow(8, 0),  KeyRow(9, 0),  KeyRow(10, 0), KeyRow(11, 0),
    KeyRow(12, 0), KeyRow(13, 0), KeyRow(14, 0), KeyRow(15, 0), KeyRow(16, 0), KeyRow(17, 0),
    KeyRow(18, 0), KeyRow(19, 0), KeyRow(20, 0), KeyRow(21, 0), KeyRow(22, 0), KeyRow(23, 0),
    {FIELD_BITS, 668, 4, 4, 3, "", 0, 0, 1, 0, 0, 0},  // 24
    {FIELD_BITS, 668, 0, 4, 0, "", 0, 0, 1, 0, 0, 0},  // 25
    {FIELD_BITS, 669, 4, 4, 9, "", 0, 0, 1, 0, 0, 0},  // 26
};

// Functions 0-58, the same in every list; a 0 marks a function no radio offers.
#define KEY_FUNCTION_ROWS                                                                                  \
    {"None", 0, 1}, {"MON", 1, 1}, {"DIMMER", 2, 1}, {"SCAN", 3, 1}, {"DW", 4, 1}, {"LOW", 5, 1},           \
    {"TA", 6, 1}, {"TXSAVE Disable", 7, 0}, {"Encryption", 8, 1}, {"Follow-Me DW", 9, 1},                 \
    {"Group Up", 10, 1}, {"Group Down", 11, 1}, {"Channel Up", 12, 1}, {"Channel Down", 13, 1},           \
    {"SET", 14, 1}, {"RESET", 15, 1}, {"CALL 1", 16, 1}, {"CALL 2", 17, 1}, {"CALL 3", 18, 1},            \
    {"CALL 4", 19, 0}, {"CALL 5", 20, 0}, {"Code Up", 21, 1}, {"Code Down", 22, 1}, {"Code SET", 23, 1},  \
    {"Speed Dial", 24, 1}, {"Emergency", 25, 1}, {"LCD INV", 26, 0}, {"Option SW", 27, 1},                \
    {"Option SW2", 28, 0}, {"HOME", 29, 0}, {"Selecable Tone", 30, 0}, {"Horn Alert", 31, 1},            \
    {"Public Address", 32, 1}, {"Noise Branker", 33, 0}, {"Key Lock", 34, 1}, {"Follow-Me SCAN", 35, 1},  \
    {"Ext ACC1", 36, 1}, {"Ext ACC2", 37, 1}, {"Direct CH#1", 38, 1}, {"Direct CH#2", 39, 1},             \
    {"Direct CH#3", 40, 0}, {"Direct CH#4", 41, 0}, {"REC/PLAY", 42, 0}, {"SQL SET", 43, 1},              \
    {"AF Min Vr", 44, 1}, {"Status SET", 45, 0}, {"Status Up", 46, 0}, {"Status Down", 47, 0},            \
    {"Status Check", 48, 0}, {"Audio PC(PIT)", 49, 0}, {"Lone Worker", 50, 1}, {"DTMF CODE SET", 51, 1},  \
    {"TA SCAN", 52, 1}, {"SQL OFF", 53, 1}, {"SCAN SET", 54, 1}, {"Group SCAN Set", 55, 1},               \
    {"Group SCAN", 56, 1}, {"CC UP", 57, 1}, {"CC Down", 58, 1}
// The standard list is the first 62 rows of this one.
const HComboItem kKeyFunctions[] = {
    KEY_FUNCTION_ROWS, {"Duty", 59, 1}, {"Direct CH Entry", 60, 1}, {"Call", 61, 1},
    {"CB SCAN Mode Sel", 62, 1}, {"CB PRI ch Set", 63, 1}, {"CB CTCSS/DCS Set", 64, 1},
};
// Differs from the standard list in row 59 only, and has the same 62 rows, which is why it can go
// with kStandardTable.
const HComboItem kKeyFunctionsEarly[] = {
    KEY_FUNCTION_ROWS, {"Selectable DSP", 59, 0}, {"Direct CH Entry", 60, 1}, {"Call", 61, 1},
};
#undef KEY_FUNCTION_ROWS
// The second number is the row count: 59 shared rows plus 3 make 62, and three CB rows more make
// 65. It must not exceed the array the table is paired with.
const HComboItemTable kStandardTable = {6, 62, "None", 0, 0, "", 0};
const HComboItemTable kAusCbTable = {6, 65, "None", 0, 0, "", 0};

constexpr int kEarlyListFirmware = 128;

}  // namespace

HKeyFuncData::HKeyFuncData() : HFieldRecord(kKeyFuncTable)
{
    InitItemTable();
    SetDefault();
}

HKeyFuncData::~HKeyFuncData() = default;

void HKeyFuncData::SetDefault() { DefaultValues(HFieldAccessor(m_pTable, FIELD_COUNT, nullptr)); }

void HKeyFuncData::Load(const BYTE* pImage) { LoadValues(HFieldAccessor(m_pTable, FIELD_COUNT, const_cast<BYTE*>(pImage))); }

void HKeyFuncData::Save(BYTE* pImage)
{
    HFieldAccessor acc(m_pTable, FIELD_COUNT, pImage);
    SaveValues(acc);
}

void HKeyFuncData::InitItemTable()
{
    const HComboItemTable* pTable = &kStandardTable;
    const HComboItem* pItems = kKeyFunctions;
    // The firmware is tested first, so a version such as 127 gets the early list even in the AUS
    // CB region.
    if (g_nFirmwareVersion < kEarlyListFirmware)
        pItems = kKeyFunctionsEarly;
    else if (IsAusCbRegion(0, g_nFirmwareVersion, g_nMarketType, g_nFirmwareType))
        pTable = &kAusCbTable;
    for (int i = 0; i < KEY_COUNT; ++i)
        SetList(i, pTable, pItems);
}
