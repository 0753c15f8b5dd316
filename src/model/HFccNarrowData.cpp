/*
 * Copies a one-row record between the image and memory, and separately answers questions about the
 * rule from the clock, a frequency and the hidden mode. The two halves do not influence each
 * other: the stored word changes no answer. The phase functions do not consult the switch either,
 * so a caller that needs both must ask both.
 */
#include "HFccNarrowData.h"

#include <QDate>

#include "HFieldAccessor.h"
#include "HGlobals.h"

namespace {

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kFccNarrowDesc[HFccNarrowData::FIELD_COUNT] = {
    {FIELD_BITS, 504, 0, 16, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 0 narrowband word
};

constexpr int kFirstAskYear = 2011;
constexpr int kFirstForceYear = 2013;

// Transmit bands that must be narrow, Hz, limits included.
constexpr int kNarrowVhfLow = 150000000;
constexpr int kNarrowVhfHigh = 174000000;
constexpr int kNarrowUhfLow = 421000000;
constexpr int kNarrowUhfHigh = 470000000;

} // namespace

HFccNarrowData::HFccNarrowData()
{
    // The value array has no initialiser, so without this call GetData would read an indeterminate
    // value before the first Load.
    SetDefault();
}

HFccNarrowData::~HFccNarrowData() = default;

void HFccNarrowData::SetDefault()
{
    const HFieldAccessor acc(kFccNarrowDesc, FIELD_COUNT, nullptr);
    for (int i = 0; i < FIELD_COUNT; ++i)
        m_aValue[i] = acc.GetDefault(i);
}

void HFccNarrowData::Load(const BYTE* pImage)
{
    // Load only reads through the accessor.
    const HFieldAccessor acc(kFccNarrowDesc, FIELD_COUNT, const_cast<BYTE*>(pImage));
    for (int i = 0; i < FIELD_COUNT; ++i)
        m_aValue[i] = acc.GetValue(i);
}

void HFccNarrowData::Save(BYTE* pImage)
{
    HFieldAccessor acc(kFccNarrowDesc, FIELD_COUNT, pImage);
    for (int i = 0; i < FIELD_COUNT; ++i)
        acc.SetValue(i, m_aValue[i]);
}

int HFccNarrowData::GetData(int nId) const
{
    // A loaded word is 16 bits without sign, 0 to 65535, so -1 cannot be confused with it.
    return nId >= 0 && nId < FIELD_COUNT ? m_aValue[nId] : -1;
}

void HFccNarrowData::SetData(int nId, int nValue)
{
    if (nId >= 0 && nId < FIELD_COUNT)
        m_aValue[nId] = nValue;
}

BOOL HFccNarrowData::IsRuleOn() const
{
    return IsNarrowbandRuleOn();
}

int GetNarrowbandPhaseForYear(int nYear)
{
    // The later limit must be tested first, or 2013 would already match the test for 2011 and
    // return the ask phase.
    if (nYear >= kFirstForceYear)
        return NARROWBAND_PHASE_FORCE;
    if (nYear >= kFirstAskYear)
        return NARROWBAND_PHASE_ASK;
    return NARROWBAND_PHASE_NONE;
}

int GetNarrowbandPhase()
{
    // The clock is read on each call, so the answer can change while the program runs over a new
    // year.
    return GetNarrowbandPhaseForYear(QDate::currentDate().year());
}

BOOL IsNarrowbandMandatory()
{
    return GetNarrowbandPhase() == NARROWBAND_PHASE_FORCE ? TRUE : FALSE;
}

BOOL IsNarrowbandFrequency(int nHz)
{
    // For example, 174000000 matches and 174000001 does not, since it also lies below the UHF
    // range.
    const bool bVhf = nHz >= kNarrowVhfLow && nHz <= kNarrowVhfHigh;
    const bool bUhf = nHz >= kNarrowUhfLow && nHz <= kNarrowUhfHigh;
    return bVhf || bUhf ? TRUE : FALSE;
}

BOOL IsNarrowbandRuleOn()
{
    return g_nHiddenMode != 1 ? TRUE : FALSE;
}
