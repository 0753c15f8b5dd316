#pragma once
// Accessor of the hardware record: transform 5 is a bias, the value is the stored code plus the
// row's parameter (a 0-based code kept for a 1-based value).
#include "HRecordAccessor.h"

class HHardwareAccessor : public HRecordAccessor {
public:
    HHardwareAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage);

    int GetValue(int nIndex) const override;
    void SetValue(int nIndex, int nValue) override;
};
