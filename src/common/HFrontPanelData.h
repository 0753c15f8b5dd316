#pragma once
// The front-panel record: the functions of the two panel LEDs, and four panel settings that
// the form keeps hidden but that go through every load and store (set mode, rotary switch
// mode, key lock, key holding time).
#include "HFieldRecord.h"

class HFrontPanelData : public HFieldRecord<6, 6> {
public:
    enum Field : int {
        SET_MODE = 0,          // 675 bit 5, stored inverted
        ROTARY_MODE = 1,       // 669 bit 3
        KEY_LOCK = 2,          // 44 bit 4 (PTT lock)
        KEY_HOLD_TIME = 3,     // 670 bits 2-3
        PANEL_LED_A = 4,       // 733
        PANEL_LED_B = 5,       // 734
    };

    HFrontPanelData();
    ~HFrontPanelData() override;

    void SetDefault();
    // All six values; a key lock of 0 is read as 1, so every store sets the lock bit.
    void Load(const BYTE* pImage);
    void Save(BYTE* pImage);

    void InitItemTable() override;
};
