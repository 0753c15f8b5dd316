/*
 * Tests the option, miscellaneous and programming password records by loading them from a radio
 * image, changing fields, saving, and comparing bytes. Some saves reach further than a record's
 * own fields: a changed option unit also rewrites the channel records, and the power-on channel is
 * converted with the group sizes found in the image. Selection lists depend on global firmware and
 * region values, and the initial password on a settings file. A shared fixture puts the settings
 * file name back after each test.
 */
#include <QString>
#include <array>

#include <gtest/gtest.h>

#include "HChannelTestImage.h"
#include "HGlobals.h"
#include "HImageMap.h"
#include "HMiscData.h"
#include "HOptionData.h"
#include "HProfile.h"
#include "HProgPasswordData.h"
#include "HTempDir.h"

using namespace HChannelTestImage;
using HRecordTestImage::Differences;

namespace {

// Base of the tests in this group. A new object is made for each test, so m_globals is constructed
// before SetUp runs and destroyed after TearDown. The profile name needs the explicit restore
// because one test points it at a file in a temporary directory.
class SettingsRecords : public ::testing::Test {
protected:
    void SetUp() override { m_strProfile = HProfile::GetProfileName(); }
    void TearDown() override { HProfile::SetProfileName(m_strProfile); }

private:
    HSavedGlobals m_globals;
    QString m_strProfile;
};

// ---- Option unit ----

TEST_F(SettingsRecords, OptionUnitCodeFromItsParts)
{
    struct Case {
        int a, b, c;
        int nCode;
    };
    // Part C counts only in the 4 / 2 combination, where 1 adds 512 to 265 and gives 777; with 4 /
    // 7 / 5 it is ignored and the code is 14. Part A 3 gives 3 whatever the other parts hold. A
    // value of 12 acts like 4, with which it shares its low three bits.
    for (const Case k : {Case{4, 2, 0, 265}, Case{4, 2, 1, 777}, Case{4, 1, 0, 8}, Case{6, 7, 0, 14},
                         Case{6, 6, 0, 13}, Case{6, 3, 0, 6}, Case{3, 5, 9, 3}, Case{0, 0, 0, 0}, Case{4, 7, 5, 14},
                         Case{12, 2, 0, 265}}) {
        SCOPED_TRACE(k.a * 100 + k.b * 10 + k.c);
        EXPECT_EQ(HOptionData::CalcOptionUnitCode(k.a, k.b, k.c), k.nCode);
    }
}

TEST_F(SettingsRecords, OptionUnitCodeIntoItsParts)
{
    struct Case {
        int nCode;
        int a, b, c;        // before
        int a2, b2, c2;     // after
    };
    // The parts are passed by reference and are both input and output. Codes 265 and 777 set all
    // three, while the other codes here leave C as it was: code 10 turns 6, 0, 3 into 4, 3, 3.
    // Part B becomes 0 for code 3.
    for (const Case k : {Case{265, 0, 0, 5, 4, 2, 0}, Case{777, 0, 0, 0, 4, 2, 1}, Case{10, 6, 0, 3, 4, 3, 3},
                         Case{13, 6, 0, 3, 6, 6, 3}, Case{8, 1, 5, 2, 4, 1, 2}, Case{3, 4, 4, 2, 3, 0, 2},
                         Case{0, 7, 7, 7, 0, 0, 7}}) {
        SCOPED_TRACE(k.nCode);
        int a = k.a, b = k.b, c = k.c;
        HOptionData::SplitOptionUnitCode(k.nCode, a, b, c);
        EXPECT_EQ(a, k.a2);
        EXPECT_EQ(b, k.b2);
        EXPECT_EQ(c, k.c2);
    }
}

// The signalling type and the encryption of every channel record in the image.
std::array<int, 128> SignallingTypes(const Image& image)
{
    std::array<int, 128> a{};
    // The type is in bits 5 and 6 of the fifth byte of a record, so channel 0 is read from 1536 +
    // 4 = 1540, and a byte of 0x60 gives 3.
    for (int n = 0; n < 128; ++n)
        a[static_cast<std::size_t>(n)] = (image[HImageMap::ChannelRecordOffset(n) + 4] >> 5) & 3;
    return a;
}
std::array<int, 128> Encryption(const Image& image)
{
    std::array<int, 128> a{};
    // Encryption uses bits 4 and 5 of byte 26 of the record, which for channel 0 is offset 1562.
    for (int n = 0; n < 128; ++n)
        a[static_cast<std::size_t>(n)] = (image[HImageMap::ChannelRecordOffset(n) + 26] >> 4) & 3;
    return a;
}

TEST_F(SettingsRecords, OptionUnitChangesRewriteTheChannels)
{
    Image image = PlausibleImage(HRadio{});
    // Part A takes the low three bits and part B the top three. The mask 0x18 keeps bits 3 and 4,
    // which belong to neither.
    image[34] = static_cast<BYTE>((image[34] & 0x18) | 4 | (1 << 5));   // parts 4 / 1: code 8
    std::array<int, 128> aZero{};
    std::array<int, 128> aOne{};
    std::array<int, 128> aThree{};
    aOne.fill(1);
    aThree.fill(3);

    HOptionData option;
    option.Load(image.data());
    // The channels are rewritten only on a change, so the starting code must be certain before a
    // new one is set.
    ASSERT_EQ(option.GetData(HOptionData::OPTION_UNIT), 8);
    option.SetData(HOptionData::OPTION_UNIT, 265);
    option.Save(image.data());
    // 0xE7 hides the two bits between the parts; 4 and 2 << 5 together give 0x44.
    EXPECT_EQ(image[34] & 0xE7, 4 | (2 << 5));
    EXPECT_EQ(SignallingTypes(image), aOne);

    // All steps work on the same image, and a new record loads what the previous one saved. Load
    // is what gives Save an old code to compare with, so the order of the steps matters.
    HOptionData back;
    back.Load(image.data());
    EXPECT_EQ(back.GetData(HOptionData::OPTION_UNIT), 265);
    back.SetData(HOptionData::OPTION_UNIT, 8);
    back.Save(image.data());
    // Going back from 265 to 8 must undo the effect, setting signalling type 0 in all 128
    // channels.
    EXPECT_EQ(SignallingTypes(image), aZero);

    HOptionData encryption;
    encryption.Load(image.data());
    // Code 3 sets encryption 3 in all channels, and the later move to code 1 clears it again.
    encryption.SetData(HOptionData::OPTION_UNIT, 3);
    encryption.Save(image.data());
    EXPECT_EQ(Encryption(image), aThree);
    HOptionData plain;
    plain.Load(image.data());
    plain.SetData(HOptionData::OPTION_UNIT, 1);
    plain.Save(image.data());
    EXPECT_EQ(Encryption(image), aZero);
}

TEST_F(SettingsRecords, UnchangedOptionRecordWritesItsBytesBack)
{
    // Random option bytes, the option unit in one of its stored forms (parts A 4 / B 2 keep
    // any part C); the channels are not rewritten, so nothing else moves either.
    for (const unsigned nSeed : {31u, 32u, 33u, 34u}) {
        SCOPED_TRACE(nSeed);
        Image image = HRecordTestImage::Noisy(nSeed);
        image[34] = static_cast<BYTE>((image[34] & 0x18) | 4 | (2 << 5));
        // The copy is taken after byte 34 has been set, so that this preparation does not count as
        // a difference.
        const Image before = image;
        HOptionData option;
        option.Load(image.data());
        option.Save(image.data());
        EXPECT_EQ(Differences(before, image), std::vector<int>{});
    }
    // Parts that are not a stored form of their code are rewritten to it, and only they.
    Image image = HRecordTestImage::Noisy(35);
    image[34] = static_cast<BYTE>((image[34] & 0x18) | 0 | (5 << 5));   // A 0, B 5: code 0
    const Image before = image;
    HOptionData option;
    option.Load(image.data());
    option.Save(image.data());
    // Load turns A 0 / B 5 into code 0, and splitting code 0 gives B 0. The old part B is
    // therefore lost, but no other byte may change.
    EXPECT_EQ(Differences(before, image), std::vector<int>{34});
    EXPECT_EQ(image[34] & 0xE7, 0);
}

TEST_F(SettingsRecords, OptionUnitListsByFirmware)
{
    for (const int nFirmware : {141, 142}) {
        // The global is set before the record is constructed and its list fetched, so the enable
        // flags reflect this firmware.
        g_nFirmwareVersion = nFirmware;
        HOptionData option;
        const HComboItem* pItems = option.GetItemList(HOptionData::OPTION_UNIT_A);
        // The list has 14 items for both firmware versions. Items 12 and 13 are disabled and not
        // removed for 141, so positions in the list stay the same.
        ASSERT_EQ(option.GetItemTable(HOptionData::OPTION_UNIT_A)->nCount, 14);
        EXPECT_STREQ(pItems[12].szText, "NPH-274");
        EXPECT_EQ(pItems[12].nValue, 254);
        EXPECT_EQ(pItems[13].nValue, 255);
        EXPECT_EQ(pItems[12].bEnable, nFirmware > 141 ? 1 : 0);
        EXPECT_EQ(pItems[13].bEnable, nFirmware > 141 ? 1 : 0);
        EXPECT_EQ(pItems[2].bEnable, 0);   // MDC1200
    }
    HOptionData option;
    // An id without an item table gives null, whereas LIGHTING still has a list, starting with the
    // entry "Dummy".
    EXPECT_EQ(option.GetItemTable(12), nullptr);
    EXPECT_STREQ(option.GetItemList(HOptionData::LIGHTING)->szText, "Dummy");
    EXPECT_STREQ(option.GetItemList(HOptionData::DIMMER)[3].szText, "DM3");
    EXPECT_EQ(option.GetItemTable(HOptionData::OPTION_BOARD_KEY)->nType, 1);
    // These are the values of a record that was never loaded.
    EXPECT_EQ(option.GetData(HOptionData::LCD_CONTRAST), 8);
    EXPECT_EQ(option.GetData(HOptionData::DIMMER), 3);
}

// ---- Miscellaneous ----

TEST_F(SettingsRecords, PowerOnChannelIsAbsoluteInTheRecord)
{
    Image image = PlausibleImage(HRadio{});   // groups of 10, 20, 30, 5
    // The group number is in the low five bits of byte 146; the upper three are kept, as Save must
    // keep them too.
    image[146] = static_cast<BYTE>((image[146] & 0xE0) | 2);
    image[147] = 5;
    HMiscData misc;
    misc.Load(image.data());
    // The image stores the channel within its group. Group 2 starts after 10 + 20 = 30 channels,
    // so a stored 5 becomes 35 in the record.
    EXPECT_EQ(misc.GetData(HMiscData::POWER_ON_CHANNEL), 35);
    const Image before = image;
    misc.Save(image.data());
    EXPECT_EQ(image[147], 5);
    EXPECT_EQ(Differences(before, image), std::vector<int>{});
    // The record still holds the absolute channel after it was saved.
    EXPECT_EQ(misc.GetData(HMiscData::POWER_ON_CHANNEL), 35);
    // Save subtracts the start of the group that is set at that moment: channel 12 in group 1,
    // which starts at 10, is stored as 2.
    misc.SetData(HMiscData::POWER_ON_GROUP, 1);
    misc.SetData(HMiscData::POWER_ON_CHANNEL, 12);
    misc.Save(image.data());
    EXPECT_EQ(image[146] & 0x1F, 1);
    EXPECT_EQ(image[147], 2);
}

TEST_F(SettingsRecords, ErasedPowerOnGroupSurvivesTheRoundTrip)
{
    Image image = PlausibleImage(HRadio{});
    // All eight sizes are equal, so the order of the size bytes does not matter here.
    for (int g = 0; g < 8; ++g)
        image[50 + g] = 16;   // 8 groups of 16 channels
    image[146] = 0xFF;        // group 31
    image[147] = 0xFF;
    const Image before = image;
    HMiscData misc;
    misc.Load(image.data());
    EXPECT_EQ(misc.GetData(HMiscData::POWER_ON_GROUP), 31);
    // Group 31 does not exist, so all eight groups are added up: 8 * 16 = 128. Save must subtract
    // the same 128 to get back to 0xFF; a sum that ran on past the eighth group would spoil both
    // results.
    EXPECT_EQ(misc.GetData(HMiscData::POWER_ON_CHANNEL), 255 + 128);
    misc.Save(image.data());
    EXPECT_EQ(Differences(before, image), std::vector<int>{});
}

TEST_F(SettingsRecords, MiscellaneousRecordWritesRandomBytesBack)
{
    for (const unsigned nSeed : {41u, 42u, 43u, 44u, 45u}) {
        SCOPED_TRACE(nSeed);
        // Group sizes are random here as well, so Load and Save must use the same sum for whatever
        // group number turns up.
        Image image = HRecordTestImage::Noisy(nSeed);
        const Image before = image;
        HMiscData misc;
        misc.Load(image.data());
        misc.Save(image.data());
        EXPECT_EQ(Differences(before, image), std::vector<int>{});
    }
}

TEST_F(SettingsRecords, UploadClearsTheDefaultSplit)
{
    Image image = PlausibleImage(HRadio{});
    HMiscData misc;
    misc.Load(image.data());
    EXPECT_EQ(misc.GetData(HMiscData::DEFAULT_SPLIT), 600000);
    misc.ResetAfterUpload(image.data());
    // 600000 is 0x927C0, whose low word 0x27C0 is stored at 12682. It is still there because the
    // reset reaches the image only with the next Save.
    EXPECT_EQ(HRecordTestImage::Get16(image, 12682), 600000u & 0xFFFF);   // only the record changes
    misc.Save(image.data());
    for (int i = 12680; i < 12684; ++i)
        EXPECT_EQ(image[i], 0) << i;
}

TEST_F(SettingsRecords, PowerOnChannelOnTheAusCbModel)
{
    Image image = PlausibleImage(AusCbRadio());   // group 0 is channels 0-9
    HMiscData misc;
    misc.Load(image.data());
    // The channel check below depends on the radio being the AUS CB one, so the test stops if the
    // region value is not 10.
    ASSERT_EQ(g_nFirmwareType, 10);
    struct Case {
        int nChannel;
        BOOL bResult;
        int nGroup;
    };
    // A refused channel can still report its group: 8 and 9 are refused but give group 0. Channel
    // 13 is refused without a group, and nGroup then keeps the -1 it was given.
    for (const Case c : {Case{8, FALSE, 0}, Case{9, FALSE, 0}, Case{7, TRUE, 0}, Case{42, TRUE, 2},
                         Case{13, FALSE, -1}, Case{12, TRUE, 1}}) {
        int nGroup = -1;
        EXPECT_EQ(misc.CheckPowerOnChannel(c.nChannel, nGroup), c.bResult) << c.nChannel;
        EXPECT_EQ(nGroup, c.nGroup) << c.nChannel;
    }
    // The same channel 8 is accepted with the ordinary image, so its refusal comes from the radio
    // model and not from the channel number.
    Image normal = PlausibleImage(HRadio{});
    HMiscData other;
    other.Load(normal.data());
    int nGroup = -1;
    EXPECT_TRUE(other.CheckPowerOnChannel(8, nGroup));
    EXPECT_EQ(nGroup, 0);
}

TEST_F(SettingsRecords, MiscellaneousListsByRadio)
{
    struct Case {
        int nFirmware;
        int nRegion;
        BOOL bAusCbGroup;
        int nHornCount;
        const char* pszSecond;
        int bSecondEnabled;
    };
    // The horn list grows from 8 to 12 items between firmware 212 and 213, whatever the region.
    // The second power-on item is named by the region, and the AUS CB flag controls it only for
    // region 10: with region 0 it stays enabled although the flag is FALSE.
    for (const Case c : {Case{212, 0, TRUE, 8, "Group 1", 1}, Case{213, 0, FALSE, 12, "Group 1", 1},
                         Case{213, 10, TRUE, 12, "AUS CB", 1}, Case{150, 10, FALSE, 8, "AUS CB", 0}}) {
        SCOPED_TRACE(c.nFirmware * 100 + c.nRegion);
        g_nFirmwareVersion = c.nFirmware;
        g_nFirmwareType = c.nRegion;
        g_bAusCbGroupEnable = c.bAusCbGroup;
        HMiscData misc;
        EXPECT_EQ(misc.GetItemTable(HMiscData::HORN_ALERT_HIGH)->nCount, c.nHornCount);
        const HComboItem* pHorn = misc.GetItemList(HMiscData::HORN_ALERT_HIGH);
        EXPECT_EQ(pHorn[0].nValue, 255);
        // First and last value are the same in both list lengths, so the longer list differs in
        // between, where it begins with 1 second instead of 10.
        EXPECT_EQ(pHorn[c.nHornCount - 1].nValue, 2047);
        EXPECT_STREQ(pHorn[1].szText, c.nHornCount == 12 ? "1 sec" : "10 sec");
        const HComboItem* pPowerOn = misc.GetItemList(HMiscData::POWER_ON_CONDITION);
        EXPECT_STREQ(pPowerOn[1].szText, c.pszSecond);
        EXPECT_EQ(pPowerOn[1].bEnable, c.bSecondEnabled);
    }
    HMiscData misc;
    // Id 18 has no item table and gives null. The checks after it read the table and the starting
    // values of a record that was not loaded.
    EXPECT_EQ(misc.GetItemTable(18), nullptr);
    EXPECT_EQ(misc.GetItemTable(HMiscData::ARTS_TX_TIME)->nStart, 250);
    EXPECT_EQ(misc.GetItemTable(HMiscData::POWER_ON_KEY_LOCK)->nType, 3);
    EXPECT_EQ(misc.GetData(HMiscData::HORN_ALERT_LOW), 255);
    EXPECT_EQ(misc.GetData(HMiscData::USER_LED_OFF), 20);
}

// ---- Programming password ----

TEST_F(SettingsRecords, PasswordInTheImage)
{
    Image image = HRecordTestImage::Filled(0);
    // Bit 2 of byte 708 is the enable flag. The digits follow from 715 as codes, 14 for "*" and 15
    // for "#". The 0xFF at 718 ends the text, so the 5 after it is not read.
    image[708] = 0x04;
    image[715] = 0x01;
    image[716] = 0x0E;
    image[717] = 0x0F;
    image[718] = 0xFF;
    image[719] = 0x05;
    HProgPasswordData password;
    password.Load(image.data());
    EXPECT_EQ(password.GetData(HProgPasswordData::ENABLED), 1);
    EXPECT_EQ(password.GetText(0), QStringLiteral("1*#"));
    password.SetText(0, QStringLiteral("AD09"));
    password.SetData(HProgPasswordData::ENABLED, 0);
    password.Save(image.data());
    EXPECT_EQ(image[708], 0x00);
    // Letters are stored as 10 to 13 and the places after the fourth digit are filled with 0, so
    // no old code remains behind a shorter password.
    const BYTE kStored[6] = {10, 13, 0, 9, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(image[715 + i], kStored[i]) << i;
    EXPECT_EQ(image[721], 0);

    // Valid digit codes come back byte for byte from random bytes around them.
    for (const unsigned nSeed : {51u, 52u, 53u}) {
        // Masking to the low nibble leaves codes 0 to 15, which all stand for a digit. An unmasked
        // byte such as 0xFF would end the text early and the rest could not come back unchanged.
        Image noisy = HRecordTestImage::Noisy(nSeed);
        for (int i = 715; i < 721; ++i)
            noisy[i] &= 0x0F;
        const Image before = noisy;
        HProgPasswordData record;
        record.Load(noisy.data());
        record.Save(noisy.data());
        EXPECT_EQ(Differences(before, noisy), std::vector<int>{});
    }
}

TEST_F(SettingsRecords, StartingPasswordComesFromTheSettingsFile)
{
    HTempProgramDir dir;
    const QString strIni = dir.File(QStringLiteral("QD71Win.ini"));
    // The file name must be set before a record is constructed, because the constructor reads the
    // starting password from it. The file has no such setting yet, so the first record gets the
    // delivered password.
    HProfile::SetProfileName(strIni);
    EXPECT_EQ(HProgPasswordData().GetText(0), QStringLiteral("7C29#5"));
    HProfile::WritePrivateProfileString(QStringLiteral("Initialize"), QString::fromLatin1(HProgPasswordData::DEFAULT_PASSWORD_KEY),
                                        QStringLiteral("1234AB*#"), strIni);
    HProgPasswordData password;
    // The setting has eight characters and the record takes the first six.
    EXPECT_EQ(password.GetText(0), QStringLiteral("1234AB"));
    EXPECT_EQ(password.GetData(HProgPasswordData::ENABLED), 1);
    Image image = HRecordTestImage::Filled(0xFF);
    password.Save(image.data());
    const BYTE kStored[6] = {1, 2, 3, 4, 10, 11};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(image[715 + i], kStored[i]) << i;
    // Only the enable bit is written, so the other bits of this byte keep their 1s from the fill.
    EXPECT_EQ(image[708], 0xFF);

    // A setting the radio could not store falls back to the delivered password.
    for (const char* pszBad : {"12X4AB", "12", "ab cd!"}) {
        HProfile::WritePrivateProfileString(QStringLiteral("Initialize"), QString::fromLatin1(HProgPasswordData::DEFAULT_PASSWORD_KEY),
                                            QString::fromLatin1(pszBad), strIni);
        EXPECT_EQ(HProgPasswordData().GetText(0), QStringLiteral("7C29#5")) << pszBad;
    }
    // Lower-case letters are accepted and turned into capitals, so they are not a reason to fall
    // back.
    HProfile::WritePrivateProfileString(QStringLiteral("Initialize"), QString::fromLatin1(HProgPasswordData::DEFAULT_PASSWORD_KEY),
                                        QStringLiteral("12ab*#"), strIni);
    EXPECT_EQ(HProgPasswordData().GetText(0), QStringLiteral("12AB*#"));
}

} // namespace
