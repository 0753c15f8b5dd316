#pragma once
// Accessor of the 2-tone and 5-tone encode and decode entries. Value transforms 5 and 6 are
// those of the emergency record; text rows with transform 7 or 8 hold tone digits (0-9, A-E)
// two to a byte, 7 from the high nibble of the first byte, 8 from its low nibble. Nibble 15
// ends the text and fills the digit positions behind it. Other rows are the base's.
#include "HRecordAccessor.h"

class HToneCodeItemTable : public HRecordAccessor {
public:
    HToneCodeItemTable(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage);

    int GetValue(int nIndex) const override;
    QString GetText(int nIndex) const override;
    void SetValue(int nIndex, int nValue) override;
    // A transform 7 or 8 row stores at most width digits; the positions behind the text get the
    // row's parameter (15).
    void SetText(int nIndex, const QString& strText) override;

    // 0-9 -> "0"-"9", 10-14 -> "A"-"E", anything else a null character (end of text).
    static QChar DigitToChar(int nDigit);
    // "0"-"9" and "A"-"E" -> 0-14; any other character gives 15, so it ends the stored text
    // rather than turning into a digit nobody typed.
    static int CharToDigit(QChar ch);
};
