#pragma once
// The front-panel record: the functions of the two panel LEDs, and four panel settings that
// the form keeps hidden but that go through every load and store (set mode, rotary switch
// mode, key lock, key holding time).
#include <array>

#include "HComboItemTable.h"
#include "HDataObject.h"
#include "HTypes.h"

class HFrontPanelData : public HDataObject {
public:
    enum Field : int {
        SET_MODE = 0,          // 675 bit 5, stored inverted
        ROTARY_MODE = 1,       // 669 bit 3
        KEY_LOCK = 2,          // 44 bit 4 (PTT lock)
        KEY_HOLD_TIME = 3,     // 670 bits 2-3
        PANEL_LED_A = 4,       // 733
        PANEL_LED_B = 5,       // 734
    };
    static constexpr int FIELD_COUNT = 6;

    HFrontPanelData();
    ~HFrontPanelData() override;

    void SetDefault();
    // All six values; a key lock of 0 is read as 1, so every store sets the lock bit.
    void Load(const BYTE* pImage);
    void Save(BYTE* pImage);

    // Ids 0-5; another id reads -1 and is ignored.
    int GetData(int nId) const;
    void SetData(int nId, int nValue);

    void InitItemTable() override;
    // Ids 0-5; null otherwise.
    const HComboItemTable* GetItemTable(int nId) const;
    const HComboItem* GetItemList(int nId) const;

private:
    std::array<int, FIELD_COUNT> m_aValues{};
    std::array<const HComboItemTable*, FIELD_COUNT> m_apItemTable{};
    std::array<const HComboItem*, FIELD_COUNT> m_apItemList{};
};
