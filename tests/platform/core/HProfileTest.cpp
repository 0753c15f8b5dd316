#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

TEST(ProfileParse, LeadingInteger)
{
    EXPECT_EQ(ParseLeadingInt("  17"), 17);
    EXPECT_EQ(ParseLeadingInt("+8x"), 8);
    EXPECT_EQ(ParseLeadingInt(""), 0);
    EXPECT_EQ(ParseLeadingInt("-"), 0);
    EXPECT_EQ(ParseLeadingInt("4294967295"), -1);  // wraps like a 32-bit unsigned read
}

}  // namespace
