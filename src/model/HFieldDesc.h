#pragma once
// One row of a record's constant descriptor table: where and how one setting lives in the
// memory image. The layout is fixed (eleven 32-bit integers around a 12-character default text)
// so that the tables can be written as plain aggregate initialisers, one line per field.
#include <cstdint>

struct HFieldDesc {
    std::int32_t nEncoding;   // FIELD_BITS, FIELD_BCD, FIELD_TEXT or FIELD_NONE
    std::int32_t nOffset;     // first byte, relative to the selected record
    std::int32_t nBitPos;     // lowest bit, counted from bit 0 of the span's last byte
    std::int32_t nWidth;      // bits (numbers) or characters (texts)
    std::int32_t nDefault;    // default value
    char szDefault[12];       // default text, NUL-terminated when shorter than 12
    std::int32_t nInvert;     // 1: the stored bit is the negation of the value
    std::int32_t nNoShift;    // low byte non-zero: the value sits in place, not shifted down
    std::int32_t nByteOrder;  // 1: most significant byte first (every table)
    std::int32_t nReadOnly;   // 1: never written
    std::int32_t nTransform;  // FIELD_XFORM_*; for texts the low byte is the pad character
    std::int32_t nParam;      // operand of the transform
};

static_assert(sizeof(HFieldDesc) == 14 * sizeof(std::int32_t), "descriptor rows are 14 words");

// Encodings.
constexpr std::int32_t FIELD_NONE = -1;  // no storage: reads -1, never written
constexpr std::int32_t FIELD_BITS = 0;
constexpr std::int32_t FIELD_BCD = 1;
constexpr std::int32_t FIELD_TEXT = 2;

// Transforms understood by every accessor.
constexpr std::int32_t FIELD_XFORM_NONE = 0;
constexpr std::int32_t FIELD_XFORM_SHIFT = 2;     // field sits nParam bits above its bit position
constexpr std::int32_t FIELD_XFORM_MULTIPLY = 3;  // value = stored * nParam
constexpr std::int32_t FIELD_XFORM_DIVIDE = 4;    // value = stored / nParam
// Transforms given a meaning by the accessor variants.
constexpr std::int32_t FIELD_XFORM_VARIANT5 = 5;  // sign-magnitude, bias or 2-bit code table
constexpr std::int32_t FIELD_XFORM_VARIANT6 = 6;  // flag bit plus count
constexpr std::int32_t FIELD_XFORM_VARIANT7 = 7;  // tone digits, high nibble first
constexpr std::int32_t FIELD_XFORM_VARIANT8 = 8;  // tone digits, low nibble of the first byte first
