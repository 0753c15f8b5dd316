#include "HDialog.h"

#include <QKeyEvent>

#include "HDialogStatusBar.h"
#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HLogPrint.h"
#include "HMainWindowLinks.h"
#include "HWindowServices.h"

HDialog::HDialog(const HDialogTemplate& tpl, BYTE* pMainMemory, QWidget* pParent)
    : HStatusBarDialog(tpl.nId, pParent), HControlHost(tpl, pMainMemory)
{
}

BOOL HDialog::Create()
{
    if (IsCreated())
        return TRUE;
    BuildControls(GetForm());
    if (GetTemplate().pszCaption)
        HPlatform::SetWindowCaption(this, QString::fromUtf8(GetTemplate().pszCaption));
    SetCreated();
    const BOOL bResult = OnInitDialog();
    // The opening steps filled the lists and hid what the radio lacks: the window opens at the
    // size of what it then shows, unless the dialog gave itself a size of its own.
    HDialogBuilder::Refit(GetForm());
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    return bResult;
}

int HDialog::DoModal()
{
    Create();
    return exec();
}

BOOL HDialog::OnInitDialog()
{
    HLOG_FUNC_IN("HDialog::OnInitDialog");
    HStatusBarDialog::OnInitDialog();
    if (HDialogStatusBar* pBar = GetStatusBar())
        pBar->ReservePrompts(GetTemplate());
    RunOpeningSteps();
    return TRUE;
}

void HDialog::SetData()
{
    HControlHost::SetData();
    SetDataOther();
}

void HDialog::SaveData()
{
    HControlHost::SaveData();
    SaveDataOther();
}

void HDialog::OnOK()
{
    RunClosingSteps();
    done(IDOK);
}

void HDialog::OnCancel() { done(IDCANCEL); }

void HDialog::reject() { OnCancel(); }

void HDialog::keyPressEvent(QKeyEvent* pEvent)
{
    // Enter that no control took stays here: only the OK button closes with OK.
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        pEvent->accept();
        return;
    }
    HStatusBarDialog::keyPressEvent(pEvent);
}

void HDialog::OnSetFocusControl(UINT nId)
{
    if (nId == 2501 && HMainLinks::IsAusCbModel())
        nId = (g_bAusCbGroupEnable == 1) ? 7813 : 7814;
    else if (nId == 2153 && IsAusCbActive(0))
        nId = 2163;
    OnSetMessageString(nId);
}

QString HDialog::FormatPrintLine2(const QString& strLabel, const QString& strValue)
{
    return QStringLiteral("     ") + strLabel.leftJustified(29) + QLatin1Char(':') + strValue.leftJustified(14);
}

QString HDialog::FormatPrintLine3(const QString& strLabel, const QString& strValue)
{
    return QStringLiteral("     ") + strLabel.leftJustified(19) + QLatin1Char(':') + strValue.leftJustified(24);
}
