#include "H5ToneCellText.h"

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEscape = 27;

bool IsControlKey(int nKey) { return nKey == kBackspace || nKey == kEnter || nKey == kEscape; }

bool IsCodeChar(QChar ch) { return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || (ch >= QLatin1Char('A') && ch <= QLatin1Char('E')); }

bool IsTagChar(QChar ch)
{
    const ushort u = ch.unicode();
    if (u < 32 || u > 127)
        return false;
    return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) ||
           QStringLiteral("[]_ %<>*+-/").contains(ch);
}

// Upper case only within ASCII: a character that becomes a letter there from elsewhere
// (the dotless i, the long s) is not one the radio can show.
QChar AsciiUpper(QChar ch)
{
    const ushort u = ch.unicode();
    return (u >= 'a' && u <= 'z') ? QChar(u - 'a' + 'A') : ch;
}

template <class Pred>
int FilterKey(int nKey, Pred accept)
{
    if (IsControlKey(nKey))
        return nKey;
    if (nKey <= 0 || nKey > 0xFFFF)
        return 0;
    const QChar ch = AsciiUpper(QChar(static_cast<ushort>(nKey)));
    return accept(ch) ? ch.unicode() : 0;
}

template <class Pred>
QString FilterText(const QString& strText, Pred accept)
{
    QString strOut;
    for (const QChar c : strText) {
        const QChar ch = AsciiUpper(c);
        if (accept(ch) && strOut.size() < H5ToneCellText::MAX_LENGTH)
            strOut.append(ch);
    }
    return strOut;
}

template <class Pred>
bool AcceptText(const QString& strText, QString& strOut, Pred accept)
{
    if (strText.size() > H5ToneCellText::MAX_LENGTH)
        return false;
    QString strUpper;
    for (const QChar c : strText) {
        const QChar ch = AsciiUpper(c);
        if (!accept(ch))
            return false;
        strUpper.append(ch);
    }
    strOut = strUpper;
    return true;
}

}  // namespace

namespace H5ToneCellText {

int FilterCodeKey(int nKey) { return FilterKey(nKey, IsCodeChar); }
int FilterTagKey(int nKey) { return FilterKey(nKey, IsTagChar); }
QString FilterCodeText(const QString& strText) { return FilterText(strText, IsCodeChar); }
QString FilterTagText(const QString& strText) { return FilterText(strText, IsTagChar); }
bool AcceptCodeText(const QString& strText, QString& strOut) { return AcceptText(strText, strOut, IsCodeChar); }
bool AcceptTagText(const QString& strText, QString& strOut) { return AcceptText(strText, strOut, IsTagChar); }

}  // namespace H5ToneCellText
