/*
 * Finds a set-up file name in a small constant table. The power is checked first, then the band
 * picks the row, and product type and power pick the column; an empty string means that nothing
 * fits.
 */
#include "HAlignSetupFile.h"

#include <iterator>

#include "HHardwareData.h"

namespace {

// By band: mobile at high power, mobile at middle power, handheld. Bands without files have
// no row.
struct HSetupRow {
    int nBand;
    const char* pszMobileHigh;
    const char* pszMobileMiddle;
    const char* pszHandheld;
};
const HSetupRow kSetupFiles[] = {
    {0, "mvmh.o71", "mvmm.o71", "hvm.o71"},
    {2, "muah.o71", "muam.o71", "hua.o71"},
    {3, "mudh.o71", "mudm.o71", "hud.o71"},
    {6, "muih.o71", "muim.o71", "hui.o71"},
};

constexpr int kTxPowerHigh = 0;
constexpr int kTxPowerMiddle = 1;

}  // namespace

QString GetAlignSetupFileName(int nBand, int nTxPower, int nProductType)
{
    // Applies to handhelds too, although their one file serves both powers: power 2 gives an empty
    // name.
    if (nTxPower != kTxPowerHigh && nTxPower != kTxPowerMiddle)
        return QString();
    for (const HSetupRow& row : kSetupFiles) {
        if (row.nBand != nBand)
            continue;
        // Handheld is tested first, so power decides only for the other types: band 2 at power 1
        // gives "muam.o71".
        const char* pszName = nProductType == HHardwareData::PRODUCT_HANDHELD ? row.pszHandheld
                              : nTxPower == kTxPowerHigh                      ? row.pszMobileHigh
                                                                              : row.pszMobileMiddle;
        return QString::fromLatin1(pszName);
    }
    return QString();
}
