#include "HFormatEdit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

// The format fields are fixed-size arrays; strnlen keeps the read inside one that is full and has
// no terminating zero.
QString FieldText(const char* psz, std::size_t nSize)
{
    return QString::fromUtf8(psz, static_cast<qsizetype>(strnlen(psz, nSize)));
}

// One printf format taken apart: the literal text around its single conversion, and the
// conversion rebuilt without length modifiers, so that the argument we pass always fits
// the conversion whatever the table says.
struct ParsedFormat {
    QString strPrefix;
    QString strSuffix;
    QByteArray spec;   // "%-9.5" without the conversion character; empty = no conversion
    char chConv = 0;
};

QString Unescape(const QByteArray& a) { return QString::fromUtf8(a).replace(QStringLiteral("%%"), QStringLiteral("%")); }

// Example: "%-9.5lf MHz" gives the spec "%-9.5", the conversion 'f' and the suffix " MHz"; the
// length modifier 'l' is dropped. A doubled percent sign before the conversion is stepped over as
// literal text.
ParsedFormat ParseFormat(const char* pszFormat, std::size_t nSize)
{
    const QByteArray fmt(pszFormat, static_cast<qsizetype>(strnlen(pszFormat, nSize)));
    ParsedFormat p;
    qsizetype i = 0;
    while (i < fmt.size()) {
        if (fmt[i] == '%' && i + 1 < fmt.size() && fmt[i + 1] == '%') {
            i += 2;
            continue;
        }
        if (fmt[i] == '%')
            break;
        ++i;
    }
    p.strPrefix = Unescape(fmt.left(i));
    if (i >= fmt.size())
        return p;
    qsizetype j = i + 1;
    QByteArray spec("%");
    while (j < fmt.size() && std::strchr("-+ #0", fmt[j]))
        spec.append(fmt[j++]);
    while (j < fmt.size() && (std::isdigit(static_cast<unsigned char>(fmt[j])) || fmt[j] == '.'))
        spec.append(fmt[j++]);
    while (j < fmt.size() && std::strchr("hlLqjzt", fmt[j]))
        ++j;
    if (j >= fmt.size())
        return p;
    p.chConv = fmt[j];
    p.spec = spec;
    p.strSuffix = Unescape(fmt.mid(j + 1));
    return p;
}

// Converting a double outside the int range is undefined in C++, so such values are held at the
// limits first. NaN, the one value unequal to itself, becomes 0.
int ClampToInt(double d)
{
    if (!(d == d))
        return 0;
    if (d >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (d <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(d);
}

// Toward zero, except that a result which floating point leaves a hair below (or above)
// a whole number is that number: 145.12345 MHz is 145123450 Hz, not 145123449.
int TruncValue(double d)
{
    const double dNear = std::round(d);
    // The tolerance grows with the value: near 145123450 it is about 0.145, up to 1 it is 1e-9. So
    // 2.9999999999 becomes 3, but 2.9999 becomes 2.
    if (std::fabs(d - dNear) <= 1e-9 * std::max(1.0, std::fabs(d)))
        return ClampToInt(dNear);
    return ClampToInt(std::trunc(d));
}

QString FormatNumber(const HEditFormat& f, double dShown, bool bReal)
{
    const ParsedFormat p = ParseFormat(f.szFormat, sizeof(f.szFormat));
    if (!bReal)
        dShown = std::trunc(dShown);
    QString strBody;
    // strchr also finds the terminating zero of its list, so a missing conversion (chConv 0) must
    // be ruled out first. Each branch passes the argument type its conversion reads; a mismatch
    // would be undefined behaviour.
    if (p.chConv && std::strchr("di", p.chConv))
        strBody = QString::asprintf((p.spec + 'd').constData(), ClampToInt(dShown));
    else if (p.chConv && std::strchr("ouxX", p.chConv))
        strBody = QString::asprintf((p.spec + p.chConv).constData(), static_cast<unsigned>(ClampToInt(dShown)));
    else if (p.chConv && std::strchr("feEgGaA", p.chConv))
        strBody = QString::asprintf((p.spec + p.chConv).constData(), dShown);
    else if (p.chConv == 's')
        strBody = QString::asprintf((p.spec + 's').constData(),
                                    (bReal ? QString::number(dShown) : QString::number(ClampToInt(dShown))).toUtf8().constData());
    return p.strPrefix + strBody + p.strSuffix;
}

QString FormatText(const HEditFormat& f, const QString& strText)
{
    const ParsedFormat p = ParseFormat(f.szFormat, sizeof(f.szFormat));
    QString strBody;
    if (p.chConv == 's')
        strBody = QString::asprintf((p.spec + 's').constData(), strText.toUtf8().constData());
    else if (p.chConv)
        strBody = strText;  // a number format cannot show a text
    return p.strPrefix + strBody + p.strSuffix;
}

QString TrimRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return s.left(n);
}

bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool IsAsciiLetter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

}  // namespace

// Reads the number at the start of the text and ignores what follows: "-12.5kHz" gives -12.5, and
// text without a digit gives 0. The extent is scanned by hand so that strtod never sees forms like
// "inf" or "0x10", which it would accept.
double LeadingDecimal(const QString& strText)
{
    const QByteArray a = strText.toLatin1();
    qsizetype i = 0;
    while (i < a.size() && (a[i] == ' ' || a[i] == '\t'))
        ++i;
    const qsizetype nStart = i;
    if (i < a.size() && (a[i] == '+' || a[i] == '-'))
        ++i;
    qsizetype nDigits = 0;
    while (i < a.size() && std::isdigit(static_cast<unsigned char>(a[i]))) {
        ++i;
        ++nDigits;
    }
    if (i < a.size() && a[i] == '.') {
        ++i;
        while (i < a.size() && std::isdigit(static_cast<unsigned char>(a[i]))) {
            ++i;
            ++nDigits;
        }
    }
    if (nDigits == 0)
        return 0.0;
    // An exponent counts only with digits after it ("1e" is 1).
    if (i < a.size() && (a[i] == 'e' || a[i] == 'E')) {
        qsizetype k = i + 1;
        if (k < a.size() && (a[k] == '+' || a[k] == '-'))
            ++k;
        if (k < a.size() && std::isdigit(static_cast<unsigned char>(a[k]))) {
            while (k < a.size() && std::isdigit(static_cast<unsigned char>(a[k])))
                ++k;
            i = k;
        }
    }
    const double d = std::strtod(a.mid(nStart, i - nStart).constData(), nullptr);
    // A number too large for a double, such as 1e999, comes back infinite and counts as 0.
    return std::isfinite(d) ? d : 0.0;
}

// ---------------------------------------------------------------------------------------

HFormatEdit::HFormatEdit(QWidget* pParent) : QLineEdit(pParent), m_format{1, 0, 0.0, 0.0, "", 0, 0, 0, ""}
{
    SetColors(palette().color(QPalette::Text), palette().color(QPalette::Base));
    connect(this, &QLineEdit::textChanged, this, &HFormatEdit::ApplyTextLimit);
}

// Changes the rules only: the text standing keeps its old form until the next SetValue or SetText.
void HFormatEdit::SetFormat(const HEditFormat& format)
{
    m_format = format;
    ApplyTextLimit();
}

void HFormatEdit::ApplyTextLimit()
{
    // The limit holds for typing only: a shown value with its unit may be longer, and
    // the line edit would cut it. So the limit never falls below the text standing.
    const int nLimit = m_format.nMaxLength > 0 ? m_format.nMaxLength : 32767;
    // With nMaxLength 7 and "145.500 MHz" standing (11 characters) the limit is 11, and nothing
    // can be added until the text has been cut below 7.
    const int nWant = std::max<int>(nLimit, static_cast<int>(text().size()));
    if (nWant == maxLength())
        return;
    // Changing the limit resets the line edit's caret and modified state: keep them.
    const int nCursor = cursorPosition();
    const int nSelStart = selectionStart();
    const int nSelLength = selectionLength();
    const bool bModified = isModified();
    setMaxLength(nWant);
    if (nSelStart >= 0)
        setSelection(nSelStart, nSelLength);
    else
        setCursorPosition(nCursor);
    // CommitIfModified relies on this flag; losing it here would drop what was typed when the
    // field is left.
    setModified(bModified);
}

// setText cuts to the current limit, so that is raised first. It also clears the modified flag, so
// a value shown by the program is not committed when the field is left.
void HFormatEdit::ShowText(const QString& strText)
{
    setMaxLength(std::max<int>(maxLength(), static_cast<int>(strText.size())));
    setText(strText);
}

void HFormatEdit::SetTextColor(const QColor& color)
{
    m_crText = color;
    // Only the enabled groups: a disabled edit keeps the style's greyed text.
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::Text, color);
    pal.setColor(QPalette::Inactive, QPalette::Text, color);
    setPalette(pal);
}

void HFormatEdit::SetBkColor(const QColor& color)
{
    m_crBk = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::Base, color);
    pal.setColor(QPalette::Inactive, QPalette::Base, color);
    setPalette(pal);
    repaint();
}

void HFormatEdit::SetColors(const QColor& text, const QColor& background)
{
    SetTextColor(text);
    SetBkColor(background);
}

// The limits apply to the stored value, not the shown one; both at 0 mean no range. NaN counts as
// 0 and is then clamped like it, so a range of 5 to 10 turns it into 5.
double HFormatEdit::ClampValue(double dValue)
{
    if (!(dValue == dValue))
        dValue = 0.0;
    if (m_format.dMin == 0.0 && m_format.dMax == 0.0)
        return dValue;
    if (dValue < m_format.dMin)
        return m_format.dMin;
    if (dValue > m_format.dMax)
        return m_format.dMax;
    return dValue;
}

// Clamps first, then converts for display; CommitNumber converts the other way. With conversion 4
// and factor 1000000 the value 145500000 is shown as 145.5, laid out by the format.
void HFormatEdit::SetValue(double dValue)
{
    m_dValue = ClampValue(dValue);
    const double f = m_format.nFactor;
    double dShown = m_dValue;
    switch (m_format.nConversion) {
    case 1: dShown = m_dValue + f; break;
    case 2: dShown = m_dValue - f; break;
    case 3: dShown = m_dValue * f; break;
    case 4: dShown = (f != 0.0) ? m_dValue / f : m_dValue; break;
    default: break;
    }
    m_strDisplayText = FormatNumber(m_format, dShown, m_format.nKind == 1);
    if (m_format.nKind <= 1)
        m_strDisplayText += FieldText(m_format.szUnit, sizeof(m_format.szUnit));
    ShowText(m_strDisplayText);
}

void HFormatEdit::SetText(const QString& strText)
{
    m_strValueText = strText;
    m_strDisplayText = TrimRight(FormatText(m_format, strText));
    ShowText(m_strDisplayText);
}

void HFormatEdit::Commit()
{
    if (m_format.nKind == 0 || m_format.nKind == 1)
        CommitNumber();
    else if (m_format.nKind == 2)
        CommitText();
    else
        return;
    // Sent after the field has been rewritten, so a receiver finds the clamped value, and sent
    // even if the value did not change.
    emit Committed();
}

// Typing sets the modified flag and ShowText clears it, so leaving the field after Enter or Esc
// commits nothing further.
void HFormatEdit::CommitIfModified()
{
    if (isModified())
        Commit();
}

void HFormatEdit::Revert() { ShowText(m_strDisplayText); }

BOOL HFormatEdit::HasUnconfirmedEntry() const
{
    return (isModified() && text() != m_strDisplayText) ? TRUE : FALSE;
}

// Undoes SetValue's conversion. With conversion 4, factor 1000000 and unit " MHz", the text "145,5
// MHz" is cut to "145,5", read as 145.5 and stored as 145500000.
void HFormatEdit::CommitNumber()
{
    QString strText = text();
    const QString strUnit = FieldText(m_format.szUnit, sizeof(m_format.szUnit));
    // Cuts at the first character that occurs anywhere in the unit, so a unit only partly deleted
    // goes too.
    for (qsizetype i = 0; i < strText.size(); ++i) {
        if (strUnit.contains(strText[i])) {
            strText.truncate(i);
            break;
        }
    }
    strText.replace(QLatin1Char(','), QLatin1Char('.'));
    const double x = LeadingDecimal(strText);
    const double f = m_format.nFactor;
    // Conversions 3 and 4 work on the magnitude and put the sign back: -7 with factor 2 under
    // conversion 3 gives 3.5, cut to 3, so -3.
    const double dSign = x < 0 ? -1.0 : 1.0;
    double dValue = x;
    switch (m_format.nConversion) {
    case 1: dValue = TruncValue(x - f); break;
    case 2: dValue = TruncValue(x + f); break;
    case 3:
        if (f != 0.0)
            dValue = dSign * TruncValue(std::fabs(x) / f);
        break;
    case 4: dValue = dSign * TruncValue(std::fabs(x) * f); break;
    default: break;
    }
    SetValue(ClampValue(dValue));
}

void HFormatEdit::CommitText() { SetText(text()); }

QChar HFormatEdit::FilterChar(QChar ch) { return ch; }

// Judges a character without the text around it: a second decimal mark is taken for kind 1, and
// LeadingDecimal later stops there, so "1.2.3" is read as 1.2.
BOOL HFormatEdit::AcceptChar(QChar ch)
{
    const bool bReal = m_format.nKind == 1;
    const bool bDecimalMark = ch == QLatin1Char('.') || ch == QLatin1Char(',');
    switch (m_format.nFilter) {
    case 0: return TRUE;
    case 1: return IsAsciiDigit(ch) || (bReal && bDecimalMark);
    case 2: return ch >= QLatin1Char('0') && ch <= QLatin1Char('7');
    case 3: {
        const ushort u = ch.toLower().unicode();
        return IsAsciiDigit(ch) || (u >= 'a' && u <= 'f');
    }
    case 4: return IsAsciiDigit(ch) || IsAsciiLetter(ch);
    case 5: return IsAsciiDigit(ch) || ch == QLatin1Char('-') || (bReal && bDecimalMark);
    default: return FilterChar(ch).isNull() ? FALSE : TRUE;
    }
}

// A typed character replaces the selection and so lands at its start, wherever the caret stands.
int HFormatEdit::CaretPosition() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void HFormatEdit::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    QLineEdit::mouseDoubleClickEvent(pEvent);
    if (m_bCommitOnDoubleClick && pEvent->button() == Qt::LeftButton)
        Commit();
}

void HFormatEdit::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key()) {
    case Qt::Key_Escape:
        // Esc first takes back an entry typed and not confirmed yet, as a cell editor does;
        // with nothing to take back it goes on to the dialog, which ends as Cancel.
        if (HasUnconfirmedEntry()) {
            Revert();
            pEvent->accept();
        } else {
            pEvent->ignore();
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Commit();
        pEvent->accept();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        QLineEdit::keyPressEvent(pEvent);
        return;
    default: break;
    }
    const QString strTyped = pEvent->text();
    const bool bCtrl = pEvent->modifiers() & Qt::ControlModifier;
    if (!bCtrl && !strTyped.isEmpty() && strTyped[0].unicode() >= 0x20 && strTyped[0].unicode() != 0x7F) {
        for (QChar ch : strTyped) {
            if (!AcceptChar(ch)) {
                pEvent->accept();  // dropped without a sound
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(pEvent);
}

void HFormatEdit::inputMethodEvent(QInputMethodEvent* pEvent)
{
    // Composed characters are typed characters too.
    QString strKept;
    for (QChar ch : pEvent->commitString()) {
        if (AcceptChar(ch))
            strKept += ch;
    }
    if (strKept == pEvent->commitString()) {
        QLineEdit::inputMethodEvent(pEvent);
        return;
    }
    // Rebuilt rather than dropped: the composition still has to end, and the preedit text and
    // replacement range must reach the line edit unchanged.
    QInputMethodEvent filtered(pEvent->preeditString(), pEvent->attributes());
    filtered.setCommitString(strKept, pEvent->replacementStart(), pEvent->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

// ---------------------------------------------------------------------------------------

HFilterEdit::HFilterEdit(QWidget* pParent) : HFormatEdit(pParent) {}

// Filter 8 goes by position: a digit first, then a letter B to N, Q, R or S, then digits, as in
// "2K15". Case stays as typed. The caret is read before the character goes in, so 1 means the
// second place.
QChar HFilterEdit::FilterChar(QChar ch)
{
    switch (m_format.nFilter) {
    case 7: return (IsAsciiDigit(ch) || ch == QLatin1Char('.')) ? ch : QChar();
    case 8:
        if (CaretPosition() == 1) {
            const ushort u = ch.toUpper().unicode();
            return ((u >= 'B' && u <= 'N') || u == 'Q' || u == 'R' || u == 'S') ? ch : QChar();
        }
        return IsAsciiDigit(ch) ? ch : QChar();
    default: return HFormatEdit::FilterChar(ch);
    }
}

// TRUE means the key is dropped. Navigation and function keys are let through before the keypad
// test, so keypad arrows still work while keypad digits are dropped; after that only main digits
// and letters pass.
BOOL HFilterEdit::SwallowSerialKey(const QKeyEvent* pEvent) const
{
    const int nKey = pEvent->key();
    switch (nKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return FALSE;
    case Qt::Key_Backspace:
        return (cursorPosition() == 0 && !hasSelectedText()) ? TRUE : FALSE;
    case Qt::Key_Space:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
        return FALSE;
    default: break;
    }
    if (nKey >= Qt::Key_F1 && nKey <= Qt::Key_F24)
        return FALSE;
    if (pEvent->modifiers() & Qt::KeypadModifier)
        return TRUE;
    const bool bMainKey = (nKey >= Qt::Key_0 && nKey <= Qt::Key_9) || (nKey >= Qt::Key_A && nKey <= Qt::Key_Z);
    return bMainKey ? FALSE : TRUE;
}

void HFilterEdit::keyPressEvent(QKeyEvent* pEvent)
{
    if (m_format.nFilter == 8 && SwallowSerialKey(pEvent)) {
        pEvent->accept();
        return;
    }
    HFormatEdit::keyPressEvent(pEvent);
}

void HFilterEdit::focusOutEvent(QFocusEvent* pEvent)
{
    // A context menu of the field itself is no leaving of the field.
    if (pEvent->reason() != Qt::PopupFocusReason)
        CommitIfModified();
    HFormatEdit::focusOutEvent(pEvent);
}

// ---------------------------------------------------------------------------------------

HRangeOrZeroEdit::HRangeOrZeroEdit(QWidget* pParent) : HFilterEdit(pParent) {}

// 0 stays 0 even outside the range: with 5 to 10, 0 is kept and 3 becomes 5.
double HRangeOrZeroEdit::ClampValue(double dValue)
{
    if (dValue == 0.0)
        return 0.0;
    return HFilterEdit::ClampValue(dValue);
}

HDtmfEdit::HDtmfEdit(QWidget* pParent) : HFilterEdit(pParent) {}

// Letters A to D pass in either case and are not changed. Under filter 11 an extra character of 0
// means none; a set one must match exactly.
QChar HDtmfEdit::FilterChar(QChar ch)
{
    const ushort u = ch.toUpper().unicode();
    const bool bDigit = IsAsciiDigit(ch) || (u >= 'A' && u <= 'D');
    switch (m_format.nFilter) {
    case 10: return (bDigit || ch == QLatin1Char('*') || ch == QLatin1Char('#')) ? ch : QChar();
    case 11: return (bDigit || (m_nExtraChar != 0 && ch.unicode() == m_nExtraChar)) ? ch : QChar();
    default: return HFilterEdit::FilterChar(ch);
    }
}

HTagEdit::HTagEdit(QWidget* pParent) : HFilterEdit(pParent) {}

// Filter 10 has its own meaning in this class, apart from the one in HDtmfEdit.
QChar HTagEdit::FilterChar(QChar ch)
{
    if (m_format.nFilter != 10)
        return HFilterEdit::FilterChar(ch);
    // The radio keeps one byte per character: nothing beyond a byte can be stored.
    if (ch.unicode() > 0xFF)
        return QChar();
    // The test ignores the top bit, but the character is returned whole: 0xC1 is judged as 0x41,
    // 'A', and passes as 0xC1.
    const QChar c7(ch.unicode() & 0x7F);
    const bool bOk = IsAsciiDigit(c7) || IsAsciiLetter(c7) || QStringLiteral("[]_ %<>*+-/").contains(c7);
    return bOk ? ch : QChar();
}

HGroupTagEdit::HGroupTagEdit(QWidget* pParent) : HTagEdit(pParent) {}
