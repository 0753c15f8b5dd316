#pragma once
// The plain modal dialog the alignment pages stand on: its controls built from the page's
// table and found by id, OK and Cancel routed to OnOK and reject, and DoModal running the
// opening step before the dialog's own loop.
#include <QDialog>

#include "HDialogTemplate.h"
#include "HTypes.h"

class QLabel;
class QPushButton;

class HAlignDialog : public QDialog {
    Q_OBJECT
public:
    HAlignDialog(const HDialogTemplate& tpl, QWidget* pParent);
    ~HAlignDialog() override;

    // OnInitDialog, then the dialog runs modally: IDOK or IDCANCEL.
    virtual int DoModal();

    QWidget* GetControl(int nId) const { return m_controls.Find(nId); }
    QLabel* GetStatic(int nId) const;
    QPushButton* GetButton(int nId) const;

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    // Cancel, Esc and the window's frame: IDCANCEL.
    void reject() override;

private:
    HControlMap m_controls;
};
