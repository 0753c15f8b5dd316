#pragma once
// Accessor of DTMF codes: digits two to a byte, digit j in byte (j + 1) / 2 of the field, the low
// nibble for even j. The high nibble of the first byte belongs to another row (a code length or
// flags), so a 15-digit code with its length fills 8 bytes.
#include "HRecordAccessor.h"

class HDtmfCodeAccessor : public HRecordAccessor {
public:
    HDtmfCodeAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage);

    // All width digits (every nibble decodes); the records cut the text to its stored length.
    QString GetText(int nIndex) const override;
    // Digits beyond the text get the pad nibble, the low 4 bits of the row's transform value;
    // the other nibble of every byte is kept.
    void SetText(int nIndex, const QString& strText) override;
    // Digit code 0-15 -> 0-9, A-D, "*", "#"; anything else a null character.
    QChar DecodeChar(BYTE byte) const override;
    // Position in that order; 0 for a character outside it.
    BYTE EncodeChar(QChar ch) const override;
};
