#pragma once
// Reads and writes the fields of one descriptor table in place in a memory image. A short-lived
// value object: a record builds one on the stack for a SetDefault, Load or Save and drops it;
// it owns neither the table nor the image. Each access decodes its row, unless the record
// hands it the table's plan (UsePlan), decoded once.
#include <QString>

#include "HFieldDesc.h"
#include "HFieldCodec.h"
#include "HFieldSpan.h"
#include "HTypes.h"

class HFieldAccessor {
public:
    // nFieldCount is the number of valid rows (0-255; the table may hold more). pImage may be
    // null while only defaults are read.
    HFieldAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage);
    virtual ~HFieldAccessor();

    HFieldAccessor(const HFieldAccessor&) = default;
    HFieldAccessor& operator=(const HFieldAccessor&) = default;

    // Re-targets the accessor; both record bases are cleared (and the plan, for another table).
    virtual void Attach(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage);
    // The spans of the accessor's table, decoded once; a plan of another table, or with fewer
    // rows than the accessor uses, is not taken. Null decodes at each access again.
    void UsePlan(const HFieldPlan* pPlan);
    // Encoding bits: GetBits; BCD: GetBcdValue; anything else -1.
    virtual int GetValue(int nIndex) const;
    // The field's value after inversion and transform; -1 for an invalid index.
    virtual int GetBits(int nIndex) const;
    virtual QString GetText(int nIndex) const;
    virtual void SetValue(int nIndex, int nValue);
    virtual void SetBits(int nIndex, int nValue);
    virtual void SetText(int nIndex, const QString& strText);
    // Image byte -> character shown; a null character ends a text.
    virtual QChar DecodeChar(BYTE byte) const;
    // Character -> image byte.
    virtual BYTE EncodeChar(QChar ch) const;

    // Rows nFirst to nFirst + nCount - 1 at once, each as GetValue and SetValue take it.
    virtual void GetValues(int nFirst, int nCount, int* pOut) const;
    virtual void SetValues(int nFirst, int nCount, const int* pValues);

    int GetDefault(int nIndex) const;
    QString GetDefaultText(int nIndex) const;
    int GetBcdValue(int nIndex) const;
    void SetBcdValue(int nIndex, int nValue);

protected:
    // The row of a valid index (0 <= index < count), else null.
    const HFieldDesc* Row(int nIndex) const;
    // The row when it can be read as a number: valid index, an image, encoding bits or BCD.
    const HFieldDesc* NumberRow(int nIndex) const;
    // The row when it may be written: valid index, an image, not read-only.
    const HFieldDesc* WritableRow(int nIndex) const;
    // The plan's spans of rows nFirst to nFirst + nCount - 1 of the selected record; null without
    // a plan or an image, for a bit base the plan has not, or rows outside the table.
    const HFieldSpan* PlannedSpans(int nFirst, int nCount) const;
    // The value of a bit-encoded row from its stored bits (inversion, then the scale), and back.
    static int ValueFromBits(const HFieldDesc& d, std::uint64_t nBits);
    static std::uint64_t BitsFromValue(const HFieldDesc& d, int nValue);
    // First byte of a text field (bit positions play no part); null without an image.
    BYTE* TextBytes(const HFieldDesc& d) const;

    // Texts of one character per nibble: character j is nibble j + nFirst of the field, counted
    // from the high nibble of its first byte. decode(j, nibble) gives the character (null ends
    // the text); encode(j, ch) the nibble. Nothing is read or written beyond the row's width.
    template <class Decode>
    QString GetNibbleText(const HFieldDesc& d, int nFirst, Decode decode) const
    {
        QString strText;
        const BYTE* p = TextBytes(d);
        for (int j = 0; p != nullptr && j < d.nWidth; ++j) {
            const QChar ch = decode(j, HFieldCodec::GetNibble(p, j + nFirst));
            if (ch.isNull())
                break;
            strText.append(ch);
        }
        return strText;
    }
    template <class Encode>
    void SetNibbleText(const HFieldDesc& d, const QString& strText, int nFirst, int nPad, Encode encode)
    {
        BYTE* p = TextBytes(d);
        for (int j = 0; p != nullptr && j < d.nWidth; ++j) {
            const int nNibble = j < strText.size() ? encode(j, strText[j]) : nPad;
            HFieldCodec::SetNibble(p, j + nFirst, nNibble);
        }
    }

    const HFieldDesc* m_pTable;
    BYTE* m_pImage;
    BYTE m_nFieldCount;
    int m_nByteBase;  // added to every row's byte offset
    int m_nBitBase;   // added to every number row's bit position

    static int FloorDiv8(int n) { return n >= 0 ? n / 8 : -((7 - n) / 8); }
    static int FloorMod8(int n) { return n - 8 * FloorDiv8(n); }

private:
    // The span of a number row: the plan's, or decoded into local; null when the row holds nothing.
    const HFieldSpan* SpanOf(int nIndex, const HFieldDesc& d, HFieldSpan& local) const;

    const HFieldPlan* m_pPlan;
};
