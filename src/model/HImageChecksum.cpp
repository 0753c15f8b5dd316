/*
 * Computes the two 16-bit adjustment sums, reads the stored ones and writes both back. SumWords
 * does the work for either block, and the range tables alone decide which bytes count and in what
 * order. The stored sums do not follow changes by themselves, so UpdateAdjustSums has to run after
 * the last change to a summed byte.
 */
#include "HImageChecksum.h"

#include <span>

#include "HImageMap.h"

namespace {

WORD SumWords(const BYTE* pImage, std::span<const HImageMap::HByteRange> ranges)
{
    // A word may take its two bytes from two ranges, so the bytes are paired across them.
    unsigned nSum = 0;
    // The pairing state lives outside the range loop, so byte 12292, the fifth of its range,
    // becomes the high half of a word that 12303 completes.
    bool bHigh = true;
    unsigned nWord = 0;
    for (const HImageMap::HByteRange& range : ranges) {
        for (int i = 0; i < range.nLength; ++i) {
            const unsigned nByte = pImage[range.nStart + i];
            if (bHigh) {
                nWord = nByte << 8;
            } else {
                nSum += nWord | nByte;
            }
            bHigh = !bHigh;
        }
    }
    return static_cast<WORD>(nSum & 0xFFFFu);
}

WORD ReadWord(const BYTE* pImage, int nOffset)
{
    return static_cast<WORD>((pImage[nOffset] << 8) | pImage[nOffset + 1]);
}

void WriteWord(BYTE* pImage, int nOffset, WORD nValue)
{
    pImage[nOffset] = static_cast<BYTE>(nValue >> 8);
    pImage[nOffset + 1] = static_cast<BYTE>(nValue & 0xFF);
}

} // namespace

WORD EepromAdjustSum(const BYTE* pImage)
{
    return SumWords(pImage, HImageMap::EEPROM_ADJUST_SUM_RANGES);
}

WORD FlashAdjustSum(const BYTE* pImage)
{
    return SumWords(pImage, HImageMap::FLASH_ADJUST_SUM_RANGES);
}

WORD StoredEepromAdjustSum(const BYTE* pImage)
{
    return ReadWord(pImage, HImageMap::ADJUST_SUM);
}

WORD StoredFlashAdjustSum(const BYTE* pImage)
{
    return ReadWord(pImage, HImageMap::FLASH_ADJUST_SUM);
}

void UpdateAdjustSums(BYTE* pImage)
{
    // Neither stored sum lies inside a summed range, so writing one cannot alter the other.
    WriteWord(pImage, HImageMap::ADJUST_SUM, EepromAdjustSum(pImage));
    WriteWord(pImage, HImageMap::FLASH_ADJUST_SUM, FlashAdjustSum(pImage));
}
