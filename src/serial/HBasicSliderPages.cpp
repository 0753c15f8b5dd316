/*
 * Runs the slider pages that adjust radio-wide values while the radio transmits on a test channel.
 * StartAdjust goes through receive, channel change and transmit, loads the slider from the
 * adjustment block and sends that value; SendValue then repeats the sending for a slider position,
 * EndAdjust goes back to receive, and OnOK writes the slider into the block before the base
 * handler runs. Where the test channel adds an offset of its own, the slider shows the sum and OK
 * takes the offset off again. The mode and level setters must run before StartAdjust, because they
 * choose the block item and, for the deviation pages, the test channel.
 */
#include "HBasicSliderPages.h"

#include "HAdjustBlockA.h"

namespace {
using A = HAdjustBlockA;
}

// ---- HBasicSliderPage -------------------------------------------------------------------------

HBasicSliderPage::HBasicSliderPage(HAdjustBlockA* pAdjust, HComAlignment* pCom, HChannels* pChannels, QWidget* pParent)
    : HAdjustSliderPage(pAdjust, pCom, pChannels, pParent)
{
}

// The channel changes while the radio receives, and a refused step ends the chain, so the
// transmitter is not requested on a wrong channel.
BOOL HBasicSliderPage::StartTransmitting() { return RequestRx() && ChangeChannel(m_nTestChannel) && RequestTx(); }

BOOL HBasicSliderPage::TxSetupLowPower(int nPowerChannel)
{
    return TxSetup(Clamp(A(A::TX_POWER_LOW_MID) + C(nPowerChannel, CH_ITEM_LOW_POWER_OFFSET)), A(A::TX_VCO),
                   SignMagnitude(A(A::TX_POWER_LIMIT) + Ct(CH_ITEM_LIMIT_OFFSET)));
}

// Reverses the sum made in StartAdjust: an item of 120 with offset 5 opens at 125, and OK at 130
// stores 125. A slider at 3 with offset 10 gives -7, stored as 0.
void HBasicSliderPage::StoreLessOffset(int nItem, int nOffset) { SetA(nItem, Clamp(GetData() - nOffset)); }

// ---- HFreqDaSlider ----------------------------------------------------------------------------

QString HFreqDaSlider::GetTitle() const { return QStringLiteral("Frequency"); }

BOOL HFreqDaSlider::StartAdjust()
{
    if (!StartTransmitting() || !TxSetupLowPower(1))
        return FALSE;
    SetData(A(A::FREQ_DA));
    return SendValue(GetData());
}

// The slider drives the first argument; HSeqToneAlign drives the second and holds this one at the
// stored value.
BOOL HFreqDaSlider::SendValue(int nValue) { return FreqDa(nValue, 0, 0); }
BOOL HFreqDaSlider::EndAdjust() { return RequestRx(); }

void HFreqDaSlider::OnOK()
{
    SetA(A::FREQ_DA, GetData());
    HAdjustSliderPage::OnOK();
}

// ---- HTxPowerAlign ----------------------------------------------------------------------------

QString HTxPowerAlign::GetTitle() const
{
    switch (m_nLevel) {
    case 0: return QStringLiteral("High Power");
    case 1: return QStringLiteral("Low-Hi Power");
    case 2: return QStringLiteral("Low-Mid Power");
    default: return QStringLiteral("E-Low Power");
    }
}

BOOL HTxPowerAlign::StartAdjust()
{
    if (!StartTransmitting())
        return FALSE;
    // Level n is the nth item from TX_POWER_HIGH, so the four power items must stay consecutive
    // and in the order of the levels.
    SetData(A(A::TX_POWER_HIGH + m_nLevel));
    return SendValue(GetData());
}

BOOL HTxPowerAlign::SendValue(int nValue)
{
    return TxSetup(nValue, A(A::TX_VCO), SignMagnitude(A(A::TX_POWER_LIMIT) + C1(CH_ITEM_LIMIT_OFFSET)));
}

BOOL HTxPowerAlign::EndAdjust() { return RequestRx(); }

void HTxPowerAlign::OnOK()
{
    SetA(A::TX_POWER_HIGH + m_nLevel, GetData());
    HAdjustSliderPage::OnOK();
}

// ---- HMaxDevAlign -----------------------------------------------------------------------------

void HMaxDevAlign::SetMode(int nNarrow)
{
    m_nNarrow = nNarrow;
    // StartAdjust selects this channel on the radio and Ct reads its offsets, so a mode change
    // during an adjustment would mix two channels.
    m_nTestChannel = nNarrow ? 4 : 1;
}

QString HMaxDevAlign::GetTitle() const
{
    return m_nNarrow ? QStringLiteral("Max Deviation(Narrow)") : QStringLiteral("Max Deviation(Wide)");
}

BOOL HMaxDevAlign::StartAdjust()
{
    if (!StartTransmitting() || !TxSetupLowPower(m_nTestChannel))
        return FALSE;
    SetData(Clamp(A(A::MAX_DEVIATION_WIDE + m_nNarrow) + Ct(CH_ITEM_DEVIATION_OFFSET)));
    // The tone starts last, once the deviation and both FreqDa levels are set.
    return SendValue(GetData()) && FreqDa(A(A::FREQ_DA), 255, 0) && Modulation(MODULATION_TONE);
}

BOOL HMaxDevAlign::SendValue(int nValue) { return TuneValue(nValue, Ct(CH_ITEM_MOD_BALANCE), 0); }
BOOL HMaxDevAlign::EndAdjust() { return Modulation(0) && RequestRx(); }

void HMaxDevAlign::OnOK()
{
    StoreLessOffset(A::MAX_DEVIATION_WIDE + m_nNarrow, Ct(CH_ITEM_DEVIATION_OFFSET));
    HAdjustSliderPage::OnOK();
}

// ---- HSubAudioAlignment -----------------------------------------------------------------------

void HSubAudioAlignment::SetMode(int nDcs)
{
    m_nDcs = nDcs;
    m_nTestChannel = nDcs ? 14 : 12;
}

QString HSubAudioAlignment::GetTitle() const
{
    return m_nDcs ? QStringLiteral("DCS Deviation") : QStringLiteral("CTCSS Deviation");
}

BOOL HSubAudioAlignment::StartAdjust()
{
    // The power offset is channel 1's, whatever the test channel.
    if (!StartTransmitting() || !TxSetupLowPower(1))
        return FALSE;
    SetData(Clamp(A(A::CTCSS_DEVIATION_WIDE + m_nDcs) + Ct(CH_ITEM_SUB_AUDIO_OFFSET)));
    // Only DCS switches the modulation; EndAdjust tests the same flag to switch it back.
    return SendValue(GetData()) && (!m_nDcs || SwitchModulation(TRUE));
}

BOOL HSubAudioAlignment::SendValue(int nValue)
{
    // Deviation and balance are resent unchanged with each value, so only the sub-audio level
    // moves.
    return TuneValue(SignMagnitude(A(A::MAX_DEVIATION_WIDE) + Ct(CH_ITEM_DEVIATION_OFFSET)), Ct(CH_ITEM_MOD_BALANCE),
                     nValue);
}

BOOL HSubAudioAlignment::EndAdjust() { return (!m_nDcs || SwitchModulation(FALSE)) && RequestRx(); }

void HSubAudioAlignment::OnOK()
{
    StoreLessOffset(A::CTCSS_DEVIATION_WIDE + m_nDcs, Ct(CH_ITEM_SUB_AUDIO_OFFSET));
    HAdjustSliderPage::OnOK();
}

// ---- HSeqToneAlign ----------------------------------------------------------------------------

QString HSeqToneAlign::GetTitle() const { return QStringLiteral("Sequential Tone Deviation"); }

BOOL HSeqToneAlign::StartAdjust()
{
    // Deviation and balance are sent once here, because SendValue only sends FreqDa.
    if (!StartTransmitting() || !TxSetupLowPower(1)
        || !TuneValue(SignMagnitude(A(A::MAX_DEVIATION_WIDE) + C1(CH_ITEM_DEVIATION_OFFSET)), C1(CH_ITEM_MOD_BALANCE), 0))
        return FALSE;
    SetData(A(A::SEQ_TONE_DEVIATION));
    return SendValue(GetData()) && Modulation(MODULATION_TONE);
}

BOOL HSeqToneAlign::SendValue(int nValue) { return FreqDa(A(A::FREQ_DA), nValue, 0); }
BOOL HSeqToneAlign::EndAdjust() { return Modulation(0) && RequestRx(); }

void HSeqToneAlign::OnOK()
{
    SetA(A::SEQ_TONE_DEVIATION, GetData());
    HAdjustSliderPage::OnOK();
}
