#pragma once
// Common > Miscellaneous: power-on behaviour and channel, bell, tail elimination, cloning,
// ARTS, horn alert, external PTT, ignition sense, off-hook behaviour, squelch release, the
// user LED times and the default split. The power-on channel is typed as the absolute
// channel number; its group is shown beside it.
#include "HDialog.h"
#include "HMiscData.h"

class HMiscDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 139 };
    enum {
        IDC_COMBO_FIRST = 2501,        // 2501-2518, combo i shows value i (combo 9 two values)
        IDC_COMBO_LABEL_FIRST = 2530,  // 2530-2547
        IDC_EDIT_FIRST = 2520,         // 2520-2524
        IDC_EDIT_LABEL_FIRST = 2550,   // 2550-2553; the group field has no label
        IDC_POWER_ON_CONDITION = 2501,
        IDC_CLONE = 2505,
        IDC_HORN_ALERT_TIME = 2510,
        IDC_HORN_ALERT_ONCE = 2517,
        IDC_SQL_RELEASE = 2518,
        IDC_POWER_ON_CHANNEL = 2523,
        IDC_POWER_ON_GROUP = 2524,
    };
    static constexpr int COMBO_COUNT = 18;
    static constexpr int EDIT_COUNT = 5;
    static constexpr int REPORT_COUNT = 23;

    explicit HMiscDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    // The hidden settings and the group field report nothing; the power-on channel reports
    // its group with it.
    QString GetReportValueCombo(int k) override;
    QString GetReportValueEdit(int k) override;
    // Newer firmware describes more horn alert times.
    void OnSetFocusControl(UINT nId) override;

protected:
    BOOL OnInitDialog() override;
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
    BOOL IsReportItemHidden(int nKind, int k) override;
    QString FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue) override;

    // The channel field is used only with the power-on condition "Channel".
    void EnablePowerOnChannel();
    // Takes the typed channel when it is in use in a group in use, else shows the last one.
    void UpdateGroupNum();

private:
    void ShowGroup(int nGroup);

    HMiscData m_data;
    int m_nAcceptedChannel = 0;
};
