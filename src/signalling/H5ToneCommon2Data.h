#pragma once
// The 5-tone timing and behaviour settings: periodic ANI and its lockout, the gaps and delays
// of a sent code, transpond, auto reset and beeps, acknowledge retries, the minimum number of
// decoded digits, the signalling monitor and the backup settings of the 5-tone accessory
// port (bytes 7301 and 7308-7324 of the signalling area, and byte 225).
#include "HFieldRecord.h"
#include "HTypes.h"

// 29 fields; lists for values 0-8.
class H5ToneCommon2Data : public HFieldRecord<29, 9> {
public:
    enum Field : int {
        PERIODIC_ANI = 0,        // 7308 bits 4-7: a position in its list
        ANI_LOCKOUT = 1,         // 7308 bits 0-3: 0 off, k = k x 5 s
        CLEAR_TO_TRANSPOND_TIME = 2,
        BEEP_REPEAT = 3,
        BEEP_INTERVAL = 4,
        CALL_BEEP_LEVEL = 5,     // 7322: 255 "--", 0-8
        ACK_RETRIES = 6,
        MIN_DECODE_DIGIT = 7,
        SIGNALLING_MONITOR = 8,  // 7301 bit 3
        EXTENDED_1ST = 9,        // 9-18: the edits
        LEAD_IN_TONE_GAP = 18,
        CLEAR_TO_TRANSPOND = 19, // 19-26: the check boxes
        ACC_BACKUP = 22,         // 225 bit 4
        ACC_PORT1 = 23,          // 225 bits 0-3: ports 1-4
        UNSHOWN_7317 = 27,       // shown nowhere, carried through
        UNSHOWN_7321 = 28,
    };
    static constexpr int COMBO_COUNT = LIST_COUNT;
    static constexpr int EDIT_COUNT = 10;
    static constexpr int CHECK_COUNT = 8;

    H5ToneCommon2Data();
    ~H5ToneCommon2Data() override;
    // The Periodic ANI list points into the record itself.
    H5ToneCommon2Data(const H5ToneCommon2Data&) = delete;
    H5ToneCommon2Data& operator=(const H5ToneCommon2Data&) = delete;

    void SetDefault();
    void Load(const BYTE* pImage);
    void Save(BYTE* pImage);

    void InitItemTable() override;
    // The Periodic ANI interval counts on from the ANI lockout period: its list starts one
    // step above the lockout at list position nLockout.
    void SetPeriodicAniStart(int nLockout);

private:
    HComboItemTable m_periodicTable;
};
