/*
 * Exercises the identity record of a radio image through its Load, Get, Set and Save methods.
 * Images start from a constant or pseudo-random fill, a few bytes are set, and results are
 * compared both as decoded values and as raw bytes. The conversions covered are decimal digits
 * packed in nibbles, a serial number squeezed from eight characters into four bytes, and a model
 * prefix that is derived on Load and not stored. Comparing whole images after Save shows that
 * bytes outside the record stay as they were.
 */
#include <vector>

#include <gtest/gtest.h>

#include "HMarketingData.h"
#include "HRecordTestImage.h"

using namespace HRecordTestImage;

TEST(MarketingData, LoadReadsIdentityFields)
{
    // Zero fill matters for the prefix: byte 33 stays 0, which is band 0, and together with model
    // code 0x610 that gives "4B".
    Image image = Filled(0);
    // The firmware version and market application are packed decimal, so 0x0147 reads as 147,
    // while the model code is taken as a plain binary number.
    Put16(image, 0, 0x0147);
    Put16(image, 764, 0x1234);
    Put16(image, 502, 0x0610);
    image[741] = 6;
    image[3] = 10;
    // The high nibble is the first character and the low nibble selects the letter: 0x1D gives "1"
    // and code 13. The other three bytes give two hexadecimal digits each.
    image[506] = 0x1D;
    image[507] = 0x2F;
    image[508] = 0x00;
    image[509] = 0xAB;
    HMarketingData m;
    m.Load(image.data());
    EXPECT_EQ(m.GetData(HMarketingData::FIRMWARE_VERSION), 147);
    EXPECT_EQ(m.GetData(HMarketingData::MARKET_APPLICATION), 1234);
    EXPECT_EQ(m.GetData(HMarketingData::MODEL_CODE), 0x610);
    EXPECT_EQ(m.GetData(HMarketingData::CUSTOMIZE_CODE), 6);
    EXPECT_EQ(m.GetData(HMarketingData::REGION_CODE), 10);
    // The second character is a letter (13 is "Q"), the others hexadecimal digits.
    EXPECT_EQ(m.GetText(HMarketingData::SERIAL_NUMBER), QStringLiteral("1Q2F00AB"));
    EXPECT_EQ(m.GetText(HMarketingData::MODEL_PREFIX), QStringLiteral("4B"));
    // Asking for a text field as a number gives -1, and asking for a number as text gives an empty
    // string.
    EXPECT_EQ(m.GetData(HMarketingData::SERIAL_NUMBER), -1);
    EXPECT_EQ(m.GetText(HMarketingData::REGION_CODE), QString());
}

TEST(MarketingData, FreshRecordIsEmpty)
{
    HMarketingData m;
    for (int id = 0; id < HMarketingData::VALUE_COUNT; ++id)
        EXPECT_EQ(m.GetData(id), 0) << id;
    EXPECT_EQ(m.GetText(HMarketingData::SERIAL_NUMBER), QString());
    EXPECT_EQ(m.GetText(HMarketingData::MODEL_PREFIX), QString());
}

// The prefix comes from the band of the same image and the model code; the first match wins.
TEST(MarketingData, ModelPrefixFromBandAndModelCode)
{
    struct Case {
        int nBand;
        unsigned nModelCode;
        const char* pszPrefix;
    };
    // Both parts must match: model code 0x890 has a prefix on band 2 but not on band 0, and 0x611
    // has none at all. Unknown pairs give "**" instead of an empty text.
    const Case cases[] = {
        {0, 0x610, "4B"}, {2, 0x610, "4C"}, {3, 0x610, "4C"}, {6, 0x610, "4C"},
        {2, 0x890, "4F"}, {0, 0x890, "**"}, {4, 0x610, "**"}, {7, 0x610, "**"},
        {1, 0x610, "**"}, {2, 0x611, "**"},
    };
    for (const Case& c : cases) {
        Image image = Filled(0);
        // The band sits in the top three bits, so band 2 makes the byte 0x5F. The five set bits
        // below would change the result if Load failed to mask them out.
        image[33] = static_cast<BYTE>(c.nBand << 5 | 0x1F);  // the other hardware bits are noise
        Put16(image, 502, c.nModelCode);
        HMarketingData m;
        m.Load(image.data());
        EXPECT_EQ(m.GetText(HMarketingData::MODEL_PREFIX), QString::fromLatin1(c.pszPrefix))
            << c.nBand << " " << c.nModelCode;
    }
}

// Above 9999 the market application is clamped on Load only; Save writes what it holds.
TEST(MarketingData, MarketApplicationClampsOnLoad)
{
    struct Case {
        unsigned nStored;
        int nLoaded;
    };
    // Nibbles above 9 still count with their decimal weight: 0xA000 is 10 * 1000 = 10000, just
    // over the limit, so it loads as 9999.
    const Case cases[] = {{0x9999, 9999}, {0xFFFF, 9999}, {0xA000, 9999}, {0x0000, 0}, {0x0042, 42}};
    for (const Case& c : cases) {
        Image image = Filled(0);
        Put16(image, 764, c.nStored);
        HMarketingData m;
        m.Load(image.data());
        EXPECT_EQ(m.GetData(HMarketingData::MARKET_APPLICATION), c.nLoaded) << c.nStored;
    }

    Image image = Filled(0);
    HMarketingData m;
    // A value of 12345 is over the limit but stays untouched in the record through Save. Reloading
    // gives 9999; had the leading digit been dropped on the way, it would give 2345.
    m.SetData(HMarketingData::MARKET_APPLICATION, 12345);
    m.Save(image.data());
    EXPECT_EQ(m.GetData(HMarketingData::MARKET_APPLICATION), 12345);
    HMarketingData again;
    again.Load(image.data());
    EXPECT_EQ(again.GetData(HMarketingData::MARKET_APPLICATION), 9999);
}

// Save completes a short serial number from "1C000000" and keeps the completed text.
TEST(MarketingData, SerialNumberIsCompletedAndPacked)
{
    struct Case {
        const char* pszText;
        const char* pszKept;
        BYTE bytes[4];
    };
    // Missing characters are taken from the same position of the default, so "5" becomes
    // "5C000000" and "4F12" gets four zeros. The letter has its own code and is not a hexadecimal
    // digit: B is 0, C is 1, F is 4, N is 12, Q is 13 and S is 15. That is why "4F12" packs to
    // 0x44 0x12.
    const Case cases[] = {
        {"", "1C000000", {0x11, 0x00, 0x00, 0x00}},
        {"1B000000", "1B000000", {0x10, 0x00, 0x00, 0x00}},
        {"4F12", "4F120000", {0x44, 0x12, 0x00, 0x00}},
        {"2Q", "2Q000000", {0x2D, 0x00, 0x00, 0x00}},
        {"9Sabcdef", "9Sabcdef", {0x9F, 0xAB, 0xCD, 0xEF}},
        {"7N9", "7N900000", {0x7C, 0x90, 0x00, 0x00}},
        {"5", "5C000000", {0x51, 0x00, 0x00, 0x00}},
        // A lower-case letter is stored as its capital, not as another letter's code.
        {"1b000000", "1B000000", {0x10, 0x00, 0x00, 0x00}},
        {"3q", "3Q000000", {0x3D, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        // The 0xEE fill makes a byte that Save skipped stand out from the zeros expected in many
        // cases.
        Image image = Filled(0xEE);
        HMarketingData m;
        m.SetText(HMarketingData::SERIAL_NUMBER, QString::fromLatin1(c.pszText));
        m.Save(image.data());
        EXPECT_EQ(m.GetText(HMarketingData::SERIAL_NUMBER), QString::fromLatin1(c.pszKept)) << c.pszText;
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(image[506 + j], c.bytes[j]) << c.pszText << " byte " << j;

        HMarketingData back;
        back.Load(image.data());
        // Packing loses the case of the hexadecimal digits: "9Sabcdef" stays as typed in the saved
        // record but comes back from the image as "9SABCDEF".
        EXPECT_EQ(back.GetText(HMarketingData::SERIAL_NUMBER), QString::fromLatin1(c.pszKept).toUpper()) << c.pszText;
    }
}

TEST(MarketingData, SaveWritesOnlyItsBytes)
{
    Image image = Filled(0xFF);
    HMarketingData m;
    m.SetData(HMarketingData::FIRMWARE_VERSION, 146);
    m.SetData(HMarketingData::MARKET_APPLICATION, 2013);
    m.SetData(HMarketingData::MODEL_CODE, 0x890);
    m.SetData(HMarketingData::CUSTOMIZE_CODE, 7);
    m.SetData(HMarketingData::REGION_CODE, 10);
    m.SetText(HMarketingData::MODEL_PREFIX, QStringLiteral("4F"));  // not stored
    m.Save(image.data());

    Image expected = Filled(0xFF);
    Put16(expected, 0, 0x0146);
    expected[3] = 10;
    Put16(expected, 502, 0x0890);
    // No serial number was set, so Save stores the completed default "1C000000", whose letter code
    // 1 gives a first byte of 0x11.
    Put32(expected, 506, 0x11000000);
    expected[741] = 7;
    Put16(expected, 764, 0x2013);
    EXPECT_EQ(Differences(image, expected), std::vector<int>{});
}

TEST(MarketingData, LoadSaveKeepsNoisyImages)
{
    for (unsigned nSeed : {11u, 12u, 13u}) {
        Image original = Noisy(nSeed);
        // BCD numbers hold decimal digits (an erased 0xFFFF is not kept, by design).
        MakeBcd(original, 0, 2);
        MakeBcd(original, 764, 2);
        // With decimal digits the market application is at most 9999, so the clamp in Load does
        // not alter it. The random serial bytes must survive too, which needs their letter codes
        // to convert back to the same nibble.
        Image image = original;
        HMarketingData m;
        m.Load(image.data());
        m.Save(image.data());
        EXPECT_EQ(Differences(image, original), std::vector<int>{}) << "seed " << nSeed;
    }
}
