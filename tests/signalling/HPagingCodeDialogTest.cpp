// Paging Code: rows of code, status and action on the 2-byte entries from 866, the action
// rule, the extra code digit of the page group code, what OK and Cancel write, the report.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>

#include "HDialogStatusBar.h"
#include "HFormTestSupport.h"
#include "HItemCombo.h"
#include "HPagingCodeDialog.h"

namespace {

using Image = std::array<BYTE, MEMORY_IMAGE_SIZE>;
using D = HPagingCodeDialog;

// Ten entries of 2 bytes fill 866 to 885, so the group code byte at 886 comes directly after the
// last one.
constexpr std::size_t kFirst = 866;
constexpr std::size_t kGroupCodeByte = 886;   // bits 0-3, owned by the DTMF settings

// Entry n: action n % 4, status n % 2, code digits n, n+1, n+2 (entry 9: "###", the empty code).
Image MakeImage(int nGroupCode)
{
    Image im;
    for (std::size_t i = 0; i < im.size(); ++i)
        im[i] = static_cast<BYTE>(i * 59 + 1);
    for (int n = 0; n < 10; ++n) {
        BYTE* p = &im[kFirst + 2 * n];
        const int d0 = n % 10, d1 = (n + 1) % 10, d2 = (n + 2) % 10;
        // Bits 6-7 hold the action, bit 5 the status and bits 0-3 the first digit; bit 4 keeps its
        // background value so that a change to it is noticed. Entry 3 has action 3, status 1 and
        // digits 3, 4, 5: 0xE3 apart from bit 4, then 0x45.
        p[0] = static_cast<BYTE>(((n % 4) << 6) | ((n % 2) << 5) | (p[0] & 0x10) | d0);
        p[1] = static_cast<BYTE>((d1 << 4) | d2);
    }
    // Entry 9 keeps the high nibble set in the loop, so it has an empty code but still status 1
    // and action 9 % 4 = 1, "Alarm".
    im[kFirst + 18] = static_cast<BYTE>((im[kFirst + 18] & 0xF0) | 0x0F);
    im[kFirst + 19] = 0xFF;
    im[kGroupCodeByte] = static_cast<BYTE>((im[kGroupCodeByte] & 0xF0) | nGroupCode);
    return im;
}

QString CodeOf(int n)
{
    return n == 9 ? QString() : QString("%1%2%3").arg(n % 10).arg((n + 1) % 10).arg((n + 2) % 10);
}

void Click(D& dlg, int nId) { qobject_cast<QPushButton*>(dlg.GetControl(nId))->click(); }

// Types key by key, so a character the edit refuses is skipped while the rest still go in.
// Clearing first matters because the codes are three digits long and a full field would leave no
// room.
void Type(D& dlg, int n, const char* pszText)
{
    QLineEdit* pEdit = dlg.GetLineEdit(D::IDC_FIRST_CODE + n);
    pEdit->setFocus();
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    QTest::keyClicks(pEdit, pszText);
}

}  // namespace

TEST(HPagingCodeDialog, RowsShowTheEntriesAndTheActionOnlyForDecodedCodes)
{
    Image image = MakeImage(10);
    const Image before = image;
    D dlg(image.data());
    const int nResult = RunModal(dlg, [&] {
        const char* aActions[] = {"Normal", "Alarm", "Stun", "Kill"};
        for (int n = 0; n < 10; ++n) {
            EXPECT_EQ(dlg.GetControlText(D::IDC_FIRST_CODE + n), CodeOf(n)) << n;
            EXPECT_EQ(dlg.GetControlText(D::IDC_FIRST_STATUS + n), n % 2 ? "ENC & DEC" : "ENC Only") << n;
            EXPECT_EQ(dlg.GetControlText(D::IDC_FIRST_ACTION + n).toStdString(), aActions[n % 4]) << n;
            // Odd entries have status 1, "ENC & DEC", and only that status makes the action
            // available.
            EXPECT_EQ(bool(dlg.IsControlEnabled(D::IDC_FIRST_ACTION + n)), n % 2 == 1) << n;
        }
        // Row 0 starts as "ENC Only" with its action disabled. This change has to come before the
        // key sent to the action combo below, since a disabled combo takes no keys.
        QTest::keyClick(dlg.GetControl(D::IDC_FIRST_STATUS + 0), Qt::Key_Down);   // ENC & DEC
        EXPECT_TRUE(dlg.IsControlEnabled(D::IDC_FIRST_ACTION + 0));
        QTest::keyClick(dlg.GetControl(D::IDC_FIRST_STATUS + 1), Qt::Key_Up);     // ENC Only
        EXPECT_FALSE(dlg.IsControlEnabled(D::IDC_FIRST_ACTION + 1));
        QTest::keyClick(dlg.GetControl(D::IDC_FIRST_ACTION + 0), Qt::Key_Down);   // Alarm
        Click(dlg, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    Image want = before;
    // The mask 0x1F keeps bit 4 and the first digit, then action 1 (0x40) and status 1 (0x20) are
    // set. Entry 0 goes from 0x10 to 0x70.
    want[kFirst + 0] = static_cast<BYTE>((before[kFirst] & 0x1F) | 0x40 | 0x20);
    // Only the status bit goes: entry 1 changes from 0x61 to 0x41. Disabling the action combo must
    // not reset the stored action.
    want[kFirst + 2] = static_cast<BYTE>((before[kFirst + 2] & ~0x20) & 0xFF);  // action "Alarm" kept
    for (std::size_t i = 0; i < image.size(); ++i)
        ASSERT_EQ(int(image[i]), int(want[i])) << "byte " << i;
}

TEST(HPagingCodeDialog, CodesTakeTheExtraDigitOfTheGroupCodeAndEmptyIsStoredAsHashes)
{
    struct Case {
        int nGroupCode;
        const char* pszTyped;
        const char* pszShown;
        const char* pszStored;   // a shorter code is padded with digit 0
    };
    // The digits 0 to 9 and A to D are accepted in every case; group code 14 adds "*" and 15 adds
    // "#". With 15, "#4*" loses its "*" and is padded to "#40". With 10, an ordinary "A", both
    // signs are refused and "bc" is left, stored as "BC0".
    const Case aCases[] = {
        {14, "1*2", "1*2", "1*2"},
        {15, "#4*", "#4", "#40"},
        {10, "*b#c", "bc", "BC0"},
        {13, "", "", ""},
    };
    for (const Case& c : aCases) {
        Image image = MakeImage(c.nGroupCode);
        const Image before = image;
        D dlg(image.data());
        RunModal(dlg, [&] {
            Type(dlg, 2, c.pszTyped);
            EXPECT_EQ(dlg.GetLineEdit(D::IDC_FIRST_CODE + 2)->text().toStdString(), c.pszShown) << c.nGroupCode;
            // Entry 9 starts empty, so this also covers the change from the stored hashes to a
            // real code, padded to "700".
            Type(dlg, 9, "7");
            Click(dlg, IDOK);
        });
        EXPECT_EQ(image[kGroupCodeByte], before[kGroupCodeByte]);   // not this dialog's to write
        // What went into entry 2 reads back in capitals; an empty code is "###" in the image.
        HPagingCodeData data;
        data.Load(image.data());
        EXPECT_EQ(data.GetText(2, 0).toStdString(), c.pszStored) << c.nGroupCode;
        EXPECT_EQ(data.GetText(9, 0), "700");
        // The raw nibbles are checked because the text read back is just empty and does not show
        // how that was stored.
        if (*c.pszShown == '\0') {
            EXPECT_EQ(image[kFirst + 4] & 0x0F, 0x0F);
            EXPECT_EQ(image[kFirst + 5], 0xFF);
        }
        // The first digit shares its byte with the action, the status and bit 4, so writing a code
        // must leave the high nibble alone.
        EXPECT_EQ(image[kFirst + 4] & 0xF0, before[kFirst + 4] & 0xF0);   // status and action kept
        // Starts at 886, right behind the last entry, because entries 2 and 9 are meant to change.
        for (std::size_t i = kFirst + 20; i < image.size(); ++i)
            ASSERT_EQ(image[i], before[i]) << i;
    }
}

TEST(HPagingCodeDialog, CancelWritesNothing)
{
    Image image = MakeImage(14);
    const Image before = image;
    D dlg(image.data());
    const int nResult = RunModal(dlg, [&] {
        // Both edits are valid and would alter entry 0 on OK, so an unchanged image shows that the
        // dialog holds its edits back until then.
        Type(dlg, 0, "999");
        QTest::keyClick(dlg.GetControl(D::IDC_FIRST_STATUS + 0), Qt::Key_Down);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_TRUE(image == before);
}

TEST(HPagingCodeDialog, ReportRowsOfAHiddenDialog)
{
    Image image = MakeImage(10);
    const Image before = image;
    {
        D dlg(image.data());
        dlg.Create();
        ASSERT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.GetReportLabelCode(0), "Page  1");
        EXPECT_EQ(dlg.GetReportLabelCode(9), "Page  10");
        // The value is built from fixed widths, 3 for the code, 9 for the status and 6 for the
        // action, with two spaces between them. "Kill" therefore ends in two blanks, and the empty
        // code of row 9 begins with five.
        EXPECT_EQ(dlg.GetReportValueCode(3), "345  ENC & DEC  Kill  ");
        EXPECT_EQ(dlg.GetReportValueCode(9), "     ENC & DEC  Alarm ");
        EXPECT_EQ(dlg.GetReportLineCode(0), "     Page  1                :012  ENC Only   Normal");
        // The column form returns the same three values without the padding.
        EXPECT_EQ(dlg.GetReportColumnsCode(2), (QStringList{"234", "ENC Only", "Stun"}));
        // Rows outside 0 to 9 give an empty list or an empty line.
        EXPECT_TRUE(dlg.GetReportColumnsCode(10).isEmpty());
        EXPECT_EQ(dlg.GetReportLineCode(-1), "");

        // Row 4 is "ENC Only", the status that disables the action, yet the prompt is still
        // expected to follow the focus event.
        SendFocusIn(dlg.GetControl(D::IDC_FIRST_ACTION + 4));
        EXPECT_EQ(dlg.GetStatusBar()->GetPromptText(), "Page Code Decode Action(Normal/Alarm/Stun/Kill)");
        SendFocusIn(dlg.GetControl(D::IDC_FIRST_CODE + 4));
        // The group code here is 10, so the prompt names neither "*" nor "#" as an extra digit.
        EXPECT_EQ(dlg.GetStatusBar()->GetPromptText(), "Page Code 3 Digits(0 - 9/A - D)");
        EXPECT_EQ(dlg.GetStatusBar()->GetKeyText(), "<ENTER>");
    }
    EXPECT_TRUE(image == before);
}
