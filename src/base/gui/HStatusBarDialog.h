#pragma once
// A dialog with a status bar along its bottom edge: the prompt of the control that has
// the focus on the left, the keys to use with it on the right.
#include <QDialog>

#include "HTypes.h"

class HDialogStatusBar;
class QVBoxLayout;

class HStatusBarDialog : public QDialog {
    Q_OBJECT
public:
    HStatusBarDialog(UINT nTemplateId, QWidget* pParent = nullptr);

    // Shows prompt string nId (0 clears); returns the id that was current before.
    UINT OnSetMessageString(UINT nId);

    HDialogStatusBar* GetStatusBar() const { return m_pStatusBar; }
    // The panel that holds the dialog's controls, above the status bar.
    QWidget* GetForm() const { return m_pForm; }
    UINT GetCurrentPromptId() const;
    UINT GetLastPromptId() const;

protected:
    // Adds the status bar below the form; the dialog grows by its height.
    virtual BOOL OnInitDialog();

private:
    QWidget* m_pForm;
    QVBoxLayout* m_pLayout;
    HDialogStatusBar* m_pStatusBar = nullptr;
};
