#pragma once
// The nine 5-tone decode entries: eight individual codes and the group code, each with its
// tag and what the radio does when the code arrives (transpond, stun, scan, emergency, LED,
// display, mute, beep and the accessory-port outputs). Entries 0-7 are 23-byte records from
// image byte 8061, the group entry one more from 8429.
#include "H5ToneEntrySet.h"
#include "HFieldDesc.h"
#include "HTypes.h"

class HToneCodeItemTable;

class H5ToneDecodeRecord : public H5ToneEntryValues<33, 2> {
public:
    enum Value : int {
        STUN = 0,             // 0 "Revive", 1 "Stun", 2 "Kill", 3 "------"
        SCAN = 1,
        EMG = 2,              // ticked while 0
        BEEP_TONE = 3,        // 0-6 "A"-"G", 7 none
        BEEP_MODE = 4,
        MUTE_MODE = 5,
        CALL_DISP = 6,
        ID = 7,               // 0 none, 1 ID tag, 2 decode tag
        AUTO_TX = 8,
        TRANSPOND_KIND = 9,   // 0 none, 1 system ID code, 2 an encode entry, 3 caller ID
        TRANSPOND_ENCODE = 10,  // encode entry 0-31
        ST_REQ = 11,
        EMG_OFF = 12,         // ticked while 0
        PTT_INH = 13,
        TX_LED = 14,
        LED_BLINK = 15,
        LED_COLOR = 16,
        ACC_USED4 = 17,       // 17-20: ACC control 4, 3, 2, 1 in use
        ACC_STATE4 = 21,      // 21-24: ACC control 4, 3, 2, 1 on
        ALERT_TONE = 25,      // 0 none, 1-3 alert tone A-C
        ALERT_REPEAT = 26,    // 0-3: 1, 2, 3, 5 times
        CODE_TEXT = 27,       // stand for the two texts in the dialog's columns
        TAG_TEXT = 28,
        ACC_CONTROL4 = 29,    // 29-32: ACC control 4 ... 1: 0 "---", 1 "OFF", 2 "ON"
        ACC_CONTROL1 = 32,
    };
    enum Text : int { TEXT_CODE = 0, TEXT_TAG = 1 };
    static constexpr int STORED_VALUES = 27;   // values 0-26 have rows of their own
    static constexpr int ROW_COUNT = 29;
    static constexpr int RECORD_SIZE = 23;
    static constexpr int CODE_LENGTH = 8;

    ~H5ToneDecodeRecord() override;

    void SetDefault(const HToneCodeItemTable& acc);
    void Load(const HToneCodeItemTable& acc);
    void Save(HToneCodeItemTable& acc);

    // The next value of a list or flag, wrapping to 0; FALSE for a value that does not step.
    BOOL StepValue(int nIndex);

    // The 29 rows of a record.
    static const HFieldDesc* Descriptors();

private:
    void AccFromRows();
    void RowsFromAcc();
};

class H5ToneDecodeData : public H5ToneEntrySet<H5ToneDecodeRecord, 9> {
public:
    static constexpr int ENTRY_COUNT = 9;
    static constexpr int GROUP_ENTRY = 8;
    static constexpr int INDIVIDUAL_ENTRIES = 8;
    static constexpr int FIRST_RECORD = 8061;
    static constexpr int GROUP_RECORD = 8429;

    H5ToneDecodeData();
    ~H5ToneDecodeData() override;

    void SetDefault();
    void Load(const BYTE* pImage);
    // Writes the nine entries; an individual entry without a code is taken out of every
    // tone system at once.
    void Save(BYTE* pImage);

    // The entry has a code.
    BOOL IsEntryUsed(int nEntry) const;
};
