#pragma once
// The key-function record: the function codes of the 24 programmable key presses (six front
// keys and six microphone keys, each short and long) and three values kept with them. All
// presses share one list of functions, chosen by the firmware and the region.
#include "HFieldRecord.h"

class HKeyFuncData : public HFieldRecord<27, 24> {
public:
    // Values 0-23: image 644 + value; 24-26: image 668 and 669, kept as they are.
    static constexpr int KEY_COUNT = LIST_COUNT;
    static constexpr int FUNCTION_NONE = 0;

    HKeyFuncData();
    ~HKeyFuncData() override;

    void SetDefault();
    void Load(const BYTE* pImage);
    void Save(BYTE* pImage);

    // The early list below firmware 1.28, else the AUS CB list in that region, else the
    // standard list; the same for every key.
    void InitItemTable() override;
};
