#pragma once
// Accessor of the programming password: one digit code 0-15 per byte for 0-9, A-D, "*", "#".
#include "HRecordAccessor.h"

class HProgPasswordAccessor : public HRecordAccessor {
public:
    HProgPasswordAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage);

    // A byte above 15 gives a null character and so ends the text: an erased password of 0xFF
    // bytes reads empty.
    QChar DecodeChar(BYTE byte) const override;
    // A character outside the digit order stores code 0.
    BYTE EncodeChar(QChar ch) const override;
};
