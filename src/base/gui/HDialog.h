#pragma once
// Base of the modal settings dialogs. Opening loads the dialog's records from the memory
// image, prepares the controls and shows the values; OK takes the values back and stores
// the records into the image; Cancel writes nothing. A derived dialog holds its control
// table and overrides only the steps and rules it needs.
#include "HControlHost.h"
#include "HStatusBarDialog.h"

class HDialog : public HStatusBarDialog, public HControlHost {
    Q_OBJECT
public:
    HDialog(const HDialogTemplate& tpl, BYTE* pMainMemory, QWidget* pParent = nullptr);

    // Builds the controls and runs the opening steps once, without showing anything: a
    // report reads the dialog right after this.
    BOOL Create();
    // Create when not done yet, then runs the dialog modally: IDOK or IDCANCEL.
    int DoModal();

    virtual void SetDataOther() {}
    virtual void SaveDataOther() {}
    virtual QString FormatPrintLine2(const QString& strLabel, const QString& strValue);
    virtual QString FormatPrintLine3(const QString& strLabel, const QString& strValue);

    void SetData() override;
    void SaveData() override;
    void OnSetFocusControl(UINT nId) override;

protected:
    BOOL OnInitDialog() override;
    // OK stores: typed entries taken, SaveData, StoreData, then the dialog ends with IDOK.
    // Only the OK button itself leads here; Enter in a field never does.
    virtual void OnOK();
    virtual void OnCancel();

    void OnOkClicked() override { OnOK(); }
    void OnCancelClicked() override { OnCancel(); }
    void OnFocusOk() override { OnSetMessageString(0); }

    void keyPressEvent(QKeyEvent* pEvent) override;
    void reject() override;
};
