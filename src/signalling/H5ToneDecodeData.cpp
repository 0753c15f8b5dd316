#include "H5ToneDecodeData.h"

#include "H5ToneSystemData.h"
#include "HToneCodeItemTable.h"

namespace {

using R = H5ToneDecodeRecord;

#define DEC_ROW(offset, bit, width, def, invert, xform) {FIELD_BITS, offset, bit, width, def, " ", invert, 0, 1, 0, xform, 0}

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kDecodeDesc[R::ROW_COUNT] = {
    DEC_ROW(0, 6, 2, 3, 0, FIELD_XFORM_NONE),       // 0 stun
    DEC_ROW(0, 4, 2, 0, 0, FIELD_XFORM_NONE),       // 1 scan
    DEC_ROW(0, 3, 1, 0, 0, FIELD_XFORM_NONE),       // 2 emg
    DEC_ROW(0, 0, 3, 7, 0, FIELD_XFORM_NONE),       // 3 beep tone
    DEC_ROW(1, 6, 2, 1, 0, FIELD_XFORM_NONE),       // 4 beep mode
    DEC_ROW(1, 4, 2, 0, 0, FIELD_XFORM_NONE),       // 5 mute mode
    DEC_ROW(1, 2, 2, 0, 0, FIELD_XFORM_NONE),       // 6 CALL disp
    DEC_ROW(1, 0, 2, 0, 0, FIELD_XFORM_NONE),       // 7 ID
    DEC_ROW(2, 7, 1, 0, 1, FIELD_XFORM_NONE),       // 8 auto TX
    DEC_ROW(2, 5, 2, 2, 0, FIELD_XFORM_NONE),       // 9 transpond kind
    DEC_ROW(2, 0, 5, 0, 0, FIELD_XFORM_NONE),       // 10 transpond encode entry
    DEC_ROW(3, 7, 1, 0, 1, FIELD_XFORM_NONE),       // 11 ST req
    DEC_ROW(3, 6, 1, 1, 1, FIELD_XFORM_NONE),       // 12 emg off
    DEC_ROW(3, 5, 1, 1, 1, FIELD_XFORM_NONE),       // 13 PTT INH
    DEC_ROW(3, 4, 1, 0, 1, FIELD_XFORM_NONE),       // 14 TX LED
    DEC_ROW(4, 4, 3, 0, 0, FIELD_XFORM_VARIANT6),   // 15 LED blink: present flag plus value - 1
    DEC_ROW(4, 1, 2, 0, 0, FIELD_XFORM_VARIANT5),   // 16 LED color: code table
    DEC_ROW(6, 7, 1, 0, 1, FIELD_XFORM_NONE),       // 17-20 ACC control 4-1 in use
    DEC_ROW(6, 6, 1, 0, 1, FIELD_XFORM_NONE),
    DEC_ROW(6, 5, 1, 0, 1, FIELD_XFORM_NONE),
    DEC_ROW(6, 4, 1, 0, 1, FIELD_XFORM_NONE),
    DEC_ROW(6, 3, 1, 0, 0, FIELD_XFORM_NONE),       // 21-24 ACC control 4-1 on
    DEC_ROW(6, 2, 1, 0, 0, FIELD_XFORM_NONE),
    DEC_ROW(6, 1, 1, 0, 0, FIELD_XFORM_NONE),
    DEC_ROW(6, 0, 1, 0, 0, FIELD_XFORM_NONE),
    DEC_ROW(3, 2, 2, 0, 0, FIELD_XFORM_NONE),       // 25 alert tone
    DEC_ROW(3, 0, 2, 0, 0, FIELD_XFORM_NONE),       // 26 alert tone repetitions
    {FIELD_TEXT, 7, 0, R::CODE_LENGTH, 15, "", 0, 0, 1, 0, FIELD_XFORM_VARIANT7, 15},   // 27 code
    {FIELD_TEXT, 11, 0, 8, 0, "-", 0, 0, 1, 0, 0, 0},                                   // 28 tag, padded with 0
};
#undef DEC_ROW

constexpr int kCodeRow = 27;
constexpr int kTagRow = 28;
constexpr int kAccPorts = 4;

// The number of values a stepped setting takes; 0 for a value that does not step.
int StepLimit(int nIndex)
{
    switch (nIndex) {
    case R::STUN: return 4;
    case R::SCAN: return 3;
    case R::EMG:
    case R::AUTO_TX:
    case R::ST_REQ:
    case R::EMG_OFF:
    case R::PTT_INH:
    case R::TX_LED:
    case R::BEEP_MODE: return 2;   // "Step" can be stored but is never stepped to
    case R::BEEP_TONE: return 8;
    case R::MUTE_MODE: return 3;
    case R::CALL_DISP: return 4;
    case R::ID: return 3;
    case R::LED_BLINK: return 5;
    case R::LED_COLOR: return 4;
    default: break;
    }
    if (nIndex >= R::ACC_CONTROL4 && nIndex <= R::ACC_CONTROL1)
        return 3;
    return 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// One entry

H5ToneDecodeRecord::~H5ToneDecodeRecord() = default;

const HFieldDesc* H5ToneDecodeRecord::Descriptors() { return kDecodeDesc; }

void H5ToneDecodeRecord::SetDefault(const HToneCodeItemTable& acc)
{
    for (int i = 0; i < STORED_VALUES; ++i)
        ValueRef(i) = acc.GetDefault(i);
    AccFromRows();
    TextRef(TEXT_CODE) = acc.GetDefaultText(kCodeRow);
    TextRef(TEXT_TAG) = acc.GetDefaultText(kTagRow);
}

void H5ToneDecodeRecord::Load(const HToneCodeItemTable& acc)
{
    for (int i = 0; i < STORED_VALUES; ++i)
        ValueRef(i) = acc.GetValue(i);
    if (ValueRef(SCAN) > 2)
        ValueRef(SCAN) = 0;
    AccFromRows();
    TextRef(TEXT_CODE) = acc.GetText(kCodeRow);
    TextRef(TEXT_TAG) = acc.GetText(kTagRow);
}

void H5ToneDecodeRecord::Save(HToneCodeItemTable& acc)
{
    RowsFromAcc();
    for (int i = 0; i < STORED_VALUES; ++i)
        acc.SetValue(i, ValueRef(i));
    acc.SetText(kCodeRow, TextRef(TEXT_CODE));
    acc.SetText(kTagRow, TextRef(TEXT_TAG));
}

// ACC control k: 0 not in use, else 1 + its state.
void H5ToneDecodeRecord::AccFromRows()
{
    for (int k = 0; k < kAccPorts; ++k) {
        const bool bUsed = ValueRef(ACC_USED4 + k) == 1;
        ValueRef(ACC_CONTROL4 + k) = bUsed ? ValueRef(ACC_STATE4 + k) + 1 : 0;
    }
}

// A control out of use keeps the state bit it had.
void H5ToneDecodeRecord::RowsFromAcc()
{
    for (int k = 0; k < kAccPorts; ++k) {
        const int v = ValueRef(ACC_CONTROL4 + k);
        ValueRef(ACC_USED4 + k) = v != 0 ? 1 : 0;
        if (v != 0)
            ValueRef(ACC_STATE4 + k) = v - 1;
    }
}

BOOL H5ToneDecodeRecord::StepValue(int nIndex)
{
    const int nLimit = StepLimit(nIndex);
    if (nLimit == 0)
        return FALSE;
    int& v = ValueRef(nIndex);
    v = (v + 1 >= nLimit || v < 0) ? 0 : v + 1;
    return TRUE;
}

// ---------------------------------------------------------------------------------------
// The nine entries

H5ToneDecodeData::H5ToneDecodeData() : H5ToneEntrySet(ENTRY_COUNT) { SetDefault(); }

H5ToneDecodeData::~H5ToneDecodeData() = default;

void H5ToneDecodeData::SetDefault()
{
    const HToneCodeItemTable acc(kDecodeDesc, H5ToneDecodeRecord::ROW_COUNT, nullptr);
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        H5ToneDecodeRecord& entry = Entry(n);
        entry.SetDefault(acc);
        entry.SetText(H5ToneDecodeRecord::TEXT_TAG, QString::asprintf("DEC-%02d", n + 1));
    }
}

void H5ToneDecodeData::Load(const BYTE* pImage)
{
    HToneCodeItemTable acc(kDecodeDesc, H5ToneDecodeRecord::ROW_COUNT, const_cast<BYTE*>(pImage));
    acc.SetBase(FIRST_RECORD);
    acc.SetRecordSize(H5ToneDecodeRecord::RECORD_SIZE);
    for (int n = 0; n < INDIVIDUAL_ENTRIES; ++n) {
        acc.SelectRecord(n);
        Entry(n).Load(acc);
    }
    acc.SetBase(GROUP_RECORD);
    acc.SelectRecord(0);
    Entry(GROUP_ENTRY).Load(acc);
}

void H5ToneDecodeData::Save(BYTE* pImage)
{
    H5ToneSystemData systems;
    systems.Load(pImage);
    HToneCodeItemTable acc(kDecodeDesc, H5ToneDecodeRecord::ROW_COUNT, pImage);
    acc.SetBase(FIRST_RECORD);
    acc.SetRecordSize(H5ToneDecodeRecord::RECORD_SIZE);
    for (int n = 0; n < INDIVIDUAL_ENTRIES; ++n) {
        acc.SelectRecord(n);
        Entry(n).Save(acc);
        // A code erased takes the entry out of every system at once.
        if (!IsEntryUsed(n)) {
            for (int s = 0; s < H5ToneSystemData::ENTRY_COUNT; ++s)
                systems.SetData(s, HToneSystemRecord::DECODE_FIRST + n, 0);
        }
    }
    systems.Save(pImage);
    // The group code belongs to no decode slot.
    acc.SetBase(GROUP_RECORD);
    acc.SelectRecord(0);
    Entry(GROUP_ENTRY).Save(acc);
}

BOOL H5ToneDecodeData::IsEntryUsed(int nEntry) const
{
    return (IsEntry(nEntry) && !Entry(nEntry).GetText(H5ToneDecodeRecord::TEXT_CODE).isEmpty())
               ? TRUE
               : FALSE;
}
