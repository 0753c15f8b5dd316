#pragma once
// The call beep tones of the 2-tone and 5-tone decode entries: "A" to "G" for 0-6 and "-" (no
// beep) for 7. Every tone but "-" has a sample "Tone_sample/<text>.wav" beside the program,
// which the decode grids play; the build makes one file per text of this table.
#include "HChannelCellText.h"
#include "HTypes.h"

namespace HBeepTones {

constexpr int NONE = 7;
constexpr int COUNT = 8;

extern const HTextTable TEXTS;

// A value whose text names a sample file (0-6).
BOOL HasSample(int nValue);

}  // namespace HBeepTones
