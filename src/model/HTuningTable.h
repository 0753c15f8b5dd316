#pragma once
// The per-frequency alignment table kept in FLASH: 17 points, each a frequency in Hz with 16
// column values. A channel's values are interpolated between the two points around its
// frequency; the alignment code sets whole columns along a straight line.
#include "HDataObject.h"
#include "HTypes.h"

class HChannels;
class HTuningTable;

class HTuningPoint {
public:
    // Value ids: 0 the frequency in Hz, 1-16 the columns.
    enum : int {
        FREQUENCY = 0,
        FIRST_COLUMN = 1,
        LAST_COLUMN = 16,
        VALUE_COUNT = 17,
    };

    HTuningPoint();
    virtual ~HTuningPoint();

    // A value 0-16; another id reads 0 and is ignored by SetData.
    int GetData(int nId) const;
    void SetData(int nId, int nValue);

    int GetIndex() const { return m_nIndex; }
    HTuningTable* GetOwner() const { return m_pOwner; }

private:
    friend class HTuningTable;

    HTuningTable* m_pOwner;
    int m_nIndex;
    int m_aValue[VALUE_COUNT];
};

class HTuningTable : public HDataObject {
public:
    static constexpr int POINT_COUNT = 17;
    static constexpr int STORED_POINT_COUNT = 16;  // point 16 keeps only its frequency in the image
    static constexpr int FIELD_COUNT = HTuningPoint::VALUE_COUNT;

    HTuningTable();
    ~HTuningTable() override;
    // Copies carry the values; their points belong to the copy.
    HTuningTable(const HTuningTable& other);
    HTuningTable& operator=(const HTuningTable& other);

    // Remembers the owner (may be none); every point gets its index and the descriptor defaults.
    void SetDefault(HChannels* pOwner = nullptr);
    // Points 0-15 whole from 12306 (15 bytes each), point 16 only its frequency at 12546.
    void Load(const BYTE* pImage);
    // The inverse of Load: writes 12306-12547 only.
    void Save(BYTE* pImage) const;

    HChannels* GetOwner() const { return m_pOwner; }

    // Point 0-16; points outside give null.
    HTuningPoint* GetPoint(int nPoint);
    const HTuningPoint* GetPoint(int nPoint) const;
    // Value nId of point nPoint; outside the table reads 0 and is ignored by SetData.
    int GetData(int nPoint, int nId) const;
    void SetData(int nPoint, int nId, int nValue);

    // Column nId (0-16) interpolated at nHz between the points around it; below point 0 the first
    // segment is extrapolated, at or above point 15 point 15's value is returned. An inexact
    // quotient moves the result one step away from zero when the remainder has its sign.
    // An id outside 0-16 gives 0.
    int Interpolate(int nHz, int nId) const;
    // The same in a segment found before (Segment of the same frequency), for several columns
    // at one frequency.
    int Segment(int nHz) const;
    int InterpolateIn(int nSegment, int nHz, int nId) const;

    // Sets column nId of points 0-15 along the line through (nRefHz, nValue): slopes per 10 MHz
    // above and below the reference; each result limited to -127..127. An id outside 1-16 is
    // ignored.
    void SetFromLine(int nId, int nRefHz, int nValue, int nSlopeAbove, int nSlopeBelow);

private:
    void LinkPoints();

    HChannels* m_pOwner;
    HTuningPoint m_aPoint[POINT_COUNT];
};
