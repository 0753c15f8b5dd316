// Formatted edits: what a stored value looks like, what a typed entry becomes, which
// characters each filter lets through, and when an entry is taken.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <memory>

#include "HFormatEdit.h"

namespace {

// Types the text one key at a time, as the keyboard would deliver it.
void Type(QWidget* pEdit, const QString& strText, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Qt codes a letter key by its capital, so the key comes from the upper-cased character while
    // the event's text keeps the case typed: "b" goes out as key 0x42 with text "b". Characters
    // outside 0x20-0x7E get Key_unknown and can be judged by their text alone.
    for (QChar ch : strText) {
        const ushort u = ch.toUpper().unicode();
        const int nKey = (u >= 0x20 && u <= 0x7E) ? int(u) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, nKey, mods, QString(ch));
        QCoreApplication::sendEvent(pEdit, &press);
        QKeyEvent release(QEvent::KeyRelease, nKey, mods, QString(ch));
        QCoreApplication::sendEvent(pEdit, &release);
    }
}

// Sends one key press and tells whether the widget took it. A new QKeyEvent starts out accepted,
// so it is ignored first; otherwise a key the widget never touched would also answer true.
bool Key(QWidget* pEdit, int nKey, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& strText = QString())
{
    QKeyEvent press(QEvent::KeyPress, nKey, mods, strText);
    press.ignore();
    QCoreApplication::sendEvent(pEdit, &press);
    return press.isAccepted();
}

// No focus really moves, as the edits are never shown; the event alone sets off what a field does
// on being left.
void LeaveField(QWidget* pEdit)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(pEdit, &out);
}

// Clears by selecting and deleting, which QLineEdit counts as a user's edit; setText() would reset
// its modified flag. The new text then passes the filter key by key, unlike insert().
void Retype(HFormatEdit& edit, const QString& strText)
{
    edit.selectAll();
    edit.del();
    Type(&edit, strText);
}

// Order of the numbers: kind, length limit for typing, lowest and highest stored value, print
// pattern, filter mode, conversion operand, conversion, unit. Conversion 4 divides for display:
// 12500000 / 1000000 prints as "12.50", then the unit follows.
const HEditFormat g_mhz = {1, 9, 0, 81910000, "%-5.2f", 1, 1000000, 4, " MHz"};
const HEditFormat g_freq = {1, 9, 0, 1e9, "%-9.5f", 1, 1000000, 4, " MHz"};
// Conversion 3 multiplies for display: a stored 4 gives 4 * 5 = 20, the pattern pads it to "20  "
// and the unit makes "20  msec".
const HEditFormat g_msec = {0, 3, 1, 64, "%-4d", 1, 5, 3, "msec"};
// Conversion 1 adds the operand for display, so a stored 0 reads "1" and a typed 10 is stored as
// 9.
const HEditFormat g_oneBased = {0, 3, 0, 255, "%d", 1, 1, 1, ""};
const HEditFormat g_sec = {1, 5, 1, 255, "%2.2f", 1, 20, 4, "sec"};
const HEditFormat g_plain = {0, 6, 0, 0, "%d", 1, 0, 0, ""};
// The range applies to the stored value, not the shown one: -30 is clamped to -10 and then shown
// as -12. Filter 5 lets the minus sign through.
const HEditFormat g_minus = {0, 4, -10, 10, "%d", 5, 2, 2, ""};
const HEditFormat g_tag = {2, 8, 0, 0, "%s", 10, 0, 0, ""};

}  // namespace

// SetValue clamps what it stores, not just what it shows, so GetValue can differ from the number
// passed in.
TEST(HFormatEdit, StoredValuesAreShownConvertedClampedAndWithTheirUnit)
{
    struct Case {
        HEditFormat format;
        double dSet;
        double dStored;
        const char* pszShown;
    };
    const Case aCases[] = {
        {g_mhz, 12500000, 12500000, "12.50 MHz"},
        {g_mhz, 90000000, 81910000, "81.91 MHz"},
        {g_freq, 145123450, 145123450, "145.12345 MHz"},
        {g_msec, 4, 4, "20  msec"},
        {g_msec, 0, 1, "5   msec"},
        {g_oneBased, 0, 0, "1"},
        {g_sec, 25, 25, "1.25sec"},
        {g_plain, -7, -7, "-7"},       // no range: never clamped
        {g_minus, 3, 3, "1"},          // shown = value - 2
        {g_minus, -30, -10, "-12"},
    };
    for (const Case& c : aCases) {
        HFilterEdit edit;
        edit.SetFormat(c.format);
        edit.SetValue(c.dSet);
        EXPECT_DOUBLE_EQ(edit.GetValue(), c.dStored) << c.pszShown;
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.pszShown));
    }
}

TEST(HFormatEdit, TypedEntriesAreConvertedBackTruncatedAndClamped)
{
    struct Case {
        HEditFormat format;
        const char* pszTyped;
        double dStored;
        const char* pszShown;
    };
    // An entry is converted back, truncated, then clamped, in that order: "999" gives 999 / 5 =
    // 199, limited to 64 and shown as 320; "1,27" gives 1.27 * 20 = 25.4, stored as 25 and shown
    // as 1.25. A comma reads as a decimal point, and an empty entry counts as 0.
    const Case aCases[] = {
        {g_mhz, "12,5", 12500000, "12.50 MHz"},
        {g_mhz, "12.5 MHz", 12500000, "12.50 MHz"},  // the unit ends the number
        {g_mhz, "99", 81910000, "81.91 MHz"},
        {g_mhz, "", 0, "0.00  MHz"},
        {g_freq, "145.12345", 145123450, "145.12345 MHz"},  // no loss to binary fractions
        {g_freq, "0.29", 290000, "0.29000   MHz"},
        {g_msec, "23", 4, "20  msec"},  // 23 / 5 truncated
        {g_msec, "0", 1, "5   msec"},
        {g_msec, "999", 64, "320 msec"},
        {g_oneBased, "10", 9, "10"},
        {g_oneBased, "0", 0, "1"},
        {g_sec, "1,27", 25, "1.25sec"},
        {g_plain, "123456", 123456, "123456"},
        {g_minus, "-5", -3, "-5"},  // shown = stored - 2
    };
    for (const Case& c : aCases) {
        HFilterEdit edit;
        edit.SetFormat(c.format);
        edit.SetValue(c.format.dMin);
        edit.selectAll();
        edit.del();
        edit.insert(QString::fromLatin1(c.pszTyped));  // the text as it stands, past the filter
        EXPECT_TRUE(Key(&edit, Qt::Key_Return));
        EXPECT_DOUBLE_EQ(edit.GetValue(), c.dStored) << c.pszTyped;
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.pszShown)) << c.pszTyped;
    }
}

// Zero is kept although the range starts at 1, while 300 is still limited to 255. The filter edit
// at the end has the same format and turns 0 into 1.
TEST(HFormatEdit, RangeOrZeroKeepsZeroOutsideTheRange)
{
    const HEditFormat f = {0, 3, 1, 255, "%d", 1, 0, 0, ""};
    struct Case {
        const char* pszTyped;
        double dStored;
    };
    const Case aCases[] = {{"0", 0}, {"300", 255}, {"7", 7}};
    for (const Case& c : aCases) {
        HRangeOrZeroEdit edit;
        edit.SetFormat(f);
        Retype(edit, QString::fromLatin1(c.pszTyped));
        edit.Commit();
        EXPECT_DOUBLE_EQ(edit.GetValue(), c.dStored) << c.pszTyped;
    }
    HFilterEdit plain;
    plain.SetFormat(f);
    plain.SetValue(0);
    EXPECT_DOUBLE_EQ(plain.GetValue(), 1);
}

TEST(HFormatEdit, FiltersDropRejectedCharactersAsTyped)
{
    enum Class { Format, Filter, Dtmf, Tag, GroupTag };
    struct Case {
        Class cls;
        int nKind;
        int nFilter;
        int nExtra;
        QString typed;
        QString kept;
    };
    // Kind matters as well as mode: filter 1 drops point and comma for kind 0 and keeps them for
    // kind 1. Serial positions count the characters kept, not those typed: in "ab12" both letters
    // fail in first place, "1" is kept, and "2" then fails where a letter must stand. In the
    // seven-bit row, 0xE9 tests as 0x69, "i", and passes; 0xA1 tests as 0x21, "!", and is dropped.
    const Case aCases[] = {
        {Format, 0, 0, 0, "a.-#", "a.-#"},
        {Format, 0, 1, 0, "1.2,3", "123"},
        {Format, 1, 1, 0, "1.2,3", "1.2,3"},
        {Format, 0, 2, 0, "07819", "071"},
        {Format, 0, 3, 0, "0aFgG9", "0aF9"},
        {Format, 0, 4, 0, "a1-_Z", "a1Z"},
        {Format, 0, 5, 0, "-1.5", "-15"},
        {Format, 1, 5, 0, "-1.5", "-1.5"},
        {Format, 0, 9, 0, "x?", "x?"},  // a mode nobody filters
        {Filter, 0, 7, 0, "1.2,a", "1.2"},
        // Serial numbers: a letter B-N, Q, R or S second, digits everywhere else.
        {Filter, 2, 8, 0, "1b23", "1b23"},
        {Filter, 2, 8, 0, "ab12", "1"},
        {Filter, 2, 8, 0, "1A", "1"},
        {Filter, 2, 8, 0, "1P", "1"},
        {Filter, 2, 8, 0, "1q", "1q"},
        {Filter, 2, 8, 0, "1S9", "1S9"},
        {Filter, 2, 8, 0, "1T", "1"},
        {Dtmf, 2, 10, 0, "a#E*9d", "a#*9d"},
        {Dtmf, 2, 11, '*', "1*#d", "1*d"},
        {Dtmf, 2, 11, 0, "1*#", "1"},
        {Dtmf, 0, 1, 0, "1a", "1"},  // other modes as the filter edit's
        {Tag, 2, 10, 0, "Ab[]_ %<>*+-/", "Ab[]_ %<>*+-/"},
        {Tag, 2, 10, 0, "!?\"~", ""},
        // Tested on seven bits, inserted as typed; nothing beyond a byte gets in.
        {Tag, 2, 10, 0, QString::fromUtf8("\xc3\xa9\xc2\xa1\xe4\xb8\xad"), QString::fromUtf8("\xc3\xa9")},
        {GroupTag, 2, 10, 0, "GRP-1!", "GRP-1"},
    };
    for (const Case& c : aCases) {
        std::unique_ptr<HFormatEdit> pEdit;
        switch (c.cls) {
        case Format: pEdit = std::make_unique<HFormatEdit>(); break;
        case Filter: pEdit = std::make_unique<HFilterEdit>(); break;
        case Dtmf: {
            auto p = std::make_unique<HDtmfEdit>();
            // With 0 as the extra character none is added, so mode 11 then drops both "*" and "#".
            p->SetExtraChar(c.nExtra);
            pEdit = std::move(p);
            break;
        }
        case Tag: pEdit = std::make_unique<HTagEdit>(); break;
        case GroupTag: pEdit = std::make_unique<HGroupTagEdit>(); break;
        }
        // A length limit of 0 means no limit here; otherwise the length would cut the kept text
        // and hide what the filter does.
        const HEditFormat f = {c.nKind, 0, 0, 0, "%s", c.nFilter, 0, 0, ""};
        pEdit->SetFormat(f);
        Type(pEdit.get(), c.typed);
        EXPECT_EQ(pEdit->text(), c.kept) << "mode " << c.nFilter << " typed " << c.typed.toStdString();
    }
}

TEST(HFormatEdit, SerialNumberFieldSwallowsKeysOffTheMainBlock)
{
    HFilterEdit edit;
    const HEditFormat f = {2, 8, 0, 0, "%s", 8, 0, 0, ""};
    edit.SetFormat(f);
    Type(&edit, "1");
    EXPECT_TRUE(Key(&edit, Qt::Key_5, Qt::KeypadModifier, "5"));  // numeric pad
    EXPECT_EQ(edit.text(), "1");
    EXPECT_TRUE(Key(&edit, Qt::Key_Return));  // Enter does not commit here
    // GetText gives the entry last taken and text() what stands in the field, so an empty answer
    // beside a visible "1" shows that Enter was swallowed without a commit.
    EXPECT_EQ(edit.GetText(), "");
    Type(&edit, "C5");
    LeaveField(&edit);  // leaving does
    EXPECT_EQ(edit.GetText(), "1C5");
}

TEST(HFormatEdit, TextEntriesKeepTheirLengthAndLoseTrailingBlanksOnShow)
{
    HTagEdit edit;
    edit.SetFormat(g_tag);
    Type(&edit, "ABCDEFGHI");
    EXPECT_EQ(edit.text(), "ABCDEFGH");
    Retype(edit, "AB  ");
    Key(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.GetText(), "AB  ");
    EXPECT_EQ(edit.text(), "AB");

    // The limit is the user's: a shown value with its unit may be longer, and editing
    // it works in place.
    HFilterEdit msec;
    // The shown text has eight characters against a limit of three, so the limit can't be handed
    // to QLineEdit's maxLength, which would cut "20  msec" to "20 ".
    msec.SetFormat(g_msec);
    msec.SetValue(4);
    ASSERT_EQ(msec.text(), "20  msec");
    // The cursor stands right behind "20", so two Backspaces remove the digits and leave the
    // padding and unit.
    msec.setCursorPosition(2);
    Key(&msec, Qt::Key_Backspace);
    Key(&msec, Qt::Key_Backspace);
    EXPECT_EQ(msec.text(), "  msec");
    msec.selectAll();
    // The first key replaces the selected text, after which the limit lets two more digits in.
    Type(&msec, "12345");
    EXPECT_EQ(msec.text(), "123");

    // The pattern pads "XY" to eight characters; the padding must reach neither the field nor the
    // stored text.
    const HEditFormat padded = {2, 8, 0, 0, "%-8s", 0, 0, 0, ""};
    edit.SetFormat(padded);
    edit.SetText("XY");
    EXPECT_EQ(edit.text(), "XY");
    EXPECT_EQ(edit.GetText(), "XY");
}

TEST(HFormatEdit, EscRestoresTheShownTextAndKeepsTheValue)
{
    HFilterEdit edit;
    edit.SetFormat(g_msec);
    edit.SetValue(4);
    Retype(edit, "55");
    EXPECT_TRUE(Key(&edit, Qt::Key_Escape));  // taken by the field, not the dialog
    EXPECT_EQ(edit.text(), "20  msec");
    EXPECT_DOUBLE_EQ(edit.GetValue(), 4);
    // Had the entry survived Esc, leaving would store 55 / 5 = 11.
    LeaveField(&edit);
    EXPECT_DOUBLE_EQ(edit.GetValue(), 4);

    // With nothing to take back the field still keeps Esc from the dialog; so it does once an
    // entry was taken.
    EXPECT_TRUE(Key(&edit, Qt::Key_Escape));
    // A commit moves the text Esc goes back to: 35 is stored as 7, and Esc then shows "35  msec",
    // not the earlier "20  msec".
    Retype(edit, "35");
    Key(&edit, Qt::Key_Return);
    EXPECT_TRUE(Key(&edit, Qt::Key_Escape));
    EXPECT_EQ(edit.text(), "35  msec");
}

TEST(HFormatEdit, LeavingTheFieldCommitsOnlyWhatTheUserChanged)
{
    // The plain formatted edit takes an entry on Enter only.
    HFormatEdit plain;
    plain.SetFormat(g_msec);
    plain.SetValue(4);
    Retype(plain, "40");
    LeaveField(&plain);
    EXPECT_DOUBLE_EQ(plain.GetValue(), 4);

    HFilterEdit edit;
    edit.SetFormat(g_msec);
    edit.SetValue(4);
    int nCommits = 0;
    // Counts commits, so that a field which stores the right value but announces it twice still
    // fails.
    QObject::connect(&edit, &HFormatEdit::Committed, [&] { ++nCommits; });
    Retype(edit, "40");
    LeaveField(&edit);
    EXPECT_DOUBLE_EQ(edit.GetValue(), 8);
    EXPECT_EQ(nCommits, 1);

    // A value finer than its display is not rounded by just passing through the field.
    HFilterEdit freq;
    freq.SetFormat(g_mhz);
    // 12.345678 is shown as 12.35. Reading that text back would store 12350000, so an untouched
    // field must not be committed, whether by leaving it or by CommitIfModified.
    freq.SetValue(12345678);
    ASSERT_EQ(freq.text(), "12.35 MHz");
    LeaveField(&freq);
    freq.CommitIfModified();
    EXPECT_DOUBLE_EQ(freq.GetValue(), 12345678);
}

TEST(HFormatEdit, DisplayOnlyEditsNeverTakeTypedText)
{
    HFilterEdit edit;
    // Kind -1 marks a field that only displays; neither Enter nor leaving may carry the 7 into the
    // value.
    const HEditFormat f = {-1, 5, 0, 0, "%d", 0, 0, 0, "Hz"};
    edit.SetFormat(f);
    edit.SetValue(42);
    EXPECT_EQ(edit.text(), "42Hz");
    Retype(edit, "7");
    Key(&edit, Qt::Key_Return);
    LeaveField(&edit);
    EXPECT_DOUBLE_EQ(edit.GetValue(), 42);
}

TEST(HFormatEdit, LeadingDecimalReadsPlainDecimalsOnly)
{
    struct Case {
        const char* psz;
        double d;
    };
    // Reading skips leading blanks and stops at the first character that doesn't fit; an exponent
    // without digits is left out, so "1e" gives 1. Unlike strtod, hexadecimal, "inf" and "nan"
    // give 0, and so does an overflow such as "1e999", which keeps infinity out of the stored
    // values.
    const Case aCases[] = {
        {"12.5", 12.5}, {" -3.25x", -3.25}, {"1e3", 1000}, {"1e", 1}, {".5", 0.5},
        {"abc", 0},     {"0x1A", 0},        {"inf", 0},    {"nan", 0}, {"-", 0},
        {"1e999", 0},
    };
    for (const Case& c : aCases)
        EXPECT_DOUBLE_EQ(LeadingDecimal(QString::fromLatin1(c.psz)), c.d) << c.psz;
}
