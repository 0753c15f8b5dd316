// The Miscellaneous dialog: OK writes the record back unchanged, the horn alert time kept
// in two fields, the power-on channel typed as an absolute number and refused when it is not
// in use, the firmware and password rules, and the report of a dialog never shown.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdint>
#include <functional>

#include "HChannels.h"
#include "HCommonDialogTestKit.h"
#include "HDialogStatusBar.h"
#include "HFormTestSupport.h"
#include "HFormatEdit.h"
#include "HMiscDialog.h"

using namespace HCommonTestKit;

namespace {

// Control ids by which the tests reach the dialog's fields. Lookups go by number alone, so these
// must equal the dialog's own ids, or a test would act on another control or on none.
enum {
    IDC_CONDITION = 2501,
    IDC_NOISE_CANCEL = 2503,
    IDC_CLONE = 2505,
    IDC_ARTS_MODE = 2507,
    IDC_HORN = 2510,
    IDC_HORN_ONCE = 2517,
    IDC_SQL_RELEASE = 2518,
    IDC_SPLIT = 2520,
    IDC_LED_ON = 2521,
    IDC_CHANNEL = 2523,
    IDC_GROUP = 2524,
    IDC_CHANNEL_LABEL = 2553,
};

// Item number handed to SetChannelData. MiscImage stores 1 under it for the channels that may be
// typed and 0 for the rest, which is what makes "13" refused further down.
constexpr int kInUse = 57;

// Stores the split as four bytes from 12680, high byte first: the shifts are 24, 16, 8 and 0, so
// 5000000 (0x004C4B40) becomes 00 4C 4B 40. A negative split is passed as its two's complement, so
// -5000000 goes in as FF B3 B4 C0.
void PutSplit(Image& image, std::uint32_t nHz)
{
    for (int j = 0; j < 4; ++j)
        image[static_cast<std::size_t>(12680 + j)] = static_cast<BYTE>(nHz >> (24 - 8 * j));
}  // channel item: the channel is in use

// Groups 1 and 2 of 10 channels each, every channel of them in use but channel 13 (12 as
// stored); the power-on channel is channel 14 (group 2, third channel) with "Channel".
Image MiscImage(int nFirmware, int nRegion = 0)
{
    Image image = MakeImage(nFirmware, nRegion);
    SetBits(image, 34, 3, 1, 1);   // LCD mobile: 128 channels in 8 groups
    SetBits(image, 33, 3, 2, 0);
    HChannels channels;
    channels.Load(image.data());
    // All eight groups get a count, so nothing MakeImage left behind adds channels. With 10 + 10 +
    // 0, the numbers 1 to 20 are allocated and 25 lies beyond them.
    for (int g = 0; g < 8; ++g)
        channels.SetGroupChannelCount(g, g < 2 ? 10 : 0);
    // Covers the full channel range for the same reason. The index counts from 0, so 12 here is
    // the channel a user types as 13.
    for (int n = 0; n < HChannels::CHANNEL_MAX; ++n)
        channels.SetChannelData(n, kInUse, (n < 20 && n != 12) ? 1 : 0);
    // The counts and flags were set on the HChannels object; this carries them into the image the
    // dialog will be given.
    channels.Save(image.data());
    // Condition 4 is the one shown as "Channel". Group and channel are both stored from 0: group
    // value 1 and channel value 3 give 1 * 10 + 3 + 1 = 14 on screen.
    SetBits(image, 676, 5, 3, 4);
    SetBits(image, 146, 0, 5, 1);
    image[147] = 3;
    SetBits(image, 708, 2, 1, 0);  // no programming password
    PutSplit(image, 5000000);
    return image;
}

// Replaces the whole text, since the selection is overwritten by the first key. It sends no Enter,
// so the entry stays pending until the caller commits it with Enter, a double click or OK. The id
// must belong to an edit, because the pointer is used unchecked.
void Type(HMiscDialog& dlg, int nId, const char* pszText)
{
    HFormatEdit* p = dlg.GetEdit(nId);
    p->selectAll();
    QTest::keyClicks(p, pszText);
}

}  // namespace

// Runs the dialog once per row and compares the complete image, so a stray write to any other byte
// fails as well. The high field carries the longer times (7 is 3 min); with it at 0 the low byte
// decides, and there both 0 and 255 mean no limit.
TEST(HMiscDialog, OkWritesTheRecordBackAndTheHornAlertTimeInTwoFields)
{
    struct Case {
        const char* pszName;
        int nFirmware;
        int nHigh, nLow;      // 641 bits 4-6, 747
        const char* pszShown;
        // Byte 747 after OK. It differs from the loaded value in just one row: a 0 is shown as "No
        // Limited" and goes back as 255, the value stored for that entry.
        int nStoredLow;
        // Same split as MiscImage writes, so rows that are not about the split can leave both
        // fields out.
        std::uint32_t nSplit = 5000000;
        std::uint32_t nStoredSplit = 5000000;
    };
    // The pair 212 and 213 sits on the firmware boundary: the value 1 has no entry on 212, so the
    // field is blank yet the byte survives OK, while 213 shows "1 sec". In the split rows
    // 0x7FFFFFFF is cut to 99900000, and -99900000, the lower end, passes unchanged.
    const Case aCases[] = {
        {"no limit", 150, 0, 255, "No Limited", 255},
        {"no limit stored as 0", 150, 0, 0, "No Limited", 255},
        {"3 min", 150, 7, 255, "3 min", 255},
        {"1 sec on 2.12", 212, 0, 1, "", 1},
        {"1 sec on 2.13", 213, 0, 1, "1 sec", 1},
        {"split above the range is stored clamped", 150, 0, 255, "No Limited", 255, 0x7FFFFFFF, 99900000},
        {"negative split", 150, 0, 255, "No Limited", 255, static_cast<std::uint32_t>(-99900000), static_cast<std::uint32_t>(-99900000)},
    };
    for (const Case& c : aCases) {
        GlobalsScope globals;
        Image image = MiscImage(c.nFirmware);
        SetBits(image, 641, 4, 3, c.nHigh);
        image[747] = static_cast<BYTE>(c.nLow);
        PutSplit(image, c.nSplit);
        // The expectation is copied after the inputs are in place and before the dialog exists,
        // because OK writes into the buffer the dialog was given.
        Image want = image;
        want[747] = static_cast<BYTE>(c.nStoredLow);
        PutSplit(want, c.nStoredSplit);
        HMiscDialog dlg(image.data());
        QString strShown;
        // The lambda runs while the dialog is open. Texts are captured there, before the click
        // ends it, and checked after RunModal returns.
        const int nResult = RunModal(dlg, [&] {
            strShown = dlg.GetControlText(IDC_HORN);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(nResult, IDOK) << c.pszName;
        EXPECT_EQ(strShown.toStdString(), c.pszShown) << c.pszName;
        EXPECT_EQ(Differences(image, want), "") << c.pszName;
    }
}

// A value its list lacks shows the entry of 0 and is stored as that; the horn alert list has
// no such entry, so its value shows nothing and comes back unchanged.
TEST(HMiscDialog, AValueItsListLacksIsStoredAsTheEntryShown)
{
    struct Case {
        const char* pszName;
        int nId;
        int nByte, nBit, nWidth;
        int nLoaded, nStored;
        const char* pszShown;
    };
    // The first three rows load a value with no entry and expect 0 both on screen and in the
    // image. The horn row loads 7 sec, which even the longer list of firmware 213 lacks, and
    // expects 7 back.
    const Case aCases[] = {
        {"power-on condition 5", IDC_CONDITION, 676, 5, 3, 5, 0, "back-up"},
        {"power-on condition 7", IDC_CONDITION, 676, 5, 3, 7, 0, "back-up"},
        {"ARTS mode 3", IDC_ARTS_MODE, 674, 0, 2, 3, 0, "TRX"},
        {"horn alert time 7 sec", IDC_HORN, 747, 0, 8, 7, 7, ""},
    };
    for (const Case& c : aCases) {
        GlobalsScope globals;
        Image image = MiscImage(213);
        // Sets the horn alert to a stable "No Limited" so that OK leaves it alone in the other
        // rows. This has to come before the row's own value is written, since the horn row uses
        // byte 747 itself.
        SetBits(image, 641, 4, 3, 0);
        image[747] = 255;
        SetBits(image, c.nByte, c.nBit, c.nWidth, c.nLoaded);
        Image want = image;
        SetBits(want, c.nByte, c.nBit, c.nWidth, c.nStored);
        HMiscDialog dlg(image.data());
        QString strShown;
        RunModal(dlg, [&] {
            strShown = dlg.GetControlText(c.nId);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(strShown.toStdString(), c.pszShown) << c.pszName;
        EXPECT_EQ(Differences(image, want), "") << c.pszName;
    }
}

// The typed number is split into group and channel by the ten channels per group: 16 is (16 - 1) /
// 10 = 1 with remainder 5, and 20 gives 1 and 9. A refused number puts the old channel 14 back.
TEST(HMiscDialog, PowerOnChannelIsTakenOnlyWhenItIsInUse)
{
    struct Case {
        const char* pszName;
        const char* pszTyped;
        int nHow;               // 0 Enter, 1 double click, 2 only OK
        const char* pszChannelShown;
        const char* pszGroupShown;
        int nGroupStored;       // 146 bits 0-4
        int nChannelStored;     // 147, within the group
    };
    const Case aCases[] = {
        {"other channel of the group", "16", 0, "16", "Group 2", 1, 5},
        {"channel of group 1", "5", 0, "5", "Group 1", 0, 4},
        {"double click", "1", 1, "1", "Group 1", 0, 0},
        {"not in use", "13", 0, "14", "Group 2", 1, 3},
        {"beyond the allocation", "25", 0, "14", "Group 2", 1, 3},
        {"taken by OK", "20", 2, "", "", 1, 9},
        {"refused at OK", "13", 2, "", "", 1, 3},
    };
    for (const Case& c : aCases) {
        GlobalsScope globals;
        Image image = MiscImage(150);
        Image want = image;
        // For the refused rows these two writes repeat the values already there (1 and 3), so the
        // test then demands an image with no change at all.
        SetBits(want, 146, 0, 5, c.nGroupStored);
        want[147] = static_cast<BYTE>(c.nChannelStored);
        HMiscDialog dlg(image.data());
        QString strChannel, strGroup;
        RunModal(dlg, [&] {
            // Checks the starting point first; without it a refused entry could not be told from a
            // field that had shown something else from the beginning.
            EXPECT_EQ(dlg.GetControlText(IDC_CHANNEL), "14") << c.pszName;
            EXPECT_EQ(dlg.GetControlText(IDC_GROUP), "Group 2") << c.pszName;
            Type(dlg, IDC_CHANNEL, c.pszTyped);
            if (c.nHow == 0)
                QTest::keyClick(dlg.GetEdit(IDC_CHANNEL), Qt::Key_Return);
            else if (c.nHow == 1)
                QTest::mouseDClick(dlg.GetEdit(IDC_CHANNEL), Qt::LeftButton);
            strChannel = dlg.GetControlText(IDC_CHANNEL);
            strGroup = dlg.GetControlText(IDC_GROUP);
            Click(dlg, IDOK);
        });
        // With "only OK" the number is still uncommitted when the texts are read, so only the
        // stored result says whether it was taken.
        if (c.nHow != 2) {
            EXPECT_EQ(strChannel.toStdString(), c.pszChannelShown) << c.pszName;
            EXPECT_EQ(strGroup.toStdString(), c.pszGroupShown) << c.pszName;
        }
        EXPECT_EQ(Differences(image, want), "") << c.pszName;
    }
}

// In this region the first group is called "AUS CB" and the second one "Group 1", so channel 14 is
// still in the second group although its name reads one lower than in the other tests.
TEST(HMiscDialog, AusCbModelNamesItsGroupAndRefusesItsFixedChannels)
{
    struct Case {
        const char* pszTyped;
        const char* pszChannelShown;
        const char* pszGroupShown;
    };
    // The refused channels are counted from 0, so 8 and 9 are typed as 9 and 10. The rows 8 and 11
    // stand on either side of them to show that their neighbours are accepted.
    const Case aCases[] = {
        {"8", "8", "AUS CB"},
        {"9", "14", "Group 1"},    // channels 8, 9 and 42 of the AUS CB group are refused
        {"10", "14", "Group 1"},
        {"11", "11", "Group 1"},
        {"12", "12", "Group 1"},
    };
    for (const Case& c : aCases) {
        GlobalsScope globals;
        Image image = MiscImage(150, 10);
        HMiscDialog dlg(image.data());
        dlg.Create();
        EXPECT_EQ(dlg.GetControlText(IDC_GROUP), "Group 1") << c.pszTyped;
        Type(dlg, IDC_CHANNEL, c.pszTyped);
        QTest::keyClick(dlg.GetEdit(IDC_CHANNEL), Qt::Key_Return);
        EXPECT_EQ(dlg.GetControlText(IDC_CHANNEL).toStdString(), c.pszChannelShown) << c.pszTyped;
        EXPECT_EQ(dlg.GetControlText(IDC_GROUP).toStdString(), c.pszGroupShown) << c.pszTyped;
    }
}

TEST(HMiscDialog, FirmwarePasswordAndConditionDecideTheControls)
{
    struct Case {
        int nFirmware;
        bool bPassword;
        bool bHornOnce, bSqlRelease, bClone;
    };
    // The rows sit in pairs on two firmware boundaries: 142/143 for enabling the one-time horn and
    // 163/164 for showing SQL Release. The password flag alternates between rows, so cloning is
    // seen to depend on it and not on the version.
    const Case aCases[] = {
        {142, false, false, false, true},
        {143, true, true, false, false},
        {163, false, true, false, true},
        {164, true, true, true, false},
    };
    for (const Case& c : aCases) {
        GlobalsScope globals;
        Image image = MiscImage(c.nFirmware);
        SetBits(image, 708, 2, 1, c.bPassword ? 1 : 0);
        HMiscDialog dlg(image.data());
        RunModal(dlg, [&] {
            EXPECT_EQ(dlg.IsControlEnabled(IDC_HORN_ONCE), c.bHornOnce) << c.nFirmware;
            EXPECT_EQ(dlg.IsControlShown(IDC_SQL_RELEASE), c.bSqlRelease) << c.nFirmware;
            EXPECT_EQ(dlg.IsControlEnabled(IDC_CLONE), c.bClone) << c.nFirmware;
            EXPECT_EQ(dlg.IsControlShown(IDC_NOISE_CANCEL), FALSE);
            // No Limited, 10 to 60 sec in tens and 3 min make 8 entries on these versions.
            EXPECT_EQ(Listed(dlg, IDC_HORN).size(), 8u);
            // "Channel" enables the channel field, any other condition disables it.
            EXPECT_TRUE(dlg.IsControlEnabled(IDC_CHANNEL));
            EXPECT_TRUE(UserPicks(dlg, IDC_CONDITION, 2));
            EXPECT_FALSE(dlg.IsControlEnabled(IDC_CHANNEL));
            EXPECT_FALSE(dlg.IsControlEnabled(IDC_CHANNEL_LABEL));
            // Goes back to "Channel" to show that the field is enabled again and not just switched
            // off once.
            EXPECT_TRUE(UserPicks(dlg, IDC_CONDITION, 4));
            EXPECT_TRUE(dlg.IsControlEnabled(IDC_CHANNEL));
            Click(dlg, IDCANCEL);
        });
    }
}

TEST(HMiscDialog, ReportOfAHiddenDialogInReportOrder)
{
    GlobalsScope globals;
    Image image = MiscImage(163);
    PutSplit(image, static_cast<std::uint32_t>(-5000000));
    // The LED times are kept in steps of 10 msec: 12 is reported as 120msec and 3 as 30msec.
    image[735] = 12;
    image[736] = 3;
    // High field 1 is 10 sec; the low byte stays at 255 beside it.
    SetBits(image, 641, 4, 3, 1);
    image[747] = 255;
    const Image before = image;
    struct Item {
        const char* pszLabel;
        const char* pszValue;
    };
    // A null value asks only for some text, without pinning it; an empty string asks for an empty
    // value. The rows stand in report order, as they are compared by index.
    const Item aItems[HMiscDialog::REPORT_COUNT] = {
        {"Default Split", "-5.0 MHz"},  {"Power On Condition", "Channel"}, {"Power On Channel", "14 (Group 2)"},
        {"", ""},                       {"Power On Key Lock", nullptr},     {"Bell", nullptr},
        {"CTCSS Tail Elim", nullptr},   {"User LED ON Time", "120msec"},     {"User LED OFF Time", "30msec"},
        {"Noise Cancel MIC", ""},       {"Radio to Radio Clone", nullptr},  {"ARTS Mode", nullptr},
        {"ARTS Beep", nullptr},         {"ARTS TX Time", nullptr},          {"Horn Alert Time", "10 sec"},
        {"Horn Alert One Time", nullptr}, {"External PTT", nullptr},        {"Ignition Sense", nullptr},
        {"Off Hook Scan", nullptr},     {"Off Hook Signalling", nullptr},   {"SQL Release", nullptr},
        {"Off Hook Call 4", ""},        {"On Hook Call 5", ""},
    };
    {
        HMiscDialog dlg(image.data());
        dlg.Create();
        ASSERT_FALSE(dlg.isVisible());
        // A fatal check, because the loop below relies on the report having exactly the rows of
        // the table.
        ASSERT_EQ(dlg.GetReportCount(), 23);
        for (int i = 0; i < HMiscDialog::REPORT_COUNT; ++i) {
            EXPECT_EQ(dlg.GetReportLabel(i).toStdString(), aItems[i].pszLabel) << i;
            const QString strValue = dlg.GetReportValue(i);
            if (aItems[i].pszValue) {
                EXPECT_EQ(strValue.toStdString(), aItems[i].pszValue) << i;
            } else {
                EXPECT_FALSE(strValue.isEmpty()) << i;   // SQL Release keeps its row while hidden
            }
            // A report line is blank exactly when its value is, so rows without a value leave no
            // lone label.
            EXPECT_EQ(dlg.GetReportLine(i).isEmpty(), strValue.isEmpty()) << i;
        }
        // The layout is five spaces, the label padded to 23, a colon and the value padded to 20.
        EXPECT_EQ(dlg.GetReportLine(2), "     Power On Channel       :14 (Group 2)        ");

        SendFocusIn(dlg.GetControl(IDC_HORN));
        EXPECT_EQ(dlg.GetStatusBar()->GetPromptText(), "Horn Alert Time(No Limited/10-60 sec/3 min)");
        SendFocusIn(dlg.GetControl(IDC_LED_ON));
        EXPECT_EQ(dlg.GetStatusBar()->GetKeyText(), "<ENTER>");
    }
    // Creating the dialog and reading its report must not touch the image, as nobody pressed OK.
    EXPECT_EQ(Differences(image, before), "");

    // Both the global version and the image move to 213, so the second dialog finds the same
    // firmware in either place. The first dialog is already gone by then.
    g_nFirmwareVersion = 213;
    Image newer = MiscImage(213);
    HMiscDialog dlg(newer.data());
    dlg.Create();
    SendFocusIn(dlg.GetControl(IDC_HORN));
    EXPECT_EQ(dlg.GetStatusBar()->GetPromptText(), "Horn Alert Time(No Limited/1-3,5,10-60 sec/3 min)");
    // The 8 entries of the older firmware plus 1, 2, 3 and 5 sec.
    EXPECT_EQ(Listed(dlg, IDC_HORN).size(), 12u);
    SendFocusIn(dlg.GetControl(IDC_SPLIT));
    EXPECT_EQ(dlg.GetStatusBar()->GetPromptText(), "Default Split(-99.9 - +99.9 MHz)");
}
