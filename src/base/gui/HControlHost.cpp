/*
 * Connects the controls built from a dialog template with the handler functions of the dialog, and
 * turns their contents into report lines. BuildControls fills the control map that the lookups by
 * id search, and hooks a router object between widgets and host. The opening steps then fetch the
 * data, prepare the controls and show the values; the closing steps go the other way. A report
 * request runs from the report table to a function for the item's kind, and from there to helpers
 * shared by all kinds.
 */
#include "HControlHost.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "HFormatEdit.h"
#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HHelpService.h"
#include "HItemCombo.h"
#include "HLogPrint.h"

// Carries the controls' notifications to their host. Every route is connected with this
// object as its context, so deleting it cuts them all at once.
class HControlRouter : public QObject {
public:
    // The host is held as a plain pointer, so the router must not outlive it; the host's
    // destructor deletes the router for that reason.
    HControlRouter(HControlHost* pHost, QObject* pParent) : QObject(pParent), m_pHost(pHost) {}

    // Focus events are reported and passed on, since the widget still has to handle them; F1 is
    // consumed.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        // The cast holds because BuildControls installs this filter on widgets alone.
        if (pEvent->type() == QEvent::FocusIn)
            m_pHost->RouteFocus(static_cast<QWidget*>(pWatched));
        // F1 asks for help on the form, whichever control has the focus.
        if (pEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_F1) {
            // Context 0 makes OnHelpInfo use the number derived from the template.
            m_pHost->OnHelpInfo(0);
            return true;
        }
        return false;
    }

private:
    HControlHost* m_pHost;
};

HControlHost::HControlHost(const HDialogTemplate& tpl, BYTE* pMainMemory) : m_pTemplate(&tpl), m_pMainMemory(pMainMemory)
{
}

HControlHost::~HControlHost()
{
    // The widgets outlive this part of the object: nothing they do while they are taken
    // down may reach it.
    delete m_pRouter;
    if (m_pForm) {
        // findChildren goes down through all levels. Blocking also silences signals connected in
        // some other way than through the router.
        for (QWidget* pWidget : m_pForm->findChildren<QWidget*>())
            pWidget->blockSignals(true);
    }
}

// ---------------------------------------------------------------------------------------
// Controls

QWidget* HControlHost::GetControl(int nId) const { return m_controls.Find(nId); }
// The typed getters give null when the control is of another type; qobject_cast passes a null
// widget through, so one test covers both cases.
HItemCombo* HControlHost::GetCombo(int nId) const { return qobject_cast<HItemCombo*>(m_controls.Find(nId)); }
HEnableItemCombo* HControlHost::GetEnableCombo(int nId) const
{
    return qobject_cast<HEnableItemCombo*>(m_controls.Find(nId));
}
HFormatEdit* HControlHost::GetEdit(int nId) const { return qobject_cast<HFormatEdit*>(m_controls.Find(nId)); }
QLineEdit* HControlHost::GetLineEdit(int nId) const { return qobject_cast<QLineEdit*>(m_controls.Find(nId)); }
QAbstractButton* HControlHost::GetButton(int nId) const { return qobject_cast<QAbstractButton*>(m_controls.Find(nId)); }
QLabel* HControlHost::GetStatic(int nId) const { return qobject_cast<QLabel*>(m_controls.Find(nId)); }

QString HControlHost::GetControlText(int nId) const
{
    QWidget* pWidget = m_controls.Find(nId);
    if (auto* p = qobject_cast<QLabel*>(pWidget))
        return p->text();
    if (auto* p = qobject_cast<QAbstractButton*>(pWidget))
        return p->text();
    if (auto* p = qobject_cast<QLineEdit*>(pWidget))
        return p->text();
    if (auto* p = qobject_cast<QComboBox*>(pWidget))
        return p->currentText();
    if (auto* p = qobject_cast<QGroupBox*>(pWidget))
        return p->title();
    return QString();
}

// Unlike GetControlText this has no branch for combo boxes: for one of those the call changes
// nothing.
void HControlHost::SetControlText(int nId, const QString& strText)
{
    QWidget* pWidget = m_controls.Find(nId);
    if (auto* p = qobject_cast<QLabel*>(pWidget))
        p->setText(strText);
    else if (auto* p = qobject_cast<QAbstractButton*>(pWidget))
        p->setText(strText);
    else if (auto* p = qobject_cast<QLineEdit*>(pWidget))
        p->setText(strText);
    else if (auto* p = qobject_cast<QGroupBox*>(pWidget))
        p->setTitle(strText);
}

BOOL HControlHost::IsChecked(int nId) const
{
    QAbstractButton* p = GetButton(nId);
    return (p && p->isChecked()) ? TRUE : FALSE;
}

void HControlHost::SetCheck(int nId, BOOL bCheck)
{
    // setChecked does not emit clicked, so a check set by code does not run OnCheckClicked.
    if (QAbstractButton* p = GetButton(nId))
        p->setChecked(bCheck != FALSE);
}

void HControlHost::EnableControl(int nId, BOOL bEnable)
{
    if (QWidget* p = m_controls.Find(nId))
        p->setEnabled(bEnable != FALSE);
}

BOOL HControlHost::IsControlEnabled(int nId) const
{
    QWidget* p = m_controls.Find(nId);
    // Qt also reports a control as disabled while a parent widget is disabled.
    return (p && p->isEnabled()) ? TRUE : FALSE;
}

void HControlHost::ShowControl(int nId, BOOL bShow)
{
    QWidget* p = m_controls.Find(nId);
    if (!p)
        return;
    // The wish is recorded because the widget's own visibility also depends on its parents: on a
    // form not yet on screen nothing is visible.
    m_shownByRule.insert(nId, bShow != FALSE);
    p->setHidden(bShow == FALSE);
}

// The last ShowControl call decides; without one the template's HCS_HIDDEN style does. An id that
// is not in the template counts as not shown.
BOOL HControlHost::IsControlShown(int nId) const
{
    const HControlDef* pDef = m_controls.FindDef(nId);
    if (!pDef)
        return FALSE;
    const auto it = m_shownByRule.constFind(nId);
    if (it != m_shownByRule.constEnd())
        return it.value() ? TRUE : FALSE;
    return (pDef->nStyle & HCS_HIDDEN) ? FALSE : TRUE;
}

// Counts just an explicit ShowControl with FALSE. A control hidden by its template style is not
// hidden by rule, so its report value and line are still produced.
BOOL HControlHost::IsHiddenByRule(int nId) const
{
    const auto it = m_shownByRule.constFind(nId);
    return (it != m_shownByRule.constEnd() && !it.value()) ? TRUE : FALSE;
}

// ---------------------------------------------------------------------------------------
// Building and routing

void HControlHost::BuildControls(QWidget* pForm)
{
    m_pForm = pForm;
    HDialogBuilder::Build(pForm, *m_pTemplate, m_controls);
    auto* pRouter = new HControlRouter(this, pForm);
    m_pRouter = pRouter;
    for (const HControlMap::Entry& e : m_controls.Entries()) {
        const int nId = e.pDef->nId;
        QWidget* pWidget = e.pWidget;
        // IDC_STATIC does not identify a single control, so such widgets get neither the focus
        // filter nor a route.
        if (pWidget->focusPolicy() != Qt::NoFocus && nId != IDC_STATIC)
            pWidget->installEventFilter(pRouter);
        if (nId == IDC_STATIC)
            continue;
        if (auto* p = qobject_cast<HItemCombo*>(pWidget)) {
            // The id is captured by value, as each route outlives the loop pass that made it.
            QObject::connect(p, &HItemCombo::UserSelected, pRouter, [this, nId] { OnComboSelChange(nId); });
        } else if (auto* p = qobject_cast<HFormatEdit*>(pWidget)) {
            QObject::connect(p, &HFormatEdit::Committed, pRouter, [this, nId] { OnEditCommit(nId); });
        } else if (auto* p = qobject_cast<QPushButton*>(pWidget)) {
            // QPushButton has to be tested before its base QAbstractButton; the other way round
            // push buttons would end in OnCheckClicked, which is meant for the remaining buttons,
            // such as check boxes and radio buttons.
            QObject::connect(p, &QPushButton::clicked, pRouter, [this, nId] {
                if (nId == IDOK)
                    OnOkClicked();
                else if (nId == IDCANCEL)
                    OnCancelClicked();
                else
                    OnButtonClicked(nId);
            });
        } else if (auto* p = qobject_cast<QAbstractButton*>(pWidget)) {
            QObject::connect(p, &QAbstractButton::clicked, pRouter, [this, nId] { OnCheckClicked(nId); });
        }
    }
}

// The event delivers just the widget, so its id is searched in the map. OK has its own handler,
// and focus on Cancel is deliberately not passed on, so OnSetFocusControl never sees either id.
void HControlHost::RouteFocus(QWidget* pWidget)
{
    for (const HControlMap::Entry& e : m_controls.Entries()) {
        if (e.pWidget != pWidget)
            continue;
        if (e.pDef->nId == IDOK)
            OnFocusOk();
        else if (e.pDef->nId != IDCANCEL)
            OnSetFocusControl(static_cast<UINT>(e.pDef->nId));
        return;
    }
}

void HControlHost::SetData()
{
    SetDataCombo();
    SetDataEdit();
    SetDataCheck();
}

void HControlHost::SaveData()
{
    SaveDataCombo();
    SaveDataEdit();
    SaveDataCheck();
}

// The order matters: the data is acquired before anything uses it, and the controls are
// initialised before SetData puts values into them.
void HControlHost::RunOpeningSteps()
{
    AcquireData();
    InitCombo();
    InitEdit();
    InitStatic();
    InitGrid();
    InitOther();
    SetData();
}

void HControlHost::CommitEdits()
{
    for (const HControlMap::Entry& e : m_controls.Entries()) {
        if (auto* p = qobject_cast<HFormatEdit*>(e.pWidget))
            p->CommitIfModified();
    }
}

// Commits come first because they can run OnEditCommit, whose effects on other controls SaveData
// then still picks up; StoreData comes last, after the controls have been read.
void HControlHost::RunClosingSteps()
{
    CommitEdits();
    SaveData();
    StoreData();
}

// ---------------------------------------------------------------------------------------
// Help and print lines

BOOL HControlHost::ShowHelp(UINT nContextId)
{
    HLOG(4, "ShowHelp\tContext = [%u]", nContextId);
    HPlatform::ShowHelpContext(g_strHelpPath, nContextId);
    return TRUE;
}

BOOL HControlHost::OnHelpInfo(UINT nContextId)
{
    // A template id of 130 without a context gives 131072 + 130 = 131202.
    ShowHelp(nContextId != 0 ? nContextId : GetTemplateId() + 0x20000u);
    return TRUE;
}

QString HControlHost::FormatPrintLine(const QString& strLabel, const QString& strValue)
{
    // Five blanks, the label padded to 23 and a colon put the value at offset 29. leftJustified
    // does not cut here: a longer label moves the colon and value to the right.
    return QStringLiteral("     ") + strLabel.leftJustified(23) + QLatin1Char(':') + strValue.leftJustified(20);
}

// ---------------------------------------------------------------------------------------
// Report interface

void HControlHost::SetReportRuns(const HControlRun* pEdits, const HControlRun* pCombos, const HControlRun* pChecks)
{
    // Just the pointers are kept, so the runs must live as long as the host uses them; a null run
    // means the dialog has no items of that kind.
    m_aRuns[HREPORT_EDIT] = pEdits;
    m_aRuns[HREPORT_COMBO] = pCombos;
    m_aRuns[HREPORT_CHECK] = pChecks;
}

void HControlHost::SetReportTable(const int* pKinds, const int* pIndices, int nCount)
{
    m_pReportKinds = pKinds;
    m_pReportIndices = pIndices;
    // With an array missing the count becomes 0, so the range test in CallItem refuses every index
    // before it touches the arrays. The arrays are not copied.
    m_nReportCount = (pKinds && pIndices && nCount > 0) ? nCount : 0;
}

// A run is a block of consecutive ids: first id 1000 and count 4 give 1002 for k = 2, and
// IDC_STATIC for k = 4. nKind is not checked here and must be one of the three report kinds.
int HControlHost::RunControl(int nKind, int k) const
{
    const HControlRun* pRun = m_aRuns[nKind];
    return (pRun && k >= 0 && k < pRun->nCount) ? pRun->nFirstId + k : IDC_STATIC;
}

// Labels are numbered in step with their controls, so the same k finds both.
int HControlHost::RunLabel(int nKind, int k) const
{
    const HControlRun* pRun = m_aRuns[nKind];
    return (pRun && k >= 0 && k < pRun->nCount) ? pRun->nFirstLabelId + k : IDC_STATIC;
}

BOOL HControlHost::IsReportItemHidden(int nKind, int k) { return IsHiddenByRule(RunControl(nKind, k)); }

QString HControlHost::FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue)
{
    (void)nKind;
    (void)k;
    return FormatPrintLine(strLabel, strValue);
}

// nWhat: 0 label, 1 value, 2 line; through the kind functions, which dialogs override.
QString HControlHost::CallKind(int nWhat, int nKind, int k)
{
    // Three cases per kind: combo is kind 1, so its line (2) is 1 * 3 + 2 = 5. The cases rely on
    // the kinds being 0 edit, 1 combo and 2 check.
    switch (nKind * 3 + nWhat) {
    case 0: return GetReportLabelEdit(k);
    case 1: return GetReportValueEdit(k);
    case 2: return GetReportLineEdit(k);
    case 3: return GetReportLabelCombo(k);
    case 4: return GetReportValueCombo(k);
    case 5: return GetReportLineCombo(k);
    case 6: return GetReportLabelCheck(k);
    case 7: return GetReportValueCheck(k);
    case 8: return GetReportLineCheck(k);
    default: return QString();
    }
}

QString HControlHost::CallItem(int nWhat, int i)
{
    // The index is tested before the arrays are read, and the kind before it serves as an index
    // into m_aRuns.
    if (i < 0 || i >= m_nReportCount || m_pReportKinds[i] < HREPORT_EDIT || m_pReportKinds[i] > HREPORT_CHECK)
        return QString();
    return CallKind(nWhat, m_pReportKinds[i], m_pReportIndices[i]);
}

QString HControlHost::GetReportLabel(int i) { return CallItem(0, i); }
QString HControlHost::GetReportValue(int i) { return CallItem(1, i); }
QString HControlHost::GetReportLine(int i) { return CallItem(2, i); }

QString HControlHost::ReportLabelOf(int nKind, int k)
{
    // A check box is its own label.
    return RemoveMnemonic(GetControlText(nKind == HREPORT_CHECK ? RunControl(nKind, k) : RunLabel(nKind, k)));
}

QString HControlHost::ReportValueOf(int nKind, int k)
{
    // A hidden item gives an empty text, while ReportLabelOf does not look at hiding and still
    // returns its label.
    if (IsReportItemHidden(nKind, k))
        return QString();
    if (nKind == HREPORT_CHECK)
        return IsChecked(RunControl(nKind, k)) ? QStringLiteral("Enable") : QStringLiteral("Disable");
    return GetControlText(RunControl(nKind, k));
}

QString HControlHost::ReportLineOf(int nKind, int k)
{
    if (IsReportItemHidden(nKind, k))
        return QString();
    // Label and value are fetched through CallKind again, not from the helpers directly, so a
    // dialog that overrides one of them sees its text in the line as well.
    return FormatReportLine(nKind, k, CallKind(0, nKind, k), CallKind(1, nKind, k));
}

// These nine defaults just fix the kind for the shared helpers; a dialog can replace one and keep
// the others.
QString HControlHost::GetReportLabelCombo(int k) { return ReportLabelOf(HREPORT_COMBO, k); }
QString HControlHost::GetReportValueCombo(int k) { return ReportValueOf(HREPORT_COMBO, k); }
QString HControlHost::GetReportLineCombo(int k) { return ReportLineOf(HREPORT_COMBO, k); }
QString HControlHost::GetReportLabelEdit(int k) { return ReportLabelOf(HREPORT_EDIT, k); }
QString HControlHost::GetReportValueEdit(int k) { return ReportValueOf(HREPORT_EDIT, k); }
QString HControlHost::GetReportLineEdit(int k) { return ReportLineOf(HREPORT_EDIT, k); }
QString HControlHost::GetReportLabelCheck(int k) { return ReportLabelOf(HREPORT_CHECK, k); }
QString HControlHost::GetReportValueCheck(int k) { return ReportValueOf(HREPORT_CHECK, k); }
QString HControlHost::GetReportLineCheck(int k) { return ReportLineOf(HREPORT_CHECK, k); }
