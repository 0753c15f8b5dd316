#pragma once
// The squelch and S-meter measurements of the basic alignment. The page tells the technician
// how to set the signal generator; Start puts the radio on the test channel in receive and
// reads its A/D value twenty times, one read every 50 ms from a chain of one-shot timers whose
// steps run on the window's own thread, so the page keeps painting in between. The mean of the
// eighteen middle readings is shown and, on OK, stored in the adjustment block.
#include <QEvent>
#include <QString>

#include "HAlignDialog.h"
#include "HOneShotTimer.h"
#include "HTypes.h"

class HAdjustBlockA;
class HChannels;
class HComAlignment;

// The measuring step, sent to the page for every timer period: wParam and lParam 0, answered
// with the step's result.
constexpr UINT HMSG_MEASURESTEP = 0x2450;
inline const QEvent::Type WM_MEASURESTEP = static_cast<QEvent::Type>(QEvent::User + HMSG_MEASURESTEP);

class HMeasureStepEvent : public QEvent {
public:
    HMeasureStepEvent() : QEvent(WM_MEASURESTEP) {}
    void SetResult(int nResult) { m_nResult = nResult; }
    int GetResult() const { return m_nResult; }

private:
    int m_nResult = 0;
};

class HSqlAlignment : public HAlignDialog {
    Q_OBJECT
public:
    enum {
        IDD = 229,
        IDC_FREQUENCY_LABEL = 6381,
        IDC_LEVEL_LABEL = 6382,
        IDC_DEVIATION_LABEL = 6383,
        IDC_MODULATION_LABEL = 6384,
        IDC_FREQUENCY = 6385,
        IDC_LEVEL = 6386,
        IDC_DEVIATION = 6387,
        IDC_MODULATION = 6388,
        IDC_SETTING = 6389,
        IDC_SAVE = 6390,
        IDC_START = 7800,
    };
    static constexpr UINT IDS_START_FAILED = 125;
    static constexpr int STEP_DELAY_MS = 50;
    static constexpr int STEP_RESOLUTION_MS = 25;
    // Step results: go on; the measurement is complete; it could not be completed.
    static constexpr int STEP_CONTINUE = 0;
    static constexpr int STEP_COMPLETE = -1;
    static constexpr int STEP_FAILED = -2;

    explicit HSqlAlignment(QWidget* pParent = nullptr);
    ~HSqlAlignment() override;

    // A measurement is on its way (Start taken, the result not shown yet).
    BOOL IsMeasuring() const { return m_bMeasuring ? TRUE : FALSE; }

    virtual BOOL StartAdjust();
    virtual BOOL FinishAdjust();
    virtual int MeasureStep();
    virtual void SetTitle();
    virtual void InitControls();

protected:
    BOOL OnInitDialog() override;
    // The measurement could not be completed: the page is ready to start again.
    virtual void OnMeasureFailed();
    bool event(QEvent* pEvent) override;
    void reject() override;

private:
    void OnStart();
    int OnMeasureMessage();
    void ArmTimer();
    void OnTimer();

    HOneShotTimer m_timer;
    UINT m_nTimerId = 0;
    bool m_bMeasuring = false;
};

// The four measuring pages differ only in what their row says.
struct HSqlAlignKind {
    const char* pszTitleWide;
    const char* pszTitleNarrow;
    int nAdIndex;      // A/D value read
    int nLevelItem;    // generator level shown, wide; narrow the next item
    int nResultWide;   // where the result goes
    int nResultNarrow;
};

class HSqlMeasurePage : public HSqlAlignment {
    Q_OBJECT
public:
    static constexpr int SAMPLE_COUNT = 20;
    static constexpr int FREQUENCY_DEVIATION_ITEM = 30;  // wide; narrow the next item
    static constexpr int MODULATION_ITEM = 32;

    HSqlMeasurePage(const HSqlAlignKind& kind, HAdjustBlockA* pAdjust, HComAlignment* pCom, HChannels* pChannels,
                    QWidget* pParent = nullptr);

    // 0 wide (test channel 1), 1 narrow (test channel 4).
    void SetMode(int nNarrow);
    int GetTestChannel() const { return m_nTestChannel; }
    int GetResult() const { return m_nResult; }
    int GetResultItem() const { return m_nNarrow ? m_kind.nResultNarrow : m_kind.nResultWide; }
    QString GetTitle() const;

    BOOL StartAdjust() override;
    BOOL FinishAdjust() override;
    int MeasureStep() override;
    void SetTitle() override;
    void InitControls() override;

protected:
    void OnOK() override;
    void OnMeasureFailed() override;

private:
    void ResetSamples();

    const HSqlAlignKind& m_kind;
    HAdjustBlockA* m_pAdjust;
    HComAlignment* m_pCom;
    HChannels* m_pChannels;
    int m_nNarrow = 0;
    int m_nTestChannel = 1;
    int m_nCount = 0;
    int m_nSum = 0;
    int m_nSmallest = 255;
    int m_nLargest = 0;
    int m_nResult = 0;
    bool m_bDone = false;
};

class HRssiAlign : public HSqlMeasurePage {
    Q_OBJECT
public:
    HRssiAlign(HAdjustBlockA* pAdjust, HComAlignment* pCom, HChannels* pChannels, QWidget* pParent = nullptr);
};

class HSFullScaleAlign : public HSqlMeasurePage {
    Q_OBJECT
public:
    HSFullScaleAlign(HAdjustBlockA* pAdjust, HComAlignment* pCom, HChannels* pChannels, QWidget* pParent = nullptr);
};

class HThresholdNsqAlign : public HSqlMeasurePage {
    Q_OBJECT
public:
    HThresholdNsqAlign(HAdjustBlockA* pAdjust, HComAlignment* pCom, HChannels* pChannels, QWidget* pParent = nullptr);
};

class HTightNsqAlign : public HSqlMeasurePage {
    Q_OBJECT
public:
    HTightNsqAlign(HAdjustBlockA* pAdjust, HComAlignment* pCom, HChannels* pChannels, QWidget* pParent = nullptr);
};
