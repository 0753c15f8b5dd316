#pragma once
// Accessor of the channel groups: one-bit records counted from the most significant bit (group 0
// is bit 7) and group tags in which "#" and "." read as blanks.
#include "HRecordAccessor.h"

class HChannelGroupAccessor : public HRecordAccessor {
public:
    HChannelGroupAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage);

    // a = record * size in bits: bit base = 7 - a mod 8, byte base = a div 8 + base offset.
    void SelectBitRecord(int nRecord) override;
    // "#" and "." become blanks, everything else is upper-cased (a 0 byte still ends the tag).
    // Tags are stored as typed: EncodeChar stays the identity of the base.
    QChar DecodeChar(BYTE byte) const override;
};
