#pragma once
// Reads and writes the fields of one descriptor table in place in a memory image. A short-lived
// value object: a record builds one on the stack for a SetDefault, Load or Save and drops it;
// it owns neither the table nor the image and keeps no cache.
#include <QString>

#include "HFieldDesc.h"
#include "HFieldCodec.h"
#include "HTypes.h"

class HFieldAccessor {
public:
    // nFieldCount is the number of valid rows (0-255; the table may hold more). pImage may be
    // null while only defaults are read.
    HFieldAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage);
    virtual ~HFieldAccessor();

    HFieldAccessor(const HFieldAccessor&) = default;
    HFieldAccessor& operator=(const HFieldAccessor&) = default;

    // Re-targets the accessor; both record bases are cleared.
    virtual void Attach(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage);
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
    struct Span;
    bool LocateSpan(const HFieldDesc& d, Span& span) const;
};
