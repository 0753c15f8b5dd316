#pragma once
// Base of the property pages: the step protocol of the settings dialogs, adapted to a
// page of a sheet. A page builds its controls and runs its opening steps when it is
// first shown (or when a report or the default writing creates it without a sheet);
// the sheet's OK stores only the pages that were created, in page order.
#include <QWidget>

#include "HControlHost.h"

class HPropertySheet;

class HPropertyPage : public QWidget, public HControlHost {
    Q_OBJECT
public:
    HPropertyPage(const HDialogTemplate& tpl, BYTE* pMainMemory, HPropertySheet* pSheet = nullptr);

    HPropertySheet* GetSheet() const { return m_pSheet; }
    // The tab text: the caption of the page's template.
    QString GetCaption() const;

    // Builds the controls and runs the opening steps once, shown or not.
    BOOL Create();
    // The sheet's OK: typed entries taken, SaveData, StoreData.
    virtual void OnOK();

    void OnSetFocusControl(UINT nId) override;
    // The sheet asks the page it opens on to show the prompt of its first control.
    virtual void OnShowInitialHelp() {}
    // The sheet's OK (IDOK) or Cancel (IDCANCEL) took the focus; the sheet itself has
    // already cleared the prompt for OK.
    virtual void OnSheetButtonFocus(UINT nId) { (void)nId; }

protected:
    virtual BOOL OnInitDialog();

private:
    HPropertySheet* m_pSheet;
};
