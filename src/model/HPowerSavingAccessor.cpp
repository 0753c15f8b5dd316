/*
 * Overrides the base's per-character text conversion with one blanking filter for both reading and
 * writing, leaving the other behaviour inherited from HRecordAccessor.
 */
#include "HPowerSavingAccessor.h"

HPowerSavingAccessor::HPowerSavingAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage)
    : HRecordAccessor(pTable, nFieldCount, pImage)
{
}

QChar HPowerSavingAccessor::DecodeChar(BYTE byte) const
{
    return HFieldCodec::BlankUnshowable(byte);
}

BYTE HPowerSavingAccessor::EncodeChar(QChar ch) const
{
    return static_cast<BYTE>(HFieldCodec::BlankUnshowable(ch.unicode()).unicode());
}
