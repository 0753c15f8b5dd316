#pragma once
// A field accessor that moves over an array of records: the rows of one record's table are
// addressed from the selected record, given by a base offset and a record size in bytes or bits.
#include "HFieldAccessor.h"

class HRecordAccessor : public HFieldAccessor {
public:
    HRecordAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage);

    // Record byte base = record * size in bytes + base offset; the bit base is kept.
    virtual void SelectRecord(int nRecord);
    // a = record * size in bits: bit base = a mod 8, byte base = a div 8 + base offset.
    virtual void SelectBitRecord(int nRecord);

    // Image offset of record 0.
    void SetBase(int nOffset);
    // Byte records; clears the size in bits and the record bit base.
    void SetRecordSize(int nBytes);
    // Bit records; clears the size in bytes (the bit base stays until the next selection).
    void SetRecordBits(int nBits);

protected:
    int m_nRecordSize;
    int m_nRecordBits;
    int m_nBaseOffset;
};
