// The Scanning dialog on an image: OK stores only the scan bits (the scan list always as
// "User", values the lists cannot show kept), Cancel nothing, the LED and AUS CB rules, and
// the report items of a dialog never shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HCommonDialogTestKit.h"
#include "HFormTestSupport.h"
#include "HGlobals.h"
#include "HScanDialog.h"
#include "HStringTable.h"

namespace {

using namespace HCommonTestKit;

// The nine combos run without a gap from 2101 to 2109, and the prompt test loops over that range.
// The two labels lie 20 above their combos.
enum {
    IDC_DUAL_WATCH = 2101,
    IDC_RESUME_1,
    IDC_RESUME_2,
    IDC_TALK_BACK,
    IDC_REVERT,
    IDC_SCAN_EDIT,
    IDC_SCAN_BEEP,
    IDC_SCAN_LIST,
    IDC_SCAN_DISPLAY,
    IDC_TALK_BACK_LABEL = 2124,
    IDC_REVERT_LABEL = 2125,
};

// Whole bytes are given where the neighbouring bits matter. The 0xFE in b669 has all bits but talk
// back set, so a store that clears its neighbours is noticed.
struct Radio {
    int nDisplayMobile = 1;  // byte 34 bit 3: 0 LED
    int nRegion = 0;         // byte 3: 10 the AUS CB model
    BYTE b640 = 0x93;        // resume 2 = 9 (15 sec), resume 1 = 3 (2 sec)
    BYTE b641 = 0x06;        // display 0, dual watch 6 (2 sec)
    BYTE b47 = 0x00;         // scan list bit clear
    BYTE b669 = 0xFE;        // talk back 0
    BYTE b675 = 0x08;        // scan edit 1, scan beep 0
    BYTE b676 = 0x03;        // revert: Last Busy
};

// nDisplayMobile must be 0 or 1, as it is shifted straight into bit 3. Of byte 676 only the two
// low bits are replaced; the others stay as MakeImage left them, and the cases compare against
// those.
Image MakeRadio(const Radio& r)
{
    Image im = MakeImage(146, r.nRegion, 255, 133);
    im[3] = static_cast<BYTE>(r.nRegion);
    im[33] = 0x00;  // VHF mobile
    im[34] = static_cast<BYTE>((im[34] & ~0x08) | (r.nDisplayMobile << 3));
    im[640] = r.b640;
    im[641] = r.b641;
    im[47] = r.b47;
    im[669] = r.b669;
    im[675] = r.b675;
    im[676] = static_cast<BYTE>((im[676] & 0xFC) | r.b676);
    return im;
}

}  // namespace

// Starts from an image whose scan list bit is clear, so even the untouched case must change one
// byte: 47 goes from 0x00 to 0x20.
TEST(HScanDialog, OkStoresTheUsersChoicesAndTheScanListAsUser)
{
    struct Case {
        const char* pszName;
        Radio radio;
        std::function<void(HScanDialog&)> user;
        std::function<void(Image&)> change;  // on top of the scan list bit
    };
    // Two kinds of value without an entry are told apart. Dual watch 4 selects nothing and is kept
    // on OK, while "HOME" selects entry 0 and is replaced by it.
    Radio dualWatchDefault;
    dualWatchDefault.b641 = 0x84;  // dual watch 4: no entry and no entry 0
    Radio home;
    home.b676 = 0x01;              // "HOME" is never offered
    Radio listSet;
    listSet.b47 = 0x20;
    // Resume 1 is the low half of byte 640 and resume 2 the high half, so picking 15 makes 0x93
    // into 0x9F or 0xF3. Scan display is bit 7 of byte 641 above the dual watch, so 0x06 becomes
    // 0x86. Scan beep is bit 2 of byte 675, so 0x08 becomes 0x0C with scan edit kept.
    const Case aCases[] = {
        {"nothing touched", Radio(), [](HScanDialog&) {}, [](Image&) {}},
        {"dual watch 4 kept", dualWatchDefault, [](HScanDialog&) {}, [](Image&) {}},
        // "HOME" falls back to "Start Channel" and is stored as that.
        {"HOME stored as Start Channel", home, [](HScanDialog&) {}, [](Image& im) { im[676] &= 0xFC; }},
        {"scan list already set", listSet, [](HScanDialog&) {}, [](Image&) {}},
        {"dual watch", Radio(), [](HScanDialog& d) { ASSERT_TRUE(UserPicks(d, IDC_DUAL_WATCH, 2)); },
         [](Image& im) { im[641] = 0x02; }},
        {"resume 1", Radio(), [](HScanDialog& d) { ASSERT_TRUE(UserPicks(d, IDC_RESUME_1, 15)); }, [](Image& im) { im[640] = 0x9F; }},
        {"resume 2", Radio(), [](HScanDialog& d) { ASSERT_TRUE(UserPicks(d, IDC_RESUME_2, 15)); }, [](Image& im) { im[640] = 0xF3; }},
        {"talk back", Radio(), [](HScanDialog& d) { ASSERT_TRUE(UserPicks(d, IDC_TALK_BACK, 1)); }, [](Image& im) { im[669] = 0xFF; }},
        {"HOME replaced by PRI ch", home, [](HScanDialog& d) { ASSERT_TRUE(UserPicks(d, IDC_REVERT, 2)); },
         [](Image& im) { im[676] = static_cast<BYTE>((im[676] & 0xFC) | 2); }},
        {"scan beep", Radio(), [](HScanDialog& d) { ASSERT_TRUE(UserPicks(d, IDC_SCAN_BEEP, 1)); }, [](Image& im) { im[675] = 0x0C; }},
        {"scan display", Radio(), [](HScanDialog& d) { ASSERT_TRUE(UserPicks(d, IDC_SCAN_DISPLAY, 1)); },
         [](Image& im) { im[641] = 0x86; }},
    };
    for (const Case& c : aCases) {
        // Opened anew for each case and declared before the dialog, so it outlives the dialog.
        GlobalsScope globals;
        Image image = MakeRadio(c.radio);
        Image want = image;
        // Applied to the expected image of all cases, which is why the table leaves this bit out.
        want[47] |= 0x20;
        c.change(want);
        HScanDialog dlg(image.data());
        const int nResult = RunModal(dlg, [&] {
            c.user(dlg);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(nResult, IDOK) << c.pszName;
        EXPECT_EQ(Differences(image, want), "") << c.pszName;
    }
}

// Both picks differ from the loaded 3 and 0, so a store would show. The scan list bit must stay
// clear too: it is set by OK, not by loading or opening the dialog.
TEST(HScanDialog, CancelStoresNothing)
{
    GlobalsScope globals;
    Image image = MakeRadio(Radio());
    const Image before = image;
    HScanDialog dlg(image.data());
    const int nResult = RunModal(dlg, [&] {
        ASSERT_TRUE(UserPicks(dlg, IDC_RESUME_1, 0));
        ASSERT_TRUE(UserPicks(dlg, IDC_TALK_BACK, 1));
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(Differences(image, before), "");
}

// The two rules are independent, so all four combinations are tried. The LED display disables only
// the scan display; region 10 disables talk back and revert with their labels.
TEST(HScanDialog, LedAndAusCbRadiosDisableTheirCombos)
{
    struct Case {
        int nDisplayMobile;
        int nRegion;
        bool bDisplayEnabled;
        bool bTalkBackEnabled;
    };
    const Case aCases[] = {{1, 0, true, true}, {0, 0, false, true}, {1, 10, true, false}, {0, 10, false, false}};
    for (const Case& c : aCases) {
        GlobalsScope globals;
        Radio radio;
        radio.nDisplayMobile = c.nDisplayMobile;
        radio.nRegion = c.nRegion;
        Image image = MakeRadio(radio);
        HScanDialog dlg(image.data());
        dlg.Create();
        const std::string strCase = std::to_string(c.nDisplayMobile) + "/" + std::to_string(c.nRegion);
        // The comparison with FALSE turns a BOOL into a bool, so that it can be compared with the
        // expected value.
        EXPECT_EQ(dlg.IsControlEnabled(IDC_SCAN_DISPLAY) != FALSE, c.bDisplayEnabled) << strCase;
        for (const int nId : {IDC_TALK_BACK, IDC_TALK_BACK_LABEL, IDC_REVERT, IDC_REVERT_LABEL})
            EXPECT_EQ(dlg.IsControlEnabled(nId) != FALSE, c.bTalkBackEnabled) << strCase << " " << nId;
        EXPECT_TRUE(dlg.IsControlEnabled(IDC_DUAL_WATCH));
        // These two combos are hidden on all four radios, yet their values still appear in the
        // report.
        EXPECT_FALSE(dlg.IsControlShown(IDC_SCAN_EDIT));
        EXPECT_FALSE(dlg.IsControlShown(IDC_SCAN_LIST));
        // The revert list never offers "HOME".
        EXPECT_EQ(dlg.GetCombo(IDC_REVERT)->count(), 3);
        // A negative index means that no entry has the value 1, which is "HOME". The three entries
        // left have the values 0, 2 and 3.
        EXPECT_LT(dlg.GetCombo(IDC_REVERT)->FindItemData(1), 0);
    }
}

// An empty value still gives a printed line here, as the dual watch timer shows. The texts are
// compared exactly, including the blank at the end of "Enable ".
TEST(HScanDialog, ReportOfAHiddenDialog)
{
    struct Item {
        const char* pszLabel;
        const char* pszValue;
    };
    const Item aItems[HScanDialog::REPORT_ITEMS] = {
        {"Dual Watch Timer", ""},   // 4 has no entry and no entry 0: nothing selected
        {"Scan Resume Time1", "2 sec"},
        {"Scan Resume Time2", "15 sec"},
        {"Talk Back", "Disable"},
        {"Revert Channel", "Start Channel"},  // HOME falls back
        {"Scan Edit", "Enable "},
        {"Scan Beep", "Disable"},
        {"Scan List", "User"},
        {"Scan Display", "- SCAN - "},
    };
    GlobalsScope globals;
    Radio radio;
    // 0x84 is scan display 1 above dual watch 4.
    radio.b641 = 0x84;
    radio.b676 = 0x01;
    Image image = MakeRadio(radio);
    const Image before = image;
    {
        HScanDialog dlg(image.data());
        dlg.Create();
        ASSERT_FALSE(dlg.isVisible());
        for (int i = 0; i < HScanDialog::REPORT_ITEMS; ++i) {
            EXPECT_EQ(dlg.GetReportLabel(i).toStdString(), aItems[i].pszLabel) << i;
            EXPECT_EQ(dlg.GetReportValue(i).toStdString(), aItems[i].pszValue) << i;
            EXPECT_EQ(dlg.GetReportLine(i), dlg.FormatPrintLine(aItems[i].pszLabel, aItems[i].pszValue)) << i;
        }
        EXPECT_EQ(dlg.GetReportLine(2), "     Scan Resume Time2      :15 sec              ");
        // Index 9 is one past the last item and gives an empty line.
        EXPECT_TRUE(dlg.GetReportLine(9).isEmpty());
    }
    EXPECT_EQ(Differences(image, before), "");
}

// Loads zeros first, which must give 0 everywhere except the scan list, and then saves the
// defaults into the same zeroed image, so the bits found afterwards come from Save alone.
TEST(HScanData, LoadReadsTheScanListAsUserAndDefaultsFollowTheTable)
{
    Image image{};
    HScanData data;
    const int aDefaults[HScanData::FIELD_COUNT] = {4, 3, 3, 1, 2, 1, 1, 1, 1};
    for (int i = 0; i < HScanData::FIELD_COUNT; ++i)
        EXPECT_EQ(data.GetData(i), aDefaults[i]) << i;
    data.Load(image.data());
    for (int i = 0; i < HScanData::FIELD_COUNT; ++i)
        EXPECT_EQ(data.GetData(i), i == HScanData::SCAN_LIST ? 1 : 0) << i;
    // One past the last field: the value is -1 and there is no table.
    EXPECT_EQ(data.GetData(9), -1);
    EXPECT_EQ(data.GetItemTable(9), nullptr);

    // Needed because Load has replaced the defaults of the constructor. Their stored form joins
    // dual watch 4 and display 1 to 0x84, the two resume times of 3 to 0x33, and scan edit and
    // beep to 0x0C.
    data.SetDefault();
    data.Save(image.data());
    Image want{};
    want[641] = 0x84;
    want[640] = 0x33;
    want[669] = 0x01;
    want[676] = 0x02;
    want[675] = 0x0C;
    want[47] = 0x20;
    EXPECT_EQ(Differences(image, want), "");
}

TEST(HScanDialog, EveryComboShowsItsPrompt)
{
    GlobalsScope globals;
    Image image = MakeRadio(Radio());
    HScanDialog dlg(image.data());
    dlg.Create();
    // The range includes the two hidden combos; the focus event is sent to them directly, so they
    // need not be visible.
    for (int nId = IDC_DUAL_WATCH; nId <= IDC_SCAN_DISPLAY; ++nId) {
        SendFocusIn(dlg.GetControl(nId));
        EXPECT_EQ(dlg.GetCurrentPromptId(), static_cast<UINT>(nId));
        // The string of the same number holds two parts divided by a line break, and the part
        // after the break is checked.
        EXPECT_EQ(LoadStringById(static_cast<UINT>(nId)).section(QLatin1Char('\n'), 1), "<SELECT>") << nId;
    }
}
