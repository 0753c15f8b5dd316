#pragma once
// The scan settings: dual watch, the two resume times, talk back, the channel to revert to on
// PTT, scan beep and display, and the scan edit and scan list bits the dialog keeps hidden.
#include "HFieldRecord.h"

class HScanData : public HFieldRecord<9, 9> {
public:
    enum Field : int {
        DUAL_WATCH_TIMER = 0,   // byte 641 bits 0-3
        RESUME_TIME_1 = 1,      // byte 640 bits 0-3
        RESUME_TIME_2 = 2,      // byte 640 bits 4-7
        TALK_BACK = 3,          // byte 669 bit 0
        REVERT_CHANNEL = 4,     // byte 676 bits 0-1
        SCAN_EDIT = 5,          // byte 675 bit 3
        SCAN_BEEP = 6,          // byte 675 bit 2
        SCAN_LIST = 7,          // byte 47 bit 5
        SCAN_DISPLAY = 8,       // byte 641 bit 7
    };
    enum { SCAN_LIST_USER = 1 };

    HScanData();
    ~HScanData() override;

    void SetDefault();
    // The scan list always reads as "User", whatever the image holds.
    void Load(const BYTE* pImage);
    void Save(BYTE* pImage);

    void InitItemTable() override;
};
