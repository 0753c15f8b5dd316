/*
 * Fills a drop-down from a static table and tracks the value asked for, the value now current and
 * whether the user has picked since. SetItemTable chooses a filler by the table's type, and each
 * entry carries its record value as item data, which selection then searches for. SelectByData
 * loads a value and OnActivated records a pick. The derived combo keeps flags for each row, so
 * rows can be hidden and shown, which takes effect when RefreshItems rebuilds the list.
 */
#include "HItemCombo.h"

#include <QKeyEvent>
#include <cstring>

namespace {

// The built-in two-entry lists; the trailing blanks are part of the texts.
const char* const g_aTwoState[6][2] = {
    {"Disable", "Enable "},
    {"Enable", "Disable "},
    {"Off", "On "},
    {"On ", "Off"},
    {"No", "Yes "},
    {"Yes", "No "},
};

}  // namespace

QString FixedFieldText(const char* pszField, std::size_t nSize)
{
    if (!pszField)
        return QString();
    return QString::fromUtf8(pszField, static_cast<qsizetype>(strnlen(pszField, nSize)));
}

HItemCombo::HItemCombo(QWidget* pParent) : QComboBox(pParent)
{
    // Our own slot is connected first, so the current value is up to date before any
    // handler of the owning dialog runs.
    connect(this, &QComboBox::activated, this, &HItemCombo::OnActivated);
}

// Only the pointers are kept, and a later refill reads the row texts through them again, so table
// and rows must outlive their use here. Types 0 to 5 double as the row index into g_aTwoState.
void HItemCombo::SetItemTable(const HComboItemTable* pTable, const HComboItem* pItems)
{
    m_pItemTable = pTable;
    m_pItems = pItems;
    if (!pTable) {
        FillOther();
        return;
    }
    if (pTable->nType >= 0 && pTable->nType <= 5)
        FillTwoState();
    else if (pTable->nType == 6)
        FillItems();
    else if (pTable->nType == 7)
        FillNumeric();
    else
        FillOther();
}

void HItemCombo::AppendItem(const QString& strText, int nData) { addItem(strText, nData); }

int HItemCombo::FindItemData(int nValue) const
{
    for (int i = 0; i < count(); ++i) {
        if (itemData(i).toInt() == nValue)
            return i;
    }
    return -1;
}

// With entries 0 to 3, SelectByData(9, 0) shows 0 and makes it current, while GetSelectedData
// still answers 9 until the user picks. If the fallback is missing too, nothing is selected and
// the current value stays 9.
void HItemCombo::SelectByData(int nValue, int nFallback)
{
    m_nRequestValue = nValue;
    m_nCurrentValue = nValue;
    m_bUserSelected = false;
    m_bShowsFallback = false;
    int nIndex = FindItemData(nValue);
    if (nIndex < 0) {
        nIndex = FindItemData(nFallback);
        if (nIndex >= 0) {
            m_nCurrentValue = nFallback;
            m_bShowsFallback = true;
        }
    }
    setCurrentIndex(nIndex);
}

int HItemCombo::GetSelectedData() const
{
    if (m_bShowsFallback && !m_bUserSelected)
        return m_nRequestValue;
    const int nIndex = currentIndex();
    if (nIndex < 0)
        return m_nRequestValue;
    return itemData(nIndex).toInt();
}

int HItemCombo::GetShownData() const
{
    const int nIndex = currentIndex();
    return nIndex >= 0 ? itemData(nIndex).toInt() : m_nRequestValue;
}

// Goes by the current value, not the requested one, so a shown fallback stays shown.
// setCurrentIndex does not emit activated, so this does not count as a user pick.
void HItemCombo::Reselect() { setCurrentIndex(FindItemData(m_nCurrentValue)); }

void HItemCombo::OnActivated(int nIndex)
{
    if (nIndex < 0)
        return;
    m_nCurrentValue = itemData(nIndex).toInt();
    m_bUserSelected = true;
    emit UserSelected(m_nCurrentValue);
}

void HItemCombo::keyPressEvent(QKeyEvent* pEvent)
{
    // Enter opens the list instead of reaching the dialog's OK button.
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        showPopup();
        pEvent->accept();
        return;
    }
    QComboBox::keyPressEvent(pEvent);
}

void HItemCombo::FillTwoState()
{
    clear();
    const int nType = m_pItemTable->nType;
    AppendItem(QString::fromLatin1(g_aTwoState[nType][0]), 0);
    AppendItem(QString::fromLatin1(g_aTwoState[nType][1]), 1);
}

void HItemCombo::FillItems()
{
    clear();
    if (!m_pItems)
        return;
    for (int i = 0; i < m_pItemTable->nCount; ++i) {
        const HComboItem& row = m_pItems[i];
        if (row.bEnable)
            AppendItem(FixedFieldText(row.szText, sizeof(row.szText)), row.nValue);
    }
}

void HItemCombo::FillNumeric()
{
    clear();
    const HComboItemTable& t = *m_pItemTable;
    int nPos = 0;
    const QString strFirst = FixedFieldText(t.szFirstText, sizeof(t.szFirstText));
    if (!strFirst.isEmpty() && nPos < t.nCount) {
        AppendItem(strFirst, 0);
        nPos = 1;
    }
    const QString strUnit = FixedFieldText(t.szUnit, sizeof(t.szUnit));
    // The computed numbers are tenths, and a first text uses up one of the nCount positions. With
    // a first text, nStart 5, nStep 5 and nDecimal 1, position 1 reads 0.5 and position 2 reads
    // 1.0. Otherwise the division drops the tenths, so 25 reads 2.
    for (int k = 0; nPos < t.nCount; ++k, ++nPos) {
        const long long a = static_cast<long long>(t.nStart) + static_cast<long long>(t.nStep) * k;
        QString strText;
        if (t.nDecimal == 1)
            strText = QString::asprintf("%3.1f  ", static_cast<double>(a) / 10.0) + strUnit;
        else
            strText = QString::asprintf("%lld  ", a / 10) + strUnit;
        AppendItem(strText, nPos);
    }
}

void HItemCombo::FillOther() {}

HEnableItemCombo::HEnableItemCombo(QWidget* pParent) : HItemCombo(pParent) {}

void HEnableItemCombo::FillItems()
{
    // Disabled rows are noted too, so that an index into these arrays is also the index into
    // m_pItems. Refilling forgets earlier HideItem calls.
    m_aValues.clear();
    m_aShown.clear();
    m_aAvailable.clear();
    if (m_pItems) {
        for (int i = 0; i < m_pItemTable->nCount; ++i) {
            const BYTE bOn = m_pItems[i].bEnable ? 1 : 0;
            m_aValues.push_back(m_pItems[i].nValue);
            m_aShown.push_back(bOn);
            m_aAvailable.push_back(bOn);
        }
    }
    FillShownItems();
}

void HEnableItemCombo::FillShownItems()
{
    clear();
    for (std::size_t i = 0; i < m_aValues.size(); ++i) {
        if (m_aShown[i] && m_aAvailable[i])
            AppendItem(FixedFieldText(m_pItems[i].szText, sizeof(m_pItems[i].szText)), m_aValues[i]);
    }
}

void HEnableItemCombo::HideItem(int nValue)
{
    if (nValue == m_nCurrentValue)
        return;
    for (std::size_t i = 0; i < m_aValues.size(); ++i) {
        if (m_aValues[i] == nValue) {
            m_aShown[i] = 0;
            return;
        }
    }
}

// Cannot bring back a row that the table itself disables, because m_aAvailable stays 0 for it.
void HEnableItemCombo::ShowItem(int nValue)
{
    for (std::size_t i = 0; i < m_aValues.size(); ++i) {
        if (m_aValues[i] == nValue) {
            m_aShown[i] = 1;
            return;
        }
    }
}

void HEnableItemCombo::RefreshItems()
{
    // The arrays are rebuilt for type 6 only; after binding another type they would still describe
    // the earlier rows.
    if (!m_pItemTable || m_pItemTable->nType != 6)
        return;
    FillShownItems();
    Reselect();
}
