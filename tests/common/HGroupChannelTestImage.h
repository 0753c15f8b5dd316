#pragma once
// Radios for the dialogs that keep channels as (group, channel within the group): an LCD
// mobile with 128 channels, groups of the given sizes and chosen channels switched off,
// saved once through the channel table.
#include <vector>

#include "HChannels.h"
#include "HCommonDialogTestKit.h"

namespace HGroupChannelTestImage {

using HCommonTestKit::Image;

struct Radio {
    int nFirmware = 146;
    int nRegion = 0;                 // 10: the AUS CB model
    int aCounts[8] = {16, 16, 20, 10, 0, 0, 0, 0};
    std::vector<int> off;            // channels not in use
    bool bAusCbGroup = true;         // the AUS CB model's group 0 in use
    int nDisplayMobile = 1;          // byte 34 bit 3; 0 LED (8 channels only)
};

inline Image MakeRadio(const Radio& r, int nSeed = 61)
{
    Image im = HCommonTestKit::MakeImage(r.nFirmware, r.nRegion, 255, nSeed);
    HCommonTestKit::SetBits(im, 33, 3, 2, 0);
    HCommonTestKit::SetBits(im, 34, 3, 1, r.nDisplayMobile);
    HChannels channels;
    channels.Load(im.data());
    for (int g = 0; g < 8; ++g)
        channels.SetGroupChannelCount(g, r.aCounts[g]);
    for (int n = 0; n < HChannels::CHANNEL_MAX; ++n)
        channels.SetChannelData(n, CH_IN_USE, 1);
    for (const int n : r.off)
        channels.SetChannelData(n, CH_IN_USE, 0);
    g_bAusCbGroupEnable = r.bAusCbGroup ? TRUE : FALSE;
    channels.Save(im.data());
    return im;
}

}  // namespace HGroupChannelTestImage
