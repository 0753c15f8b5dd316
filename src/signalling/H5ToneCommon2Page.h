#pragma once
// Second page of the "5-Tone Common Parameters" sheet: periodic ANI, gaps, delays, transpond,
// auto reset, beeps, acknowledge retries, the monitor mode and the 5-tone accessory port.
#include "H5ToneCommon2Data.h"
#include "HPropertyPage.h"

class H5ToneCommon2Page : public HPropertyPage {
    Q_OBJECT
public:
    enum { IDD = 168 };
    enum {
        IDC_CHECK_FIRST = 4140,       // 4140-4147: check i shows value 19 + i
        IDC_COMBO_FIRST = 4150,       // 4150-4158: combo i shows value i
        IDC_PERIODIC_ANI = 4150,
        IDC_ANI_LOCKOUT = 4151,
        IDC_COMBO_LABEL_FIRST = 4101, // 4101-4109
        IDC_EDIT_FIRST = 4170,        // 4170-4179: edit i shows value 9 + i
        IDC_LEAD_IN_TONE_GAP = 4179,
        IDC_EDIT_LABEL_FIRST = 4120,  // 4120-4129
    };
    static constexpr int COMBO_COUNT = H5ToneCommon2Data::COMBO_COUNT;
    static constexpr int EDIT_COUNT = H5ToneCommon2Data::EDIT_COUNT;
    static constexpr int CHECK_COUNT = H5ToneCommon2Data::CHECK_COUNT;
    static constexpr int REPORT_COUNT = 27;

    explicit H5ToneCommon2Page(BYTE* pMainMemory, HPropertySheet* pSheet = nullptr);

    // Saves the record as it stands; on a page never opened, its defaults.
    void WriteDefaultData();

    QString GetReportLabelCheck(int k) override;
    // Ports 3 and 4 never reach a report: their value is empty.
    QString GetReportValueCheck(int k) override;

protected:
    void AcquireData() override;
    BOOL InitCombo() override;
    BOOL InitEdit() override;
    void SetDataCombo() override;
    void SetDataEdit() override;
    void SetDataCheck() override;
    void SaveDataCombo() override;
    void SaveDataEdit() override;
    void SaveDataCheck() override;
    void StoreData() override;
    void OnComboSelChange(int nId) override;

    // The edit hidden by the firmware rule still reports its text: the reports decide.
    BOOL IsReportItemHidden(int nKind, int k) override;
    QString FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue) override;

private:
    // The Periodic ANI texts follow the lockout period; the position chosen stays.
    void UpdatePeriodicAni(int nLockout);

    H5ToneCommon2Data m_data;
};
