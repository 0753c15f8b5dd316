/*
 * Wraps inherited number access in one recoding step, applied after the base reads a value and
 * before it writes one; texts are untouched.
 */
#include "HEmergencyAccessor.h"

HEmergencyAccessor::HEmergencyAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage)
    : HDtmfCodeAccessor(pTable, nFieldCount, pImage)
{
}

int HEmergencyAccessor::GetValue(int nIndex) const
{
    return HFieldCodec::CodedFromStored(NumberRow(nIndex), HDtmfCodeAccessor::GetValue(nIndex));
}

void HEmergencyAccessor::SetValue(int nIndex, int nValue)
{
    HDtmfCodeAccessor::SetValue(nIndex, HFieldCodec::CodedToStored(NumberRow(nIndex), nValue));
}
