#include "HChannelAccessor.h"

HChannelAccessor::HChannelAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage)
    : HRecordAccessor(pTable, nFieldCount, pImage), m_nGapSize(0), m_nGapPeriod(0), m_nWordSwap(0)
{
}

int HChannelAccessor::GetValue(int nIndex) const
{
    return HFieldCodec::SignedFromStored(NumberRow(nIndex), HRecordAccessor::GetValue(nIndex));
}

void HChannelAccessor::SetValue(int nIndex, int nValue)
{
    HRecordAccessor::SetValue(nIndex, HFieldCodec::SignedToStored(NumberRow(nIndex), nValue));
}

QChar HChannelAccessor::DecodeChar(BYTE byte) const
{
    return HFieldCodec::BlankUnshowable(HFieldCodec::AsciiUpper(byte));
}

BYTE HChannelAccessor::EncodeChar(QChar ch) const
{
    return static_cast<BYTE>(HFieldCodec::BlankUnshowable(ch.unicode()).unicode());
}

void HChannelAccessor::SelectRecord(int nRecord)
{
    HRecordAccessor::SelectRecord(nRecord);
    if (m_nGapPeriod != 0)
        m_nByteBase += (nRecord / m_nGapPeriod) * m_nGapSize;
}

void HChannelAccessor::SelectBitRecord(int nRecord)
{
    HRecordAccessor::SelectBitRecord(nRecord);
    if (m_nWordSwap == 1) {
        const int nByte = m_nByteBase - m_nBaseOffset;
        m_nByteBase += (nByte % 2 == 0) ? 1 : -1;
    }
}

void HChannelAccessor::SetGap(int nPeriod, int nGap)
{
    m_nGapPeriod = nPeriod;
    m_nGapSize = nGap;
}

void HChannelAccessor::SetWordSwap(int nMode)
{
    m_nWordSwap = nMode;
}
