#pragma once
// Second page of the Password sheet: whether reading the radio needs the programming password,
// and the six characters of it. Switching the protection on also switches the radio-to-radio
// clone off, since a clone would copy the data past the password. The password itself never
// reaches a report or the log.
#include "HMiscData.h"
#include "HProgPasswordData.h"
#include "HPropertyPage.h"

class HPassProgrammingPage : public HPropertyPage {
    Q_OBJECT
public:
    enum { IDD = 146 };
    enum {
        IDC_ENABLE = 5721,
        IDC_ENABLE_LABEL = 5711,
        IDC_PASSWORD = 7733,
        IDC_PASSWORD_LABEL = 5718,
    };
    static constexpr UINT IDS_PASSWORD_WARNING = 9000;

    explicit HPassProgrammingPage(BYTE* pMainMemory, HPropertySheet* pSheet = nullptr);

    // Enabled now, and disabled when the page loaded the image.
    BOOL IsNewlyEnabled() const;

    // The password is reported as "----------" whatever it is.
    QString GetReportValueEdit(int k) override;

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
    // Enter in the password and leaving it: a complete entry becomes the password, anything
    // else is replaced by the password in force.
    void OnEditCommit(int nId) override;

private:
    void EnablePassword(BOOL bEnable);

    HProgPasswordData m_data;
    HMiscData m_misc;
    int m_nLoadedEnable = 0;
};
