/*
 * Converts password text one character at a time through the codec's digit order, so stored bytes
 * are codes, not ASCII.
 */
#include "HProgPasswordAccessor.h"

HProgPasswordAccessor::HProgPasswordAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage)
    : HRecordAccessor(pTable, nFieldCount, pImage)
{
}

QChar HProgPasswordAccessor::DecodeChar(BYTE byte) const
{
    return HFieldCodec::DtmfCodeToChar(byte);
}

BYTE HProgPasswordAccessor::EncodeChar(QChar ch) const
{
    return static_cast<BYTE>(HFieldCodec::DtmfCharToCode(ch));
}
