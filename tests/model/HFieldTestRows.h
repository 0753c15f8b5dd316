#pragma once
// Descriptor rows and images for the accessor tests.
#include <algorithm>
#include <cstring>
#include <vector>

#include "HFieldDesc.h"
#include "HTypes.h"

namespace HFieldTestRows {

inline HFieldDesc Number(int nOffset, int nBitPos, int nWidth)
{
    HFieldDesc d{};
    d.nEncoding = FIELD_BITS;
    d.nOffset = nOffset;
    d.nBitPos = nBitPos;
    d.nWidth = nWidth;
    d.nByteOrder = 1;
    return d;
}

inline HFieldDesc WithTransform(HFieldDesc d, int nTransform, int nParam = 0)
{
    d.nTransform = nTransform;
    d.nParam = nParam;
    return d;
}

inline HFieldDesc Inverted(HFieldDesc d)
{
    d.nInvert = 1;
    return d;
}

inline HFieldDesc ReadOnly(HFieldDesc d)
{
    d.nReadOnly = 1;
    return d;
}

inline HFieldDesc Bcd(int nOffset, int nBitPos, int nWidth)
{
    HFieldDesc d = Number(nOffset, nBitPos, nWidth);
    d.nEncoding = FIELD_BCD;
    return d;
}

inline HFieldDesc Text(int nOffset, int nWidth, int nTransform = 0, const char* pszDefault = "")
{
    HFieldDesc d = Number(nOffset, 0, nWidth);
    d.nEncoding = FIELD_TEXT;
    d.nTransform = nTransform;
    // A default of 12 characters fills the array without a terminating NUL, as tables may.
    std::memcpy(d.szDefault, pszDefault, std::min(std::strlen(pszDefault), sizeof d.szDefault));
    return d;
}

// A zeroed image of the full size.
inline std::vector<BYTE> Image()
{
    return std::vector<BYTE>(MEMORY_IMAGE_SIZE, 0);
}

// The bytes [nOffset, nOffset + nCount) of an image.
inline std::vector<BYTE> Bytes(const std::vector<BYTE>& image, int nOffset, int nCount)
{
    return std::vector<BYTE>(image.begin() + nOffset, image.begin() + nOffset + nCount);
}

// The only image byte that differs from zero, or -1 when none or several do.
inline int OnlyChangedByte(const std::vector<BYTE>& image)
{
    int nFound = -1;
    for (int i = 0; i < static_cast<int>(image.size()); ++i) {
        if (image[i] != 0) {
            if (nFound >= 0)
                return -1;
            nFound = i;
        }
    }
    return nFound;
}

} // namespace HFieldTestRows
