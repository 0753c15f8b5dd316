#include "HPropertySheet.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "HDialogStatusBar.h"
#include "HPropertyPage.h"
#include "HStringTable.h"
#include "HWindowServices.h"

HPropertySheet::HPropertySheet(const QString& strCaption, QWidget* pParent, int nSelectPage)
    : QDialog(pParent), m_strCaption(strCaption), m_nStartPage(nSelectPage)
{
}

HPropertySheet::HPropertySheet(UINT nCaptionId, QWidget* pParent, int nSelectPage)
    : HPropertySheet(LoadStringById(nCaptionId), pParent, nSelectPage)
{
}

HPropertySheet::~HPropertySheet()
{
    // Pages usually live on the caller's stack: take back the ones still alive, so that
    // the tab widget does not delete them with itself.
    for (const QPointer<HPropertyPage>& p : m_pages) {
        if (p)
            p->setParent(nullptr);
    }
}

void HPropertySheet::AddPage(HPropertyPage* pPage)
{
    if (!pPage)
        return;
    m_pages.append(pPage);
    if (m_pTabs)
        AddTab(pPage);
}

void HPropertySheet::AddTab(HPropertyPage* pPage)
{
    m_pTabs->addTab(pPage, pPage->GetCaption());
    // A page is built when first opened; the sheet is the size of its largest form from the
    // start, so it does not grow when a later tab opens.
    const QSize form = HDialogBuilder::FormSize(pPage, pPage->GetTemplate());
    if (!pPage->IsCreated() && form.isValid())
        pPage->setMinimumSize(form);
}

HPropertyPage* HPropertySheet::GetPage(int nIndex) const
{
    return (nIndex >= 0 && nIndex < m_pages.size()) ? m_pages[nIndex].data() : nullptr;
}

HPropertyPage* HPropertySheet::GetActivePage() const
{
    return m_pTabs ? qobject_cast<HPropertyPage*>(m_pTabs->currentWidget()) : GetPage(m_nStartPage);
}

void HPropertySheet::SetActivePage(int nIndex)
{
    if (m_pTabs)
        m_pTabs->setCurrentIndex(nIndex);
    else
        m_nStartPage = nIndex;
}

BOOL HPropertySheet::Create()
{
    if (m_bCreated)
        return TRUE;
    m_bCreated = true;
    return OnInitDialog();
}

int HPropertySheet::DoModal()
{
    Create();
    return exec();
}

BOOL HPropertySheet::OnInitDialog()
{
    HPlatform::SetWindowCaption(this, m_strCaption);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);

    auto* pBody = new QVBoxLayout;
    pBody->setContentsMargins(8, 8, 8, 8);
    m_pTabs = new QTabWidget(this);
    // Every caption stays in sight: the sheet is as wide as its tabs.
    m_pTabs->setUsesScrollButtons(false);
    for (const QPointer<HPropertyPage>& p : m_pages) {
        if (p)
            AddTab(p);
    }
    pBody->addWidget(m_pTabs);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    m_pOk = new QPushButton(QStringLiteral("OK"), this);
    m_pOk->setDefault(true);
    m_pCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pButtons->addWidget(m_pOk);
    pButtons->addWidget(m_pCancel);
    pBody->addLayout(pButtons);
    pLayout->addLayout(pBody);

    m_pStatusBar = new HDialogStatusBar(this);
    for (const QPointer<HPropertyPage>& p : m_pages) {
        if (p)
            m_pStatusBar->ReservePrompts(p->GetTemplate());
    }
    pLayout->addWidget(m_pStatusBar);

    connect(m_pOk, &QPushButton::clicked, this, &HPropertySheet::OnOK);
    connect(m_pCancel, &QPushButton::clicked, this, &HPropertySheet::reject);
    m_pOk->installEventFilter(this);
    m_pCancel->installEventFilter(this);

    if (m_nStartPage >= 0 && m_nStartPage < m_pTabs->count())
        m_pTabs->setCurrentIndex(m_nStartPage);
    OnPageActivated(m_pTabs->currentIndex());
    connect(m_pTabs, &QTabWidget::currentChanged, this, &HPropertySheet::OnPageActivated);

    return TRUE;
}

void HPropertySheet::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    if (m_bShown)
        return;
    m_bShown = true;
    HPropertyPage* pActive = GetActivePage();
    if (!pActive)
        return;
    // The sheet opens with the focus in its page, on the page's first control.
    for (const HControlMap::Entry& e : pActive->Controls().Entries()) {
        if ((e.pWidget->focusPolicy() & Qt::TabFocus) && e.pWidget->isEnabled() && !e.pWidget->isHidden()) {
            e.pWidget->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    // Once the sheet stands, the page it opens on may show its first prompt.
    QPointer<HPropertyPage> pGuard(pActive);
    QMetaObject::invokeMethod(
        this,
        [pGuard] {
            if (pGuard)
                pGuard->OnShowInitialHelp();
        },
        Qt::QueuedConnection);
}

void HPropertySheet::OnPageActivated(int nIndex)
{
    if (auto* pPage = qobject_cast<HPropertyPage*>(m_pTabs->widget(nIndex)))
        pPage->Create();
}

void HPropertySheet::OnOK()
{
    for (const QPointer<HPropertyPage>& p : m_pages) {
        if (p && p->IsCreated())
            p->OnOK();
    }
    done(IDOK);
}

void HPropertySheet::reject() { done(IDCANCEL); }

void HPropertySheet::keyPressEvent(QKeyEvent* pEvent)
{
    // As in the dialogs, Enter in a field never closes the sheet.
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        pEvent->accept();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

bool HPropertySheet::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::FocusIn && (pWatched == m_pOk || pWatched == m_pCancel)) {
        if (pWatched == m_pOk)
            SetMessageString(0);
        // The pages hear of it too: some clear the prompt for either button.
        const UINT nId = pWatched == m_pOk ? IDOK : IDCANCEL;
        for (const QPointer<HPropertyPage>& p : m_pages) {
            if (p && p->IsCreated())
                p->OnSheetButtonFocus(nId);
        }
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

UINT HPropertySheet::SetMessageString(UINT nId) { return m_pStatusBar ? m_pStatusBar->SetMessageString(nId) : 0; }

int HPropertySheet::SetMessageText(const QString& strText)
{
    if (m_pStatusBar)
        m_pStatusBar->SetMessageText(strText);
    return 0;
}

BOOL HPropertySheet::HasStatusBar() const { return m_pStatusBar ? TRUE : FALSE; }

BOOL HAlignPropertySheet::OnInitDialog()
{
    const BOOL bResult = HPropertySheet::OnInitDialog();
    GetOkButton()->hide();
    GetCancelButton()->setText(QStringLiteral("Exit"));
    return bResult;
}
