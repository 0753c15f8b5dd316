#pragma once
// The texts and values the channel grid shows, one getter per column, worked out from a channel
// store alone: no grid and no window, so the reports read the same texts the user sees. The
// value tables are also the grid's drop-down lists and the vocabulary a pasted text must match.
// A damaged value (a table index past its table) gives an empty text; nothing is read outside
// a table.
#include <QString>

#include "HChannelRecord.h"
#include "HTypes.h"

class HChannels;

// One text table: the index is the item value.
class HTextTable {
public:
    constexpr HTextTable(const char* const* ppTexts, int nCount) : m_ppTexts(ppTexts), m_nCount(nCount) {}
    int Count() const { return m_nCount; }
    // Empty outside the table.
    QString Text(int nIndex) const;
    // Index of the first entry equal to the text; -1 when none is.
    int Find(const QString& strText) const;

private:
    const char* const* m_ppTexts;
    int m_nCount;
};

namespace HGridTables {

extern const HTextTable BANDWIDTH;        // "N", "W5", "W4"
extern const HTextTable POWER_HIGH;       // "H", "L"
extern const HTextTable POWER_LOW;        // "LH", "LM", "EL"
extern const HTextTable TONE_PREFIX;      // "-----", "C-", "D-"
extern const HTextTable SIGNALLING_TYPE;  // "------", "Option", "Signal", "Page"
extern const HTextTable LOCK_OUT;         // "--", "BC", "BT"
extern const HTextTable ENCRYPTION;       // "OFF", "Key ON", "Power On", "All On"
extern const HTextTable SQUELCH;          // "0" to "12"
extern const HTextTable CHECK;            // "-", "v"
extern const HTextTable VOTE_MODE;        // "-", "-", "D", "U"
extern const HTextTable SCAN_MODE;        // "-", "D", "U", "B"

}  // namespace HGridTables

// Vote is offered for a group on firmware above 1.46 of radio type 8 when the group was loaded
// as a vote group.
BOOL IsVoteAllowed(int nGroup);

class HChannelCellText {
public:
    // The store is read, never changed; nGroup is the group shown (priority and vote answer for
    // it); the separator replaces the point of the frequencies.
    HChannelCellText(const HChannels& channels, int nGroup, const QString& strDecimal);

    void SetGroup(int nGroup) { m_nGroup = nGroup; }
    int GetGroup() const { return m_nGroup; }
    void SetDecimal(const QString& strDecimal) { m_strDecimal = strDecimal; }
    const QString& GetDecimal() const { return m_strDecimal; }

    // Columns 0-26; every channel is an absolute index 0-127.
    QString GetChnText(int nChannel) const;
    BOOL IsPri(int nChannel) const;
    QString GetWNText(int nChannel) const;
    QString GetTagText(int nChannel) const;
    QString GetReceiveText(int nChannel) const;
    QString GetTransmitText(int nChannel) const;
    QString GetDecText(int nChannel) const;
    QString GetEncText(int nChannel) const;
    QString GetTableText(int nChannel) const;
    QString GetPowerHText(int nChannel) const;
    QString GetPowerLText(int nChannel) const;
    int GetScanValue(int nChannel) const;
    QString GetVoteText(int nChannel) const;
    BOOL IsTot(int nChannel) const;
    QString GetSqlText(int nChannel) const;
    BOOL IsAni(int nChannel) const;
    QString GetEncrText(int nChannel) const;
    QString GetLockOutText(int nChannel) const;
    QString GetSigTypeText(int nChannel) const;
    QString GetSigNoText(int nChannel) const;
    BOOL IsShiftTx(int nChannel) const;
    BOOL IsShiftRx(int nChannel) const;
    BOOL IsShiftOpt(int nChannel) const;
    BOOL IsArts(int nChannel) const;
    BOOL IsFlatAf(int nChannel) const;
    BOOL IsExtMic(int nChannel) const;
    BOOL IsAniMonitor(int nChannel) const;

    // The scan-mode text of a scan value (the SC column with vote).
    static QString ScanModeText(int nScanValue);
    // "%9.5f" MHz of a frequency in Hz with the given separator.
    static QString FrequencyText(int nHz, const QString& strDecimal);

private:
    int Item(int nChannel, int nItem) const;
    BOOL IsSet(int nChannel, int nItem) const { return Item(nChannel, nItem) != 0 ? TRUE : FALSE; }
    QString ToneText(int nKind, int nCode, const QString& strDcsSuffix) const;

    const HChannels& m_channels;
    int m_nGroup;
    QString m_strDecimal;
};
