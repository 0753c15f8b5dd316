// The Front Panel record and dialog: the six fields and the key lock that loads as on,
// what OK stores, the Encryption entry by option unit and display, the LEDs locked on LCD
// mobiles and handhelds, and the report of a dialog never shown.
#include <gtest/gtest.h>

#include <vector>

#include "HCommonDialogTestKit.h"
#include "HDialogStatusBar.h"
#include "HFormTestSupport.h"
#include "HFrontPanelDialog.h"

using namespace HCommonTestKit;

namespace {

// Sets single bits in a radio image, passes it through the Front Panel record or dialog and
// compares the complete image with the expected one. The record test calls Load, SetData and Save
// directly and shows that raw values survive there; the dialog tests show what the lists do to
// those values on OK. PanelImage fixes the product, display and option unit, which together decide
// the entries offered and whether the LED combos are locked. These have to be in the image before
// the dialog is constructed on it.
enum {
    IDC_SET_MODE = 2200,
    IDC_KEY_LOCK = 2202,
    IDC_LED_A = 2204,
    IDC_LED_B = 2205,
};

struct Unit {
    int a, b, c;   // byte 34 bits 0-2, 34 bits 5-7, 42 bits 0-6
};

// The option unit is spread over three bit fields in two bytes, so a case has to set all three
// parts; leftovers of the generated image would otherwise select another unit.
Image PanelImage(int nProduct, int nDisplayMobile, Unit unit)
{
    Image im = MakeImage(150);
    SetBits(im, 33, 3, 2, nProduct);
    SetBits(im, 34, 3, 1, nDisplayMobile);
    SetBits(im, 34, 0, 3, unit.a);
    SetBits(im, 34, 5, 3, unit.b);
    SetBits(im, 42, 0, 7, unit.c);
    return im;
}

constexpr Unit kNoUnit{0, 0, 0};
constexpr Unit kOv15{3, 0, 0};
constexpr Unit kRb37k{4, 1, 0};    // code 8
constexpr Unit kRq352{4, 3, 0};    // code 10
constexpr Unit kNph274{4, 2, 0};   // code 265
// Differs from the unit above in the third part alone, so it can be told apart just by byte 42.
constexpr Unit kOv19{4, 2, 1};     // code 777

}  // namespace

TEST(HFrontPanelData, FieldsDefaultsAndTheKeyLockThatIsAlwaysOn)
{
    HFrontPanelData data;
    const int aDefaults[] = {0, 0, 1, 0, 0, 0};
    for (int i = 0; i < HFrontPanelData::FIELD_COUNT; ++i)
        EXPECT_EQ(data.GetData(i), aDefaults[i]) << i;
    // 6 is one past the last field: reading gives -1 and there is no item table.
    EXPECT_EQ(data.GetData(6), -1);
    EXPECT_EQ(data.GetItemTable(6), nullptr);

    Image image = MakeImage(150);
    SetBits(image, 675, 5, 1, 0);   // set mode stored inverted: "Enable"
    SetBits(image, 669, 3, 1, 1);
    // Stored as off, yet it loads as 1, and the next save writes it back as on.
    SetBits(image, 44, 4, 1, 0);
    SetBits(image, 670, 2, 2, 2);
    image[733] = 15;
    // The record does not check LED values against a list, so 200 loads and is saved again
    // unchanged.
    image[734] = 200;
    const Image before = image;
    data.Load(image.data());
    const int aLoaded[] = {1, 1, 1, 2, 15, 200};
    for (int i = 0; i < HFrontPanelData::FIELD_COUNT; ++i)
        EXPECT_EQ(data.GetData(i), aLoaded[i]) << i;

    data.Save(image.data());
    // Nothing was set between load and save, so the key lock bit is the single difference.
    Image want = before;
    SetBits(want, 44, 4, 1, 1);
    EXPECT_EQ(Differences(image, want), "");

    data.SetData(HFrontPanelData::SET_MODE, 0);
    data.SetData(HFrontPanelData::KEY_HOLD_TIME, 3);
    data.SetData(HFrontPanelData::PANEL_LED_B, 9);
    data.SetData(9, 1);   // ignored
    data.Save(image.data());
    // Set mode is inverted in the image, so field value 0 is written as bit 1. The expectations
    // build on those of the first save.
    SetBits(want, 675, 5, 1, 1);
    SetBits(want, 670, 2, 2, 3);
    want[734] = 9;
    EXPECT_EQ(Differences(image, want), "");
}

// OK stores the entries the combos show, so a value without an entry is replaced even when the
// user picks nothing. For example LED A 3 and LED B 200 become 0 and 0, and with 9 picked for A
// they become 9 and 0.
TEST(HFrontPanelDialog, OkStoresThePanelBytesAndCancelNothing)
{
    struct Case {
        const char* pszName;
        int nLedA, nLedB;   // in the image
        int nPickA;         // -1: no pick
        bool bOk;
        int nWantA, nWantB;
        bool bLockBit;      // byte 44 bit 4 starts clear
        // The last two members have defaults, so cases about an unlocked panel with the unit
        // fitted leave them out.
        int nDisplay = 0;   // 1: an LCD mobile, whose panel LEDs are locked
        Unit unit = kOv15;
    };
    // A function the list does not offer (3 is n/a, 200 beyond the list, Encryption withheld
    // without its unit) shows "None" and is stored as 0, locked combos included.
    const Case aCases[] = {
        {"unchanged", 4, 13, -1, true, 4, 13, false},
        {"picked", 4, 13, 15, true, 15, 13, false},
        {"unlisted stored as None", 3, 200, -1, true, 0, 0, false},
        {"unlisted replaced by a pick", 3, 200, 9, true, 9, 0, false},
        {"Encryption without its unit", 6, 13, -1, true, 0, 13, false, 0, kNoUnit},
        {"unlisted while locked", 3, 13, -1, true, 0, 13, false, 1},
        {"cancel", 4, 13, 15, false, 4, 13, false},
        {"lock bit set by OK", 1, 1, -1, true, 1, 1, true},
    };
    for (const Case& c : aCases) {
        GlobalsScope globals;
        Image image = PanelImage(0, c.nDisplay, c.unit);
        image[733] = static_cast<BYTE>(c.nLedA);
        image[734] = static_cast<BYTE>(c.nLedB);
        SetBits(image, 44, 4, 1, c.bLockBit ? 0 : 1);
        Image want = image;
        if (c.bOk) {
            want[733] = static_cast<BYTE>(c.nWantA);
            want[734] = static_cast<BYTE>(c.nWantB);
            SetBits(want, 44, 4, 1, 1);
        }
        HFrontPanelDialog dlg(image.data());
        const int nResult = RunModal(dlg, [&] {
            if (c.nPickA >= 0) {
                // A failed pick is recorded without leaving the lambda, so the click that ends the
                // modal dialog is still made.
                EXPECT_TRUE(UserPicks(dlg, IDC_LED_A, c.nPickA)) << c.pszName;
            }
            Click(dlg, c.bOk ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(nResult, c.bOk ? IDOK : IDCANCEL) << c.pszName;
        EXPECT_EQ(Differences(image, want), "") << c.pszName;
    }
}

// Entries and locks follow separate rules: the handheld has locked LEDs but still lists
// Encryption, while RB37K loses that entry when the display is an LCD. Product 3 is not treated as
// a handheld here.
TEST(HFrontPanelDialog, UnitDisplayAndProductDecideEntriesAndLocks)
{
    struct Case {
        const char* pszName;
        int nProduct, nDisplay;
        Unit unit;
        bool bEncryption;
        bool bLocked;
    };
    const Case aCases[] = {
        {"OV-15", 0, 0, kOv15, true, false},
        {"OV-19 with LCD", 1, 1, kOv19, true, true},
        {"RB37K with LED", 0, 0, kRb37k, true, false},
        {"RB37K with LCD", 0, 1, kRb37k, false, true},
        {"NPH-274 with LED", 0, 0, kNph274, true, false},
        {"RQ-352", 0, 0, kRq352, false, false},
        {"no unit", 0, 0, kNoUnit, false, false},
        {"handheld", 2, 0, kOv15, true, true},
        {"product 3", 3, 0, kOv15, true, false},
    };
    for (const Case& c : aCases) {
        GlobalsScope globals;
        Image image = PanelImage(c.nProduct, c.nDisplay, c.unit);
        HFrontPanelDialog dlg(image.data());
        dlg.Create();
        for (const int nId : {IDC_LED_A, IDC_LED_B}) {
            EXPECT_EQ(Lists(dlg, nId, 6), c.bEncryption) << c.pszName;
            EXPECT_EQ(dlg.IsControlEnabled(nId), !c.bLocked) << c.pszName;
            // The control ten ids above each LED combo is locked along with it.
            EXPECT_EQ(dlg.IsControlEnabled(nId + 10), !c.bLocked) << c.pszName;
            // Encryption, function 6, accounts for the one entry by which the lists differ.
            EXPECT_EQ(Listed(dlg, nId).size(), c.bEncryption ? 11u : 10u) << c.pszName;
        }
        // The form keeps the set mode disabled whatever the product.
        EXPECT_FALSE(dlg.IsControlEnabled(IDC_SET_MODE)) << c.pszName;
    }
}

// A locked LED is left out of the report although its combo still holds the text, as the check
// after the loop shows. The hold time stays out in both runs.
TEST(HFrontPanelDialog, ReportLeavesOutTheHoldTimeAndLockedLeds)
{
    for (const bool bLocked : {false, true}) {
        GlobalsScope globals;
        Image image = PanelImage(0, bLocked ? 1 : 0, kOv15);
        SetBits(image, 675, 5, 1, 1);  // set mode "Disable"
        SetBits(image, 669, 3, 1, 1);
        SetBits(image, 670, 2, 2, 1);
        image[733] = 7;
        image[734] = 6;
        const Image before = image;
        {
            HFrontPanelDialog dlg(image.data());
            dlg.Create();
            ASSERT_FALSE(dlg.isVisible());
            EXPECT_EQ(dlg.windowTitle(), "Front Panel");
            const char* const aLabels[] = {"Set Mode", "Rotary Switch Mode", "Key Lock", "Key Holding Time",
                                           "Panel LED A", "Panel LED B"};
            const char* const aValues[] = {"Disable", "Group select", "On ", "",
                                           bLocked ? "" : "Emergency", bLocked ? "" : "Encryption"};
            for (int i = 0; i < HFrontPanelDialog::COMBO_COUNT; ++i) {
                EXPECT_EQ(dlg.GetReportLabel(i).toStdString(), aLabels[i]) << i;
                EXPECT_EQ(dlg.GetReportValue(i).toStdString(), aValues[i]) << bLocked << " " << i;
                EXPECT_EQ(dlg.GetReportLine(i).isEmpty(), *aValues[i] == '\0') << bLocked << " " << i;
            }
            EXPECT_EQ(dlg.GetControlText(IDC_LED_A), "Emergency");
            if (!bLocked) {
                EXPECT_EQ(dlg.GetReportLine(4), "     Panel LED A            :Emergency           ");
            }
            SendFocusIn(dlg.GetControl(IDC_LED_B));
            // The prompt follows the focus event even when the combo is locked.
            EXPECT_EQ(dlg.GetStatusBar()->GetPromptText(), "Panel LED B(None - RFC)");
        }
        EXPECT_EQ(Differences(image, before), "") << bLocked;
    }
}
