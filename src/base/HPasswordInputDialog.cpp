/*
 * Asks for a password in a modal box with a masked field. DoModal empties the field and applies
 * the length limit before each run, and only OK copies the text to m_strResult, so a cancel leaves
 * the former result standing.
 */
#include "HPasswordInputDialog.h"

#include <QLineEdit>
#include <QPushButton>

HPasswordInputDialog::HPasswordInputDialog(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("Password"));
    m_pEdit = new QLineEdit(this);
    m_pEdit->setEchoMode(QLineEdit::Password);
    auto* pOk = new QPushButton(QStringLiteral("OK"), this);
    auto* pCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pOk->setDefault(true);
    connect(pOk, &QPushButton::clicked, this, &HPasswordInputDialog::OnOK);
    connect(pCancel, &QPushButton::clicked, this, &HPasswordInputDialog::reject);
}

void HPasswordInputDialog::SetMaxLength(int nLength)
{
    if (nLength > 0)
        m_nMaxLength = nLength;
}

BOOL HPasswordInputDialog::OnInitDialog()
{
    m_pEdit->clear();
    // 32767 is QLineEdit's own default limit.
    m_pEdit->setMaxLength(m_nMaxLength > 0 ? m_nMaxLength : 32767);
    m_pEdit->setFocus();
    return TRUE;
}

int HPasswordInputDialog::DoModal()
{
    OnInitDialog();
    return exec();
}

void HPasswordInputDialog::OnOK()
{
    m_strResult = m_pEdit->text();
    done(IDOK);
}

// Escape and the window's close button arrive here too.
void HPasswordInputDialog::reject() { done(IDCANCEL); }
