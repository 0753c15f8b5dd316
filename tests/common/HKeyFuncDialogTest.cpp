// The Key Function record and dialog: the 27 fields and the three lists of functions, the
// functions offered by firmware, option unit, display and keypad microphone, a function on
// one press per key group only, the long-press companions, and the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "HCommonDialogTestKit.h"
#include "HDialogStatusBar.h"
#include "HFormTestSupport.h"
#include "HKeyFuncData.h"
#include "HKeyFuncDialog.h"

using namespace HCommonTestKit;

namespace {

constexpr int kFirstId = 2220;
int Id(int nPress) { return kFirstId + nPress; }

// Presses: front short 0-5 and long 6-11, microphone short 12-17 and long 18-23.
enum { P1_SHORT = 0, P2_SHORT = 1, P3_SHORT = 2, P1_LONG = 6, P2_LONG = 7, P4_LONG = 9,
       MIC_A_SHORT = 12, MIC_B_SHORT = 13, MIC_A_LONG = 18 };

const int kDefaults[24] = {1, 2, 5, 0, 12, 13, 53, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

struct Radio {
    int nFirmware = 150;
    int nRegion = 0;
    int nUnitA = 3;           // byte 34 bits 0-2: "OV-15", an encryption unit
    int nDisplayMobile = 1;   // byte 34 bit 3: LCD
    int nKeypadMic = 0;       // byte 35 bit 0: "Enable"
};

Image KeyImage(const Radio& s, const int (&aKeys)[24] = kDefaults)
{
    Image image = MakeImage(s.nFirmware, s.nRegion);
    SetBits(image, 34, 0, 3, s.nUnitA);
    SetBits(image, 34, 5, 3, 0);
    SetBits(image, 34, 3, 1, s.nDisplayMobile);
    SetBits(image, 35, 0, 1, s.nKeypadMic);
    for (int i = 0; i < 24; ++i)
        image[static_cast<std::size_t>(644 + i)] = static_cast<BYTE>(aKeys[i]);
    return image;
}

std::vector<int> KeyBytes(const Image& image)
{
    return std::vector<int>(image.begin() + 644, image.begin() + 668);
}

}  // namespace

TEST(HKeyFuncData, FieldsDefaultsAndListsByFirmwareAndRegion)
{
    GlobalsScope globals;
    HKeyFuncData data;
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(data.GetData(i), kDefaults[i]) << i;
    EXPECT_EQ(data.GetData(24), 3);
    EXPECT_EQ(data.GetData(25), 0);
    EXPECT_EQ(data.GetData(26), 9);
    EXPECT_EQ(data.GetData(27), -1);

    Image image = MakeImage(150);
    const Image before = image;
    data.Load(image.data());
    EXPECT_EQ(data.GetData(0), image[644]);
    EXPECT_EQ(data.GetData(24), image[668] >> 4);
    EXPECT_EQ(data.GetData(25), image[668] & 15);
    EXPECT_EQ(data.GetData(26), image[669] >> 4);
    data.Save(image.data());
    EXPECT_EQ(Differences(image, before), "");
    data.SetData(23, 61);
    data.SetData(25, 0x1F);   // four bits only
    data.Save(image.data());
    Image want = before;
    want[667] = 61;
    SetBits(want, 668, 0, 4, 15);
    EXPECT_EQ(Differences(image, want), "");

    struct Case {
        int nFirmware, nRegion;
        int nCount;
        bool bDuty;
    };
    for (const Case& c : {Case{127, 10, 62, false}, Case{128, 0, 62, true}, Case{150, 10, 65, true}}) {
        g_nFirmwareVersion = c.nFirmware;
        g_nFirmwareType = c.nRegion;
        data.InitItemTable();
        ASSERT_NE(data.GetItemTable(5), nullptr);
        EXPECT_EQ(data.GetItemTable(5)->nCount, c.nCount) << c.nFirmware;
        EXPECT_EQ(data.GetItemList(23)[59].bEnable != 0, c.bDuty) << c.nFirmware;
        EXPECT_EQ(data.GetItemList(0)[61].nValue, 61);
        EXPECT_EQ(data.GetItemTable(24), nullptr);
    }
}

TEST(HKeyFuncDialog, OffersOnlyWhatTheRadioAllows)
{
    struct Case {
        const char* pszName;
        Radio s;
        int nFunction;
        bool bOnShort, bOnLong;   // listed on Mic [D] short and Mic [D] long (both "None")
    };
    Radio fw143;
    fw143.nFirmware = 143;
    Radio noUnit;
    noUnit.nUnitA = 0;
    Radio led;
    led.nDisplayMobile = 0;
    Radio ledNoMic = led;
    ledNoMic.nKeypadMic = 1;
    Radio lcdNoMic;
    lcdNoMic.nKeypadMic = 1;
    Radio klt3;
    klt3.nUnitA = 5;
    const Case aCases[] = {
        {"Direct CH Entry on 1.43", fw143, 60, false, false},
        {"Direct CH Entry on 1.50", Radio(), 60, true, true},
        {"Encryption without a unit", noUnit, 8, false, false},
        {"Encryption with OV-15", Radio(), 8, true, true},
        {"REC/PLAY is never available", klt3, 42, false, false},
        {"Group Up with LED", led, 10, false, false},
        {"Group Up with LCD", Radio(), 10, true, true},
        {"DIMMER with LED and keypad", led, 2, true, true},
        {"DIMMER with LED, no keypad", ledNoMic, 2, false, false},
        {"DTMF CODE SET with LCD and keypad", Radio(), 51, true, true},
        {"DTMF CODE SET without keypad", lcdNoMic, 51, false, false},
        {"CC UP on long presses only", Radio(), 57, false, true},
        {"Emergency on short presses only", Radio(), 25, true, false},
        {"Ext ACC1 on short presses only", Radio(), 36, true, false},
        {"CALL 4 is never available", Radio(), 19, false, false},
    };
    for (const Case& c : aCases) {
        GlobalsScope globals;
        Image image = KeyImage(c.s);
        HKeyFuncDialog dlg(image.data());
        dlg.Create();
        EXPECT_EQ(Lists(dlg, Id(15), c.nFunction), c.bOnShort) << c.pszName;
        EXPECT_EQ(Lists(dlg, Id(21), c.nFunction), c.bOnLong) << c.pszName;
        const bool bMic = c.s.nKeypadMic == 0;
        EXPECT_EQ(dlg.IsControlEnabled(Id(MIC_B_SHORT)), bMic) << c.pszName;
        EXPECT_EQ(dlg.IsControlEnabled(Id(23) + 25), bMic) << c.pszName;   // its label
    }
}

TEST(HKeyFuncDialog, AFunctionStandsOnOnePressOfEachGroup)
{
    GlobalsScope globals;
    Image image = KeyImage(Radio());
    HKeyFuncDialog dlg(image.data());
    dlg.Create();
    // MON on [P1] short is withheld from the other front presses, not from the microphone.
    for (int i = 1; i < 12; ++i)
        EXPECT_FALSE(Lists(dlg, Id(i), 1)) << i;
    EXPECT_TRUE(Lists(dlg, Id(MIC_A_SHORT), 1));
    EXPECT_EQ(dlg.GetControlText(Id(P1_LONG)), "SQL OFF");

    // TA replaces MON: MON is offered again on the front, TA withheld there; the companion
    // of MON stays on the long press.
    EXPECT_TRUE(UserPicks(dlg, Id(P1_SHORT), 6));
    for (int i = 1; i < 12; ++i) {
        EXPECT_FALSE(Lists(dlg, Id(i), 6)) << i;
        EXPECT_TRUE(Lists(dlg, Id(i), 1)) << i;
    }
    EXPECT_TRUE(Lists(dlg, Id(MIC_B_SHORT), 6));
    EXPECT_EQ(dlg.GetControlText(Id(P1_LONG)), "SQL OFF");
}

TEST(HKeyFuncDialog, CompanionsFollowTheShortPress)
{
    GlobalsScope globals;
    int aKeys[24] = {1, 2, 5, 0, 12, 13, 53, 0, 0, 54, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Image image = KeyImage(Radio(), aKeys);
    const Image before = image;
    HKeyFuncDialog dlg(image.data());
    const int nResult = RunModal(dlg, [&] {
        EXPECT_EQ(dlg.GetControlText(Id(P4_LONG)), "SCAN SET");
        // SCAN on [P2] short moves SCAN SET onto [P2] long.
        EXPECT_TRUE(UserPicks(dlg, Id(P2_SHORT), 3));
        EXPECT_EQ(dlg.GetControlText(Id(P2_LONG)), "SCAN SET");
        EXPECT_EQ(dlg.GetControlText(Id(P4_LONG)), "None");
        EXPECT_TRUE(dlg.IsControlEnabled(Id(P2_LONG)));
        EXPECT_FALSE(Lists(dlg, Id(P4_LONG), 54));

        // Emergency on Mic [A] short is repeated, locked, on Mic [A] long ...
        EXPECT_TRUE(UserPicks(dlg, Id(MIC_A_SHORT), 25));
        EXPECT_EQ(dlg.GetControlText(Id(MIC_A_LONG)), "Emergency");
        EXPECT_FALSE(dlg.IsControlEnabled(Id(MIC_A_LONG)));
        EXPECT_FALSE(Lists(dlg, Id(MIC_B_SHORT), 25));
        // ... and "None" there frees both again.
        EXPECT_TRUE(UserPicks(dlg, Id(MIC_A_SHORT), 0));
        EXPECT_EQ(dlg.GetControlText(Id(MIC_A_LONG)), "None");
        EXPECT_TRUE(dlg.IsControlEnabled(Id(MIC_A_LONG)));
        EXPECT_FALSE(Lists(dlg, Id(MIC_A_LONG), 25));
        EXPECT_TRUE(Lists(dlg, Id(MIC_B_SHORT), 25));

        // Channel Up brings CC UP; Emergency then Option SW on the same short press.
        EXPECT_TRUE(UserPicks(dlg, Id(MIC_B_SHORT), 12));
        EXPECT_EQ(dlg.GetControlText(Id(19)), "CC UP");
        EXPECT_TRUE(UserPicks(dlg, Id(P3_SHORT), 25));
        EXPECT_TRUE(UserPicks(dlg, Id(P3_SHORT), 27));
        EXPECT_EQ(dlg.GetControlText(Id(8)), "Option SW");
        EXPECT_FALSE(dlg.IsControlEnabled(Id(8)));
        EXPECT_TRUE(Lists(dlg, Id(3), 25));
        EXPECT_FALSE(Lists(dlg, Id(8), 25));
        Click(dlg, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    const std::vector<int> want = {1, 3, 27, 0, 12, 13, 53, 54, 27, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 57, 0, 0, 0, 0};
    EXPECT_EQ(KeyBytes(image), want);
    Image rest = image;
    std::copy(before.begin() + 644, before.begin() + 668, rest.begin() + 644);
    EXPECT_EQ(Differences(rest, before), "");
}

TEST(HKeyFuncDialog, OkStoresNoneForAStoredFunctionItCannotShowAndCancelStoresNothing)
{
    GlobalsScope globals;
    Radio noUnit;
    noUnit.nUnitA = 0;
    // Encryption without its unit, and MON twice on the front, as an old image may hold.
    int aKeys[24] = {8, 1, 5, 1, 12, 13, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const bool bOk : {true, false}) {
        Image image = KeyImage(noUnit, aKeys);
        const Image before = image;
        HKeyFuncDialog dlg(image.data());
        QString strShown0, strShown3, strShown6;
        bool bLongEnabled = true;
        RunModal(dlg, [&] {
            strShown0 = dlg.GetControlText(Id(0));
            strShown3 = dlg.GetControlText(Id(3));
            strShown6 = dlg.GetControlText(Id(P1_LONG));
            bLongEnabled = dlg.IsControlEnabled(Id(P1_LONG));
            if (!bOk) {
                EXPECT_TRUE(UserPicks(dlg, Id(P3_SHORT), 6));
            }
            Click(dlg, bOk ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(strShown0, "None");
        EXPECT_EQ(strShown3, "None");
        EXPECT_EQ(strShown6, "Emergency");   // a long press repeating Emergency is shown, locked
        EXPECT_FALSE(bLongEnabled);
        // OK stores "None" for what shows "None": the radio then holds what the dialog showed.
        Image want = before;
        if (bOk) {
            want[644 + 0] = 0;
            want[644 + 3] = 0;
        }
        EXPECT_EQ(Differences(image, want), "") << bOk;
    }
}

TEST(HKeyFuncDialog, ReportOfAHiddenDialogAndItsPrompts)
{
    GlobalsScope globals;
    Image image = KeyImage(Radio());
    const Image before = image;
    {
        HKeyFuncDialog dlg(image.data());
        dlg.Create();
        ASSERT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.windowTitle(), "Key Function");
        EXPECT_EQ(dlg.GetReportLabel(0), "[P1] Key Short   ");
        EXPECT_EQ(dlg.GetReportLabel(11), "[Down] Key Long  ");
        EXPECT_EQ(dlg.GetReportLabel(23), "Mic [#] Long     ");
        const char* const aValues[] = {"MON", "DIMMER", "LOW", "None", "Channel Up", "Channel Down", "SQL OFF"};
        for (int i = 0; i < 24; ++i)
            EXPECT_EQ(dlg.GetReportValue(i).toStdString(), i < 7 ? aValues[i] : "None") << i;
        EXPECT_EQ(dlg.GetReportLine(0), "     [P1] Key Short         :MON                 ");
        SendFocusIn(dlg.GetControl(Id(MIC_A_LONG)));
        EXPECT_EQ(dlg.GetStatusBar()->GetPromptText(), "Specify Mic [A] Key Long Press Function");
        EXPECT_EQ(dlg.GetStatusBar()->GetKeyText(), "<SELECT>");
    }
    EXPECT_EQ(Differences(image, before), "");
}
