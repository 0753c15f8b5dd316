// The Marketing dialog: what the Common path and the customising path may change, the
// presets a new customize code writes, 0 as "no customize code", the FCC narrowband mark,
// the serial-write switch and the report of a dialog never shown.
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QTest>
#include <utility>
#include <vector>

#include "HCommonDialogTestKit.h"
#include "HDialogStatusBar.h"
#include "HFormTestSupport.h"
#include "HFormatEdit.h"
#include "HMarketingDialog.h"

using namespace HCommonTestKit;

namespace {

// Each label ID lies 51 above its control: 2402 and 2453, 2404 and 2455.
enum {
    IDC_MARKET = 2400,
    IDC_SERIAL = 2401,
    IDC_CODE = 2402,
    IDC_PREFIX = 2403,
    IDC_FCC = 2404,
    IDC_CODE_LABEL = 2453,
    IDC_FCC_LABEL = 2455,
    IDC_SERIAL_WRITE = 7809,
};

// Firmware, customize code stored as code - 1, market application 1234, serial "1C234567"
// and the model code of "4C" on UHF A.
Image MarketingImage(int nFirmware, int nStoredCode)
{
    // MakeImage puts the third argument into byte 741, one below the code the dialog shows: 6
    // stands for code 7, and 255 for no code.
    Image im = MakeImage(nFirmware, 0, nStoredCode);
    SetBits(im, 33, 5, 3, 2);
    // Byte 505 is 0x12 here and so carries no narrowband mark; the last test changes it to 0x13 to
    // get one.
    im[502] = 0x06;
    im[503] = 0x10;
    im[504] = 0x20;
    im[505] = 0x12;
    im[506] = 0x11;
    im[507] = 0x23;
    im[508] = 0x45;
    im[509] = 0x67;
    // Two decimal digits to a byte, high nibble first: 0x12, 0x34 is shown as "1234".
    im[764] = 0x12;
    im[765] = 0x34;
    return im;
}

// Sets g_nHiddenMode for one scope: 0 selects the Common path, 1 the customising path. The old
// value is read in the initializer list, before the body overwrites it, and comes back even when a
// test returns early. Copying is deleted because each copy would restore the mode once more.
class HiddenModeScope {
public:
    explicit HiddenModeScope(int nMode) : m_nOld(g_nHiddenMode) { g_nHiddenMode = nMode; }
    ~HiddenModeScope() { g_nHiddenMode = m_nOld; }
    HiddenModeScope(const HiddenModeScope&) = delete;
    HiddenModeScope& operator=(const HiddenModeScope&) = delete;

private:
    int m_nOld;
};

// Selecting everything first makes the keys replace the old text instead of adding to it. No Enter
// is sent, so the field is still uncommitted on return.
void Type(HMarketingDialog& dlg, int nId, const char* pszText)
{
    HFormatEdit* p = dlg.GetEdit(nId);
    p->selectAll();
    QTest::keyClicks(p, pszText);
}

// Delivers the focus loss directly, so the result doesn't depend on which window really has the
// focus. sendEvent returns only after handling, which is why the event may live on the stack.
void LeaveField(QWidget* pWidget)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(pWidget, &out);
}

// Runs the dialog on the image; g_nFirmwareVersion is what the image loaded last set.
int RunOn(Image& image, int nFirmware, const std::function<void(HMarketingDialog&)>& user, bool bOk = true)
{
    // Set before the dialog is constructed, and left set afterwards; the calling tests hold a
    // GlobalsScope around it. The dialog works on the caller's own bytes, so a caller that wants
    // to compare must copy the image first.
    g_nFirmwareVersion = nFirmware;
    HMarketingDialog dlg(image.data());
    return RunModal(dlg, [&] {
        user(dlg);
        Click(dlg, bOk ? IDOK : IDCANCEL);
    });
}

// SET_A is expected when the code becomes 7 (from firmware 1.46) or 8 (from 1.47), SET_B when a
// code 7 or 8 is given up for another code or for none. NONE means that no preset byte may change.
enum PresetSet { NONE, SET_A, SET_B };

// Preset ranges: tone words, the two parameters, the decode bounds, two bytes, the vote menu.
const std::pair<int, int> kPresetRanges[] = {{8928, 32}, {9035, 1}, {9049, 1}, {9792, 64},
                                             {7312, 1},  {7309, 1}, {742, 4}};

}  // namespace

TEST(HMarketingDialog, CommonPathChangesOnlyTheMarketApplication)
{
    GlobalsScope globals;
    HiddenModeScope mode(0);
    Image image = MarketingImage(147, 6);   // customize code 7, yet no preset from this path
    const Image before = image;
    // Starts as true so that the check below fails if the callback never runs.
    bool bCodeEnabled = true;
    const int nResult = RunOn(image, 147, [&](HMarketingDialog& dlg) {
        bCodeEnabled = dlg.IsControlEnabled(IDC_CODE) || dlg.IsControlEnabled(IDC_CODE_LABEL);
        EXPECT_EQ(dlg.GetControlText(IDC_CODE), "7");
        EXPECT_FALSE(dlg.IsControlEnabled(IDC_SERIAL));
        EXPECT_FALSE(dlg.IsControlEnabled(IDC_PREFIX));
        Type(dlg, IDC_MARKET, "567");   // no Enter
        Type(dlg, IDC_CODE, "3");       // the field is disabled: typed text is not taken
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_FALSE(bCodeEnabled);
    Image want = before;
    // "567" is stored right-aligned with a leading zero, as 0x05, 0x67. Byte 741 is absent from
    // the expected changes, so this comparison also proves that the typed "3" was dropped.
    want[764] = 0x05;
    want[765] = 0x67;
    EXPECT_EQ(Differences(image, want), "");

    Image cancelled = before;
    EXPECT_EQ(RunOn(cancelled, 147, [](HMarketingDialog& dlg) { Type(dlg, IDC_MARKET, "99"); }, false), IDCANCEL);
    EXPECT_EQ(Differences(cancelled, before), "");
}

TEST(HMarketingDialog, NewCustomizeCodeWritesItsPresetsOnTheCustomisingPath)
{
    struct Case {
        const char* pszName;
        int nFirmware;
        int nStored;         // code - 1 in the image
        const char* pszTyped;
        int nStoredAfter;
        PresetSet set;
        // Expected bytes 742 to 745; left empty where no preset is written, since they are then
        // not read.
        BYTE aVote[4];
    };
    const Case aCases[] = {
        {"3 to 7 on 1.46", 146, 2, "7", 6, SET_A, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"3 to 8 on 1.47", 147, 2, "8", 7, SET_A, {0xA4, 0x3C, 0x14, 0x08}},
        {"3 to 8 on 1.46", 146, 2, "8", 7, NONE, {}},
        {"8 to 3", 147, 7, "3", 2, SET_B, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"8 to 7 on 1.46", 146, 7, "7", 6, SET_A, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"7 to 0", 150, 6, "0", 255, SET_B, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"none to 7", 150, 255, "7", 6, SET_A, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"3 to 7 on 1.45", 145, 2, "7", 6, NONE, {}},
        {"7 kept", 150, 6, "7", 6, NONE, {}},
        {"3 to 4", 150, 2, "4", 3, NONE, {}},
    };
    for (const Case& c : aCases) {
        GlobalsScope globals;
        HiddenModeScope mode(1);
        Image image = MarketingImage(c.nFirmware, c.nStored);
        const Image before = image;
        const int nResult = RunOn(image, c.nFirmware, [&](HMarketingDialog& dlg) {
            EXPECT_TRUE(dlg.IsControlEnabled(IDC_CODE)) << c.pszName;
            Type(dlg, IDC_CODE, c.pszTyped);
        });
        EXPECT_EQ(nResult, IDOK) << c.pszName;
        // The stored byte is the typed code less one, so "7" gives 6 and "0" wraps to 255.
        EXPECT_EQ(image[741], c.nStoredAfter) << c.pszName;
        // Nothing else changes outside the preset ranges.
        Image want = before;
        want[741] = static_cast<BYTE>(c.nStoredAfter);
        if (c.set != NONE) {
            // Copying the results into the expected image blanks these ranges out of the
            // comparison; their contents are sampled further down. With NONE nothing is copied, so
            // an unwanted preset shows up as a difference.
            for (const auto& [nOffset, nSize] : kPresetRanges)
                std::copy_n(image.begin() + nOffset, nSize, want.begin() + nOffset);
        }
        EXPECT_EQ(Differences(image, want), "") << c.pszName;
        if (c.set == NONE)
            continue;
        const bool bA = c.set == SET_A;
        // Words are high byte first. The first and the last word of each table are checked: 8928
        // with 32 bytes ends in the word at 8958, and 9792 with 64 bytes in the one at 9854.
        EXPECT_EQ(image[8928] << 8 | image[8929], bA ? 0x2338 : 0x1D08) << c.pszName;
        EXPECT_EQ(image[8958] << 8 | image[8959], bA ? 0x12C1 : 0x2FE5) << c.pszName;
        EXPECT_EQ(image[9035], bA ? 40 : 70) << c.pszName;
        EXPECT_EQ(image[9049], bA ? 12 : 21) << c.pszName;
        EXPECT_EQ(image[9792] << 8 | image[9793], bA ? 0x0716 : 0x086C) << c.pszName;
        EXPECT_EQ(image[9854] << 8 | image[9855], bA ? 0x0DFE : 0x0596) << c.pszName;
        EXPECT_EQ(image[7312], bA ? 8 : 255) << c.pszName;
        EXPECT_EQ(image[7309], bA ? 50 : 20) << c.pszName;
        // The only preset bytes that differ within SET_A: code 8 has four values of its own, code
        // 7 has 0xFF throughout.
        EXPECT_EQ(std::vector<BYTE>(image.begin() + 742, image.begin() + 746),
                  std::vector<BYTE>(std::begin(c.aVote), std::end(c.aVote)))
            << c.pszName;
    }
}

TEST(HMarketingDialog, ZeroClearsTheCustomizeCodeAndMeansNone)
{
    struct Case {
        const char* pszName;
        const char* pszTyped;
        bool bEnter;
        int nStoredAfter;
    };
    const Case aCases[] = {
        {"0 with Enter", "0", true, 255},
        {"0 and the field left", "0", false, 255},
        {"000 and the field left", "000", false, 255},
        {"5 and the field left", "5", false, 4},
    };
    for (const Case& c : aCases) {
        GlobalsScope globals;
        HiddenModeScope mode(1);
        // Starts from code 4, so both clearing it and typing 5 must change the stored byte.
        Image image = MarketingImage(140, 3);
        QString strShown;
        RunOn(image, 140, [&](HMarketingDialog& dlg) {
            Type(dlg, IDC_CODE, c.pszTyped);
            if (c.bEnter)
                QTest::keyClick(dlg.GetEdit(IDC_CODE), Qt::Key_Return);
            else
                LeaveField(dlg.GetEdit(IDC_CODE));
            // Read before RunOn clicks OK, so it shows what Enter or leaving the field did by
            // itself.
            strShown = dlg.GetControlText(IDC_CODE);
        });
        EXPECT_EQ(strShown.isEmpty(), c.nStoredAfter == 255) << c.pszName;
        EXPECT_EQ(image[741], c.nStoredAfter) << c.pszName;
    }
}

TEST(HMarketingDialog, NarrowbandMarkReportAndSerialWriteSwitch)
{
    for (const bool bMark : {true, false}) {
        GlobalsScope globals;
        HiddenModeScope mode(0);
        Image image = MarketingImage(150, 255);
        if (bMark) {
            image[504] = 0x20;
            image[505] = 0x13;
        }
        const Image before = image;
        {
            // The inner scope destroys the dialog before the image is compared, so a write during
            // destruction would be noticed too.
            HMarketingDialog dlg(image.data());
            dlg.Create();
            ASSERT_FALSE(dlg.isVisible());
            // Must be true for a marked radio although the dialog itself is not visible: the
            // answer concerns the control's own state.
            EXPECT_EQ(dlg.IsControlShown(IDC_FCC), bMark);
            EXPECT_EQ(dlg.IsControlShown(IDC_FCC_LABEL), bMark);
            if (bMark) {
                EXPECT_EQ(dlg.GetControlText(IDC_FCC), "Correspond");
            }
            EXPECT_FALSE(dlg.IsControlShown(IDC_SERIAL_WRITE));
            const char* const aItems[HMarketingDialog::EDIT_COUNT][2] = {
                {"Market Application", "1234"}, {"Serial Number", "1C234567"}, {"Customize Code", ""},
                {"Serial Number", "4C"}};
            for (int k = 0; k < HMarketingDialog::EDIT_COUNT; ++k) {
                EXPECT_EQ(dlg.GetReportLabel(k).toStdString(), aItems[k][0]) << k;
                EXPECT_EQ(dlg.GetReportValue(k).toStdString(), aItems[k][1]) << k;
            }
            EXPECT_EQ(dlg.GetReportLine(1), dlg.FormatPrintLine("Serial Number", "4C 1C234567"));
            EXPECT_EQ(dlg.GetReportLine(0), "     Market Application     :1234                ");
            SendFocusIn(dlg.GetControl(IDC_MARKET));
            EXPECT_EQ(dlg.GetStatusBar()->GetPromptText(), "Market Application  Max 4 Letters (0 - 9)");
            EXPECT_EQ(dlg.GetStatusBar()->GetKeyText(), "<ENTER>");
        }
        EXPECT_EQ(Differences(image, before), "") << bMark;
    }

    // The switch takes effect at the click, also when the dialog is then cancelled.
    GlobalsScope globals;
    // Cleared first, so that a TRUE at the end can only come from the click.
    g_bSerialWrite = FALSE;
    Image image = MarketingImage(150, 255);
    RunOn(image, 150, [](HMarketingDialog& dlg) {
        EXPECT_FALSE(dlg.IsChecked(IDC_SERIAL_WRITE));
        // Enabled by hand, because a disabled Qt control takes no clicks.
        dlg.EnableControl(IDC_SERIAL_WRITE, TRUE);
        Click(dlg, IDC_SERIAL_WRITE);
    }, false);
    EXPECT_EQ(g_bSerialWrite, TRUE);
}
