#pragma once
// The two option records of the 2-tone sheets. Decode options: the auto reset beep and time
// and how the call beep repeats and how loud it is. Encode options: which encode entry each of
// the call keys 1-5 sends, whether PTT sends a call, the tone periods and the delays around a
// call. Their bytes belong to the 5-tone common parameters while the radio runs 5-tone.
#include "HFieldRecord.h"
#include "HTypes.h"

class H2ToneDecOptData : public HFieldRecord<5, 4> {
public:
    enum Field : int {
        AUTO_RESET_BEEP = 0,   // 7301 bit 2, inverted
        REPEAT_COUNT = 1,      // 7316 bits 4-7
        REPEAT_INTERVAL = 2,   // 7316 bits 0-3
        CALL_BEEP_LEVEL = 3,   // 7322
        AUTO_RESET_TIME = 4,   // 7315, 0.5 s units
    };

    H2ToneDecOptData();
    ~H2ToneDecOptData() override;

    void SetDefault();
    void Load(const BYTE* pImage);
    void Save(BYTE* pImage);
    void InitItemTable() override;
};

class H2ToneEncOptData : public HFieldRecord<11, 6> {
public:
    enum Field : int {
        CALL_FIRST = 0,        // 0-4: calls 1-5 (7302-7306), encode entry 0-31
        PTT_CALL = 5,          // 7301 bit 0, inverted
        FIRST_PERIOD = 6,      // 7309, 50 ms units
        SECOND_PERIOD = 7,     // 9036
        GROUP_PERIOD = 8,      // 9052
        LEAD_IN = 9,           // 7312, 10 ms units
        LEAD_OUT = 10,         // 7313
    };
    static constexpr int CALL_COUNT = 5;

    H2ToneEncOptData();
    ~H2ToneEncOptData() override;

    void SetDefault();
    void Load(const BYTE* pImage);
    void Save(BYTE* pImage);
    // The call lists offer the encode entries the model has (30 on the AUS CB model).
    void InitItemTable() override;
};
