// The settings export: the sections in order, the channel list by group, the masked
// passwords, the file written whole or the failure told once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "HCsvFileWriter.h"
#include "HFileSizeLimit.h"
#include "HReportTestKit.h"
#include "HSettingsReport.h"
#include "HStringTable.h"
#include "HTestFileDialogs.h"
#include "HTestMessages.h"

namespace {

using namespace HReportTestKit;

// The export of a radio image is checked in two stages. Export collects the rows in memory, and
// SectionRows, ChannelRow and Field pick out the parts whose fields are compared. ExportFileTest
// builds on this fixture and runs ExportCsv with scripted dialogs and message boxes, then compares
// the bytes on disk with the same rows put through the CSV format. An end row, one empty field,
// closes each section, and the helpers depend on it to find where a section starts and stops. The
// global file path is put back after each test.
class SettingsReportTest : public testing::Test {
protected:
    // A new report and writer for each call, so no state passes from one export to the next. A
    // failed export is recorded and the rows written up to then are still returned.
    std::vector<HDataRow> Export(Image& image)
    {
        HSettingsReport report;
        report.SetImage(image.data());
        HMemoryWriter writer;
        EXPECT_TRUE(report.WriteSections(writer));
        return writer.Rows();
    }

    HGridTestImage::HSavedGlobals m_saved;
    // Filled before the test body runs. Some tests set the global path because the export writes
    // the file name into its second row.
    QString m_strSavedPath = g_strFilePath;
    ~SettingsReportTest() override { g_strFilePath = m_strSavedPath; }
};

// The column of a channel-list row by its title in the column row above it.
QString Field(const std::vector<HDataRow>& rows, std::size_t nRow, const char* pszTitle)
{
    // Searches upwards from the row above the channel and stops at the nearest column row. Each
    // group has its own, so a channel is read with the titles of its own group. For row 0 the loop
    // does not run.
    for (std::size_t r = nRow; r-- > 0;) {
        const qsizetype k = rows[r].indexOf(QString::fromLatin1(pszTitle));
        if (rows[r].size() > 1 && rows[r].constFirst() == QLatin1String("Chn"))
            return k >= 0 && k < rows[nRow].size() ? rows[nRow][k] : QStringLiteral("<none>");
    }
    return QStringLiteral("<none>");
}

// The row of a channel (by its number as listed) in the channel list.
std::size_t ChannelRow(const std::vector<HDataRow>& rows, int nNumber)
{
    const std::vector<HDataRow> list = SectionRows(rows, QStringLiteral("***CHANNEL DATA***"));
    // The title row has two fields, the second one empty, so the whole row is compared and not
    // just its first field.
    const auto first = std::find(rows.begin(), rows.end(), HDataRow{QStringLiteral("***CHANNEL DATA***"), QString()});
    // Index in all rows of the first row after the title. It turns a position in the section into
    // one in the whole export, which lets Field look at the rows above.
    const std::size_t nBase = static_cast<std::size_t>(first - rows.begin()) + 1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Numbers are listed three characters wide, so channel 1 is "  1". The size check passes
        // over the group rows, which have one field.
        if (list[i].size() > 2 && list[i].constFirst() == QString::asprintf("%3d", nNumber))
            return nBase + i;
    }
    // One past the last row means that the channel is not listed. The callers check for it before
    // they use the index.
    return rows.size();
}

TEST_F(SettingsReportTest, SectionsComeInOrderEachEndedByOneEmptyRowAndTheVoteMenuOnlyWithVoting)
{
    for (bool bVote : {false, true}) {
        SCOPED_TRACE(bVote ? "firmware 1.47, radio type 8" : "firmware 1.46");
        Image image = HGridTestImage::MakeImage(VoteRadio(bVote));
        const std::vector<HDataRow> rows = Export(image);
        QStringList expected = {"***  Orvane KM610/620 SERIES  ***", "***Hardware Parameters***",
                                "***Option Parameters***", "***Scan Parameters***", "***Power Saving Parameters***",
                                "***Front Panel***", "***Key Function***", "***Emergency***", "***Miscellaneous***",
                                "***Password***", "***DSUB-15***", "***Direct CH Parameters***",
                                "***Signaling Type***", "***ANI Parameters***", "***DTMF Setting Parameters***",
                                "***DTMF Code***", "***Paging Code***", "***5-Tone Common Paramerters1***",
                                "***5-Tone Common Paramerters2***", "***5-Tone Table***", "***5-Tone System***",
                                "***5-Tone Decode***", "***5-Tone Encode***", "***CHANNEL DATA***"};
        // Position 9 lies between Miscellaneous, at 8, and Password. The list then has 25 titles
        // instead of 24.
        if (bVote)
            expected.insert(9, QStringLiteral("***Vote Menu***"));
        // Compares the whole list, so a section that is missing, extra or out of place fails here.
        EXPECT_EQ(SectionTitles(rows), expected);
        // Exactly one end row per section, and the file ends with one.
        EXPECT_EQ(std::count(rows.begin(), rows.end(), HDataRow{QString()}), expected.size());
        ASSERT_FALSE(rows.empty());
        // A reader that splits the file at end rows needs one after the channel list too, although
        // no section follows it.
        EXPECT_EQ(rows.back(), HDataRow{QString()});
    }
}

// Only the sections of the signalling system in force, with what the firmware knows.
TEST_F(SettingsReportTest, TheSignallingSectionsAreThoseOfTheTypeInForceAndTheItemsThoseOfTheFirmware)
{
    // The last section that both signalling systems share; the titles after it depend on the
    // system in force.
    const QString strPaging = QStringLiteral("***Paging Code***");
    const QStringList twoTone = {"***2-Tone Table***", "***2-Tone System***", "***2-Tone Decode***",
                                 "***2-Tone Encode***", "***CHANNEL DATA***"};
    Image two = KnownImage(HSignallingTypeData::TYPE_2TONE);
    QStringList titles = SectionTitles(Export(two));
    // Everything after the paging codes has to be just these five titles, which also rules out any
    // 5-tone section.
    EXPECT_EQ(titles.mid(titles.indexOf(strPaging) + 1), twoTone);
    // The rows after a grid keep the grid's field count.
    for (const HDataRow& row : SectionRows(Export(two), QStringLiteral("***2-Tone Encode***")))
        EXPECT_EQ(row.size(), 5) << row.join(QLatin1Char('|')).toStdString();

    struct Case {
        int nFirmware, nMarketType;
        bool bSideTones, bLeadInGap;
    };
    // 117 has neither item, 118 brings the side tones, and 147 on radio type 8 also has the
    // lead-in gap.
    for (const Case& c : {Case{117, 8, false, false}, Case{118, 8, true, false}, Case{147, 8, true, true}}) {
        SCOPED_TRACE(c.nFirmware);
        Image five = KnownImage(HSignallingTypeData::TYPE_5TONE);
        SetFirmware(five, c.nFirmware, c.nMarketType);
        const std::vector<HDataRow> rows = Export(five);
        // Compares the whole first field, so "Group" does not match a longer label that contains
        // it.
        const auto has = [](const std::vector<HDataRow>& section, const char* pszLabel) {
            return std::any_of(section.begin(), section.end(),
                               [&](const HDataRow& row) { return row.constFirst() == QLatin1String(pszLabel); });
        };
        const std::vector<HDataRow> common1 = SectionRows(rows, QStringLiteral("***5-Tone Common Paramerters1***"));
        EXPECT_EQ(has(common1, "ANI Side Tone"), c.bSideTones);
        EXPECT_EQ(has(common1, "Emergency Side Tone"), c.bSideTones);
        EXPECT_TRUE(has(common1, "Group"));
        const std::vector<HDataRow> common2 = SectionRows(rows, QStringLiteral("***5-Tone Common Paramerters2***"));
        EXPECT_EQ(has(common2, "Lead in Tone Gap Time"), c.bLeadInGap);
        // The system rows keep 25 fields; the last is filled only with the lead-in tone column.
        const std::vector<HDataRow> system = SectionRows(rows, QStringLiteral("***5-Tone System***"));
        // The column row and sixteen system rows. The count is asserted because system[0] is read
        // below.
        ASSERT_EQ(system.size(), 17u);
        for (const HDataRow& row : system)
            EXPECT_EQ(row.size(), 25);
        // Without the lead-in column the title of the 25th field is empty, but the field itself
        // stays, so the rows have the same length with every firmware.
        EXPECT_EQ(system[0].constLast().isEmpty(), !c.bLeadInGap);
        // Only the entries in use: decode entry 3, encode entries 1 and 2.
        const std::vector<HDataRow> decode = SectionRows(rows, QStringLiteral("***5-Tone Decode***"));
        // The column row and one entry. Entry 3 is the one KnownImage fills, and it keeps its
        // number although the two before it are left out.
        ASSERT_EQ(decode.size(), 2u);
        EXPECT_EQ(decode[1].mid(0, 2), (QStringList{"3", "23456"}));
        EXPECT_EQ(decode[1].size(), 20);
        const std::vector<HDataRow> encode = SectionRows(rows, QStringLiteral("***5-Tone Encode***"));
        // The column row comes first, so encode[2] is entry 2 with the code that KnownImage gives
        // it.
        ASSERT_EQ(encode.size(), 3u);
        EXPECT_EQ(encode[2].mid(0, 2), (QStringList{"2", "67890"}));
        const QStringList five5 = SectionTitles(rows);
        EXPECT_FALSE(five5.contains(QStringLiteral("***2-Tone Table***")));
    }
}

TEST_F(SettingsReportTest, WithVotingTheVoteRowsHaveFiveFieldsAndTheChannelsTheirScanLetterAndVoteColumn)
{
    for (bool bVote : {false, true}) {
        SCOPED_TRACE(bVote ? "voting" : "no voting");
        HRadio radio = VoteRadio(bVote);
        // One bit for each group: bit 0 lets group 1 vote, the group of both channels looked at
        // here.
        radio.nVoteGroups = 1;
        Image image = HGridTestImage::MakeImage(radio);
        // Every flag that counts is set outright, so the result does not hang on the defaults.
        // Both channels are stored the same way with and without voting, and the firmware alone
        // makes the difference.
        EditChannels(image, [](HChannels& c) {
            c.SetChannelData(0, CH_SCAN, 1);
            c.SetChannelData(0, CH_SCAN_B, 0);
            c.SetChannelData(0, CH_VOTE_B, 1);
            c.SetChannelData(0, CH_VOTE_A, 0);
            c.SetChannelData(1, CH_SCAN, 0);
            c.SetChannelData(1, CH_SCAN_B, 0);
        });
        const std::vector<HDataRow> rows = Export(image);
        // Without voting there is no such section and the loop has nothing to do. With it, each
        // row is a label, a value and three empty fields.
        for (const HDataRow& row : SectionRows(rows, QStringLiteral("***Vote Menu***"))) {
            ASSERT_EQ(row.size(), 5);
            EXPECT_FALSE(row[1].isEmpty());
            EXPECT_EQ(row.mid(2), (QStringList{QString(), QString(), QString()}));
        }
        const std::size_t nFirst = ChannelRow(rows, 1), nSecond = ChannelRow(rows, 2);
        ASSERT_LT(nSecond, rows.size());
        // Channel 1 is the first of its group, so the row directly above it is the column row.
        EXPECT_EQ(rows[nFirst - 1].count(QStringLiteral("Auto Vote")), bVote ? 1 : 0);
        // With voting the scan field is a letter and a blank, "U " for this channel; without it, a
        // plain v or dash.
        EXPECT_EQ(Field(rows, nFirst, "SC"), bVote ? QStringLiteral("U ") : QStringLiteral("v"));
        EXPECT_EQ(Field(rows, nSecond, "SC"), bVote ? QStringLiteral("- ") : QStringLiteral("-"));
        EXPECT_EQ(Field(rows, nFirst, "Auto Vote"), bVote ? QStringLiteral("D") : QStringLiteral("<none>"));
    }
}

// Each channel is compared with its own group's priority channel and vote flag, not with
// those of the first group.
TEST_F(SettingsReportTest, PriorityAndVoteAnswerForTheChannelsOwnGroup)
{
    HRadio radio = VoteRadio(true);
    radio.nVoteGroups = 1u << 1;  // group 2 votes, group 1 does not
    Image image = HGridTestImage::MakeImage(radio);
    // Channels are counted from 0 here and from 1 in the export: 2 and 13 are listed as 3 and 14.
    // Both get the same scan and vote values, so a difference in their vote column can come from
    // the groups alone.
    EditChannels(image, [](HChannels& c) {
        int nOldRelative = 0, nOldAbsolute = 0;
        c.SetPriorityChannel(2, 0, nOldRelative, nOldAbsolute);
        c.SetPriorityChannel(13, 1, nOldRelative, nOldAbsolute);
        for (int ch : {2, 13}) {
            c.SetChannelData(ch, CH_SCAN, 1);
            c.SetChannelData(ch, CH_VOTE_B, 1);
            c.SetChannelData(ch, CH_VOTE_A, 0);
        }
    });
    const std::vector<HDataRow> rows = Export(image);
    struct Case {
        int nNumber;
        const char* pszPri;
        const char* pszVote;
    };
    // Channel 3 has priority in a group that does not vote, so its vote stays a dash. Channel 14
    // has priority in the voting group and shows D. Channel 13 was given neither.
    for (const Case& c : {Case{3, "v", "-"}, Case{13, "-", "-"}, Case{14, "v", "D"}}) {
        SCOPED_TRACE(c.nNumber);
        const std::size_t nRow = ChannelRow(rows, c.nNumber);
        ASSERT_LT(nRow, rows.size());
        EXPECT_EQ(Field(rows, nRow, "Pri"), QString::fromLatin1(c.pszPri));
        EXPECT_EQ(Field(rows, nRow, "Auto Vote"), QString::fromLatin1(c.pszVote));
    }
}

TEST_F(SettingsReportTest, TheChannelListHoldsTheChannelsInUseOfGroupsInUseEachGroupWithItsOwnColumns)
{
    struct Case {
        const char* pszName;
        HRadio radio;
        QStringList groups;   // the group rows, in order
        int nListed;
        int nAusCbRows;       // channel rows with the table column instead of four others
    };
    HRadio small;
    small.nDisplay = 0;
    small.aCounts = {8, 0, 0, 0, 0, 0, 0, 0};
    // Bit 2 takes channel 3 out of use, which leaves 7 of the 8 channels.
    small.nUnusedChannels = 1u << 2;
    HRadio unused;
    // Bits 0 and 11 take out channels 1 and 12, so 63 of the 65 are listed and all four groups
    // keep their rows.
    unused.nUnusedChannels = (1u << 0) | (1u << 11);
    HRadio ausCbOff = HGridTestImage::AusCbRadio();
    // With the group switched off its 50 channels and its group row are gone and 20 channels
    // remain. The next group is still called GROUP 1 with the tag GROUP-02, as it is when the
    // first group is shown.
    ausCbOff.bAusCbGroupOff = true;
    const Case cases[] = {
        {"no display: one group of 8", small, {"GROUP 1: GROUP-01 None"}, 7, 0},
        {"channels not in use", unused,
         {"GROUP 1: GROUP-01 None", "GROUP 2: GROUP-02 None", "GROUP 3: GROUP-03 None", "GROUP 4: GROUP-04 None"}, 63, 0},
        {"AUS CB", HGridTestImage::AusCbRadio(), {"AUS CB: GROUP-01 None", "GROUP 1: GROUP-02 None"}, 70, 50},
        {"AUS CB group switched off", ausCbOff, {"GROUP 1: GROUP-02 None"}, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        Image image = HGridTestImage::MakeImage(c.radio);
        const std::vector<HDataRow> list = SectionRows(Export(image), QStringLiteral("***CHANNEL DATA***"));
        QStringList groups;
        int nListed = 0, nAusCb = 0;
        HDataRow columns;
        QStringList numbers;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const HDataRow& row = list[i];
            // A row of one field opens a group, and the row after it holds the column titles. Both
            // are used up here, the second by the extra step of i, so that neither counts as a
            // channel.
            if (row.size() == 1) {
                groups << row.constFirst();
                // Guards the access to the next row, in case the list ends with a group row.
                ASSERT_LT(i + 1, list.size());
                columns = list[i + 1];
                EXPECT_EQ(columns.constFirst(), QStringLiteral("Chn"));
                ++i;
                continue;
            }
            ++nListed;
            numbers << row.constFirst();
            // Compared with the titles of the current group, since the table column makes rows
            // shorter than those of other groups.
            EXPECT_EQ(row.size(), columns.size());
            // contains() on a row compares whole fields, so the blank at the end of the title has
            // to be there.
            if (columns.contains(QStringLiteral("Sub Audio Table "))) {
                ++nAusCb;
                EXPECT_FALSE(columns.contains(QStringLiteral("SUB AUDIO Dec")));
                EXPECT_FALSE(columns.contains(QStringLiteral("Power L")));
            } else {
                EXPECT_TRUE(columns.contains(QStringLiteral("SUB AUDIO Enc")));
                EXPECT_TRUE(columns.contains(QStringLiteral("Power H")));
            }
        }
        EXPECT_EQ(groups, c.groups);
        EXPECT_EQ(nListed, c.nListed);
        EXPECT_EQ(nAusCb, c.nAusCbRows);
        // The mask has 32 bits, so the shift stays within its width. A channel marked as not in
        // use must not appear under its number.
        for (int ch = 0; ch < 32; ++ch) {
            if (c.radio.nUnusedChannels & (1u << ch)) {
                EXPECT_FALSE(numbers.contains(QString::asprintf("%3d", ch + 1))) << ch;
            }
        }
    }
}

TEST_F(SettingsReportTest, TheHeaderNamesTheFileWithoutItsFolder)
{
    Image image = KnownImage(HSignallingTypeData::TYPE_5TONE);
    // The second value stands for no file. It has no folder to cut off and has to come out
    // unchanged.
    for (const char* pszPath : {"/home/dealer/fleet/known.Q71", "<none>"}) {
        g_strFilePath = QString::fromLatin1(pszPath);
        const std::vector<HDataRow> rows = Export(image);
        ASSERT_GT(rows.size(), 1u);
        EXPECT_EQ(rows[1], (HDataRow{"File Name", g_strFilePath == "<none>" ? "<none>" : "known.Q71"}));
    }
}

TEST_F(SettingsReportTest, PasswordsAreOnlyShownMaskedAndTheEmergencySectionKeepsItsEmptyValues)
{
    Image image = KnownImage(HSignallingTypeData::TYPE_5TONE);
    const std::vector<HDataRow> rows = Export(image);
    const std::vector<HDataRow> password = SectionRows(rows, QStringLiteral("***Password***"));
    // The fields below are read by position, so the number of rows has to be right first.
    ASSERT_EQ(password.size(), 10u);
    EXPECT_EQ(password[7], (HDataRow{"***Programming Password***", ""}));
    // Switched on by KnownImage. The blank at the end belongs to the exported text.
    EXPECT_EQ(password[8], (HDataRow{"Programming", "Enable "}));
    // The mask has ten dashes although the stored password has six characters, so it does not tell
    // the length. Rows 7 and 8 are no passwords and are checked above.
    for (std::size_t i : {1u, 2u, 3u, 4u, 5u, 6u, 9u})
        EXPECT_EQ(password[i][1], QStringLiteral("----------")) << i;
    // Looks through the whole export, not just the password section, for the password that
    // KnownImage stored.
    for (const HDataRow& row : rows)
        EXPECT_FALSE(row.join(QLatin1Char('|')).contains(QStringLiteral("12AB34"))) << row.join(QLatin1Char('|')).toStdString();

    // Every emergency item but the group display and the microphone, an empty code included.
    const std::vector<HDataRow> emergency = SectionRows(rows, QStringLiteral("***Emergency***"));
    EXPECT_EQ(emergency.size(), 17u);
    // An item without a value keeps its row with an empty second field, so it is not dropped from
    // the section.
    EXPECT_NE(std::find(emergency.begin(), emergency.end(), HDataRow{"DTMF Emergency Code", ""}), emergency.end());
}

TEST_F(SettingsReportTest, AnExportReadsTheImageAndNeverChangesIt)
{
    Image image = KnownImage(HSignallingTypeData::TYPE_5TONE);
    // A full copy, compared byte for byte after the export.
    const Image before = image;
    Export(image);
    EXPECT_EQ(image, before);
}

TEST_F(SettingsReportTest, ARowThatCannotBeWrittenEndsTheExportThere)
{
    Image image = KnownImage(HSignallingTypeData::TYPE_5TONE);
    const std::vector<HDataRow> all = Export(image);
    // The first row, the second, one in the middle and the very last. A refusal of the last row
    // has to be reported too, although everything before it was written.
    for (std::size_t nFail : {std::size_t{0}, std::size_t{1}, std::size_t{57}, all.size() - 1}) {
        SCOPED_TRACE(nFail);
        HSettingsReport report;
        report.SetImage(image.data());
        HMemoryWriter writer(static_cast<int>(nFail));
        EXPECT_FALSE(report.WriteSections(writer));
        // The writer holds exactly the rows before the refused one, in the order of a complete
        // export.
        EXPECT_EQ(writer.Rows(), std::vector<HDataRow>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(nFail)));
    }
}

// ------------------------------------------------------------------ the file

class ExportFileTest : public SettingsReportTest {
protected:
    // Formats the rows of an in-memory export as the file should hold them, with each line feed
    // turned into CR LF. It checks the way to the disk and not the content of the rows, which the
    // other tests cover.
    QByteArray Expected(Image& image)
    {
        HCsvFileWriter format;
        QByteArray bytes;
        for (const HDataRow& row : Export(image))
            bytes += format.FormatLine(row).toLatin1().replace("\n", "\r\n");
        return bytes;
    }
    // A file that cannot be opened reads as empty, so a test that compares two files has to make
    // sure that the kept one is not empty.
    static QByteArray Read(const QString& strPath)
    {
        QFile file(strPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    HTestFileDialogs m_dialogs;
    HTestMessages m_messages;
};

TEST_F(ExportFileTest, TheChosenFileHoldsEveryRowAndNothingIsShown)
{
    Image image = KnownImage(HSignallingTypeData::TYPE_5TONE);
    const QString strPath = m_dir.filePath(QStringLiteral("export.csv"));
    // The temporary object closes the file at the end of the statement, before the export opens
    // it.
    QFile(strPath).open(QIODevice::WriteOnly);  // an existing file: no create question
    m_dialogs.Answer(strPath);
    HSettingsReport report;
    EXPECT_TRUE(report.ExportCsv(image.data()));
    EXPECT_EQ(m_messages.Count(), 0);
    EXPECT_EQ(Read(strPath), Expected(image));
}

TEST_F(ExportFileTest, CancelShowsNothingAndAFileThatCannotBeOpenedIsNamed)
{
    Image image = KnownImage(HSignallingTypeData::TYPE_5TONE);
    HSettingsReport report;
    // No answer has been set for the file dialog, and the export takes that as a cancel.
    EXPECT_FALSE(report.ExportCsv(image.data()));
    EXPECT_EQ(m_messages.Count(), 0);

    // The folder "gone" does not exist, so the file can be neither found nor created there.
    const QString strPath = m_dir.filePath(QStringLiteral("gone/export.csv"));
    m_dialogs.Answer(strPath);
    // Answers the first box, the question whether to create the file. The box about the failed
    // opening is therefore the second, at index 1.
    m_messages.Answer(IDYES);
    EXPECT_FALSE(report.ExportCsv(image.data()));
    ASSERT_EQ(m_messages.Count(), 2);
    EXPECT_EQ(m_messages.Boxes()[1].text, QStringLiteral("Problem opening file\r\nFile Name = ") + strPath);
    EXPECT_EQ(m_messages.Boxes()[1].style, MB_OK | MB_ICONSTOP);
    // Neither the file nor the missing folder may be left behind.
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

// A disk that runs out of room half way (here the file-size limit of the process): the file
// keeps what was written, the export stops, and the failure is told once.
TEST_F(ExportFileTest, AFailingDiskIsToldOnceAndTheFileKeepsWhatWasWritten)
{
    Image image = KnownImage(HSignallingTypeData::TYPE_5TONE);
    const QByteArray expected = Expected(image);
    // The export has to be longer than the limit, or the failure would not happen.
    ASSERT_GT(expected.size(), 4096);
    const QString strPath = m_dir.filePath(QStringLiteral("export.csv"));
    m_dialogs.Answer(strPath);
    m_messages.Answer(IDYES);

    // Declared outside the block so that the result can be checked after the limit object is gone.
    BOOL bDone = TRUE;
    {
        const HFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.IsSet());
        HSettingsReport report;
        bDone = report.ExportCsv(image.data());
    }

    EXPECT_FALSE(bDone);
    // The first text, the create question, is compared with itself and may be anything. The list
    // still has to have exactly two texts, and the second has to be string 33, so a failure told
    // twice does not pass.
    EXPECT_EQ(m_messages.Texts(), (QStringList{m_messages.Texts().value(0), LoadStringById(33)}));
    const QByteArray written = Read(strPath);
    EXPECT_EQ(written.size(), 4096);
    // The part on disk has to be the beginning of the full export, with nothing changed or left
    // out before the break.
    EXPECT_TRUE(expected.startsWith(written));
}

// A tag a damaged image fills with control bytes is exported as the grids show it, so every row
// stays on its own line; the image keeps the tag's bytes.
TEST_F(ExportFileTest, ADamagedTagIsExportedWithBlanksAndBreaksNoRow)
{
    for (const int nType : {HSignallingTypeData::TYPE_2TONE, HSignallingTypeData::TYPE_5TONE}) {
        SCOPED_TRACE(nType);
        // Both exports go to the same path, so the second replaces the first. Each result is
        // therefore read into memory before the next run.
        const auto exported = [this](Image& image) {
            const QString strPath = m_dir.filePath(QStringLiteral("export.csv"));
            m_dialogs.Answer(strPath);
            m_messages.Answer(IDYES);
            HSettingsReport report;
            EXPECT_TRUE(report.ExportCsv(image.data()));
            return Read(strPath);
        };
        Image sound = KnownImage(nType);
        const QByteArray soundFile = exported(sound);
        Image image = KnownImage(nType);
        DamageTags(image, nType);
        const Image before = image;
        const QByteArray file = exported(image);

        // A control byte that got through as a line feed would add a line compared with the
        // undamaged export.
        EXPECT_EQ(file.count('\n'), soundFile.count('\n'));
        // CR is accepted just before LF, and LF just after CR. Every other byte has to lie between
        // 0x20 and 0x7E. At the last byte mid() gives an empty array, so a CR standing alone at
        // the end fails too.
        for (qsizetype i = 0; i < file.size(); ++i) {
            const auto b = static_cast<unsigned char>(file[i]);
            const bool bLineEnd =
                (b == '\r' && file.mid(i + 1, 1) == "\n") || (b == '\n' && i > 0 && file[i - 1] == '\r');
            EXPECT_TRUE(bLineEnd || (b >= 0x20 && b < 0x7F)) << "byte " << i << ": " << int{b};
        }
        // The group's tag in the DSUB-15 group list and in its channel list heading, and the two
        // entries' tags.
        EXPECT_EQ(file.count(HRecordTestImage::DAMAGED_TAG_SHOWN), 4);
        EXPECT_TRUE(before == image);
    }
}

// The export of a known image, kept as the file the program wrote when it was checked line by
// line. QD71_WRITE_EXPECTED=1 writes the file anew (to be checked again before it is kept).
TEST_F(ExportFileTest, TheExportOfAKnownImageIsKeptByteForByte)
{
    struct Case {
        int nType;
        const char* pszFile;
    };
    for (const Case& c : {Case{HSignallingTypeData::TYPE_5TONE, "known-5tone.csv"},
                          Case{HSignallingTypeData::TYPE_2TONE, "known-2tone.csv"}}) {
        SCOPED_TRACE(c.pszFile);
        Image image = KnownImage(c.nType);
        // Set to a fixed path because the name goes into the exported file, which has to be the
        // same in every run.
        g_strFilePath = QStringLiteral("/home/dealer/fleet/known.Q71");
        const QString strPath = m_dir.filePath(QString::fromLatin1(c.pszFile));
        m_dialogs.Answer(strPath);
        m_messages.Answer(IDYES);
        HSettingsReport report;
        ASSERT_TRUE(report.ExportCsv(image.data()));
        // The folder comes from a macro that holds a string literal, joined with "/" when the test
        // is compiled.
        const QString strKept = QStringLiteral(QD71_EXPECTED_DIR "/") + QString::fromLatin1(c.pszFile);
        if (qEnvironmentVariableIntValue("QD71_WRITE_EXPECTED") == 1) {
            // QFile::copy does not replace an existing file, so the old one is removed first. In
            // such a run the comparison below reads back the copy just made and says nothing about
            // the content.
            QFile::remove(strKept);
            ASSERT_TRUE(QFile::copy(strPath, strKept));
        }
        const QByteArray kept = Read(strKept);
        // Read gives an empty array for a missing file. Stopping here reports the file by name
        // instead of as a difference.
        ASSERT_FALSE(kept.isEmpty()) << strKept.toStdString();
        EXPECT_EQ(Read(strPath), kept);
    }
}

}  // namespace
