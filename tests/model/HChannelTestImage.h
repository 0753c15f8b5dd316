#pragma once
// Radios for the channel-table tests: a base image with the hardware, marketing, tuning and
// common values the channel rules read (every other byte random), and a plausible image whose
// 128 channels and 8 groups were set up through the channel table and saved once.
#include <QString>
#include <algorithm>
#include <array>

#include "HChannels.h"
#include "HGlobals.h"
#include "HRecordTestImage.h"

namespace HChannelTestImage {

// The program-wide values that loading a channel table sets, kept as a test found them.
class HSavedGlobals {
public:
    HSavedGlobals()
    {
        std::copy(std::begin(g_aGroupVoteFlag), std::end(g_aGroupVoteFlag), m_aVoteFlag.begin());
        std::copy(std::begin(g_aGroupVoteMode), std::end(g_aGroupVoteMode), m_aVoteMode.begin());
        g_nHiddenMode = 0;
    }
    ~HSavedGlobals()
    {
        g_nFirmwareVersion = m_nFirmware;
        g_nMarketType = m_nMarket;
        g_nFirmwareType = m_nType;
        g_nHiddenMode = m_nHiddenMode;
        g_nGridGroup = m_nGridGroup;
        g_bAusCbGroupEnable = m_bAusCb;
        std::copy(m_aVoteFlag.begin(), m_aVoteFlag.end(), std::begin(g_aGroupVoteFlag));
        std::copy(m_aVoteMode.begin(), m_aVoteMode.end(), std::begin(g_aGroupVoteMode));
    }
    HSavedGlobals(const HSavedGlobals&) = delete;
    HSavedGlobals& operator=(const HSavedGlobals&) = delete;

private:
    int m_nFirmware = g_nFirmwareVersion;
    int m_nMarket = g_nMarketType;
    int m_nType = g_nFirmwareType;
    int m_nHiddenMode = g_nHiddenMode;
    int m_nGridGroup = g_nGridGroup;
    BOOL m_bAusCb = g_bAusCbGroupEnable;
    std::array<int, GROUP_VOTE_FLAGS> m_aVoteFlag{};
    std::array<int, GROUP_VOTE_MODES> m_aVoteMode{};
};

using HRecordTestImage::Image;
using HRecordTestImage::Put16;
using HRecordTestImage::Put32;

struct HRadio {
    int nBand = 0;               // VHF
    int nProductType = 0;        // mobile
    int nDisplay = 1;            // LCD: 128 channels, 8 groups
    int nStepSet = 0;
    int nLocalOffset = 0;        // lower
    int nFirstIfHz = 45100000;
    int nRangeFrom = 134000000;
    int nRangeTo = 174000000;
    int nSplitHz = 600000;
    unsigned nFirmwareBcd = 0x0147;
    int nCustomize = 7;          // radio type 8: vote groups on this firmware
    int nRegion = 0;             // 10: the AUS CB model
    int nRxTuneRefUnits = 1500;  // 150.0 MHz
    int nRxTuneValue = 100;
    int nRxTuneSlopeUp = 12;
    int nRxTuneSlopeDown = 7;
    unsigned nSeed = 71;
};

// The AUS CB model: region code 10, no customize code.
inline HRadio AusCbRadio()
{
    HRadio radio;
    radio.nRegion = 10;
    radio.nCustomize = 0xFF;
    return radio;
}

inline BYTE SignMagnitude(int v)
{
    return static_cast<BYTE>(v < 0 ? (0x80 | -v) : v);
}

// Random bytes with the values the channel table depends on put in place.
inline Image BaseImage(const HRadio& r)
{
    Image image = HRecordTestImage::Noisy(r.nSeed);
    image[1] = static_cast<BYTE>(r.nFirmwareBcd & 0xFF);
    image[0] = static_cast<BYTE>(r.nFirmwareBcd >> 8);
    image[3] = static_cast<BYTE>(r.nRegion);
    image[741] = static_cast<BYTE>(r.nCustomize);
    Put16(image, 26, static_cast<unsigned>(r.nRxTuneRefUnits));
    image[28] = static_cast<BYTE>(r.nRxTuneValue);
    image[29] = static_cast<BYTE>(r.nRxTuneSlopeUp);
    image[30] = static_cast<BYTE>(r.nRxTuneSlopeDown);
    image[33] = static_cast<BYTE>((r.nBand << 5) | (r.nProductType << 3) | (r.nProductType > 1 ? r.nDisplay : 0));
    // Option unit parts A and B cleared: option code 0.
    image[34] = static_cast<BYTE>((image[34] & 0x10) | (r.nProductType > 1 ? 0 : (r.nDisplay << 3)));
    image[42] &= 0x80;
    image[512] = static_cast<BYTE>((r.nStepSet << 6) | (image[512] & 0x3F));
    Put16(image, 581, static_cast<unsigned>((r.nLocalOffset << 15) | (r.nFirstIfHz / 5000)));
    Put32(image, 12672, static_cast<std::uint32_t>(r.nRangeFrom));
    Put32(image, 12676, static_cast<std::uint32_t>(r.nRangeTo));
    Put32(image, 12680, static_cast<std::uint32_t>(r.nSplitHz));

    // Tuning points 3 MHz apart from 130 MHz (and the band's own span on UHF), small column values.
    const int nFirstUnits = r.nBand == 0 ? 1300 : r.nRangeFrom / 100000 - 50;
    for (int k = 0; k < 16; ++k) {
        const int p = 12306 + 15 * k;
        Put16(image, p, static_cast<unsigned>(nFirstUnits + 30 * k));
        for (int c = 0; c < 6; ++c)
            image[p + 2 + c] = SignMagnitude((k + c) % 9 - 4);
        image[p + 8] = static_cast<BYTE>(((k % 8) << 3) | ((k + 3) % 8));
        image[p + 9] = static_cast<BYTE>((((k + 1) % 8) << 3) | ((k + 5) % 8));
        image[p + 10] = static_cast<BYTE>(((k % 16) << 4) | ((15 - k) % 16));
        image[p + 11] = SignMagnitude(k - 8);
        image[p + 12] = static_cast<BYTE>(100 + k);
        image[p + 13] = SignMagnitude(3 - k);
        image[p + 14] = SignMagnitude(k / 2);
    }
    Put16(image, 12546, static_cast<unsigned>(nFirstUnits + 30 * 16));
    return image;
}

// The channel table of BaseImage(r) set up as a dealer would leave it: four groups of 10, 20,
// 30 and 5 channels (65 allocated), tags in capitals, a frequency, tones and options on every
// channel, and the result saved into the image.
inline Image PlausibleImage(const HRadio& r)
{
    Image image = BaseImage(r);
    HChannels channels;
    channels.Load(image.data());
    static constexpr int kCounts[8] = {10, 20, 30, 5, 0, 0, 0, 0};
    for (int g = 0; g < 8; ++g) {
        channels.SetGroupChannelCount(g, kCounts[g]);
        channels.SetGroupText(g, GROUP_TAG, QString::asprintf("GROUP-%02d", g + 1));
        channels.SetGroupData(g, GROUP_SCAN_VOTE, g == 2 ? 7 : g % 4);
        channels.SetGroupData(g, GROUP_PRIORITY, g == 1 ? 2 : GROUP_NO_PRIORITY);
    }
    const double dFirstMHz = r.nBand == 0 ? 146.0 : r.nRangeFrom / 1e6 + 1.0;
    for (int n = 0; n < HChannels::CHANNEL_MAX; ++n) {
        channels.SetChannelData(n, CH_IN_USE, n == 0 || n == 13 ? 0 : 1);
        channels.SetChannelText(n, CH_TAG, QString::asprintf("CHAN %03d", n + 1));
        channels.SetChannelDataText(n, CH_RX_FREQUENCY, QString::asprintf("%.5f", dFirstMHz + 0.0125 * n));
        static const char* const kDecode[] = {"C-88.5", "D-023 B", "-----", "D-754 I"};
        static const char* const kEncode[] = {"C-100.0", "D-025 I", "-----", "C-254.1"};
        static const char* const kTable[] = {"C-151.4", "D-754", "-----", "D-000"};
        channels.SetChannelDataText(n, CH_DEC_KIND, QString::fromLatin1(kDecode[n % 4]));
        if (n % 3 == 0)
            channels.SetChannelDataText(n, CH_ENC_KIND, QString::fromLatin1(kEncode[(n / 3) % 4]));
        channels.SetChannelDataText(n, CH_TABLE_KIND, QString::fromLatin1(kTable[(n / 2) % 4]));
        channels.SetChannelData(n, CH_BANDWIDTH, n % 3);
        channels.SetChannelData(n, CH_POWER_LOW, n % 3);
        channels.SetChannelData(n, CH_SQUELCH, n % 13);
        channels.SetChannelData(n, CH_SIG_TYPE, n % 5 == 1 ? 2 : 0);
        channels.SetChannelData(n, CH_SIG_NUMBER, n % 5 == 1 ? 1 + n % 7 : 0);
        channels.SetChannelData(n, CH_SCAN, n % 2);
        channels.SetChannelData(n, CH_TX_LOCK, n % 11 == 0 ? 1 : 0);
        channels.SetChannelData(n, CH_RX_TUNE_LOCK, n % 7 == 0 ? 1 : 0);
        channels.SetChannelData(n, CH_TX_DEVIATION_TUNING, -(n % 5));
    }
    channels.Save(image.data());
    return image;
}

} // namespace HChannelTestImage
