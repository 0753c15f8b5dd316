/*
 * Reads and writes the ten DTMF code records through one descriptor table whose offsets count from
 * the start of a record. The table object places the accessor on each record in turn, and the
 * entry then transfers its count and digits through it. The text is the leading value: Load trims
 * it to the stored count, and Save computes the count from it. DtmfStorableCode sets which
 * characters can be stored, for these records and for the ANI code.
 */
#include "HDtmfCodeTable.h"

namespace {

enum : int { kCountRow = 0, kDigitRow = 1, kRows = 2 };
// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kCodeDesc[kRows] = {
    {FIELD_BITS, 0, 4, 4, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},                        // digit count
    {FIELD_TEXT, 0, 0, DTMF_CODE_MAX_DIGITS, 0, " ", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // digits, pad 0
};

// Accepts a-d too, but leaves the character as it is, so the caller has to store the upper-case
// form.
bool IsDtmfChar(QChar ch)
{
    const ushort c = ch.toUpper().unicode();
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'D') || c == '*' || c == '#';
}

}  // namespace

QString DtmfStorableCode(const QString& strText, int nMax)
{
    QString strCode;
    for (const QChar ch : strText) {
        // The limit counts accepted characters only: "1-2-3" with nMax 2 gives "12". An nMax of 0
        // gives an empty text.
        if (strCode.size() >= nMax)
            break;
        if (IsDtmfChar(ch))
            strCode += ch.toUpper();
    }
    return strCode;
}

HDtmfCodeEntry::HDtmfCodeEntry() = default;
HDtmfCodeEntry::~HDtmfCodeEntry() = default;

void HDtmfCodeEntry::SetDefault(const HDtmfCodeAccessor& acc)
{
    m_nCount = acc.GetDefault(kCountRow);
    m_strCode = acc.GetDefaultText(kDigitRow);
}

void HDtmfCodeEntry::Load(const HDtmfCodeAccessor& acc)
{
    m_nCount = acc.GetValue(kCountRow);
    // The count must be read first. It is one nibble, so at most 15, and a count of 0 leaves an
    // empty text.
    m_strCode = acc.GetText(kDigitRow).left(m_nCount);
}

void HDtmfCodeEntry::Save(HDtmfCodeAccessor& acc)
{
    // Filtering comes before counting, so a dropped character is never included in the stored
    // count; a count set through SetData is replaced.
    m_strCode = DtmfStorableCode(m_strCode);
    m_nCount = static_cast<int>(m_strCode.size());
    acc.SetValue(kCountRow, m_nCount);
    acc.SetText(kDigitRow, m_strCode);
}

int HDtmfCodeEntry::GetData(int nIndex) const { return nIndex == DIGIT_COUNT ? m_nCount : -1; }

void HDtmfCodeEntry::SetData(int nIndex, int nValue)
{
    if (nIndex == DIGIT_COUNT)
        m_nCount = nValue;
}

QString HDtmfCodeEntry::GetText(int nIndex) const { return nIndex == 0 ? m_strCode : QString(); }

void HDtmfCodeEntry::SetText(int nIndex, const QString& strText)
{
    if (nIndex == 0)
        m_strCode = strText;
}

HDtmfCodeTable::HDtmfCodeTable() { SetDefault(); }
HDtmfCodeTable::~HDtmfCodeTable() = default;

void HDtmfCodeTable::SetDefault()
{
    // Defaults are the same for every entry, so no base or record is selected.
    const HDtmfCodeAccessor acc(kCodeDesc, kRows, nullptr);
    for (HDtmfCodeEntry& e : m_aEntry)
        e.SetDefault(acc);
}

void HDtmfCodeTable::Load(const BYTE* pImage)
{
    HDtmfCodeAccessor acc(kCodeDesc, kRows, const_cast<BYTE*>(pImage));
    // Record n starts at 786 + n * 8: entry 3 at byte 810, and the last, entry 9, at 858, ending
    // at 865.
    acc.SetBase(FIRST_BYTE);
    acc.SetRecordSize(RECORD_SIZE);
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        acc.SelectRecord(n);
        m_aEntry[n].Load(acc);
    }
}

void HDtmfCodeTable::Save(BYTE* pImage)
{
    HDtmfCodeAccessor acc(kCodeDesc, kRows, pImage);
    acc.SetBase(FIRST_BYTE);
    acc.SetRecordSize(RECORD_SIZE);
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        // The entry does not know its own number, so the accessor must be moved to the record
        // before each Save.
        acc.SelectRecord(n);
        m_aEntry[n].Save(acc);
    }
}

// The entry number is checked here and the index inside the entry, so either one out of range
// gives -1.
int HDtmfCodeTable::GetData(int nEntry, int nIndex) const { return IsEntry(nEntry) ? m_aEntry[nEntry].GetData(nIndex) : -1; }

void HDtmfCodeTable::SetData(int nEntry, int nIndex, int nValue)
{
    if (IsEntry(nEntry))
        m_aEntry[nEntry].SetData(nIndex, nValue);
}

QString HDtmfCodeTable::GetText(int nEntry, int nIndex) const
{
    return IsEntry(nEntry) ? m_aEntry[nEntry].GetText(nIndex) : QString();
}

void HDtmfCodeTable::SetText(int nEntry, int nIndex, const QString& strText)
{
    if (IsEntry(nEntry))
        m_aEntry[nEntry].SetText(nIndex, strText);
}
