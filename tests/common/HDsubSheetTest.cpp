// The DSUB-15 sheet on an image: the port page (one port per function in each column, a
// two-way port giving up its other function, the hidden combos carried through, report texts)
// and the channel switch table page (lists of the channels in use of the shown group, each
// channel in one row only, invalid and duplicate rows, group switching, one-group and AUS CB
// radios, prompts, report items).
#include <gtest/gtest.h>

#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../model/HChannelTestImage.h"
#include "HCommonDialogTestKit.h"
#include "HCommonSheets.h"
#include "HDialogStatusBar.h"
#include "HDsubChannelPage.h"
#include "HDsubPortPage.h"
#include "HFormTestSupport.h"
#include "HItemCombo.h"

namespace {

using HCommonTestKit::Differences;
using HCommonTestKit::Image;
using HCommonTestKit::Listed;
using HCommonTestKit::Lists;
using HCommonTestKit::UserPicks;

constexpr int kInput = 5611;    // + port - 1
constexpr int kOutput = 5617;   // + port - 1
constexpr int kGroup = 5651;
constexpr int kRow = 5652;      // + row
constexpr int kNone = 0;
constexpr int kNotUsed = 255;

enum { MON = 1, SCAN = 4, GSCAN = 5, HOME = 7, CHSW0 = 8, BUSY = 1, AF_MUTE = 2, PTT = 7 };

void Pick(HControlHost& host, int nId, int nValue) { ASSERT_TRUE(UserPicks(host, nId, nValue)) << nId << " " << nValue; }

// Four groups of 10, 20, 30 and 5 channels, channels 0 and 13 not in use.
Image Radio(const HChannelTestImage::HRadio& r = HChannelTestImage::HRadio())
{
    const HChannelTestImage::Image made = HChannelTestImage::PlausibleImage(r);
    Image im{};
    std::copy_n(made.begin(), std::min(made.size(), im.size()), im.begin());
    return im;
}

// Port functions: inputs at 685 + port - 1, outputs at 679 + port - 1.
void PutPorts(Image& im, const std::vector<int>& inputs, const std::vector<int>& outputs)
{
    for (std::size_t p = 0; p < 6; ++p) {
        im[685 + p] = static_cast<BYTE>(inputs[p]);
        im[679 + p] = static_cast<BYTE>(outputs[p]);
    }
}

// The group byte and rows 0-15 of the switch table; rows not given are not used.
void PutTable(Image& im, int nGroup, int nCurrentGroup, const std::vector<int>& rows)
{
    im[691] = static_cast<BYTE>(nGroup);
    im[36] = static_cast<BYTE>(nCurrentGroup);
    for (std::size_t r = 0; r < 16; ++r)
        im[692 + r] = static_cast<BYTE>(r < rows.size() ? rows[r] : kNotUsed);
}

// The sheet as the user runs it: acts, then OK or Cancel.
struct DsubSheet {
    explicit DsubSheet(Image& im) : sheet(im.data()), port(sheet.First()), channel(sheet.Second()) {}
    HDsubSheet sheet;
    HDsubPortPage& port;
    HDsubChannelPage& channel;

    void OpenChannels() { sheet.Sheet().findChild<QTabWidget*>()->setCurrentIndex(1); }
    int Run(const std::function<void()>& user, bool bOk = true)
    {
        return RunModal(sheet.Sheet(), [&, bOk] {
            user();
            if (bOk)
                sheet.Sheet().GetOkButton()->click();
            else
                sheet.Sheet().GetCancelButton()->click();
        });
    }
};

std::vector<int> Range(int nFirst, int nEnd, std::vector<int> skip = {})
{
    std::vector<int> v;
    for (int i = nFirst; i < nEnd; ++i) {
        if (std::find(skip.begin(), skip.end(), i) == skip.end())
            v.push_back(i);
    }
    return v;
}

}  // namespace

TEST(HDsubPortPage, EachFunctionStandsOnOnePortOfItsColumn)
{
    HChannelTestImage::HSavedGlobals globals;
    Image image = Radio();
    // Port 3 has SCAN as input, port 5's hidden input holds G-SCAN.
    PutPorts(image, {kNone, kNone, SCAN, kNone, GSCAN, kNone}, {kNone, kNone, kNone, kNone, AF_MUTE, kNone});
    Image want = image;
    DsubSheet s(image);
    std::vector<bool> afterMon, afterNone;
    bool bGscanOffered = true, bScanOfferedAfter = false, bPort3Input = true;
    std::string strPort3;
    s.Run([&] {
        bGscanOffered = Lists(s.port, kInput, GSCAN);
        Pick(s.port, kInput + 1, MON);
        for (int p = 0; p < 6; ++p)
            afterMon.push_back(Lists(s.port, kInput + p, MON));
        Pick(s.port, kInput + 1, kNone);
        for (int p = 0; p < 6; ++p)
            afterNone.push_back(Lists(s.port, kInput + p, MON));
        // An output for port 3 takes SCAN from its input and offers it to the others again.
        Pick(s.port, kOutput + 2, BUSY);
        bPort3Input = s.port.GetCombo(kInput + 2)->GetCurrentValue() != kNone;
        bScanOfferedAfter = Lists(s.port, kInput, SCAN);
        strPort3 = s.port.GetReportValue(2).toStdString();
        // Port 5 is an output only: its output never touches an input.
        Pick(s.port, kOutput + 4, PTT);
    });
    EXPECT_FALSE(bGscanOffered);
    EXPECT_EQ(afterMon, (std::vector<bool>{false, true, false, false, false, false}));
    EXPECT_EQ(afterNone, std::vector<bool>(6, true));
    EXPECT_FALSE(bPort3Input);
    EXPECT_TRUE(bScanOfferedAfter);
    EXPECT_EQ(strPort3, "Output/Busy");
    want[685 + 2] = kNone;
    want[679 + 2] = BUSY;
    want[679 + 4] = PTT;
    EXPECT_EQ(Differences(image, want), "");
}

TEST(HDsubPortPage, StoredValuesTheListsCannotShowAreShownAsNoneAndStoredSo)
{
    HChannelTestImage::HSavedGlobals globals;
    struct Case {
        const char* pszName;
        std::vector<int> inputs, outputs;
        std::vector<std::string> reports;
        std::vector<int> cleared;  // image bytes that OK writes as 0 ("None")
    };
    const Case aCases[] = {
        // Port 2's "Busy" repeats port 1's; "Home" is never offered.
        {"both columns on port 1, duplicate outputs, Home",
         {CHSW0, HOME, kNone, kNone, kNone, MON}, {BUSY, BUSY, kNone, AF_MUTE, kNone, kNone},
         {"Input/CH SW0", "None", "None", "Output/AF Mute", "None", "Input/MON"}, {680, 686}},
        // An offered function in the hidden input of port 5 stays.
        {"hidden input of port 5 and code 12",
         {12, kNone, kNone, kNone, GSCAN, kNone}, {kNone, kNone, kNone, kNone, kNone, BUSY},
         {"None", "None", "None", "None", "Input/G-SCAN", "Output/Busy"}, {685}},
    };
    for (const Case& c : aCases) {
        Image image = Radio();
        PutPorts(image, c.inputs, c.outputs);
        const Image before = image;
        {
            // A report run: nothing shown, nothing written.
            HDsubPortPage page(image.data());
            ASSERT_TRUE(page.Create());
            for (int p = 0; p < 6; ++p)
                EXPECT_EQ(page.GetReportValue(p).toStdString(), c.reports[static_cast<std::size_t>(p)]) << c.pszName << p;
            EXPECT_EQ(page.GetReportLabel(4).toStdString(), "ACC Output Port 5");
            EXPECT_EQ(page.GetReportLine(0).toStdString(),
                      "     ACC I/O Port 1         :" + QString::fromStdString(c.reports[0]).leftJustified(20).toStdString());
        }
        EXPECT_EQ(Differences(image, before), "") << c.pszName;
        Image want = before;
        for (int nByte : c.cleared)
            want[static_cast<std::size_t>(nByte)] = kNone;
        DsubSheet s(image);
        EXPECT_EQ(s.Run([] {}), IDOK) << c.pszName;
        EXPECT_EQ(Differences(image, want), "") << c.pszName;
    }
}

TEST(HDsubChannelPage, RowsListTheChannelsInUseOfTheShownGroupEachInOneRow)
{
    HChannelTestImage::HSavedGlobals globals;
    Image image = Radio();
    // Current group 1 (channels 10-29; channel 13 is not in use). Row 1 repeats row 0, row 2
    // points at channel 13, row 3 lies beyond the group's 20 channels.
    PutTable(image, kNotUsed, 1, {2, 2, 3, 25, kNotUsed, 7});
    PutPorts(image, std::vector<int>(6, kNone), std::vector<int>(6, kNone));
    Image want = image;
    DsubSheet s(image);
    std::vector<int> groups, row4, row0, row4AfterPick, row4AfterRelease;
    QStringList texts;
    bool bGroupEnabled = false;
    QString strPrompt;
    s.Run([&] {
        s.OpenChannels();
        groups = Listed(s.channel, kGroup);
        bGroupEnabled = s.channel.IsControlEnabled(kGroup) != FALSE;
        row0 = Listed(s.channel, kRow);
        row4 = Listed(s.channel, kRow + 4);
        for (int r : {0, 1, 2, 3})
            texts << s.channel.GetControlText(kRow + r);
        Pick(s.channel, kRow + 4, 5);
        row4AfterPick = Listed(s.channel, kRow + 6);
        Pick(s.channel, kRow + 4, kNotUsed);
        row4AfterRelease = Listed(s.channel, kRow + 6);
        SendFocusIn(s.channel.GetControl(kRow + 3));
        strPrompt = s.sheet.Sheet().GetStatusBar()->GetPromptText();
    });
    EXPECT_EQ(groups, (std::vector<int>{kNotUsed, 0, 1, 2, 3}));
    EXPECT_TRUE(bGroupEnabled);
    // Row 0 holds index 2; the other rows do not offer it, nor index 7 of row 5.
    std::vector<int> free = Range(0, 20, {2, 3, 7});
    std::vector<int> want0 = {kNotUsed};
    for (int i : Range(0, 20, {3, 7}))
        want0.push_back(i);
    EXPECT_EQ(row0, want0);
    std::vector<int> want4 = {kNotUsed};
    want4.insert(want4.end(), free.begin(), free.end());
    EXPECT_EQ(row4, want4);
    EXPECT_EQ(texts, (QStringList{"CH013 : CHAN 013", "Not Used", "Not Used", "Not Used"}));
    EXPECT_EQ(std::count(row4AfterPick.begin(), row4AfterPick.end(), 5), 0);
    EXPECT_EQ(row4AfterRelease, want4);
    EXPECT_EQ(strPrompt, "Select ACC Channel No 3(Not Used/CH11 - CH30)");
    // The duplicate and the channel not in use are cleared, and so is the row beyond the
    // group, which shows "Not Used" because its list cannot show it.
    want[692 + 1] = kNotUsed;
    want[692 + 2] = kNotUsed;
    want[692 + 3] = kNotUsed;
    EXPECT_EQ(Differences(image, want), "");
}

// A group the list does not offer shows "Current Group": the rows are those of the current
// group, and OK stores the group as shown.
TEST(HDsubChannelPage, AGroupNotOfferedIsShownAndStoredAsTheCurrentGroup)
{
    HChannelTestImage::HSavedGlobals globals;
    for (const int nGroup : {5, 200}) {  // a group not in use, a group the radio lacks
        Image image = Radio();
        // Current group 1 (channels 10-29): row 0 = its channel 13, row 1 = channel 14.
        PutTable(image, nGroup, 1, {2, 3});
        PutPorts(image, std::vector<int>(6, kNone), std::vector<int>(6, kNone));
        Image want = image;
        want[691] = kNotUsed;
        want[692 + 1] = kNotUsed;  // channel 14 (index 3) is not in use
        DsubSheet s(image);
        QStringList texts;
        s.Run([&] {
            s.OpenChannels();
            for (const int nId : {kGroup, kRow, kRow + 1})
                texts << s.channel.GetControlText(nId);
        });
        EXPECT_EQ(texts, (QStringList{"Current Group", "CH013 : CHAN 013", "Not Used"})) << nGroup;
        EXPECT_EQ(Differences(image, want), "") << nGroup;
    }
}

TEST(HDsubChannelPage, SwitchingTheGroupKeepsTheRowIndexes)
{
    HChannelTestImage::HSavedGlobals globals;
    Image image = Radio();
    // Group 0 shown: channel 0 is not in use. Row 0 = index 4, row 1 = index 12 (beyond the
    // first group, kept), row 2 = index 3.
    PutTable(image, 0, 2, {4, 12, 3});
    PutPorts(image, std::vector<int>(6, kNone), std::vector<int>(6, kNone));
    Image want = image;
    DsubSheet s(image);
    QStringList before, after;
    s.Run([&] {
        s.OpenChannels();
        for (int r : {0, 1, 2})
            before << s.channel.GetControlText(kRow + r);
        Pick(s.channel, kGroup, 2);  // channels 30-59
        for (int r : {0, 1, 2})
            after << s.channel.GetControlText(kRow + r);
    });
    EXPECT_EQ(before, (QStringList{"CH005 : CHAN 005", "Not Used", "CH004 : CHAN 004"}));
    EXPECT_EQ(after, (QStringList{"CH035 : CHAN 035", "CH043 : CHAN 043", "CH034 : CHAN 034"}));
    want[691] = 2;
    EXPECT_EQ(Differences(image, want), "");
}

TEST(HDsubChannelPage, GroupListsOfOneGroupAndAusCbRadiosAndTheReport)
{
    HChannelTestImage::HSavedGlobals globals;
    struct Case {
        const char* pszName;
        HChannelTestImage::HRadio radio;
        std::vector<std::string> groupTexts;
        bool bGroupEnabled;
        std::string strRow0;
    };
    HChannelTestImage::HRadio noDisplay;
    noDisplay.nDisplay = 0;
    const Case aCases[] = {
        {"standard", HChannelTestImage::HRadio(),
         {"Current Group", "Group 1 : GROUP-01", "Group 2 : GROUP-02", "Group 3 : GROUP-03", "Group 4 : GROUP-04"},
         true, "CH002 : CHAN 002"},
        {"AUS CB", HChannelTestImage::AusCbRadio(),
         {"Current Group", "AUS CB : GROUP-01", "Group 1 : GROUP-02", "Group 2 : GROUP-03", "Group 3 : GROUP-04"},
         true, "CH002 : CHAN 002"},
        {"no display", noDisplay, {"Current Group", "Group 1 : GROUP-01"}, false, "CH002"},
    };
    for (const Case& c : aCases) {
        Image image = Radio(c.radio);
        PutTable(image, 0, 0, {1});
        const Image before = image;
        HDsubChannelPage page(image.data());
        ASSERT_TRUE(page.Create());
        std::vector<std::string> texts;
        for (int i = 0; i < page.GetCombo(kGroup)->count(); ++i)
            texts.push_back(page.GetCombo(kGroup)->itemText(i).toStdString());
        EXPECT_EQ(texts, c.groupTexts) << c.pszName;
        EXPECT_EQ(page.IsControlEnabled(kGroup) != FALSE, c.bGroupEnabled) << c.pszName;
        EXPECT_EQ(page.GetReportLabel(0).toStdString(), "Group Tag");
        EXPECT_EQ(page.GetReportValue(0).toStdString(), c.groupTexts[1]) << c.pszName;
        EXPECT_EQ(page.GetReportLabel(1).toStdString(), "Channel Tag 0");
        EXPECT_EQ(page.GetReportLabel(11).toStdString(), "Channel Tag 10");
        EXPECT_EQ(page.GetReportValue(1).toStdString(), c.strRow0) << c.pszName;
        EXPECT_EQ(page.GetReportValue(16).toStdString(), "Not Used");
        EXPECT_EQ(page.GetReportLine(2).toStdString(), "     Channel Tag 1          :Not Used            ");
        EXPECT_TRUE(image == before) << c.pszName;
    }
}

TEST(HDsubSheet, CancelWritesNothingAndTheUnopenedTableIsLeftAlone)
{
    HChannelTestImage::HSavedGlobals globals;
    Image image = Radio();
    PutPorts(image, {MON, kNone, kNone, kNone, kNone, kNone}, {kNone, BUSY, kNone, kNone, kNone, kNone});
    PutTable(image, kNotUsed, 1, {2, 2, 3});  // would be cleaned up if the page were opened
    const Image before = image;
    {
        DsubSheet s(image);
        UINT nFirstPrompt = 0;
        EXPECT_EQ(s.Run(
                      [&] {
                          QCoreApplication::processEvents();
                          nFirstPrompt = s.sheet.Sheet().GetStatusBar()->GetCurrentId();
                          Pick(s.port, kInput + 3, SCAN);
                          s.OpenChannels();
                          Pick(s.channel, kRow + 5, 9);
                      },
                      false),
                  IDCANCEL);
        EXPECT_EQ(nFirstPrompt, 5611u);
        EXPECT_EQ(Differences(image, before), "");
    }
    {
        DsubSheet s(image);
        EXPECT_EQ(s.Run([] {}), IDOK);
        EXPECT_FALSE(s.channel.IsCreated());
        EXPECT_EQ(Differences(image, before), "");
    }
}

namespace {

// The controls of a page that the form and its rules leave shown, and whether they are on the
// screen.
std::string ControlsOffScreen(HControlHost& page)
{
    std::string strOff;
    for (const HControlMap::Entry& e : page.Controls().Entries()) {
        if (e.pDef->nId == IDC_STATIC || !page.IsControlShown(e.pDef->nId))
            continue;
        if (!e.pWidget->isVisible())
            strOff += std::to_string(e.pDef->nId) + " ";
    }
    return strOff;
}

template <class Sheet>
void CheckBothPagesShowTheirControls(Image& image)
{
    Sheet sheet(image.data());
    std::string strFirst = "not run", strSecond = "not run";
    int nSecondCount = 0;
    RunModal(sheet.Sheet(), [&] {
        QCoreApplication::processEvents();
        strFirst = ControlsOffScreen(sheet.First());
        sheet.Sheet().template findChild<QTabWidget*>()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        nSecondCount = static_cast<int>(sheet.Second().Controls().Entries().size());
        strSecond = ControlsOffScreen(sheet.Second());
        sheet.Sheet().GetCancelButton()->click();
    });
    EXPECT_EQ(strFirst, "");
    EXPECT_GT(nSecondCount, 0);
    EXPECT_EQ(strSecond, "");
}

}  // namespace

TEST(HCommonSheets, APageBuiltWhenItsTabIsFirstOpenedShowsItsControls)
{
    HChannelTestImage::HSavedGlobals globals;
    Image image = Radio();
    {
        SCOPED_TRACE("DSUB-15");
        CheckBothPagesShowTheirControls<HDsubSheet>(image);
    }
    {
        SCOPED_TRACE("Password");
        CheckBothPagesShowTheirControls<HPasswordSheet>(image);
    }
}
