#pragma once
// Timers, power saving, audio levels, lamps and the 8-character power-on tag the radio shows
// when it is switched on.
#include <QString>

#include "HFieldRecord.h"

class HPowerSavingData : public HFieldRecord<12, 10> {
public:
    enum Field : int {
        TRANSMIT_TIMER = 0,   // byte 642 bits 5-7
        PENALTY_TIMER = 1,    // byte 642 bits 2-3
        RELEASE_TIMER = 2,    // byte 642 bits 0-1
        APO_TIME_MODE = 3,    // byte 643 bit 6
        RX_SAVE_MODE = 4,     // byte 643 bits 0-2
        MIC_GAIN = 5,         // byte 677
        EXT_MIC_GAIN = 6,     // byte 740
        LAMP_MODE = 7,        // byte 669 bit 2
        RX_LAMP = 8,          // byte 670 bit 4
        SYSTEM_SAVE = 9,      // byte 670 bit 7
        BEEP_LEVEL = 10,      // byte 45 bits 0-3
        AF_MIN_LEVEL = 11,    // byte 46
    };
    static constexpr int TAG_LENGTH = 8;  // bytes 1024-1031

    // The transmit-timer list follows the model of the image loaded last.
    HPowerSavingData();
    ~HPowerSavingData() override;

    void SetDefault();
    void Load(const BYTE* pImage);
    // The tag is always written; whether a Download sends it is the over-write flag's affair.
    void Save(BYTE* pImage);

    // Text 0: the power-on tag.
    QString GetText(int nId) const;
    void SetText(int nId, const QString& strText);

    void InitItemTable() override;

private:
    QString m_strTag;
};
