#include "HPropertyPage.h"

#include "HMainWindowLinks.h"
#include "HPropertySheet.h"

HPropertyPage::HPropertyPage(const HDialogTemplate& tpl, BYTE* pMainMemory, HPropertySheet* pSheet)
    : QWidget(nullptr), HControlHost(tpl, pMainMemory), m_pSheet(pSheet)
{
    setObjectName(QString::number(tpl.nId));
}

QString HPropertyPage::GetCaption() const
{
    return GetTemplate().pszCaption ? QString::fromUtf8(GetTemplate().pszCaption) : QString();
}

BOOL HPropertyPage::Create()
{
    if (IsCreated())
        return TRUE;
    BuildControls(this);
    SetCreated();
    const BOOL bResult = OnInitDialog();
    HDialogBuilder::Refit(this);
    // A page is built when its tab first opens, on a page already on the screen, and controls
    // made under a visible parent stay hidden until shown. Those that the form and the rules
    // did not hide themselves are shown now.
    if (isVisible()) {
        for (QWidget* pChild : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (pChild->isHidden() && !pChild->testAttribute(Qt::WA_WState_ExplicitShowHide))
                pChild->show();
        }
    }
    return bResult;
}

BOOL HPropertyPage::OnInitDialog()
{
    RunOpeningSteps();
    return TRUE;
}

void HPropertyPage::OnOK() { RunClosingSteps(); }

void HPropertyPage::OnSetFocusControl(UINT nId)
{
    if (!m_pSheet || !m_pSheet->HasStatusBar())
        return;
    if (HMainLinks::IsAusCbModel()) {
        switch (nId) {
        case 4043: nId = 61450; break;
        case 4044: nId = 61451; break;
        case 4045: nId = 61452; break;
        case 4048: nId = 61453; break;
        default: break;
        }
    }
    m_pSheet->SetMessageString(nId);
}
