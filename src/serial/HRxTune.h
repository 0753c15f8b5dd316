#pragma once
// The receiver's front-end tuning of the basic alignment. At each of the low, centre and high
// test channel the page steps the tuning level upwards while reading the radio's RSSI and takes
// the middle of the level range that gives the strongest signal; from the three results OK
// derives the centre point and the two slopes the radio tunes every channel by.
#include <array>

#include "HAlignDialog.h"
#include "HTypes.h"

class HAdjustBlockA;
class HChannels;
class HComAlignment;

class HRxTune : public HAlignDialog {
    Q_OBJECT
public:
    enum {
        IDD = 228,
        IDC_FREQUENCY_LABEL = 7000,
        IDC_LEVEL_LABEL = 7001,
        IDC_FREQUENCY = 7002,
        IDC_LEVEL = 7003,
        IDC_SETTING = 7004,
        IDC_LOW_LABEL = 7005,
        IDC_CENTER_LABEL = 7006,
        IDC_HIGH_LABEL = 7007,
        IDC_LOW = 7008,
        IDC_CENTER = 7009,
        IDC_HIGH = 7010,
        IDC_SAVE = 7011,
        IDC_RESULTS = 7012,
        IDC_START = 7020,
    };
    static constexpr UINT IDS_START_FAILED = 125;
    static constexpr UINT IDS_TUNE_FAILED = 127;
    static constexpr int STEP_COUNT = 3;    // low, centre, high test channel
    static constexpr int FALL_LIMIT = 6;    // the scan stops this far below its best reading
    static constexpr int LEVEL_ITEM = 44;   // generator level of step 0; the next steps follow

    HRxTune(HAdjustBlockA* pAdjust, HComAlignment* pCom, HChannels* pChannels, QWidget* pParent = nullptr);
    ~HRxTune() override;

    int GetStep() const { return m_nStep; }
    int GetResult(int nStep) const { return m_aResults[static_cast<size_t>(nStep)]; }
    int GetReading(int nLevel) const { return m_aReadings[static_cast<size_t>(nLevel)]; }

    // The scan of one step: the peak level, -1 when the radio refused a level or gave no reading.
    int FindPeak(int nStep);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ShowStep(int nStep);
    void UpdateButtons(int nStep);
    void OnStart();
    BOOL PrepareChannel(int nStep);

    HAdjustBlockA* m_pAdjust;
    HComAlignment* m_pCom;
    HChannels* m_pChannels;
    int m_nStep = 0;
    std::array<BYTE, STEP_COUNT> m_aResults{};
    std::array<BYTE, 256> m_aReadings{};
};
