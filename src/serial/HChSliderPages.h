#pragma once
// The slider pages of the fine alignment of one channel. They adjust the offsets the channel
// table keeps on top of the radio's adjustment values, on the channel the fine alignment has
// already selected on the radio (they send no channel change). OK stores the offset and marks
// the channel's values as set by hand, so saving the table does not recompute them.
#include "HSliderAlignPage.h"

class HChSliderPage : public HAdjustSliderPage {
    Q_OBJECT
public:
    using HAdjustSliderPage::HAdjustSliderPage;

    virtual void SetChannel(int nChannel) { m_nChannel = nChannel; }
    int GetChannel() const { return m_nChannel; }

protected:
    // Item n of the page's channel.
    int Ch(int nItem) const { return C(m_nChannel, nItem); }
    // The maximum deviation of the channel's bandwidth: narrow or wide.
    int DeviationBase() const;
    // The transmitter set-up every transmitting page starts with: low power, TX VCO and power
    // limit, each with the channel's offset.
    BOOL TxSetupLowPower();
    // OK: the offset of nItem from nBase, limited; the page then shows what it kept.
    void OkOffset(int nItem, int nBase);
    void MarkTxAdjusted();

    int m_nChannel = 0;
};

class HChTxPowerAlign : public HChSliderPage {
    Q_OBJECT
public:
    using HChSliderPage::HChSliderPage;
    // Level 0 high, 1 low; call after SetChannel. The low level follows the channel's low
    // power setting (a 3 in that two-bit field counts as 2, the lowest level).
    void SetPowerLevel(int nLevel);
    int GetAdjustIndex() const { return 8 + m_nIndexOffset; }

    QString GetTitle() const override;
    BOOL StartAdjust() override;
    BOOL SendValue(int nValue) override;
    BOOL EndAdjust() override;

protected:
    void OnOK() override;

private:
    BOOL Send(int nValue);
    int m_nLevel = 0;
    int m_nIndexOffset = 0;
};

class HChRxTuneAlign : public HChSliderPage {
    Q_OBJECT
public:
    using HChSliderPage::HChSliderPage;

    QString GetTitle() const override;
    void InitStatic() override;
    BOOL StartAdjust() override;
    BOOL SendValue(int nValue) override;
    BOOL EndAdjust() override;

protected:
    void OnOK() override;

private:
    BOOL Send(int nValue);
};

class HChVcoAlign : public HChSliderPage {
    Q_OBJECT
public:
    using HChSliderPage::HChSliderPage;
    // 0 RX VCO, 1 TX VCO.
    void SetVcoType(int nType) { m_nType = nType; }

    QString GetTitle() const override;
    BOOL StartAdjust() override;
    BOOL SendValue(int nValue) override;
    BOOL EndAdjust() override;

protected:
    void OnOK() override;

private:
    int m_nType = 0;
};

class HChModAlign : public HChSliderPage {
    Q_OBJECT
public:
    using HChSliderPage::HChSliderPage;

    QString GetTitle() const override;
    BOOL StartAdjust() override;
    BOOL SendValue(int nValue) override;
    BOOL EndAdjust() override;

protected:
    void OnOK() override;
};

class HChMaxDevAlign : public HChSliderPage {
    Q_OBJECT
public:
    using HChSliderPage::HChSliderPage;

    QString GetTitle() const override;
    BOOL StartAdjust() override;
    BOOL SendValue(int nValue) override;
    BOOL EndAdjust() override;

protected:
    void OnOK() override;

private:
    // A "W4" channel is driven at 4/5 of its deviation.
    bool IsW4() const;
    int Shown(int nDeviation) const;
};

class HChSubAudioAlign : public HChSliderPage {
    Q_OBJECT
public:
    using HChSliderPage::HChSliderPage;
    // Also takes the channel's transmit tone: anything but CTCSS adjusts the DCS deviation.
    void SetChannel(int nChannel) override;
    BOOL IsDcs() const { return m_bDcs; }

    QString GetTitle() const override;
    BOOL StartAdjust() override;
    BOOL SendValue(int nValue) override;
    BOOL EndAdjust() override;

protected:
    void OnOK() override;

private:
    BOOL Send(int nValue);
    BOOL m_bDcs = FALSE;
};
