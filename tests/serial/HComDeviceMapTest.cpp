/*
 * Checks how COM port numbers and Linux device files are matched. A number is looked up as a
 * symbolic link in the ports folder and, where there is none, by a fixed naming; a device name is
 * turned back into a number by the fixed naming. The lookups take no folder argument, so the tests
 * that look up a number create an HTempProgramDir first and put their links there.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include "HComDeviceMap.h"
#include "HTempDir.h"

namespace {

TEST(HComDeviceMapTest, FixedNamingCoversThreeFamiliesOfThirtyTwo)
{
    HTempProgramDir dir;  // no ports folder
    struct Case {
        int nPort;
        const char* pszDevice;
    };
    // Each family counts its devices from 0, so port 64 is device 64 - 33 = 31 of ttyUSB.
    const Case cases[] = {
        {0, ""},
        {1, "/dev/ttyS0"},
        {32, "/dev/ttyS31"},
        {33, "/dev/ttyUSB0"},
        {64, "/dev/ttyUSB31"},
        {65, "/dev/ttyACM0"},
        {96, "/dev/ttyACM31"},
        {97, ""},
        {256, ""},
        {257, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nPort);
        EXPECT_EQ(HComDeviceMap::DevicePath(c.nPort), QString::fromLatin1(c.pszDevice));
        // A port without a device has no name to convert back.
        if (*c.pszDevice != '\0') {
            EXPECT_EQ(HComDeviceMap::StandardPortNumber(QString::fromLatin1(c.pszDevice)), c.nPort);
        }
    }
}

TEST(HComDeviceMapTest, OnlyExactDeviceNamesHaveAStandardNumber)
{
    struct Case {
        const char* pszDevice;
        int nPort;
    };
    // 0 means no standard number. ttyUSB3 gives 33 + 3 = 36, while ttyACM32 lies just past the
    // last device of its family.
    const Case cases[] = {
        {"/dev/ttyUSB3", 36}, {"/dev/ttyACM32", 0}, {"/dev/ttyS01", 0}, {"/dev/ttyUSB", 0},
        {"/dev/ttyS-1", 0},   {"/dev/pts/3", 0},    {"ttyS3", 0},       {"/dev/ttyS3x", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszDevice);
        EXPECT_EQ(HComDeviceMap::StandardPortNumber(QString::fromLatin1(c.pszDevice)), c.nPort);
    }
}

TEST(HComDeviceMapTest, ALinkInThePortsFolderWinsEvenWhenItLeadsNowhere)
{
    HTempProgramDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.File("ports")));
    QFile device(dir.File("device"));
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    device.close();
    ASSERT_TRUE(QFile::link(dir.File("device"), dir.File("ports/com33")));
    ASSERT_TRUE(QFile::link(dir.File("missing"), dir.File("ports/com120")));
    // Names DevicePath never looks up, and a plain file that is no link.
    ASSERT_TRUE(QFile::link(dir.File("device"), dir.File("ports/com05")));
    ASSERT_TRUE(QFile::link(dir.File("device"), dir.File("ports/com0")));
    ASSERT_TRUE(QFile::link(dir.File("device"), dir.File("ports/com257")));
    ASSERT_TRUE(QFile::link(dir.File("device"), dir.File("ports/COM6")));
    QFile plain(dir.File("ports/com9"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    const QString strDevice = QFileInfo(dir.File("device")).canonicalFilePath();
    EXPECT_EQ(HComDeviceMap::DevicePath(33), strDevice);
    // canonicalFilePath is empty for a file that does not exist, so the dangling link is compared
    // with its cleaned target path instead.
    EXPECT_EQ(HComDeviceMap::DevicePath(120), QDir::cleanPath(dir.File("missing")));
    EXPECT_EQ(HComDeviceMap::DevicePath(34), QStringLiteral("/dev/ttyUSB1"));
    EXPECT_EQ(HComDeviceMap::DevicePath(5), QStringLiteral("/dev/ttyS4"));
    EXPECT_EQ(HComDeviceMap::DevicePath(6), QStringLiteral("/dev/ttyS5"));
    EXPECT_EQ(HComDeviceMap::DevicePath(9), QStringLiteral("/dev/ttyS8"));
    // In numeric order: sorted by name, com120 would come before com33.
    EXPECT_EQ(HComDeviceMap::LinkedPortNumbers(), (std::vector<int>{33, 120}));
}

}  // namespace
