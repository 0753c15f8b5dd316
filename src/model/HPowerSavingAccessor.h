#pragma once
// Accessor of the power-saving record: the power-on message shows control characters, bytes
// 0x80-0xFF and the blanked punctuation as blanks, in both directions, and keeps the case.
#include "HRecordAccessor.h"

class HPowerSavingAccessor : public HRecordAccessor {
public:
    HPowerSavingAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage);

    QChar DecodeChar(BYTE byte) const override;
    BYTE EncodeChar(QChar ch) const override;
};
