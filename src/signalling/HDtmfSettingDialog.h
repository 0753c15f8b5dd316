#pragma once
// Signalling > DTMF: the general DTMF options. The pause character and the three paging
// control characters must differ from one another, so a character chosen in one of those
// four lists is withheld from the other three.
#include "HDialog.h"
#include "HDtmfSettingData.h"

class HDtmfSettingDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 159 };
    enum {
        IDC_FIRST_COMBO = 3105,       // 3105-3115 for values 0-10
        IDC_PAUSE_TIME = 3105,
        IDC_PAGING_TYPE = 3111,
        IDC_PAGE_SEPARATE = 3112,
        IDC_PAGE_RESET = 3114,
        IDC_PAUSE_CODE = 3115,
        IDC_FIRST_LABEL = 3125,       // 3125-3135
    };
    static constexpr int COMBO_COUNT = HDtmfSettingData::LIST_COUNT;

    explicit HDtmfSettingDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    // Report rows in screen order: row r is combo {10, 0, 1, ..., 9}[r].
    QString GetReportLabelCombo(int r) override;
    QString GetReportValueCombo(int r) override;
    QString GetReportLineCombo(int r) override;

protected:
    BOOL OnInitDialog() override;
    void AcquireData() override;
    BOOL InitCombo() override;
    void SetDataCombo() override;
    void SaveDataCombo() override;
    void StoreData() override;
    void OnComboSelChange(int nId) override;

private:
    // Pause Time only while a pause character is sent.
    void UpdatePauseTime();
    // Combo a (7-10) chose a character: the others withhold it and offer the one it left again.
    void UpdateExclusive(int a);

    HDtmfSettingData m_data;
    int m_aExclusive[COMBO_COUNT] = {};   // the value each code combo had at its last pass
};
