#pragma once
// A small modal page that adjusts one value of the radio in adjustment mode with a slider
// from 0 to 255 and an edit beside it. Opening the page puts the radio into the state the
// adjustment needs; every change of the value goes to the radio at once; OK keeps the value
// in the adjustment block or the channel table, Cancel drops it; either way the radio is put
// back into receive when the page closes. The page never writes the radio's memory and never
// touches the image: its caller does that after OK.
//
// Run a page with DoModal (not exec): it runs the opening steps, and the closing step once
// the window is gone.
#include <QString>

#include "HAlignDialog.h"
#include "HFormatEdit.h"
#include "HTypes.h"

class HAdjustBlockA;
class HChannels;
class HComAlignment;
class QSlider;

class HSliderAlignPage : public HAlignDialog {
    Q_OBJECT
public:
    enum {
        IDD = 204,
        IDC_SLIDER = 5542,
        IDC_VALUE = 5543,
        IDC_LABEL = 5544,
        IDC_MIN = 5545,
        IDC_MAX = 5546,
        IDC_RSSI_CAPTION = 5547,
        IDC_RSSI = 5548,
    };
    static constexpr UINT IDS_START_FAILED = 125;
    static constexpr UINT IDS_CHANGE_FAILED = 126;
    static constexpr int VALUE_MAX = 255;

    explicit HSliderAlignPage(QWidget* pParent = nullptr);
    ~HSliderAlignPage() override;

    // Opens the page: IDOK when the value was kept, IDCANCEL otherwise (at once when the radio
    // could not be prepared).
    int DoModal() override;

    QSlider* GetSlider() const { return m_pSlider; }
    HFilterEdit* GetEdit() const { return m_pEdit; }

    virtual void InitEdit();
    virtual void InitStatic();
    virtual void InitSlider();
    // Prepares the radio; FALSE when a command failed.
    virtual BOOL StartAdjust();
    // Gives the radio the value; TRUE when it took it.
    virtual BOOL SendValue(int nValue);
    // Edit, slider and value.
    virtual void SetValue(int nValue);
    virtual void SetData(int nValue);
    virtual int GetData();
    // Puts the radio back into receive; FALSE at the first failed command.
    virtual BOOL EndAdjust();
    // Sends a new value: FALSE when it is the current one (nothing sent). A value the radio
    // refused is reported and the controls show the current value again.
    virtual BOOL ChangeValue(int nValue);
    virtual int GetNextValue();
    virtual int GetPrevValue();
    virtual void SetTitle(const QString& strTitle);

protected:
    BOOL OnInitDialog() override;
    // The page's window is gone: the radio is put back.
    virtual void OnDestroy();
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void OnHScroll(int nPosition);
    void OnKillfocusEdit();
    // Controls to the value without telling the page of the change.
    void ShowValue(int nValue);

    QSlider* m_pSlider = nullptr;
    HFilterEdit* m_pEdit = nullptr;
    int m_nValue = 0;
    bool m_bStartFailed = false;
};

// The base of the eleven pages: they work on an adjustment block, a command object and a
// channel table, none of them owned. The radio commands of their sequences log the request
// that failed.
class HAdjustSliderPage : public HSliderAlignPage {
    Q_OBJECT
public:
    static constexpr int OFFSET_LIMIT = 127;  // sign-magnitude offsets of the channel table
    static constexpr WORD MODULATION_TONE = 4551;

    // The channel items the alignment uses, by the role it gives them. The offsets are
    // sign-magnitude fields; the RX tune level and the modulation balance are plain bytes.
    static constexpr int CH_ITEM_BANDWIDTH = 4;         // 0 "N", 1 "W5", 2 "W4"
    static constexpr int CH_ITEM_LOW_POWER = 5;         // low-power level, two bits
    static constexpr int CH_ITEM_RX_VCO_OFFSET = 34;
    static constexpr int CH_ITEM_TX_VCO_OFFSET = 41;
    static constexpr int CH_ITEM_RX_TUNE = 43;
    static constexpr int CH_ITEM_TX_ADJUSTED = 44;      // TX-side values set by hand
    static constexpr int CH_ITEM_RX_TUNE_ADJUSTED = 45;
    static constexpr int CH_ITEM_LIMIT_OFFSET = 48;     // power limit
    static constexpr int CH_ITEM_HIGH_POWER_OFFSET = 49;
    static constexpr int CH_ITEM_LOW_POWER_OFFSET = 50;
    static constexpr int CH_ITEM_DEVIATION_OFFSET = 51; // maximum deviation
    static constexpr int CH_ITEM_MOD_BALANCE = 52;
    static constexpr int CH_ITEM_SUB_AUDIO_OFFSET = 53;
    static constexpr int CH_ITEM_RX_FREQUENCY = 63;     // Hz
    static constexpr int CH_ITEM_TX_TONE = 71;          // 0 none, 1 CTCSS, 2 DCS

    HAdjustSliderPage(HAdjustBlockA* pAdjust, HComAlignment* pCom, HChannels* pChannels, QWidget* pParent = nullptr);

    void InitEdit() override;
    void InitStatic() override;
    void InitSlider() override;
    int GetNextValue() override;
    int GetPrevValue() override;

    // The page's window text.
    virtual QString GetTitle() const = 0;

    static const HEditFormat& ValueFormat();

protected:
    int A(int nItem) const;
    int C(int nChannel, int nItem) const;
    void SetA(int nItem, int nValue);
    void SetC(int nChannel, int nItem, int nValue);
    // Stores an offset into a sign-magnitude channel item, limited to +-127 so it never wraps
    // into another value; returns the offset stored.
    int StoreOffset(int nChannel, int nItem, int nOffset);

    static int Clamp(int nValue);          // limited to 0..255
    static int SignMagnitude(int nValue);  // bit 7 the sign, bits 0-6 the magnitude

    // The commands of the sequences; each failure is logged with the request's name.
    BOOL RequestRx();
    BOOL RequestTx();
    BOOL ChangeChannel(int nChannel);  // group 0
    BOOL TuneLevel(int p1, int p2, int p3, int p4);
    // Transmitter power, TX VCO level and power limit.
    BOOL TxSetup(int nPower, int nVco, int nLimit) { return TuneLevel(nPower, 0, nVco, nLimit); }
    BOOL TuneValue(int a, int b, int c);
    BOOL FreqDa(int a, int b, int c);
    BOOL AfSwitch(BOOL bOn);
    BOOL Modulation(int nValue);
    BOOL SwitchModulation(BOOL bOn);
    // The RSSI reading shown in the page's RSSI value; FALSE (and an empty value) unanswered.
    BOOL ShowRssi();

    HAdjustBlockA* m_pAdjust;
    HComAlignment* m_pCom;
    HChannels* m_pChannels;

private:
    BOOL Checked(BOOL bDone, const char* pszRequest) const;
};
