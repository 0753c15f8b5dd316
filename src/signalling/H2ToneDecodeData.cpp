/*
 * Translates the 2-tone decode entries between their packed form in the image and plain numbers
 * held in memory. One descriptor table says where each field sits and what its default is; the
 * container points a table accessor at one record after another, and each record copies its fields
 * through it. Edits touch memory only and reach the image with Save. Entry and field indexes are
 * checked on the way in, so a bad one reads as -1 or an empty text and writes nothing.
 */
#include "H2ToneDecodeData.h"

namespace {

using R = H2ToneDecodeRecord;

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
constexpr HFieldDesc Bits(int nByte, int nBit, int nWidth, int nDefault, int nInvert = 0, int nTransform = 0)
{
    // Shortens the rows for plain bit fields: a blank text, shifting left on, order 1 and not
    // read-only are the same for them all.
    return {FIELD_BITS, nByte, nBit, nWidth, nDefault, " ", nInvert, 0, 1, 0, nTransform, 0};
}

// The row number is also the index used by GetData and SetData, so rows must stay in the order of
// the record's constants. The bit is the lowest one of the field: the first four rows take bits
// 6-7, 4-5, 3 and 0-2 and so fill byte 0. The tag takes the 8 bytes from offset 11.
const HFieldDesc kDecodeDesc[H2ToneDecodeData::FIELD_ROWS] = {
    Bits(0, 6, 2, 3),
    Bits(0, 4, 2, 3),
    Bits(0, 3, 1, 0, 1),
    Bits(0, 0, 3, 7),                          // 3 beep tone
    Bits(1, 6, 2, 1),                          // 4 beep mode
    Bits(1, 4, 2, 0),                          // 5 mute mode
    Bits(1, 2, 2, 0),                          // 6 call display
    Bits(1, 0, 2, 2),
    Bits(2, 7, 1, 0, 1),
    Bits(2, 5, 2, 2),
    Bits(2, 0, 5, 0),
    Bits(3, 7, 1, 0, 1),
    Bits(3, 6, 1, 1, 1),
    Bits(3, 5, 1, 1, 1),
    Bits(4, 4, 3, 0, 0, FIELD_XFORM_VARIANT6),  // 14 LED blink: flag plus count
    Bits(4, 1, 2, 0, 0, FIELD_XFORM_VARIANT5),  // 15 LED colour: code table
    Bits(6, 4, 1, 0, 1),
    Bits(6, 5, 1, 0, 1),
    Bits(6, 6, 1, 0, 1),
    Bits(6, 7, 1, 0, 1),
    Bits(6, 0, 1, 0),
    Bits(6, 1, 1, 0),
    Bits(6, 2, 1, 0),
    Bits(6, 3, 1, 0),
    Bits(7, 4, 4, 15),                         // 24 1st tone
    Bits(7, 0, 4, 15),                         // 25 2nd tone
    Bits(8, 4, 4, 15),
    Bits(8, 0, 4, 15),
    Bits(9, 4, 4, 15),
    Bits(9, 0, 4, 15),
    Bits(10, 4, 4, 15),
    Bits(10, 0, 4, 15),
    {FIELD_TEXT, 11, 0, 8, 0, "-", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 32 tag
};

// Keeps the tag row out of the numeric access, as it has no place in the value array.
bool IsValue(int nIndex) { return nIndex >= 0 && nIndex < R::VALUE_COUNT; }

// The accessor keeps the image pointer, so the image must outlive it. SelectRecord has to be
// called before fields are read or written.
HToneCodeItemTable ImageAccessor(BYTE* pImage)
{
    HToneCodeItemTable acc(kDecodeDesc, H2ToneDecodeData::FIELD_ROWS, pImage);
    acc.SetBase(H2ToneDecodeData::RECORD_BASE);
    acc.SetRecordSize(H2ToneDecodeData::RECORD_SIZE);
    return acc;
}

}  // namespace

H2ToneDecodeRecord::H2ToneDecodeRecord() = default;

H2ToneDecodeRecord::~H2ToneDecodeRecord() = default;

void H2ToneDecodeRecord::SetDefault(const HToneCodeItemTable& acc)
{
    for (int i = 0; i < VALUE_COUNT; ++i)
        m_aValue[static_cast<std::size_t>(i)] = acc.GetDefault(i);
    m_strTag = acc.GetDefaultText(TAG_ROW);
}

void H2ToneDecodeRecord::Load(const HToneCodeItemTable& acc)
{
    for (int i = 0; i < VALUE_COUNT; ++i)
        m_aValue[static_cast<std::size_t>(i)] = acc.GetValue(i);
    m_strTag = acc.GetText(TAG_ROW);
}

void H2ToneDecodeRecord::Save(HToneCodeItemTable& acc) const
{
    for (int i = 0; i < VALUE_COUNT; ++i)
        acc.SetValue(i, m_aValue[static_cast<std::size_t>(i)]);
    acc.SetText(TAG_ROW, m_strTag);
}

int H2ToneDecodeRecord::GetData(int nIndex) const { return IsValue(nIndex) ? m_aValue[static_cast<std::size_t>(nIndex)] : -1; }

void H2ToneDecodeRecord::SetData(int nIndex, int nValue)
{
    if (IsValue(nIndex))
        m_aValue[static_cast<std::size_t>(nIndex)] = nValue;
}

// Texts are numbered separately from values: the tag is text 0, although its table row is TAG_ROW.
QString H2ToneDecodeRecord::GetText(int nIndex) const { return nIndex == 0 ? m_strTag : QString(); }

void H2ToneDecodeRecord::SetText(int nIndex, const QString& strText)
{
    if (nIndex == 0)
        m_strTag = strText;
}

// Moves a field on to its next choice and wraps at the end; FALSE means that the field has no such
// sequence.
BOOL H2ToneDecodeRecord::StepValue(int nIndex)
{
    // First and last value of each sequence; a value outside it starts the sequence again.
    int nFirst = 0;
    int nLast = 0;
    switch (nIndex) {
    case BEEP_TONE: nLast = 7; break;
    case BEEP_MODE: nLast = 1; break;
    // The field is two bits wide, but the sequence ends at 2, so a stored 3 goes to 0 at the next
    // step.
    case MUTE_MODE: nLast = 2; break;
    case CALL_DISPLAY: nLast = 3; break;
    case LED_BLINK: nLast = 4; break;
    case LED_COLOR: nFirst = 1; nLast = 3; break;
    default: return FALSE;
    }
    // No range check is needed here, as the switch lets through only the six fields named above.
    int& v = m_aValue[static_cast<std::size_t>(nIndex)];
    // A beep tone of 7 would become 8 and returns to 0. The LED colour runs 1, 2, 3, 1, and a
    // stored 0 steps to 1.
    v = (v + 1 > nLast || v + 1 < nFirst) ? nFirst : v + 1;
    return TRUE;
}

H2ToneDecodeData::H2ToneDecodeData() { SetDefault(); }

H2ToneDecodeData::~H2ToneDecodeData() = default;

const HFieldDesc* H2ToneDecodeData::GetFieldTable() { return kDecodeDesc; }

void H2ToneDecodeData::SetDefault()
{
    // Defaults come from the descriptors alone, so no image is given.
    const HToneCodeItemTable acc(kDecodeDesc, FIELD_ROWS, nullptr);
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        m_aEntry[static_cast<std::size_t>(n)].SetDefault(acc);
        // Must follow the record's SetDefault, which would overwrite the tag; entry 0 becomes
        // "DEC-01".
        m_aEntry[static_cast<std::size_t>(n)].SetText(0, QString::asprintf("DEC-%02d", n + 1));
    }
}

void H2ToneDecodeData::Load(const BYTE* pImage)
{
    // The accessor takes a writable pointer, hence the cast; loading uses only its reading calls.
    HToneCodeItemTable acc = ImageAccessor(const_cast<BYTE*>(pImage));
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        acc.SelectRecord(n);
        m_aEntry[static_cast<std::size_t>(n)].Load(acc);
    }
}

void H2ToneDecodeData::Save(BYTE* pImage) const
{
    HToneCodeItemTable acc = ImageAccessor(pImage);
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        acc.SelectRecord(n);
        m_aEntry[static_cast<std::size_t>(n)].Save(acc);
    }
}

int H2ToneDecodeData::GetData(int nEntry, int nIndex) const
{
    return IsEntry(nEntry) ? m_aEntry[static_cast<std::size_t>(nEntry)].GetData(nIndex) : -1;
}

void H2ToneDecodeData::SetData(int nEntry, int nIndex, int nValue)
{
    if (IsEntry(nEntry))
        m_aEntry[static_cast<std::size_t>(nEntry)].SetData(nIndex, nValue);
}

QString H2ToneDecodeData::GetText(int nEntry, int nIndex) const
{
    return IsEntry(nEntry) ? m_aEntry[static_cast<std::size_t>(nEntry)].GetText(nIndex) : QString();
}

BOOL H2ToneDecodeData::SetText(int nEntry, int nIndex, const QString& strText)
{
    if (!IsEntry(nEntry))
        return FALSE;
    m_aEntry[static_cast<std::size_t>(nEntry)].SetText(nIndex, strText);
    // TRUE says that the entry exists; the record itself takes a text only at index 0.
    return TRUE;
}

BOOL H2ToneDecodeData::StepValue(int nEntry, int nIndex)
{
    return IsEntry(nEntry) ? m_aEntry[static_cast<std::size_t>(nEntry)].StepValue(nIndex) : FALSE;
}

BOOL H2ToneDecodeData::IsEntryUsed(int nEntry) const
{
    if (!IsEntry(nEntry))
        return FALSE;
    const H2ToneDecodeRecord& r = m_aEntry[static_cast<std::size_t>(nEntry)];
    // One tone is enough to count as used; an entry is free only when both are NO_TONE.
    return (r.GetData(R::FIRST_TONE) == R::NO_TONE && r.GetData(R::SECOND_TONE) == R::NO_TONE) ? FALSE : TRUE;
}
