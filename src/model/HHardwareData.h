#pragma once
// The radio's hardware record: band, product and display types, channel step set, squelch
// timings, reference oscillator, first IF, local-oscillator side and the frequency range the PC
// allows. Read by nearly every part of the program.
#include <QString>

#include "HComboItemTable.h"
#include "HDataObject.h"
#include "HTypes.h"

class HHardwareData : public HDataObject {
public:
    // Field ids (the row index of the descriptor table; 23 and 24 are derived, not stored).
    enum Field : int {
        TX_POWER = 0,            // byte 33 bit 2: 0 High, 1 Middle (mobile)
        BAND = 1,                // byte 33 bits 5-7, a band code of HBandTables
        PRODUCT_TYPE = 2,        // byte 33 bits 3-4
        DISPLAY_HANDHELD = 3,    // byte 33 bits 0-1: display type of handhelds
        DISPLAY_MOBILE = 4,      // byte 34 bit 3: display type of mobiles
        LOCAL_OFFSET = 5,        // byte 581 bit 7: 0 lower, 1 upper
        STEP_SET = 6,            // byte 512 bits 6-7: channel step set
        SQ_DELAY = 7,            // byte 512 bits 0-4
        NSQ_ATTACK = 8,          // byte 599 bits 4-7
        NSQ_HYSTERESIS = 9,      // byte 599 bits 0-3
        DCS_RX_POLARITY = 10,    // byte 597 bit 1
        DCS_TX_POLARITY = 11,    // byte 597 bit 0
        KEY_PAD = 12,            // byte 33 bit 2 (the bit of TX_POWER): 0 16key, 1 4key (handheld)
        REF_OSC = 13,            // stored in 5 kHz units; GetData/SetData work in Hz (value 23)
        FIRST_IF = 14,           // stored in 5 kHz units; GetData/SetData work in Hz (value 24)
        SQ_RELEASE = 15,         // byte 598, stored value + 1
        ACONT_TIMING = 16,       // byte 513
        RANGE_FROM = 17,         // Hz, 32 bits at 12672 (PC-only tail)
        RANGE_TO = 18,           // Hz, 32 bits at 12676 (PC-only tail)
        REF_OSC_6K25 = 19,       // reference oscillator in 6.25 kHz units
        REF_OSC_2K5 = 20,        // reference oscillator in 2.5 kHz units
        FIRST_IF_6K25 = 21,      // first IF in 6.25 kHz units
        FIRST_IF_2K5 = 22,       // first IF in 2.5 kHz units
        REF_OSC_HZ = 23,         // derived: reference oscillator in Hz
        FIRST_IF_HZ = 24,        // derived: first IF in Hz
    };
    static constexpr int STORED_FIELD_COUNT = 23;  // rows of the descriptor table
    static constexpr int FIELD_COUNT = 25;
    static constexpr int COMBO_FIELD_COUNT = 13;   // fields 0-12 have an item table

    // Product types (field 2).
    enum ProductType : int {
        PRODUCT_MOBILE = 0,
        PRODUCT_MOBILE_DTMF = 1,
        PRODUCT_HANDHELD = 2,     // any type above 1 is a handheld
        PRODUCT_NOT_USED = 3,
    };

    HHardwareData();
    ~HHardwareData() override;

    // Every value from its descriptor default (all 0).
    void SetDefault();
    // Fields 0-22 from the image, then the Hz values 23 and 24.
    void Load(const BYTE* pImage);
    // Derives the 5, 6.25 and 2.5 kHz forms from the Hz values, mirrors the bit shared by the TX
    // power and the key pad, then writes fields 0-22.
    void Save(BYTE* pImage);

    // Ids 0-24; ids 13 and 14 read and write the Hz values 23 and 24. An id outside 0-24 reads -1
    // and is ignored by SetData.
    int GetData(int nId) const;
    void SetData(int nId, int nValue);
    // Id 1: the band name (" 2.5k" appended on VHF with step set 1); id 2: the product name;
    // otherwise, or for a value without a name, an empty text.
    QString GetText(int nId) const;
    // The record has no text fields.
    void SetText(int nId, const QString& strText);

    void InitItemTable() override;
    // Fields 0-12; null for any other id.
    const HComboItemTable* GetItemTable(int nId) const;
    const HComboItem* GetItemList(int nId) const;

    // The range of the band in field 1 into fields 17 and 18 (0-0 for bands 1 and 7).
    void SetBandLimits();
    int GetRangeFrom() const;
    int GetRangeTo() const;

    // The display type that matters for the product type: field 3 on a handheld, else field 4.
    int GetDisplayType() const;

private:
    static int ValueIndex(int nId);

    int m_aValue[FIELD_COUNT];
    const HComboItemTable* m_apItemTable[COMBO_FIELD_COUNT];
    const HComboItem* m_apItemList[COMBO_FIELD_COUNT];
};
