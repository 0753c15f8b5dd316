#pragma once
// First page of the Password sheet: whether the radio asks for a key sequence when it is
// switched on, and the six keys. Without the keypad microphone only the panel keys can be
// part of the sequence. The keys themselves never reach a report.
#include "HOptionData.h"
#include "HPowerOnPasswordData.h"
#include "HPropertyPage.h"

class HPassPowerOnPage : public HPropertyPage {
    Q_OBJECT
public:
    enum { IDD = 144 };
    enum {
        IDC_ENABLE = 5701,        // 5701-5707: combo k shows record field k
        IDC_KEY_FIRST = 5702,
        IDC_LABEL_FIRST = 5691,   // 5691-5697
    };
    static constexpr int COMBO_COUNT = HPowerOnPasswordData::COMBO_FIELD_COUNT;
    // The reports know the count: item 0 the enable state, 1-6 the keys.
    static constexpr int REPORT_COUNT = COMBO_COUNT;

    explicit HPassPowerOnPage(BYTE* pMainMemory, HPropertySheet* pSheet = nullptr);

    // Keys are reported as "----------" whatever they are.
    QString GetReportValueCombo(int k) override;

    void OnShowInitialHelp() override;

protected:
    BOOL OnInitDialog() override;
    void AcquireData() override;
    BOOL InitCombo() override;
    void SetDataCombo() override;
    void SaveDataCombo() override;
    void StoreData() override;
    void OnComboSelChange(int nId) override;

private:
    // The keys can be chosen only while the password is enabled.
    void ApplyEnableRule();

    HPowerOnPasswordData m_data;
    HOptionData m_option;
};
