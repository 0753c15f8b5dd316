/*
 * Runs the slider pages that adjust one channel's own values on a channel the radio is already on.
 * StartAdjust requests receive, and transmit where the page needs it, then shows either a
 * radio-wide base plus the channel's offset or, for RX tuning and modulation balance, the channel
 * item itself. OnOK turns the slider back into that offset or item and sets an adjusted flag
 * before the base handler runs. SetChannel must come before StartAdjust, since the offsets are
 * read through m_nChannel.
 */
#include "HChSliderPages.h"

#include <QLabel>
#include <algorithm>

#include "HAdjustBlockA.h"
#include "HTiming.h"

namespace {

using A = HAdjustBlockA;

// Waits between sending a level and reading the RSSI, so that the reading belongs to the new
// level.
constexpr int kRssiStartPauseMs = 50;
constexpr int kRssiSendPauseMs = 100;
constexpr int kLowPowerLevels = 3;  // 0-2; a field of 3 is the lowest as well

}  // namespace

// ---- HChSliderPage ----------------------------------------------------------------------------

int HChSliderPage::DeviationBase() const
{
    // Only bandwidth 0 is narrow; the "W4" value 2 takes the wide base like the others.
    return Ch(CH_ITEM_BANDWIDTH) == 0 ? A(A::MAX_DEVIATION_NARROW) : A(A::MAX_DEVIATION_WIDE);
}

BOOL HChSliderPage::TxSetupLowPower()
{
    return TxSetup(Clamp(A(A::TX_POWER_LOW_MID) + Ch(CH_ITEM_LOW_POWER_OFFSET)),
                   SignMagnitude(A(A::TX_VCO) + Ch(CH_ITEM_TX_VCO_OFFSET)),
                   SignMagnitude(A(A::TX_POWER_LIMIT) + Ch(CH_ITEM_LIMIT_OFFSET)));
}

void HChSliderPage::OkOffset(int nItem, int nBase)
{
    // StoreOffset returns the offset it kept, which can be smaller than the one asked for. With
    // base 100 and the slider at 180 the offset is 80; if 60 were kept, the slider would move to
    // 160, the value the channel will really use.
    const int nStored = StoreOffset(m_nChannel, nItem, GetData() - nBase);
    const int nShown = Clamp(nBase + nStored);
    if (nShown != GetData())
        SetValue(nShown);
}

void HChSliderPage::MarkTxAdjusted() { SetC(m_nChannel, CH_ITEM_TX_ADJUSTED, 1); }

// ---- HChTxPowerAlign --------------------------------------------------------------------------

void HChTxPowerAlign::SetPowerLevel(int nLevel)
{
    m_nLevel = nLevel;
    m_nIndexOffset = nLevel;
    // A low power field of 0, 1 or 2 gives index offset 1, 2 or 3, so GetAdjustIndex returns 9, 10
    // or 11; high power stays at 8. The field is read here once, so a later change of channel
    // needs a new call.
    if (nLevel == 1)
        m_nIndexOffset += std::clamp(Ch(CH_ITEM_LOW_POWER), 0, kLowPowerLevels - 1);
}

QString HChTxPowerAlign::GetTitle() const
{
    return m_nLevel == 0 ? QStringLiteral("High Power") : QStringLiteral("Low Power");
}

BOOL HChTxPowerAlign::Send(int nValue)
{
    return TxSetup(nValue, SignMagnitude(A(A::TX_VCO) + Ch(CH_ITEM_TX_VCO_OFFSET)),
                   SignMagnitude(A(A::TX_POWER_LIMIT) + Ch(CH_ITEM_LIMIT_OFFSET)));
}

BOOL HChTxPowerAlign::StartAdjust()
{
    if (!RequestRx() || !RequestTx())
        return FALSE;
    // The base follows the exact power level, but the offset item depends only on high or low, so
    // the three low levels share one channel offset.
    SetData(Clamp(A(GetAdjustIndex()) + Ch(CH_ITEM_HIGH_POWER_OFFSET + m_nLevel)));
    return Send(GetData());
}

BOOL HChTxPowerAlign::SendValue(int nValue) { return Send(nValue); }
BOOL HChTxPowerAlign::EndAdjust() { return RequestRx(); }

void HChTxPowerAlign::OnOK()
{
    // The base must be the one StartAdjust added, otherwise the stored offset would shift the
    // power.
    OkOffset(CH_ITEM_HIGH_POWER_OFFSET + m_nLevel, A(GetAdjustIndex()));
    MarkTxAdjusted();
    HAdjustSliderPage::OnOK();
}

// ---- HChRxTuneAlign ---------------------------------------------------------------------------

QString HChRxTuneAlign::GetTitle() const { return QStringLiteral("RX Sensitivity Tuning"); }

// Its RSSI read-out stays in view.
void HChRxTuneAlign::InitStatic()
{
    GetStatic(IDC_MIN)->setText(QStringLiteral("0"));
    GetStatic(IDC_MAX)->setText(QStringLiteral("255"));
}

BOOL HChRxTuneAlign::Send(int nValue)
{
    // The slider drives the first argument, while the RX VCO and the power limit are held at the
    // channel's values.
    return TuneLevel(nValue, SignMagnitude(A(A::RX_VCO) + Ch(CH_ITEM_RX_VCO_OFFSET)), 0,
                     SignMagnitude(A(A::TX_POWER_LIMIT) + Ch(CH_ITEM_LIMIT_OFFSET)));
}

BOOL HChRxTuneAlign::StartAdjust()
{
    // The tuning level is a plain channel item without a base, so it is shown and stored as it
    // stands.
    if (!RequestRx() || !Send(Ch(CH_ITEM_RX_TUNE)))
        return FALSE;
    SetData(Ch(CH_ITEM_RX_TUNE));
    HTiming::Sleep(kRssiStartPauseMs);
    return ShowRssi();
}

// An unanswered RSSI read is a failed change: the radio could not show what the level does.
BOOL HChRxTuneAlign::SendValue(int nValue)
{
    if (!Send(nValue))
        return FALSE;
    HTiming::Sleep(kRssiSendPauseMs);
    return ShowRssi();
}

BOOL HChRxTuneAlign::EndAdjust() { return RequestRx(); }

void HChRxTuneAlign::OnOK()
{
    SetC(m_nChannel, CH_ITEM_RX_TUNE, GetData());
    // RX tuning has its own flag, apart from the one MarkTxAdjusted sets.
    SetC(m_nChannel, CH_ITEM_RX_TUNE_ADJUSTED, 1);
    HAdjustSliderPage::OnOK();
}

// ---- HChVcoAlign ------------------------------------------------------------------------------

QString HChVcoAlign::GetTitle() const { return m_nType == 0 ? QStringLiteral("RX VCO") : QStringLiteral("TX VCO"); }

BOOL HChVcoAlign::StartAdjust()
{
    if (!RequestRx())
        return FALSE;
    // The RX VCO is adjusted in receive and goes in the second argument; the TX VCO needs the
    // transmitter on and goes in the third.
    if (m_nType == 0) {
        SetData(Clamp(A(A::RX_VCO) + Ch(CH_ITEM_RX_VCO_OFFSET)));
        return TuneLevel(0, GetData(), 0, 0);
    }
    if (!RequestTx())
        return FALSE;
    SetData(Clamp(A(A::TX_VCO) + Ch(CH_ITEM_TX_VCO_OFFSET)));
    return TuneLevel(0, 0, GetData(), 0);
}

BOOL HChVcoAlign::SendValue(int nValue)
{
    return m_nType == 0 ? TuneLevel(0, nValue, 0, 0) : TuneLevel(0, 0, nValue, 0);
}

BOOL HChVcoAlign::EndAdjust() { return RequestRx(); }

void HChVcoAlign::OnOK()
{
    if (m_nType == 0)
        OkOffset(CH_ITEM_RX_VCO_OFFSET, A(A::RX_VCO));
    else
        OkOffset(CH_ITEM_TX_VCO_OFFSET, A(A::TX_VCO));
    MarkTxAdjusted();
    HAdjustSliderPage::OnOK();
}

// ---- HChModAlign ------------------------------------------------------------------------------

QString HChModAlign::GetTitle() const { return QStringLiteral("Modulation Balance"); }

BOOL HChModAlign::StartAdjust()
{
    // The AF switch is turned on only after the transmitter set-up has succeeded; EndAdjust turns
    // it off first, then the tone, then the transmitter.
    if (!RequestRx() || !RequestTx() || !TxSetupLowPower() || !FreqDa(A(A::FREQ_DA), 0, 0) || !AfSwitch(TRUE))
        return FALSE;
    SetData(Ch(CH_ITEM_MOD_BALANCE));
    return SendValue(GetData()) && Modulation(MODULATION_TONE);
}

BOOL HChModAlign::SendValue(int nValue)
{
    // The deviation stays at the channel's own value, so what changes on the air comes from the
    // balance alone.
    return TuneValue(Clamp(DeviationBase() + Ch(CH_ITEM_DEVIATION_OFFSET)), nValue, 0);
}

BOOL HChModAlign::EndAdjust() { return AfSwitch(FALSE) && Modulation(0) && RequestRx(); }

void HChModAlign::OnOK()
{
    SetC(m_nChannel, CH_ITEM_MOD_BALANCE, GetData());
    MarkTxAdjusted();
    HAdjustSliderPage::OnOK();
}

// ---- HChMaxDevAlign ---------------------------------------------------------------------------

QString HChMaxDevAlign::GetTitle() const { return QStringLiteral("MAX Deviation"); }

bool HChMaxDevAlign::IsW4() const { return Ch(CH_ITEM_BANDWIDTH) == 2; }

int HChMaxDevAlign::Shown(int nDeviation) const
{
    const int nValue = Clamp(nDeviation);
    // Integer division rounds down: a deviation of 200 shows 160 and 202 shows 161. The limit of
    // 255 comes first, so a "W4" slider opens at 204 at most.
    return IsW4() ? nValue * 4 / 5 : nValue;
}

BOOL HChMaxDevAlign::StartAdjust()
{
    if (!RequestRx() || !RequestTx() || !TxSetupLowPower())
        return FALSE;
    SetData(Shown(DeviationBase() + Ch(CH_ITEM_DEVIATION_OFFSET)));
    return SendValue(GetData()) && FreqDa(A(A::FREQ_DA), 255, 0) && Modulation(MODULATION_TONE);
}

BOOL HChMaxDevAlign::SendValue(int nValue) { return TuneValue(nValue, Ch(CH_ITEM_MOD_BALANCE), 0); }

BOOL HChMaxDevAlign::EndAdjust() { return Modulation(0) && RequestRx(); }

// The offset is kept in the channel's own scale: on a "W4" channel the smallest deviation whose
// 4/5 is the value, so the page opens on the value it was left at.
void HChMaxDevAlign::OnOK()
{
    const int nBase = DeviationBase();
    // Adding 3 before dividing by 4 rounds up: 161 gives 808 / 4 = 202, which Shown turns back
    // into 161, while 201 would give 160.
    const int nDeviation = IsW4() ? (GetData() * 5 + 3) / 4 : GetData();
    const int nStored = StoreOffset(m_nChannel, CH_ITEM_DEVIATION_OFFSET, nDeviation - nBase);
    // Shown repeats the limits, so a "W4" slider left above 204 drops to 204 or lower, as far as
    // the kept offset allows.
    const int nShown = Shown(nBase + nStored);
    if (nShown != GetData())
        SetValue(nShown);
    MarkTxAdjusted();
    HAdjustSliderPage::OnOK();
}

// ---- HChSubAudioAlign -------------------------------------------------------------------------

void HChSubAudioAlign::SetChannel(int nChannel)
{
    HChSliderPage::SetChannel(nChannel);
    // The base call must come first, because Ch reads the channel it sets. Tone type 1 is CTCSS;
    // any other value, including a channel without a tone, selects DCS.
    m_bDcs = Ch(CH_ITEM_TX_TONE) != 1 ? TRUE : FALSE;
}

QString HChSubAudioAlign::GetTitle() const { return QStringLiteral("Sub-Audio Deviation"); }

BOOL HChSubAudioAlign::Send(int nValue)
{
    return TuneValue(SignMagnitude(A(A::MAX_DEVIATION_WIDE) + Ch(CH_ITEM_DEVIATION_OFFSET)), Ch(CH_ITEM_MOD_BALANCE),
                     nValue);
}

BOOL HChSubAudioAlign::StartAdjust()
{
    if (!RequestRx() || !RequestTx() || !TxSetupLowPower())
        return FALSE;
    // The flag also serves as an index: TRUE is 1, so the DCS item must directly follow the CTCSS
    // one.
    SetData(Clamp(A(A::CTCSS_DEVIATION_WIDE + m_bDcs) + Ch(CH_ITEM_SUB_AUDIO_OFFSET)));
    return Send(GetData()) && (!m_bDcs || SwitchModulation(TRUE));
}

BOOL HChSubAudioAlign::SendValue(int nValue) { return Send(nValue); }

// Undoes the DCS switch while still transmitting, then goes back to receive; CTCSS skips the first
// step.
BOOL HChSubAudioAlign::EndAdjust() { return (!m_bDcs || SwitchModulation(FALSE)) && RequestRx(); }

void HChSubAudioAlign::OnOK()
{
    // The flag still holds the choice made in SetChannel, so the offset is taken from the same
    // base that StartAdjust used.
    OkOffset(CH_ITEM_SUB_AUDIO_OFFSET, A(A::CTCSS_DEVIATION_WIDE + m_bDcs));
    MarkTxAdjusted();
    HAdjustSliderPage::OnOK();
}
