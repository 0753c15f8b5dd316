/*
 * Adapts the base record accessor to groups by mirroring bit positions and mapping tag characters.
 */
#include "HChannelGroupAccessor.h"

HChannelGroupAccessor::HChannelGroupAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage)
    : HRecordAccessor(pTable, nFieldCount, pImage)
{
}

void HChannelGroupAccessor::SelectBitRecord(int nRecord)
{
    HRecordAccessor::SelectBitRecord(nRecord);
    // Record 2 goes from bit 2 to bit 5.
    m_nBitBase = 7 - m_nBitBase;
}

QChar HChannelGroupAccessor::DecodeChar(BYTE byte) const
{
    if (byte == '#' || byte == '.')
        return QLatin1Char(' ');
    return QChar(static_cast<char16_t>(HFieldCodec::AsciiUpper(byte)));
}
