// The printed report: its pages and their lines, the channel pages, the page range, the
// report font on the device, and a PDF printed through the same code.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>

#include "HPdfPages.h"
#include "HReportTestKit.h"

namespace {

using namespace HReportTestKit;

// Each test builds a radio image in memory, prints it onto a recording device and compares the
// drawn text; the last one prints PDF files instead. The kit's PrintReport runs the job and
// returns the pages as string lists. Those are indexed from 0 although the report numbers its
// pages from 1, so page 6 is pages[5] in a full run, while a range starts again at index 0. Pages
// 1 to 5 hold settings and the channel list follows. The global file path is put back when a
// fixture ends.
class ReportPrinterTest : public testing::Test {
protected:
    HGridTestImage::HSavedGlobals m_saved;
    // Taken while the fixture is built, before a test body can change the path. The destructor
    // puts it back even when an ASSERT leaves the body early.
    QString m_strSavedPath = g_strFilePath;
    ~ReportPrinterTest() override { g_strFilePath = m_strSavedPath; }
};

// The listed channel numbers of a channel page, in order.
std::vector<int> ListedNumbers(const QStringList& lines)
{
    std::vector<int> numbers;
    // Three characters of blanks and digits, a blank, then v or a dash and another blank. "  1 v N
    // CHAN-001" gives 1, while "GROUP 1: GROUP-01" and the title row "Chn i N" fail at their first
    // character.
    static const QRegularExpression channelLine(QStringLiteral("^([ 0-9]{3}) [v-] "));
    for (const QString& strLine : lines) {
        const QRegularExpressionMatch match = channelLine.match(strLine);
        if (match.hasMatch())
            numbers.push_back(match.captured(1).trimmed().toInt());
    }
    return numbers;
}

// Gives the index of the first line that holds the text anywhere in it, or -1. Callers that index
// with the result assert that it is not negative first.
int FirstLineWith(const QStringList& lines, const QString& strText)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(strText))
            return i;
    }
    return -1;
}

// The channel numbers read back from the printed pages are compared with a list rebuilt from the
// channel store, so the check does not depend on how the printer splits the list into pages.
TEST_F(ReportPrinterTest, FiveSettingsPagesAndAsManyChannelPagesAsTheListNeedsWithNoChannelLostOrTwice)
{
    struct Case {
        const char* pszName;
        HRadio radio;
        // The five settings pages are included, so 7 means two channel pages.
        int nPages;
    };
    HRadio hundred;
    // 40 + 60 = 100 channels fill one page of 64 and leave 36 for a second: 5 + 2 = 7 pages.
    hundred.aCounts = {40, 60, 0, 0, 0, 0, 0, 0};
    HRadio small;
    small.nDisplay = 0;
    small.aCounts = {8, 0, 0, 0, 0, 0, 0, 0};
    HRadio ausCb = HGridTestImage::AusCbRadio();
    // The first group takes pages of its own: 80 channels need two (64 + 16), and the 20 after
    // them start a third, so 5 + 3 = 8 pages although 100 channels would otherwise fit on two.
    ausCb.aCounts = {80, 20, 0, 0, 0, 0, 0, 0};
    // Channels of the AUS CB group that are not in use shorten its pages, and the channels
    // after the group are still all printed.
    HRadio ausCbGaps = ausCb;
    // Ten low bits are set, one for each of the first ten channels. The group drops from 80 to 70,
    // which still needs two pages (64 + 6), so the total stays at 8.
    ausCbGaps.nUnusedChannels = 0x3FFu;
    const Case cases[] = {
        {"65 channels", HRadio{}, 7},
        {"100 channels", hundred, 7},
        {"no display", small, 6},
        {"AUS CB group of 80", ausCb, 8},
        {"AUS CB group of 70 in use", ausCbGaps, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        Image image = HGridTestImage::MakeImage(c.radio);
        const HPrinted printed = PrintReport(image);
        EXPECT_EQ(printed.nPageCount, c.nPages);
        // CountPages works from the image without printing, so it has to agree with the number the
        // print run arrived at.
        EXPECT_EQ(HReportPrinter::CountPages(image.data()), c.nPages);
        // Has to stop the test on a mismatch, because the loop below indexes the pages up to
        // nPages.
        ASSERT_EQ(static_cast<int>(printed.pages.size()), c.nPages);

        std::vector<int> printedNumbers;
        for (int p = HReportPrinter::FIRST_CHANNEL_PAGE; p <= c.nPages; ++p) {
            const std::vector<int> numbers = ListedNumbers(printed.pages[static_cast<std::size_t>(p - 1)]);
            EXPECT_LE(numbers.size(), 64u) << "page " << p;
            // A page without channels would mean that the count was too high, for instance when a
            // group ends exactly at the bottom of a page.
            EXPECT_FALSE(numbers.empty()) << "page " << p;
            printedNumbers.insert(printedNumbers.end(), numbers.begin(), numbers.end());
        }
        HChannels channels;
        channels.Load(image.data());
        std::vector<int> listed;
        // Expected are the channels that are in use and belong to a group. The store counts
        // channels from 0 and the report from 1, hence ch + 1.
        for (int ch = 0; ch < channels.GetMaxChannel(); ++ch) {
            int nGroup = 0;
            if (channels.ChannelIsEnable(ch) && channels.GetParentGroupNum(ch, nGroup))
                listed.push_back(ch + 1);
        }
        // One comparison of the ordered lists finds a lost channel, a channel printed on two pages
        // and a wrong order.
        EXPECT_EQ(printedNumbers, listed);
    }
}

TEST_F(ReportPrinterTest, AChannelPageLists64ChannelsUnderItsHeadingAndEveryGroupOpensWithItsLine)
{
    HRadio radio;
    // The page break falls inside group 2: the first page takes all 40 channels of group 1 and 24
    // of group 2, the second the remaining 36.
    radio.aCounts = {40, 60, 0, 0, 0, 0, 0, 0};
    Image image = HGridTestImage::MakeImage(radio);
    const HPrinted printed = PrintReport(image);
    ASSERT_EQ(printed.pages.size(), 7u);
    const QStringList& first = printed.pages[5];
    const QStringList& second = printed.pages[6];

    // value() gives an empty string for an index past the end, so a page that is too short fails
    // the comparison instead of reading outside the list.
    EXPECT_EQ(first.value(0), QStringLiteral("                **********   CHANNEL DATA   **********"));
    EXPECT_EQ(first.value(5), QStringLiteral("Chn i N    TAG    Receive   Transmit  Dec     Enc     H L  C T SQ I kt  Type  o  X X t S  F "));
    EXPECT_EQ(first.value(6), QString(first.value(1).size(), QLatin1Char('-')));
    EXPECT_EQ(first.value(7), QStringLiteral("GROUP 1: GROUP-01 None"));
    EXPECT_EQ(first.value(8), QStringLiteral("  1 v N  CHAN-001 146.00000 146.60000 -----   -----   H LH v - 0  - -- ------ -  - - - - -  "));
    EXPECT_EQ(first.value(48), QStringLiteral("GROUP 2: GROUP-02 None"));
    EXPECT_EQ(ListedNumbers(first).size(), 64u);

    // The next page goes on without the banner, and the group it goes on in is named again.
    EXPECT_EQ(FirstLineWith(second, QStringLiteral("CHANNEL DATA")), -1);
    EXPECT_EQ(second.value(4), first.value(5));
    EXPECT_EQ(second.value(6), QStringLiteral("GROUP 2: GROUP-02 None"));
    const std::vector<int> numbers = ListedNumbers(second);
    ASSERT_EQ(numbers.size(), 36u);
    EXPECT_EQ(numbers.front(), 65);
    EXPECT_EQ(numbers.back(), 100);
}

TEST_F(ReportPrinterTest, TheAusCbGroupHasPagesOfItsOwnWithTheToneTableColumn)
{
    HRadio radio = HGridTestImage::AusCbRadio();
    radio.aCounts = {80, 20, 0, 0, 0, 0, 0, 0};
    Image image = HGridTestImage::MakeImage(radio);
    const HPrinted printed = PrintReport(image);
    ASSERT_EQ(printed.pages.size(), 8u);
    struct Case {
        // Index into the printed pages, one less than the page number, which is why the trace adds
        // 1.
        std::size_t nPage;
        int nHeading;  // line of the heading's last title line
        const char* pszSubAudio;
        int nFirst, nLast;
    };
    for (const Case& c : {Case{5, 5, "Table     ", 1, 64}, Case{6, 4, "Table     ", 65, 80},
                          Case{7, 4, "Dec     Enc     H L  ", 81, 100}}) {
        SCOPED_TRACE(c.nPage + 1);
        const QStringList& lines = printed.pages[c.nPage];
        const QString strSubAudio = QString::fromLatin1(c.pszSubAudio);
        // Column 38 is where the titles after the transmit frequency begin. The table title takes
        // 10 characters there, the usual tone and power titles 21.
        EXPECT_EQ(lines.value(c.nHeading).mid(38, strSubAudio.size()), strSubAudio);
        const std::vector<int> numbers = ListedNumbers(lines);
        ASSERT_FALSE(numbers.empty());
        EXPECT_EQ(numbers.front(), c.nFirst);
        EXPECT_EQ(numbers.back(), c.nLast);
    }
    // A channel of the AUS CB group: its table tone (no tone) in place of tones and power.
    const QStringList& aus = printed.pages[5];
    EXPECT_EQ(aus.value(7), QStringLiteral("AUS CB: GROUP-01 None"));
    // Ten characters for the tone, then the mark of the next column at 48. In an ordinary row that
    // mark stands at 59, because tones and power take 11 characters more.
    EXPECT_EQ(aus.value(8).mid(38, 11), QStringLiteral("-----     v"));
}

TEST_F(ReportPrinterTest, WithVotingTheScanHeadingNamesTheVoteColumn)
{
    for (bool bVote : {false, true}) {
        SCOPED_TRACE(bVote);
        Image image = HGridTestImage::MakeImage(VoteRadio(bVote));
        const HPrinted printed = PrintReport(image);
        // The first channel page is index 5, so at least six pages are needed before it is read.
        ASSERT_GE(printed.pages.size(), 6u);
        const QStringList& lines = printed.pages[5];
        // Column 59 follows the tone and power titles (38 + 21). Voting puts an E between C and T,
        // which makes this part 11 characters long instead of 9.
        EXPECT_EQ(lines.value(5).mid(59, bVote ? 11 : 9), bVote ? QStringLiteral("C E T SQ I ") : QStringLiteral("C T SQ I "));
        // The upper title line has to reach past column 61 in both cases: without voting three
        // blanks are expected there, and a shorter line would not match.
        EXPECT_EQ(lines.value(2).mid(59, 3), bVote ? QStringLiteral(" UV") : QStringLiteral("   "));
    }
}

TEST_F(ReportPrinterTest, TheCommonPageHasTheBannerTheFileAndTwoColumnsOfSettings)
{
    Image image = KnownImage(HSignallingTypeData::TYPE_5TONE);
    // Has to be set before printing, since the page takes the name from this global. The line
    // expected below shows the name without its folder.
    g_strFilePath = QStringLiteral("/home/dealer/fleet/known.Q71");
    // A range of one page, so page 1 is the single entry at index 0.
    const HPrinted printed = PrintReport(image, 1, 1);
    ASSERT_EQ(printed.pages.size(), 1u);
    const QStringList& lines = printed.pages[0];
    EXPECT_EQ(lines.value(2), QStringLiteral("                  ************  Orvane KM-610/620 SERIES  ************"));
    EXPECT_EQ(lines.value(4), QStringLiteral("        File Name      :  known.Q71                       "));
    EXPECT_TRUE(lines.value(6).startsWith(QStringLiteral("     Serial Number          :")));
    EXPECT_TRUE(lines.value(6).contains(QStringLiteral("     Market Application     :")));
    EXPECT_EQ(lines.value(8), QStringLiteral("                **********   COMMON DATA   **********"));
    EXPECT_TRUE(lines.value(9).startsWith(QStringLiteral("---Hardware Parameters---")));
    // The left column is 49 characters wide. What follows on the line has to be the right title
    // alone, filled with blanks to 49 as well.
    EXPECT_EQ(lines.value(9).mid(49), QStringLiteral("---Key Function---").leftJustified(49));
    for (const char* pszRight : {"---Emergency---", "---Miscellaneous---"}) {
        const int nLine = FirstLineWith(lines, QString::fromLatin1(pszRight));
        ASSERT_GE(nLine, 0) << pszRight;
        // The exact column matters, not just the presence of the title: a left entry of the wrong
        // width would push the right column out of line.
        EXPECT_EQ(lines[nLine].indexOf(QString::fromLatin1(pszRight)), 49) << pszRight;
    }
    // The right column is the longer one here: the left is filled with blank entries.
    EXPECT_TRUE(lines.constLast().startsWith(QString(49, QLatin1Char(' ')) + QStringLiteral("     SQL Release")));
}

TEST_F(ReportPrinterTest, ThePasswordPageMasksThePasswordsAndEndsWithTheVoteMenuOnlyWithVoting)
{
    for (bool bVote : {false, true}) {
        SCOPED_TRACE(bVote);
        Image image = KnownImage(HSignallingTypeData::TYPE_5TONE);
        // The version is kept as BCD in bytes 0 and 1, so 0x01 0x47 is 1.47, and byte 741 holds
        // the radio type less one, so 7 is type 8. That pair has voting; with 0x46 it has not.
        image[0] = 0x01;
        image[1] = bVote ? 0x47 : 0x46;
        image[741] = 7;
        const HPrinted printed = PrintReport(image, 2, 2);
        ASSERT_EQ(printed.pages.size(), 1u);
        const QStringList& lines = printed.pages[0];
        EXPECT_EQ(lines.value(2), QStringLiteral("---Password---").leftJustified(50));
        EXPECT_EQ(lines.value(4), QStringLiteral("     Password 1             :----------          "));
        EXPECT_NE(FirstLineWith(lines, QStringLiteral("     Programming Password   :----------")), -1);
        // KnownImage stores this text as a password, so finding it on the page would mean that it
        // was printed in the clear.
        EXPECT_EQ(FirstLineWith(lines, QStringLiteral("12AB34")), -1);
        const int nVote = FirstLineWith(lines, QStringLiteral("---Vote Menu---"));
        if (bVote) {
            ASSERT_GE(nVote, 0);
            // The menu is the last block of the page: its title and eight lines below it.
            EXPECT_EQ(lines.size() - nVote, 9);
        } else {
            EXPECT_EQ(nVote, -1);
            // Without voting the page closes with an entry of 50 blanks, so the last setting is on
            // the line before it.
            EXPECT_EQ(lines.constLast(), QString(50, QLatin1Char(' ')));
            EXPECT_TRUE(lines.value(lines.size() - 2).startsWith(QStringLiteral("     Direct CH#2")));
        }
    }
}

TEST_F(ReportPrinterTest, TheSignallingPageListsTypeDtmfAndPaging)
{
    Image image = KnownImage(HSignallingTypeData::TYPE_5TONE);
    const HPrinted printed = PrintReport(image, 3, 3);
    ASSERT_EQ(printed.pages.size(), 1u);
    const QStringList& lines = printed.pages[0];
    EXPECT_EQ(lines.value(2), QStringLiteral("                ********** Signalling DATA   **********"));
    EXPECT_EQ(lines.value(4), QStringLiteral("---Signalling Type---").leftJustified(49));
    EXPECT_EQ(lines.value(5), QStringLiteral("     Signalling             :5-TONE              "));
    // The code KnownImage stores in the first place of the DTMF table, which shows that the page
    // reads the image and not just defaults.
    EXPECT_NE(FirstLineWith(lines, QStringLiteral("     DTMF  1                :2580")), -1);
    const int nPaging = FirstLineWith(lines, QStringLiteral("---Paging Code---"));
    ASSERT_GE(nPaging, 0);
    EXPECT_EQ(lines.value(nPaging + 1), QStringLiteral("                             Code   Status   Action"));
    // The title, the column line and ten more lines, after which the page has to end.
    EXPECT_EQ(lines.size(), nPaging + 12);
}

TEST_F(ReportPrinterTest, PagesFourAndFiveHoldTheSignallingSystemInForce)
{
    struct Case {
        int nType;
        const char* pszPage4;
        const char* pszPage5;
    };
    for (const Case& c : {Case{HSignallingTypeData::TYPE_2TONE, "---2-Tone Table---", "---2-Tone Encode---"},
                          Case{HSignallingTypeData::TYPE_5TONE, "---5-Tone Common Paramerters---", "---5-Tone Decode---"}}) {
        SCOPED_TRACE(c.pszPage4);
        Image image = KnownImage(c.nType);
        // Printing starts at page 4 here, so index 0 is page 4 and index 1 is page 5.
        const HPrinted printed = PrintReport(image, 4, 5);
        ASSERT_EQ(printed.pages.size(), 2u);
        EXPECT_TRUE(printed.pages[0].value(0).startsWith(QString::fromLatin1(c.pszPage4)));
        EXPECT_TRUE(printed.pages[1].value(0).startsWith(QString::fromLatin1(c.pszPage5)));
        for (const char* pszOther : {"---2-Tone", "---5-Tone"}) {
            // The system in force is recognised by the start of its own title: "---5-Tone Common"
            // begins with "---5-Tone" and is skipped, which leaves the 2-tone titles to be looked
            // for on both pages.
            if (QString::fromLatin1(c.pszPage4).startsWith(QString::fromLatin1(pszOther)))
                continue;
            for (const QStringList& lines : printed.pages)
                EXPECT_EQ(FirstLineWith(lines, QString::fromLatin1(pszOther)), -1) << pszOther;
        }
    }
    // The 5-tone encode entries in use, one line each, after their heading.
    Image image = KnownImage(HSignallingTypeData::TYPE_5TONE);
    // at() throws when no page was printed, so an empty result ends the test instead of being
    // read.
    const QStringList page5 = PrintReport(image, 5, 5).pages.at(0);
    const int nEncode = FirstLineWith(page5, QStringLiteral("---5-Tone Encode---"));
    ASSERT_GE(nEncode, 0);
    // The title, one line below it, then encode entries 1 and 2. The second entry is thus the last
    // line of the page, at nEncode + 3.
    EXPECT_EQ(page5.size(), nEncode + 4);
    EXPECT_TRUE(page5.value(nEncode + 3).startsWith(QStringLiteral("  2 67890")));
}

// A tag a damaged image fills with control bytes is printed as the grids show it.
TEST_F(ReportPrinterTest, ADamagedTagIsPrintedWithBlanks)
{
    for (const int nType : {HSignallingTypeData::TYPE_2TONE, HSignallingTypeData::TYPE_5TONE}) {
        SCOPED_TRACE(nType);
        Image image = KnownImage(nType);
        DamageTags(image, nType);
        const HPrinted printed = PrintReport(image);
        int nShown = 0;
        for (const std::vector<HDrawnText>& page : printed.drawn) {
            for (const HDrawnText& drawn : page) {
                // Counted in the texts as they were drawn, before the kit joins them into lines.
                // Three tags are damaged and the one of group 1 is printed twice, which gives
                // four.
                nShown += static_cast<int>(drawn.text.count(QLatin1String(HRecordTestImage::DAMAGED_TAG_SHOWN)));
                for (const QChar ch : drawn.text)
                    EXPECT_TRUE(ch >= QLatin1Char(' ') && ch < QChar(0x7F)) << drawn.text.toStdString();
            }
        }
        // The two entries' rows, the group in the DSUB-15 group list and its channel list heading.
        EXPECT_EQ(nShown, 4);
    }
}

TEST_F(ReportPrinterTest, TheFiveToneCommonLinesFollowTheFirmware)
{
    struct Case {
        int nFirmware;
        const char* pszLastGapRight;  // what stands beside "Last Gap"; null when it stands alone
        bool bSideTones;
    };
    // The versions lie on both sides of each step: the CTCSS/DCS item comes with 117 and the two
    // side tones with 118.
    for (const Case& c : {Case{116, nullptr, false}, Case{117, "5-Tone with CTCSS/DCS Enc", false},
                          Case{118, "5-Tone with CTCSS/DCS Enc", true}}) {
        SCOPED_TRACE(c.nFirmware);
        Image image = KnownImage(HSignallingTypeData::TYPE_5TONE);
        SetFirmware(image, c.nFirmware, 8);
        const QStringList lines = PrintReport(image, 4, 4).pages.at(0);
        // The colon is left out of the search, but the blank after the name keeps longer names
        // that begin the same way from matching.
        const int nLastGap = FirstLineWith(lines, QStringLiteral("     Last Gap "));
        ASSERT_GE(nLastGap, 0);
        if (c.pszLastGapRight)
            EXPECT_EQ(lines[nLastGap].mid(49).trimmed(), QStringLiteral("%1:Enable").arg(QString::fromLatin1(c.pszLastGapRight)));
        else
            EXPECT_EQ(lines[nLastGap].size(), 49);
        EXPECT_EQ(FirstLineWith(lines, QStringLiteral("ANI Side Tone")) >= 0, c.bSideTones);
        EXPECT_EQ(FirstLineWith(lines, QStringLiteral("CALL Side Tone")) >= 0, c.bSideTones);
    }
}

// Exactly the pages asked for are printed, each on a page of its own, within the pages
// the report has.
TEST_F(ReportPrinterTest, ThePagesOfTheRangeArePrintedAndNoOthers)
{
    Image image = HGridTestImage::MakeImage(HRadio{});
    // The full run is the reference: each page of a range has to equal the page with the same
    // number here.
    const HPrinted all = PrintReport(image);
    ASSERT_EQ(all.pages.size(), 7u);
    struct Case {
        int nFrom, nTo;
        std::vector<int> numbers;
    };
    // 0 to 0 stands for the whole report and a start of 0 for page 1. An end of 99 is cut to 7,
    // and a range wholly past the end, 9 to 12, gives the last page.
    const Case cases[] = {
        {0, 0, {1, 2, 3, 4, 5, 6, 7}}, {2, 4, {2, 3, 4}}, {3, 3, {3}},
        {6, 99, {6, 7}},               {9, 12, {7}},     {0, 2, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nFrom << "-" << c.nTo);
        const HPrinted printed = PrintReport(image, c.nFrom, c.nTo);
        // These are the page numbers handed to the print step, so the test checks which pages were
        // asked for as well as what was drawn.
        EXPECT_EQ(printed.numbers, c.numbers);
        ASSERT_EQ(printed.pages.size(), c.numbers.size());
        for (std::size_t i = 0; i < c.numbers.size(); ++i)
            EXPECT_EQ(printed.pages[i], all.pages[static_cast<std::size_t>(c.numbers[i] - 1)]) << c.numbers[i];
    }
}

// A preview draws the pages in the order the user turns them; each starts at its top.
TEST_F(ReportPrinterTest, EachPageIsDrawnFromItsFirstLineWhateverWasDrawnBefore)
{
    Image image = KnownImage(HSignallingTypeData::TYPE_5TONE);
    const HPrinted all = PrintReport(image);
    HRecordingDevice device;
    HReportPrinter printer;
    HPrintInfo info;
    {
        QPainter painter(&device);
        // Called once, with the painter already open. The pages after it are chosen by m_nCurPage
        // alone, without HPrintJob.
        printer.BeginPrinting(&painter, &info, image.data());
        // Goes backwards, forwards and back to a page already drawn, so a position kept from the
        // page before would show.
        for (int nPage : {3, 1, 7, 3}) {
            info.m_nCurPage = nPage;
            printer.PrintReport(&painter, &info);
            // Also called after the last page, which leaves an empty fifth page on the device; the
            // comparison reads the first four.
            device.NewPage();
        }
    }
    const std::vector<int> pages = {3, 1, 7, 3};
    for (std::size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(device.Lines(static_cast<int>(i), printer.GetLineHeight()), all.pages[static_cast<std::size_t>(pages[i] - 1)]) << pages[i];
}

TEST_F(ReportPrinterTest, LinesAreSpacedByTheReportFontOnTheDeviceAtAnyResolution)
{
    Image image = KnownImage(HSignallingTypeData::TYPE_5TONE);
    for (int nDpi : {300, 600, 1200}) {
        SCOPED_TRACE(nDpi);
        HRecordingDevice device(nDpi);
        // A second device of the same resolution supplies the measures, so the expected values do
        // not come from the printer under test.
        const QFontMetrics metrics(HReportPrinter::ReportFont(&device), &device);
        const HPrinted printed = PrintReport(image, 3, 3, nDpi);
        EXPECT_EQ(printed.nLineHeight, metrics.lineSpacing());
        EXPECT_EQ(printed.nCharWidth, metrics.averageCharWidth());
        // The cell is as high as 70 dots of a 600 dpi printer.
        EXPECT_NEAR(metrics.height(), 70.0 * nDpi / 600, 1.0);
        // Every line on its baseline in the pitch of the font, five characters in.
        ASSERT_EQ(printed.drawn.size(), 1u);
        const std::vector<HDrawnText>& drawn = printed.drawn[0];
        ASSERT_GT(drawn.size(), 2u);
        // The baseline of line n lies at the ascent plus n line spacings, so the remainder is 0
        // for whole lines. The kit relies on this when it turns y back into a line number.
        for (const HDrawnText& text : drawn) {
            EXPECT_EQ(text.point.x(), 5 * metrics.averageCharWidth());
            EXPECT_EQ(static_cast<int>(text.point.y() - metrics.ascent()) % metrics.lineSpacing(), 0);
        }
        EXPECT_EQ(drawn.back().point.y() - drawn.front().point.y(), metrics.lineSpacing() * (printed.pages[0].size() - 1 - 2));
        // The widest page line fits the printable width.
        EXPECT_LT(5 * metrics.averageCharWidth() + metrics.horizontalAdvance(QString(110, QLatin1Char('M'))),
                  device.width());
    }
}

TEST_F(ReportPrinterTest, APdfFileGetsThePagesOfTheRange)
{
    Image image = HGridTestImage::MakeImage(HRadio{});
    QTemporaryDir dir;
    struct Case {
        int nFrom, nTo, nPages;
    };
    // No range prints all 7 pages, 2 to 3 prints two, and 5 to 40 is cut to pages 5, 6 and 7.
    for (const Case& c : {Case{0, 0, 7}, Case{2, 3, 2}, Case{5, 40, 3}}) {
        SCOPED_TRACE(testing::Message() << c.nFrom << "-" << c.nTo);
        const QString strPath = dir.filePath(QStringLiteral("report%1.pdf").arg(c.nFrom));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(strPath);
        if (c.nFrom > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(c.nFrom, c.nTo);
        }
        HReportPrinter report;
        HPrintInfo info;
        // Copies the range into the print info, so it has to come after setFromTo and before Run.
        HPrintJob::TakeRange(printer, info);
        // The same steps as in the kit, with nothing to do at the end. They refer to report and
        // image, which have to outlive Run.
        const HPrintSteps steps = {[&](QPainter* p, HPrintInfo* i) { report.BeginPrinting(p, i, image.data()); },
                                   [&](QPainter* p, HPrintInfo* i) { report.PrintReport(p, i); }, [] {}};
        ASSERT_TRUE(HPrintJob::Run(&printer, info, steps));
        EXPECT_EQ(PdfPageCount(strPath), c.nPages);
    }
}

}  // namespace
