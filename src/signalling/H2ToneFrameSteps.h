#pragma once
// What the main frame runs on the 2-tone data of an image without opening a window.
#include "HTypes.h"

// A change of signalling type to 2-tone: the decode entries, decode options, encode options,
// encode entries and systems take their defaults, in that order. The tone table stays.
void Write2ToneDefaults(BYTE* pImage);

// Before a Download of a 2-tone image: entries without a 1st tone are unselected, then the
// systems' call table copies follow their call tables.
void Normalize2ToneData(BYTE* pImage);
