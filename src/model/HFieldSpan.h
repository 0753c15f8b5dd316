#pragma once
// Where the bits of one number row lie in the image, worked out from its descriptor: the span
// of bytes that holds them, the mask of the field inside the span value, the shift that takes
// the value to bit 0, and the byte order. HFieldPlan keeps them for a whole table, so that a
// record read or written over and over decodes each descriptor once.
#include <cstdint>
#include <vector>

#include "HFieldDesc.h"
#include "HTypes.h"

struct HFieldSpan {
    // How the value follows from the stored bits, for the accessors' bulk paths.
    enum Kind : std::uint8_t {
        KIND_GENERAL = 0,   // anything else (texts, BCD, inversion, scaling): the general path
        KIND_PLAIN = 1,     // bit-encoded, the stored bits are the value (negated with bInvert)
        KIND_VARIANT5 = 2,  // bit-encoded with transform 5, whose meaning the accessor gives
    };

    std::uint64_t nMask = 0;   // the field's bits within the span value
    std::int32_t nByte = 0;    // the span's first byte, from the record's byte base
    std::uint8_t nBytes = 0;   // 0-5
    std::uint8_t nDown = 0;    // right shift from the span value to the value
    bool bMsbFirst = true;
    bool bValid = false;       // false: a malformed shift; the row holds nothing
    bool bInvert = false;      // the stored bit is the negation of the value
    Kind nKind = KIND_GENERAL;

    // The span of row d for a record whose bits start nBitBase bits above its byte base.
    static HFieldSpan Decode(const HFieldDesc& d, int nBitBase);

    std::uint64_t Read(const BYTE* p) const
    {
        // Most fields lie in one or two bytes, most significant first.
        if (bMsbFirst && nBytes == 1)
            return p[0];
        if (bMsbFirst && nBytes == 2)
            return (std::uint64_t{p[0]} << 8) | p[1];
        std::uint64_t v = 0;
        for (int j = 0; j < nBytes; ++j)
            v = (v << 8) | p[bMsbFirst ? j : nBytes - 1 - j];
        return v;
    }
    void Write(BYTE* p, std::uint64_t v) const
    {
        if (bMsbFirst && nBytes == 1) {
            p[0] = static_cast<BYTE>(v);
            return;
        }
        if (bMsbFirst && nBytes == 2) {
            p[0] = static_cast<BYTE>(v >> 8);
            p[1] = static_cast<BYTE>(v);
            return;
        }
        for (int j = nBytes - 1; j >= 0; --j) {
            p[bMsbFirst ? j : nBytes - 1 - j] = static_cast<BYTE>(v & 0xFF);
            v >>= 8;
        }
    }
    // The stored bits of the field as the 32-bit number they make, and back.
    int GetInt(const BYTE* pBase) const
    {
        const std::uint64_t x = Get(pBase);
        if (bInvert)
            return x == 0 ? 1 : 0;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(x));
    }
    void SetInt(BYTE* pBase, int nValue) const
    {
        if (bInvert)
            nValue = nValue == 0 ? 1 : 0;
        Set(pBase, static_cast<std::uint64_t>(static_cast<std::int64_t>(nValue)));
    }
    // The stored bits of the field, shifted down.
    std::uint64_t Get(const BYTE* pBase) const { return (Read(pBase + nByte) & nMask) >> nDown; }
    void Set(BYTE* pBase, std::uint64_t nBits) const
    {
        BYTE* p = pBase + nByte;
        Write(p, (Read(p) & ~nMask) | ((nBits << nDown) & nMask));
    }
};

// The spans of every row of one descriptor table, for each of the eight bit offsets a record
// can start at. The table must outlive the plan and stay as it was.
class HFieldPlan {
public:
    HFieldPlan(const HFieldDesc* pTable, int nRows);

    const HFieldDesc* Table() const { return m_pTable; }
    int Rows() const { return m_nRows; }
    // nBitBase 0-7, nRow 0 to Rows() - 1.
    const HFieldSpan& Span(int nBitBase, int nRow) const
    {
        return m_aSpans[static_cast<std::size_t>(nBitBase * m_nRows + nRow)];
    }

private:
    const HFieldDesc* m_pTable;
    int m_nRows;
    std::vector<HFieldSpan> m_aSpans;
};
