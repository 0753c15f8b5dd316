#pragma once
// The radio's general DTMF options: pause character and time, speed, monitor, answer back,
// call repetitions, manual dialling, paging type and the three paging control characters.
#include "HFieldRecord.h"
#include "HTypes.h"

// Twelve fields; lists for values 0-10.
class HDtmfSettingData : public HFieldRecord<12, 11> {
public:
    enum Field : int {
        PAUSE_TIME = 0,        // 768 bits 4-6
        DTMF_SPEED = 1,        // 769 bit 4
        DTMF_MONITOR = 2,      // 675 bit 0
        ANSWER_BACK = 3,       // 769 bits 6-7
        CALL_TIMES = 4,        // 769 bits 0-1
        MANUAL_DIALLING = 5,   // 769 bit 5
        PAGING_TYPE = 6,       // 769 bit 3
        PAGE_SEPARATE = 7,     // 886 bits 4-7
        PAGE_GROUP = 8,        // 886 bits 0-3
        PAGE_RESET = 9,        // 887 bits 4-7
        PAUSE_CODE = 10,       // 768 bits 0-3, PAUSE_OFF when the off flag is set
        PAUSE_OFF_FLAG = 11,   // 768 bit 7, follows the pause code on Save
    };
    // The pause code that sends no pause character; it lives only in the record.
    static constexpr int PAUSE_OFF = 16;

    HDtmfSettingData();
    ~HDtmfSettingData() override;

    void SetDefault();
    void Load(const BYTE* pImage);
    // The off flag from the pause code, then every field (the code as 0 while off).
    void Save(BYTE* pImage);

    void InitItemTable() override;
};
