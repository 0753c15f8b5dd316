#pragma once
// What the two writing sessions that put a whole image into the radio (the Download and the
// AUS CB update) share: the comparison of the radio's read-out with the image, and the merge
// of the radio's own bytes into the image before it is written.
#include "HTypes.h"

class HChannels;
class HHardwareData;

namespace HDownloadMerge {

// How the channel step sets of image and radio go together.
enum HStepMatch : int {
    STEP_MATCH = 0,    // the same, or a pair that does not matter
    STEP_COARSER = 1,  // the image has the coarse set, the radio the fine one: written anyway
    STEP_REFUSED = 2,  // the image's channels need the fine set the radio lacks
};
int CompareSteps(const HHardwareData& image, const HHardwareData& radio, const HChannels& channels);

// The radio's adjustment block in its read-out.
enum HAdjustState : int {
    ADJUST_GOOD = 0,
    ADJUST_RESTORED = 1,  // the primary block was damaged and was restored from the backup
    ADJUST_DAMAGED = 2,   // both blocks are damaged
};
// Restores a damaged primary block from an intact backup in the read-out, so the merge brings
// the backup's values into the image. The radio's own primary block is not among the words a
// download writes, so the radio itself stays as it is.
int CheckAdjustment(BYTE* pRadio);

// The image shows groups on a display the radio does not have.
BOOL LosesGroups(const HHardwareData& image, const HHardwareData& radio);

// The radio's own bytes into the image: firmware version, codes and adjustment block, the
// adjustment backup pages, the factory page (only with bFactoryPage), the bytes the radio is
// given fixed values in (the marker word open), the channels re-encoded, and the radio's whole
// EEPROM into the backup area.
void MergeRadioBytes(BYTE* pImage, const BYTE* pRadio, BOOL bFactoryPage);

}  // namespace HDownloadMerge
