#pragma once
// The ten DTMF code memories the user can send, 8 bytes each from byte 786: the digit count in
// the high nibble of the first byte, then up to 15 digits two to a byte.
#include <QString>

#include "HDtmfCodeAccessor.h"
#include "HTypes.h"

// Most digits a DTMF code of the radio holds (its count is one nibble).
constexpr int DTMF_CODE_MAX_DIGITS = 15;

// What of a code text the radio can store: the DTMF digits (0-9, A-D, "*", "#", letters in
// either case), at most nMax of them; anything else is dropped rather than stored as digit 0.
QString DtmfStorableCode(const QString& strText, int nMax = DTMF_CODE_MAX_DIGITS);

class HDtmfCodeEntry {
public:
    enum Field : int {
        DIGIT_COUNT = 0,   // value 0: the stored number of digits
    };
    static constexpr int VALUE_COUNT = 1;
    static constexpr int TEXT_COUNT = 1;   // text 0: the digits

    HDtmfCodeEntry();
    virtual ~HDtmfCodeEntry();

    // The accessor is on the entry's record.
    void SetDefault(const HDtmfCodeAccessor& acc);
    // The digits cut to the stored count.
    void Load(const HDtmfCodeAccessor& acc);
    // The count from the storable digits of the text, then the digits (the rest as digit 0).
    void Save(HDtmfCodeAccessor& acc);

    // Index 0; another reads -1 (an empty text) and is ignored.
    int GetData(int nIndex) const;
    void SetData(int nIndex, int nValue);
    QString GetText(int nIndex) const;
    void SetText(int nIndex, const QString& strText);

private:
    int m_nCount = 0;
    QString m_strCode;
};

class HDtmfCodeTable {
public:
    static constexpr int ENTRY_COUNT = 10;
    static constexpr int FIRST_BYTE = 786;
    static constexpr int RECORD_SIZE = 8;

    HDtmfCodeTable();
    virtual ~HDtmfCodeTable();

    void SetDefault();
    void Load(const BYTE* pImage);
    // Writes bytes 786-865 only.
    void Save(BYTE* pImage);

    // Entry 0-9; outside reads -1 (an empty text) and is ignored.
    int GetData(int nEntry, int nIndex) const;
    void SetData(int nEntry, int nIndex, int nValue);
    QString GetText(int nEntry, int nIndex) const;
    void SetText(int nEntry, int nIndex, const QString& strText);

private:
    static bool IsEntry(int nEntry) { return nEntry >= 0 && nEntry < ENTRY_COUNT; }

    HDtmfCodeEntry m_aEntry[ENTRY_COUNT];
};
