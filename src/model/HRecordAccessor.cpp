/*
 * Turns a record number into the byte and bit bases the inherited field access adds to each row. A
 * new base offset or size takes effect at the next selection.
 */
#include "HRecordAccessor.h"

HRecordAccessor::HRecordAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage)
    : HFieldAccessor(pTable, nFieldCount, pImage), m_nRecordSize(0), m_nRecordBits(0), m_nBaseOffset(0)
{
}

void HRecordAccessor::SelectRecord(int nRecord)
{
    m_nByteBase = nRecord * m_nRecordSize + m_nBaseOffset;
}

// With 12-bit records and base offset 100, record 3 starts at bit 36: bit base 4, byte base 104.
void HRecordAccessor::SelectBitRecord(int nRecord)
{
    const int a = nRecord * m_nRecordBits;
    m_nBitBase = FloorMod8(a);
    m_nByteBase = FloorDiv8(a) + m_nBaseOffset;
}

void HRecordAccessor::SetBase(int nOffset)
{
    m_nBaseOffset = nOffset;
}

void HRecordAccessor::SetRecordSize(int nBytes)
{
    m_nRecordSize = nBytes;
    m_nRecordBits = 0;
    m_nBitBase = 0;
}

void HRecordAccessor::SetRecordBits(int nBits)
{
    m_nRecordBits = nBits;
    m_nRecordSize = 0;
}
