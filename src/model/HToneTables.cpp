/*
 * Two fixed lists share one linear search and one bounds-checked read, so the CTCSS and DCS
 * functions differ only in the list they pass. Finding and getting are inverses:
 * FindCtcssTone(1000) gives 12 and GetCtcssTone(12) gives 1000. Positions here are 0-based, so a
 * channel's 1-based entry needs one subtracted before the read.
 */
#include "HToneTables.h"

#include <algorithm>

namespace HToneTables {

const std::array<int, CTCSS_TONE_COUNT> CTCSS_TONES = {
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
    1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928, 1966,
    1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541,
};

// The leading zeros make these octal literals; without its zero, 0023 would become decimal 23 and
// no longer match. Channels keep positions, so inserting or moving an entry changes the code they
// name.
const std::array<int, DCS_CODE_COUNT> DCS_CODES = {
    0023, 0025, 0026, 0031, 0032, 0036, 0043, 0047, 0051, 0053, 0054, 0065, 0071, 0072, 0073, 0074,
    0114, 0115, 0116, 0122, 0125, 0131, 0132, 0134, 0143, 0145, 0152, 0155, 0156, 0162, 0165, 0172,
    0174, 0205, 0212, 0223, 0225, 0226, 0243, 0244, 0245, 0246, 0250, 0251, 0252, 0255, 0261, 0263,
    0265, 0266, 0271, 0274, 0306, 0311, 0315, 0325, 0331, 0332, 0343, 0346, 0351, 0356, 0364, 0365,
    0371, 0411, 0412, 0413, 0423, 0431, 0432, 0435, 0445, 0446, 0452, 0454, 0455, 0462, 0464, 0465,
    0466, 0503, 0506, 0516, 0523, 0526, 0532, 0546, 0565, 0606, 0612, 0624, 0627, 0631, 0632, 0654,
    0662, 0664, 0703, 0712, 0723, 0731, 0732, 0734, 0743, 0754, 0000,
};

namespace {

template <std::size_t N>
int FindIn(const std::array<int, N>& aTable, int nValue)
{
    const auto it = std::find(aTable.begin(), aTable.end(), nValue);
    return it == aTable.end() ? -1 : static_cast<int>(it - aTable.begin());
}

template <std::size_t N>
int EntryOf(const std::array<int, N>& aTable, int nIndex)
{
    // The index is tested while still signed, because a negative one would turn into a huge
    // std::size_t.
    return nIndex >= 0 && nIndex < static_cast<int>(N) ? aTable[static_cast<std::size_t>(nIndex)] : -1;
}

} // namespace

int FindCtcssTone(int nTenths) { return FindIn(CTCSS_TONES, nTenths); }
int FindDcsCode(int nCode) { return FindIn(DCS_CODES, nCode); }
int GetCtcssTone(int nIndex) { return EntryOf(CTCSS_TONES, nIndex); }
int GetDcsCode(int nIndex) { return EntryOf(DCS_CODES, nIndex); }

} // namespace HToneTables
