#pragma once
// The emergency function: the channel an emergency call uses (mode, and a group with a
// channel within it), what the radio mutes, shows and flashes, its timers, the lone-worker
// timer and the DTMF emergency code of up to 15 digits.
#include <QString>

#include "HFieldRecord.h"

class HEmergencyData : public HFieldRecord<22, 16> {
public:
    enum Field : int {
        CHANNEL_MODE = 0,         // byte 672 bit 7; with bit 1 from field 20 above firmware 208
        AF_MUTE = 1,
        LCD = 2,
        LED = 3,
        LED_BLINK = 4,            // byte 739 bits 4-6, flag plus count
        LED_COLOR = 5,            // byte 739 bits 1-2, through {0, 3, 2, 1}
        EMERGENCY_TIME = 6,
        RX_TIME = 7,
        TX_TIME = 8,
        KEY_HOLD_TIME = 9,
        MIC = 10,
        KEY_INHIBIT = 11,
        DISPLAY = 12,
        RECEIVE_FLASH = 13,
        LONE_WORKER_TIMER = 14,
        SILENT_MODE = 15,
        CHANNEL = 16,             // within its group
        GROUP = 17,
        SPARE_739_3 = 18,         // no control: written back as read
        SPARE_739_0 = 19,
        CHANNEL_MODE_BIT1 = 20,   // byte 671 bit 2
        CODE_LENGTH = 21,         // byte 778 bits 4-7
    };
    enum ChannelMode : int { MODE_PRI = 0, MODE_DIRECT = 1, MODE_CURRENT = 2 };
    static constexpr int CODE_DIGITS = 15;
    // Firmware above this keeps the channel mode in two bits and offers "Current".
    static constexpr int TWO_BIT_MODE_FIRMWARE = 208;

    HEmergencyData();
    ~HEmergencyData() override;

    void SetDefault();
    // The code is cut to its stored length.
    void Load(const BYTE* pImage);
    // The code length follows the code.
    void Save(BYTE* pImage);

    // Text 0: the DTMF emergency code.
    QString GetText(int nId) const;
    void SetText(int nId, const QString& strText);

    // The channel-mode list follows the firmware of the image loaded last.
    void InitItemTable() override;

private:
    void FoldChannelMode();

    QString m_strCode;
};
