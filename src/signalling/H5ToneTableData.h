#pragma once
// The twelve 5-tone tone tables (ZVEI1 ... EIA and the User table, which extended firmware
// keeps as the fixed TP40 table) with the three common values that turn tone words into
// hertz and decode bounds. Saving recomputes every table's decode bounds from its tone words.
#include <QString>
#include <array>

#include "HDataObject.h"
#include "HToneTableRecord.h"
#include "HTypes.h"

class H5ToneTableData : public HDataObject {
public:
    static constexpr int TABLE_COUNT = 12;
    static constexpr int USER_TABLE = 11;
    static constexpr int ITEM_COUNT = 18;   // 16 tones and the two periods
    static constexpr int NO_SOURCE = -1;

    H5ToneTableData();
    ~H5ToneTableData() override;

    void SetDefault();
    void Load(const BYTE* pImage);
    // The common values, then every table with its bounds computed again.
    void Save(BYTE* pImage);

    int GetCommon(int nIndex) const;
    // Items 0-15 in whole hertz, items 16 and 17 in milliseconds; 0 outside the tables.
    int GetDisplayValue(int nTable, int nItem) const;
    // The leading number of the text, limited: tones 300-3000 Hz (0 is no tone), tone period
    // 5-255 ms (the gap period follows at 1.5 times), gap period 5-1275 ms. TRUE.
    BOOL SetText(int nTable, int nItem, const QString& strText);
    int GetData(int nTable, int nIndex) const;

    // The table a pending table copy copies into the User table.
    void SetCopySource(int nTable) { m_nCopySource = nTable; }
    int GetCopySource() const { return m_nCopySource; }
    // Tones and periods of the copy source into the User table (its bounds follow on Save).
    void CopyTableToUser();

private:
    static bool IsTable(int nTable) { return nTable >= 0 && nTable < TABLE_COUNT; }

    std::array<HToneTableRecord, TABLE_COUNT> m_aTable;
    std::array<int, HToneTableRecord::COMMON_COUNT> m_aCommon{};
    int m_nCopySource = NO_SOURCE;
};
