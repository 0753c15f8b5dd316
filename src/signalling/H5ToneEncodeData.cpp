/*
 * Keeps the 5-tone encode entries and moves them between memory and the image through one table of
 * field descriptions. The number of entries is fixed at construction from the region settings, and
 * the entries start with their defaults. Load reads the main records; Save writes those and then a
 * second set of records, holding a copy of each code and its digit count, which is derived from
 * the code at that moment.
 */
#include "H5ToneEncodeData.h"

#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HToneCodeItemTable.h"

namespace {

using R = H5ToneEncodeRecord;

#define ENC_ROW(offset, bit, width, def, invert) {FIELD_BITS, offset, bit, width, def, " ", invert, 0, 1, 0, FIELD_XFORM_NONE, 0}

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kEncodeDesc[R::ROW_COUNT] = {
    ENC_ROW(0, 7, 1, 0, 1),   // 0 SEL
    ENC_ROW(0, 5, 2, 0, 0),   // 1 mute mode
    ENC_ROW(0, 4, 1, 0, 1),   // 2 1st ext
    ENC_ROW(0, 3, 1, 0, 1),   // 3 over write
    ENC_ROW(0, 2, 1, 0, 1),   // 4 transpond decode
    ENC_ROW(0, 1, 1, 0, 1),   // 5 transpond beep
    ENC_ROW(0, 0, 1, 1, 1),   // 6 group digit
    ENC_ROW(1, 0, 1, 0, 1),   // 7-14 input digit 1-8
    ENC_ROW(1, 1, 1, 0, 1),
    ENC_ROW(1, 2, 1, 0, 1),
    ENC_ROW(1, 3, 1, 0, 1),
    ENC_ROW(1, 4, 1, 0, 1),
    ENC_ROW(1, 5, 1, 0, 1),
    ENC_ROW(1, 6, 1, 0, 1),
    ENC_ROW(1, 7, 1, 0, 1),
    {FIELD_TEXT, 2, 0, R::CODE_LENGTH, 15, "", 0, 0, 1, 0, FIELD_XFORM_VARIANT7, 15},   // 15 code
    {FIELD_TEXT, 6, 0, 8, 0, "-", 0, 0, 1, 0, 0, 0},                                    // 16 tag
    {FIELD_TEXT, 0, 0, R::CODE_LENGTH, 15, "", 0, 0, 1, 0, FIELD_XFORM_VARIANT8, 15},   // 17 copy of the code
    ENC_ROW(0, 4, 4, 0, 0),   // 18 number of code digits, above the copy's first digit
};
#undef ENC_ROW

// Rows 0-14 carry the same numbers as the record's values, and the loops below use one index for
// both. A row inserted among them would shift every value after it.
constexpr int kFlagRows = 15;   // rows 0-14 are values
constexpr int kCodeRow = 15;
constexpr int kTagRow = 16;
// This row and the count row lie in the second set of records, so their offsets start at 0 again.
// They may be written only after the base has been moved there.
constexpr int kCopyRow = 17;
constexpr int kCountRow = 18;

}  // namespace

// ---------------------------------------------------------------------------------------
// One entry

H5ToneEncodeRecord::~H5ToneEncodeRecord() = default;

const HFieldDesc* H5ToneEncodeRecord::Descriptors() { return kEncodeDesc; }

void H5ToneEncodeRecord::SetDefault(const HToneCodeItemTable& acc)
{
    for (int i = 0; i < kFlagRows; ++i)
        ValueRef(i) = acc.GetDefault(i);
    TextRef(TEXT_CODE) = acc.GetDefaultText(kCodeRow);
    TextRef(TEXT_TAG) = acc.GetDefaultText(kTagRow);
    TextRef(TEXT_COPY) = acc.GetDefaultText(kCopyRow);
}

// The copy and the digit count are not read back, because SaveSub makes both anew from the code.
void H5ToneEncodeRecord::Load(const HToneCodeItemTable& acc)
{
    for (int i = 0; i < kFlagRows; ++i)
        ValueRef(i) = acc.GetValue(i);
    TextRef(TEXT_CODE) = acc.GetText(kCodeRow);
    TextRef(TEXT_TAG) = acc.GetText(kTagRow);
}

void H5ToneEncodeRecord::Save(HToneCodeItemTable& acc)
{
    for (int i = 0; i < kFlagRows; ++i)
        acc.SetValue(i, ValueRef(i));
    acc.SetText(kCodeRow, TextRef(TEXT_CODE));
    acc.SetText(kTagRow, TextRef(TEXT_TAG));
}

void H5ToneEncodeRecord::SaveSub(HToneCodeItemTable& acc)
{
    TextRef(TEXT_COPY) = TextRef(TEXT_CODE);
    // The code "12345" gives a count of 5, and an empty code gives 0.
    ValueRef(DIGIT_COUNT) = static_cast<int>(TextRef(TEXT_CODE).size());
    acc.SetText(kCopyRow, TextRef(TEXT_COPY));
    // The count takes the high nibble of the first byte, which the digits leave alone.
    acc.SetValue(kCountRow, ValueRef(DIGIT_COUNT));
}

// An entry without a code cannot stay selected. Save does not do this itself, so it has to be
// called beforehand where it is wanted.
void H5ToneEncodeRecord::ClearUnused()
{
    if (TextRef(TEXT_CODE).isEmpty())
        ValueRef(SEL) = 0;
}

BOOL H5ToneEncodeRecord::StepValue(int nIndex)
{
    if (nIndex < 0 || nIndex > INPUT_DIGIT8)
        return FALSE;
    int& v = ValueRef(nIndex);
    // Mute mode runs 0, 1, 2 and back to 0. Its two bits could also hold 3, which the test sends
    // to 0 like a negative value.
    if (nIndex == MUTE_MODE)
        v = (v + 1 > 2 || v < 0) ? 0 : v + 1;
    else
        v = v == 0 ? 1 : 0;
    return TRUE;
}

// ---------------------------------------------------------------------------------------
// The entries

H5ToneEncodeData::H5ToneEncodeData()
    : H5ToneEntrySet(IsAusCbRegion(0, g_nFirmwareVersion, g_nMarketType, g_nFirmwareType) ? AUS_CB_ENTRIES : MAX_ENTRIES)
{
    SetDefault();
}

H5ToneEncodeData::~H5ToneEncodeData() = default;

void H5ToneEncodeData::SetDefault()
{
    // No image is needed, since only the defaults in the descriptions are read from this table.
    const HToneCodeItemTable acc(kEncodeDesc, H5ToneEncodeRecord::ROW_COUNT, nullptr);
    for (int n = 0; n < GetEntryCount(); ++n) {
        H5ToneEncodeRecord& entry = Entry(n);
        entry.SetDefault(acc);
        // The tag counts from 1, so entry 0 gets "ENC-01". It replaces the default text just set
        // and therefore has to come after it.
        entry.SetText(H5ToneEncodeRecord::TEXT_TAG, QString::asprintf("ENC-%02d", n + 1));
    }
    Entry(0).SetText(H5ToneEncodeRecord::TEXT_CODE, QStringLiteral("12345"));
}

void H5ToneEncodeData::Load(const BYTE* pImage)
{
    // The table takes a writable pointer because Save uses it as well; loading only reads through
    // it.
    HToneCodeItemTable acc(kEncodeDesc, H5ToneEncodeRecord::ROW_COUNT, const_cast<BYTE*>(pImage));
    acc.SetBase(FIRST_RECORD);
    acc.SetRecordSize(H5ToneEncodeRecord::RECORD_SIZE);
    for (int n = 0; n < GetEntryCount(); ++n) {
        acc.SelectRecord(n);
        Entry(n).Load(acc);
    }
}

void H5ToneEncodeData::Save(BYTE* pImage)
{
    HToneCodeItemTable acc(kEncodeDesc, H5ToneEncodeRecord::ROW_COUNT, pImage);
    acc.SetBase(FIRST_RECORD);
    acc.SetRecordSize(H5ToneEncodeRecord::RECORD_SIZE);
    for (int n = 0; n < GetEntryCount(); ++n) {
        acc.SelectRecord(n);
        Entry(n).Save(acc);
    }
    // The same table is pointed at the second set of records, with its own start and size. The
    // main records must be finished by then, as their rows would now land in the wrong place.
    acc.SetBase(FIRST_SUB_RECORD);
    acc.SetRecordSize(H5ToneEncodeRecord::SUB_RECORD_SIZE);
    for (int n = 0; n < GetEntryCount(); ++n) {
        acc.SelectRecord(n);
        Entry(n).SaveSub(acc);
    }
}

void H5ToneEncodeData::ClearUnused()
{
    for (int n = 0; n < GetEntryCount(); ++n)
        Entry(n).ClearUnused();
}

BOOL H5ToneEncodeData::SetItemText(int nEntry, int nItem, const QString& strText)
{
    if (!IsEntry(nEntry) || nItem < H5ToneEncodeRecord::CODE_ITEM || nItem > H5ToneEncodeRecord::TAG_ITEM)
        return FALSE;
    // The code and tag items follow each other in the order of the two texts, so the difference is
    // the text index.
    Entry(nEntry).SetText(nItem - H5ToneEncodeRecord::CODE_ITEM, strText);
    return TRUE;
}

// The code alone decides; a tag or the SEL flag does not make an entry used, and a number out of
// range gives FALSE.
BOOL H5ToneEncodeData::IsEntryUsed(int nEntry) const
{
    return (IsEntry(nEntry) && !Entry(nEntry).GetText(H5ToneEncodeRecord::TEXT_CODE).isEmpty())
               ? TRUE
               : FALSE;
}
