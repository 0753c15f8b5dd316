// The channel allocation dialog on an image: counts cut to the free channels and never all
// zero, group bounds that move while the channel data stay, rows of the groups a radio does
// not have, the group scan choices the option unit and firmware allow, the AUS CB group
// switched out of use with what pointed into it moved, Cancel, and the report's heading lines.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../model/HChannelTestImage.h"
#include "HChannelGroupDialog.h"
#include "HCommonDialogTestKit.h"
#include "HFormTestSupport.h"
#include "HFormatEdit.h"
#include "HGlobals.h"
#include "HItemCombo.h"
#include "HOptionData.h"

namespace {

using HCommonTestKit::Differences;
using HCommonTestKit::Image;
using HCommonTestKit::Listed;
using HCommonTestKit::UserPicks;

// Groups count from 0, so group g has its count at 2601 + g, up to 2608, and its tag follows from
// 2609. The texts a user sees count from 1 on a radio without AUS CB.
constexpr int kCount = 2601;   // + group
constexpr int kTag = 2609;     // + group
constexpr int kScan = 2651;    // + group
constexpr int kStatus = 7812;

// Groups of 10, 20, 30 and 5 channels (65 allocated); channels 0 and 13 are not in use.
Image Radio(const HChannelTestImage::HRadio& r = HChannelTestImage::HRadio(),
            const std::function<void(HChannels&)>& change = {})
{
    HChannelTestImage::Image made = HChannelTestImage::PlausibleImage(r);
    // Without a change the image skips the load and save, so it stays byte for byte as it was
    // made.
    if (change) {
        HChannels channels;
        channels.Load(made.data());
        change(channels);
        channels.Save(made.data());
    }
    // The two image types may differ in size: the shorter length is copied and the rest stays
    // zero.
    Image im{};
    std::copy_n(made.begin(), std::min(made.size(), im.size()), im.begin());
    return im;
}

// The user types into a count or tag and confirms with Enter (or, bLeave, leaves the field).
void Type(HChannelGroupDialog& dlg, int nId, const char* pszText, bool bLeave = false)
{
    // A failed ASSERT leaves this helper alone; the calling test carries on.
    HFormatEdit* p = dlg.GetEdit(nId);
    ASSERT_NE(p, nullptr);
    p->setFocus();
    // Selecting the old text makes the typing replace it: "20" over a shown 10 gives 20, not 1020.
    p->selectAll();
    QTest::keyClicks(p, pszText);
    if (bLeave) {
        // The event is sent directly, so the field reacts as if the user had tabbed out, without
        // depending on which window is active.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(p, &out);
    } else {
        QTest::keyClick(p, Qt::Key_Return);
    }
}

// Clicking the button makes the dialog save to the image and ends the RunModal call around it.
void ClickOk(HChannelGroupDialog& dlg) { qobject_cast<QPushButton*>(dlg.GetControl(IDOK))->click(); }

// Loads the counts afresh from the image, so it reports what was stored and not what the dialog
// shows.
std::vector<int> Counts(const Image& im)
{
    HChannels channels;
    channels.Load(im.data());
    std::vector<int> v;
    for (int g = 0; g < 8; ++g)
        v.push_back(channels.GetGroupChannelCount(g));
    return v;
}

// The image after an OK that changed nothing: a group scan mode that the lists do not offer
// (VTS and SCAN VTS without their unit, Vote without the firmware) shows "None" and is stored so.
Image UnofferedScansCleared(const Image& im, const std::vector<int>& offered)
{
    Image want = im;
    HChannels channels;
    channels.Load(want.data());
    for (int g = 0; g < 8; ++g) {
        // With {0, 2, 7} offered, a stored 1 or 3 becomes 0 and a stored 7 stays. The groups
        // without channels are treated alike.
        if (std::find(offered.begin(), offered.end(), channels.GetGroupData(g, GROUP_SCAN_VOTE)) == offered.end())
            channels.SetGroupData(g, GROUP_SCAN_VOTE, 0);
    }
    // Writing through HChannels gives the expected image the form that a save of the channel table
    // leaves.
    channels.Save(want.data());
    return want;
}

}  // namespace

// The table has 128 channels and 65 are allocated, so 63 are free. A count may grow by at most
// those 63, and the last group still holding channels cannot drop below one.
TEST(HChannelGroupDialog, CountsAreCutToTheFreeChannelsAndOneStaysAllocated)
{
    // The runs change globals such as g_bAusCbGroupEnable. Being declared first, this object is
    // destroyed last, after the dialogs.
    HChannelTestImage::HSavedGlobals globals;
    struct Case {
        const char* pszName;
        std::function<void(HChannelGroupDialog&)> user;
        // The shown and stored lists differ when a text is still unconfirmed as OK is pressed.
        std::vector<int> shown;   // count edits after the user's typing
        std::vector<int> stored;
    };
    // Typing 200 into group 3 gives 68, its own 5 plus the 63 free channels. Group 5 starts at 0,
    // so 99 becomes 63.
    const Case aCases[] = {
        {"nothing typed", [](HChannelGroupDialog&) {}, {10, 20, 30, 5, 0, 0, 0, 0}, {10, 20, 30, 5, 0, 0, 0, 0}},
        {"more than is free", [](HChannelGroupDialog& d) { Type(d, kCount + 3, "200"); },
         {10, 20, 30, 68, 0, 0, 0, 0}, {10, 20, 30, 68, 0, 0, 0, 0}},
        {"left without Enter", [](HChannelGroupDialog& d) { Type(d, kCount + 5, "99", true); },
         {10, 20, 30, 5, 0, 63, 0, 0}, {10, 20, 30, 5, 0, 63, 0, 0}},
        {"all set to 0", [](HChannelGroupDialog& d) {
             // Group 2 comes last, so it is the one left holding channels when its 0 arrives, and
             // it is raised to 1.
             for (int g : {0, 1, 3, 2})
                 Type(d, kCount + g, "0");
         },
         {0, 0, 1, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0, 0}},
        {"typed on OK only", [](HChannelGroupDialog& d) {
             // Neither Enter nor a change of focus follows, so the edit's value still reads 0 and
             // OK itself has to take the 128 and cut it to 63.
             auto* p = d.GetEdit(kCount + 7);
             p->selectAll();
             QTest::keyClicks(p, "128");
         },
         {10, 20, 30, 5, 0, 0, 0, 0}, {10, 20, 30, 5, 0, 0, 0, 63}},
    };
    for (const Case& c : aCases) {
        Image image = Radio();
        HChannelGroupDialog dlg(image.data());
        std::vector<int> shown;
        const int nResult = RunModal(dlg, [&] {
            c.user(dlg);
            // Read before OK, because OK may still change the counts.
            for (int g = 0; g < 8; ++g)
                shown.push_back(static_cast<int>(dlg.GetEdit(kCount + g)->GetValue()));
            ClickOk(dlg);
        });
        EXPECT_EQ(nResult, IDOK) << c.pszName;
        EXPECT_EQ(shown, c.shown) << c.pszName;
        EXPECT_EQ(Counts(image), c.stored) << c.pszName;
        EXPECT_EQ(g_bAusCbGroupEnable, TRUE) << c.pszName;
    }
}

// Three runs: an OK without edits, a group that grows, and a group that is emptied. Changing a
// count moves the borders between groups; it does not carry channel records along.
TEST(HChannelGroupDialog, BoundsMoveWhileTheChannelDataStayAndOkWithoutChangesKeepsTheImage)
{
    HChannelTestImage::HSavedGlobals globals;
    {
        Image image = Radio();
        const Image want = UnofferedScansCleared(image, {0, 2, 7});
        // Guards the check below: if clearing changed nothing, the run could not show that
        // unoffered modes are rewritten.
        ASSERT_NE(Differences(want, image), "");  // the radio has VTS groups but no VTS unit
        HChannelGroupDialog dlg(image.data());
        EXPECT_EQ(RunModal(dlg, [&] { ClickOk(dlg); }), IDOK);
        EXPECT_EQ(Differences(image, want), "");
    }
    {
        // Group 0 from 10 to 20: the channels and the Direct CH entries stay where they are.
        Image image = Radio();
        const Image before = image;
        HChannelGroupDialog dlg(image.data());
        RunModal(dlg, [&] {
            // The total goes from 65 to 75. Channels 10 to 19, until now in group 1, belong to
            // group 0 without their records moving.
            Type(dlg, kCount, "20");
            ClickOk(dlg);
        });
        EXPECT_EQ(Counts(image), (std::vector<int>{20, 20, 30, 5, 0, 0, 0, 0}));
        EXPECT_TRUE(std::equal(before.begin() + 725, before.begin() + 733, image.begin() + 725));
        // The range holds the 128 channel records of 43 bytes, 5504 bytes from 1536 on.
        EXPECT_TRUE(std::equal(before.begin() + 1536, before.begin() + 1536 + 128 * 43, image.begin() + 1536));
    }
    {
        // A smaller total switches the channels beyond it off when the dialog saves.
        Image image = Radio();
        HChannelGroupDialog dlg(image.data());
        std::array<bool, 2> abEnabled{};
        RunModal(dlg, [&] {
            // Emptying group 2 leaves 10 + 20 + 0 + 5 = 35 channels. Group 3 now covers channels
            // 30 to 34, and its former channels 60 to 64 are among those switched off.
            Type(dlg, kCount + 2, "0");
            // The row's other controls follow the count as soon as it is confirmed, so they are
            // read before OK.
            abEnabled[0] = dlg.IsControlEnabled(kScan + 2) != FALSE;
            abEnabled[1] = dlg.IsControlEnabled(kTag + 2) != FALSE;
            ClickOk(dlg);
        });
        EXPECT_FALSE(abEnabled[0]);
        EXPECT_FALSE(abEnabled[1]);
        HChannels channels;
        channels.Load(image.data());
        EXPECT_EQ(channels.GetAllocatedChannelCount(), 35);
        // Channel 34 is the last one inside the new total, which pins the border from both sides.
        EXPECT_TRUE(channels.ChannelIsEnable(34));
        for (int n = 35; n < 65; ++n)
            EXPECT_FALSE(channels.ChannelIsEnable(n)) << n;
    }
}

// Runs the same image with different displays, firmware and option unit, and compares which rows
// can be edited and which scan modes are listed.
TEST(HChannelGroupDialog, RowsAndScanListsFollowTheRadio)
{
    HChannelTestImage::HSavedGlobals globals;
    struct Case {
        const char* pszName;
        HChannelTestImage::HRadio radio;
        std::vector<int> listed;
        bool bTagsEditable;
        // Rows from this index on are disabled and show 0 channels.
        int nRowsInUse;
    };
    HChannelTestImage::HRadio noDisplay;
    noDisplay.nDisplay = 0;
    HChannelTestImage::HRadio oldFirmware;
    // Binary-coded decimal: 0x0146 is version 1.46. With it the vote mode, 7, is missing from the
    // list.
    oldFirmware.nFirmwareBcd = 0x0146;
    const Case aCases[] = {
        {"vote firmware, no VTS unit", HChannelTestImage::HRadio(), {0, 2, 7}, true, 8},
        {"firmware 1.46", oldFirmware, {0, 2}, true, 8},
        {"no display", noDisplay, {0, 2, 7}, false, 1},
    };
    for (const Case& c : aCases) {
        Image image = Radio(c.radio);
        // Group 1 is stored as VTS: shown as "None", written back as "None".
        const Image want = UnofferedScansCleared(image, c.listed);
        HChannelGroupDialog dlg(image.data());
        std::vector<int> listed;
        std::vector<bool> countEnabled, tagEnabled;
        QString strScan1;
        std::vector<int> counts;
        RunModal(dlg, [&] {
            // Taken from a group without channels, so the list is filled for empty groups too.
            listed = Listed(dlg, kScan + 4);
            strScan1 = dlg.GetControlText(kScan + 1);
            for (int g = 0; g < 8; ++g) {
                countEnabled.push_back(dlg.IsControlEnabled(kCount + g) != FALSE);
                tagEnabled.push_back(dlg.IsControlEnabled(kTag + g) != FALSE);
                counts.push_back(static_cast<int>(dlg.GetEdit(kCount + g)->GetValue()));
            }
            ClickOk(dlg);
        });
        EXPECT_EQ(listed, c.listed) << c.pszName;
        for (int g = 0; g < 8; ++g) {
            EXPECT_EQ(countEnabled[static_cast<std::size_t>(g)], g < c.nRowsInUse) << c.pszName << g;
            // Groups 0 to 3 hold channels in this image; a group without channels has no editable
            // tag, whatever the display.
            const bool bTag = c.bTagsEditable && g < 4;
            EXPECT_EQ(tagEnabled[static_cast<std::size_t>(g)], bTag) << c.pszName << g;
            if (g >= c.nRowsInUse) {
                EXPECT_EQ(counts[static_cast<std::size_t>(g)], 0) << c.pszName << g;
            }
        }
        // Without a display the rows of groups 1 to 3 show 0 instead of their stored 20, 30 and 5.
        // The expected image does not describe that, so this radio is left out of the comparison.
        if (c.nRowsInUse == 8) {
            EXPECT_EQ(strScan1, "None") << c.pszName;
            EXPECT_EQ(Differences(image, want), "") << c.pszName;
        }
    }
    // With the VTS unit the same image keeps every group's mode.
    Image image = Radio();
    HOptionData option;
    option.Load(image.data());
    option.SetData(HOptionData::OPTION_UNIT, 8);
    option.Save(image.data());
    // Copied after the option unit is saved, so that setting is not reported as a difference.
    const Image before = image;
    HChannelGroupDialog dlg(image.data());
    std::vector<int> listed;
    QString strScan1;
    RunModal(dlg, [&] {
        listed = Listed(dlg, kScan + 4);
        strScan1 = dlg.GetControlText(kScan + 1);
        ClickOk(dlg);
    });
    // The unit adds modes 1 and 3. Now that the stored modes are all offered, an OK leaves the
    // image as it was.
    EXPECT_EQ(listed, (std::vector<int>{0, 1, 2, 3, 7}));
    EXPECT_EQ(strScan1, "VTS");
    EXPECT_EQ(Differences(image, before), "");
}

// Points emergency, power-on and Direct CH settings into group 0, switches that group off and
// checks where each of them ends up in the image.
TEST(HChannelGroupDialog, TheAusCbGroupSwitchedOffTakesItsPointersToTheNextGroup)
{
    HChannelTestImage::HSavedGlobals globals;
    struct Case {
        const char* pszName;
        int nFirstOff, nEndOff;  // channels of group 1 (10-29) taken out of use
        int nTarget;             // the channel within group 1 the pointers move to
        bool bTenInUse;          // channel 10 afterwards
    };
    // With channel 10 off, the first usable channel of group 1 is 11, which is 1 within the group.
    // With channels 10 to 29 all off there is nothing to point to, so channel 10 is switched on
    // and becomes the target, 0 within the group.
    const Case aCases[] = {
        {"first channel of group 1 not in use", 10, 11, 1, false},
        {"no channel of group 1 in use", 10, 30, 0, true},
    };
    for (const Case& c : aCases) {
        Image image = Radio(HChannelTestImage::AusCbRadio(), [&c](HChannels& ch) {
            for (int n = c.nFirstOff; n < c.nEndOff; ++n)
                ch.SetChannelData(n, CH_IN_USE, 0);
        });
        // Set after Radio has returned, straight in the image, since these two bytes are not
        // reached through a data class here.
        image[737] = 0;  // emergency group and channel within it
        image[738] = 5;
        {
            HMiscData misc;
            misc.Load(image.data());
            misc.SetData(HMiscData::POWER_ON_CONDITION, 1);
            misc.SetData(HMiscData::POWER_ON_GROUP, 0);
            misc.SetData(HMiscData::POWER_ON_CHANNEL, 3);
            misc.Save(image.data());
            HDirectChData direct;
            direct.Load(image.data());
            for (int e = 0; e < 4; ++e) {
                // Entry 1 points to group 2, as a control that has to stay untouched; the others
                // point to the group about to be switched off.
                direct.SetData(e, HDirectChEntry::GROUP, e == 1 ? 2 : 0);
                direct.SetData(e, HDirectChEntry::CHANNEL, 4);
            }
            direct.Save(image.data());
        }
        HChannelGroupDialog dlg(image.data());
        QString strLabel0, strLabel1;
        bool bStatusEnabled = false, bCountEnabled = true;
        RunModal(dlg, [&] {
            // The labels show how the numbering shifts: with an AUS CB group in the first row,
            // index 1 is called group 1.
            strLabel0 = dlg.GetControlText(5752);
            strLabel1 = dlg.GetControlText(5753);
            bStatusEnabled = dlg.IsControlEnabled(kStatus) != FALSE;
            bCountEnabled = dlg.IsControlEnabled(kCount) != FALSE;
            // The status starts checked, so one click switches the group off; its count cannot be
            // edited at all.
            qobject_cast<QAbstractButton*>(dlg.GetControl(kStatus))->click();
            ClickOk(dlg);
        });
        EXPECT_EQ(strLabel0, "&AUS CB");
        EXPECT_EQ(strLabel1, "Grp &1");
        EXPECT_TRUE(bStatusEnabled);
        EXPECT_FALSE(bCountEnabled);
        EXPECT_EQ(g_bAusCbGroupEnable, FALSE) << c.pszName;
        EXPECT_EQ(image[737], 1) << c.pszName;
        EXPECT_EQ(image[738], c.nTarget) << c.pszName;
        HMiscData misc;
        misc.Load(image.data());
        EXPECT_EQ(misc.GetData(HMiscData::POWER_ON_CONDITION), 0) << c.pszName;
        EXPECT_EQ(misc.GetData(HMiscData::POWER_ON_GROUP), 1) << c.pszName;
        // The power-on channel is counted through the whole table, hence the 10 in front, while
        // the emergency and Direct CH channels are counted within their group.
        EXPECT_EQ(misc.GetData(HMiscData::POWER_ON_CHANNEL), 10 + c.nTarget) << c.pszName;
        HDirectChData direct;
        direct.Load(image.data());
        // Direct CH #1 moves; #2 points elsewhere; #3 and #4 keep group 0.
        const std::vector<std::pair<int, int>> want = {{1, c.nTarget}, {2, 4}, {0, 4}, {0, 4}};
        for (int e = 0; e < 4; ++e)
            EXPECT_EQ(std::make_pair(direct.GetData(e, HDirectChEntry::GROUP), direct.GetData(e, HDirectChEntry::CHANNEL)),
                      want[static_cast<std::size_t>(e)])
                << c.pszName << e;
        HChannels channels;
        channels.Load(image.data());
        EXPECT_FALSE(channels.GroupIsEnable(0)) << c.pszName;
        // The first case must leave channel 10 off, since group 1 had another channel to offer.
        EXPECT_EQ(channels.ChannelIsEnable(10) != FALSE, c.bTenInUse) << c.pszName;
        EXPECT_TRUE(channels.ChannelIsEnable(10 + c.nTarget)) << c.pszName;
    }
}

// Empties the other groups one after another. Once the last is at 0, the status is locked in its
// checked state, so the radio cannot end up without a usable group.
TEST(HChannelGroupDialog, TheAusCbStatusStaysOnWhileNoOtherGroupHoldsChannels)
{
    HChannelTestImage::HSavedGlobals globals;
    Image image = Radio(HChannelTestImage::AusCbRadio());
    const Image before = image;
    HChannelGroupDialog dlg(image.data());
    std::vector<bool> enabled, checked;
    const int nResult = RunModal(dlg, [&] {
        for (int g : {1, 2, 3}) {
            Type(dlg, kCount + g, "0");
            enabled.push_back(dlg.IsControlEnabled(kStatus) != FALSE);
            checked.push_back(dlg.IsChecked(kStatus) != FALSE);
        }
        // Leaving by Cancel also shows that the counts typed so far never reached the image.
        qobject_cast<QPushButton*>(dlg.GetControl(IDCANCEL))->click();
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(checked, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Differences(image, before), "");
}

// A group tag a damaged image fills with control bytes shows them as blanks, in the edit and
// the report line; an OK keeps its bytes (as a save of the channel table leaves them: letters in
// capitals, "#" and "." blank) until the user types a tag of his own.
TEST(HChannelGroupDialog, ADamagedTagShowsBlanksAndKeepsItsBytesUntilEdited)
{
    HChannelTestImage::HSavedGlobals globals;
    Image image = Radio();
    {
        // This first OK settles whatever it rewrites anyway, such as scan modes that are not
        // offered, so later differences come from the tag alone.
        HChannelGroupDialog settle(image.data());
        RunModal(settle, [&] { ClickOk(settle); });
    }
    HRecordTestImage::PutDamagedTag(image, 1040);   // group 2
    {
        // One load and save gives the damaged tag the form that the dialog's own save leaves.
        // Without it the comparison below would report that change as well.
        HChannels channels;
        channels.Load(image.data());
        channels.Save(image.data());
    }
    const Image before = image;
    // Makes sure that a control byte survived the save; otherwise the dialog would have nothing to
    // show as a blank.
    EXPECT_EQ(before[1041], '\r');
    {
        HChannelGroupDialog dlg(image.data());
        QString strShown, strLine;
        RunModal(dlg, [&] {
            strShown = dlg.GetEdit(kTag + 1)->GetText();
            // Index 1 is group 2 in the report, because this radio has no AUS CB group to shift
            // the numbering.
            strLine = dlg.GetReportLine(1);
            ClickOk(dlg);
        });
        EXPECT_EQ(strShown.toStdString(), HRecordTestImage::DAMAGED_TAG_SHOWN);
        EXPECT_EQ(strLine.toStdString(), std::string("GROUP 2: ") + HRecordTestImage::DAMAGED_TAG_SHOWN + " None");
        EXPECT_EQ(Differences(image, before), "");
    }
    HChannelGroupDialog dlg(image.data());
    RunModal(dlg, [&] {
        // An edited tag replaces the kept bytes, and its letters are stored as capitals.
        Type(dlg, kTag + 1, "yard");
        ClickOk(dlg);
    });
    HChannels channels;
    channels.Load(image.data());
    EXPECT_EQ(channels.GetGroupText(1, GROUP_TAG).toStdString(), "YARD");
}

// Creates the dialog without running it, since the heading lines need only its filled controls.
TEST(HChannelGroupDialog, HeadingLinesOfTheReport)
{
    HChannelTestImage::HSavedGlobals globals;
    for (const bool bAusCb : {false, true}) {
        Image image = Radio(bAusCb ? HChannelTestImage::AusCbRadio() : HChannelTestImage::HRadio(),
                            [](HChannels& ch) { ch.SetGroupText(1, GROUP_TAG, QStringLiteral("AB")); });
        const Image before = image;
        HChannelGroupDialog dlg(image.data());
        ASSERT_TRUE(dlg.Create());
        // The mode of group 0 is taken from the control, so the test does not depend on which mode
        // the image holds.
        const QString strScan0 = dlg.GetControlText(kScan);
        if (bAusCb) {
            EXPECT_EQ(dlg.GetReportLine(0), "AUS CB: GROUP-01 " + strScan0);
            // The tag is padded to eight characters and a blank follows, so "AB" is followed by
            // seven blanks and the scan modes line up with those after "GROUP-01".
            EXPECT_EQ(dlg.GetReportLine(1), "GROUP 1: AB       None");
        } else {
            EXPECT_EQ(dlg.GetReportLine(0), "GROUP 1: GROUP-01 " + strScan0);
            EXPECT_EQ(dlg.GetReportLine(1), "GROUP 2: AB       None");
        }
        // Index 8 lies just past the last group and gives an empty line.
        EXPECT_EQ(dlg.GetReportLine(8), "");
        // Creating the dialog and reading its lines must not write the shown "None" back to the
        // image; that takes an OK.
        EXPECT_TRUE(image == before);
    }
}
