#pragma once
// Radios for the grid tests: an image with the identity, hardware, option unit and groups the
// main view looks at, its channels tagged "CHAN-nnn" by their number, and the program-wide values
// the view sets kept as a test found them.
#include <QString>
#include <algorithm>
#include <array>
#include <vector>

#include "../model/HChannelTestImage.h"
#include "HChannels.h"
#include "HGlobals.h"
#include "HMainWindowLinks.h"
#include "HOptionData.h"

namespace HGridTestImage {

// The main window as the view sees it: it hands out the image.
class HFakeFrame : public HMainWindowLinks {
public:
    BYTE* GetMainMemory() override { return m_pImage; }
    QWidget* GetMainView() override { return nullptr; }
    BOOL IsAusCbModel() override { return FALSE; }
    int GetSignallingType() override { return 0; }
    void UpdateSignallingType() override { ++m_nSignallingUpdates; }
    void SetTagColumnRequest(int) override {}
    BOOL NewImage(int, int) override { return FALSE; }

    BYTE* m_pImage = nullptr;
    int m_nSignallingUpdates = 0;
};

// The values the channel table sets, and those the view sets besides; the column groups all
// shown and the hidden mode off while a test runs.
class HSavedGlobals : public HChannelTestImage::HSavedGlobals {
public:
    HSavedGlobals() : m_aItemVisible(std::to_array(g_aItemVisible))
    {
        std::fill(std::begin(g_aItemVisible), std::end(g_aItemVisible), 1);
    }
    ~HSavedGlobals()
    {
        g_bModified = m_bModified;
        g_nComPort = m_nComPort;
        g_strPrinterName = m_strPrinter;
        std::copy(m_aItemVisible.begin(), m_aItemVisible.end(), std::begin(g_aItemVisible));
    }

private:
    BOOL m_bModified = g_bModified;
    int m_nComPort = g_nComPort;
    QString m_strPrinter = g_strPrinterName;
    std::array<int, ITEM_GROUP_COUNT> m_aItemVisible;
};

using Image = std::vector<BYTE>;

struct HRadio {
    unsigned nFirmwareBcd = 0x0145;
    int nCustomize = 7;           // radio type 8
    int nRegion = 0;              // 10: the AUS CB model
    int nBand = 0;
    int nProductType = 0;         // mobile
    int nDisplay = 1;             // 0: no display, 8 channels in one group
    int nOptionUnit = 0;
    std::array<int, 8> aCounts = {10, 20, 30, 5, 0, 0, 0, 0};
    unsigned nVoteGroups = 0;     // bit g: group g is a vote group
    unsigned nUnusedChannels = 0; // bit n (n < 32): channel n is not in use
    bool bAusCbGroupOff = false;  // the AUS CB group switched off
    BYTE nByte2 = 0;
};

inline HRadio AusCbRadio()
{
    HRadio radio;
    radio.nRegion = 10;
    radio.nCustomize = 0xFF;
    radio.aCounts = {50, 20, 0, 0, 0, 0, 0, 0};
    return radio;
}

// The group's channels are tagged "CHAN-nnn" with their number.
inline Image MakeImage(const HRadio& r)
{
    Image image(MEMORY_IMAGE_SIZE, 0);
    image[0] = static_cast<BYTE>(r.nFirmwareBcd >> 8);
    image[1] = static_cast<BYTE>(r.nFirmwareBcd & 0xFF);
    image[2] = r.nByte2;
    image[3] = static_cast<BYTE>(r.nRegion);
    image[741] = static_cast<BYTE>(r.nCustomize);
    int a = 0, b = 0, c = 0;
    HOptionData::SplitOptionUnitCode(r.nOptionUnit, a, b, c);
    image[33] = static_cast<BYTE>((r.nBand << 5) | (r.nProductType << 3) | (r.nProductType > 1 ? r.nDisplay : 0));
    image[34] = static_cast<BYTE>((b << 5) | (r.nProductType > 1 ? 0 : (r.nDisplay << 3)) | a);
    image[42] = static_cast<BYTE>(c);
    // Groups without VTS and scan (flags stored inverted), so that a vote flag makes a vote group.
    image[148] = 0xFF;
    image[156] = 0xFF;
    image[746] = static_cast<BYTE>(~r.nVoteGroups);
    // The VHF range the typed frequencies are held to (PC-only tail).
    HRecordTestImage::Put32(image, 12672, 134000000u);
    HRecordTestImage::Put32(image, 12676, 174000000u);
    // Serial number "12345678".
    image[506] = 0x12;
    image[507] = 0x34;
    image[508] = 0x56;
    image[509] = 0x78;

    HChannels channels;
    channels.Load(image.data());
    for (int g = 0; g < 8; ++g) {
        channels.SetGroupChannelCount(g, r.aCounts[g]);
        channels.SetGroupText(g, GROUP_TAG, QString::asprintf("GROUP-%02d", g + 1));
    }
    for (int n = 0; n < HChannels::CHANNEL_MAX; ++n) {
        channels.SetChannelText(n, CH_TAG, QString::asprintf("CHAN-%03d", n + 1));
        channels.SetChannelData(n, CH_IN_USE, (n < 32 && (r.nUnusedChannels >> n) & 1) ? 0 : 1);
        channels.SetChannelData(n, CH_RX_FREQUENCY, 146000000 + 12500 * n);
        channels.SetChannelData(n, CH_TX_FREQUENCY, 146600000 + 12500 * n);
    }
    if (r.bAusCbGroupOff)
        g_bAusCbGroupEnable = FALSE;
    channels.Save(image.data());
    return image;
}

}  // namespace HGridTestImage
