#pragma once
// The radio's primary adjustment block: the factory alignment values in EEPROM (bytes 4-33, with
// a 16-bit sum over bytes 6-33 at 4-5) and the values the measuring and slider pages keep in the
// PC-only tail. Read and written through its descriptor table like a record, but it is not one:
// the alignment pages change single items and then refresh the sum.
#include <QString>

#include "HFieldDesc.h"
#include "HImageMap.h"
#include "HTypes.h"

class HAdjustBlockA {
public:
    enum Item : int {
        RSSI_SQL_WIDE = 0,
        SMETER_FULL_WIDE = 1,
        NSQ_THRESHOLD_WIDE = 2,
        NSQ_TIGHT_WIDE = 3,
        RSSI_SQL_NARROW = 4,
        SMETER_FULL_NARROW = 5,
        NSQ_THRESHOLD_NARROW = 6,
        NSQ_TIGHT_NARROW = 7,
        TX_POWER_HIGH = 8,
        TX_POWER_LOW_HIGH = 9,
        TX_POWER_LOW_MID = 10,
        TX_POWER_E_LOW = 11,
        MAX_DEVIATION_WIDE = 12,
        MAX_DEVIATION_NARROW = 13,
        CTCSS_DEVIATION_WIDE = 14,
        DCS_DEVIATION_WIDE = 15,
        RX_VCO = 16,
        TX_VCO = 17,
        TX_PD_VD_LEVEL = 18,
        TX_POWER_LIMIT = 19,
        RX_TUNE_FREQUENCY = 20,   // centre test frequency, 100-kHz units
        RX_TUNE_VALUE = 21,       // reading at the centre frequency
        RX_TUNE_SLOPE_HIGH = 22,  // towards the high test frequency
        RX_TUNE_SLOPE_LOW = 23,   // towards the low test frequency
        FREQ_DA = 24,
        SEQ_TONE_DEVIATION = 25,
        CHECKSUM = 26,
        HARDWARE_BYTE = 27,       // closes the summed range; also holds hardware bits
        FIRST_TAIL_ITEM = 28,     // 28-46 live in the PC-only tail and are never written
    };
    static constexpr int ITEM_COUNT = 47;
    static constexpr int EEPROM_ITEM_COUNT = 28;  // items 0-27: the ones SaveData writes

    // RSSI units of GetRssiText.
    enum RssiUnit : int {
        RSSI_DBUV_EMF = 0,
        RSSI_DBUV_PD = 1,
        RSSI_UV_EMF = 2,
        RSSI_UV_PD = 3,
        RSSI_DBM = 4,
    };

    HAdjustBlockA();
    virtual ~HAdjustBlockA();

    // Every item from the image.
    void AcquireData(const BYTE* pImage);
    // Items 0-27 into the image; the tail items are read-only.
    void SaveData(BYTE* pImage) const;
    // AcquireData, then TRUE when the sum of bytes 6-33 equals the stored sum.
    BOOL ChecksumCheck(const BYTE* pImage);
    // AcquireData, the stored sum := the sum of bytes 6-33, SaveData.
    void UpdateChecksum(BYTE* pImage);

    // Items 0-46; another index reads 0 and is ignored.
    int GetData(int nItem) const;
    void SetData(int nItem, int nValue);

    // Item := the RX tune slope between the centre (items 20, 21) and the reading b taken at
    // frequency a (100-kHz units), per 100 units: |round((b - item 21) * 100 / (a - item 20))|,
    // at most 255; 0 when a is the centre frequency.
    void CalcGradient(int nItem, int nFrequency, int nReading);

    int GetRssiUnit() const { return m_nRssiUnit; }
    void SetRssiUnit(int nUnit) { m_nRssiUnit = nUnit; }
    // The item's value in the current unit; a value with bit 7 set is -(value & 0x7F). An unknown
    // unit gives an empty text.
    QString GetRssiText(int nItem) const;
    static QString FormatRssi(int nValue, int nUnit);

    // The sum a block of this image should carry.
    static WORD CalcChecksum(const BYTE* pImage);

    // The descriptor rows; rows 0-27 are also where a restored backup goes.
    static const HFieldDesc* GetDescTable();

private:
    static bool IsValidItem(int nItem) { return nItem >= 0 && nItem < ITEM_COUNT; }

    int m_nRssiUnit = RSSI_DBUV_EMF;
    int m_aItem[ITEM_COUNT];
};
