#pragma once
// What the table-driven settings records share: N integer values described by one
// constant descriptor table, and per combo field its item table and rows. A record adds only
// its table, its lists and what it does beyond reading and writing every row in turn.
#include <array>

#include "HComboItemTable.h"
#include "HDataObject.h"
#include "HFieldAccessor.h"
#include "HTypes.h"

template <int N, int NLists>
class HFieldRecord : public HDataObject {
public:
    static constexpr int FIELD_COUNT = N;
    static constexpr int LIST_COUNT = NLists;

    // Ids 0 to N - 1; another id reads -1 and is ignored.
    int GetData(int nId) const { return IsField(nId) ? m_aValues[static_cast<std::size_t>(nId)] : -1; }
    void SetData(int nId, int nValue)
    {
        if (IsField(nId))
            m_aValues[static_cast<std::size_t>(nId)] = nValue;
    }

    // Ids 0 to NLists - 1; null otherwise.
    const HComboItemTable* GetItemTable(int nId) const
    {
        return IsList(nId) ? m_apItemTable[static_cast<std::size_t>(nId)] : nullptr;
    }
    const HComboItem* GetItemList(int nId) const
    {
        return IsList(nId) ? m_apItemList[static_cast<std::size_t>(nId)] : nullptr;
    }

protected:
    explicit HFieldRecord(const HFieldDesc* pTable) : m_pTable(pTable) {}

    // Rows 0 to N - 1 through the accessor given (a record's own variant where it has one).
    void DefaultValues(const HFieldAccessor& acc)
    {
        for (int i = 0; i < N; ++i)
            m_aValues[static_cast<std::size_t>(i)] = acc.GetDefault(i);
    }
    void LoadValues(const HFieldAccessor& acc)
    {
        for (int i = 0; i < N; ++i)
            m_aValues[static_cast<std::size_t>(i)] = acc.GetValue(i);
    }
    void SaveValues(HFieldAccessor& acc) const
    {
        for (int i = 0; i < N; ++i)
            acc.SetValue(i, m_aValues[static_cast<std::size_t>(i)]);
    }

    void SetList(int nId, const HComboItemTable* pTable, const HComboItem* pItems)
    {
        m_apItemTable[static_cast<std::size_t>(nId)] = pTable;
        m_apItemList[static_cast<std::size_t>(nId)] = pItems;
    }

    const HFieldDesc* m_pTable;
    std::array<int, N> m_aValues{};

private:
    static bool IsField(int nId) { return nId >= 0 && nId < N; }
    static bool IsList(int nId) { return nId >= 0 && nId < NLists; }

    std::array<const HComboItemTable*, NLists> m_apItemTable{};
    std::array<const HComboItem*, NLists> m_apItemList{};
};
