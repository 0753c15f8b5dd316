// The Option dialog on an image: OK stores the option bits back unchanged unless the user
// picked another entry, the option unit's extended codes survive, the rules of the display,
// the firmware and the unit, Cancel, and the report of a dialog never shown.
#include <gtest/gtest.h>

#include <vector>

#include "HCommonDialogTestKit.h"
#include "HDialogStatusBar.h"
#include "HFormTestSupport.h"
#include "HOptionDialog.h"

using namespace HCommonTestKit;

namespace {

// Ids of the combos and of the first label. Labels follow the report order of the combos, so
// IDC_LABEL_FIRST + 4 belongs to the dimmer and + 10 to the board key.
enum {
    IDC_CONTRAST = 2051,
    IDC_LIGHTING = 2052,
    IDC_BEEP = 2053,
    IDC_SQL_OFFSET = 2054,
    IDC_DIMMER = 2055,
    IDC_UNIT = 2056,
    IDC_KEYPAD_MIC = 2057,
    IDC_REC_MODE = 2058,
    IDC_POWER_ON_REC = 2060,
    IDC_BOARD_KEY = 2061,
    IDC_LABEL_FIRST = 2071,
};

// The option unit as the image keeps it: parts at byte 34 bits 0-2, 34 bits 5-7, 42 bits 0-6.
struct Unit {
    // All three parts are needed to tell the units apart: RQ-352, RQT-418 and NPH-274 share the
    // first part and differ in the second, while OV-19 differs from NPH-274 in the third alone.
    int a, b, c;
};
constexpr Unit kNone{0, 0, 0};
constexpr Unit kOv15{3, 0, 0};
constexpr Unit kKlt3{5, 0, 0};
constexpr Unit kRq352{4, 3, 0};   // code 10
constexpr Unit kRqt418{4, 4, 0};  // code 11
constexpr Unit kNph274{4, 2, 0};  // code 265
constexpr Unit kOv19{4, 2, 1};    // code 777

// Byte 34 holds two parts of the unit with the display bit between them, so the fields are written
// one by one to leave the others intact. NPH-274 with the display bit set gives 4 + 8 + 64 = 0x4C
// there, plus bit 4 as MakeImage left it.
Image OptionImage(int nFirmware, Unit unit, int nDisplayMobile)
{
    Image im = MakeImage(nFirmware);
    SetBits(im, 34, 0, 3, unit.a);
    SetBits(im, 34, 5, 3, unit.b);
    SetBits(im, 42, 0, 7, unit.c);
    SetBits(im, 34, 3, 1, nDisplayMobile);
    return im;
}

}  // namespace

// Contrasts two ways of handling a value without an entry. The unit shows "none" but keeps its
// stored code, while the SQL offset is overwritten with the 0 it shows.
TEST(HOptionDialog, OkWithoutChangesKeepsTheUnitAndStoresWhatTheOtherCombosShow)
{
    struct Case {
        const char* pszName;
        int nFirmware;
        Unit unit;
        int nSqlOffset;    // 13-15 are not listed: shown as 0 and stored so
        const char* pszUnitShown;
    };
    // NPH-274 appears on 150 but not on 141, and OV-19 is listed on 142. The offsets 5, 12 and 0
    // are listed and must survive; 14 and 15 must not.
    const Case aCases[] = {
        {"NPH-274", 150, kNph274, 5, "NPH-274"},
        {"OV-19", 142, kOv19, 12, "OV-19"},
        {"NPH-274 before its firmware", 141, kNph274, 0, "none"},
        {"KLT-3 is never listed", 150, kKlt3, 14, "none"},
        {"OV-15", 120, kOv15, 15, "OV-15"},
    };
    for (const Case& c : aCases) {
        GlobalsScope globals;
        Image image = OptionImage(c.nFirmware, c.unit, 1);
        SetBits(image, 44, 0, 4, c.nSqlOffset);
        const Image before = image;
        HOptionDialog dlg(image.data());
        QString strUnit;
        const int nResult = RunModal(dlg, [&] {
            strUnit = dlg.GetControlText(IDC_UNIT);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(nResult, IDOK) << c.pszName;
        EXPECT_EQ(strUnit.toStdString(), c.pszUnitShown) << c.pszName;
        // The unit cannot be changed here and keeps even a code its list lacks.
        Image want = before;
        // 12 is the last listed offset, so the OV-19 row keeps its 12 and the two rows above that
        // limit expect 0.
        if (c.nSqlOffset > 12)
            SetBits(want, 44, 0, 4, 0);
        EXPECT_EQ(Differences(image, want), "") << c.pszName;
    }
}

// Makes the same six choices twice from equal copies of the image, first ending with Cancel and
// then with OK. The first run must change nothing, the second just the six fields picked.
TEST(HOptionDialog, UserChoicesReachOnlyTheirBitsAndCancelStoresNothing)
{
    GlobalsScope globals;
    Image image = OptionImage(150, kRq352, 1);
    SetBits(image, 47, 4, 1, 1);  // lighting "Disable" (stored inverted)
    SetBits(image, 47, 3, 1, 0);  // beep "Enable"
    SetBits(image, 45, 4, 4, 8);
    // The hidden recorder fields are given nonzero values, so a dialog that wrote zeros for combos
    // the user cannot see would fail the comparison.
    SetBits(image, 48, 7, 1, 1);  // recorder mode "Message", hidden
    SetBits(image, 675, 4, 1, 1); // power-on recording, hidden
    const Image before = image;
    for (const bool bOk : {false, true}) {
        Image work = before;
        HOptionDialog dlg(work.data());
        const int nResult = RunModal(dlg, [&] {
            EXPECT_TRUE(UserPicks(dlg, IDC_LIGHTING, 1));
            EXPECT_TRUE(UserPicks(dlg, IDC_BEEP, 0));
            EXPECT_TRUE(UserPicks(dlg, IDC_CONTRAST, 3));
            EXPECT_TRUE(UserPicks(dlg, IDC_DIMMER, 1));
            EXPECT_TRUE(UserPicks(dlg, IDC_KEYPAD_MIC, 1));
            EXPECT_TRUE(UserPicks(dlg, IDC_BOARD_KEY, 1));
            Click(dlg, bOk ? IDOK : IDCANCEL);
        });
        Image want = before;
        if (bOk) {
            // Lighting and beep are stored inverted: picking 1 clears the lighting bit, picking 0
            // sets the beep bit. The dimmer shares byte 47 with both, so the three writes also
            // show that the fields do not disturb each other.
            SetBits(want, 47, 4, 1, 0);
            SetBits(want, 47, 3, 1, 1);
            SetBits(want, 45, 4, 4, 3);
            SetBits(want, 47, 0, 2, 1);
            // The keypad microphone and the board key are stored as picked, without inversion.
            SetBits(want, 35, 0, 1, 1);
            SetBits(want, 674, 2, 1, 1);
        }
        EXPECT_EQ(nResult, bOk ? IDOK : IDCANCEL);
        EXPECT_EQ(Differences(work, want), "") << bOk;
    }
}

TEST(HOptionDialog, DisplayFirmwareAndUnitDecideWhatCanBeChanged)
{
    struct Case {
        const char* pszName;
        int nFirmware;
        Unit unit;
        int nDisplayMobile;
        bool bContrastAndDimmer;
        bool bBoardKey;
    };
    // The display bit alone decides contrast and dimmer. The board key depends on unit and
    // firmware: RQ-352 needs 1.06, NPH-274 needs 1.42, and OV-19 does not enable it even on 1.50.
    // RQT-418 is tried on the LED display to show that the two rules are independent.
    const Case aCases[] = {
        {"LED display", 150, kNone, 0, false, false},
        {"LCD display", 150, kNone, 1, true, false},
        {"RQ-352 on 1.05", 105, kRq352, 1, true, false},
        {"RQ-352 on 1.06", 106, kRq352, 1, true, true},
        {"RQT-418", 120, kRqt418, 0, false, true},
        {"NPH-274 listed", 142, kNph274, 1, true, true},
        {"NPH-274 not listed", 141, kNph274, 1, true, false},
        {"OV-19", 150, kOv19, 1, true, false},
    };
    for (const Case& c : aCases) {
        GlobalsScope globals;
        Image image = OptionImage(c.nFirmware, c.unit, c.nDisplayMobile);
        HOptionDialog dlg(image.data());
        // Creating the dialog is enough to settle the enabled states; it is not run or shown here.
        dlg.Create();
        EXPECT_EQ(dlg.IsControlEnabled(IDC_CONTRAST), c.bContrastAndDimmer) << c.pszName;
        EXPECT_EQ(dlg.IsControlEnabled(IDC_DIMMER), c.bContrastAndDimmer) << c.pszName;
        // The label has to be greyed and enabled together with its combo, here and for the board
        // key below.
        EXPECT_EQ(dlg.IsControlEnabled(IDC_LABEL_FIRST + 4), c.bContrastAndDimmer) << c.pszName;
        EXPECT_EQ(dlg.IsControlEnabled(IDC_BOARD_KEY), c.bBoardKey) << c.pszName;
        EXPECT_EQ(dlg.IsControlEnabled(IDC_LABEL_FIRST + 10), c.bBoardKey) << c.pszName;
        EXPECT_FALSE(dlg.IsControlEnabled(IDC_UNIT)) << c.pszName;
        EXPECT_FALSE(dlg.IsControlShown(IDC_REC_MODE)) << c.pszName;
        // Entry 254 of the unit list is offered from firmware 142 on, whatever unit the image
        // holds.
        EXPECT_EQ(Lists(dlg, IDC_UNIT, 254), c.nFirmware >= 142) << c.pszName;
    }
}

TEST(HOptionDialog, ReportOfAHiddenDialogGivesEveryComboAndItsPrompt)
{
    GlobalsScope globals;
    // The display bit is 0, which disables contrast and dimmer, and the recorder combos are
    // hidden. Their values must still reach the report.
    Image image = OptionImage(150, kNph274, 0);
    SetBits(image, 45, 4, 4, 11);
    SetBits(image, 47, 4, 1, 0);   // lighting "Enable "
    SetBits(image, 47, 3, 1, 1);   // beep "Disable"
    SetBits(image, 44, 0, 4, 12);
    SetBits(image, 47, 0, 2, 2);
    SetBits(image, 35, 0, 1, 0);
    SetBits(image, 48, 7, 1, 0);
    SetBits(image, 48, 6, 1, 1);
    SetBits(image, 675, 4, 1, 1);
    SetBits(image, 674, 2, 1, 1);
    const Image before = image;
    // Label and value by combo index. The trailing spaces belong to the entry texts and are
    // compared too, so "Enable " and "Enable" are different results.
    const char* const aItems[HOptionDialog::COMBO_COUNT][2] = {
        {"LCD Contrast", "11  "},  {"Lighting", "Enable "},       {"Beep", "Disable"},
        {"SQL Level Offset", "12  "}, {"Dimmer Level ", "DM2"}, {"Option Unit", "NPH-274"},
        {"Mobile Keypad MIC", "Enable"}, {"Rec Mode", "End Less"}, {"Play Mode", "RX Audio"},
        {"Power On REC ON", "Enable "}, {"Option Board Key", "Disable "},
    };
    {
        HOptionDialog dlg(image.data());
        dlg.Create();
        ASSERT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.windowTitle(), "Marketing Parameters");
        for (int i = 0; i < HOptionDialog::COMBO_COUNT; ++i) {
            EXPECT_EQ(dlg.GetReportLabel(i).toStdString(), aItems[i][0]) << i;
            EXPECT_EQ(dlg.GetReportValue(i).toStdString(), aItems[i][1]) << i;
        }
        EXPECT_EQ(dlg.GetReportLine(0), "     LCD Contrast           :11                  ");
        // Index 11 is one past the last combo and must give an empty line.
        EXPECT_TRUE(dlg.GetReportLine(11).isEmpty());

        // The contrast combo is disabled on this image, yet the focus event sent to it still has
        // to bring up its prompt.
        SendFocusIn(dlg.GetControl(IDC_CONTRAST));
        EXPECT_EQ(dlg.GetStatusBar()->GetPromptText(), "LCD Contrast(0 - 15)");
        EXPECT_EQ(dlg.GetStatusBar()->GetKeyText(), "<SELECT>");
    }
    EXPECT_EQ(Differences(image, before), "");
}
