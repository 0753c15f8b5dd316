#pragma once
// Common > Key Function: one function for each short and long press of the six front keys
// and the six microphone keys. Only functions the firmware, option unit and display allow
// are offered; a function can stand on one press of the front keys and one of the
// microphone at most; some short-press functions bring a fixed long-press companion.
#include <array>

#include "HDialog.h"
#include "HHardwareData.h"
#include "HKeyFuncData.h"
#include "HOptionData.h"

class HKeyFuncDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 141 };
    enum {
        IDC_COMBO_FIRST = 2220,        // 2220-2243, combo i shows press i
        IDC_COMBO_LABEL_FIRST = 2245,  // 2245-2268
    };
    static constexpr int COMBO_COUNT = HKeyFuncData::KEY_COUNT;

    explicit HKeyFuncDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void AcquireData() override;
    BOOL InitCombo() override;
    void SetDataCombo() override;
    void SaveDataCombo() override;
    void StoreData() override;
    void OnComboSelChange(int nId) override;

    // Combo i now shows its function: the one it had is offered again to the other presses
    // of its group, the new one withheld from them.
    void UpdateKeyItems(int i);
    void OnSelChangeKey(int nId);

private:
    HEnableItemCombo* Combo(int i) const;
    int Shown(int i) const;
    void HideOnAll(int nFunction);

    HKeyFuncData m_data;
    HOptionData m_option;
    HHardwareData m_hardware;
    std::array<int, COMBO_COUNT> m_aAccounted{};
};
