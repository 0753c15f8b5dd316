/*
 * Adds two conversions to the record accessor: numbers pass through the codec's coded transforms,
 * and tone-digit rows are handled nibble by nibble. FirstDigitNibble decides which text rows
 * qualify and where they start; the rest fall through to the base.
 */
#include "HToneCodeItemTable.h"

namespace {

constexpr int kEndDigit = 15;

// Nibble of the first digit of a tone-digit row: 0 (high nibble of the first byte) for
// transform 7, 1 (its low nibble) for transform 8; -1 for any other row.
int FirstDigitNibble(const HFieldDesc& d)
{
    if (d.nTransform == FIELD_XFORM_VARIANT7)
        return 0;
    if (d.nTransform == FIELD_XFORM_VARIANT8)
        return 1;
    return -1;
}

} // namespace

HToneCodeItemTable::HToneCodeItemTable(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage)
    : HRecordAccessor(pTable, nFieldCount, pImage)
{
}

int HToneCodeItemTable::GetValue(int nIndex) const
{
    return HFieldCodec::CodedFromStored(NumberRow(nIndex), HRecordAccessor::GetValue(nIndex));
}

void HToneCodeItemTable::SetValue(int nIndex, int nValue)
{
    HRecordAccessor::SetValue(nIndex, HFieldCodec::CodedToStored(NumberRow(nIndex), nValue));
}

QString HToneCodeItemTable::GetText(int nIndex) const
{
    const HFieldDesc* d = Row(nIndex);
    if (d == nullptr)
        return QString();
    const int nFirst = FirstDigitNibble(*d);
    if (nFirst < 0)
        return HRecordAccessor::GetText(nIndex);
    return GetNibbleText(*d, nFirst, [](int, int nNibble) { return DigitToChar(nNibble); });
}

// In a four-digit row with fill 15, "12A" is stored by transform 7 as 0x12, 0xAF; under transform
// 8 the digit 1 goes to the low nibble of the first byte and 0x2A follows.
void HToneCodeItemTable::SetText(int nIndex, const QString& strText)
{
    const HFieldDesc* d = WritableRow(nIndex);
    if (d == nullptr)
        return;
    const int nFirst = FirstDigitNibble(*d);
    if (nFirst < 0) {
        HRecordAccessor::SetText(nIndex, strText);
        return;
    }
    // Only the low four bits of the parameter can fill a nibble, hence the mask.
    SetNibbleText(*d, strText, nFirst, d->nParam & 0x0F, [](int, QChar ch) { return CharToDigit(ch); });
}

QChar HToneCodeItemTable::DigitToChar(int nDigit)
{
    if (nDigit >= 0 && nDigit <= 9)
        return QChar(static_cast<char16_t>('0' + nDigit));
    if (nDigit >= 10 && nDigit < kEndDigit)
        return QChar(static_cast<char16_t>('A' + nDigit - 10));
    return QChar();
}

// Letters are case-sensitive: "a" gives 15, so "1a2" reads back as "1".
int HToneCodeItemTable::CharToDigit(QChar ch)
{
    const int c = ch.unicode();
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'E')
        return c - 'A' + 10;
    return kEndDigit;
}
