// The Emergency dialog on an image: the two-bit channel mode above firmware 208, the channel
// edit and the LED settings enabled by the user's choices, the emergency channel taken only
// when in use in a group in use, the DTMF code packed with its length, OK storing only the
// emergency bits, Cancel, and the report items of a dialog never shown.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>

#include "HEmergencyDialog.h"
#include "HFormTestSupport.h"
#include "HFormatEdit.h"
#include "HGroupChannelTestImage.h"
#include "HStringTable.h"

namespace {

using namespace HCommonTestKit;
using HGroupChannelTestImage::MakeRadio;
using HGroupChannelTestImage::Radio;

// Builds a radio image with hand-set emergency bytes, works the dialog as a user would and
// compares the whole image afterwards with a copy holding just the expected changes.
// EmergencyRadio makes the image, UserPicks, UserTypes and PressOk act while RunModal keeps the
// dialog open, and Differences names the bytes that deviate. The dialog reads and writes through
// image.data(), so the image is declared before the dialog and outlives it. One test drives
// HEmergencyData directly through Load, SetText and Save, with the firmware version set in a
// global first.
enum {
    IDC_MODE = 2330,
    IDC_LCD = 2332,
    IDC_LED = 2333,
    IDC_LED_BLINK = 2334,
    IDC_LED_COLOR = 2335,
    IDC_TIME = 2336,
    IDC_SILENT = 2345,
    IDC_CHANNEL = 2346,
    IDC_GROUP = 2347,
    IDC_CODE = 2348,
    IDC_LCD_LABEL = 2352,
    IDC_LED_BLINK_LABEL = 2354,
    IDC_LED_COLOR_LABEL = 2355,
    IDC_CHANNEL_LABEL = 2367,
};

// Groups of 16, 16, 20 and 10 channels; the emergency settings byte by byte.
Image EmergencyRadio(int nFirmware, BYTE b671, BYTE b672, BYTE b737, BYTE b738, BYTE b739,
                     std::initializer_list<BYTE> code = {0x00}, int nRegion = 0, int nDisplayMobile = 1)
{
    Radio radio;
    radio.nFirmware = nFirmware;
    radio.nRegion = nRegion;
    radio.nDisplayMobile = nDisplayMobile;
    Image im = MakeRadio(radio);
    // These bytes go in after MakeRadio, whose channel save writes into the same image, so the
    // values a case gives are the ones the dialog loads.
    im[671] = b671;
    im[672] = b672;
    im[737] = b737;
    im[738] = b738;
    im[739] = b739;
    // The code field is written whole: digits past the length are 0.
    for (int i = 778; i < 786; ++i)
        im[static_cast<std::size_t>(i)] = 0;
    // The bytes run up from 778 with no bound check, so a case may pass at most eight; a ninth
    // would land on 786, outside the field.
    int i = 778;
    for (const BYTE b : code)
        im[static_cast<std::size_t>(i++)] = b;
    return im;
}

// sendEvent runs the edit's handler before it returns, so the typed text has been dealt with on
// the next line even if the test window is not active.
void SendFocusOut(QWidget* p)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(p, &out);
}

// Replaces the whole content of an edit key by key. With bLeave false no focus-out is sent, so the
// text is still pending and a later double click or OK has to take it. The assertions return from
// this helper alone; the calling test carries on.
void UserTypes(HEmergencyDialog& dlg, int nId, const char* pszText, bool bLeave = true)
{
    HFormatEdit* p = dlg.GetEdit(nId);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->isEnabled()) << nId;
    p->setFocus();
    p->selectAll();
    QTest::keyClicks(p, pszText);
    if (bLeave)
        SendFocusOut(p);
}

// Focus moves to OK before the click, as with a real mouse, so an edit with pending text can lose
// the focus before OK is handled.
void PressOk(HEmergencyDialog& dlg)
{
    dlg.GetControl(IDOK)->setFocus();
    Click(dlg, IDOK);
}

}  // namespace

// Each case starts from its own image, lets the user act, presses OK and expects the starting
// image plus the listed changes. A stray write to any other byte shows up as a difference.
TEST(HEmergencyDialog, OkStoresTheUsersChoicesAndNothingElse)
{
    struct Case {
        const char* pszName;
        Image image;
        std::function<void(HEmergencyDialog&)> user;
        // Applied to a copy of the starting image, so a byte not named here is expected to stay as
        // it was.
        std::function<void(Image&)> change;
    };
    // 671: MIC bit 0 and mode bit 2; 672: mode bit 7, AF mute 6, LCD 5, LED 4, time 0-3.
    const Case aCases[] = {
        {"nothing touched", EmergencyRadio(209, 0xFA, 0x5D, 1, 3, 0x5B, {0xF1, 0x23, 0x45, 0x67, 0x89, 0x0A, 0xBC, 0xDE}),
         [](HEmergencyDialog&) {}, [](Image&) {}},
        {"firmware 209: Current made Direct", EmergencyRadio(209, 0x04, 0x00, 1, 3, 0x00),
         [](HEmergencyDialog& d) { ASSERT_TRUE(UserPicks(d, IDC_MODE, 1)); },
         [](Image& im) {
             // On firmware 209 the mode is split: bit 7 of 672 is its low bit and bit 2 of 671 its
             // high bit. Current is 2 and Direct is 1, so this pick has to set a bit in one byte
             // and clear one in the other.
             im[672] = 0x80;
             im[671] = 0x00;
         }},
        {"firmware 209: Current picked", EmergencyRadio(209, 0x00, 0x80, 1, 3, 0x00),
         [](HEmergencyDialog& d) { ASSERT_TRUE(UserPicks(d, IDC_MODE, 2)); },
         [](Image& im) {
             im[672] = 0x00;
             im[671] = 0x04;
         }},
        // Mode 3 has no entry: it shows "PRI" and is stored so.
        {"firmware 209: mode 3 stored as PRI", EmergencyRadio(209, 0x04, 0x80, 1, 3, 0x00), [](HEmergencyDialog&) {},
         [](Image& im) {
             // Both bits set make 3. OK writes back the entry shown, which is 0, so both bits are
             // cleared although the user touched nothing.
             im[672] = 0x00;
             im[671] = 0x00;
         }},
        {"firmware 208: bit 2 of 671 kept", EmergencyRadio(208, 0x04, 0x80, 1, 3, 0x00),
         [](HEmergencyDialog& d) { ASSERT_TRUE(UserPicks(d, IDC_MODE, 0)); }, [](Image& im) { im[672] = 0x00; }},
        {"LED colour Yellow is 3, blink Mode1 is 4", EmergencyRadio(146, 0, 0x10, 0, 0, 0x81),
         [](HEmergencyDialog& d) {
             // The entry picked is not the value stored. Blink lies in bits 4 to 6 of 739 and
             // colour in bits 1 and 2, while bits 7 and 0 of the old 0x81 are kept: 0x80 + (4 <<
             // 4) + (3 << 1) + 0x01 = 0xC7.
             ASSERT_TRUE(UserPicks(d, IDC_LED_COLOR, 1));
             ASSERT_TRUE(UserPicks(d, IDC_LED_BLINK, 1));
         },
         [](Image& im) { im[739] = 0xC7; }},
        {"blink User is 7, colour Red is 1", EmergencyRadio(146, 0, 0x10, 0, 0, 0x00),
         [](HEmergencyDialog& d) {
             // Blink entry 4 stores 7 and colour entry 3 stores 1, so the byte becomes 0x70 + 0x02
             // = 0x72.
             ASSERT_TRUE(UserPicks(d, IDC_LED_BLINK, 4));
             ASSERT_TRUE(UserPicks(d, IDC_LED_COLOR, 3));
         },
         [](Image& im) { im[739] = 0x72; }},
        {"emergency time and silent mode", EmergencyRadio(146, 0, 0x03, 0, 0, 0x80),
         [](HEmergencyDialog& d) {
             // Time entry 15 fills the low four bits of 672, and silent entry 0 clears bit 7 of
             // 739.
             ASSERT_TRUE(UserPicks(d, IDC_TIME, 15));
             ASSERT_TRUE(UserPicks(d, IDC_SILENT, 0));
         },
         [](Image& im) {
             im[672] = 0x0F;
             im[739] = 0x00;
         }},
        {"code 1*#", EmergencyRadio(146, 0, 0, 0, 0, 0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
         [](HEmergencyDialog& d) { UserTypes(d, IDC_CODE, "1*#", false); },
         [](Image& im) {
             // The high half of the first byte is the length, 3, and the low half the first digit;
             // * is stored as E and # as F. The field began as all 0xFF, so the zeros prove that
             // the unused digits are wiped.
             const BYTE aWant[8] = {0x31, 0xEF, 0, 0, 0, 0, 0, 0};
             for (int i = 0; i < 8; ++i)
                 im[static_cast<std::size_t>(778 + i)] = aWant[i];
         }},
        {"code in small letters", EmergencyRadio(146, 0, 0, 0, 0, 0, {0x00}),
         [](HEmergencyDialog& d) { UserTypes(d, IDC_CODE, "ab9"); },
         [](Image& im) {
             // Small letters are stored as the same digits as capitals: length 3, then A, B and 9.
             im[778] = 0x3A;
             im[779] = 0xB9;
         }},
        {"code cleared", EmergencyRadio(146, 0, 0, 0, 0, 0, {0x31, 0xEF, 0x12}),
         [](HEmergencyDialog& d) {
             // Deleting the selection leaves an empty edit. That is stored as length 0, and the
             // old digits in the following bytes have to be wiped as well.
             HFormatEdit* p = d.GetEdit(IDC_CODE);
             p->setFocus();
             p->selectAll();
             QTest::keyClick(p, Qt::Key_Delete);
         },
         [](Image& im) {
             im[778] = 0x00;
             im[779] = 0x00;
             im[780] = 0x00;
         }},
    };
    for (const Case& c : aCases) {
        GlobalsScope globals;
        Image image = c.image;
        Image want = image;
        c.change(want);
        HEmergencyDialog dlg(image.data());
        const int nResult = RunModal(dlg, [&] {
            c.user(dlg);
            PressOk(dlg);
        });
        EXPECT_EQ(nResult, IDOK) << c.pszName;
        EXPECT_EQ(Differences(image, want), "") << c.pszName;
    }
}

// Reads each mode as the list shows it. Firmware 208 looks at bit 7 of 672 alone, so a set bit 2
// in 671 still gives PRI there, while 209 reads it as Current. The channel edit and its label are
// enabled for Direct and for no other mode.
TEST(HEmergencyDialog, ChannelModeListAndItsChannelEdit)
{
    struct Case {
        int nFirmware;
        BYTE b671, b672;
        const char* pszShown;
        int nEntries;
        bool bChannelEnabled;
    };
    const Case aCases[] = {
        {209, 0x04, 0x00, "Current", 3, false}, {209, 0x00, 0x80, "Direct", 3, true},
        {209, 0x04, 0x80, "PRI", 3, false},     {208, 0x04, 0x00, "PRI", 2, false},
        {208, 0x04, 0x80, "Direct", 2, true},
    };
    for (const Case& c : aCases) {
        // The scope is opened before the image is made because MakeRadio assigns the global
        // g_bAusCbGroupEnable.
        GlobalsScope globals;
        Image image = EmergencyRadio(c.nFirmware, c.b671, c.b672, 0, 0, 0);
        HEmergencyDialog dlg(image.data());
        dlg.Create();
        const std::string strCase = std::to_string(c.nFirmware) + " " + c.pszShown;
        EXPECT_EQ(dlg.GetControlText(IDC_MODE).toStdString(), c.pszShown) << strCase;
        EXPECT_EQ(dlg.GetCombo(IDC_MODE)->count(), c.nEntries) << strCase;
        EXPECT_EQ(dlg.IsControlEnabled(IDC_CHANNEL) != FALSE, c.bChannelEnabled) << strCase;
        EXPECT_EQ(dlg.IsControlEnabled(IDC_CHANNEL_LABEL) != FALSE, c.bChannelEnabled) << strCase;
        // The user's choice decides at once.
        ASSERT_TRUE(UserPicks(dlg, IDC_MODE, 0));
        // Picking entry 0 and then entry 1 tests both directions: a case that starts as Direct has
        // to disable the edit first, and all of them have to enable it again.
        EXPECT_FALSE(dlg.IsControlEnabled(IDC_CHANNEL)) << strCase;
        ASSERT_TRUE(UserPicks(dlg, IDC_MODE, 1));
        EXPECT_TRUE(dlg.IsControlEnabled(IDC_CHANNEL)) << strCase;
        EXPECT_TRUE(dlg.IsControlEnabled(IDC_CHANNEL_LABEL)) << strCase;
    }
}

// Runs the four combinations of display and LED bit to show that the two rules are independent:
// blink and colour follow the LED setting, the LCD setting follows the display type.
TEST(HEmergencyDialog, LedAndLedTypeRules)
{
    for (const int nDisplay : {0, 1}) {
        for (const BYTE b672 : {BYTE{0x00}, BYTE{0x10}}) {
            GlobalsScope globals;
            Image image = EmergencyRadio(146, 0, b672, 0, 0, 0x00, {0x00}, 0, nDisplay);
            HEmergencyDialog dlg(image.data());
            dlg.Create();
            const bool bLed = b672 == 0x10;
            for (const int nId : {IDC_LED_BLINK, IDC_LED_COLOR, IDC_LED_BLINK_LABEL, IDC_LED_COLOR_LABEL})
                EXPECT_EQ(dlg.IsControlEnabled(nId) != FALSE, bLed) << nDisplay << " " << nId;
            EXPECT_EQ(dlg.IsControlEnabled(IDC_LCD) != FALSE, nDisplay == 1);
            EXPECT_EQ(dlg.IsControlEnabled(IDC_LCD_LABEL) != FALSE, nDisplay == 1);
            // Picks the opposite of the loaded setting, so the enabled state has to flip at once,
            // without a reload.
            ASSERT_TRUE(UserPicks(dlg, IDC_LED, bLed ? 0 : 1));
            EXPECT_EQ(dlg.IsControlEnabled(IDC_LED_BLINK) != FALSE, !bLed);
            EXPECT_EQ(dlg.IsControlEnabled(IDC_LED_COLOR_LABEL) != FALSE, !bLed);
        }
    }
}

// Types an overall channel number and checks how it is split into group and channel, both stored
// from 0. With groups of 16, 16 and 20, channel 17 is the first of the second group (1, 0), and 52
// is 52 - 32 = the 20th of the third (2, 19). A refused number brings back the old channel, 38.
TEST(HEmergencyDialog, EmergencyChannelIsTakenOnlyInUse)
{
    struct Case {
        const char* pszName;
        const char* pszTyped;
        bool bDoubleClick;       // taken by a double click, else by leaving the edit
        const char* pszChannel;  // shown then
        const char* pszGroup;
        BYTE b737, b738;         // stored
    };
    // Direct, group 2 channel 5: channel 38. Groups end at 62.
    const Case aCases[] = {
        {"another group", "17", false, "17", "Group 2", 1, 0},
        {"same group", "52", false, "52", "Group 3", 2, 19},
        {"beyond the allocated channels", "63", false, "38", "Group 3", 2, 5},
        {"0 is channel 1", "0", false, "1", "Group 1", 0, 0},
        {"double click", "17", true, "17", "Group 2", 1, 0},
        {"double click beyond the allocated channels", "63", true, "38", "Group 3", 2, 5},
    };
    for (const Case& c : aCases) {
        GlobalsScope globals;
        // 0x80 makes the mode Direct; in another mode the channel edit is disabled and UserTypes
        // would fail.
        Image image = EmergencyRadio(146, 0, 0x80, 2, 5, 0);
        Image want = image;
        want[737] = c.b737;
        want[738] = c.b738;
        HEmergencyDialog dlg(image.data());
        std::string strChannel, strGroup;
        RunModal(dlg, [&] {
            EXPECT_EQ(dlg.GetControlText(IDC_CHANNEL), "38");
            // In the double click cases no focus-out is sent, so the double click alone has to
            // take the number.
            UserTypes(dlg, IDC_CHANNEL, c.pszTyped, !c.bDoubleClick);
            if (c.bDoubleClick)
                QTest::mouseDClick(dlg.GetEdit(IDC_CHANNEL), Qt::LeftButton);
            // Read before OK is pressed, so the texts show what the edit accepted by itself and
            // not what OK made of it.
            strChannel = dlg.GetControlText(IDC_CHANNEL).toStdString();
            strGroup = dlg.GetControlText(IDC_GROUP).toStdString();
            PressOk(dlg);
        });
        EXPECT_EQ(strChannel, c.pszChannel) << c.pszName;
        EXPECT_EQ(strGroup, c.pszGroup) << c.pszName;
        EXPECT_EQ(Differences(image, want), "") << c.pszName;
    }
}

TEST(HEmergencyDialog, CancelStoresNothing)
{
    GlobalsScope globals;
    // Both mode bits are set, a value that OK would rewrite as PRI; Cancel has to leave even that
    // alone.
    Image image = EmergencyRadio(209, 0x04, 0x90, 2, 5, 0x11, {0x31, 0xEF});
    const Image before = image;
    HEmergencyDialog dlg(image.data());
    const int nResult = RunModal(dlg, [&] {
        // Mode comes first because the loaded mode keeps the channel edit disabled.
        ASSERT_TRUE(UserPicks(dlg, IDC_MODE, 1));
        UserTypes(dlg, IDC_CHANNEL, "20");
        UserTypes(dlg, IDC_CODE, "999");
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(Differences(image, before), "");
}

// Creates the dialog without showing it and reads its report rows by index. A row without a value,
// such as the MIC row whose bit is set here, gives an empty line.
TEST(HEmergencyDialog, ReportOfAHiddenDialog)
{
    struct Item {
        const char* pszLabel;
        const char* pszValue;
    };
    // AUS CB model, firmware 209: Direct, group 0 channel 3; LED on, blink stored 5 (Mode2),
    // colour stored 1 (Red); no code.
    const Item aItems[HEmergencyDialog::REPORT_COUNT] = {
        {"Emergency Channel", "Direct"},
        {"Emergency Channel Group", "4 (AUS CB)"},
        {"Emergency Channel Group", ""},
        {"Emergency AF Mute", "Enable "},
        {"Emergency LCD", "Disable"},
        {"Emergency LED", "Enable "},
        {"LED Blink", "Mode2"},
        {"LED Color", "Red"},
        {"Emergency Time", "Infinity"},
        {"Emergency RX Time", "40  sec"},
        {"Emergency TX Time", "10  sec"},
        {"Emrg Key Hold Time", "2  sec"},
        {"Emergency Key INH", "Enable "},
        {"Emergency Display", "Disable"},
        {"Emergency Receive Flash", "Enable "},
        {"DTMF Emergency Code", ""},
        {"Lone Worker Timer", "10  min"},
        {"Emergency Silent Mode", "On "},
        {"Emergency MIC", ""},
    };
    GlobalsScope globals;
    // 0xD0 sets Direct, AF mute and LED, with LCD off and time 0, which reads as Infinity. Channel
    // 3 counts from 0 and is reported as 4.
    Image image = EmergencyRadio(209, 0x01, 0xD0, 0, 3, 0xD2, {0x00}, 10);
    image[673] = 0x32;  // RX 3, TX 2
    image[674] = 0xA0;
    // The masks keep the lower bits of these two bytes, which belong to other settings.
    image[675] = (image[675] & 0x3F) | 0x80;
    image[708] = (image[708] & 0x0F) | 0x10;
    const Image before = image;
    {
        // The inner scope destroys the dialog before the image is compared, so a write made while
        // closing would be caught too.
        HEmergencyDialog dlg(image.data());
        dlg.Create();
        ASSERT_FALSE(dlg.isVisible());
        ASSERT_EQ(dlg.GetReportCount(), 19);
        for (int i = 0; i < HEmergencyDialog::REPORT_COUNT; ++i) {
            EXPECT_EQ(dlg.GetReportLabel(i).toStdString(), aItems[i].pszLabel) << i;
            EXPECT_EQ(dlg.GetReportValue(i).toStdString(), aItems[i].pszValue) << i;
            const QString strLine = dlg.GetReportLine(i);
            if (*aItems[i].pszValue == '\0') {
                // The group row is skipped below and compared with a literal after the loop.
                EXPECT_TRUE(strLine.isEmpty()) << i;
            } else if (i != 1) {
                EXPECT_EQ(strLine, dlg.FormatPrintLine(aItems[i].pszLabel, aItems[i].pszValue)) << i;
            }
        }
        EXPECT_EQ(dlg.GetReportLine(1), "     Emergency Channel Group:4 (AUS CB)              ");
        EXPECT_EQ(dlg.GetReportLine(3), "     Emergency AF Mute      :Enable              ");
    }
    EXPECT_EQ(Differences(image, before), "");
}

TEST(HEmergencyData, CodeLengthDefaultsAndTheModeFold)
{
    GlobalsScope globals;
    // Set before the object is made, since the version decides the number of modes: three at 209,
    // two at 208.
    g_nFirmwareVersion = 209;
    HEmergencyData data;
    EXPECT_EQ(data.GetData(HEmergencyData::CHANNEL_MODE), 1);
    EXPECT_EQ(data.GetText(0), " ");
    EXPECT_EQ(data.GetItemTable(0)->nCount, 3);

    Image image{};
    image[778] = 0x5F;  // length 5; digits "#0A*1" then a stray 2
    image[779] = 0x0A;
    image[780] = 0xE1;
    image[781] = 0x20;
    image[671] = 0x04;
    data.Load(image.data());
    EXPECT_EQ(data.GetText(0), "#0A*1");
    EXPECT_EQ(data.GetData(HEmergencyData::CHANNEL_MODE), 2);
    // A field number outside the record reads as -1.
    EXPECT_EQ(data.GetData(22), -1);

    // Sixteen characters go in and the last is dropped. Fifteen digits are the most that fit: with
    // the length in the first half byte they fill the eight bytes exactly.
    data.SetText(0, QStringLiteral("1234567890ABCD*#9"));
    data.Save(image.data());
    EXPECT_EQ(data.GetText(0), "1234567890ABCD*");
    const BYTE aWant[8] = {0xF1, 0x23, 0x45, 0x67, 0x89, 0x0A, 0xBC, 0xDE};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(image[static_cast<std::size_t>(778 + i)], aWant[i]) << i;
    EXPECT_EQ(image[671], 0x04);
    EXPECT_EQ(image[672], 0x00);

    g_nFirmwareVersion = 208;
    HEmergencyData old;
    EXPECT_EQ(old.GetItemTable(0)->nCount, 2);
    // The image still holds bit 2 of 671 from mode 2. Firmware 208 ignores it, so the same bytes
    // now load as 0.
    old.Load(image.data());
    EXPECT_EQ(old.GetData(HEmergencyData::CHANNEL_MODE), 0);
}

TEST(HEmergencyDialog, EveryValueControlShowsItsPrompt)
{
    GlobalsScope globals;
    // Direct and LED on, so that the channel, blink and colour controls are enabled.
    Image image = EmergencyRadio(209, 0, 0x80, 0, 0, 0x10);
    HEmergencyDialog dlg(image.data());
    dlg.Create();
    for (int nId = 2330; nId <= 2348; ++nId) {
        if (nId == 2340 || nId == IDC_GROUP)  // the hidden MIC combo; the group is shown only
            continue;
        SendFocusIn(dlg.GetControl(nId));
        EXPECT_EQ(dlg.GetCurrentPromptId(), static_cast<UINT>(nId));
        // The text after the first line break names the keys: combos, with ids below the channel
        // edit, say SELECT and the edits say ENTER.
        const QString strKeys = LoadStringById(static_cast<UINT>(nId)).section(QLatin1Char('\n'), 1);
        EXPECT_EQ(strKeys, nId < IDC_CHANNEL ? "<SELECT>" : "<ENTER>") << nId;
    }
    EXPECT_EQ(LoadStringById(2348), "DTMF Emergency Code 15 Digits (0 - 9/A - D/*/#)\n<ENTER>");
}
