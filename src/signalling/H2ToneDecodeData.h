#pragma once
// The eight 2-tone decode entries (23 bytes each from image byte 8061): the received tone pair,
// a tag for LCD radios, and what the radio does on a match (mute mode, call display, LED
// blink and colour, call beep tone and beep mode). The 5-tone decode entries use the same
// bytes while the radio runs 5-tone.
#include <QString>
#include <array>

#include "HToneCodeItemTable.h"
#include "HTypes.h"

class H2ToneDecodeRecord {
public:
    static constexpr int VALUE_COUNT = 32;
    enum Field : int {
        BEEP_TONE = 3,     // 0-6 "A"-"G", 7 none
        BEEP_MODE = 4,     // 0 repeat, 1 single, 2 step
        MUTE_MODE = 5,     // 0-2
        CALL_DISPLAY = 6,  // 0-3
        LED_BLINK = 14,    // 0-4
        LED_COLOR = 15,    // 0-3
        FIRST_TONE = 24,   // tone digit 0-14, 15 none
        SECOND_TONE = 25,
    };
    static constexpr int TAG_ROW = 32;
    static constexpr int NO_TONE = 15;

    H2ToneDecodeRecord();
    virtual ~H2ToneDecodeRecord();

    void SetDefault(const HToneCodeItemTable& acc);
    void Load(const HToneCodeItemTable& acc);
    void Save(HToneCodeItemTable& acc) const;

    // Values 0-31 (another index reads -1 and is ignored); text 0 is the tag.
    int GetData(int nIndex) const;
    void SetData(int nIndex, int nValue);
    QString GetText(int nIndex) const;
    void SetText(int nIndex, const QString& strText);
    // The next choice of a listed setting; FALSE for a value without choices.
    BOOL StepValue(int nIndex);

private:
    std::array<int, VALUE_COUNT> m_aValue{};
    QString m_strTag;
};

class H2ToneDecodeData {
public:
    static constexpr int ENTRY_COUNT = 8;
    static constexpr int FIELD_ROWS = 33;
    static constexpr int RECORD_BASE = 8061;
    static constexpr int RECORD_SIZE = 23;

    H2ToneDecodeData();
    virtual ~H2ToneDecodeData();

    // The rows' defaults, the tags "DEC-01" to "DEC-08".
    void SetDefault();
    void Load(const BYTE* pImage);
    void Save(BYTE* pImage) const;

    // Entries outside 0-7 read -1 / an empty text and are ignored.
    int GetData(int nEntry, int nIndex) const;
    void SetData(int nEntry, int nIndex, int nValue);
    QString GetText(int nEntry, int nIndex) const;
    BOOL SetText(int nEntry, int nIndex, const QString& strText);
    BOOL StepValue(int nEntry, int nIndex);
    int GetEntryCount() const { return ENTRY_COUNT; }
    // An entry with at least one tone.
    BOOL IsEntryUsed(int nEntry) const;

    static const HFieldDesc* GetFieldTable();

private:
    static bool IsEntry(int nEntry) { return nEntry >= 0 && nEntry < ENTRY_COUNT; }

    std::array<H2ToneDecodeRecord, ENTRY_COUNT> m_aEntry;
};
