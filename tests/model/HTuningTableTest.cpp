/*
 * Exercises a table of 17 tuning points, each a frequency with a row of small values, by copying
 * it, converting it to and from packed image bytes and calculating across its points. Image tests
 * load or save the table and check the bytes in and around its area. Calculation tests place
 * points 0 to 15 with TableOf, then read between them with Interpolate or refill a column with
 * SetFromLine. Point 16 stands apart: the image holds only its frequency, and neither calculation
 * uses it.
 */
#include <vector>

#include <gtest/gtest.h>

#include "HRecordTestImage.h"
#include "HTuningTable.h"

using namespace HRecordTestImage;

namespace {

// Image offset of point 0. Points 0-15 take 15 bytes each, so point 16 starts at 12306 + 240 =
// 12546 and its two frequency bytes end the area at 12548.
constexpr int kPoints = 12306;
constexpr int kMHz = 1000000;

// Points 0-15 at the given frequencies (MHz) with column nId set to the given values.
HTuningTable TableOf(const std::vector<double>& mhz, int nId, const std::vector<int>& values)
{
    HTuningTable t;
    for (int k = 0; k < 16; ++k) {
        // Adding 0.5 rounds to the nearest hertz; a plain cast could lose one when the product
        // falls just below a whole number.
        t.SetData(k, HTuningPoint::FREQUENCY, static_cast<int>(mhz[k] * kMHz + 0.5));
        t.SetData(k, nId, values[k]);
    }
    return t;
}

std::vector<double> EvenlySpaced(double first, double step)
{
    std::vector<double> mhz;
    for (int k = 0; k < 16; ++k)
        mhz.push_back(first + step * k);
    return mhz;
}

} // namespace

TEST(TuningTable, FreshTableHoldsDefaultsAndKnowsItsPoints)
{
    HTuningTable t;
    EXPECT_EQ(t.GetOwner(), nullptr);
    for (int k = 0; k < HTuningTable::POINT_COUNT; ++k) {
        const HTuningPoint* p = t.GetPoint(k);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetIndex(), k);
        EXPECT_EQ(p->GetOwner(), &t);
        for (int i = 0; i < HTuningPoint::VALUE_COUNT; ++i)
            EXPECT_EQ(p->GetData(i), (i == 4 || i == 5) ? 1 : 0) << "point " << k << " value " << i;
    }
    EXPECT_EQ(t.GetPoint(17), nullptr);
    EXPECT_EQ(t.GetPoint(-1), nullptr);
    EXPECT_EQ(t.GetData(17, 1), 0);
    EXPECT_EQ(t.GetData(0, 17), 0);
}

// Each point refers back to its table, so a plain memberwise copy would leave the new table's
// points naming the old one as owner. Construction and assignment are both checked.
TEST(TuningTable, CopiesOwnTheirPoints)
{
    HTuningTable a;
    a.SetData(3, 7, 5);
    HTuningTable b(a);
    EXPECT_EQ(b.GetData(3, 7), 5);
    EXPECT_EQ(b.GetPoint(3)->GetOwner(), &b);
    HTuningTable c;
    c = a;
    EXPECT_EQ(c.GetPoint(16)->GetOwner(), &c);
    EXPECT_EQ(c.GetPoint(16)->GetIndex(), 16);
    EXPECT_EQ(c.GetData(3, 7), 5);
}

// Frequencies are stored in 100 kHz: 0582 is 1410, so 141000000 Hz. Signed bytes hold a sign bit
// and a magnitude: 85 is -5, FF is -127 and 80 is 0. Some bytes hold two values: 2B is 00 101 011,
// giving 5 and 3, and A5 gives 10 and 5. F0 belongs to an unsigned value and stays 240.
TEST(TuningTable, LoadDecodesEachPointRecord)
{
    Image image = Filled(0);
    const int p = kPoints + 15 * 2;  // point 2
    const BYTE record[15] = {0x05, 0x82, 0x85, 0x05, 0x80, 0x7F, 0xFF, 0x01,
                             0x2B, 0x3F, 0xA5, 0x83, 0xF0, 0x81, 0x10};
    std::copy(std::begin(record), std::end(record), image.begin() + p);
    Put16(image, 12546, 1790);      // point 16's frequency
    image[12548] = 0x85;             // the shipping copy behind it is no part of point 16
    HTuningTable t;
    t.Load(image.data());
    const int expected[17] = {141000000, -5, 5, 0, 127, -127, 1, 5, 3, 7, 7, 10, 5, -3, 240, -1, 16};
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(t.GetData(2, i), expected[i]) << "value " << i;
    EXPECT_EQ(t.GetData(16, HTuningPoint::FREQUENCY), 179000000);
    for (int i = 1; i < 17; ++i)
        EXPECT_EQ(t.GetData(16, i), (i == 4 || i == 5) ? 1 : 0) << "point 16 value " << i;
    EXPECT_EQ(t.GetData(1, 1), 0);
}

TEST(TuningTable, SaveWritesOnlyThePointArea)
{
    Image image = Filled(0xEE);
    HTuningTable t;
    t.SetData(0, HTuningPoint::FREQUENCY, 130000000);
    t.SetData(0, 1, -5);
    t.SetData(0, 14, 200);
    t.SetData(15, 16, -127);
    t.SetData(16, HTuningPoint::FREQUENCY, 179000000);
    t.SetData(16, 1, 9);  // point 16 keeps only its frequency in the image
    t.Save(image.data());
    for (int i = 0; i < MEMORY_IMAGE_SIZE; ++i) {
        // Only bytes 12306 to 12547 belong to the table; the filler EE must survive everywhere
        // else.
        if (i < kPoints || i >= 12548) {
            ASSERT_EQ(image[i], 0xEE) << "byte " << i;
        }
    }
    EXPECT_EQ(Get16(image, kPoints), 1300u);
    EXPECT_EQ(image[kPoints + 2], 0x85);
    EXPECT_EQ(image[kPoints + 6], 0x01);   // default 1 of value 5
    EXPECT_EQ(image[kPoints + 12], 200);
    EXPECT_EQ(image[kPoints + 15 * 15 + 14], 0xFF);
    EXPECT_EQ(Get16(image, 12546), 1790u);

    HTuningTable back;
    back.Load(image.data());
    EXPECT_EQ(back.GetData(0, 1), -5);
    EXPECT_EQ(back.GetData(15, 16), -127);
    EXPECT_EQ(back.GetData(16, 1), 0);
}

TEST(TuningTable, LoadSaveKeepsNoisyImages)
{
    for (unsigned nSeed : {21u, 22u, 23u}) {
        Image original = Noisy(nSeed);
        for (int k = 0; k < 17; ++k) {
            const int p = kPoints + 15 * k;
            // Frequencies of a radio (below 640 MHz) and no negative zero in the signed bytes.
            original[p] &= 0x18;
            // Point 16 has only its two frequency bytes; going on would alter bytes behind the
            // table.
            if (k == 16)
                break;
            // These are the signed bytes. 80 loads as 0, just as 00 does, so saving could not tell
            // which of the two to restore.
            for (int b : {2, 3, 4, 5, 6, 7, 11, 13, 14})
                if (original[p + b] == 0x80)
                    original[p + b] = 0x81;
        }
        Image image = original;
        HTuningTable t;
        t.Load(image.data());
        t.Save(image.data());
        EXPECT_EQ(Differences(image, original), std::vector<int>{}) << "seed " << nSeed;
    }
}

// Inexact results are expected to move away from zero: at 155.0 MHz 4 x 1 / 3 = 1.33 becomes 2, at
// 153.7 MHz 10 - 3.7 = 6.3 becomes 7, and at 163.7 MHz -3.7 becomes -4. Below point 0 the first
// segment is extended; from point 15 upwards its value is held.
TEST(TuningTable, InterpolatesBetweenTheSurroundingPoints)
{
    struct Case {
        std::vector<double> mhz;
        std::vector<int> values;
        double dFrequencyMHz;
        int nExpected;
    };
    const std::vector<double> every3 = EvenlySpaced(130.0, 3.0);   // point 8 at 154, 9 at 157
    const std::vector<double> every10 = EvenlySpaced(150.0, 10.0);
    std::vector<int> rising(16, 0);
    rising[9] = 4;
    for (int k = 10; k < 16; ++k)
        rising[k] = 4;
    const std::vector<int> falling = {10, 0, -10, -4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33};
    std::vector<double> twinStart = every10;
    twinStart[1] = twinStart[0];
    std::vector<double> wide(16, 520.0);
    wide[0] = 30.0;
    std::vector<int> wideValues(16, 127);
    wideValues[0] = -127;

    const Case cases[] = {
        {every3, rising, 155.5, 2},          // exact
        {every3, rising, 155.0, 2},          // 4/3: inexact, positive remainder, one up
        {every3, rising, 154.0, 0},
        {every3, rising, 156.999999, 4},
        {every3, rising, 157.0, 4},
        {every10, falling, 153.7, 7},        // falling: remainder negative, result positive
        {every10, falling, 163.7, -4},       // both negative: one further from zero
        {every10, falling, 173.7, -8},       // rising into negatives: remainder positive, stays
        {every10, falling, 140.0, 20},       // below point 0: the first segment extrapolated
        {every10, falling, 145.5, 15},
        {every10, falling, 300.0, 33},       // at point 15
        {every10, falling, 900.0, 33},       // above it
        {twinStart, falling, 140.0, 10},     // a segment without width gives its first point
        {wide, wideValues, 400.0, 65},       // the product needs 64 bits
    };
    for (const Case& c : cases) {
        HTuningTable t = TableOf(c.mhz, 3, c.values);
        t.SetData(16, HTuningPoint::FREQUENCY, 1000 * kMHz);
        t.SetData(16, 3, -99);  // point 16 plays no part
        EXPECT_EQ(t.Interpolate(static_cast<int>(c.dFrequencyMHz * kMHz + 0.5), 3), c.nExpected)
            << c.dFrequencyMHz << " MHz";
    }
}

// With all frequencies equal no segment has a width to divide by, so the result is the value of an
// end point. A column outside the table gives 0.
TEST(TuningTable, InterpolateOnAnEmptyTableNeitherDividesNorReadsOutside)
{
    HTuningTable t;  // every frequency 0
    t.SetData(15, 6, 12);
    EXPECT_EQ(t.Interpolate(150 * kMHz, 6), 12);
    EXPECT_EQ(t.Interpolate(-5, 6), 0);   // below point 0, whose segment has no width
    EXPECT_EQ(t.Interpolate(150 * kMHz, 17), 0);
    EXPECT_EQ(t.Interpolate(150 * kMHz, -1), 0);
}

// Slopes are per 10 MHz, one for each side of the reference. In the second case 200 MHz lies half
// a step above 195, so 7 x 0.5 = 3.5 is cut to 3 and gives 13; 190 MHz gives -3 x -0.5 = 1.5, cut
// to 1, and so 11. Results are limited to -127 and 127.
TEST(TuningTable, SetFromLineFollowsTheSlopes)
{
    struct Case {
        int nRefMHz10;       // reference in 100 kHz
        int nValue, nAbove, nBelow;
        std::vector<int> expected;   // points 0-15 at 150, 160 ... 300 MHz
    };
    const Case cases[] = {
        {2000, 10, 3, 2, {0, 2, 4, 6, 8, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40}},
        // Half steps truncate toward zero, also with a negative slope.
        {1950, 10, 7, -3, {23, 20, 17, 14, 11, 13, 20, 27, 34, 41, 48, 55, 62, 69, 76, 83}},
        {2000, 200, 0, 0, std::vector<int>(16, 127)},
        {2000, -200, 0, 0, std::vector<int>(16, -127)},
        {1500, 0, -3, 0, {0, -3, -6, -9, -12, -15, -18, -21, -24, -27, -30, -33, -36, -39, -42, -45}},
    };
    for (const Case& c : cases) {
        HTuningTable t = TableOf(EvenlySpaced(150.0, 10.0), 13, std::vector<int>(16, 55));
        t.SetData(16, 13, 55);
        t.SetFromLine(13, c.nRefMHz10 * 100000, c.nValue, c.nAbove, c.nBelow);
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(t.GetData(k, 13), c.expected[k]) << "ref " << c.nRefMHz10 << " point " << k;
        EXPECT_EQ(t.GetData(16, 13), 55);       // point 16 is not on the line
        EXPECT_EQ(t.GetData(5, 12), 0);         // other columns stay
        EXPECT_EQ(t.GetData(5, HTuningPoint::FREQUENCY), 200 * kMHz);
    }
}

// The points lie 400 MHz apart, or 40 steps, so a slope of 127 asks for 5080 and must end at 127.
// With the reference moved to the upper end, point 0 is limited at -127 instead.
TEST(TuningTable, SetFromLineLimitsLargeProducts)
{
    std::vector<double> mhz(16, 430.0);
    mhz[0] = 30.0;
    HTuningTable t = TableOf(mhz, 16, std::vector<int>(16, 0));
    // 400 MHz x 127 overflows 32 bits; the value is limited, not wrapped.
    t.SetFromLine(16, 30 * kMHz, 0, 127, 127);
    EXPECT_EQ(t.GetData(0, 16), 0);
    EXPECT_EQ(t.GetData(1, 16), 127);
    t.SetFromLine(16, 430 * kMHz, 0, 127, 127);
    EXPECT_EQ(t.GetData(0, 16), -127);
    // The frequency is no column.
    t.SetFromLine(0, 0, 5, 1, 1);
    EXPECT_EQ(t.GetData(1, HTuningPoint::FREQUENCY), 430 * kMHz);
}
