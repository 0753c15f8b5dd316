#pragma once
// CH Fine Alignment: the technician picks a group and a channel, the radio (in adjustment mode)
// goes to that channel at once, and the dialog shows the channel's frequencies, bandwidth and
// sub-audio settings with eight alignment values, each of which a START button adjusts on a
// slider page. The pages change the channel's offsets in the dialog's channel table; OK stores
// the table into the work image, Cancel leaves the image as it was.
#include <QString>

#include "HDialog.h"
#include "HTypes.h"

class HAdjustBlockA;
class HChannels;
class HComAlignment;

class HChannelAlignment : public HDialog {
    Q_OBJECT
public:
    enum {
        IDD = 202,
        IDC_RX_FREQUENCY = 5315,
        IDC_TX_FREQUENCY = 5316,
        IDC_BANDWIDTH = 5317,
        IDC_RX_SUB_AUDIO = 5318,
        IDC_TX_SUB_AUDIO = 5319,
        IDC_CHANNEL = 5331,
        IDC_GROUP = 5332,
        IDC_VALUE_FIRST = 5341,  // 5341-5348
        IDC_START_FIRST = 5351,  // 5351-5358
        IDC_LABEL_FIRST = 5371,  // 5371-5378
        IDC_LOADING = 5550,
    };
    // The rows of alignment values.
    static constexpr int ROW_RX_TUNE = 0;
    static constexpr int ROW_HIGH_POWER = 1;
    static constexpr int ROW_LOW_POWER = 2;
    static constexpr int ROW_MOD_BALANCE = 3;
    static constexpr int ROW_MAX_DEVIATION = 4;
    static constexpr int ROW_SUB_AUDIO = 5;
    static constexpr int ROW_RX_VCO = 6;
    static constexpr int ROW_TX_VCO = 7;
    static constexpr int ROW_COUNT = 8;
    static constexpr int NONE = 255;  // no group or channel in use
    static constexpr int OPEN_PAUSE_MS = 2000;
    static constexpr UINT IDS_CHANGE_CHANNEL_FAILED = 129;

    HChannelAlignment(BYTE* pMainMemory, QWidget* pParent = nullptr);

    void SetComAlignment(HComAlignment* pCom) { m_pCom = pCom; }
    void SetAdjustBlock(HAdjustBlockA* pAdjust) { m_pAdjust = pAdjust; }
    void SetChannels(HChannels* pChannels) { m_pChannels = pChannels; }

    int GetCurrentGroup() const { return m_nCurrentGroup; }
    int GetCurrentChannel() const { return m_nCurrentChannel; }
    // The value a row shows for the current channel.
    int GetRowValue(int nRow) const;
    // Whether the row's START may be used on the current channel.
    BOOL IsStartEnabled(int nRow) const;

protected:
    BOOL OnInitDialog() override;
    void AcquireData() override;
    void StoreData() override;
    BOOL InitCombo() override;
    BOOL InitEdit() override;
    BOOL InitStatic() override;
    void SetDataCombo() override;
    void SetDataEdit() override;
    void OnComboSelChange(int nId) override;
    void OnButtonClicked(int nId) override;

    // The radio to the current channel; the rows usable only when it went there.
    void ChangeChannel();
    void OnStart(int nRow);

private:
    void InitGroupCombo();
    void InitChannelCombo();
    void EnableRows(BOOL bEnable);
    int C(int nItem) const;
    int A(int nItem) const;
    BOOL HasChannel() const { return m_nCurrentGroup != NONE && m_nCurrentChannel != NONE; }

    HComAlignment* m_pCom = nullptr;
    HAdjustBlockA* m_pAdjust = nullptr;
    HChannels* m_pChannels = nullptr;
    int m_nCurrentChannel = NONE;
    int m_nCurrentGroup = NONE;
};
