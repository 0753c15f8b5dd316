#pragma once
// The Direct CH entries: four channels the radio reaches by a key, each kept as a group and a
// channel within that group (image bytes 725-732, two per entry).
#include <array>

#include "HRecordAccessor.h"
#include "HTypes.h"

class HDirectChEntry {
public:
    enum Value : int {
        GROUP = 0,
        CHANNEL = 1,  // within the group
    };
    static constexpr int VALUE_COUNT = 2;

    HDirectChEntry();
    virtual ~HDirectChEntry();
    HDirectChEntry(const HDirectChEntry&) = default;
    HDirectChEntry& operator=(const HDirectChEntry&) = default;

    // The accessor is positioned on the entry's record.
    void SetDefault(const HRecordAccessor& acc);
    void Load(const HRecordAccessor& acc);
    void Save(HRecordAccessor& acc) const;

    // Values 0-1; another index reads -1 and is ignored.
    int GetData(int nIndex) const;
    void SetData(int nIndex, int nValue);

private:
    std::array<int, VALUE_COUNT> m_aValues{};
};

class HDirectChData {
public:
    static constexpr int ENTRY_COUNT = 4;
    static constexpr int BASE = 725;
    static constexpr int RECORD_SIZE = 2;

    HDirectChData();
    virtual ~HDirectChData();
    HDirectChData(const HDirectChData&) = default;
    HDirectChData& operator=(const HDirectChData&) = default;

    void SetDefault();
    void Load(const BYTE* pImage);
    void Save(BYTE* pImage);

    // Entries 0-3; another entry reads -1 and is ignored.
    int GetData(int nEntry, int nIndex) const;
    void SetData(int nEntry, int nIndex, int nValue);

private:
    static bool IsEntry(int nEntry) { return nEntry >= 0 && nEntry < ENTRY_COUNT; }

    std::array<HDirectChEntry, ENTRY_COUNT> m_aEntries;
};
