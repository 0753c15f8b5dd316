/*
 * Keeps the 2-tone encode entries as plain numbers and a tag, and moves them to and from packed
 * bits in the image through one field table. Load reads the main records only. Save writes the
 * main records first and then a second area with a digit count and a copy of the digits, both
 * worked out afresh from the main digits. Load, Save and ClearUnused cover the number of entries
 * the current radio supports, while SetDefault fills the whole array.
 */
#include "H2ToneEncodeData.h"

#include "HGlobalFunc.h"
#include "HGlobals.h"

namespace {

using R = H2ToneEncodeRecord;

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
constexpr HFieldDesc Bits(int nByte, int nBit, int nWidth, int nDefault, int nInvert = 0)
{
    // nBit is the lowest bit of the field: byte 2 with bit 4 and width 4 is the high half of that
    // byte, and with bit 0 the low half.
    return {FIELD_BITS, nByte, nBit, nWidth, nDefault, " ", nInvert, 0, 1, 0, FIELD_XFORM_NONE, 0};
}

// Rows 0-23 in the 18-byte record, 24-32 in the 6-byte copy.
const HFieldDesc kEncodeDesc[H2ToneEncodeData::FIELD_ROWS] = {
    Bits(0, 7, 1, 1, 1),   // 0 SEL
    Bits(0, 5, 2, 3),
    Bits(0, 4, 1, 0),
    Bits(0, 3, 1, 0, 1),
    Bits(0, 2, 1, 1),
    Bits(0, 1, 1, 1),
    Bits(0, 0, 1, 0),
    Bits(1, 0, 1, 0, 1),
    Bits(1, 1, 1, 0, 1),
    Bits(1, 2, 1, 1),
    Bits(1, 3, 1, 1),
    Bits(1, 4, 1, 1),
    Bits(1, 5, 1, 1),
    Bits(1, 6, 1, 1),
    Bits(1, 7, 1, 1),
    Bits(2, 4, 4, 15),     // 15 1st tone
    Bits(2, 0, 4, 15),     // 16 2nd tone
    Bits(3, 4, 4, 15),
    Bits(3, 0, 4, 15),
    Bits(4, 4, 4, 15),
    Bits(4, 0, 4, 15),
    Bits(5, 4, 4, 15),
    Bits(5, 0, 4, 15),
    {FIELD_TEXT, 6, 0, 8, 0, "-", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 23 tag
    Bits(0, 4, 4, 0),      // 24 number of digits
    Bits(0, 0, 4, 15),     // 25-32 the digits again
    Bits(1, 4, 4, 15),
    Bits(1, 0, 4, 15),
    Bits(2, 4, 4, 15),
    Bits(2, 0, 4, 15),
    Bits(3, 4, 4, 15),
    Bits(3, 0, 4, 15),
    Bits(4, 4, 4, 15),
};

// Eight digits, rows 15 to 22, matching the eight copy rows 25 to 32. SaveSub relies on both runs
// having the same length and order.
constexpr int kDigits = R::LAST_DIGIT - R::FIRST_TONE + 1;

bool IsValue(int nIndex) { return nIndex >= 0 && nIndex < R::VALUE_COUNT; }

// Both areas share the one field table; base and record size decide which area is addressed. Use
// rows 0-23 with the main area and 24-32 with the copy, since their byte offsets overlap.
HToneCodeItemTable ImageAccessor(BYTE* pImage, int nBase, int nSize)
{
    HToneCodeItemTable acc(kEncodeDesc, H2ToneEncodeData::FIELD_ROWS, pImage);
    acc.SetBase(nBase);
    acc.SetRecordSize(nSize);
    return acc;
}

}  // namespace

H2ToneEncodeRecord::H2ToneEncodeRecord() = default;

H2ToneEncodeRecord::~H2ToneEncodeRecord() = default;

// Covers the rows before the tag and the tag itself. Count and copy are left alone, as SaveSub
// works them out before writing them.
void H2ToneEncodeRecord::SetDefault(const HToneCodeItemTable& acc)
{
    for (int i = 0; i < TAG_ROW; ++i)
        m_aValue[static_cast<std::size_t>(i)] = acc.GetDefault(i);
    m_strTag = acc.GetDefaultText(TAG_ROW);
}

// Count and copy rows are not read, so after a load they do not reflect the new digits until
// SaveSub runs.
void H2ToneEncodeRecord::Load(const HToneCodeItemTable& acc)
{
    for (int i = 0; i < TAG_ROW; ++i)
        m_aValue[static_cast<std::size_t>(i)] = acc.GetValue(i);
    m_strTag = acc.GetText(TAG_ROW);
}

void H2ToneEncodeRecord::Save(HToneCodeItemTable& acc) const
{
    for (int i = 0; i < TAG_ROW; ++i)
        acc.SetValue(i, m_aValue[static_cast<std::size_t>(i)]);
    acc.SetText(TAG_ROW, m_strTag);
}

// Refreshes the copy and the count in the record itself, which is why it is not const. Digits 0
// and 1 followed by six NO_TONE values give count 2, so the copy starts with bytes 0x20 and 0x1F.
// Each digit other than NO_TONE counts, even one that stands after a gap.
void H2ToneEncodeRecord::SaveSub(HToneCodeItemTable& acc)
{
    int nCount = 0;
    for (int i = 0; i < kDigits; ++i) {
        const int nDigit = m_aValue[static_cast<std::size_t>(FIRST_TONE + i)];
        m_aValue[static_cast<std::size_t>(COPY_FIRST + i)] = nDigit;
        if (nDigit != NO_TONE)
            ++nCount;
    }
    // Must be set before the loop below, which starts with this row.
    m_aValue[DIGIT_COUNT] = nCount;
    for (int i = DIGIT_COUNT; i < VALUE_COUNT; ++i)
        acc.SetValue(i, m_aValue[static_cast<std::size_t>(i)]);
}

// Only the selection is cleared; a second tone without a first one stays in the record.
void H2ToneEncodeRecord::ClearUnused()
{
    if (m_aValue[FIRST_TONE] == NO_TONE)
        m_aValue[SEL] = 0;
}

int H2ToneEncodeRecord::GetData(int nIndex) const { return IsValue(nIndex) ? m_aValue[static_cast<std::size_t>(nIndex)] : -1; }

void H2ToneEncodeRecord::SetData(int nIndex, int nValue)
{
    if (IsValue(nIndex))
        m_aValue[static_cast<std::size_t>(nIndex)] = nValue;
}

QString H2ToneEncodeRecord::GetText(int nIndex) const { return nIndex == 0 ? m_strTag : QString(); }

void H2ToneEncodeRecord::SetText(int nIndex, const QString& strText)
{
    if (nIndex == 0)
        m_strTag = strText;
}

// SEL is the only value with choices here, and any nonzero value steps to 0.
BOOL H2ToneEncodeRecord::StepValue(int nIndex)
{
    if (nIndex != SEL)
        return FALSE;
    m_aValue[SEL] = m_aValue[SEL] == 0 ? 1 : 0;
    return TRUE;
}

H2ToneEncodeData::H2ToneEncodeData() { SetDefault(); }

H2ToneEncodeData::~H2ToneEncodeData() = default;

const HFieldDesc* H2ToneEncodeData::GetFieldTable() { return kEncodeDesc; }

// Worked out from the global radio settings on each call, so the answer follows them if they
// change. Entries past the count keep what they hold and are not saved.
int H2ToneEncodeData::GetEntryCount() const
{
    return IsAusCbRegion(0, g_nFirmwareVersion, g_nMarketType, g_nFirmwareType) ? AUS_CB_ENTRIES : MAX_ENTRIES;
}

void H2ToneEncodeData::SetDefault()
{
    // Only the table's defaults are read, so no image is needed.
    const HToneCodeItemTable acc(kEncodeDesc, FIELD_ROWS, nullptr);
    for (int n = 0; n < MAX_ENTRIES; ++n) {
        m_aEntry[static_cast<std::size_t>(n)].SetDefault(acc);
        m_aEntry[static_cast<std::size_t>(n)].SetText(0, QString::asprintf("ENC-%02d", n + 1));
    }
    // The first entry starts out with tones 0 and 1, the others with none. This has to come after
    // the loop, which resets each entry.
    m_aEntry[0].SetData(R::FIRST_TONE, 0);
    m_aEntry[0].SetData(R::SECOND_TONE, 1);
}

void H2ToneEncodeData::Load(const BYTE* pImage)
{
    // The accessor wants a writable pointer, hence the cast; the record's Load takes the accessor
    // as const and only gets values from it.
    HToneCodeItemTable acc = ImageAccessor(const_cast<BYTE*>(pImage), RECORD_BASE, RECORD_SIZE);
    for (int n = 0; n < GetEntryCount(); ++n) {
        acc.SelectRecord(n);
        m_aEntry[static_cast<std::size_t>(n)].Load(acc);
    }
}

void H2ToneEncodeData::Save(BYTE* pImage)
{
    // Fetched once so that both passes cover the same entries.
    const int nCount = GetEntryCount();
    HToneCodeItemTable acc = ImageAccessor(pImage, RECORD_BASE, RECORD_SIZE);
    for (int n = 0; n < nCount; ++n) {
        acc.SelectRecord(n);
        m_aEntry[static_cast<std::size_t>(n)].Save(acc);
    }
    HToneCodeItemTable copy = ImageAccessor(pImage, COPY_BASE, COPY_SIZE);
    for (int n = 0; n < nCount; ++n) {
        copy.SelectRecord(n);
        m_aEntry[static_cast<std::size_t>(n)].SaveSub(copy);
    }
}

void H2ToneEncodeData::ClearUnused()
{
    for (int n = 0; n < GetEntryCount(); ++n)
        m_aEntry[static_cast<std::size_t>(n)].ClearUnused();
}

int H2ToneEncodeData::GetData(int nEntry, int nIndex) const
{
    return IsEntry(nEntry) ? m_aEntry[static_cast<std::size_t>(nEntry)].GetData(nIndex) : -1;
}

void H2ToneEncodeData::SetData(int nEntry, int nIndex, int nValue)
{
    if (IsEntry(nEntry))
        m_aEntry[static_cast<std::size_t>(nEntry)].SetData(nIndex, nValue);
}

QString H2ToneEncodeData::GetText(int nEntry, int nIndex) const
{
    return IsEntry(nEntry) ? m_aEntry[static_cast<std::size_t>(nEntry)].GetText(nIndex) : QString();
}

void H2ToneEncodeData::SetText(int nEntry, int nIndex, const QString& strText)
{
    if (IsEntry(nEntry))
        m_aEntry[static_cast<std::size_t>(nEntry)].SetText(nIndex, strText);
}

// TAG_ROW becomes text 0, the tag. Another row gives an index the record ignores, and the result
// is TRUE all the same.
BOOL H2ToneEncodeData::SetTextByRow(int nEntry, int nRow, const QString& strText)
{
    SetText(nEntry, nRow - R::TAG_ROW, strText);
    return TRUE;
}

BOOL H2ToneEncodeData::StepValue(int nEntry, int nIndex)
{
    return IsEntry(nEntry) ? m_aEntry[static_cast<std::size_t>(nEntry)].StepValue(nIndex) : FALSE;
}

// Either tone is enough, so an entry with only a second tone counts as used although ClearUnused
// would unselect it.
BOOL H2ToneEncodeData::IsEntryUsed(int nEntry) const
{
    if (!IsEntry(nEntry))
        return FALSE;
    const H2ToneEncodeRecord& r = m_aEntry[static_cast<std::size_t>(nEntry)];
    return (r.GetData(R::FIRST_TONE) == R::NO_TONE && r.GetData(R::SECOND_TONE) == R::NO_TONE) ? FALSE : TRUE;
}
