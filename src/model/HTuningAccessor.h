#pragma once
// Accessor of the tuning table: transform 5 is a sign-magnitude number, as in the channel table.
#include "HRecordAccessor.h"

class HTuningAccessor : public HRecordAccessor {
public:
    HTuningAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage);

    int GetValue(int nIndex) const override;
    void SetValue(int nIndex, int nValue) override;
};
