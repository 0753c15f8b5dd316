/*
 * Converts raw image bits, nibbles and characters to the values and text shown, and back. The
 * functions keep no state, so the order of calls is free; the nibble functions reach the image
 * through the caller's pointer, and the other conversions work on plain values. Numeric codings
 * come in pairs, one per direction, and the row-based functions choose a coding from the
 * descriptor's transform, then pass its width on.
 */
#include "HFieldCodec.h"

#include <array>

#include <climits>
#include <cstring>

namespace HFieldCodec {

namespace {

const char kDtmfDigits[] = "0123456789ABCD*#";

// Top bit of a field of nWidth bits (1-32); 0 for a field without bits.
std::uint32_t TopBit(int nWidth)
{
    if (nWidth <= 0)
        return 0;
    // Shifting a 32-bit value by 32 or more is undefined, so larger widths use bit 31. Width 8
    // gives 0x80.
    return std::uint32_t{1} << (nWidth > 32 ? 31 : nWidth - 1);
}

} // namespace

int SaturateToInt(std::int64_t nValue)
{
    if (nValue > INT_MAX)
        return INT_MAX;
    if (nValue < INT_MIN)
        return INT_MIN;
    return static_cast<int>(nValue);
}

BYTE AsciiUpper(BYTE byte)
{
    return (byte >= 'a' && byte <= 'z') ? static_cast<BYTE>(byte - ('a' - 'A')) : byte;
}

bool IsBlankedPunctuation(unsigned nChar)
{
    // A table of the 128 ASCII codes: every tag character of every channel passes here.
    static constexpr auto kBlanked = [] {
        std::array<bool, 0x80> a{};
        for (const char* p = "!\"#$&',.;?@^{|}~"; *p != '\0'; ++p)
            a[static_cast<unsigned char>(*p)] = true;
        return a;
    }();
    // The range test must come first, as it keeps the index inside the 128 entries.
    return nChar < 0x80 && kBlanked[nChar];
}

QChar BlankUnshowable(unsigned nChar)
{
    if (nChar < 0x20 || nChar >= 0x80 || IsBlankedPunctuation(nChar))
        return QLatin1Char(' ');
    return QChar(static_cast<char16_t>(nChar));
}

QChar TagChar(unsigned nChar)
{
    // The range is tested before the narrowing cast, otherwise 0x141 would be cut to 0x41 and show
    // as "A".
    return nChar <= 0xFF ? BlankUnshowable(AsciiUpper(static_cast<BYTE>(nChar))) : QLatin1Char(' ');
}

QString TagText(const QString& strText)
{
    QString strShown = strText;
    for (QChar& ch : strShown)
        ch = TagChar(ch.unicode());
    return strShown;
}

QChar DtmfCodeToChar(int nCode)
{
    if (nCode < 0 || nCode > 15)
        return QChar();
    return QLatin1Char(kDtmfDigits[nCode]);
}

int DtmfCharToCode(QChar ch)
{
    const char16_t u = ch.unicode();
    for (int i = 0; i < 16; ++i) {
        if (u == static_cast<char16_t>(kDtmfDigits[i]))
            return i;
    }
    // The result equals the code of "0", so a caller cannot tell an unknown character, lower-case
    // "a" to "d" included, from a real zero.
    return 0;
}

int GetNibble(const BYTE* p, int q)
{
    const BYTE byte = p[q / 2];
    return (q % 2 == 0) ? (byte >> 4) : (byte & 0x0F);
}

void SetNibble(BYTE* p, int q, int nNibble)
{
    BYTE& byte = p[q / 2];
    const BYTE nibble = static_cast<BYTE>(nNibble & 0x0F);
    if (q % 2 == 0)
        byte = static_cast<BYTE>((byte & 0x0F) | (nibble << 4));
    else
        byte = static_cast<BYTE>((byte & 0xF0) | nibble);
}

int SignMagnitudeToValue(int nStored, int nWidth)
{
    const std::uint32_t sign = TopBit(nWidth);
    const std::uint32_t stored = static_cast<std::uint32_t>(nStored);
    if (sign == 0 || (stored & sign) == 0)
        return nStored;
    // At width 8, stored 0x85 has the sign bit 0x80 and magnitude 5, giving -5. A sign bit with no
    // magnitude reads as plain 0.
    return -static_cast<int>(stored & ~sign);
}

int ValueToSignMagnitude(int nValue, int nWidth)
{
    const std::uint32_t sign = TopBit(nWidth);
    if (nValue < 0) {
        // The magnitude of INT_MIN does not fit an int; it is only ever masked to the width.
        const std::uint32_t magnitude = static_cast<std::uint32_t>(-static_cast<std::int64_t>(nValue));
        // At width 8, -5 becomes 0x85. Only the sign position is cleared from the magnitude; bits
        // above the width remain in the result.
        return static_cast<int>(sign | (magnitude & ~sign));
    }
    return static_cast<int>(static_cast<std::uint32_t>(nValue) & ~sign);
}

int SignedFromStored(const HFieldDesc* d, int nStored)
{
    if (d == nullptr || d->nTransform != FIELD_XFORM_VARIANT5)
        return nStored;
    return SignMagnitudeToValue(nStored, d->nWidth);
}

int SignedToStored(const HFieldDesc* d, int nValue)
{
    if (d == nullptr || d->nTransform != FIELD_XFORM_VARIANT5)
        return nValue;
    return ValueToSignMagnitude(nValue, d->nWidth);
}

int MapTwoBitCode(int nValue)
{
    static const int kCodes[4] = {0, 3, 2, 1};
    return (nValue >= 0 && nValue <= 3) ? kCodes[nValue] : nValue;
}

int FlagCountToValue(int nStored, int nWidth)
{
    const std::uint32_t flag = TopBit(nWidth);
    const std::uint32_t stored = static_cast<std::uint32_t>(nStored);
    if (flag == 0 || (stored & flag) == 0)
        return nStored;
    // At width 8, stored 0x84 gives 4 + 1 = 5. At width 32 the largest count plus one exceeds an
    // int, hence the 64-bit sum and the clamp.
    return SaturateToInt(static_cast<std::int64_t>(stored & ~flag) + 1);
}

int ValueToFlagCount(int nValue, int nWidth)
{
    // Zero needs its own case, because subtracting 1 from it would set every bit.
    if (nValue == 0)
        return 0;
    return static_cast<int>(TopBit(nWidth) | static_cast<std::uint32_t>(static_cast<std::int64_t>(nValue) - 1));
}

// Transform 5 means the code table here but sign-magnitude in SignedFromStored, so a row must be
// loaded and stored through the same pair.
int CodedFromStored(const HFieldDesc* d, int nStored)
{
    if (d == nullptr)
        return nStored;
    if (d->nTransform == FIELD_XFORM_VARIANT5)
        return MapTwoBitCode(nStored);
    if (d->nTransform == FIELD_XFORM_VARIANT6)
        return FlagCountToValue(nStored, d->nWidth);
    return nStored;
}

int CodedToStored(const HFieldDesc* d, int nValue)
{
    if (d == nullptr)
        return nValue;
    if (d->nTransform == FIELD_XFORM_VARIANT5)
        return MapTwoBitCode(nValue);
    if (d->nTransform == FIELD_XFORM_VARIANT6)
        return ValueToFlagCount(nValue, d->nWidth);
    return nValue;
}

} // namespace HFieldCodec
