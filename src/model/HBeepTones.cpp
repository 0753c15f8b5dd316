/*
 * Holds the beep texts in value order and tells which values have a sample, refusing 7 and values
 * outside the table.
 */
#include "HBeepTones.h"

namespace {

const char* const kBeepTones[HBeepTones::COUNT] = {"A", "B", "C", "D", "E", "F", "G", "-"};

}  // namespace

namespace HBeepTones {

const HTextTable TEXTS(kBeepTones, COUNT);

BOOL HasSample(int nValue) { return (nValue >= 0 && nValue < NONE) ? TRUE : FALSE; }

}  // namespace HBeepTones
