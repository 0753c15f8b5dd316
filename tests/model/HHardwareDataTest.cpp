#include <vector>

#include <gtest/gtest.h>

#include "HBandTables.h"
#include "HHardwareData.h"
#include "HRecordTestImage.h"

using namespace HRecordTestImage;

namespace {

// An image with a distinct value in every hardware field.
Image SampleImage()
{
    Image image = Filled(0);
    image[33] = 0x6D;                // band 3, product 1, bit 2 set, handheld display 1
    image[34] = 0x08;                // mobile display 1
    image[512] = 0x8A;               // step set 2, squelch delay 10
    image[513] = 0x55;               // ACONT 85
    Put16(image, 550, 0x0013);       // reference oscillator 4 (the low 2 bits are not part of it)
    Put16(image, 558, 0xFFFF);
    Put16(image, 566, 0x1004);
    Put16(image, 581, 0xA33C);       // local offset upper, first IF 9020
    Put16(image, 583, 0xFFFF);
    Put16(image, 585, 0x0102);
    image[597] = 0x02;               // DCS RX inverted, TX normal
    image[598] = 0x07;               // squelch release 8
    image[599] = 0x3C;               // attack 3, hysteresis 12
    Put32(image, 12672, 134000000);
    Put32(image, 12676, 174000000);
    return image;
}

struct FieldCase {
    int nId;
    int nExpected;
};

} // namespace

TEST(HardwareData, LoadReadsEveryFieldFromItsPlace)
{
    const Image image = SampleImage();
    HHardwareData hw;
    hw.Load(image.data());
    const FieldCase cases[] = {
        {HHardwareData::TX_POWER, 1},
        {HHardwareData::BAND, 3},
        {HHardwareData::PRODUCT_TYPE, 1},
        {HHardwareData::DISPLAY_HANDHELD, 1},
        {HHardwareData::DISPLAY_MOBILE, 1},
        {HHardwareData::LOCAL_OFFSET, 1},
        {HHardwareData::STEP_SET, 2},
        {HHardwareData::SQ_DELAY, 10},
        {HHardwareData::NSQ_ATTACK, 3},
        {HHardwareData::NSQ_HYSTERESIS, 12},
        {HHardwareData::DCS_RX_POLARITY, 1},
        {HHardwareData::DCS_TX_POLARITY, 0},
        {HHardwareData::KEY_PAD, 1},
        {HHardwareData::REF_OSC, 20000},          // 4 x 5 kHz, read in Hz
        {HHardwareData::FIRST_IF, 45100000},      // 9020 x 5 kHz
        {HHardwareData::SQ_RELEASE, 8},
        {HHardwareData::ACONT_TIMING, 85},
        {HHardwareData::RANGE_FROM, 134000000},
        {HHardwareData::RANGE_TO, 174000000},
        {HHardwareData::REF_OSC_6K25, 0x3FFF},
        {HHardwareData::REF_OSC_2K5, 0x401},
        {HHardwareData::FIRST_IF_6K25, 0x7FFF},
        {HHardwareData::FIRST_IF_2K5, 0x102},
        {HHardwareData::REF_OSC_HZ, 20000},
        {HHardwareData::FIRST_IF_HZ, 45100000},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(hw.GetData(c.nId), c.nExpected) << "field " << c.nId;
    EXPECT_EQ(hw.GetRangeFrom(), 134000000);
    EXPECT_EQ(hw.GetRangeTo(), 174000000);
}

TEST(HardwareData, FreshRecordHoldsZerosAndRejectsOtherIds)
{
    HHardwareData hw;
    for (int id = 0; id < HHardwareData::FIELD_COUNT; ++id)
        EXPECT_EQ(hw.GetData(id), 0) << "field " << id;
    EXPECT_EQ(hw.GetData(-1), -1);
    EXPECT_EQ(hw.GetData(HHardwareData::FIELD_COUNT), -1);
    hw.SetData(HHardwareData::FIELD_COUNT, 5);  // ignored, no write past the values
    EXPECT_EQ(hw.GetData(HHardwareData::FIELD_COUNT - 1), 0);

    // Load replaces the defaults, SetDefault restores them.
    const Image image = SampleImage();
    hw.Load(image.data());
    hw.SetDefault();
    for (int id = 0; id < HHardwareData::FIELD_COUNT; ++id)
        EXPECT_EQ(hw.GetData(id), 0) << "field " << id;
}

// The oscillator and IF are kept in Hz and written in three units, each truncated.
TEST(HardwareData, SaveWritesOscillatorAndIfInEachUnit)
{
    struct Case {
        int nRefHz, nIfHz;
        unsigned nRef5k, nRef6k25, nRef2k5, nIf5k, nIf6k25, nIf2k5;
    };
    const Case cases[] = {
        {12800000, 45100000, 2560, 2048, 5120, 9020, 7216, 18040},
        // Not multiples: every unit truncates (2560.9, 2048.8, 5121.99 ...).
        {12804999, 45104999, 2560, 2048, 5121, 9020, 7216, 18041},
        {0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Image image = Filled(0xFF);
        HHardwareData hw;
        hw.Load(image.data());
        hw.SetData(HHardwareData::REF_OSC, c.nRefHz);
        hw.SetData(HHardwareData::FIRST_IF, c.nIfHz);
        hw.Save(image.data());
        // 14-bit forms in bits 2-15: the two low bits of the word are kept.
        EXPECT_EQ(Get16(image, 550), (c.nRef5k << 2) | 3) << c.nRefHz;
        EXPECT_EQ(Get16(image, 558), (c.nRef6k25 << 2) | 3) << c.nRefHz;
        EXPECT_EQ(Get16(image, 566), (c.nRef2k5 << 2) | 3) << c.nRefHz;
        // 15-bit forms in bits 0-14: the top bit (the local offset at 581) is kept.
        EXPECT_EQ(Get16(image, 581), c.nIf5k | 0x8000) << c.nIfHz;
        EXPECT_EQ(Get16(image, 583), c.nIf6k25 | 0x8000) << c.nIfHz;
        EXPECT_EQ(Get16(image, 585), c.nIf2k5 | 0x8000) << c.nIfHz;
        // The record keeps the derived forms it wrote.
        EXPECT_EQ(hw.GetData(HHardwareData::REF_OSC_6K25), static_cast<int>(c.nRef6k25));
        EXPECT_EQ(hw.GetData(HHardwareData::FIRST_IF_2K5), static_cast<int>(c.nIf2k5));
    }
}

// One bit is the TX power on a mobile and the key pad on a handheld; Save writes the one that
// matters for the product type.
TEST(HardwareData, SaveMirrorsTheSharedBitByProductType)
{
    struct Case {
        int nProduct, nTxPower, nKeyPad;
        int nBit;
    };
    const Case cases[] = {
        {0, 1, 0, 1}, {0, 0, 1, 0}, {1, 1, 0, 1}, {1, 0, 1, 0},
        {2, 1, 0, 0}, {2, 0, 1, 1}, {3, 1, 0, 0}, {3, 0, 1, 1},
    };
    for (const Case& c : cases) {
        Image image = Filled(0);
        HHardwareData hw;
        hw.SetData(HHardwareData::PRODUCT_TYPE, c.nProduct);
        hw.SetData(HHardwareData::TX_POWER, c.nTxPower);
        hw.SetData(HHardwareData::KEY_PAD, c.nKeyPad);
        hw.Save(image.data());
        EXPECT_EQ((image[33] >> 2) & 1, c.nBit) << "product " << c.nProduct << " tx " << c.nTxPower;
        EXPECT_EQ(hw.GetData(HHardwareData::TX_POWER), c.nBit);
        EXPECT_EQ(hw.GetData(HHardwareData::KEY_PAD), c.nBit);
    }
}

TEST(HardwareData, SquelchReleaseIsStoredOneBelowItsValue)
{
    struct Case {
        BYTE nStored;
        int nValue;
    };
    const Case cases[] = {{0x00, 1}, {0x07, 8}, {0x3F, 64}, {0xFF, 256}};
    for (const Case& c : cases) {
        Image image = Filled(0);
        image[598] = c.nStored;
        HHardwareData hw;
        hw.Load(image.data());
        EXPECT_EQ(hw.GetData(HHardwareData::SQ_RELEASE), c.nValue);
        image[598] = 0xAA;
        hw.Save(image.data());
        EXPECT_EQ(image[598], c.nStored);
    }
}

// Saving all zeros over 0xFF clears exactly the bits the fields own.
TEST(HardwareData, SaveTouchesOnlyTheFieldBits)
{
    Image image = Filled(0xFF);
    HHardwareData hw;
    hw.SetData(HHardwareData::SQ_RELEASE, 1);  // stored as 0
    hw.Save(image.data());

    Image expected = Filled(0xFF);
    const struct {
        int nOffset;
        BYTE nCleared;
    } fieldBits[] = {
        {33, 0xFF}, {34, 0x08}, {512, 0xDF}, {513, 0xFF}, {550, 0xFF}, {551, 0xFC},
        {558, 0xFF}, {559, 0xFC}, {566, 0xFF}, {567, 0xFC}, {581, 0xFF}, {582, 0xFF},
        {583, 0x7F}, {584, 0xFF}, {585, 0x7F}, {586, 0xFF}, {597, 0x03}, {598, 0xFF},
        {599, 0xFF},
    };
    for (const auto& f : fieldBits)
        expected[f.nOffset] = static_cast<BYTE>(~f.nCleared);
    for (int i = 12672; i < 12680; ++i)
        expected[i] = 0;
    EXPECT_EQ(Differences(image, expected), std::vector<int>{});
}

// On any image, Load then Save rewrites only the 6.25 and 2.5 kHz forms, which Save derives
// from the 5 kHz ones; a second round leaves every byte as it was.
TEST(HardwareData, LoadSaveKeepsNoisyImages)
{
    for (unsigned nSeed : {1u, 2u, 3u, 4u}) {
        const Image original = Noisy(nSeed);
        Image image = original;
        HHardwareData hw;
        hw.Load(image.data());
        hw.Save(image.data());

        Image masked = image;
        Image maskedOriginal = original;
        for (int nWord : {558, 566})  // bits 2-15
            for (Image* p : {&masked, &maskedOriginal}) {
                (*p)[nWord] = 0;
                (*p)[nWord + 1] &= 0x03;
            }
        for (int nWord : {583, 585})  // bits 0-14
            for (Image* p : {&masked, &maskedOriginal}) {
                (*p)[nWord] &= 0x80;
                (*p)[nWord + 1] = 0;
            }
        EXPECT_EQ(Differences(masked, maskedOriginal), std::vector<int>{}) << "seed " << nSeed;

        const Image once = image;
        HHardwareData again;
        again.Load(image.data());
        again.Save(image.data());
        EXPECT_EQ(Differences(image, once), std::vector<int>{}) << "seed " << nSeed;
    }
}

TEST(HardwareData, TextsOfBandAndProduct)
{
    struct Case {
        int nBand, nStepSet, nProduct;
        const char* pszBand;
        const char* pszProduct;
    };
    const Case cases[] = {
        {0, 1, 0, "VHF 2.5k", "Mobile"},
        {0, 0, 1, "VHF", "Mobile(DTMF Receiver)"},
        {0, 3, 2, "VHF", "Handheld"},       // only step set 1 marks 2.5 kHz
        {2, 1, 3, "UHF A", "Not Used"},     // and only on VHF
        {1, 0, 0, "Not Defined", "Mobile"},
        {4, 0, 0, "Low Band A", "Mobile"},
        {5, 0, 0, "Low Band B", "Mobile"},
        {6, 0, 0, "UHF I", "Mobile"},
        {7, 1, 4, "", ""},                  // no names
        {-1, 0, -1, "", ""},
    };
    for (const Case& c : cases) {
        HHardwareData hw;
        hw.SetData(HHardwareData::BAND, c.nBand);
        hw.SetData(HHardwareData::STEP_SET, c.nStepSet);
        hw.SetData(HHardwareData::PRODUCT_TYPE, c.nProduct);
        EXPECT_EQ(hw.GetText(HHardwareData::BAND), QString::fromLatin1(c.pszBand)) << c.nBand;
        EXPECT_EQ(hw.GetText(HHardwareData::PRODUCT_TYPE), QString::fromLatin1(c.pszProduct)) << c.nProduct;
        EXPECT_EQ(hw.GetText(HHardwareData::STEP_SET), QString());
    }
}

TEST(HardwareData, BandLimitsFollowTheBand)
{
    struct Case {
        int nBand, nFrom, nTo;
    };
    const Case cases[] = {
        {0, 134000000, 174000000}, {1, 0, 0}, {2, 400000000, 470000000}, {3, 450000000, 520000000},
        {4, 29700000, 40000000}, {5, 40000000, 54000000}, {6, 350000000, 390000000}, {7, 0, 0},
        {8, 0, 0},
    };
    for (const Case& c : cases) {
        HHardwareData hw;
        hw.SetData(HHardwareData::RANGE_FROM, 1);
        hw.SetData(HHardwareData::RANGE_TO, 2);
        hw.SetData(HHardwareData::BAND, c.nBand);
        hw.SetBandLimits();
        EXPECT_EQ(hw.GetRangeFrom(), c.nFrom) << c.nBand;
        EXPECT_EQ(hw.GetRangeTo(), c.nTo) << c.nBand;
    }
}

TEST(HardwareData, DisplayTypeThatMattersDependsOnProduct)
{
    struct Case {
        int nProduct, nHandheld, nMobile, nExpected;
    };
    const Case cases[] = {{0, 1, 0, 0}, {1, 0, 1, 1}, {2, 1, 0, 1}, {3, 0, 1, 0}};
    for (const Case& c : cases) {
        HHardwareData hw;
        hw.SetData(HHardwareData::PRODUCT_TYPE, c.nProduct);
        hw.SetData(HHardwareData::DISPLAY_HANDHELD, c.nHandheld);
        hw.SetData(HHardwareData::DISPLAY_MOBILE, c.nMobile);
        EXPECT_EQ(hw.GetDisplayType(), c.nExpected) << c.nProduct;
    }
}

TEST(HardwareData, ItemTablesDescribeEachCombo)
{
    HHardwareData hw;
    // Explicit lists: (field, rows, first text, value of the last row).
    struct ListCase {
        int nId, nRows;
        const char* pszFirst;
        const char* pszLast;
        int nLastValue;
    };
    const ListCase lists[] = {
        {HHardwareData::TX_POWER, 2, "High", "Middle", 1},
        {HHardwareData::BAND, 6, "VHF", "UHF I", 6},
        {HHardwareData::PRODUCT_TYPE, 2, "Mobile", "Mobile(DTMF Rcv)", 1},
        {HHardwareData::DISPLAY_HANDHELD, 2, "Non-LCD Type", "13Seg LCD Type", 1},
        {HHardwareData::DISPLAY_MOBILE, 2, "LED Type", "LCD Type", 1},
        {HHardwareData::LOCAL_OFFSET, 2, "Lower", "Upper", 1},
        {HHardwareData::STEP_SET, 3, "5,6.25kHz", "10,12.5kHz", 2},
        {HHardwareData::NSQ_ATTACK, 16, "5  msec", "80  msec", 15},
        {HHardwareData::DCS_RX_POLARITY, 2, "Normal", "Inverted", 1},
        {HHardwareData::DCS_TX_POLARITY, 2, "Normal", "Inverted", 1},
        {HHardwareData::KEY_PAD, 2, "16key", "4key", 1},
    };
    for (const ListCase& c : lists) {
        const HComboItemTable* t = hw.GetItemTable(c.nId);
        const HComboItem* items = hw.GetItemList(c.nId);
        ASSERT_NE(t, nullptr);
        ASSERT_NE(items, nullptr);
        EXPECT_EQ(t->nType, 6) << c.nId;
        ASSERT_EQ(t->nCount, c.nRows) << c.nId;
        EXPECT_STREQ(items[0].szText, c.pszFirst);
        EXPECT_STREQ(items[c.nRows - 1].szText, c.pszLast);
        EXPECT_EQ(items[c.nRows - 1].nValue, c.nLastValue);
    }
    // The attack times run 5 msec apart with the position as the value.
    const HComboItem* attack = hw.GetItemList(HHardwareData::NSQ_ATTACK);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(QString::fromLatin1(attack[k].szText), QStringLiteral("%1  msec").arg(5 * (k + 1)));
        EXPECT_EQ(attack[k].nValue, k);
    }
    // Bands: Low A, Low B and UHF I are never offered; 1 has no entry.
    const HComboItem* bands = hw.GetItemList(HHardwareData::BAND);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(bands[k].bEnable != 0, bands[k].nValue <= 3) << bands[k].szText;
    for (int k = 0; k < 6; ++k)
        EXPECT_NE(bands[k].nValue, 1);

    // Numeric lists: (field, count, start, step, unit); their item list is the dummy row.
    struct NumericCase {
        int nId, nCount, nStart, nStep;
        const char* pszUnit;
    };
    const NumericCase numerics[] = {
        {HHardwareData::SQ_DELAY, 27, 50, 10, "msec"},
        {HHardwareData::NSQ_HYSTERESIS, 16, 0, 10, ""},
    };
    for (const NumericCase& c : numerics) {
        const HComboItemTable* t = hw.GetItemTable(c.nId);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->nType, 7);
        EXPECT_EQ(t->nCount, c.nCount);
        EXPECT_STREQ(t->szFirstText, "");
        EXPECT_EQ(t->nStart, c.nStart);
        EXPECT_EQ(t->nStep, c.nStep);
        EXPECT_STREQ(t->szUnit, c.pszUnit);
        EXPECT_EQ(t->nDecimal, 0);
        EXPECT_STREQ(hw.GetItemList(c.nId)[0].szText, "Dummy");
    }
    EXPECT_EQ(hw.GetItemTable(HHardwareData::COMBO_FIELD_COUNT), nullptr);
    EXPECT_EQ(hw.GetItemList(-1), nullptr);
}

TEST(BandTables, ChannelStepsByCodeAndSet)
{
    struct Case {
        int nCode, nSet, nHz;
    };
    const Case cases[] = {
        {0, 0, 5000}, {0, 1, 5000}, {0, 2, 10000},
        {1, 0, 6250}, {1, 1, 6250}, {1, 2, 12500},
        {2, 0, 2500}, {2, 2, 2500}, {3, 1, 1250}, {3, 2, 1250},
        // An erased page reads set 3: it counts as set 0 and stays inside the table.
        {0, 3, 5000}, {1, 3, 6250}, {2, 3, 2500}, {3, 3, 1250}, {1, -1, 6250},
        // A code of 255 is what the 2-bit field stores as 3.
        {255, 2, 1250},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HBandTables::GetChannelStep(c.nCode, c.nSet), c.nHz) << c.nCode << "/" << c.nSet;
    EXPECT_EQ(HBandTables::StepSetColumn(3), 0);
    EXPECT_EQ(HBandTables::StepSetColumn(2), 2);
}

TEST(BandTables, DefaultReceiveFrequencyByBand)
{
    const int expected[] = {154100000, 0, 440100000, 480100000, 0, 0, 0, 0};
    for (int nBand = 0; nBand < HBandTables::BAND_COUNT; ++nBand)
        EXPECT_EQ(HBandTables::GetBandDefaultFrequency(nBand), expected[nBand]) << nBand;
    EXPECT_EQ(HBandTables::GetBandDefaultFrequency(-1), 0);
    EXPECT_EQ(HBandTables::GetBandDefaultFrequency(8), 0);
}
