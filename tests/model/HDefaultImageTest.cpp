#include <QFile>
#include <QString>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "HAlignSetupFile.h"
#include "HChannels.h"
#include "HDataFile.h"
#include "HGlobals.h"
#include "HHardwareData.h"
#include "HImageChecksum.h"
#include "HImageMap.h"
#include "HMarketingData.h"
#include "HProgramPath.h"
#include "HRecordTestImage.h"
#include "HTestMessages.h"

using namespace HRecordTestImage;

namespace {

Image DefaultImage(int nBand, int nFlag = 0)
{
    Image image = Filled(0xA5);
    GetDefaultImage(nBand, nFlag, image.data());
    return image;
}

// What each built-in image carries, by the band that selects it.
struct ImageCase {
    const char* pszName;
    int nBand;                 // selects the image
    int nStoredBand;           // byte 33 bits 5-7
    BYTE nByte33;
    int nRangeFrom;
    int nRangeTo;
    unsigned nFirmware;        // bytes 0-1
    bool bReadOut;
    const char* pszFile;       // the file beside the program with the same bytes; null: none
};

const ImageCase kImages[] = {
    {"VHF", 0, 0, 0x00, 134000000, 174000000, 0x0100, false, "defaultV.q71"},
    {"VHF read-out", 1, 0, 0x00, 134000000, 174000000, 0x0101, true, nullptr},
    {"UHF A", 2, 2, 0x41, 400000000, 470000000, 0x0101, false, "defaultUA.q71"},
    {"UHF D", 3, 3, 0x61, 450000000, 520000000, 0x0101, false, "defaultUD.q71"},
    {"UHF I", 6, 6, 0xC1, 350000000, 390000000, 0x0101, false, "defaultUI.q71"},
};

std::uint32_t Get32(const Image& image, int nOffset)
{
    return (std::uint32_t{image[nOffset]} << 24) | (std::uint32_t{image[nOffset + 1]} << 16)
        | (std::uint32_t{image[nOffset + 2]} << 8) | image[nOffset + 3];
}

QByteArray Text(const Image& image, int nOffset, int nSize)
{
    return QByteArray(reinterpret_cast<const char*>(image.data()) + nOffset, nSize);
}

Image ReadShippedFile(const char* pszName)
{
    // The build writes the default files beside the programs, the tests' own included.
    QFile file(HPlatform::ProgramDirectory() + QString::fromLatin1(pszName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return Image(bytes.begin(), bytes.end());
}

// The values the rest of the program and the radio sessions expect of every default image.
void ExpectFactoryValues(const Image& image)
{
    EXPECT_EQ(image[HImageMap::FIRMWARE_VARIANT], 5);
    EXPECT_EQ(Get16(image, HImageMap::MODEL_CODE), 0x0610u);
    EXPECT_EQ(Text(image, HImageMap::PROG_PASSWORD, 6), QByteArray(6, '\xFF'));
    EXPECT_EQ(Text(image, HImageMap::POWER_ON_MESSAGE, 8), QByteArray("SELFTEST"));
    EXPECT_EQ(EepromAdjustSum(image.data()), StoredEepromAdjustSum(image.data()));
    EXPECT_EQ(FlashAdjustSum(image.data()), StoredFlashAdjustSum(image.data()));
}

// Loading the channel table and saving it back must not change a byte.
void ExpectChannelRoundTrip(const Image& image)
{
    Image saved = image;
    HChannels channels;
    channels.Load(saved.data());
    channels.Save(saved.data());
    EXPECT_EQ(Differences(image, saved), std::vector<int>());
}

class DefaultImageTest : public ::testing::Test {
protected:
    void SetUp() override { m_nSavedFirmwareType = g_nFirmwareType; }
    void TearDown() override { g_nFirmwareType = m_nSavedFirmwareType; }

private:
    int m_nSavedFirmwareType = 0;
};

TEST_F(DefaultImageTest, EachImageCarriesItsBandAndIdentity)
{
    for (const ImageCase& c : kImages) {
        SCOPED_TRACE(c.pszName);
        const Image image = DefaultImage(c.nBand);
        EXPECT_EQ(image[HImageMap::HARDWARE_BITS], c.nByte33);
        EXPECT_EQ(image[HImageMap::HARDWARE_BITS] >> 5, c.nStoredBand);
        EXPECT_EQ((image[HImageMap::HARDWARE_BITS] >> 3) & 3, 0);   // product type 0
        EXPECT_EQ(Get32(image, HImageMap::FREQUENCY_LOW), static_cast<std::uint32_t>(c.nRangeFrom));
        EXPECT_EQ(Get32(image, HImageMap::FREQUENCY_HIGH), static_cast<std::uint32_t>(c.nRangeTo));
        EXPECT_EQ(Get16(image, HImageMap::FIRMWARE_VERSION), c.nFirmware);
        EXPECT_EQ(image[HImageMap::REGION_CODE], 0);
        ExpectFactoryValues(image);
    }
}

TEST_F(DefaultImageTest, ChannelsAndGroupsOfTheFactoryImages)
{
    for (const ImageCase& c : kImages) {
        SCOPED_TRACE(c.pszName);
        Image image = DefaultImage(c.nBand);
        HChannels channels;
        channels.Load(image.data());
        ASSERT_EQ(channels.GetMaxChannel(), 128);
        ASSERT_EQ(channels.GetMaxGroup(), 8);
        EXPECT_EQ(channels.GetAllocatedChannelCount(), 128);
        for (int g = 0; g < 8; ++g) {
            EXPECT_EQ(channels.GetGroupChannelCount(g), 16);
            EXPECT_TRUE(channels.GroupIsEnable(g));
            EXPECT_EQ(channels.GetGroupText(g, GROUP_TAG), QStringLiteral("GROUP-%1").arg(g + 1, 2, 10, QLatin1Char('0')));
        }
        // One body for all 128 channels, on a frequency inside the band, in use.
        const int nRecord0 = HImageMap::ChannelRecordOffset(0);
        for (int n = 0; n < 128; ++n) {
            const int nRecord = HImageMap::ChannelRecordOffset(n);
            EXPECT_EQ(std::memcmp(&image[nRecord0], &image[nRecord], HImageMap::CHANNEL_NAME_OFFSET), 0) << n;
            EXPECT_TRUE(channels.ChannelIsEnable(n)) << n;
            const QByteArray tag = n == 0 ? QByteArray(" ORVANE ") : " CH-" + QByteArray::number(n + 1).rightJustified(3, '0') + " ";
            EXPECT_EQ(Text(image, nRecord + HImageMap::CHANNEL_NAME_OFFSET, 8), tag) << n;
        }
        const int nRx = channels.GetChannelData(0, CH_RX_FREQUENCY);
        const int nTx = channels.GetChannelData(0, CH_TX_FREQUENCY);
        EXPECT_GE(nRx, c.nRangeFrom);
        EXPECT_LE(nRx, c.nRangeTo);
        EXPECT_EQ(nTx, nRx);
        EXPECT_NE(channels.GetChannelData(0, CH_RX_WORD), 0);   // not the band's fallback
        // The step codes are those the channel step set offers.
        const int nStepSet = channels.GetHardwareData(HHardwareData::STEP_SET);
        EXPECT_GE(nStepSet, 0);
        EXPECT_LE(nStepSet, 2);
        EXPECT_NE(channels.GetHardwareData(HHardwareData::REF_OSC), 0);
        EXPECT_NE(channels.GetHardwareData(HHardwareData::FIRST_IF), 0);
    }
}

TEST_F(DefaultImageTest, EveryImageSurvivesTheChannelTableByteForByte)
{
    for (const ImageCase& c : kImages) {
        SCOPED_TRACE(c.pszName);
        ExpectChannelRoundTrip(DefaultImage(c.nBand));
    }
}

TEST_F(DefaultImageTest, SlotsByBand)
{
    struct Case {
        int nBand;
        int nSameAs;   // the band of the image it must equal
    };
    const Case cases[] = {
        {7, 0},        // none chosen: VHF
        {5, 0},        // low band B: the VHF image of slot 10
        {4, 6},        // low band A: the 350-390 MHz image
        {0x12, 2},     // only the low nibble counts
        {0x17, 0},
        {9, 0},        // a code beyond the table: the VHF image, no stray read
        {15, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Differences(DefaultImage(c.nBand), DefaultImage(c.nSameAs)), std::vector<int>()) << c.nBand;

    // The five images are distinct.
    for (std::size_t i = 0; i < std::size(kImages); ++i) {
        for (std::size_t j = i + 1; j < std::size(kImages); ++j)
            EXPECT_NE(DefaultImage(kImages[i].nBand), DefaultImage(kImages[j].nBand)) << i << " " << j;
    }
    // Every byte of the destination is written, whatever it held.
    Image zeros = Filled(0x00);
    GetDefaultImage(3, 0, zeros.data());
    EXPECT_EQ(zeros, DefaultImage(3));
}

TEST_F(DefaultImageTest, ProductFlagSetsTheDtmfProductType)
{
    struct Case {
        int nBand;
        int nFlag;
        BYTE nByte33;
    };
    const Case cases[] = {
        {0, 1, 0x08},
        {0, 0x101, 0x08},    // the low byte decides
        {0, 2, 0x00},
        {0, 0x100, 0x00},
        {3, 1, 0x69},
    };
    for (const Case& c : cases) {
        const Image image = DefaultImage(c.nBand, c.nFlag);
        EXPECT_EQ(image[HImageMap::HARDWARE_BITS], c.nByte33) << c.nBand << " " << c.nFlag;
        // Nothing else moves.
        EXPECT_EQ(Differences(image, DefaultImage(c.nBand)),
                  c.nByte33 == DefaultImage(c.nBand)[HImageMap::HARDWARE_BITS] ? std::vector<int>() : std::vector<int>{33});
    }
}

TEST_F(DefaultImageTest, ReadOutImageHasErasedAreasAndTheDownloadMarker)
{
    const Image readOut = DefaultImage(1);
    const Image factory = DefaultImage(0);
    const std::pair<int, int> erased[] = {
        {58, 81}, {90, 113}, {122, 145}, {149, 151}, {153, 155}, {157, 159},
        {226, 241}, {8245, 8428}, {8452, 8575}, {9058, 9087},
    };
    for (const auto& [nFirst, nLast] : erased) {
        for (int i = nFirst; i <= nLast; ++i) {
            EXPECT_EQ(readOut[i], 0xFF) << i;
            EXPECT_NE(factory[i], 0xFF) << i;
        }
    }
    EXPECT_EQ(readOut[HImageMap::DOWNLOAD_MARKER], 0xA5);
    EXPECT_EQ(readOut[HImageMap::DOWNLOAD_MARKER + 1], 0x5A);
    EXPECT_NE(Get16(factory, HImageMap::DOWNLOAD_MARKER), 0xA55Au);
}

TEST_F(DefaultImageTest, UhfIKeepsTheUhfDAlignment)
{
    const Image uhfI = DefaultImage(6);
    const Image uhfD = DefaultImage(3);
    const std::pair<int, int> same[] = {
        {HImageMap::ADJUST_DATA, HImageMap::ADJUST_DATA_END - 1},   // byte 33 holds the band
        {HImageMap::ADJUST_GROUPS, HImageMap::ADJUST_GROUPS + 29},
        {HImageMap::TUNING_POINTS, HImageMap::TUNING_POINT_16_FREQUENCY + 1},
        {HImageMap::SHIPPING_ADJUST, HImageMap::SHIPPING_ADJUST + 44},
    };
    for (const auto& [nFirst, nLast] : same) {
        for (int i = nFirst; i <= nLast; ++i)
            EXPECT_EQ(uhfI[i], uhfD[i]) << i;
    }
}

// The files the build ships beside the program.
TEST_F(DefaultImageTest, ShippedFilesAreTheBuiltInImages)
{
    for (const ImageCase& c : kImages) {
        if (c.pszFile == nullptr)
            continue;
        SCOPED_TRACE(c.pszFile);
        const Image file = ReadShippedFile(c.pszFile);
        ASSERT_EQ(file.size(), static_cast<std::size_t>(MEMORY_IMAGE_SIZE));
        EXPECT_EQ(Differences(file, DefaultImage(c.nBand)), std::vector<int>());
    }
}

TEST_F(DefaultImageTest, AusCbFileHasTheAusCbChannelPlan)
{
    Image image = ReadShippedFile("AUS_CB_DEF.Q71");
    ASSERT_EQ(image.size(), static_cast<std::size_t>(MEMORY_IMAGE_SIZE));
    ExpectFactoryValues(image);
    EXPECT_EQ(image[HImageMap::REGION_CODE], HImageMap::REGION_AUS_CB);
    ExpectChannelRoundTrip(image);

    HChannels channels;
    channels.Load(image.data());
    EXPECT_TRUE(channels.IsAusCbModel(0, 0));
    EXPECT_TRUE(g_bAusCbGroupEnable);
    EXPECT_EQ(channels.GetGroupChannelCount(0), 80);
    EXPECT_EQ(channels.GetAllocatedChannelCount(), 128);
    struct Case {
        int nChannel;
        int nRx;
        int nTx;
        int nTxOff;
    };
    const Case cases[] = {
        {0, 476425000, 477175000, 0},    // CB 1, a repeater channel
        {8, 476625000, 476625000, 0},    // CB 9, simplex
        {21, 476950000, 476950000, 1},   // CB 22, receive only
        {39, 477400000, 477400000, 0},   // CB 40
        {40, 476437500, 477187500, 0},   // CB 41, the interleaved channels
        {79, 477412500, 477412500, 0},   // CB 80
        {80, 480100000, 480100000, 0},   // the first ordinary channel
    };
    for (const Case& c : cases) {
        EXPECT_EQ(channels.GetChannelData(c.nChannel, CH_RX_FREQUENCY), c.nRx) << c.nChannel;
        EXPECT_EQ(channels.GetChannelData(c.nChannel, CH_TX_FREQUENCY), c.nTx) << c.nChannel;
        EXPECT_EQ(channels.GetChannelData(c.nChannel, CH_TX_OFF), c.nTxOff) << c.nChannel;
        EXPECT_EQ(channels.GetChannelData(c.nChannel, CH_BANDWIDTH), 0) << c.nChannel;
    }
}

} // namespace

// The alignment set-up files beside the program: one per band that is aligned and per column
// (mobile high, mobile middle, handheld), each the band's factory image with the column's TX
// power and product type and the generator settings of the alignment pages in its tail.
TEST_F(DefaultImageTest, AlignmentSetupFilesAreTheBandsFactoryImagesOfTheirColumn)
{
    struct Case {
        int nBand;
        int nTxPower;
        int nProductType;
        const char* pszFile;  // null: no radio of this kind is aligned
    };
    const Case cases[] = {
        {0, 0, 0, "mvmh.o71"}, {0, 1, 0, "mvmm.o71"}, {0, 0, 2, "hvm.o71"}, {0, 1, 2, "hvm.o71"},
        {2, 0, 0, "muah.o71"}, {2, 1, 1, "muam.o71"}, {2, 0, 2, "hua.o71"},
        {3, 0, 1, "mudh.o71"}, {3, 1, 0, "mudm.o71"}, {3, 1, 2, "hud.o71"},
        {6, 0, 0, "muih.o71"}, {6, 1, 0, "muim.o71"}, {6, 0, 2, "hui.o71"},
        {1, 0, 0, nullptr},    {4, 0, 0, nullptr},    {5, 1, 2, nullptr},  {0, 2, 0, nullptr},
        {7, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "band " << c.nBand << " power " << c.nTxPower << " type " << c.nProductType);
        const QString strName = GetAlignSetupFileName(c.nBand, c.nTxPower, c.nProductType);
        EXPECT_EQ(strName, c.pszFile != nullptr ? QString::fromLatin1(c.pszFile) : QString());
        if (c.pszFile == nullptr)
            continue;
        const Image file = ReadShippedFile(c.pszFile);
        ASSERT_EQ(file.size(), static_cast<std::size_t>(MEMORY_IMAGE_SIZE));
        ExpectFactoryValues(file);
        ExpectChannelRoundTrip(file);

        HHardwareData hardware;
        hardware.Load(file.data());
        EXPECT_EQ(hardware.GetData(HHardwareData::BAND), c.nBand);
        EXPECT_EQ(hardware.GetData(HHardwareData::PRODUCT_TYPE), c.nProductType == 2 ? 2 : 0);
        if (c.nProductType != 2) {
            EXPECT_EQ(hardware.GetData(HHardwareData::TX_POWER), c.nTxPower);
        }
        // The band's alignment, channels and test frequencies; only the hardware byte, its sums
        // and the tail's generator settings tell the file from the band's default image.
        const Image band = DefaultImage(c.nBand);
        for (int i = 6; i < 33; ++i)
            ASSERT_EQ(file[i], band[i]) << "byte " << i;
        for (int i = HImageMap::CHANNEL_RECORDS; i < HImageMap::CHANNEL_RECORDS + 43 * 128; ++i)
            ASSERT_EQ(file[i], band[i]) << "byte " << i;
        EXPECT_EQ(file[12684], 10);    // tight NSQ level, wide
        EXPECT_EQ(file[12687], 0x83);  // threshold NSQ level, wide: -3 dBuV
        EXPECT_EQ(file[12702], 10);    // RX tune level at the high channel
    }
}
