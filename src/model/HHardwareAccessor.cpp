/*
 * Adds the row's parameter after the base class has read a transform 5 number and takes it off
 * before the base class writes one.
 */
#include "HHardwareAccessor.h"

HHardwareAccessor::HHardwareAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage)
    : HRecordAccessor(pTable, nFieldCount, pImage)
{
}

int HHardwareAccessor::GetValue(int nIndex) const
{
    const int nStored = HRecordAccessor::GetValue(nIndex);
    const HFieldDesc* d = NumberRow(nIndex);
    if (d == nullptr || d->nTransform != FIELD_XFORM_VARIANT5)
        return nStored;
    // Summed in 64 bits so that a code near the int limits clamps instead of overflowing; stored 4
    // with parameter 1 reads as 5.
    return HFieldCodec::SaturateToInt(std::int64_t{nStored} + d->nParam);
}

void HHardwareAccessor::SetValue(int nIndex, int nValue)
{
    const HFieldDesc* d = NumberRow(nIndex);
    if (d != nullptr && d->nTransform == FIELD_XFORM_VARIANT5)
        nValue = HFieldCodec::SaturateToInt(std::int64_t{nValue} - d->nParam);
    HRecordAccessor::SetValue(nIndex, nValue);
}
