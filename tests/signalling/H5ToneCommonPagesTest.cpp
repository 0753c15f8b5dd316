// The two pages of the 5-tone common parameters on an image: the defaults they write, open
// to OK with the bytes compared, Cancel, the firmware and display rules, the encode lists of
// the AUS CB model, the Periodic ANI list that counts on from the lockout, the edits'
// conversions, and the report items.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "../common/HCommonDialogTestKit.h"
#include "H5ToneCommon1Page.h"
#include "H5ToneCommon2Page.h"
#include "HDialogStatusBar.h"
#include "HFormTestSupport.h"
#include "HFormatEdit.h"
#include "HItemCombo.h"
#include "HPropertySheet.h"
#include "HStringTable.h"

namespace {

using HCommonTestKit::Differences;
using HCommonTestKit::GetBits;
using HCommonTestKit::GlobalsScope;
using HCommonTestKit::Image;
using HCommonTestKit::Listed;
using HCommonTestKit::MakeImage;
using HCommonTestKit::SetBits;
using HCommonTestKit::UserPicks;
using P1 = H5ToneCommon1Page;
using P2 = H5ToneCommon2Page;

// Goes into byte 34 bit 3. With it the display digit boxes of the first page can be clicked; the
// LED test passes 0 instead and expects them greyed.
constexpr int kLcd = 1;

// Combo and label ids of record values.
int Combo1(int nValue) { return int(P1::IDC_COMBO_FIRST) + nValue; }
// These sums hold as long as the control ids run in the same order as the value numbers of the
// record. A new value in the middle of a record needs its control id in the same place, or the
// tests reach the neighbouring control.
int Label1(int nValue) { return int(P1::IDC_LABEL_FIRST) + nValue; }
int Combo2(int nValue) { return int(P2::IDC_COMBO_FIRST) + nValue; }

// An image of the firmware with the mobile display type (byte 34 bit 3) given. The shown call
// keys name entries that every model lists (a code the list lacks is stored as the entry shown).
Image Radio(int nFirmware, int nDisplay = kLcd)
{
    // MakeImage fills the rest, so bytes a page should leave alone have something to be compared
    // with; each test takes its copy after this call.
    Image im = MakeImage(nFirmware);
    SetBits(im, 34, 3, 1, nDisplay);
    // The remainder keeps the codes below 30, the length of the shortest encode list: 7302 becomes
    // 12, 7303 13, 7304 14 and 7307 17. An OK therefore finds them in the list and leaves them as
    // they are.
    for (int b : {7302, 7303, 7304, 7307})
        im[static_cast<std::size_t>(b)] = static_cast<BYTE>(b % 30);
    return im;
}

// The two pages in their sheet, as the Signalling menu runs them.
struct CommonSheet {
    // The pages work on the caller's image through a bare pointer, so the image has to outlive
    // this struct.
    explicit CommonSheet(Image& im) : sheet(QStringLiteral("5-Tone Common Parameters")), one(im.data(), &sheet), two(im.data(), &sheet)
    {
        sheet.AddPage(&one);
        sheet.AddPage(&two);
    }
    // The sheet has to stay declared before the pages. It is built first because they take its
    // address, and destroyed last, so the pages take themselves out of their parent first; the
    // other way round Qt would delete members as children of the sheet.
    HPropertySheet sheet;
    P1 one;
    P2 two;

    // The second page is opened (and so stored) unless bFirstOnly.
    int Run(const std::function<void()>& user, bool bOk = true, bool bFirstOnly = false)
    {
        // The steps run while the sheet is modal and end with a button click, which closes it and
        // gives the result. The callback should therefore leave the sheet open and read any
        // control text it needs before it returns.
        return RunModal(sheet, [&, bOk, bFirstOnly] {
            if (!bFirstOnly)
                sheet.findChild<QTabWidget*>()->setCurrentIndex(1);
            // Runs with the second tab in front unless bFirstOnly is set. Callers that touch the
            // first page call its Create() themselves at the start.
            user();
            if (bOk)
                sheet.GetOkButton()->click();
            else
                sheet.GetCancelButton()->click();
        });
    }
};

// Types an entry into an edit and commits it as Enter does.
void Type(HControlHost& host, int nId, const QString& strText)
{
    // setText alone is a change by program, which Qt does not treat as finished editing. Commit
    // then does the rounding and limiting that the tests look at, such as 205 becoming 200msec.
    HFormatEdit* pEdit = host.GetEdit(nId);
    pEdit->setText(strText);
    pEdit->Commit();
}

}  // namespace

TEST(H5ToneCommonPages, DefaultsTouchOnlyTheirOwnBits)
{
    GlobalsScope globals;
    Image image = Radio(120);
    // The copy is taken before the defaults are written, so any bit not set in it below has to
    // come through unchanged.
    Image want = image;
    P1(image.data()).WriteDefaultData();
    P2(image.data()).WriteDefaultData();

    // The high nibble is the group tone, A by default, which the report shows as Tone A.
    want[7300] = 0xAE;
    // 15 in the high nibble is the last gap tone's No Tone. The low nibble belongs to the second
    // page and is set further down, so the two pages share this byte and neither may write it
    // whole.
    SetBits(want, 7301, 4, 4, 0xF);
    // Encode codes count from 0, so 0 is ENC No.1. 7302 is Call 1 and 7307 the emergency call.
    for (int b = 7302; b <= 7307; ++b)
        want[static_cast<std::size_t>(b)] = 0;
    // Five one-bit switches, all on; bits 5 to 7 of the byte keep what the image had.
    SetBits(want, 7323, 0, 5, 0x1F);
    // The tag and digit boxes are stored inverted: a set bit is an unticked box. The defaults thus
    // leave them all unticked, with 0xFF for the eight digits of 7297 and of 7299.
    SetBits(want, 7296, 7, 1, 1);
    SetBits(want, 7298, 7, 1, 1);
    want[7297] = want[7299] = 0xFF;
    // Common2: 7301 bits 0-3 are Clear to Transpond and PTT Call (inverted), Auto Reset Beep
    // (inverted, on), the monitor mode.
    want[7308] = 0x00;
    want[7314] = 0x01;
    want[7316] = 0x01;
    want[7322] = 0;
    // The high nibble is the Ack Decode Time less one second, so 1 reads as 2sec.
    want[7318] = 0x10;
    // Stored as digits less one: 3 is reported as 4 digits, and 8 digits are stored as 7.
    want[7320] = 3;
    // 0x3 sets bits 0 and 1, which are off because they are inverted, and clears bit 2, which is
    // Auto Reset Beep on, and bit 3, the monitor mode Sub Audio + 5Tone.
    SetBits(want, 7301, 0, 4, 0x3);
    want[7309] = 20;
    // Times are kept in steps: 20 steps of 10 ms are 200 ms here, and 6 steps of 0.5 s in 7315 are
    // 3.0 s.
    want[7310] = want[7311] = want[7312] = 10;
    want[7313] = 5;
    want[7315] = 6;
    // 0 lies below the least value the edit for this byte accepts, as it does for 7324. The
    // defaults write it all the same, and a later OK raises it to 1.
    want[7319] = 0;
    want[7324] = 0;
    SetBits(want, 225, 0, 5, 0);
    want[7317] = 5;
    want[7321] = 11;
    EXPECT_EQ(Differences(image, want), "");
}

TEST(H5ToneCommonPages, OkStoresWhatTheUserChoseAndCancelWritesNothing)
{
    GlobalsScope globals;
    Image image = Radio(120);
    P1(image.data()).WriteDefaultData();
    P2(image.data()).WriteDefaultData();
    // Starting from the defaults gives the bits a known state, so a click on a check box has a
    // known result: it toggles, and the expected bits below depend on where it began.
    const Image before = image;
    {
        // Changes a combo, a check box and an edit, one of each kind of control, so that a control
        // writing straight to the image would show up after Cancel.
        CommonSheet s(image);
        EXPECT_EQ(s.Run([&] {
            s.one.Create();
            UserPicks(s.one, Combo1(H5ToneCommon1Data::REPEAT_TONE), 3);
            HCommonTestKit::Click(s.two, P2::IDC_CHECK_FIRST);
            Type(s.two, P2::IDC_EDIT_FIRST, QStringLiteral("5"));
        }, false), IDCANCEL);
    }
    EXPECT_EQ(Differences(image, before), "");

    Image want = before;
    CommonSheet s(image);
    // The edit texts are copied out while the sheet is still up and compared after it has closed.
    QString strAutoReset, strAckDecode, strExtended;
    EXPECT_EQ(s.Run([&] {
        s.one.Create();
        UserPicks(s.one, Combo1(H5ToneCommon1Data::GROUP_TONE), 15);          // Tone F
        UserPicks(s.one, Combo1(H5ToneCommon1Data::LAST_GAP_TONE), 4);        // Tone 4
        UserPicks(s.one, Combo1(H5ToneCommon1Data::EMG_ENCODE), 31);          // ENC No.32
        UserPicks(s.one, Combo1(H5ToneCommon1Data::CALL_SIDE_TONE), 0);
        HCommonTestKit::Click(s.one, P1::IDC_DISPLAY_DIGIT1 + 2);                           // digit 3 on
        HCommonTestKit::Click(s.one, P1::IDC_COMPARE_DIGIT1 + 7);                           // digit 8 on
        HCommonTestKit::Click(s.two, P2::IDC_CHECK_FIRST + 4);                              // port 1
        HCommonTestKit::Click(s.two, P2::IDC_CHECK_FIRST + 2);                              // auto reset beep off
        UserPicks(s.two, Combo2(H5ToneCommon2Data::CALL_BEEP_LEVEL), 255);
        UserPicks(s.two, Combo2(H5ToneCommon2Data::MIN_DECODE_DIGIT), 7);     // 8 digits
        // Entries are cut down to a whole step, not rounded to the nearest: 205 / 10 gives 20
        // steps, shown as 200msec, and 3.3 / 0.5 gives 6 steps, shown as 3.0sec.
        Type(s.two, P2::IDC_EDIT_FIRST + 0, QStringLiteral("205"));       // 20 x 10 ms
        Type(s.two, P2::IDC_EDIT_FIRST + 6, QStringLiteral("3.3"));       // 6 x 0.5 s
        Type(s.two, P2::IDC_EDIT_FIRST + 7, QStringLiteral("0"));         // 1 s is the least
        Type(s.two, P2::IDC_EDIT_FIRST + 5, QStringLiteral("2000"));      // 15 x 100 ms at most
        strExtended = s.two.GetControlText(P2::IDC_EDIT_FIRST + 0);
        strAutoReset = s.two.GetControlText(P2::IDC_EDIT_FIRST + 6);
        strAckDecode = s.two.GetControlText(P2::IDC_EDIT_FIRST + 7);
    }), IDOK);
    EXPECT_EQ(strExtended, "200msec");
    EXPECT_EQ(strAutoReset, "3.0sec");
    EXPECT_EQ(strAckDecode, "1sec");
    // Group tone and last gap tone each take the high nibble of their byte, so only four bits
    // change; the low nibbles keep their defaults.
    SetBits(want, 7300, 4, 4, 15);
    SetBits(want, 7301, 4, 4, 4);
    want[7307] = 31;
    // CALL side tone is bit 3 of the switch byte and is not inverted, so choosing 0 clears it.
    SetBits(want, 7323, 3, 1, 0);
    SetBits(want, 7297, 2, 1, 0);   // inverted: ticked is 0
    SetBits(want, 7299, 7, 1, 0);
    SetBits(want, 225, 0, 1, 1);
    // Auto Reset Beep is inverted: switching it off sets the bit.
    SetBits(want, 7301, 2, 1, 1);
    want[7322] = 255;
    want[7320] = 7;
    // The same as the default, since 205 ms is cut down to 20 steps; 7315 likewise stays at 6.
    want[7309] = 20;
    want[7315] = 6;
    // The entry 0 is lifted to 1 second and stored less one, which gives 0 in the high nibble.
    SetBits(want, 7318, 4, 4, 0);
    // 2000 ms would be 20 steps, more than four bits hold, so it stops at 15.
    SetBits(want, 7314, 4, 4, 15);
    // Auto TX and Lead in Tone Gap hold 0 after the defaults, below their least value 1.
    want[7319] = 1;
    want[7324] = 1;
    EXPECT_EQ(Differences(image, want), "");
}

TEST(H5ToneCommonPages, OkAndCancelClearThePromptOnEitherPage)
{
    GlobalsScope globals;
    Image image = Radio(120);
    const Image before = image;
    CommonSheet s(image);
    HDialogStatusBar* pBar = nullptr;
    // On each page a control shows its prompt; then the focus moves to OK or Cancel.
    const int aControls[] = {Combo1(0), int(P2::IDC_EDIT_FIRST)};
    const int nResult = RunModal(s.sheet, [&] {
        // Qt reports a focus widget only inside the active window. Without this the focus checks
        // below would find none, and no prompt would follow the focus.
        QApplication::setActiveWindow(&s.sheet);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s.sheet));
        pBar = s.sheet.GetStatusBar();
        ASSERT_NE(pBar, nullptr);
        for (int nPage = 0; nPage < 2; ++nPage) {
            s.sheet.findChild<QTabWidget*>()->setCurrentIndex(nPage);
            // The pages are of different classes, so both branches are cast to the shared base to
            // give the conditional one type.
            HControlHost& page = nPage == 0 ? static_cast<HControlHost&>(s.one) : static_cast<HControlHost&>(s.two);
            for (QPushButton* pButton : {s.sheet.GetOkButton(), s.sheet.GetCancelButton()}) {
                SCOPED_TRACE(pButton->text().toStdString() + " on page " + std::to_string(nPage + 1));
                QWidget* pControl = page.GetControl(aControls[nPage]);
                // The control takes the focus again before each button, so there is a prompt to
                // clear each time and the second button does not pass on a bar the first has
                // emptied.
                pControl->setFocus(Qt::TabFocusReason);
                ASSERT_EQ(QApplication::focusWidget(), pControl);
                // A control's string has the id of the control. The part before the line break is
                // the prompt; the part after it is the key text, shown in a field of its own.
                const QString strPrompt = LoadStringById(static_cast<UINT>(aControls[nPage])).section(QLatin1Char('\n'), 0, 0);
                ASSERT_FALSE(strPrompt.trimmed().isEmpty());
                EXPECT_EQ(pBar->GetPromptText().toStdString(), strPrompt.toStdString());
                pButton->setFocus(Qt::TabFocusReason);
                ASSERT_EQ(QApplication::focusWidget(), pButton);
                // A cleared prompt is a single space, not an empty string.
                EXPECT_EQ(pBar->GetPromptText().toStdString(), " ");
                EXPECT_TRUE(pBar->GetKeyText().trimmed().isEmpty()) << pBar->GetKeyText().toStdString();
            }
        }
        // Tab from OK to Cancel, with a prompt standing meanwhile.
        s.sheet.GetOkButton()->setFocus(Qt::TabFocusReason);
        // Here the focus goes from button to button and no page control loses it, so the prompt is
        // set by hand to show that arriving at Cancel is enough to clear it.
        s.sheet.SetMessageText(QStringLiteral("Standing\n<ENTER>"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.sheet.GetCancelButton());
        EXPECT_EQ(pBar->GetPromptText().toStdString(), " ");
        s.sheet.GetCancelButton()->click();
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(Differences(image, before), "");
}

TEST(H5ToneCommon1Page, FirmwareHidesWhatItDoesNotKnowAndKeepsTheValues)
{
    GlobalsScope globals;
    struct Case {
        int nFirmware;
        bool bCtcss, bSideTones;
    };
    // The steps are one firmware apart to pin the limits: CTCSS/DCS appears from 117 and the side
    // tones from 118.
    for (const Case& c : {Case{116, false, false}, Case{117, true, false}, Case{118, true, true}}) {
        Image image = Radio(c.nFirmware);
        // 0x0A is binary 01010, read from bit 0 upwards. Alternate values make a hidden control
        // that stored a fixed state, or its neighbour's bit, visible in the comparison.
        image[7323] = 0x0A;   // CTCSS/DCS 0, unmute 1, emergency 0, CALL 1, ANI 0
        const Image before = image;
        CommonSheet s(image);
        bool bShown[4] = {};
        QString strReport;
        // The second page stays closed, as an opened page is stored by OK and could change bytes
        // that have nothing to do with this rule.
        s.Run([&] {
            s.one.Create();
            bShown[0] = s.one.IsControlShown(P1::IDC_WITH_CTCSS_DCS);
            bShown[1] = s.one.IsControlShown(P1::IDC_ANI_SIDE_TONE);
            bShown[2] = s.one.IsControlShown(Label1(H5ToneCommon1Data::ANI_SIDE_TONE));
            bShown[3] = s.one.IsControlShown(P1::IDC_UNMUTE_MUTE);
            // Hidden by the rule, the side tone still reports its text; the reports decide.
            strReport = s.one.GetReportValue(30);
        }, true, true);
        EXPECT_EQ(bShown[0], c.bCtcss) << c.nFirmware;
        EXPECT_EQ(bShown[1], c.bSideTones) << c.nFirmware;
        EXPECT_EQ(bShown[2], c.bSideTones) << c.nFirmware;
        // Stays hidden on all three firmwares, yet its bit, 1 here, has to survive OK as well.
        EXPECT_FALSE(bShown[3]) << c.nFirmware;
        EXPECT_EQ(strReport, "Enable") << c.nFirmware;
        EXPECT_EQ(Differences(image, before), "") << c.nFirmware;
    }
}

TEST(H5ToneCommon1Page, LedDisplayGreysTheDisplayBoxesOnly)
{
    GlobalsScope globals;
    Image image = Radio(120, 0);
    // 0x5A is binary 01011010 and inverted, so digit 1 (bit 0 clear) is ticked and digit 2 (bit 1
    // set) is not. Greyed boxes still have to show this and store it back.
    image[7297] = 0x5A;
    SetBits(image, 7296, 7, 1, 0);   // tag display ticked
    const Image before = image;
    CommonSheet s(image);
    std::vector<bool> enabled;
    s.Run([&] {
        s.one.Create();
        // Walks the ids as one unbroken run of 18, ending with the eight compare digits. An id
        // added in between changes the length and fails the comparison with want.
        for (int id = P1::IDC_TAG_DISPLAY; id <= P1::IDC_COMPARE_DIGIT1 + 7; ++id)
            enabled.push_back(s.one.IsControlEnabled(id) != FALSE);
        EXPECT_TRUE(s.one.IsChecked(P1::IDC_TAG_DISPLAY));
        EXPECT_TRUE(s.one.IsChecked(P1::IDC_DISPLAY_DIGIT1));    // bit 0 of 0x5A clear
        EXPECT_FALSE(s.one.IsChecked(P1::IDC_DISPLAY_DIGIT1 + 1));
    }, true, true);
    std::vector<bool> want(18, true);
    // The first ten, up to the last display digit, are greyed; the eight compare digits stay
    // usable.
    std::fill(want.begin(), want.begin() + 10, false);
    EXPECT_EQ(enabled, want);
    EXPECT_EQ(Differences(image, before), "");
}

TEST(H5ToneCommon1Page, EncodeListsOfTheAusCbModelStopAt30)
{
    GlobalsScope globals;
    struct Case {
        int nRegion;
        std::size_t nEntries;
    };
    for (const Case& c : {Case{10, 30}, Case{0, 32}}) {
        // Set before the page is created, because the list is filled for the model in force at
        // that time.
        g_nFirmwareType = c.nRegion;
        Image image = Radio(120);
        image[7302] = 31;   // Call 1 on ENC No.32, which the AUS CB model does not have
        const Image before = image;
        P1 page(image.data());
        ASSERT_TRUE(page.Create());
        const std::vector<int> listed = Listed(page, Combo1(H5ToneCommon1Data::CALL1_ENCODE));
        EXPECT_EQ(listed.size(), c.nEntries) << c.nRegion;
        // Item data counts from 0, so the last of 30 entries holds 29 and the last of 32 holds 31.
        EXPECT_EQ(listed.back(), static_cast<int>(c.nEntries) - 1);
        EXPECT_EQ(page.GetReportValue(21), c.nRegion == 10 ? "ENC No.1" : "ENC No.32");
        // OK stores what the list shows.
        page.OnOK();
        Image want = before;
        // Code 31 is past the end of the 30-entry list, so the combo falls back to the first entry
        // and OK writes 0. With 32 entries it is ENC No.32 and stays 31.
        want[7302] = c.nRegion == 10 ? 0 : 31;
        EXPECT_EQ(Differences(image, want), "") << c.nRegion;
    }
}

TEST(H5ToneCommon2Page, PeriodicAniCountsOnFromTheLockout)
{
    GlobalsScope globals;
    Image image = Radio(120);
    // The high nibble is the periodic position and the low nibble the lockout in steps of 5 s.
    // Position n of the periodic list stands for lockout + 5 * n seconds, so 1 after a lockout of
    // 25 s is 30 s and 15 is 100 s; position 0 is OFF.
    image[7308] = 0x15;   // periodic position 1, lockout 25 s (position 5)
    CommonSheet s(image);
    QStringList before, after;
    const int nPeriodic = P2::IDC_PERIODIC_ANI;
    s.Run([&] {
        HItemCombo* p = s.two.GetCombo(nPeriodic);
        for (int i = 0; i < p->count(); ++i)
            before << p->itemText(i);
        EXPECT_EQ(s.two.GetControlText(nPeriodic), "30   sec");
        // A new lockout relabels the periodic list but keeps the chosen position: position 1 now
        // reads 0 + 5 = 5 s, and position 15 reads 75 s.
        UserPicks(s.two, P2::IDC_ANI_LOCKOUT, 0);
        for (int i = 0; i < p->count(); ++i)
            after << p->itemText(i);
        EXPECT_EQ(s.two.GetControlText(nPeriodic), "5   sec");
    });
    ASSERT_EQ(before.size(), 16);
    EXPECT_EQ(before.front(), "OFF");
    EXPECT_EQ(before[1], "30   sec");
    EXPECT_EQ(before.back(), "100   sec");
    EXPECT_EQ(after[15], "75   sec");
    EXPECT_EQ(image[7308], 0x10);   // the position stays, only the lockout changed
}

TEST(H5ToneCommon2Page, LeadInToneGapOnlyOnExtendedFirmwareYetAlwaysStored)
{
    GlobalsScope globals;
    struct Case {
        int nMarketType, nFirmware;
        bool bShown;
    };
    // On market type 8 the edit appears between firmware 146 and 147.
    for (const Case& c : {Case{8, 147, true}, Case{8, 146, false}}) {
        g_nMarketType = c.nMarketType;
        g_nFirmwareVersion = c.nFirmware;
        g_nFirmwareType = 0;
        Image image = Radio(c.nFirmware);
        image[7324] = 0;
        P2 page(image.data());
        ASSERT_TRUE(page.Create());
        EXPECT_EQ(page.IsControlShown(P2::IDC_LEAD_IN_TONE_GAP) != FALSE, c.bShown);
        // The stored 0 is below the least value, so the page already shows one step of 10 ms
        // before OK writes it as 1, hidden or not.
        EXPECT_EQ(page.GetReportValue(26), "10msec");
        page.OnOK();
        EXPECT_EQ(image[7324], 1);
    }
}

TEST(H5ToneCommonPages, ReportItems)
{
    GlobalsScope globals;
    Image image = Radio(120);
    P1(image.data()).WriteDefaultData();
    P2(image.data()).WriteDefaultData();
    // With the bits set, an empty value for these ports comes from the rule that leaves them out
    // and not from a cleared bit.
    SetBits(image, 225, 2, 2, 3);   // ports 3 and 4 on: never reported
    P1 one(image.data());
    P2 two(image.data());
    // The report needs the controls but no sheet: the pages are created without being shown, and
    // their texts are read from there.
    ASSERT_TRUE(one.Create());
    ASSERT_TRUE(two.Create());
    ASSERT_EQ(one.GetReportCount(), 32);
    ASSERT_EQ(two.GetReportCount(), 27);

    struct Item {
        HControlHost* pPage;
        int i;
        const char* pszLabel;
        const char* pszValue;
    };
    // The values follow from the defaults written above, such as 10 steps of 10 ms for 2nd Last
    // Gap. An empty value marks an item this model leaves out of the report, though it keeps its
    // index.
    const Item aItems[] = {
        {&one, 0, "Tag Display", "Disable"},
        {&one, 2, "Display Digit 1", "Disable"},
        {&one, 10, "Group", "Tone A"},
        {&one, 12, "Last Gap", "No Tone"},
        {&one, 20, "Compare Digit 8", "Disable"},
        {&one, 21, "Call 1 Encode Code", "ENC No.1"},
        {&one, 24, "Call 4 Encode Code", ""},
        {&one, 25, "Call 5 Encode Code", ""},
        {&one, 26, "Call EMG Enc. Code", "ENC No.1"},
        {&one, 27, "5-Tone Unmute/Mute", ""},
        {&one, 28, "5-Tone with CTCSS/DCS Enc", "Enable"},
        {&two, 2, "Auto Reset Beep", "Enable"},
        {&two, 4, "5T_ACC Default Port 1", "Disable"},
        {&two, 6, "5T_ACC Default Port 3", ""},
        {&two, 7, "5T_ACC Default Port 4", ""},
        {&two, 8, "Periodic ANI", "OFF"},
        {&two, 11, "2nd Last Gap", "100msec"},
        {&two, 16, "Clear to Transpond Time", "1   sec"},
        {&two, 17, "Auto Reset Time", "3.0sec"},
        {&two, 19, "Beep Rpt Interval", "2.5   sec"},
        {&two, 20, "CALL BEEP Level", "0"},
        {&two, 22, "Ack Decode Time", "2sec"},
        {&two, 24, "Min Decode Digit", "4  "},
        {&two, 25, "Signalling Monitor", "Sub Audio + 5Tone"},
    };
    for (const Item& it : aItems) {
        EXPECT_EQ(it.pPage->GetReportLabel(it.i), it.pszLabel) << it.i;
        EXPECT_EQ(it.pPage->GetReportValue(it.i), it.pszValue) << it.i;
        // An item without a value gives no line at all. Otherwise the line is five spaces, the
        // label padded to 23, a colon and the value padded to 20, trailing spaces included.
        const QString strLine = it.pPage->GetReportLine(it.i);
        if (*it.pszValue == '\0')
            EXPECT_TRUE(strLine.isEmpty()) << it.i;
        else
            EXPECT_EQ(strLine, QStringLiteral("     ") + QString::fromLatin1(it.pszLabel).leftJustified(23) +
                                   QLatin1Char(':') + QString::fromLatin1(it.pszValue).leftJustified(20))
                << it.i;
    }
}

// Every list of both pages is wide enough to show its longest entry whole in the closed combo
// (the style's own measure of what a combo needs for its entries).
TEST(H5ToneCommonPages, EveryComboShowsItsLongestEntryWhole)
{
    GlobalsScope globals;
    Image image = Radio(120);
    CommonSheet s(image);
    int nCombos = 0;
    s.Run([&] {
        for (QWidget* pPage : {static_cast<QWidget*>(&s.one), static_cast<QWidget*>(&s.two)}) {
            for (QComboBox* pCombo : pPage->findChildren<QComboBox*>()) {
                // isHidden is true for a combo hidden on purpose but not for one whose page is
                // merely behind the other tab, so the first page's combos are measured too while
                // the second is in front.
                if (pCombo->isHidden() || pCombo->count() == 0)
                    continue;
                ++nCombos;
                QString strLongest;
                int nWidest = 0;
                for (int i = 0; i < pCombo->count(); ++i) {
                    const int w = pCombo->fontMetrics().horizontalAdvance(pCombo->itemText(i));
                    if (w > nWidest) {
                        nWidest = w;
                        strLongest = pCombo->itemText(i);
                    }
                }
                QStyleOptionComboBox opt;
                opt.initFrom(pCombo);
                const QSize text(nWidest, pCombo->fontMetrics().height());
                // Adds the frame and arrow of the current style to the text width, so the result
                // depends on the style and font the test runs with.
                const int nNeeded = pCombo->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, pCombo).width();
                EXPECT_LE(nNeeded, pCombo->width()) << "\"" << strLongest.toStdString() << "\" is cut: " << nNeeded << " > " << pCombo->width();
            }
        }
    }, false);
    // Guards against a pass without any measuring, should the pages hold no combos or have them
    // all skipped.
    EXPECT_GT(nCombos, 9);
}
