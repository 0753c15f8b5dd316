#pragma once
// The key sequence the radio asks for when it is switched on: whether it is asked for, the six
// keys, and one more bit of byte 708 that no control shows and that is carried through.
#include "HFieldRecord.h"

class HPowerOnPasswordData : public HFieldRecord<8, 7> {
public:
    enum Field : int {
        ENABLED = 0,     // byte 708 bit 0, stored inverted
        KEY_FIRST = 1,   // keys 1-6 at 709-714
        KEY_LAST = 6,
        OPTION_BIT = 7,  // byte 708 bit 3
    };
    static constexpr int COMBO_FIELD_COUNT = LIST_COUNT;  // fields 0-6 have lists
    static constexpr int KEY_COUNT = 6;

    HPowerOnPasswordData();
    ~HPowerOnPasswordData() override;

    void SetDefault();
    void Load(const BYTE* pImage);
    // All 8 fields; the other bits of byte 708 stay as they are.
    void Save(BYTE* pImage);

    void InitItemTable() override;
};
