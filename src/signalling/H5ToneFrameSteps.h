#pragma once
// What the main frame runs on the 5-tone data of an image without opening a window.
#include "HTypes.h"

// A change of signalling type to 5-tone: the two common pages, the decode entries (which takes
// every decode slot out of the systems), the encode entries and the systems take their
// defaults, in that order. The tone tables stay.
void Write5ToneDefaults(BYTE* pImage);

// Before a Download of a 5-tone image: entries without a code are unselected and their second
// areas follow the codes, then the systems' call table copies follow their call tables.
void Normalize5ToneData(BYTE* pImage);
