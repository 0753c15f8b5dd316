#pragma once
// The two adjustment checksums of the memory image: 16-bit sums of the big-endian words formed
// by the bytes of their ranges taken in order (the EEPROM block and its FLASH copy).
#include "HTypes.h"

// Sum over EEPROM bytes 6-33; the image keeps it at 4-5.
WORD EepromAdjustSum(const BYTE* pImage);
// Sum over 12560-12579, 12288-12292 and 12303-12305; the image keeps it at 12558-12559.
WORD FlashAdjustSum(const BYTE* pImage);
// The sums as stored.
WORD StoredEepromAdjustSum(const BYTE* pImage);
WORD StoredFlashAdjustSum(const BYTE* pImage);
// Writes both sums.
void UpdateAdjustSums(BYTE* pImage);
