#pragma once
// Common > Option: display, lighting, beep, squelch offset, dimmer, keypad microphone and
// option-board key. The option unit is shown, not edited; the voice-recorder settings have
// no visible controls and pass through OK unchanged.
#include "HDialog.h"
#include "HHardwareData.h"
#include "HMarketingData.h"
#include "HOptionData.h"

class HOptionDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 132 };
    enum {
        IDC_COMBO_FIRST = 2051,        // 2051-2061
        IDC_COMBO_LABEL_FIRST = 2071,  // 2071-2081
        IDC_OPTION_UNIT = 2056,
        IDC_OPTION_BOARD_KEY = 2061,
    };
    static constexpr int COMBO_COUNT = 11;

    explicit HOptionDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

protected:
    void AcquireData() override;
    BOOL InitCombo() override;
    void SetDataCombo() override;
    void SaveDataCombo() override;
    void StoreData() override;
    void OnComboSelChange(int nId) override;

    // The option-board key needs firmware 1.06 and one of the units that carry the key.
    void OnSelChangeOptionUnit();

private:
    HOptionData m_option;
    HHardwareData m_hardware;
    HMarketingData m_marketing;
};
