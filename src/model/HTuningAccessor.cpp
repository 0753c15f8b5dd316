/*
 * Wraps the base accessor in a sign conversion: a read converts what the base returns, a write
 * converts before the base stores it.
 */
#include "HTuningAccessor.h"

HTuningAccessor::HTuningAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage)
    : HRecordAccessor(pTable, nFieldCount, pImage)
{
}

int HTuningAccessor::GetValue(int nIndex) const
{
    return HFieldCodec::SignedFromStored(NumberRow(nIndex), HRecordAccessor::GetValue(nIndex));
}

void HTuningAccessor::SetValue(int nIndex, int nValue)
{
    HRecordAccessor::SetValue(nIndex, HFieldCodec::SignedToStored(NumberRow(nIndex), nValue));
}
