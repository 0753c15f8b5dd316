#include <sys/stat.h>
#include <unistd.h>
#include <climits>
#include <cstring>
#include <vector>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "HDamagedIni.h"
#include "HProfile.h"

using namespace HProfile;

namespace {

// A settings file as the classic Windows writer leaves it: CRLF line ends, mixed case,
// a section name with a blank, a value with commas and blanks around the "=".
const char kWindowsIni[] =
    "[Initialize]\r\n"
    "PORT_TYPE=1\r\n"
    "COM_PORT=3\r\n"
    "BaudRate=38400\r\n"
    "Negative=-12\r\n"
    "Trailing=42abc\r\n"
    "Words=abc\r\n"
    "Hex=0x1F\r\n"
    "\r\n"
    "[End Status]\r\n"
    "Model = 5 \r\n"
    "[Main Screen]\r\n"
    "Grid_Width=600,1200,0,845,\r\n";

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_dir.path() + "/QD71Win.ini";
        QFile f(m_path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kWindowsIni);
    }
    QTemporaryDir m_dir;
    QString m_path;
};

TEST_F(ProfileTest, ReadsValuesOfAWindowsWrittenFile)
{
    struct Case { const char* section; const char* key; int def; int expected; };
    const Case cases[] = {
        {"Initialize", "PORT_TYPE", 9, 1},
        {"initialize", "com_port", 9, 3},      // names match without regard to case
        {"INITIALIZE", "BAUDRATE", 9, 38400},
        {"Initialize", "Negative", 9, -12},
        {"Initialize", "Trailing", 9, 42},     // leading digits only
        {"Initialize", "Words", 9, 0},         // no digits: 0, not the default
        {"Initialize", "Hex", 9, 31},
        {"Initialize", "Missing", 9, 9},       // missing key: the default
        {"No Such", "PORT_TYPE", 7, 7},        // missing section: the default
        {"End Status", "Model", 0, 5},         // blanks around the value are dropped
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPrivateProfileInt(c.section, c.key, c.def, m_path), c.expected) << c.section << "/" << c.key;

    EXPECT_EQ(GetPrivateProfileString("main screen", "GRID_WIDTH", "", m_path), "600,1200,0,845,");
    EXPECT_EQ(GetPrivateProfileString("End Status", "Model", "", m_path), "5");
    EXPECT_EQ(GetPrivateProfileString("End Status", "None", "dflt", m_path), "dflt");
    EXPECT_EQ(GetPrivateProfileInt("Initialize", "PORT_TYPE", 4, m_dir.path() + "/absent.ini"), 4);
}

TEST_F(ProfileTest, WritesKeepOtherSectionsAndReadBack)
{
    ASSERT_TRUE(WritePrivateProfileString("Main Screen", "Grid_Width", "10, 20,30,", m_path));
    ASSERT_TRUE(WritePrivateProfileString("initialize", "com_port", "4", m_path));
    ASSERT_TRUE(WritePrivateProfileString("2-Tone Decode", "Grid_Width", "1,2,", m_path));

    EXPECT_EQ(GetPrivateProfileString("Main Screen", "Grid_Width", "", m_path), "10, 20,30,");
    EXPECT_EQ(GetPrivateProfileInt("Initialize", "COM_PORT", 0, m_path), 4);
    EXPECT_EQ(GetPrivateProfileInt("Initialize", "BaudRate", 0, m_path), 38400);
    EXPECT_EQ(GetPrivateProfileString("2-Tone Decode", "Grid_Width", "", m_path), "1,2,");

    // The existing key keeps its written name and is not duplicated.
    QFile f(m_path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_EQ(text.count("COM_PORT="), 1);
    EXPECT_EQ(text.count("com_port"), 0);
    EXPECT_TRUE(text.contains("[End Status]"));
}

TEST_F(ProfileTest, FailedWriteLeavesTheFileWhole)
{
    QFile f(m_path);
    const QByteArray before = [&] { f.open(QIODevice::ReadOnly); QByteArray b = f.readAll(); f.close(); return b; }();
    const QString missingFolder = m_dir.path() + "/no/such/folder/QD71Win.ini";
    EXPECT_FALSE(WritePrivateProfileString("Initialize", "COM_PORT", "2", missingFolder));
    EXPECT_FALSE(QFileInfo::exists(missingFolder));

    // A folder that cannot take the temporary file: the original stays as it was.
    if (geteuid() != 0) {
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(WritePrivateProfileString("Initialize", "COM_PORT", "2", m_path));
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(ProfileTest, DeletesKeysAndSections)
{
    ASSERT_TRUE(DeletePrivateProfileKey("initialize", "PORT_TYPE", m_path));
    EXPECT_FALSE(HasPrivateProfileKey("Initialize", "PORT_TYPE", m_path));
    EXPECT_TRUE(HasPrivateProfileKey("Initialize", "COM_PORT", m_path));
    ASSERT_TRUE(DeletePrivateProfileSection("END STATUS", m_path));
    EXPECT_EQ(GetPrivateProfileInt("End Status", "Model", -1, m_path), -1);
}

// A file read from another until its first write: the user's own copy of a settings file the
// user may not change.
TEST_F(ProfileTest, AFileWithASourceReadsTheSourceUntilTheFirstWriteCopiesIt)
{
    const QString copy = m_dir.path() + "/user/QD71Win.ini";
    QFile source(m_path);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray sourceBytes = source.readAll();
    source.close();
    SetProfileSource(copy, m_path);

    // Reading: the source's values, and no file made.
    EXPECT_EQ(GetPrivateProfileInt("Initialize", "COM_PORT", 0, copy), 3);
    EXPECT_EQ(GetPrivateProfileString("Main Screen", "Grid_Width", "", copy), "600,1200,0,845,");
    EXPECT_TRUE(HasPrivateProfileKey("End Status", "Model", copy));
    EXPECT_FALSE(QFileInfo::exists(copy));

    // Writing a value the source already holds still makes the copy.
    ASSERT_TRUE(QDir().mkpath(m_dir.path() + "/user"));
    EXPECT_TRUE(WritePrivateProfileString("Initialize", "COM_PORT", "3", copy));
    ASSERT_TRUE(QFileInfo::exists(copy));
    EXPECT_TRUE(WritePrivateProfileString("Initialize", "COM_PORT", "7", copy));
    EXPECT_EQ(GetPrivateProfileInt("Initialize", "COM_PORT", 0, copy), 7);
    EXPECT_EQ(GetPrivateProfileInt("Initialize", "BaudRate", 0, copy), 38400);
    EXPECT_EQ(GetPrivateProfileString("Main Screen", "Grid_Width", "", copy), "600,1200,0,845,");
    // The source never changes; from now on the copy is read, whatever the source says.
    QFile after(m_path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), sourceBytes);
    after.close();
    EXPECT_TRUE(WritePrivateProfileString("Initialize", "COM_PORT", "9", m_path));
    EXPECT_EQ(GetPrivateProfileInt("Initialize", "COM_PORT", 0, copy), 7);

    // A delete on a copy not made yet makes it too, without that key.
    const QString other = m_dir.path() + "/user/Other.ini";
    SetProfileSource(other, m_path);
    EXPECT_TRUE(DeletePrivateProfileSection("Main Screen", other));
    EXPECT_FALSE(HasPrivateProfileKey("Main Screen", "Grid_Width", other));
    EXPECT_EQ(GetPrivateProfileInt("Initialize", "COM_PORT", 0, other), 9);

    // Without a source a missing file is empty again.
    SetProfileSource(copy, QString());
    SetProfileSource(other, QString());
    EXPECT_EQ(GetPrivateProfileInt("Initialize", "COM_PORT", -1, m_dir.path() + "/user/Missing.ini"), -1);
}

TEST(ProfileParse, LeadingInteger)
{
    EXPECT_EQ(ParseLeadingInt("  17"), 17);
    EXPECT_EQ(ParseLeadingInt("+8x"), 8);
    EXPECT_EQ(ParseLeadingInt(""), 0);
    EXPECT_EQ(ParseLeadingInt("-"), 0);
    EXPECT_EQ(ParseLeadingInt("4294967295"), -1);  // wraps like a 32-bit unsigned read
    EXPECT_EQ(ParseLeadingInt("-2147483648"), INT_MIN);
    EXPECT_EQ(ParseLeadingInt("-0x80000000"), INT_MIN);
    EXPECT_EQ(ParseLeadingInt("2147483648"), INT_MIN);
    EXPECT_EQ(ParseLeadingInt("-4294967295"), 1);
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// What every name of the damaged files reads as ("<none>" for a missing key).
std::vector<QString> ReadNames(const QString& path)
{
    std::vector<QString> values;
    for (const HIniName& name : DamagedIniNames()) {
        values.push_back(GetPrivateProfileString(name.pszSection, name.pszKey, "<none>", path));
        GetPrivateProfileInt(name.pszSection, name.pszKey, 0, path);
    }
    return values;
}

TEST_F(ProfileTest, ASectionLineWithoutItsBracketNamesTheSectionAndTheFileNeverGrows)
{
    ASSERT_TRUE(WriteAll(m_path, "[Initialize\nCOM_PORT=3"));
    EXPECT_EQ(GetPrivateProfileInt("Initialize", "COM_PORT", -1, m_path), 3);
    ASSERT_TRUE(WritePrivateProfileString("Initialize", "BAUDRATE", "9600", m_path));
    const QByteArray once = ReadAll(m_path);
    EXPECT_EQ(once, "[Initialize]\nCOM_PORT=3\nBAUDRATE=9600\n");
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(WritePrivateProfileString("Initialize", "BAUDRATE", "9600", m_path));
    EXPECT_EQ(ReadAll(m_path), once);
}

// The file is replaced (a new inode) only by a write that changes its bytes: a setting written
// with the value it already has leaves the file alone, while the same write on a damaged file
// still repairs it.
TEST_F(ProfileTest, AWriteThatChangesNoByteLeavesTheFileInPlace)
{
    const auto inode = [this] {
        struct stat st {};
        return ::stat(QFile::encodeName(m_path).constData(), &st) == 0 ? st.st_ino : ino_t{0};
    };
    ASSERT_TRUE(WriteAll(m_path, "[Initialize]\nCOM_PORT=3\n"));
    const ino_t before = inode();
    ASSERT_NE(before, ino_t{0});
    EXPECT_TRUE(WritePrivateProfileString("initialize", "com_port", "3", m_path));
    EXPECT_TRUE(DeletePrivateProfileKey("Initialize", "NoSuchKey", m_path));
    EXPECT_TRUE(DeletePrivateProfileSection("NoSuchSection", m_path));
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(ReadAll(m_path), "[Initialize]\nCOM_PORT=3\n");

    ASSERT_TRUE(WritePrivateProfileString("Initialize", "COM_PORT", "4", m_path));
    EXPECT_NE(inode(), before);
    EXPECT_EQ(ReadAll(m_path), "[Initialize]\nCOM_PORT=4\n");

    ASSERT_TRUE(WriteAll(m_path, "[Initialize\nCOM_PORT=3"));
    ASSERT_TRUE(WritePrivateProfileString("Initialize", "COM_PORT", "3", m_path));
    EXPECT_EQ(ReadAll(m_path), "[Initialize]\nCOM_PORT=3\n");
}

// Damaged files of many seeds: each write of a setting leaves every other key reading as it
// did, and writing the same settings again leaves the file byte-identical.
TEST_F(ProfileTest, DamagedFilesReadTheSameAfterAWriteAndDoNotGrowOnRewrite)
{
    const auto& names = DamagedIniNames();
    for (unsigned seed = 1; seed <= 80; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const QByteArray damaged = DamagedIni(seed);
        ASSERT_TRUE(WriteAll(m_path, damaged));
        const std::vector<QString> before = ReadNames(m_path);

        const size_t nWritten = seed % names.size();
        const HIniName& written = names[nWritten];
        ASSERT_TRUE(WritePrivateProfileString(written.pszSection, written.pszKey, "17", m_path));
        const QByteArray once = ReadAll(m_path);
        std::vector<QString> after = ReadNames(m_path);
        EXPECT_EQ(after[nWritten], "17");
        after[nWritten] = before[nWritten];
        EXPECT_EQ(after, before);
        // The damaged lines are read, not copied: the rewrite adds at most the one key.
        EXPECT_LE(once.size(), damaged.size() + static_cast<qsizetype>(std::strlen(written.pszSection) + std::strlen(written.pszKey) + 64));

        // Every setting written twice, as a run of the program does.
        for (int round = 0; round < 2; ++round)
            for (const HIniName& name : names)
                ASSERT_TRUE(WritePrivateProfileString(name.pszSection, name.pszKey, "5", m_path));
        const QByteArray settled = ReadAll(m_path);
        for (const HIniName& name : names)
            ASSERT_TRUE(WritePrivateProfileString(name.pszSection, name.pszKey, "5", m_path));
        EXPECT_EQ(ReadAll(m_path), settled);
        ASSERT_TRUE(WritePrivateProfileString(written.pszSection, written.pszKey, "17", m_path));
        ASSERT_TRUE(WritePrivateProfileString(written.pszSection, written.pszKey, "5", m_path));
        EXPECT_EQ(ReadAll(m_path), settled);
    }
}

}  // namespace
