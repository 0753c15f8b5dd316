#pragma once
// Base of the small list pickers of the grid: a dialog without an image whose list holds
// (text, value) entries. Opening selects the entry of the value (the first when none has it);
// OK takes the selected entry's value; a double-click on an entry is OK.
#include "HDialog.h"

class QListWidget;

class HPickerDialog : public HDialog {
    Q_OBJECT
public:
    HPickerDialog(const HDialogTemplate& tpl, int nListId, QWidget* pParent);

    void SetValue(int nValue) { m_nValue = nValue; }
    int GetValue() const { return m_nValue; }

    QListWidget* GetList() const;
    // Entries in list order, for checking what the list offers.
    int GetEntryCount() const;
    QString GetEntryText(int i) const;
    int GetEntryValue(int i) const;
    // Index of the selected entry; -1 when none is.
    int GetSelectedEntry() const;

protected:
    BOOL OnInitDialog() override;
    void AddEntry(const QString& strText, int nValue);
    // Column width of the multi-column list in pixels.
    void SetColumnWidth(int nPixels);
    void SetDataOther() override;
    void SaveDataOther() override;
    // The focus goes to OK first: the base ends the dialog from there.
    void OnOK() override;

private:
    int m_nListId;
    int m_nValue = 0;
};
