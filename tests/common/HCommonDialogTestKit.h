#pragma once
// What the tests of the common settings dialogs share: images with a chosen firmware, bit
// fields written on their own, the user's picks and clicks, and the program-wide values
// restored after each case.
#include <QPushButton>
#include <array>
#include <string>
#include <vector>

#include "HControlHost.h"
#include "HGlobals.h"
#include "HItemCombo.h"
#include "HTypes.h"

namespace HCommonTestKit {

using Image = std::array<BYTE, MEMORY_IMAGE_SIZE>;

// Bits nBit..nBit+nWidth-1 of one byte.
inline void SetBits(Image& im, int nByte, int nBit, int nWidth, int nValue)
{
    const int nMask = ((1 << nWidth) - 1) << nBit;
    BYTE& b = im[static_cast<std::size_t>(nByte)];
    b = static_cast<BYTE>((b & ~nMask) | ((nValue << nBit) & nMask));
}

inline int GetBits(const Image& im, int nByte, int nBit, int nWidth)
{
    return (im[static_cast<std::size_t>(nByte)] >> nBit) & ((1 << nWidth) - 1);
}

// A patterned image whose firmware version (BCD word at 0), region (byte 3) and radio type
// (byte 741) are the given ones.
inline Image MakeImage(int nFirmware, int nRegion = 0, int nRadioType = 255, int nSeed = 29)
{
    Image im;
    for (std::size_t i = 0; i < im.size(); ++i)
        im[i] = static_cast<BYTE>(i * static_cast<std::size_t>(nSeed) + 7);
    const int nBcd = ((nFirmware / 1000) % 10) << 12 | ((nFirmware / 100) % 10) << 8 | ((nFirmware / 10) % 10) << 4 |
                     (nFirmware % 10);
    im[0] = static_cast<BYTE>(nBcd >> 8);
    im[1] = static_cast<BYTE>(nBcd);
    im[3] = static_cast<BYTE>(nRegion);
    im[741] = static_cast<BYTE>(nRadioType);
    return im;
}

// The first bytes where two images differ; empty when they are equal.
inline std::string Differences(const Image& got, const Image& want)
{
    std::string strOut;
    int nShown = 0;
    for (std::size_t i = 0; i < got.size() && nShown < 8; ++i) {
        if (got[i] != want[i]) {
            strOut += "byte " + std::to_string(i) + ": " + std::to_string(got[i]) + " not " +
                      std::to_string(want[i]) + "; ";
            ++nShown;
        }
    }
    return strOut;
}

// The user picks the entry of nValue from the list, as the list itself would.
inline bool UserPicks(HControlHost& host, int nId, int nValue)
{
    HItemCombo* p = host.GetCombo(nId);
    const int nIndex = p ? p->FindItemData(nValue) : -1;
    if (nIndex < 0)
        return false;
    p->setCurrentIndex(nIndex);
    emit p->activated(nIndex);
    return true;
}

inline void Click(HControlHost& host, int nId)
{
    if (auto* p = qobject_cast<QAbstractButton*>(host.GetControl(nId)))
        p->click();
}

// The values of the entries a combo lists, in list order.
inline std::vector<int> Listed(HControlHost& host, int nId)
{
    std::vector<int> values;
    if (HItemCombo* p = host.GetCombo(nId)) {
        for (int i = 0; i < p->count(); ++i)
            values.push_back(p->itemData(i).toInt());
    }
    return values;
}

inline bool Lists(HControlHost& host, int nId, int nValue)
{
    HItemCombo* p = host.GetCombo(nId);
    return p && p->FindItemData(nValue) >= 0;
}

// Program-wide values that loading an image or a dialog sets, put back after a case.
class GlobalsScope {
public:
    GlobalsScope()
        : m_nFirmware(g_nFirmwareVersion), m_nMarket(g_nMarketType), m_nType(g_nFirmwareType),
          m_nHidden(g_nHiddenMode), m_bSerial(g_bSerialWrite), m_bAusCb(g_bAusCbGroupEnable)
    {
    }
    ~GlobalsScope()
    {
        g_nFirmwareVersion = m_nFirmware;
        g_nMarketType = m_nMarket;
        g_nFirmwareType = m_nType;
        g_nHiddenMode = m_nHidden;
        g_bSerialWrite = m_bSerial;
        g_bAusCbGroupEnable = m_bAusCb;
    }
    GlobalsScope(const GlobalsScope&) = delete;
    GlobalsScope& operator=(const GlobalsScope&) = delete;

private:
    int m_nFirmware, m_nMarket, m_nType, m_nHidden;
    BOOL m_bSerial, m_bAusCb;
};

}  // namespace HCommonTestKit
