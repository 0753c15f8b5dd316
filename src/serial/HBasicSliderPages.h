#pragma once
// The slider pages of the basic alignment. They adjust the radio's own adjustment values on a
// test channel they select themselves (group 0); OK stores the value in the adjustment block.
#include "HSliderAlignPage.h"

class HBasicSliderPage : public HAdjustSliderPage {
    Q_OBJECT
public:
    HBasicSliderPage(HAdjustBlockA* pAdjust, HComAlignment* pCom, HChannels* pChannels, QWidget* pParent = nullptr);

    int GetTestChannel() const { return m_nTestChannel; }

protected:
    // Item n of the test channel and of channel 1.
    int Ct(int nItem) const { return C(m_nTestChannel, nItem); }
    int C1(int nItem) const { return C(1, nItem); }
    // Receive, the test channel, transmit.
    BOOL StartTransmitting();
    // The transmitter set-up at low power with the power offset of nPowerChannel, the TX VCO as
    // it is and the test channel's power limit.
    BOOL TxSetupLowPower(int nPowerChannel);
    // OK: item := the value less the test channel's offset, limited to 0..255.
    void StoreLessOffset(int nItem, int nOffset);

    int m_nTestChannel = 1;
};

class HFreqDaSlider : public HBasicSliderPage {
    Q_OBJECT
public:
    using HBasicSliderPage::HBasicSliderPage;

    QString GetTitle() const override;
    BOOL StartAdjust() override;
    BOOL SendValue(int nValue) override;
    BOOL EndAdjust() override;

protected:
    void OnOK() override;
};

class HTxPowerAlign : public HBasicSliderPage {
    Q_OBJECT
public:
    using HBasicSliderPage::HBasicSliderPage;
    // 0 High, 1 Low-Hi, 2 Low-Mid, 3 E-Low.
    void SetPowerLevel(int nLevel) { m_nLevel = nLevel; }

    QString GetTitle() const override;
    BOOL StartAdjust() override;
    BOOL SendValue(int nValue) override;
    BOOL EndAdjust() override;

protected:
    void OnOK() override;

private:
    int m_nLevel = 0;
};

class HMaxDevAlign : public HBasicSliderPage {
    Q_OBJECT
public:
    using HBasicSliderPage::HBasicSliderPage;
    // 0 wide (test channel 1), 1 narrow (test channel 4).
    void SetMode(int nNarrow);

    QString GetTitle() const override;
    BOOL StartAdjust() override;
    BOOL SendValue(int nValue) override;
    BOOL EndAdjust() override;

protected:
    void OnOK() override;

private:
    int m_nNarrow = 0;
};

class HSubAudioAlignment : public HBasicSliderPage {
    Q_OBJECT
public:
    using HBasicSliderPage::HBasicSliderPage;
    // 0 CTCSS (test channel 12), 1 DCS (test channel 14).
    void SetMode(int nDcs);

    QString GetTitle() const override;
    BOOL StartAdjust() override;
    BOOL SendValue(int nValue) override;
    BOOL EndAdjust() override;

protected:
    void OnOK() override;

private:
    int m_nDcs = 0;
};

class HSeqToneAlign : public HBasicSliderPage {
    Q_OBJECT
public:
    using HBasicSliderPage::HBasicSliderPage;

    QString GetTitle() const override;
    BOOL StartAdjust() override;
    BOOL SendValue(int nValue) override;
    BOOL EndAdjust() override;

protected:
    void OnOK() override;
};
