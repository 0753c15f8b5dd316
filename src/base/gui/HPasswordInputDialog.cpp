/*
 * Builds a small modal prompt from a control table, and keeps the typed text only when the run
 * ends with OK. DoModal prepares the field before each run, so a reused dialog does not show the
 * previous entry.
 */
#include "HPasswordInputDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <iterator>

namespace {

const HControlDef g_aControls[] = {
    {HPasswordInputDialog::IDC_PASSWORD, HCTL_PLAINEDIT, nullptr, 5, 5, 145, 10, HCS_PASSWORD},
    {IDOK, HCTL_BUTTON, "OK", 45, 20, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 100, 20, 50, 14, 0},
};
const HDialogTemplate g_template = {HPasswordInputDialog::IDD, "Password", 154, 38, g_aControls,
                                    static_cast<int>(std::size(g_aControls))};

}  // namespace

HPasswordInputDialog::HPasswordInputDialog(QWidget* pParent) : QDialog(pParent)
{
    HDialogBuilder::Build(this, g_template, m_controls);
    m_pEdit = qobject_cast<QLineEdit*>(m_controls.Find(IDC_PASSWORD));
    connect(qobject_cast<QPushButton*>(m_controls.Find(IDOK)), &QPushButton::clicked, this, &HPasswordInputDialog::OnOK);
    connect(qobject_cast<QPushButton*>(m_controls.Find(IDCANCEL)), &QPushButton::clicked, this,
            &HPasswordInputDialog::reject);
}

void HPasswordInputDialog::SetMaxLength(int nLength)
{
    if (nLength > 0)
        m_nMaxLength = nLength;
}

BOOL HPasswordInputDialog::OnInitDialog()
{
    m_pEdit->clear();
    // A limit set while the prompt is open waits for the next DoModal; 32767 is QLineEdit's own
    // default.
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

// Esc also arrives here through QDialog, so it returns IDCANCEL like the button and leaves the
// last accepted text alone.
void HPasswordInputDialog::reject() { done(IDCANCEL); }
