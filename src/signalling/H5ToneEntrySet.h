#pragma once
// What the 5-tone decode and encode entries share: an entry holds integer values and a few
// texts, read and set by index with anything outside the arrays read as -1 (or an empty text)
// and ignored; an entry set holds its entries and hands each call to the entry, checking the
// entry index against the number of entries in use.
#include <QString>
#include <array>

#include "HTypes.h"

template <int NValues, int NTexts>
class H5ToneEntryValues {
public:
    static constexpr int VALUE_COUNT = NValues;
    static constexpr int TEXT_COUNT = NTexts;

    virtual ~H5ToneEntryValues() = default;

    int GetData(int nIndex) const { return IsValue(nIndex) ? m_aValue[static_cast<std::size_t>(nIndex)] : -1; }
    void SetData(int nIndex, int nValue)
    {
        if (IsValue(nIndex))
            m_aValue[static_cast<std::size_t>(nIndex)] = nValue;
    }
    QString GetText(int nIndex) const { return IsText(nIndex) ? m_astrText[static_cast<std::size_t>(nIndex)] : QString(); }
    void SetText(int nIndex, const QString& strText)
    {
        if (IsText(nIndex))
            m_astrText[static_cast<std::size_t>(nIndex)] = strText;
    }

protected:
    static bool IsValue(int nIndex) { return nIndex >= 0 && nIndex < NValues; }
    static bool IsText(int nIndex) { return nIndex >= 0 && nIndex < NTexts; }
    int& ValueRef(int nIndex) { return m_aValue[static_cast<std::size_t>(nIndex)]; }
    QString& TextRef(int nIndex) { return m_astrText[static_cast<std::size_t>(nIndex)]; }

private:
    std::array<int, NValues> m_aValue{};
    std::array<QString, NTexts> m_astrText;
};

template <class TEntry, int NMax>
class H5ToneEntrySet {
public:
    virtual ~H5ToneEntrySet() = default;

    int GetEntryCount() const { return m_nCount; }
    int GetData(int nEntry, int nIndex) const { return IsEntry(nEntry) ? Entry(nEntry).GetData(nIndex) : -1; }
    void SetData(int nEntry, int nIndex, int nValue)
    {
        if (IsEntry(nEntry))
            Entry(nEntry).SetData(nIndex, nValue);
    }
    QString GetText(int nEntry, int nIndex) const { return IsEntry(nEntry) ? Entry(nEntry).GetText(nIndex) : QString(); }
    // FALSE for an entry outside the set.
    BOOL SetText(int nEntry, int nIndex, const QString& strText)
    {
        if (!IsEntry(nEntry))
            return FALSE;
        Entry(nEntry).SetText(nIndex, strText);
        return TRUE;
    }
    BOOL StepValue(int nEntry, int nIndex) { return IsEntry(nEntry) ? Entry(nEntry).StepValue(nIndex) : FALSE; }

protected:
    explicit H5ToneEntrySet(int nCount) : m_nCount(nCount) {}

    bool IsEntry(int nEntry) const { return nEntry >= 0 && nEntry < NMax && nEntry < m_nCount; }
    TEntry& Entry(int nEntry) { return m_aEntry[static_cast<std::size_t>(nEntry)]; }
    const TEntry& Entry(int nEntry) const { return m_aEntry[static_cast<std::size_t>(nEntry)]; }

private:
    std::array<TEntry, NMax> m_aEntry;
    int m_nCount;
};
