#include "HBandTables.h"

namespace HBandTables {

namespace {

struct HBandRow {
    int nLower;             // Hz
    int nUpper;             // Hz
    int nDefaultFrequency;  // Hz, receive frequency of a channel without synthesizer data
};

// Band 7 (none chosen) has no range and no default frequency.
constexpr HBandRow kBands[BAND_COUNT] = {
    {134000000, 174000000, 154100000},  // VHF
    {0, 0, 0},                          // not defined
    {400000000, 470000000, 440100000},  // UHF A
    {450000000, 520000000, 480100000},  // UHF D
    {29700000, 40000000, 0},            // Low Band A
    {40000000, 54000000, 0},            // Low Band B
    {350000000, 390000000, 0},          // UHF I
    {0, 0, 0},                          // none chosen
};

// Hz by step code (rows) and step set (columns).
constexpr int kChannelSteps[STEP_CODE_COUNT][STEP_SET_COUNT] = {
    {5000, 5000, 10000},
    {6250, 6250, 12500},
    {2500, 2500, 2500},
    {1250, 1250, 1250},
};

const HBandRow* BandRow(int nBand)
{
    return nBand >= 0 && nBand < BAND_COUNT ? &kBands[nBand] : nullptr;
}

} // namespace

int GetBandLowerLimit(int nBand)
{
    const HBandRow* p = BandRow(nBand);
    return p != nullptr ? p->nLower : 0;
}

int GetBandUpperLimit(int nBand)
{
    const HBandRow* p = BandRow(nBand);
    return p != nullptr ? p->nUpper : 0;
}

int GetBandDefaultFrequency(int nBand)
{
    const HBandRow* p = BandRow(nBand);
    return p != nullptr ? p->nDefaultFrequency : 0;
}

int StepSetColumn(int nStepSet)
{
    // An erased page reads set 3; it has no column of its own.
    return nStepSet >= 0 && nStepSet < STEP_SET_COUNT ? nStepSet : STEP_SET_5_6K25;
}

int GetChannelStep(int nStepCode, int nStepSet)
{
    return kChannelSteps[nStepCode & (STEP_CODE_COUNT - 1)][StepSetColumn(nStepSet)];
}

} // namespace HBandTables
