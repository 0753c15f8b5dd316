#pragma once
// The 32 2-tone encode entries the radio calls from: the tone pair, a tag and the selection
// flag, in an 18-byte record from image byte 7485, and a 6-byte copy of the tone digits in the
// EEPROM from byte 242. On the AUS CB model the EEPROM bytes of entries 30 and 31 hold channel
// data, so the set stops at 30 entries there.
#include <QString>
#include <array>

#include "HDataObject.h"
#include "HToneCodeItemTable.h"
#include "HTypes.h"

class H2ToneEncodeRecord {
public:
    static constexpr int VALUE_COUNT = 33;
    enum Field : int {
        SEL = 0,           // the entry is selected (stored inverted)
        FIRST_TONE = 15,   // tone digit 0-14, 15 none
        SECOND_TONE = 16,
        LAST_DIGIT = 22,   // 15-22: the digits
        TAG_ROW = 23,
        DIGIT_COUNT = 24,  // 24-32: the EEPROM copy
        COPY_FIRST = 25,
    };
    static constexpr int NO_TONE = 15;

    H2ToneEncodeRecord();
    virtual ~H2ToneEncodeRecord();

    void SetDefault(const HToneCodeItemTable& acc);
    void Load(const HToneCodeItemTable& acc);
    // The 18-byte record.
    void Save(HToneCodeItemTable& acc) const;
    // The EEPROM copy: the digits and their count.
    void SaveSub(HToneCodeItemTable& acc);
    // An entry without a 1st tone is not selected.
    void ClearUnused();

    int GetData(int nIndex) const;
    void SetData(int nIndex, int nValue);
    QString GetText(int nIndex) const;
    void SetText(int nIndex, const QString& strText);
    // Only the selection steps.
    BOOL StepValue(int nIndex);

private:
    std::array<int, VALUE_COUNT> m_aValue{};
    QString m_strTag;
};

class H2ToneEncodeData : public HDataObject {
public:
    static constexpr int MAX_ENTRIES = 32;
    static constexpr int AUS_CB_ENTRIES = 30;
    static constexpr int FIELD_ROWS = 33;
    static constexpr int RECORD_BASE = 7485;
    static constexpr int RECORD_SIZE = 18;
    static constexpr int COPY_BASE = 242;
    static constexpr int COPY_SIZE = 6;

    H2ToneEncodeData();
    ~H2ToneEncodeData() override;

    // The rows' defaults, the tags "ENC-01" to "ENC-32"; entry 0 calls tones 0 and 1.
    void SetDefault();
    void Load(const BYTE* pImage);
    void Save(BYTE* pImage);
    void ClearUnused();

    // 30 on the AUS CB model, else 32.
    int GetEntryCount() const;
    // Entries outside the count read -1 / an empty text and are ignored.
    int GetData(int nEntry, int nIndex) const;
    void SetData(int nEntry, int nIndex, int nValue);
    QString GetText(int nEntry, int nIndex) const;
    void SetText(int nEntry, int nIndex, const QString& strText);
    // By field row (the tag is row 23).
    BOOL SetTextByRow(int nEntry, int nRow, const QString& strText);
    BOOL StepValue(int nEntry, int nIndex);
    // An entry with a tone in either place.
    BOOL IsEntryUsed(int nEntry) const;

    static const HFieldDesc* GetFieldTable();

private:
    bool IsEntry(int nEntry) const { return nEntry >= 0 && nEntry < GetEntryCount(); }

    std::array<H2ToneEncodeRecord, MAX_ENTRIES> m_aEntry;
};
