#pragma once
// Common > Front Panel: the functions of Panel LED A and Panel LED B. The other panel
// settings of the record stay in the form, hidden, and go through OK unchanged.
#include "HDialog.h"
#include "HFrontPanelData.h"
#include "HHardwareData.h"
#include "HOptionData.h"

class HFrontPanelDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 135 };
    enum {
        IDC_COMBO_FIRST = 2200,        // 2200-2205, combo i shows value i
        IDC_COMBO_LABEL_FIRST = 2210,  // 2210-2215
        IDC_SET_MODE = 2200,
        IDC_PANEL_LED_A = 2204,
        IDC_PANEL_LED_B = 2205,
    };
    static constexpr int COMBO_COUNT = HFrontPanelData::FIELD_COUNT;

    explicit HFrontPanelDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    // The key holding time is never reported, nor the panel LEDs while they are locked.
    QString GetReportValueCombo(int k) override;

protected:
    void AcquireData() override;
    BOOL InitCombo() override;
    void SetDataCombo() override;
    void SaveDataCombo() override;
    void StoreData() override;
    QString FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue) override;

private:
    // A handheld, or a mobile with the LCD: the radio drives the panel LEDs itself.
    BOOL IsPanelLedLocked() const;

    HFrontPanelData m_data;
    HHardwareData m_hardware;
    HOptionData m_option;
};
