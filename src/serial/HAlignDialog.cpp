/*
 * Builds a modal dialog from a template and turns OK and Cancel into done() codes, which end the
 * exec() loop and become DoModal's result.
 */
#include "HAlignDialog.h"

#include <QLabel>
#include <QPushButton>

#include "HWindowServices.h"

HAlignDialog::HAlignDialog(const HDialogTemplate& tpl, QWidget* pParent) : QDialog(pParent)
{
    // Build must run first, because the button lookups below search m_controls.
    HDialogBuilder::Build(this, tpl, m_controls);
    if (tpl.pszCaption != nullptr)
        HPlatform::SetWindowCaption(this, QString::fromUtf8(tpl.pszCaption));
    if (QPushButton* pOk = GetButton(IDOK))
        connect(pOk, &QPushButton::clicked, this, [this] { OnOK(); });
    if (QPushButton* pCancel = GetButton(IDCANCEL))
        connect(pCancel, &QPushButton::clicked, this, &HAlignDialog::reject);
}

HAlignDialog::~HAlignDialog() = default;

// The cast gives null when the control is of another class, so callers must check.
QLabel* HAlignDialog::GetStatic(int nId) const { return qobject_cast<QLabel*>(m_controls.Find(nId)); }
QPushButton* HAlignDialog::GetButton(int nId) const { return qobject_cast<QPushButton*>(m_controls.Find(nId)); }

int HAlignDialog::DoModal()
{
    OnInitDialog();
    return exec();
}

BOOL HAlignDialog::OnInitDialog() { return TRUE; }
void HAlignDialog::OnOK() { done(IDOK); }
void HAlignDialog::reject() { done(IDCANCEL); }
