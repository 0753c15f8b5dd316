#pragma once
// The FCC narrowband rule: channels that transmit in 150-174 MHz or 421-470 MHz must be narrow
// from 2013 on. The record holds the radio's narrowband word; the free functions give the phase
// of the rule by the PC's calendar year, the bands and the switch that turns the rule off.
#include "HTypes.h"

class HFccNarrowData {
public:
    enum Field : int {
        NARROW_WORD = 0,   // 16 bits at 504-505
    };
    static constexpr int FIELD_COUNT = 1;
    // The word a Download stores to mark a radio that follows the rule.
    static constexpr int NARROW_MARK = 0x2013;

    HFccNarrowData();
    virtual ~HFccNarrowData();

    void SetDefault();
    void Load(const BYTE* pImage);
    void Save(BYTE* pImage);

    // Id 0 only; another id reads -1 and is ignored by SetData.
    int GetData(int nId) const;
    void SetData(int nId, int nValue);

    // IsNarrowbandRuleOn().
    BOOL IsRuleOn() const;

private:
    int m_aValue[FIELD_COUNT];
};

// Phases of the rule.
enum : int {
    NARROWBAND_PHASE_NONE = 0,      // up to 2010
    NARROWBAND_PHASE_ASK = 1,       // 2011 and 2012: wide channels allowed, asked before a Download
    NARROWBAND_PHASE_FORCE = 2,     // 2013 and later: wide channels are made narrow
};

// The phase for the local calendar year of the PC clock.
int GetNarrowbandPhase();
// The phase of a given year.
int GetNarrowbandPhaseForYear(int nYear);
// The phase is 2.
BOOL IsNarrowbandMandatory();
// 150-174 MHz or 421-470 MHz, limits included.
BOOL IsNarrowbandFrequency(int nHz);
// TRUE unless the customising path runs (g_nHiddenMode is 1).
BOOL IsNarrowbandRuleOn();
