#pragma once
// Base of the small list pickers of the channel grid and the signalling grids: a dialog
// without an image whose list holds (text, value) entries. Opening selects the entry of the
// value (the first when none has it); OK takes the selected entry's value; a double-click on
// an entry is OK.
#include "HDialog.h"

class QListWidget;

class HPickerDialog : public HDialog {
    Q_OBJECT
public:
    // The list form several pickers share.
    static constexpr UINT IDD_LIST = 199;
    static constexpr int IDC_LIST_1028 = 1028;
    static const HDialogTemplate& ListTemplate();

    HPickerDialog(const HDialogTemplate& tpl, int nListId, QWidget* pParent);

    void SetValue(int nValue) { m_nValue = nValue; }
    int GetValue() const { return m_nValue; }
    void SetTitle(const QString& strTitle) { m_strTitle = strTitle; }
    QString GetTitle() const { return m_strTitle; }
    void SetListMode(int nMode) { m_nListMode = nMode; }
    int GetListMode() const { return m_nListMode; }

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
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    int m_nListId;
    int m_nValue = 0;
    QString m_strTitle;
    int m_nListMode = 1;
};
