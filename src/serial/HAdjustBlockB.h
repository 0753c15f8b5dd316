#pragma once
// The backup of the adjustment block in FLASH: the copies of the primary items (12560-12579,
// 12288-12292, 12303-12305) with their own 16-bit sum at 12558-12559, and the shipping copies of
// the five adjustment groups at 12580-12604. A Download restores a damaged primary block from it.
#include "HFieldDesc.h"
#include "HTypes.h"

class HAdjustBlockB {
public:
    enum Item : int {
        // 0-27: the copies of HAdjustBlockA's items 0-27, same numbering.
        CHECKSUM = 26,
        FIRST_GROUP_ITEM = 28,  // five groups of four: frequency (Hz), three values
    };
    static constexpr int ITEM_COUNT = 48;
    static constexpr int RESTORE_ITEM_COUNT = 28;
    static constexpr int GROUP_COUNT = 5;
    static constexpr int GROUP_ITEMS = 4;

    HAdjustBlockB();
    virtual ~HAdjustBlockB();

    // Every item from the backup area.
    void AcquireData(const BYTE* pImage);
    // Every item into the backup area. The group frequencies go back exactly as they were
    // acquired, also those too large to be shown in Hz.
    void SaveData(BYTE* pImage) const;
    BOOL ChecksumCheck(const BYTE* pImage);
    void UpdateChecksum(BYTE* pImage);

    // Items 0-47 (group frequencies in Hz, INT_MAX when they do not fit); another index reads 0.
    int GetData(int nItem) const;

    // Items 0-27 as last acquired into the primary block's places (bytes 4-33).
    void RestoreAdjustData(BYTE* pImage) const;

    static WORD CalcChecksum(const BYTE* pImage);
    // Item of group g (0-4), field f (0 frequency, 1-3 the values).
    static constexpr int GroupItem(int nGroup, int nField) { return FIRST_GROUP_ITEM + GROUP_ITEMS * nGroup + nField; }

private:
    static bool IsValidItem(int nItem) { return nItem >= 0 && nItem < ITEM_COUNT; }

    int m_aItem[ITEM_COUNT];
    // The stored form of items whose row scales them: what SaveData writes back.
    int m_aStored[ITEM_COUNT];
};
