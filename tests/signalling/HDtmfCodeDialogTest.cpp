// DTMF Code: the ten 8-byte code records from 786, the keypad-microphone rule, what OK and
// Cancel write, and the report of a dialog never shown.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>

#include "HDialogStatusBar.h"
#include "HDtmfCodeDialog.h"
#include "HDtmfCodeTable.h"
#include "HFormTestSupport.h"

namespace {

using Image = std::array<BYTE, MEMORY_IMAGE_SIZE>;
using D = HDtmfCodeDialog;

// The ten records take 10 * 8 = 80 bytes, so kEnd = 786 + 80 = 866 is the first byte behind them.
constexpr std::size_t kFirst = 786;
constexpr std::size_t kEnd = 866;
constexpr std::size_t kKeypadByte = 35;   // bit 0: 1 = keypad microphone disabled

// Codes n: "n" + "1"*n digits stored, count n (code 0 empty but with digits behind it).
Image MakeImage(bool bKeypadDisabled)
{
    Image im;
    // A varied background rather than zeros makes a stray write show up when the tests compare the
    // whole image.
    for (std::size_t i = 0; i < im.size(); ++i)
        im[i] = static_cast<BYTE>(i * 53 + 3);
    im[kKeypadByte] = static_cast<BYTE>((im[kKeypadByte] & ~1) | (bKeypadDisabled ? 1 : 0));
    for (int n = 0; n < 10; ++n) {
        // Every record gets the same fifteen digits 5A7A7A7A7A7A7A7 and differs in its count
        // alone, the high nibble of byte 0. Record 3 starts 0x35 0xA7, which must read as "5A7";
        // the digits behind the count must be ignored.
        BYTE* p = &im[kFirst + 8 * n];
        p[0] = static_cast<BYTE>((n << 4) | 0x05);  // count n, digit 0 = "5"
        for (int b = 1; b < 8; ++b)
            p[b] = 0xA7;                            // digits "A", "7" alternately
    }
    return im;
}

QString CodeOf(int n) { return QString("5A7A7A7A7A7A7A7").left(n); }

void Click(D& dlg, int nId) { qobject_cast<QPushButton*>(dlg.GetControl(nId))->click(); }

// Replaces the text with key events, so the edit handles each character as typed input. The
// Backspace on the selection clears the field even when pszText is empty and no further key
// follows.
void Type(D& dlg, int n, const char* pszText)
{
    QLineEdit* pEdit = dlg.GetLineEdit(D::IDC_FIRST_CODE + n);
    pEdit->setFocus();
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    QTest::keyClicks(pEdit, pszText);
}

}  // namespace

TEST(HDtmfCodeTable, LoadsEachCodeCutToItsCountAndSavesOnlyTheRecords)
{
    Image image = MakeImage(false);
    HDtmfCodeTable table;
    EXPECT_EQ(table.GetText(0, 0), " ");  // the default until loaded
    EXPECT_EQ(table.GetData(0, 0), 0);
    table.Load(image.data());
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(table.GetText(n, 0), CodeOf(n)) << n;
        EXPECT_EQ(table.GetData(n, 0), n) << n;
    }
    // An index outside 0 to 9 must give an empty text and the value -1, not a neighbouring record.
    EXPECT_EQ(table.GetText(10, 0), QString());
    EXPECT_EQ(table.GetData(-1, 0), -1);

    Image want = image;
    // Code 0: 15 digits fill the record; code 3: cleared; code 9: a non-DTMF character dropped.
    table.SetText(0, 0, "1234567890ABCD*");
    // The count 15 and the first digit share byte 0 (0xF1), and the other fourteen digits fill
    // seven bytes. A to D are stored as 10 to 13 and "*" as 14, hence the closing 0xDE.
    const BYTE a15[8] = {0xF1, 0x23, 0x45, 0x67, 0x89, 0x0A, 0xBC, 0xDE};
    table.SetText(3, 0, "");
    table.SetText(9, 0, "1x#");
    // The "x" is dropped, so the count is 2: 0x21 holds the count and "1", and "#" is stored as 15
    // in the high nibble of the next byte.
    const BYTE a2[8] = {0x21, 0xF0, 0, 0, 0, 0, 0, 0};
    for (int b = 0; b < 8; ++b) {
        want[kFirst + b] = a15[b];
        want[kFirst + 24 + b] = 0;
        want[kFirst + 72 + b] = a2[b];
    }
    // The others are written back as loaded: count n, its digits, nibble 0 behind them.
    for (int n : {1, 2, 4, 5, 6, 7, 8}) {
        // Rebuilds the record by hand, independently of the table's own packing. Code 2 was loaded
        // from 0x25 0xA7 0xA7 and so on, and must come back as 0x25 0xA0 followed by zeros.
        BYTE* p = &want[kFirst + 8 * n];
        const QString s = CodeOf(n);
        for (int b = 1; b < 8; ++b)
            p[b] = 0;
        p[0] = static_cast<BYTE>(n << 4);
        for (int i = 0; i < n; ++i) {
            const BYTE nib = s[i] == 'A' ? 10 : static_cast<BYTE>(s[i].unicode() - '0');
            // The count nibble shifts the digits by one place: digit 0 is the low nibble of byte
            // 0, digit 1 the high and digit 2 the low nibble of byte 1. Even digits are therefore
            // low, odd ones high.
            BYTE& byte = p[(i + 1) / 2];
            byte = (i % 2 == 0) ? static_cast<BYTE>((byte & 0xF0) | nib) : static_cast<BYTE>((byte & 0x0F) | (nib << 4));
        }
    }
    table.Save(image.data());
    for (std::size_t i = 0; i < image.size(); ++i)
        ASSERT_EQ(int(image[i]), int(want[i])) << "byte " << i;
    EXPECT_EQ(table.GetText(9, 0), "1#");
    EXPECT_EQ(table.GetData(9, 0), 2);
}

TEST(HDtmfCodeDialog, KeypadMicDecidesWhichCodesCanChange)
{
    struct Case {
        bool bKeypadDisabled;
        bool bOk;
    };
    for (const Case c : {Case{false, true}, Case{true, true}, Case{false, false}}) {
        Image image = MakeImage(c.bKeypadDisabled);
        // The expected image comes from the table class, whose byte layout the test above checks,
        // so this test is about what the dialog passes to it.
        HDtmfCodeTable expected;
        expected.Load(image.data());
        Image want = image;
        if (c.bOk) {
            expected.SetText(0, 0, "9*");
            if (!c.bKeypadDisabled)
                expected.SetText(4, 0, "");
            // Save also clears the digits behind each count, so after OK even codes nobody edited
            // differ from the loaded bytes. On Cancel this step is skipped and want stays the
            // loaded image.
            expected.Save(want.data());
        }
        D dlg(image.data());
        const int nResult = RunModal(dlg, [&] {
            for (int n = 0; n < 10; ++n) {
                EXPECT_EQ(dlg.GetControlText(D::IDC_FIRST_CODE + n), CodeOf(n)) << n;
                // With the keypad microphone disabled, code 0 alone stays editable; its label and
                // those of the other codes follow the same rule.
                const bool bEnabled = n == 0 || !c.bKeypadDisabled;
                EXPECT_EQ(bool(dlg.IsControlEnabled(D::IDC_FIRST_CODE + n)), bEnabled) << n;
                EXPECT_EQ(bool(dlg.IsControlEnabled(D::IDC_FIRST_CODE_LABEL + n)), bEnabled) << n;
            }
            Type(dlg, 0, "9*");
            // Code 4 holds "5A7A" and is emptied here, which must store count 0. It is left alone
            // when its edit is disabled.
            if (!c.bKeypadDisabled)
                Type(dlg, 4, "");
            Click(dlg, c.bOk ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(nResult, c.bOk ? IDOK : IDCANCEL);
        for (std::size_t i = 0; i < image.size(); ++i)
            ASSERT_EQ(int(image[i]), int(want[i])) << "byte " << i << " keypad " << c.bKeypadDisabled;
        // Paging codes and beyond untouched.
        EXPECT_EQ(image[kEnd], static_cast<BYTE>(kEnd * 53 + 3));
    }
}

TEST(HDtmfCodeDialog, ReportOfAHiddenDialog)
{
    Image image = MakeImage(true);
    const Image before = image;
    {
        D dlg(image.data());
        // Create without showing the dialog must be enough to fill the controls that the report
        // reads.
        dlg.Create();
        ASSERT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.GetReportLabelEdit(0), "DTMF  1");
        EXPECT_EQ(dlg.GetReportLabelEdit(9), "DTMF  10");
        EXPECT_EQ(dlg.GetReportValueEdit(0), "");
        EXPECT_EQ(dlg.GetReportValueEdit(7), "5A7A7A7");
        // Report rows count from 0 but labels from 1, so row 3 is "DTMF  4" with the three digits
        // of record 3.
        EXPECT_EQ(dlg.GetReportLineEdit(3), "     DTMF  4                :5A7                 ");
        // Qt gives no keyboard focus to a widget in a hidden window, so the test uses the helper
        // to trigger the prompt.
        SendFocusIn(dlg.GetControl(D::IDC_FIRST_CODE + 5));
        EXPECT_EQ(dlg.GetStatusBar()->GetPromptText(), "DTMF Code Max 15 Digits(0 - 9/A - D/*/#)");
        EXPECT_EQ(dlg.GetStatusBar()->GetKeyText(), "<ENTER>");
    }
    // Compared after the inner scope ends, so a write made while the dialog is destroyed would be
    // noticed too.
    EXPECT_TRUE(image == before);
}
