/*
 * Converts the serial number between text and nibbles, with a letter code for the second character
 * and hexadecimal digits for the others. The base class helpers call back with the character
 * position, which selects the code, so "1C" becomes the nibbles 1 and 1.
 */
#include "HMarketingAccessor.h"

namespace {

constexpr int kLetterPosition = 1;

QChar NibbleToLetter(int nNibble)
{
    // The second base skips two letters: 12 gives N, 13 gives 'D' + 13 = Q.
    return QChar(static_cast<char16_t>(nNibble <= 12 ? 'B' + nNibble : 'D' + nNibble));
}

int LetterToNibble(QChar ch)
{
    // Expects an upper-case letter; N gives 12 and Q gives 13.
    const int c = ch.unicode();
    return c < 'O' ? c - 'B' : c - 'D';
}

} // namespace

HMarketingAccessor::HMarketingAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage)
    : HRecordAccessor(pTable, nFieldCount, pImage)
{
}

QString HMarketingAccessor::GetText(int nIndex) const
{
    const HFieldDesc* d = Row(nIndex);
    if (d == nullptr)
        return QString();
    return GetNibbleText(*d, 0, [this](int j, int nNibble) {
        return j == kLetterPosition ? NibbleToLetter(nNibble) : DecodeChar(static_cast<BYTE>(nNibble));
    });
}

void HMarketingAccessor::SetText(int nIndex, const QString& strText)
{
    const HFieldDesc* d = WritableRow(nIndex);
    if (d == nullptr)
        return;
    // A pad nibble of 0 reads back as B in the letter position and as 0 elsewhere.
    SetNibbleText(*d, strText, 0, d->nTransform & 0x0F, [this](int j, QChar ch) {
        return j == kLetterPosition ? LetterToNibble(ch) : static_cast<int>(EncodeChar(ch));
    });
}

QChar HMarketingAccessor::DecodeChar(BYTE byte) const
{
    static const char kHex[] = "0123456789ABCDEF";
    return byte <= 15 ? QLatin1Char(kHex[byte]) : QChar();
}

BYTE HMarketingAccessor::EncodeChar(QChar ch) const
{
    const int c = ch.unicode();
    if (c >= '0' && c <= '9')
        return static_cast<BYTE>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<BYTE>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<BYTE>(c - 'a' + 10);
    return 0;
}
