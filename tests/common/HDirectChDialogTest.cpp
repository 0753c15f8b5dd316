// The Direct CH dialog on an image: entries shown as absolute channels with their groups
// (AUS CB group texts), typed channels taken only when in use in a group in use, OK storing
// (group, channel within the group) of the four entries only, untouched entries kept as
// loaded, Cancel, and the report items of a dialog never shown.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>

#include "HDirectChDialog.h"
#include "HFormTestSupport.h"
#include "HFormatEdit.h"
#include "HGroupChannelTestImage.h"

namespace {

using namespace HCommonTestKit;
using HGroupChannelTestImage::MakeRadio;
using HGroupChannelTestImage::Radio;

// Base ids: entry n (0 to 3) has its channel edit at 5891 + n and its group text at 5895 + n.
constexpr int IDC_CHANNEL = 5891;
constexpr int IDC_GROUP = 5895;

// The image comes in by value, so the caller's own stays as it was. Bytes go in from 725 upwards
// as (group, channel within the group) pairs, and eight of them fill the four entries, 725 to 732.
Image WithEntries(Image im, std::initializer_list<BYTE> bytes)
{
    int i = 725;
    for (const BYTE b : bytes)
        im[static_cast<std::size_t>(i++)] = b;
    return im;
}

// The event is delivered directly, so the edit has handled it by the time this returns, and the
// result does not hang on the window system moving the focus. sendEvent takes no ownership, so the
// event may live on the stack.
void SendFocusOut(QWidget* p)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(p, &out);
}

// Typed into channel edit n and then the focus moved on, or Enter pressed.
void UserTypes(HDirectChDialog& dlg, int n, const char* pszText, bool bEnter = false)
{
    // A failed ASSERT leaves only this helper; the calling case runs on.
    HFormatEdit* p = dlg.GetEdit(IDC_CHANNEL + n);
    ASSERT_NE(p, nullptr);
    p->setFocus();
    // With everything selected, the typed text replaces the shown channel instead of being added
    // to it.
    p->selectAll();
    QTest::keyClicks(p, pszText);
    if (bEnter)
        QTest::keyClick(p, Qt::Key_Return);
    else
        SendFocusOut(p);
}

void PressOk(HDirectChDialog& dlg)
{
    // click() alone leaves the focus where it is. Moving it first gives an edit with pending text
    // its focus change before OK is handled, as a real mouse press would.
    dlg.GetControl(IDOK)->setFocus();
    Click(dlg, IDOK);
}

}  // namespace

TEST(HDirectChDialog, EntriesShowAbsoluteChannelsAndTheirGroups)
{
    struct Case {
        const char* pszName;
        int nRegion;
        bool bAusCbGroup;
        BYTE nGroup, nChannel;
        const char* pszChannel;
        const char* pszGroup;
    };
    // The shown channel is the group's start plus the stored channel plus 1: group 2 starts at 32,
    // so (2, 5) gives 32 + 5 + 1 = 38. In region 10 group 0 reads "AUS CB" and the later groups
    // count from 1, so index 3 is "Group  3" there, even with the AUS CB group not in use.
    const Case aCases[] = {
        {"group 2 channel 5", 0, true, 2, 5, "38", "Group  3"},
        {"group 0", 0, true, 0, 0, "1", "Group  1"},
        {"AUS CB group 0", 10, true, 0, 3, "4", "AUS CB"},
        {"AUS CB group 1", 10, true, 1, 0, "17", "Group  1"},
        {"AUS CB group 3", 10, false, 3, 9, "62", "Group  3"},
    };
    for (const Case& c : aCases) {
        // Declared before the dialog and so destroyed after it; each case starts from the same
        // program-wide values, whatever region the last one used.
        GlobalsScope globals;
        Radio radio;
        radio.nRegion = c.nRegion;
        radio.bAusCbGroup = c.bAusCbGroup;
        Image image = WithEntries(MakeRadio(radio), {c.nGroup, c.nChannel, 0, 0, 0, 0, 0, 0});
        HDirectChDialog dlg(image.data());
        dlg.Create();
        EXPECT_EQ(dlg.GetControlText(IDC_CHANNEL).toStdString(), c.pszChannel) << c.pszName;
        EXPECT_EQ(dlg.GetControlText(IDC_GROUP).toStdString(), c.pszGroup) << c.pszName;
        EXPECT_FALSE(dlg.IsControlEnabled(IDC_GROUP));
        // Entries 3 and 4 have edits that stay hidden, though their bytes are still loaded and
        // reported.
        EXPECT_FALSE(dlg.IsControlShown(IDC_CHANNEL + 2));
        EXPECT_FALSE(dlg.IsControlShown(IDC_CHANNEL + 3));
    }
}

TEST(HDirectChDialog, OkStoresTakenChannelsAndKeepsTheRest)
{
    struct Case {
        const char* pszName;
        Radio radio;
        std::function<void(HDirectChDialog&)> user;
        const char* pszShown;  // channel edit 0 after the user
        BYTE aWant[8];
    };
    // Groups of 16, 16, 20 and 10 channels: group 2 starts at 32, group 3 at 52.
    Radio offChannels;
    // With both 40 and 41 listed, the typed 41 is off whether channels are counted from 0 or from
    // 1.
    offChannels.off = {40, 41};
    Radio ausCbOff;
    ausCbOff.nRegion = 10;
    ausCbOff.bAusCbGroup = false;
    // Wanted bytes follow from the typed number less 1: 53 gives 52, the start of group 3, so (3,
    // 0); 16 gives 15, the last of group 0, so (0, 15); 20 gives 19, less group 1's start of 16,
    // so (1, 3). The groups add up to 62 channels, which makes 63 the first number to be refused.
    const Case aCases[] = {
        {"nothing typed", Radio(), [](HDirectChDialog&) {}, "38", {2, 5, 0, 1, 0xFF, 0xFF, 7, 200}},
        {"channel of another group", Radio(), [](HDirectChDialog& d) { UserTypes(d, 0, "53"); }, "53",
         {3, 0, 0, 1, 0xFF, 0xFF, 7, 200}},
        {"taken on Enter", Radio(), [](HDirectChDialog& d) { UserTypes(d, 1, "16", true); }, "38",
         {2, 5, 0, 15, 0xFF, 0xFF, 7, 200}},
        {"channel switched off", offChannels, [](HDirectChDialog& d) { UserTypes(d, 0, "41"); }, "38",
         {2, 5, 0, 1, 0xFF, 0xFF, 7, 200}},
        {"beyond the allocated channels", Radio(), [](HDirectChDialog& d) { UserTypes(d, 0, "63"); }, "38",
         {2, 5, 0, 1, 0xFF, 0xFF, 7, 200}},
        {"refused after one taken", Radio(),
         [](HDirectChDialog& d) {
             UserTypes(d, 0, "20");
             // A refused number brings back the last one taken, 20, and not the loaded 38.
             UserTypes(d, 0, "100");
         },
         "20", {1, 3, 0, 1, 0xFF, 0xFF, 7, 200}},
        {"AUS CB group not in use", ausCbOff, [](HDirectChDialog& d) { UserTypes(d, 0, "2"); }, "38",
         {2, 5, 0, 1, 0xFF, 0xFF, 7, 200}},
        {"typed without leaving, then OK", Radio(),
         [](HDirectChDialog& d) {
             // No focus-out or Enter is sent here, so the text is still pending when OK is
             // pressed.
             HFormatEdit* p = d.GetEdit(IDC_CHANNEL);
             p->setFocus();
             p->selectAll();
             QTest::keyClicks(p, "33");
         },
         "33", {2, 0, 0, 1, 0xFF, 0xFF, 7, 200}},
    };
    for (const Case& c : aCases) {
        GlobalsScope globals;
        // Entries 3 and 4 cannot be shown as they are (group 255; channel 200 of group 7):
        // nobody changes them, so they come back byte for byte.
        Image image = WithEntries(MakeRadio(c.radio), {2, 5, 0, 1, 0xFF, 0xFF, 7, 200});
        // Copied from the whole image, so a write outside the eight entry bytes also shows up as a
        // difference.
        Image want = image;
        for (int i = 0; i < 8; ++i)
            want[static_cast<std::size_t>(725 + i)] = c.aWant[i];
        HDirectChDialog dlg(image.data());
        std::string strShown;
        const int nResult = RunModal(dlg, [&] {
            c.user(dlg);
            // Read before OK, because the text must show what leaving the edit did, not what OK
            // did.
            strShown = dlg.GetControlText(IDC_CHANNEL).toStdString();
            PressOk(dlg);
        });
        EXPECT_EQ(nResult, IDOK) << c.pszName;
        EXPECT_EQ(strShown, c.pszShown) << c.pszName;
        EXPECT_EQ(Differences(image, want), "") << c.pszName;
    }
}

TEST(HDirectChDialog, ADoubleClickOnAChannelTakesItAtOnce)
{
    struct Case {
        const char* pszName;
        const char* pszTyped;
        const char* pszChannel;  // shown after the double click
        const char* pszGroup;
    };
    // Entry 1 is group 2, channel 5 within it: channel 38.
    const Case aCases[] = {
        {"a channel of group 2", "17", "17", "Group  2"},
        {"beyond the allocated channels", "63", "38", "Group  3"},
    };
    for (const Case& c : aCases) {
        GlobalsScope globals;
        Image image = WithEntries(MakeRadio(Radio()), {2, 5, 0, 1, 0, 2, 3, 4});
        HDirectChDialog dlg(image.data());
        std::string strChannel, strGroup;
        RunModal(dlg, [&] {
            HFormatEdit* p = dlg.GetEdit(IDC_CHANNEL);
            p->setFocus();
            p->selectAll();
            QTest::keyClicks(p, c.pszTyped);
            // Neither Enter nor a focus change comes before the texts are read, so the double
            // click alone must have taken the number.
            QTest::mouseDClick(p, Qt::LeftButton);
            strChannel = dlg.GetControlText(IDC_CHANNEL).toStdString();
            strGroup = dlg.GetControlText(IDC_GROUP).toStdString();
            Click(dlg, IDCANCEL);
        });
        EXPECT_EQ(strChannel, c.pszChannel) << c.pszName;
        EXPECT_EQ(strGroup, c.pszGroup) << c.pszName;
    }
}

TEST(HDirectChDialog, TheHeadingsStandOverTheirColumnsAndEachEntryIsOneRow)
{
    GlobalsScope globals;
    Image image = WithEntries(MakeRadio(Radio()), {2, 5, 0, 1, 0, 2, 3, 4});
    HDirectChDialog dlg(image.data());
    dlg.Create();
    dlg.show();
    // The layout is settled only once the dialog is shown and its events have run; positions read
    // earlier could be stale.
    QCoreApplication::processEvents();
    auto rc = [&](int nId) {
        QWidget* p = dlg.GetControl(nId);
        // Mapped into the dialog's coordinates, so controls with different parents can be
        // compared.
        return QRect(p->mapTo(&dlg, QPoint(0, 0)), p->size());
    };
    const QRect rcChannel = rc(5885);
    const QRect rcGroup = rc(5886);
    // Centres are compared with a few pixels to spare, since controls in one row may differ in
    // height.
    EXPECT_LT(std::abs(rcChannel.center().y() - rcGroup.center().y()), 4);
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        const QRect rcLabel = rc(5881 + n);
        const QRect rcEdit = rc(IDC_CHANNEL + n);
        const QRect rcShown = rc(IDC_GROUP + n);
        EXPECT_LT(std::abs(rcLabel.center().y() - rcEdit.center().y()), 4);
        EXPECT_LT(std::abs(rcEdit.center().y() - rcShown.center().y()), 4);
        EXPECT_LT(rcLabel.right(), rcEdit.left());
        EXPECT_LT(rcEdit.right(), rcShown.left());
        EXPECT_LT(rcChannel.bottom(), rcEdit.top());
        EXPECT_EQ(rcChannel.left(), rcEdit.left());
        EXPECT_EQ(rcGroup.left(), rcShown.left());
    }
    EXPECT_GT(rc(IDC_CHANNEL + 1).top(), rc(IDC_GROUP).bottom());
    dlg.hide();
}

TEST(HDirectChDialog, CancelStoresNothing)
{
    GlobalsScope globals;
    Image image = WithEntries(MakeRadio(Radio()), {2, 5, 0, 1, 0, 2, 3, 4});
    const Image before = image;
    HDirectChDialog dlg(image.data());
    const int nResult = RunModal(dlg, [&] {
        // 60 is a channel the dialog would take, as (3, 7), so an unchanged image shows that taken
        // entries wait for OK before they are written.
        UserTypes(dlg, 0, "60");
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(Differences(image, before), "");
}

TEST(HDirectChDialog, ReportOfAHiddenDialog)
{
    GlobalsScope globals;
    Radio radio;
    radio.nRegion = 10;
    Image image = WithEntries(MakeRadio(radio), {2, 5, 0, 1, 1, 15, 3, 9});
    const Image before = image;
    {
        HDirectChDialog dlg(image.data());
        dlg.Create();
        ASSERT_FALSE(dlg.isVisible());
        const char* const aValues[4] = {"38 (Group  2)", "2 (AUS CB)", "32 (Group  1)", "62 (Group  3)"};
        // All four entries are reported, including the two whose edits are hidden.
        for (int i = 0; i < 4; ++i) {
            const std::string strLabel = "Direct CH#" + std::to_string(i + 1);
            EXPECT_EQ(dlg.GetReportLabel(i).toStdString(), strLabel) << i;
            EXPECT_EQ(dlg.GetReportValue(i).toStdString(), aValues[i]) << i;
            EXPECT_EQ(dlg.GetReportLine(i), dlg.FormatPrintLine(QString::fromStdString(strLabel), aValues[i])) << i;
        }
        // Spelled out in full because the loop compares with FormatPrintLine itself and would not
        // notice a change in its padding.
        EXPECT_EQ(dlg.GetReportLine(1), "     Direct CH#2            :2 (AUS CB)          ");
        EXPECT_TRUE(dlg.GetReportLine(4).isEmpty());
    }
    // Checked after the block, so the dialog's destruction is covered too.
    EXPECT_EQ(Differences(image, before), "");
}

TEST(HDirectChData, EntriesAreGroupThenChannelFrom725)
{
    Image image{};
    for (int i = 0; i < 8; ++i)
        image[static_cast<std::size_t>(725 + i)] = static_cast<BYTE>(10 + i);
    HDirectChData data;
    EXPECT_EQ(data.GetData(3, HDirectChEntry::CHANNEL), 0);
    data.Load(image.data());
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(data.GetData(n, HDirectChEntry::GROUP), 10 + 2 * n);
        EXPECT_EQ(data.GetData(n, HDirectChEntry::CHANNEL), 11 + 2 * n);
    }
    // An entry or item out of range reads as -1, which no stored byte can be.
    EXPECT_EQ(data.GetData(4, 0), -1);
    EXPECT_EQ(data.GetData(0, 2), -1);
    // Out of range, so it must be ignored; a fifth entry would land on byte 733, checked below.
    data.SetData(4, 0, 99);
    data.SetData(1, HDirectChEntry::CHANNEL, 300);  // 8 bits
    data.Save(image.data());
    EXPECT_EQ(image[724], 0);
    // Entry 1's channel is byte 725 + 2 * 1 + 1 = 728, and 300 keeps its low 8 bits, 44.
    EXPECT_EQ(image[728], 300 & 0xFF);
    EXPECT_EQ(image[733], 0);
}
