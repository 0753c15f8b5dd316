#pragma once
// Drop-down lists filled from the static item tables of the settings records. A combo
// works in record values (the item data of its entries), never in list positions; only
// the numeric lists have the position as their value.
#include <QComboBox>
#include <vector>

#include "HComboItemTable.h"
#include "HTypes.h"

class HItemCombo : public QComboBox {
    Q_OBJECT
public:
    explicit HItemCombo(QWidget* pParent = nullptr);

    // Binds the combo to its table (and rows, read for explicit lists only) and fills it.
    void SetItemTable(const HComboItemTable* pTable, const HComboItem* pItems);
    const HComboItemTable* GetItemTable() const { return m_pItemTable; }

    // Selects the entry of nValue, else the entry of nFallback. While the combo shows
    // a fallback and the user has not picked an entry, GetSelectedData still answers
    // nValue, for the fields that keep a stored value their list could not show.
    void SelectByData(int nValue, int nFallback);
    int GetSelectedData() const;
    // What the combo shows, a fallback entry included: for the dialogs whose OK stores the
    // fallback for a value the list cannot show. The loaded value when no entry is shown.
    int GetShownData() const;
    // What OK stores: what the combo shows, or, for a combo that keeps a value its list
    // cannot show (HCS_KEEPUNLISTED in its dialog's table), GetSelectedData.
    int GetStoredData() const { return m_bKeepsUnlisted ? GetSelectedData() : GetShownData(); }
    void SetKeepsUnlisted(bool bKeeps) { m_bKeepsUnlisted = bKeeps; }
    // Selects the entry of the current value again (after the list was refilled).
    void Reselect();

    int GetCurrentValue() const { return m_nCurrentValue; }
    int GetRequestedValue() const { return m_nRequestValue; }
    // TRUE once the user picked an entry since the last SelectByData.
    BOOL IsUserSelected() const { return m_bUserSelected; }
    // Index of the first entry with this item data, -1 when none.
    int FindItemData(int nValue) const;

signals:
    // The user picked an entry; the current value has already been updated.
    void UserSelected(int nValue);

protected:
    virtual void FillItems();
    virtual void FillNumeric();
    virtual void FillTwoState();
    virtual void FillOther();

    void keyPressEvent(QKeyEvent* pEvent) override;

    void AppendItem(const QString& strText, int nData);

    const HComboItemTable* m_pItemTable = nullptr;
    const HComboItem* m_pItems = nullptr;
    int m_nRequestValue = 0;
    int m_nCurrentValue = 255;

private:
    void OnActivated(int nIndex);

    bool m_bUserSelected = false;
    bool m_bShowsFallback = false;
    bool m_bKeepsUnlisted = false;
};

// A combo whose entries can be withheld and offered again while the dialog is open.
class HEnableItemCombo : public HItemCombo {
    Q_OBJECT
public:
    explicit HEnableItemCombo(QWidget* pParent = nullptr);

    // The current entry can never be hidden. Both take effect at RefreshItems.
    void HideItem(int nValue);
    void ShowItem(int nValue);
    void RefreshItems();

protected:
    void FillItems() override;
    void FillShownItems();

private:
    std::vector<int> m_aValues;
    std::vector<BYTE> m_aShown;
    std::vector<BYTE> m_aAvailable;
};

// Text of a fixed-size character field that need not be NUL-terminated.
QString FixedFieldText(const char* pszField, std::size_t nSize);
