/*
 * Carries code texts through the inherited nibble helpers and maps each digit with the DTMF codec,
 * while number rows keep the inherited access. Starting at nibble 1 puts digit 0 in the low half
 * of byte 0 and digits 1 and 2 in byte 1.
 */
#include "HDtmfCodeAccessor.h"

namespace {
// The first digit is the low nibble of the field's first byte.
constexpr int kFirstNibble = 1;
} // namespace

HDtmfCodeAccessor::HDtmfCodeAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage)
    : HRecordAccessor(pTable, nFieldCount, pImage)
{
}

QString HDtmfCodeAccessor::GetText(int nIndex) const
{
    const HFieldDesc* d = Row(nIndex);
    if (d == nullptr)
        return QString();
    return GetNibbleText(*d, kFirstNibble, [this](int, int nNibble) { return DecodeChar(static_cast<BYTE>(nNibble)); });
}

void HDtmfCodeAccessor::SetText(int nIndex, const QString& strText)
{
    const HFieldDesc* d = WritableRow(nIndex);
    if (d == nullptr)
        return;
    // WritableRow has already ruled out read-only rows and a null image. Text longer than the
    // row's width is cut.
    SetNibbleText(*d, strText, kFirstNibble, d->nTransform & 0x0F, [this](int, QChar ch) { return EncodeChar(ch); });
}

QChar HDtmfCodeAccessor::DecodeChar(BYTE byte) const
{
    return HFieldCodec::DtmfCodeToChar(byte);
}

BYTE HDtmfCodeAccessor::EncodeChar(QChar ch) const
{
    return static_cast<BYTE>(HFieldCodec::DtmfCharToCode(ch));
}
