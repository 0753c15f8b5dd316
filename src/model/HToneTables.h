#pragma once
// The sub-audio tones a channel's tone-table entry can name: the 50 standard CTCSS tones in
// tenths of a hertz, ascending, and the 107 DCS codes (the last entry, 000, stands for no code
// word). A channel keeps its table tone as a 1-based position into one of these lists.
#include <array>

namespace HToneTables {

constexpr int CTCSS_TONE_COUNT = 50;
constexpr int DCS_CODE_COUNT = 107;

// Tenths of Hz: 670 is 67.0 Hz.
extern const std::array<int, CTCSS_TONE_COUNT> CTCSS_TONES;
// The code's value: 023 octal is 19.
extern const std::array<int, DCS_CODE_COUNT> DCS_CODES;

// Position (0-based) of the first entry equal to the value; -1 when it is not in the list.
int FindCtcssTone(int nTenths);
int FindDcsCode(int nCode);

// The entry at a 0-based position; -1 outside the list, so a damaged index reads nothing.
int GetCtcssTone(int nIndex);
int GetDcsCode(int nIndex);

} // namespace HToneTables
