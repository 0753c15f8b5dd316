/*
 * Keeps twelve one-byte port functions and moves them between the record's values and the radio
 * image. ForEachField alone works out where a value lives; SetDefault, Load and Save hand it a
 * small action and differ in what that action does. The constructor sets up item lists and
 * defaults, so a record has valid contents before Load.
 */
#include "HDsubPortData.h"

#include <iterator>

#include "HRecordAccessor.h"

namespace {

using DP = HDsubPortData;

// Row 0 the inputs, row 1 the outputs; both one byte a port from their own base.
// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kDsubPortDesc[2] = {
    {FIELD_BITS, 0, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // input function
    {FIELD_BITS, 0, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // output function
};
// The outputs lie before the inputs in the image, although the ids put the inputs first.
constexpr int kInputBase = 685;
constexpr int kOutputBase = 679;

// Codes and positions differ: code 12 is left out, so "Tx Low Power" is at index 12 with code 13.
const HComboItem kInputItems[] = {
    {"None", 0, 1},          {"MON", 1, 1},        {"DIMMER", 2, 1},          {"Hook", 3, 1},
    {"SCAN", 4, 1},          {"G-SCAN", 5, 1},     {"Emergency", 6, 1},       {"Home", 7, 0},
    {"CH SW0", 8, 1},        {"CH SW1", 9, 1},     {"CH SW2", 10, 1},         {"CH SW3", 11, 1},
    {"Tx Low Power", 13, 1}, {"Call1", 14, 1},     {"Call2", 15, 1},          {"Call3", 16, 1},
    {"Call4", 17, 0},        {"Call5", 18, 0},     {"AF Min Vr", 19, 1},      {"Ignition", 20, 0},
    {"Ext Beep", 21, 1},     {"Mic PTT Inhibit", 22, 1}, {"ENC off", 23, 1},  {"AF Mute", 24, 1},
};
const HComboItem kOutputItems[] = {
    {"None", 0, 1},          {"Busy", 1, 1},       {"AF Mute", 2, 1},         {"ACC1", 3, 1},
    {"ACC2", 4, 1},          {"Horn Alert", 5, 1}, {"Public Address", 6, 1},  {"PTT", 7, 1},
    {"TX Power", 8, 1},      {"Emergency", 9, 1},  {"5T ACC1", 10, 1},        {"5T ACC2", 11, 1},
    {"5T ACC3", 12, 0},      {"5T ACC4", 13, 0},   {"Direct CH1", 14, 1},     {"Direct CH2", 15, 1},
    {"Direct CH3", 16, 0},   {"Direct CH4", 17, 0},
};
// The entry counts come from the arrays, so an added item is counted without a change here.
const HComboItemTable kInputTable = {6, static_cast<int>(std::size(kInputItems)), "", 0, 0, "", 0};
const HComboItemTable kOutputTable = {6, static_cast<int>(std::size(kOutputItems)), "", 0, 0, "", 0};

// Every value through the accessor, in id order.
template <class Visit>
void ForEachField(HRecordAccessor& acc, Visit visit)
{
    // With one-byte records the port index is the distance from the base. Id 2 is byte 685 + 2 =
    // 687 through row 0; id 8 is port index 8 - 6 = 2, byte 679 + 2 = 681 through row 1.
    acc.SetRecordSize(1);
    for (int nId = 0; nId < DP::FIELD_COUNT; ++nId) {
        const bool bInput = nId < DP::FIRST_OUTPUT;
        acc.SetBase(bInput ? kInputBase : kOutputBase);
        acc.SelectRecord(bInput ? nId : nId - DP::FIRST_OUTPUT);
        visit(nId, bInput ? 0 : 1);
    }
}

}  // namespace

HDsubPortData::HDsubPortData() : HFieldRecord(kDsubPortDesc)
{
    // InitItemTable is virtual, but called from this constructor it runs this class's version, not
    // one from a derived class.
    InitItemTable();
    SetDefault();
}

HDsubPortData::~HDsubPortData() = default;

void HDsubPortData::SetDefault()
{
    // Defaults come from the descriptor rows, so no image is passed.
    HRecordAccessor acc(kDsubPortDesc, 2, nullptr);
    ForEachField(acc, [&](int nId, int nRow) { m_aValues[static_cast<std::size_t>(nId)] = acc.GetDefault(nRow); });
}

void HDsubPortData::Load(const BYTE* pImage)
{
    // The cast serves the accessor's parameter type; Load reads values and sets none in the image.
    HRecordAccessor acc(kDsubPortDesc, 2, const_cast<BYTE*>(pImage));
    ForEachField(acc, [&](int nId, int nRow) { m_aValues[static_cast<std::size_t>(nId)] = acc.GetValue(nRow); });
}

void HDsubPortData::Save(BYTE* pImage)
{
    HRecordAccessor acc(kDsubPortDesc, 2, pImage);
    ForEachField(acc, [&](int nId, int nRow) { acc.SetValue(nRow, m_aValues[static_cast<std::size_t>(nId)]); });
}

void HDsubPortData::InitItemTable()
{
    for (int nId = 0; nId < FIELD_COUNT; ++nId) {
        if (nId < FIRST_OUTPUT)
            SetList(nId, &kInputTable, kInputItems);
        else
            SetList(nId, &kOutputTable, kOutputItems);
    }
}
