#pragma once
// Channel > Channel Allocations/Group Alpha Tag: how many of the radio's channels each of the
// 8 groups holds (the groups follow one another in the channel list), their tags and their
// group scan. On the AUS CB model group 0 is the AUS CB group: its count is fixed, and it can
// be switched out of use, which moves the emergency, power-on and Direct CH #1/#2 channels
// that point into it to the first other group with channels.
#include "HChannels.h"
#include "HDialog.h"
#include "HDirectChData.h"
#include "HEmergencyData.h"
#include "HHardwareData.h"
#include "HMiscData.h"
#include "HOptionData.h"

class HChannelGroupDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 157 };
    enum {
        IDC_COUNT_FIRST = 2601,     // 2601-2608
        IDC_TAG_FIRST = 2609,       // 2609-2616
        IDC_SCAN_FIRST = 2651,      // 2651-2658
        IDC_ROW_LABEL_FIRST = 5752, // 5752-5759
        IDC_AUS_CB_STATUS = 7812,
        IDC_AUS_CB_STATUS_LABEL = 7813,
    };
    static constexpr int GROUP_COUNT = 8;

    explicit HChannelGroupDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    // The heading line of a group in the channel lists of the reports.
    QString GetReportLine(int nGroup);

    // Takes the count typed for group g, keeping at least one channel allocated and no more
    // than are free.
    void UpdateChannelCount(int nGroup);
    // The AUS CB group must stay in use while no other group holds channels.
    void UpdateAusCbCheck();

protected:
    void AcquireData() override;
    BOOL InitCombo() override;
    BOOL InitEdit() override;
    BOOL InitStatic() override;
    void SetDataCombo() override;
    void SetDataEdit() override;
    void SaveDataCombo() override;
    void SaveDataEdit() override;
    void StoreData() override;
    void OnEditCommit(int nId) override;

private:
    BOOL IsAusCb() const;
    BOOL HasDisplay() const;
    int CountShown(int nGroup) const;
    // The AUS CB group went out of use: what pointed into it moves to the first channel in use
    // of the first other group with channels.
    void MoveOutOfAusCbGroup();

    HChannels m_channels;
    HOptionData m_option;
    HHardwareData m_hardware;
    HMiscData m_misc;
    HEmergencyData m_emergency;
    HDirectChData m_directCh;
};
