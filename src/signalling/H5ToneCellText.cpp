/*
 * Decides which characters a 5-tone cell takes. Single keys and whole texts go through the same
 * upper-casing and digit test, so typing and pasting agree. Whole texts are built in a local
 * string and handed over only on success.
 */
#include "H5ToneCellText.h"

#include "HSignallingGrid.h"

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEscape = 27;

// Upper case only within ASCII: a character that becomes a letter there from elsewhere
// (the dotless i, the long s) is not a tone digit.
QChar AsciiUpper(QChar ch)
{
    const ushort u = ch.unicode();
    return (u >= 'a' && u <= 'z') ? QChar(u - 'a' + 'A') : ch;
}

bool IsCodeChar(QChar ch)
{
    return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || (ch >= QLatin1Char('A') && ch <= QLatin1Char('E'));
}

}  // namespace

namespace H5ToneCellText {

int FilterCodeKey(int nKey)
{
    // These three codes lie below 32, so they must pass before the range test turns them into 0.
    if (nKey == kBackspace || nKey == kEnter || nKey == kEscape)
        return nKey;
    if (nKey < 32 || nKey > 127)
        return 0;
    const QChar ch = AsciiUpper(QChar(static_cast<ushort>(nKey)));
    return IsCodeChar(ch) ? ch.unicode() : 0;
}

// "12b" gives "12B", while "12F" is refused because the digits end at E. An empty text is accepted
// and gives an empty result.
bool CheckCodeText(const QString& strText, QString& strUpper)
{
    QString strOut;
    for (const QChar c : strText) {
        const QChar ch = AsciiUpper(c);
        if (!IsCodeChar(ch))
            return false;
        strOut.append(ch);
    }
    strUpper = strOut;
    return true;
}

bool AcceptCodeText(const QString& strText, QString& strOut)
{
    return strText.size() <= MAX_LENGTH && CheckCodeText(strText, strOut);
}

bool AcceptTagText(const QString& strText, QString& strOut)
{
    QString strUpper;
    if (strText.size() > MAX_LENGTH || !HSignallingGrid::CheckTagText(strText, strUpper))
        return false;
    strOut = strUpper;
    return true;
}

}  // namespace H5ToneCellText
