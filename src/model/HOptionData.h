#pragma once
// The option record: front-panel options and the option unit. The option unit is kept in three
// parts in the image and shown as one code; a change of the code that concerns the channels
// (the 265 unit and the encryption unit 3) rewrites every channel at once.
#include <array>

#include "HChannels.h"
#include "HComboItemTable.h"
#include "HDataObject.h"
#include "HTypes.h"

class HOptionData : public HDataObject {
public:
    enum Field : int {
        LCD_CONTRAST = 0,
        LIGHTING = 1,           // stored inverted
        BEEP = 2,               // stored inverted
        SQUELCH_OFFSET = 3,
        DIMMER = 4,
        OPTION_UNIT_A = 5,      // byte 34 bits 0-2
        KEYPAD_MIC = 6,
        RECORDING_MODE = 7,
        PLAY_MODE = 8,
        POWER_ON_RECORDING = 9,
        OPTION_BOARD_KEY = 10,
        OPTION_BIT_11 = 11,
        OPTION_BIT_12 = 12,
        OPTION_BIT_13 = 13,     // the bit of the miscellaneous power-on key lock
        OPTION_BIT_14 = 14,
        OPTION_UNIT_B = 15,     // byte 34 bits 5-7
        OPTION_FIELD_16 = 16,
        OPTION_UNIT_C = 17,     // byte 42 bits 0-6
        OPTION_UNIT = 18,       // the option-unit code, derived from 5, 15 and 17
    };
    static constexpr int STORED_FIELD_COUNT = 18;
    static constexpr int FIELD_COUNT = 19;
    static constexpr int ITEM_TABLE_COUNT = 12;
    // Option-unit codes the channels depend on.
    static constexpr int UNIT_ENCRYPTION = 3;
    static constexpr int UNIT_265 = 265;
    static constexpr int UNIT_777 = 777;

    HOptionData();
    ~HOptionData() override;

    void SetDefault();
    // Values 0-17, the option-unit code, and the embedded channel table, all from the image.
    void Load(const BYTE* pImage);
    // Splits the code into its parts, writes values 0-17, and rewrites the channels when the
    // code became or stopped being 265 or 3.
    void Save(BYTE* pImage);

    // Ids 0-18; another id reads -1 and is ignored.
    int GetData(int nId) const;
    void SetData(int nId, int nValue);

    void InitItemTable() override;
    // Ids 0-11; null otherwise.
    const HComboItemTable* GetItemTable(int nId) const;
    const HComboItem* GetItemList(int nId) const;

    // Value 18 from values 5, 15, 17, and back.
    void CalcOptionUnit();
    void SplitOptionUnit();
    // The same rule on plain parts (the channel table uses it on its common values).
    static int CalcOptionUnitCode(int nPartA, int nPartB, int nPartC);
    static void SplitOptionUnitCode(int nCode, int& nPartA, int& nPartB, int& nPartC);

    HChannels& GetChannels() { return m_channels; }

private:
    template <class Change>
    void RewriteChannels(BYTE* pImage, Change change);

    std::array<int, FIELD_COUNT> m_aValues{};
    std::array<const HComboItemTable*, ITEM_TABLE_COUNT> m_apItemTable{};
    std::array<const HComboItem*, ITEM_TABLE_COUNT> m_apItemList{};
    bool m_bLoaded265 = false;
    bool m_bLoaded3 = false;
    HChannels m_channels;
};
