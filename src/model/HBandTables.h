#pragma once
// Constant data indexed by the hardware band code and channel step codes: the frequency range of
// each band, the receive frequency of a channel without synthesizer data, and the channel steps.
namespace HBandTables {

// Band codes (hardware value 1, image byte 33 bits 5-7).
enum : int {
    BAND_VHF = 0,
    BAND_NOT_DEFINED = 1,
    BAND_UHF_A = 2,
    BAND_UHF_D = 3,
    BAND_LOW_A = 4,
    BAND_LOW_B = 5,
    BAND_UHF_I = 6,
    BAND_NONE = 7,     // none chosen
    BAND_COUNT = 8,
};

// Channel step codes (a channel's receive or transmit step field, 2 bits).
enum : int {
    STEP_CODE_5K = 0,     // 5 kHz family
    STEP_CODE_6K25 = 1,   // 6.25 kHz family
    STEP_CODE_2K5 = 2,
    STEP_CODE_1K25 = 3,
    STEP_CODE_COUNT = 4,
};

// Channel step sets (hardware value 6, 2 bits; 3 is what an erased page reads).
enum : int {
    STEP_SET_5_6K25 = 0,
    STEP_SET_5_6K25_2K5 = 1,
    STEP_SET_10_12K5 = 2,
    STEP_SET_COUNT = 3,
};

// Lowest and highest frequency of the band in Hz; 0 for a band without limits (1, 7 and any
// code outside 0-7).
int GetBandLowerLimit(int nBand);
int GetBandUpperLimit(int nBand);

// Receive frequency in Hz of a channel whose synthesizer word is 0; 0 for bands without one.
int GetBandDefaultFrequency(int nBand);

// Channel step in Hz. The step code is taken as its 2-bit field stores it (modulo 4); a step
// set outside 0-2 (the 3 of an erased page) counts as set 0, so no code reads past the table.
int GetChannelStep(int nStepCode, int nStepSet);
// The column a step set selects: the set itself for 0-2, else 0.
int StepSetColumn(int nStepSet);

} // namespace HBandTables
