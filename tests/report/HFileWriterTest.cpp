// The text and CSV writers: the line a row becomes, the list separator of the locale, and
// the file chosen, created, replaced or refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "HCsvFileWriter.h"
#include "HReportTestKit.h"
#include "HStringTable.h"
#include "HTestFileDialogs.h"
#include "HTestMessages.h"

namespace {

// Checks the CSV and text writers, from the line a row becomes to the bytes on disk. The CsvLine
// cases format rows in memory; the FileWriterTest cases write into a temporary folder, with
// prepared dialog and message answers standing in for the user. ReadAll returns the raw bytes, so
// line endings and encoding are compared exactly, and a marker text when the file can't be opened,
// which then fails the comparison.
QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The locale of the program, put back after a case.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    // Default-constructed, so it copies the default locale. Members are initialised before the
    // constructor body runs, which is why this still holds the old locale when setDefault replaces
    // it.
    QLocale m_saved;
};

TEST(CsvLineTest, EveryFieldIsQuotedAndAQuoteInsideIsDoubled)
{
    struct Case {
        HDataRow row;
        const char* pszSeparator;
        const char* pszLine;
    };
    // Quoting does not depend on the content: an empty field becomes two quotes, and a field that
    // is one quote becomes four, the outer pair plus the doubled one.
    const Case cases[] = {
        {{"a", "", "b"}, ",", "\"a\",\"\",\"b\"\n"},
        {{""}, ",", "\"\"\n"},
        {{"***  Orvane KM610/620 SERIES  ***", ""}, ",", "\"***  Orvane KM610/620 SERIES  ***\",\"\"\n"},
        {{"1,5", "x;y"}, ",", "\"1,5\",\"x;y\"\n"},
        {{"Tag \"A\"", "\""}, ",", "\"Tag \"\"A\"\"\",\"\"\"\"\n"},
        {{"a", "b", "c"}, ";", "\"a\";\"b\";\"c\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszLine);
        HCsvFileWriter writer;
        // Set explicitly, so the expected lines do not depend on the locale the tests run in.
        writer.SetOption(QStringLiteral("Separator"), QString::fromLatin1(c.pszSeparator));
        EXPECT_EQ(writer.FormatLine(c.row), QString::fromLatin1(c.pszLine));
    }
}

TEST(CsvLineTest, TheSeparatorFollowsTheDecimalPointOfTheLocale)
{
    struct Case {
        QLocale::Language language;
        QLocale::Territory territory;
        const char* pszSeparator;
    };
    // Locales with a decimal comma get the semicolon, so that a number such as 1,5 does not
    // collide with the separator.
    const Case cases[] = {
        {QLocale::English, QLocale::UnitedStates, ","},
        {QLocale::German, QLocale::Germany, ";"},
        {QLocale::French, QLocale::France, ";"},
        {QLocale::English, QLocale::UnitedKingdom, ","},
        {QLocale::C, QLocale::AnyTerritory, ","},
    };
    for (const Case& c : cases) {
        const QLocale locale(c.language, c.territory);
        SCOPED_TRACE(locale.name().toStdString());
        LocaleScope scope(locale);
        // Created after the scope has changed the default locale, which is the only way the locale
        // reaches the writer.
        HCsvFileWriter writer;
        EXPECT_EQ(writer.GetOption(QStringLiteral("Separator")), QString::fromLatin1(c.pszSeparator));
        EXPECT_EQ(writer.FormatLine({"a", "b"}), QStringLiteral("\"a\"%1\"b\"\n").arg(c.pszSeparator));
    }
}

TEST(CsvLineTest, TheOptionTableAsTheWritersLeaveIt)
{
    const HCsvFileWriter writer;
    const HWriterOptions expected = {
        {"ErrorCode", "None"}, {"FilePath", ""},  {"FileOpenType", "w"},
        {"Dialog", "ON"},      {"Extension", ".csv"}, {"Filter", "text Files(*.csv)|*.csv||"},
        {"Separator", ","},    {"Quotes", "\""},  {"DataEnd", "\n"},
    };
    EXPECT_EQ(writer.GetOptions(), expected);
    const HTextFileWriter text;
    EXPECT_EQ(text.GetOption(QStringLiteral("Extension")), QStringLiteral(".txt"));
    EXPECT_EQ(text.GetOption(QStringLiteral("Filter")), QStringLiteral("text Files(*.txt)|*.txt||"));
}

// Each case gets a new fixture, so it starts with an empty folder and no dialogs or messages
// counted. The folder is deleted with the fixture.
class FileWriterTest : public testing::Test {
protected:
    QString Path(const char* pszName) const { return m_dir.filePath(QString::fromLatin1(pszName)); }

    QTemporaryDir m_dir;
    HTestFileDialogs m_dialogs;
    HTestMessages m_messages;
};

TEST_F(FileWriterTest, RowsReachTheChosenFileAsQuotedLinesEndingInCrLf)
{
    const QString strPath = Path("radio.csv");
    m_dialogs.Answer(strPath);
    // The file does not exist yet, so Open asks whether to create it.
    m_messages.Answer(IDYES);
    {
        HCsvFileWriter writer;
        ASSERT_TRUE(writer.Open());
        EXPECT_EQ(writer.GetOption(QStringLiteral("FilePath")), strPath);
        EXPECT_TRUE(writer.Write({"a", "", "b"}));
        EXPECT_TRUE(writer.Write({QStringLiteral("Chan-") + QChar(0xE9), "146,52000"}));
        EXPECT_TRUE(writer.Close());
        EXPECT_TRUE(writer.Close());  // a second close does nothing
    }
    // The line feed that FormatLine gives is CR LF on disk, and U+00E9 is the single byte E9, not
    // the two bytes of UTF-8.
    EXPECT_EQ(ReadAll(strPath), QByteArray("\"a\",\"\",\"b\"\r\n\"Chan-\xe9\",\"146,52000\"\r\n"));

    // The Save dialog the user saw.
    ASSERT_EQ(m_dialogs.Count(), 1);
    const HPlatform::HFileDialogRequest& request = m_dialogs.Requests()[0];
    EXPECT_EQ(request.nKind, HPlatform::FILEDIALOG_SAVE);
    EXPECT_EQ(request.strFilter, QStringLiteral("text Files(*.csv)|*.csv||"));
    EXPECT_EQ(request.strDefaultExt, QStringLiteral("csv"));
    EXPECT_EQ(request.nFlags, 0x2006u);
}

TEST_F(FileWriterTest, ATextWriterWritesTheFirstFieldAsItStandsAndBytesModeKeepsLineFeeds)
{
    const QString strText = Path("notes.txt");
    const QString strBytes = Path("bytes.txt");
    {
        HTextFileWriter text;
        text.SetOption(QStringLiteral("Dialog"), QStringLiteral("OFF"));
        text.SetOption(QStringLiteral("FilePath"), strText);
        ASSERT_TRUE(text.Open());
        // A text writer adds neither quotes nor a line end, and the second field never reaches the
        // file.
        EXPECT_TRUE(text.Write({"one\ntwo", "ignored"}));
        HTextFileWriter bytes;
        bytes.SetOption(QStringLiteral("Dialog"), QStringLiteral("OFF"));
        bytes.SetOption(QStringLiteral("FilePath"), strBytes);
        bytes.SetOption(QStringLiteral("FileOpenType"), QStringLiteral("wb"));
        ASSERT_TRUE(bytes.Open());
        EXPECT_TRUE(bytes.Write({"one\ntwo"}));
        // Both are closed by going out of scope.
    }
    // With the dialog off, the FilePath option alone chooses the file.
    EXPECT_EQ(m_dialogs.Count(), 0);
    EXPECT_EQ(ReadAll(strText), QByteArray("one\r\ntwo"));
    EXPECT_EQ(ReadAll(strBytes), QByteArray("one\ntwo"));
}

TEST_F(FileWriterTest, CancellingTheDialogLeavesNoFileAndNoError)
{
    // No answer was prepared, so the dialog counts as cancelled.
    HCsvFileWriter writer;
    EXPECT_FALSE(writer.Open());
    EXPECT_EQ(writer.GetOption(QStringLiteral("ErrorCode")), QStringLiteral("None"));
    EXPECT_EQ(m_messages.Count(), 0);
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(FileWriterTest, ANewFileIsCreatedOnlyWhenTheUserSaysSo)
{
    const QString strPath = Path("new.csv");
    // "No" brings the dialog back; the user then cancels it.
    m_dialogs.Answer(strPath);
    m_messages.Answer(IDNO);
    {
        HCsvFileWriter writer;
        EXPECT_FALSE(writer.Open());
        EXPECT_EQ(writer.GetOption(QStringLiteral("ErrorCode")), QStringLiteral("None"));
    }
    EXPECT_EQ(m_dialogs.Count(), 2);
    // The second dialog opens with the refused name already filled in. It finds no further answer,
    // which is the cancel.
    EXPECT_EQ(m_dialogs.Requests()[1].strInitialName, strPath);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.Boxes()[0].text, strPath + QStringLiteral("\r\nThis file does not exist yet.\r\nDo you want to create it?"));
    EXPECT_EQ(m_messages.Boxes()[0].style, MB_YESNO | MB_ICONQUESTION);
    EXPECT_FALSE(QFile::exists(strPath));

    // An existing file is replaced without that question.
    const QString strOld = Path("old.csv");
    {
        // The inner scope closes this file before the writer opens it.
        QFile file(strOld);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("an older and longer export\r\n");
    }
    m_dialogs.Answer(strOld);
    {
        HCsvFileWriter writer;
        ASSERT_TRUE(writer.Open());
        EXPECT_TRUE(writer.Write({"x"}));
    }
    EXPECT_EQ(m_messages.Count(), 1);
    // The old content was longer than the new line, so any of it left behind would show here.
    EXPECT_EQ(ReadAll(strOld), QByteArray("\"x\"\r\n"));
}

TEST_F(FileWriterTest, AFileThatCannotBeOpenedOrWrittenGivesItsErrorCode)
{
    // The folder is missing, so opening fails even though the user agreed to create the file.
    const QString strMissing = Path("no such folder/radio.csv");
    m_dialogs.Answer(strMissing);
    m_messages.Answer(IDYES);
    HCsvFileWriter refused;
    EXPECT_FALSE(refused.Open());
    EXPECT_EQ(refused.GetOption(QStringLiteral("ErrorCode")), QStringLiteral("00"));
    // The path stays in the options after the failure, so a caller can still name the file.
    EXPECT_EQ(refused.GetOption(QStringLiteral("FilePath")), strMissing);

    // A device that is always full takes nothing.
    HCsvFileWriter full;
    full.SetOption(QStringLiteral("Dialog"), QStringLiteral("OFF"));
    full.SetOption(QStringLiteral("FilePath"), QStringLiteral("/dev/full"));
    // Opening this device succeeds; only writing to it fails, with no space left. The next check
    // wants that failure from Write itself, so a row must not wait in a buffer until the file is
    // closed.
    ASSERT_TRUE(full.Open());
    EXPECT_FALSE(full.Write({"a"}));
    EXPECT_EQ(full.GetOption(QStringLiteral("ErrorCode")), QStringLiteral("01"));
    EXPECT_EQ(m_messages.Count(), 1);  // the create question only: writers show nothing
}

}  // namespace
