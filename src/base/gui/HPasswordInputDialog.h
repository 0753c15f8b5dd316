#pragma once
// Asks for one masked text and hands it back; the caller decides what it means. The
// text is never written to the log.
#include <QDialog>
#include <QString>

#include "HDialogTemplate.h"
#include "HTypes.h"

class QLineEdit;

class HPasswordInputDialog : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 197, IDC_PASSWORD = 1073 };

    explicit HPasswordInputDialog(QWidget* pParent = nullptr);

    // Most characters that can be typed; 0 or less keeps the limit as it is.
    void SetMaxLength(int nLength);
    // Runs the prompt with an empty field: IDOK or IDCANCEL.
    int DoModal();
    // The text of the last run that ended with OK.
    QString GetText() const { return m_strResult; }

    QLineEdit* GetEdit() const { return m_pEdit; }

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    void reject() override;

private:
    HControlMap m_controls;
    QString m_strResult;
    QLineEdit* m_pEdit = nullptr;
    int m_nMaxLength = 0;
};
