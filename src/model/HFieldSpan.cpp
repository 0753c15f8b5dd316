/*
 * Turns descriptor rows into byte spans, masks and shifts. Decode works out one row for one
 * starting bit and returns early, with bValid still false, when the shift is out of range.
 * HFieldPlan runs it for eight bit bases times its rows, so that a later lookup is only an index.
 */
#include "HFieldSpan.h"

#include <algorithm>

namespace {

constexpr int kMaxWidth = 32;

// Rounds down where plain division rounds towards zero: -1 gives -1, not 0, which keeps k in
// Decode within 0-7.
int FloorDiv8(int n) { return n >= 0 ? n / 8 : -((7 - n) / 8); }

}  // namespace

HFieldSpan HFieldSpan::Decode(const HFieldDesc& d, int nBitBase)
{
    HFieldSpan span;
    const int b = d.nBitPos + nBitBase;
    const int k = b - 8 * FloorDiv8(b);
    const int nWidth = std::clamp(d.nWidth, 0, kMaxWidth);
    const int nExtra = d.nTransform == FIELD_XFORM_SHIFT ? d.nParam : 0;
    const int nShift = k + nExtra;
    const int nDown = (d.nNoShift & 0xFF) != 0 ? nExtra : nShift;
    // Only a malformed shift parameter can leave the span value; such a row holds nothing.
    if (nShift < 0 || nShift >= 64 || nDown < 0)
        return span;
    span.nByte = d.nOffset + FloorDiv8(b);
    // A 15-bit field starting at bit 3 needs (3 + 15 + 7) / 8 = 3 bytes.
    span.nBytes = static_cast<std::uint8_t>((k + nWidth + 7) / 8);
    // 2^width - 1 computed in 64 bits: a 32-bit field gets all 32 bits, width 0 no bits.
    span.nMask = ((std::uint64_t{1} << nWidth) - 1) << nShift;
    span.nDown = static_cast<std::uint8_t>(nDown);
    span.bMsbFirst = d.nByteOrder != 0;
    span.bValid = true;
    if (d.nEncoding == FIELD_BITS) {
        if (d.nTransform == FIELD_XFORM_NONE || d.nTransform == FIELD_XFORM_SHIFT) {
            span.nKind = KIND_PLAIN;
            span.bInvert = d.nInvert != 0;
        } else if (d.nTransform == FIELD_XFORM_VARIANT5 && d.nInvert == 0) {
            span.nKind = KIND_VARIANT5;
        }
    }
    return span;
}

HFieldPlan::HFieldPlan(const HFieldDesc* pTable, int nRows) : m_pTable(pTable), m_nRows(std::max(nRows, 0))
{
    m_aSpans.reserve(static_cast<std::size_t>(8 * m_nRows));
    // The bit base is the outer loop because Span() looks a row up at nBitBase * m_nRows + nRow.
    for (int nBitBase = 0; nBitBase < 8; ++nBitBase)
        for (int i = 0; i < m_nRows; ++i)
            m_aSpans.push_back(HFieldSpan::Decode(pTable[i], nBitBase));
}
