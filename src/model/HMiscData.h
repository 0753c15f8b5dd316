#pragma once
// The miscellaneous record: power-on behaviour, ARTS, horn alert, off-hook settings, the default
// split and the power-on channel. The power-on channel is stored relative to its group and held
// here as an absolute channel number.
#include <array>

#include "HChannels.h"
#include "HComboItemTable.h"
#include "HDataObject.h"
#include "HTypes.h"

class HMiscData : public HDataObject {
public:
    enum Field : int {
        POWER_ON_CONDITION = 0,
        BELL = 1,
        NOISE_CANCEL_MIC = 2,
        CTCSS_TAIL = 3,
        CLONE = 4,
        POWER_ON_KEY_LOCK = 5,   // the bit of the option record's field 13
        ARTS_MODE = 6,
        ARTS_BEEP = 7,
        ARTS_TX_TIME = 8,
        HORN_ALERT_HIGH = 9,     // bits 8-10 of the horn-alert choice
        EXTERNAL_PTT = 10,
        OFF_HOOK_SCAN = 11,
        OFF_HOOK_SIGNALLING = 12,
        OFF_HOOK_CALL_4 = 13,
        ON_HOOK_CALL_5 = 14,
        IGNITION_SENSE = 15,
        HORN_ALERT_ONCE = 16,
        SQUELCH_RELEASE = 17,
        DEFAULT_SPLIT = 18,      // Hz, PC-only tail
        USER_LED_ON = 19,
        USER_LED_OFF = 20,
        POWER_ON_CHANNEL = 21,   // absolute in the record, relative to its group in the image
        POWER_ON_GROUP = 22,
        HORN_ALERT_LOW = 23,     // bits 0-7 of the horn-alert choice
    };
    static constexpr int FIELD_COUNT = 24;
    static constexpr int ITEM_TABLE_COUNT = 18;

    HMiscData();
    ~HMiscData() override;

    void SetDefault();
    // The embedded channel table, values 0-23, then the power-on channel made absolute.
    void Load(const BYTE* pImage);
    // Values 0-23 with the power-on channel stored relative to its group again.
    void Save(BYTE* pImage);
    // An uploaded image carries no default split.
    void ResetAfterUpload(BYTE* pImage);

    // Ids 0-23; another id reads -1 and is ignored.
    int GetData(int nId) const;
    void SetData(int nId, int nValue);

    void InitItemTable() override;
    // Ids 0-17; null otherwise.
    const HComboItemTable* GetItemTable(int nId) const;
    const HComboItem* GetItemList(int nId) const;

    // The channel table's answer for the channel, except that on the AUS CB model channels
    // 8, 9 and 42 of group 0 cannot be the power-on channel.
    BOOL CheckPowerOnChannel(int nChannel, int& nGroup) const;

    HChannels& GetChannels() { return m_channels; }

private:
    std::array<int, FIELD_COUNT> m_aValues{};
    std::array<const HComboItemTable*, ITEM_TABLE_COUNT> m_apItemTable{};
    std::array<const HComboItem*, ITEM_TABLE_COUNT> m_apItemList{};
    HChannels m_channels;
};
