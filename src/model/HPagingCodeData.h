#pragma once
// The radio's 10 paging codes: three DTMF digits each, with a status (what a received page does)
// and an action (encode only, or encode and decode).
#include <QChar>
#include <QString>

#include "HComboItemTable.h"
#include "HDataObject.h"
#include "HTypes.h"

class HPagingCodeData;

class HPagingCodeEntry {
public:
    // Value ids of an entry.
    enum Field : int {
        STATUS = 0,   // byte 0 bits 6-7: 0 Normal, 1 Alarm, 2 Stun, 3 Kill
        ACTION = 1,   // byte 0 bit 5: 0 ENC Only, 1 ENC & DEC
    };
    static constexpr int VALUE_COUNT = 2;
    static constexpr int TEXT_COUNT = 1;   // text 0: the code, up to 3 DTMF characters
    static constexpr int CODE_LENGTH = 3;

    HPagingCodeEntry();
    virtual ~HPagingCodeEntry();

    // Value 0-1; another id reads -1 and is ignored by SetData.
    int GetData(int nId) const;
    void SetData(int nId, int nValue);
    // Text 0; another index gives an empty text and is ignored by SetText.
    QString GetText(int nIndex) const;
    void SetText(int nIndex, const QString& strText);

    HPagingCodeData* GetOwner() const { return m_pOwner; }

private:
    friend class HPagingCodeData;

    HPagingCodeData* m_pOwner;
    int m_aValue[VALUE_COUNT];
    QString m_astrText[TEXT_COUNT];
};

class HPagingCodeData : public HDataObject {
public:
    static constexpr int ENTRY_COUNT = 10;
    static constexpr int ITEM_TABLE_COUNT = 20;     // 0-9 action lists, 10-19 status lists
    static constexpr int ACTION_ITEM_TABLE = 0;     // + entry
    static constexpr int STATUS_ITEM_TABLE = 10;    // + entry
    // The common value (byte 886 bits 0-3, owned by the DTMF settings) that admits a digit
    // besides 0-9 and A-D.
    static constexpr int EXTRA_DIGIT_STAR = 14;
    static constexpr int EXTRA_DIGIT_HASH = 15;

    HPagingCodeData();
    ~HPagingCodeData() override;
    // Copies carry the values; their entries belong to the copy.
    HPagingCodeData(const HPagingCodeData& other);
    HPagingCodeData& operator=(const HPagingCodeData& other);

    // The common value (10) and every entry from the descriptor defaults (status 0, action 0,
    // code " ").
    void SetDefault();
    // The common value, then each entry at 866 + 2n; a stored "###" is the empty code.
    void Load(const BYTE* pImage);
    // Each entry at 866 + 2n, an empty code as "###", a shorter one padded with digit 0; the
    // common value is read-only and not written.
    void Save(BYTE* pImage) const;

    // Entry 0-9, value 0-1; outside reads -1 and is ignored by SetData.
    int GetData(int nEntry, int nId) const;
    void SetData(int nEntry, int nId, int nValue);
    // Entry 0-9, text index 0 (the code); outside gives an empty text and is ignored.
    QString GetText(int nEntry, int nIndex) const;
    void SetText(int nEntry, int nIndex, const QString& strText);

    // The read-only common value.
    int GetCommonData() const { return m_nCommon; }

    void InitItemTable() override;
    // Slots 0-19; null outside.
    const HComboItemTable* GetItemTable(int nSlot) const;
    const HComboItem* GetItemList(int nSlot) const;

    // The entry's code is not empty (false outside 0-9).
    BOOL IsEntryUsed(int nEntry) const;
    // "*" when the common value is 14, "#" when it is 15, else a null character.
    QChar GetExtraDigitChar() const;

    // Entry 0-9; null outside.
    HPagingCodeEntry* GetEntry(int nEntry);
    const HPagingCodeEntry* GetEntry(int nEntry) const;

private:
    void LinkEntries();

    int m_nCommon;
    HPagingCodeEntry m_aEntry[ENTRY_COUNT];
    const HComboItemTable* m_apItemTable[ITEM_TABLE_COUNT];
    const HComboItem* m_apItemList[ITEM_TABLE_COUNT];
};
