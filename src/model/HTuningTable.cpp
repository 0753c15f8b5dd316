/*
 * Keeps the alignment points in memory as plain integers and moves them to and from the image
 * through a field descriptor table. Load decodes the records, Segment and InterpolateIn turn them
 * into a value at one frequency, SetFromLine rewrites a column, and Save encodes the result.
 * Descriptor row i describes value id i, so the two orders must stay in step. The lookups rely on
 * points 0-15 ascending in frequency, so code that sets frequencies has to keep that order.
 */
#include "HTuningTable.h"

#include <algorithm>
#include <cstdint>

#include "HImageMap.h"
#include "HTuningAccessor.h"

namespace {

constexpr int kSignMagnitude = FIELD_XFORM_VARIANT5;
// A frequency is stored in steps of 100 kHz: 4350 in the image is 435000000 Hz in memory.
constexpr int kHundredKHz = 100000;

// One 15-byte point record.
// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kTuningDesc[HTuningTable::FIELD_COUNT] = {
    {FIELD_BITS, 0, 0, 16, 0, "", 0, 0, 1, 0, FIELD_XFORM_MULTIPLY, kHundredKHz},  // 0 frequency, Hz
    {FIELD_BITS, 2, 0, 8, 0, "", 0, 0, 1, 0, kSignMagnitude, 0},   // 1
    {FIELD_BITS, 3, 0, 8, 0, "", 0, 0, 1, 0, kSignMagnitude, 0},   // 2
    {FIELD_BITS, 4, 0, 8, 0, "", 0, 0, 1, 0, kSignMagnitude, 0},   // 3
    {FIELD_BITS, 5, 0, 8, 1, "", 0, 0, 1, 0, kSignMagnitude, 0},   // 4
    {FIELD_BITS, 6, 0, 8, 1, "", 0, 0, 1, 0, kSignMagnitude, 0},   // 5
    {FIELD_BITS, 7, 0, 8, 0, "", 0, 0, 1, 0, kSignMagnitude, 0},   // 6
    {FIELD_BITS, 8, 3, 3, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0}, // 7
    {FIELD_BITS, 8, 0, 3, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0}, // 8
    {FIELD_BITS, 9, 3, 3, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0}, // 9
    {FIELD_BITS, 9, 0, 3, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0}, // 10
    {FIELD_BITS, 10, 4, 4, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0}, // 11
    {FIELD_BITS, 10, 0, 4, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0}, // 12
    {FIELD_BITS, 11, 0, 8, 0, "", 0, 0, 1, 0, kSignMagnitude, 0},  // 13
    {FIELD_BITS, 12, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0}, // 14
    {FIELD_BITS, 13, 0, 8, 0, "", 0, 0, 1, 0, kSignMagnitude, 0},  // 15
    {FIELD_BITS, 14, 0, 8, 0, "", 0, 0, 1, 0, kSignMagnitude, 0},  // 16
};

// Slopes are given per 10 MHz.
constexpr std::int64_t kSlopeSpan = 10000000;
// The largest magnitude that fits beside the sign in an 8-bit sign-magnitude field.
constexpr int kLineLimit = 127;

bool IsValueId(int nId)
{
    return nId >= 0 && nId < HTuningPoint::VALUE_COUNT;
}

} // namespace

HTuningPoint::HTuningPoint() : m_pOwner(nullptr), m_nIndex(0), m_aValue{}
{
}

HTuningPoint::~HTuningPoint() = default;

int HTuningPoint::GetData(int nId) const
{
    return IsValueId(nId) ? m_aValue[nId] : 0;
}

void HTuningPoint::SetData(int nId, int nValue)
{
    if (IsValueId(nId))
        m_aValue[nId] = nValue;
}

HTuningTable::HTuningTable() : m_pOwner(nullptr)
{
    SetDefault(nullptr);
}

HTuningTable::~HTuningTable() = default;

HTuningTable::HTuningTable(const HTuningTable& other) : HDataObject(other), m_pOwner(other.m_pOwner)
{
    std::copy(std::begin(other.m_aPoint), std::end(other.m_aPoint), std::begin(m_aPoint));
    LinkPoints();
}

HTuningTable& HTuningTable::operator=(const HTuningTable& other)
{
    if (this != &other) {
        HDataObject::operator=(other);
        m_pOwner = other.m_pOwner;
        // This copies whole points, including their back pointers to the other table, so
        // LinkPoints has to follow.
        std::copy(std::begin(other.m_aPoint), std::end(other.m_aPoint), std::begin(m_aPoint));
        LinkPoints();
    }
    return *this;
}

// Points each point back at this table and restores its index. Without it, the points of a copy
// would name the source table as owner, and that pointer would dangle once the source is gone.
void HTuningTable::LinkPoints()
{
    for (int k = 0; k < POINT_COUNT; ++k) {
        m_aPoint[k].m_pOwner = this;
        m_aPoint[k].m_nIndex = k;
    }
}

void HTuningTable::SetDefault(HChannels* pOwner)
{
    m_pOwner = pOwner;
    LinkPoints();
    // No image is needed, since only the descriptors' defaults are asked for.
    const HTuningAccessor acc(kTuningDesc, FIELD_COUNT, nullptr);
    for (HTuningPoint& point : m_aPoint) {
        for (int i = 0; i < FIELD_COUNT; ++i)
            point.m_aValue[i] = acc.GetDefault(i);
    }
}

void HTuningTable::Load(const BYTE* pImage)
{
    // Load only reads through the accessor.
    HTuningAccessor acc(kTuningDesc, FIELD_COUNT, const_cast<BYTE*>(pImage));
    acc.SetBase(HImageMap::TUNING_POINTS);
    acc.SetRecordSize(HImageMap::TUNING_POINT_SIZE);
    for (int k = 0; k < STORED_POINT_COUNT; ++k) {
        acc.SelectRecord(k);
        for (int i = 0; i < FIELD_COUNT; ++i)
            m_aPoint[k].m_aValue[i] = acc.GetValue(i);
    }
    // The last point is only a frequency; the bytes behind it belong to the shipping copy.
    acc.SelectRecord(STORED_POINT_COUNT);
    // Columns 1-16 of this point keep whatever they held before the load.
    m_aPoint[STORED_POINT_COUNT].m_aValue[HTuningPoint::FREQUENCY] = acc.GetValue(HTuningPoint::FREQUENCY);
}

void HTuningTable::Save(BYTE* pImage) const
{
    HTuningAccessor acc(kTuningDesc, FIELD_COUNT, pImage);
    acc.SetBase(HImageMap::TUNING_POINTS);
    acc.SetRecordSize(HImageMap::TUNING_POINT_SIZE);
    for (int k = 0; k < STORED_POINT_COUNT; ++k) {
        acc.SelectRecord(k);
        for (int i = 0; i < FIELD_COUNT; ++i)
            acc.SetValue(i, m_aPoint[k].m_aValue[i]);
    }
    // Writing more than the frequency of this record would overwrite image bytes from 12548 on,
    // which are not part of this table.
    acc.SelectRecord(STORED_POINT_COUNT);
    acc.SetValue(HTuningPoint::FREQUENCY, m_aPoint[STORED_POINT_COUNT].m_aValue[HTuningPoint::FREQUENCY]);
}

// The pointer leads into the table's own array, so writes through it change the table, and it is
// valid only while the table lives.
HTuningPoint* HTuningTable::GetPoint(int nPoint)
{
    return nPoint >= 0 && nPoint < POINT_COUNT ? &m_aPoint[nPoint] : nullptr;
}

const HTuningPoint* HTuningTable::GetPoint(int nPoint) const
{
    return nPoint >= 0 && nPoint < POINT_COUNT ? &m_aPoint[nPoint] : nullptr;
}

int HTuningTable::GetData(int nPoint, int nId) const
{
    const HTuningPoint* p = GetPoint(nPoint);
    // A 0 can be a real value as well as the answer for a point or id outside the table.
    return p != nullptr ? p->GetData(nId) : 0;
}

void HTuningTable::SetData(int nPoint, int nId, int nValue)
{
    HTuningPoint* p = GetPoint(nPoint);
    if (p != nullptr)
        p->SetData(nId, nValue);
}

int HTuningTable::Interpolate(int nHz, int nId) const
{
    return InterpolateIn(Segment(nHz), nHz, nId);
}

// Finds the lower point of the segment holding nHz; a frequency equal to a point belongs to the
// segment that starts there. With points at 400, 410 and 420 MHz, 410 MHz gives 1 and 395 MHz
// gives 0. When no segment matches, the loop ends at 15, which InterpolateIn takes as "use the
// last point".
int HTuningTable::Segment(int nHz) const
{
    // The points are kept in ascending order; point 16 plays no part.
    constexpr int kLastPoint = STORED_POINT_COUNT - 1;
    int k = 0;
    for (; k < kLastPoint; ++k) {
        const int c = m_aPoint[k].m_aValue[HTuningPoint::FREQUENCY];
        const int b = m_aPoint[k + 1].m_aValue[HTuningPoint::FREQUENCY];
        if (nHz < c || (c <= nHz && nHz < b))
            break;
    }
    return k;
}

// Works on the segment it is given and does not check that nHz lies in it, so k should come from
// Segment for the same nHz. Between 400 MHz with value 10 and 410 MHz with value 15, 403 MHz gives
// quotient 1 and a positive remainder, so 11 becomes 12. If the second value is 5, the quotient is
// -1 and the remainder negative; its sign differs from that of 9, so 9 stays.
int HTuningTable::InterpolateIn(int k, int nHz, int nId) const
{
    constexpr int kLastPoint = STORED_POINT_COUNT - 1;
    if (!IsValueId(nId) || k < 0 || k > kLastPoint)
        return 0;
    // Returning here keeps k + 1 from reaching point 16, whose columns are not loaded.
    if (k == kLastPoint)
        return m_aPoint[kLastPoint].m_aValue[nId];

    const std::int64_t c = m_aPoint[k].m_aValue[HTuningPoint::FREQUENCY];
    const std::int64_t b = m_aPoint[k + 1].m_aValue[HTuningPoint::FREQUENCY];
    const std::int64_t v0 = m_aPoint[k].m_aValue[nId];
    // Two points at the same frequency would otherwise divide by zero.
    if (b == c)
        return static_cast<int>(v0);
    const std::int64_t v1 = m_aPoint[k + 1].m_aValue[nId];
    // The product needs 64 bits: 10 MHz times a difference of 254 is 2540000000, beyond a 32-bit
    // int.
    const std::int64_t num = (nHz - c) * (v1 - v0);
    const std::int64_t q = num / (b - c);
    const std::int64_t r = num % (b - c);
    std::int64_t result = v0 + q;
    // An inexact step goes one further away from zero when the remainder has the result's sign.
    if (result > 0 && r > 0)
        ++result;
    else if (result < 0 && r < 0)
        --result;
    return static_cast<int>(result);
}

// Both slopes count as rise with increasing frequency, so a positive nSlopeBelow lowers the points
// under the reference. With value 20 at 435 MHz and both slopes 3, the point at 450 MHz gets 20 +
// 4 = 24 and the one at 420 MHz gets 20 - 4 = 16, as the division drops the fraction of 4.5. Only
// the column changes; the points' frequencies are read and stay as they are.
void HTuningTable::SetFromLine(int nId, int nRefHz, int nValue, int nSlopeAbove, int nSlopeBelow)
{
    // The frequency is not a column.
    if (nId < HTuningPoint::FIRST_COLUMN || nId > HTuningPoint::LAST_COLUMN)
        return;
    for (int k = 0; k < STORED_POINT_COUNT; ++k) {
        const std::int64_t d = m_aPoint[k].m_aValue[HTuningPoint::FREQUENCY];
        std::int64_t e;
        if (d < nRefHz)
            e = nValue - (nRefHz - d) * nSlopeBelow / kSlopeSpan;
        else
            e = nValue + (d - nRefHz) * nSlopeAbove / kSlopeSpan;
        m_aPoint[k].m_aValue[nId] = static_cast<int>(std::clamp<std::int64_t>(e, -kLineLimit, kLineLimit));
    }
}
