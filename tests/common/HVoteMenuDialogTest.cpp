// The Vote Menu dialog on an image: OK rewrites the voting fields of bytes 742-745 only
// (values the lists cannot show kept, the top bits of 745 untouched), the LET edit in 10 ms
// steps, Cancel, the check-box prompts, and the report items of a dialog never shown.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>

#include "HCommonDialogTestKit.h"
#include "HFormTestSupport.h"
#include "HFormatEdit.h"
#include "HVoteMenuDialog.h"

namespace {

using namespace HCommonTestKit;

// The ids are not in the order of the screen or the report: the two check boxes come before the
// combos, and the LET edit stands apart at 7790.
enum {
    IDC_FAST = 7782,
    IDC_REVOTE,
    IDC_RESUME,
    IDC_FORCED,
    IDC_DISPLAY,
    IDC_LET = 7790,
    IDC_AFTER_TX = 7777,
    IDC_NO_CTCSS = 7778,
};

// Byte 742 holds the fast threshold in its high half and the re-vote threshold in its low half;
// byte 743 holds the resume time above the forced time. Byte 744 is the LET in steps of 10 ms. In
// byte 745 the display is bits 0-1, re-vote after transmission bit 2 and voting without CTCSS bit
// 3.
Image VotingImage(BYTE b742, BYTE b743, BYTE b744, BYTE b745)
{
    Image im = MakeImage(147, 0, 7, 206);
    im[742] = b742;
    im[743] = b743;
    im[744] = b744;
    im[745] = b745;
    return im;
}

// Typed into the edit and left without Enter, or confirmed with Enter.
void UserTypes(HVoteMenuDialog& dlg, const char* pszText, bool bEnter)
{
    HFormatEdit* p = dlg.GetEdit(IDC_LET);
    ASSERT_NE(p, nullptr);
    p->setFocus();
    // Selects the old text so that the keys replace it, unit included.
    p->selectAll();
    QTest::keyClicks(p, pszText);
    // Enter makes the edit reformat its text at once, as in "145" to "140msec". Without it the raw
    // digits stay until the focus leaves.
    if (bEnter)
        QTest::keyClick(p, Qt::Key_Return);
}

}  // namespace

// Compares the whole image, so the four voting bytes must match and the rest must be untouched.
TEST(HVoteMenuDialog, OkRewritesOnlyTheVotingBits)
{
    struct Case {
        const char* pszName;
        Image image;
        std::function<void(HVoteMenuDialog&)> user;
        BYTE b742, b743, b744, b745;  // expected after OK
        const char* pszLetShown;     // after the user acted
    };
    // The LET cases show how a typed time becomes a byte: 145 is divided by 10 and rounded down to
    // 14, 2555 gives 255, the most a byte can hold, and 90 becomes 9 although Enter was never
    // pressed.
    const Case aCases[] = {
        {"nothing touched", VotingImage(0x52, 0x3C, 14, 0xA5), [](HVoteMenuDialog&) {}, 0x52, 0x3C, 14, 0xA5, "140msec"},
        // Threshold codes the lists do not hold (9 and 15) show "-120 dBm" and are stored so.
        {"threshold codes 9 and 15 stored as -120 dBm", VotingImage(0x9F, 0x00, 0, 0x01), [](HVoteMenuDialog&) {}, 0x00,
         0x00, 0, 0x01, "0msec"},
        // Voting Display code 3 shows "Group" and is stored as that.
        {"display code 3 stored as Group", VotingImage(0x00, 0x00, 0, 0xB3), [](HVoteMenuDialog&) {}, 0x00, 0x00, 0, 0xB0,
         "0msec"},
        {"thresholds picked", VotingImage(0x9F, 0x00, 0, 0xF0),
         [](HVoteMenuDialog& d) {
             // Both codes start outside the lists. 8 goes to the high half and 0 to the low half,
             // so 0x9F becomes 0x80.
             ASSERT_TRUE(UserPicks(d, IDC_FAST, 8));
             ASSERT_TRUE(UserPicks(d, IDC_REVOTE, 0));
         },
         0x80, 0x00, 0, 0xF0, "0msec"},
        {"times picked", VotingImage(0x00, 0x00, 0, 0x00),
         [](HVoteMenuDialog& d) {
             ASSERT_TRUE(UserPicks(d, IDC_RESUME, 15));
             ASSERT_TRUE(UserPicks(d, IDC_FORCED, 9));
         },
         0x00, 0xF9, 0, 0x00, "0msec"},
        {"display and options into bits 0-3, 4-7 kept", VotingImage(0x00, 0x00, 0, 0xB0),
         [](HVoteMenuDialog& d) {
             // 2 for the display, 4 and 8 for the options are added to 0xB0, giving 0xBE.
             ASSERT_TRUE(UserPicks(d, IDC_DISPLAY, 2));
             Click(d, IDC_AFTER_TX);
             Click(d, IDC_NO_CTCSS);
         },
         0x00, 0x00, 0, 0xBE, "0msec"},
        {"options cleared", VotingImage(0x00, 0x00, 0, 0x4E),
         [](HVoteMenuDialog& d) {
             // A click toggles, and both options start set in 0x4E, so the same two clicks now
             // clear 4 and 8 and leave 0x42.
             Click(d, IDC_AFTER_TX);
             Click(d, IDC_NO_CTCSS);
         },
         0x00, 0x00, 0, 0x42, "0msec"},
        {"LET above the range", VotingImage(0, 0, 14, 0), [](HVoteMenuDialog& d) { UserTypes(d, "2555", true); }, 0, 0,
         255, 0, "2550msec"},
        {"LET between steps", VotingImage(0, 0, 0, 0), [](HVoteMenuDialog& d) { UserTypes(d, "145", true); }, 0, 0, 14,
         0, "140msec"},
        {"LET typed without Enter", VotingImage(0, 0, 0, 0), [](HVoteMenuDialog& d) { UserTypes(d, "90", false); }, 0, 0,
         9, 0, "90"},
    };
    for (const Case& c : aCases) {
        Image image = c.image;
        Image want = image;
        want[742] = c.b742;
        want[743] = c.b743;
        want[744] = c.b744;
        want[745] = c.b745;
        HVoteMenuDialog dlg(image.data());
        std::string strLet;
        const int nResult = RunModal(dlg, [&] {
            c.user(dlg);
            // Read before the focus moves to OK; after that the text typed without Enter would no
            // longer be the plain "90".
            strLet = dlg.GetControlText(IDC_LET).toStdString();
            // Takes the focus from the LET edit, so a value that is still being typed is taken
            // over before OK stores it.
            dlg.GetControl(IDOK)->setFocus();
            Click(dlg, IDOK);
        });
        EXPECT_EQ(nResult, IDOK) << c.pszName;
        EXPECT_EQ(strLet, c.pszLetShown) << c.pszName;
        EXPECT_EQ(Differences(image, want), "") << c.pszName;
    }
}

// Enter in the LET edit must only confirm the number and not press OK, so the dialog is still open
// afterwards. Cancel then drops that number together with the pick and the click.
TEST(HVoteMenuDialog, CancelAndEnterInAFieldStoreNothing)
{
    Image image = VotingImage(0x12, 0x34, 56, 0x07);
    const Image before = image;
    HVoteMenuDialog dlg(image.data());
    bool bOpenAfterEnter = false;
    const int nResult = RunModal(dlg, [&] {
        ASSERT_TRUE(UserPicks(dlg, IDC_FAST, 8));
        Click(dlg, IDC_AFTER_TX);
        UserTypes(dlg, "300", true);
        bOpenAfterEnter = dlg.isVisible();
        Click(dlg, IDCANCEL);
    });
    EXPECT_TRUE(bOpenAfterEnter);
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(Differences(image, before), "");
}

TEST(HVoteMenuDialog, CheckBoxesShowTheirPromptsWhenTheyTakeTheFocus)
{
    Image image = VotingImage(0, 0, 0, 0);
    HVoteMenuDialog dlg(image.data());
    dlg.Create();
    // Two check boxes, a combo and the edit stand for the three kinds of control; the prompt has
    // the number of the control itself.
    for (const int nId : {IDC_AFTER_TX, IDC_NO_CTCSS, IDC_FAST, IDC_LET}) {
        SendFocusIn(dlg.GetControl(nId));
        EXPECT_EQ(dlg.GetCurrentPromptId(), static_cast<UINT>(nId));
    }
}

TEST(HVoteMenuDialog, ReportOfAHiddenDialog)
{
    struct Item {
        const char* pszLabel;
        const char* pszValue;
    };
    // 742 = 0x27: fast -110 dBm, re-vote -85 dBm; 743 = 0x0F: 250 m, 60 sec; LET 250;
    // 745 = 0x07: display code 3 (no entry: "Group"), after TX on, without CTCSS off.
    const Item aItems[HVoteMenuDialog::REPORT_ITEMS] = {
        {"Fast Vote Threshold", "-110 dBm"},        {"Re-Vote Threshold", "-85 dBm"},
        {"Re-Vote Resume Time", "250 m"},           {"Forced Re-Vote Time", "60 sec"},
        {"LET", "2500msec"},                        {"Re-Vote After Transmission", "Enable"},
        {"Voting Without CTCSS", "Disable"},        {"Voting Display", "Group"},
    };
    Image image = VotingImage(0x27, 0x0F, 250, 0x07);
    const Image before = image;
    {
        HVoteMenuDialog dlg(image.data());
        dlg.Create();
        ASSERT_FALSE(dlg.isVisible());
        for (int i = 0; i < HVoteMenuDialog::REPORT_ITEMS; ++i) {
            QString strLabel, strValue;
            dlg.GetReportItem(i, strLabel, strValue);
            EXPECT_EQ(strLabel.toStdString(), aItems[i].pszLabel) << i;
            EXPECT_EQ(strValue.toStdString(), aItems[i].pszValue) << i;
            EXPECT_EQ(dlg.GetReportLine(i), dlg.FormatPrintLine(aItems[i].pszLabel, aItems[i].pszValue)) << i;
        }
        // The label has 26 characters, more than the usual 23, so it is printed in full and the
        // colon moves right by three.
        EXPECT_EQ(dlg.GetReportLine(5), "     Re-Vote After Transmission:Enable              ");
        // Check boxes and combos also have a numbering of their own. Check box 1 is report item 6,
        // and combo 4 is item 7, because the LET edit and the check boxes are not counted among
        // the combos.
        EXPECT_EQ(dlg.GetReportLineCheck(1), dlg.GetReportLine(6));
        EXPECT_EQ(dlg.GetReportLineCombo(4), dlg.GetReportLine(7));
        // An index outside 0-7 leaves both strings as the caller passed them.
        for (const int i : {-1, 8}) {
            QString strLabel = QStringLiteral("kept"), strValue = QStringLiteral("kept");
            dlg.GetReportItem(i, strLabel, strValue);
            EXPECT_EQ(strLabel, "kept");
            EXPECT_EQ(strValue, "kept");
            EXPECT_TRUE(dlg.GetReportLine(i).isEmpty());
        }
    }
    EXPECT_EQ(Differences(image, before), "");
}

// Saves over an image of ones, so a bit that Save should leave alone stays visible. The defaults
// 10 and 3 make 0xA3, 4 and 4 make 0x44, and byte 745 keeps its upper four ones above the 4 of
// re-vote after transmission.
TEST(HVoteMenuData, DefaultsAndSaveKeepTheTopBitsOf745)
{
    HVoteMenuData data;
    const int aDefaults[HVoteMenuData::FIELD_COUNT] = {10, 3, 4, 4, 0, 14, 1, 0};
    for (int i = 0; i < HVoteMenuData::FIELD_COUNT; ++i)
        EXPECT_EQ(data.GetData(i), aDefaults[i]) << i;
    Image image{};
    image.fill(0xFF);
    const Image before = image;
    data.Save(image.data());
    Image want = before;
    want[742] = 0xA3;
    want[743] = 0x44;
    want[744] = 14;
    want[745] = 0xF4;
    EXPECT_EQ(Differences(image, want), "");
    // The data class hands out display code 3 as it is stored; replacing it by "Group" happens in
    // the dialog.
    data.Load(before.data());
    EXPECT_EQ(data.GetData(HVoteMenuData::VOTING_DISPLAY), 3);
    EXPECT_EQ(data.GetData(HVoteMenuData::LET_TIME), 255);
    EXPECT_EQ(data.GetData(8), -1);
}
