#pragma once
// Accessor of the emergency record: the emergency DTMF code packed as the DTMF codes are, and two
// value codings: transform 5 maps a 2-bit value through {0, 3, 2, 1}, transform 6 keeps a count
// as a presence flag in the top bit plus count - 1 below it.
#include "HDtmfCodeAccessor.h"

class HEmergencyAccessor : public HDtmfCodeAccessor {
public:
    HEmergencyAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage);

    int GetValue(int nIndex) const override;
    void SetValue(int nIndex, int nValue) override;
};
