#pragma once
// One tone table of the image: the tone word of each of the 16 digits 0-F, the tone and gap
// periods, and the decode window (lower and upper bound) of each tone. Fourteen of them lie in
// the image: 0-11 the 5-tone standards, 12 and 13 the 2-tone table. The owner selects the record
// and its base before each load or save; the record only moves values.
//
// Three common values next to the tables turn tone words into hertz and decoder counts:
// reference (one tone-word step in 0.0001 Hz), tolerance (half the decode window in 0.1 %) and
// count unit (one decoder count in 0.0001 us).
#include <array>

#include "HFieldDesc.h"
#include "HRecordAccessor.h"
#include "HTypes.h"

class HToneTableRecord {
public:
    static constexpr int TONE_COUNT = 16;
    static constexpr int FIELD_COUNT = 50;
    enum Field : int {
        TONE_FIRST = 0,         // 0-15: tone word of digit 0-F; 0 = no tone
        TONE_PERIOD = 16,       // ms
        GAP_PERIOD = 17,        // ms, a multiple of 5
        BOUND_FIRST = 18,       // 18 + 2t lower, 19 + 2t upper bound of tone t; 0 = none
    };

    // Where the owners point the accessor: record k at base + k x size.
    static constexpr int TONE_BASE = 8576;
    static constexpr int TONE_RECORD_SIZE = 32;
    static constexpr int PARAM_BASE = 9024;
    static constexpr int PARAM_RECORD_SIZE = 1;
    static constexpr int BOUND_BASE = 9088;
    static constexpr int BOUND_RECORD_SIZE = 64;
    static constexpr int TABLE_COUNT = 14;

    // Rows of the common values (absolute offsets).
    enum Common : int { COMMON_REFERENCE = 0, COMMON_TOLERANCE = 1, COMMON_COUNT_UNIT = 2 };
    static constexpr int COMMON_COUNT = 3;

    // A tone word or bound never reaches 0xFFFF, which the image reads as "none".
    static constexpr int MAX_WORD = 0xFFFE;

    HToneTableRecord();
    virtual ~HToneTableRecord();

    // The 50 rows (offsets relative to the selected record) and the three common rows.
    static const HFieldDesc* GetFieldTable();
    static const HFieldDesc* GetCommonTable();

    // Every value its row's raw default.
    void SetDefault(const HRecordAccessor& acc);
    // 0xFFFF reads as 0 for tone words and bounds.
    void LoadTones(const HRecordAccessor& acc);
    void LoadParams(const HRecordAccessor& acc);
    void LoadBounds(const HRecordAccessor& acc);
    // 0 is written as 0xFFFF for tone words and bounds.
    void SaveTones(HRecordAccessor& acc) const;
    void SaveParams(HRecordAccessor& acc) const;
    void SaveBounds(HRecordAccessor& acc) const;

    // Index 0-49; another index reads 0 and is ignored.
    int GetData(int nIndex) const;
    // The gap period is rounded down to a multiple of 5.
    void SetData(int nIndex, int nValue);

    // Recomputes the bounds from the tone words. A tone without a word, a count unit of 0 or a
    // tone below 1 Hz gets no bounds. A reference of 0 leaves the bounds as they are: FALSE.
    BOOL ComputeBounds(int nReference, int nCountUnit, int nTolerance);

    // The tone word of a frequency: RoundValue(hz / reference x 10000), limited to MAX_WORD;
    // 0 Hz is no tone (0). The caller keeps a reference of 0 away.
    static int ToneWordOf(double dHz, int nReference);
    // Whole hertz of a tone word: word x reference / 10000, truncated, in 64 bits.
    static long long WholeHertzOf(int nToneWord, int nReference);

private:
    void LoadRange(const HRecordAccessor& acc, int nFirst, int nLast, bool bNoneIsFfff);
    void SaveRange(HRecordAccessor& acc, int nFirst, int nLast, bool bNoneIsFfff) const;

    std::array<int, FIELD_COUNT> m_aValue{};
};
