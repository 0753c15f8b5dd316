#pragma once
// Signalling > DTMF ANI: the ANI type and, for a DTMF ANI, when and how fast it is sent and
// its code. With MDC1200 the DTMF settings are kept but cannot be changed.
#include "HDialog.h"
#include "HDtmfAniData.h"

class HDtmfAniDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 155 };
    enum {
        IDC_ANI_TYPE = 3001,        // combos 3001-3004 for values 0-3
        IDC_ANI_TRANSMIT = 3002,
        IDC_ANI_DELAY = 3003,
        IDC_ANI_SPEED = 3004,
        IDC_ANI_CODE = 3005,
        IDC_ANI_TYPE_LABEL = 3021,  // labels 3021-3025
        IDC_ANI_CODE_LABEL = 3025,
    };
    static constexpr int COMBO_COUNT = HDtmfAniData::LIST_COUNT;

    explicit HDtmfAniDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    // Transmit, Delay, Speed, the code and their labels together; the type stays enabled.
    virtual void EnableControls(bool bEnable);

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

private:
    bool IsDtmfType() const;

    HDtmfAniData m_data;
};
