#pragma once
// Common > Emergency: the emergency channel (PRI, a direct channel shown as an absolute
// channel with its group, or the current channel), what the radio mutes, shows and flashes,
// the timers, the lone-worker timer and the DTMF emergency code.
#include "HChannels.h"
#include "HDialog.h"
#include "HEmergencyData.h"
#include "HGroupChannelRef.h"

class HEmergencyDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 136 };
    enum {
        IDC_COMBO_FIRST = 2330,        // 2330-2345: fields 0-15
        IDC_CHANNEL = 2346,
        IDC_GROUP = 2347,              // display only
        IDC_CODE = 2348,
        IDC_COMBO_LABEL_FIRST = 2350,  // 2350-2365
        IDC_CHANNEL_LABEL = 2367,      // channel and group
        IDC_CODE_LABEL = 2368,
    };
    static constexpr int COMBO_COUNT = 16;
    static constexpr int EDIT_COUNT = 3;
    static constexpr int REPORT_COUNT = 19;

    explicit HEmergencyDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    // The channel item is reported as "Emergency Channel Group" with "<channel> (<group>)";
    // the group display and the hidden MIC item have no value.
    QString GetReportLabelEdit(int k) override;
    QString GetReportValueEdit(int k) override;
    QString GetReportValueCombo(int k) override;

    // Shows the group of the typed channel, or the last accepted channel again.
    virtual void UpdateGroupNum();

protected:
    void AcquireData() override;
    BOOL InitCombo() override;
    BOOL InitEdit() override;
    void SetDataCombo() override;
    void SetDataEdit() override;
    void SaveDataCombo() override;
    void SaveDataEdit() override;
    void StoreData() override;

    void OnComboSelChange(int nId) override;
    void OnEditCommit(int nId) override;
    QString FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue) override;

private:
    // The channel edit takes part only for a direct channel; blink and colour only with the LED.
    void EnableChannel(int nMode);
    void EnableLedSettings(int nLed);

    HChannels m_channels;
    HEmergencyData m_data;
    HGroupChannelRef m_channelRef;
};
