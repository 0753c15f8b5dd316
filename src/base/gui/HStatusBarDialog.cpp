/*
 * Stacks a form panel and a status bar in one column without margins. The form exists from
 * construction; the bar is added when OnInitDialog runs, and until then the prompt calls answer 0.
 */
#include "HStatusBarDialog.h"

#include <QVBoxLayout>

#include "HDialogStatusBar.h"

HStatusBarDialog::HStatusBarDialog(UINT nTemplateId, QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QString::number(nTemplateId));
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pForm = new QWidget(this);
    m_pLayout->addWidget(m_pForm);
}

BOOL HStatusBarDialog::OnInitDialog()
{
    // A repeated call finds the bar in place and leaves the layout alone, so no second bar is
    // added.
    if (m_pStatusBar)
        return TRUE;
    m_pStatusBar = new HDialogStatusBar(this);
    m_pLayout->addWidget(m_pStatusBar);
    // A form placed by dialog units has its size; the dialog is that plus the bar.
    if (m_pForm->minimumSize() == m_pForm->maximumSize())
        m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    return TRUE;
}

UINT HStatusBarDialog::OnSetMessageString(UINT nId) { return m_pStatusBar ? m_pStatusBar->SetMessageString(nId) : 0; }

UINT HStatusBarDialog::GetCurrentPromptId() const { return m_pStatusBar ? m_pStatusBar->GetCurrentId() : 0; }
UINT HStatusBarDialog::GetLastPromptId() const { return m_pStatusBar ? m_pStatusBar->GetLastId() : 0; }
