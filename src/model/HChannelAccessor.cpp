/*
 * Reads and writes the fields of a selected channel record in the image, adding signed values, tag
 * characters, gaps between record groups and swapped bytes to the base accessor. Gap and swap
 * settings must be made before the record is selected, because selection works them into the byte
 * base that the batch calls address.
 */
#include "HChannelAccessor.h"

#include <array>

// A gap period of 0 means no gaps, and also keeps SelectRecord from dividing by zero.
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

void HChannelAccessor::GetValues(int nFirst, int nCount, int* pOut) const
{
    // Without a plan, or for a field of general kind, each value takes the slower GetValue path
    // with its own sign conversion.
    const HFieldSpan* pSpans = PlannedSpans(nFirst, nCount);
    for (int i = 0; i < nCount; ++i) {
        const int n = nFirst + i;
        if (pSpans != nullptr && pSpans[i].nKind == HFieldSpan::KIND_PLAIN)
            pOut[i] = pSpans[i].GetInt(m_pImage + m_nByteBase);
        else if (pSpans != nullptr && pSpans[i].nKind == HFieldSpan::KIND_VARIANT5)
            pOut[i] = HFieldCodec::SignMagnitudeToValue(pSpans[i].GetInt(m_pImage + m_nByteBase), m_pTable[n].nWidth);
        else
            pOut[i] = GetValue(n);
    }
}

void HChannelAccessor::SetValues(int nFirst, int nCount, const int* pValues)
{
    const HFieldSpan* pSpans = PlannedSpans(nFirst, nCount);
    for (int i = 0; i < nCount; ++i) {
        const int n = nFirst + i;
        const bool bPlanned = pSpans != nullptr && pSpans[i].nKind != HFieldSpan::KIND_GENERAL;
        // SetInt writes straight into the image, so planned fields need the read-only test here.
        if (!bPlanned)
            SetValue(n, pValues[i]);
        else if (m_pTable[n].nReadOnly != 0)
            continue;
        else if (pSpans[i].nKind == HFieldSpan::KIND_PLAIN)
            pSpans[i].SetInt(m_pImage + m_nByteBase, pValues[i]);
        else
            pSpans[i].SetInt(m_pImage + m_nByteBase, HFieldCodec::ValueToSignMagnitude(pValues[i], m_pTable[n].nWidth));
    }
}

namespace {

// Every tag byte of every channel passes here: the shown character of each byte, worked out once.
const std::array<char16_t, 256>& DecodedChars()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> a{};
        for (unsigned b = 0; b < 256; ++b)
            a[b] = HFieldCodec::TagChar(b).unicode();
        return a;
    }();
    return table;
}

}  // namespace

QChar HChannelAccessor::DecodeChar(BYTE byte) const
{
    return QChar(DecodedChars()[byte]);
}

BYTE HChannelAccessor::EncodeChar(QChar ch) const
{
    return static_cast<BYTE>(HFieldCodec::BlankUnshowable(ch.unicode()).unicode());
}

void HChannelAccessor::SelectRecord(int nRecord)
{
    HRecordAccessor::SelectRecord(nRecord);
    // With period 10 and gap 6, record 25 has passed two full groups and moves 12 bytes further;
    // records 0-9 do not move.
    if (m_nGapPeriod != 0)
        m_nByteBase += (nRecord / m_nGapPeriod) * m_nGapSize;
}

void HChannelAccessor::SelectBitRecord(int nRecord)
{
    HRecordAccessor::SelectBitRecord(nRecord);
    // Pairs count from the base offset, not the image start: relative byte 4 becomes 5, and 5
    // becomes 4.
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
    // Only mode 1 swaps; other values keep the byte order.
    m_nWordSwap = nMode;
}
