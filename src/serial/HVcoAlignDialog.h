#pragma once
// The VCO alignment of the basic alignment: searches the VCO setting (from the top down) for
// which the PLL locks with its control voltage inside the window at the high test channel and
// still locks at the low one. OK keeps it as the RX or TX VCO value of the adjustment block.
#include "HAlignDialog.h"
#include "HTypes.h"

class HAdjustBlockA;
class HComAlignment;

class HVcoAlignDialog : public HAlignDialog {
    Q_OBJECT
public:
    enum {
        IDD = 227,
        IDC_START = 3,
        IDC_RESULT = 6362,
        IDC_SAVE = 6368,
    };
    enum { VCO_RX = 0, VCO_TX = 1 };
    static constexpr UINT IDS_VCV_FAILED = 143;
    static constexpr int FIRST_TRIAL = 245;
    static constexpr int TRIAL_STEP = 4;
    static constexpr int POLLS = 10;
    static constexpr int HIGH_WINDOW_LOW = 182;  // VCV window at the high test channel
    static constexpr int HIGH_WINDOW_HIGH = 188;
    static constexpr int LOW_MINIMUM = 20;       // least VCV at the low test channel
    static constexpr int HIGH_CHANNEL = 2;
    static constexpr int LOW_CHANNEL = 0;

    HVcoAlignDialog(int nVcoType, HAdjustBlockA* pAdjust, HComAlignment* pCom, QWidget* pParent = nullptr);
    ~HVcoAlignDialog() override;

    int GetResult() const { return m_nResult; }

    // The search: the VCO setting found, -1 when none was or the radio refused a command.
    int AdjustVcv();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnStart();
    // Receive on the channel and, for the TX VCO, transmit.
    BOOL SelectChannel(int nChannel);
    // The trial setting, twice at most.
    BOOL SendVcv(int nValue);
    BOOL SendVcvTwice(int nValue);
    BOOL Checked(BOOL bDone, const char* pszRequest) const;

    HAdjustBlockA* m_pAdjust;
    HComAlignment* m_pCom;
    int m_nVcoType;
    int m_nResult = 0;
};
