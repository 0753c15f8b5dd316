#pragma once
// Images for the record tests: zero-filled, constant-filled and noisy ones, big-endian helpers
// and a list of the offsets where two images differ (so a failure names the bytes).
#include <cstdint>
#include <random>
#include <vector>

#include "HTypes.h"

namespace HRecordTestImage {

using Image = std::vector<BYTE>;

inline Image Filled(BYTE byte)
{
    return Image(MEMORY_IMAGE_SIZE, byte);
}

// Random bytes from a fixed seed, so a failure can be repeated.
inline Image Noisy(unsigned nSeed)
{
    std::mt19937 gen(nSeed);
    std::uniform_int_distribution<int> dist(0, 255);
    Image image(MEMORY_IMAGE_SIZE);
    for (BYTE& b : image)
        b = static_cast<BYTE>(dist(gen));
    return image;
}

// The image with nBytes bytes at random places set to random values, from a fixed seed; with
// nFirst and nEnd the places lie in bytes nFirst to nEnd - 1.
inline Image Mutated(Image image, unsigned nSeed, int nBytes, int nFirst = 0, int nEnd = MEMORY_IMAGE_SIZE)
{
    std::mt19937 gen(nSeed);
    std::uniform_int_distribution<int> place(nFirst, nEnd - 1);
    std::uniform_int_distribution<int> value(0, 255);
    for (int i = 0; i < nBytes; ++i)
        image[static_cast<std::size_t>(place(gen))] = static_cast<BYTE>(value(gen));
    return image;
}

inline void Put16(Image& image, int nOffset, unsigned nValue)
{
    image[nOffset] = static_cast<BYTE>(nValue >> 8);
    image[nOffset + 1] = static_cast<BYTE>(nValue);
}

inline void Put32(Image& image, int nOffset, std::uint32_t nValue)
{
    for (int j = 0; j < 4; ++j)
        image[nOffset + j] = static_cast<BYTE>(nValue >> (24 - 8 * j));
}

inline unsigned Get16(const Image& image, int nOffset)
{
    return (unsigned{image[nOffset]} << 8) | image[nOffset + 1];
}

// Offsets at which the images differ.
inline std::vector<int> Differences(const Image& a, const Image& b)
{
    std::vector<int> offsets;
    for (int i = 0; i < static_cast<int>(a.size()) && i < static_cast<int>(b.size()); ++i) {
        if (a[i] != b[i])
            offsets.push_back(i);
    }
    return offsets;
}

// The offsets that a second load and save changes: round(image) loads a record from the image
// and saves it back; it runs once to let the record's rules settle the image, then again.
template <class Round>
std::vector<int> SecondRoundChanges(Image image, Round round)
{
    round(image);
    const Image settled = image;
    round(image);
    return Differences(settled, image);
}

// A tag as a damaged image may hold it: control bytes, a byte above 0x7F, lower-case letters
// and a punctuation mark the radio shows as a blank. Tags show it as DAMAGED_TAG_SHOWN.
constexpr BYTE DAMAGED_TAG[8] = {'a', '\r', 'b', '\n', 0x01, 0xFF, '#', 'c'};
constexpr const char* DAMAGED_TAG_SHOWN = "A B    C";

// The damaged tag into the 8 bytes at nOffset of any image type.
template <class I>
void PutDamagedTag(I& image, int nOffset)
{
    for (std::size_t i = 0; i < sizeof(DAMAGED_TAG); ++i)
        image[static_cast<std::size_t>(nOffset) + i] = DAMAGED_TAG[i];
}

// Both nibbles made decimal digits, as a valid BCD number holds.
inline void MakeBcd(Image& image, int nOffset, int nBytes)
{
    for (int i = nOffset; i < nOffset + nBytes; ++i)
        image[i] = static_cast<BYTE>((((image[i] >> 4) % 10) << 4) | ((image[i] & 0x0F) % 10));
}

} // namespace HRecordTestImage
