#pragma once
// Accessor of the marketing record: the serial number is kept as characters of one nibble each,
// character j in byte j / 2, the high nibble for even j. The second character is a letter
// (nibbles 0-12 are B-N, 13-15 Q-S; O and P are skipped), every other one a hexadecimal digit.
#include "HRecordAccessor.h"

class HMarketingAccessor : public HRecordAccessor {
public:
    HMarketingAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage);

    QString GetText(int nIndex) const override;
    // Positions behind the text get the pad nibble (low 4 bits of the transform value); the other
    // nibble of each byte is kept.
    void SetText(int nIndex, const QString& strText) override;
    // Nibble -> upper-case hexadecimal digit; a value above 15 gives a null character.
    QChar DecodeChar(BYTE byte) const override;
    // Hexadecimal digit (either case) -> its value; any other character stores 0.
    BYTE EncodeChar(QChar ch) const override;
};
