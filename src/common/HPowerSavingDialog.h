#pragma once
// Common > Power Saving: timers, power saving, audio levels, lamps and the power-on tag. Its
// "Over Write" box is not stored in the image: it decides whether the next Download sends the
// image's power-on tag to the radio (g_bOverWrite).
#include "HDialog.h"
#include "HHardwareData.h"
#include "HPowerSavingData.h"

class HPowerSavingDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 134 };
    enum {
        IDC_EDIT_FIRST = 2150,         // 2150 beep level, 2151 AF minimum, 2152 power-on tag
        IDC_COMBO_FIRST = 2153,        // 2153-2162: fields 0-9
        IDC_EDIT_LABEL_FIRST = 6600,   // 6600-6602
        IDC_COMBO_LABEL_FIRST = 6603,  // 6603-6612
        IDC_OVER_WRITE = 7818,
    };
    static constexpr int COMBO_COUNT = 10;
    static constexpr int EDIT_COUNT = 3;
    static constexpr int REPORT_COUNT = 13;

    explicit HPowerSavingDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    // Items 4, 5, 10, 11 and 12 (the handheld power-saving combos) never give a value.
    QString GetReportValueCombo(int k) override;

protected:
    void AcquireData() override;
    BOOL InitCombo() override;
    BOOL InitEdit() override;
    void SetDataCombo() override;
    void SetDataEdit() override;
    void SetDataCheck() override;
    void SetDataOther() override;
    void SaveDataCombo() override;
    void SaveDataEdit() override;
    void SaveDataCheck() override;
    void StoreData() override;

    void OnCheckClicked(int nId) override;
    QString FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue) override;

    // The tag edit takes part exactly while the box is checked.
    void OnOverWrite();

private:
    HPowerSavingData m_data;
    HHardwareData m_hardware;
    BOOL m_bOverWrite = FALSE;
};
