#pragma once
// What a settings dialog and a property page share: the controls built from the form's
// table and found by id, the steps that load the records, prepare and fill the controls
// and take the values back, the user's own actions routed to overridable handlers, help,
// and the report interface through which the reports read labels and values (also of a
// form that was never shown).
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "HDialogTemplate.h"
#include "HTypes.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class HEnableItemCombo;
class HFormatEdit;
class HItemCombo;

// A run of consecutive control ids with the parallel run of their labels: item k is
// control (first id + k) with label (first label id + k).
struct HControlRun {
    int nFirstId;
    int nFirstLabelId;
    int nCount;
};

// Kinds of report items.
enum HReportKind : int { HREPORT_EDIT = 0, HREPORT_COMBO = 1, HREPORT_CHECK = 2 };

class HControlHost {
public:
    HControlHost(const HDialogTemplate& tpl, BYTE* pMainMemory);
    virtual ~HControlHost();
    HControlHost(const HControlHost&) = delete;
    HControlHost& operator=(const HControlHost&) = delete;

    UINT GetTemplateId() const { return m_pTemplate->nId; }
    const HDialogTemplate& GetTemplate() const { return *m_pTemplate; }
    BYTE* GetMainMemory() const { return m_pMainMemory; }
    // The form's controls exist and the opening steps have run.
    BOOL IsCreated() const { return m_bCreated ? TRUE : FALSE; }

    // Controls by id; null when the id is unknown or of another kind.
    QWidget* GetControl(int nId) const;
    HItemCombo* GetCombo(int nId) const;
    HEnableItemCombo* GetEnableCombo(int nId) const;
    HFormatEdit* GetEdit(int nId) const;
    QLineEdit* GetLineEdit(int nId) const;
    QAbstractButton* GetButton(int nId) const;  // check boxes, radio and push buttons
    QLabel* GetStatic(int nId) const;
    HControlMap& Controls() { return m_controls; }

    // The text a control shows: caption, label, edit text, selected entry.
    QString GetControlText(int nId) const;
    void SetControlText(int nId, const QString& strText);
    BOOL IsChecked(int nId) const;
    void SetCheck(int nId, BOOL bCheck);
    void EnableControl(int nId, BOOL bEnable);
    BOOL IsControlEnabled(int nId) const;
    // Rules show and hide controls through these, so that a form which is never shown
    // still knows what its rules hid.
    void ShowControl(int nId, BOOL bShow);
    // As the control would stand on the screen once the form is up.
    BOOL IsControlShown(int nId) const;
    BOOL IsHiddenByRule(int nId) const;

    // Steps; the bases do nothing, the Init steps answer TRUE.
    virtual BOOL InitCombo() { return TRUE; }
    virtual BOOL InitEdit() { return TRUE; }
    virtual BOOL InitStatic() { return TRUE; }
    virtual BOOL InitGrid() { return TRUE; }
    virtual BOOL InitOther() { return TRUE; }
    virtual void SetDataCombo() {}
    virtual void SetDataEdit() {}
    virtual void SetDataCheck() {}
    virtual void SaveDataCombo() {}
    virtual void SaveDataEdit() {}
    virtual void SaveDataCheck() {}
    virtual void AcquireData() {}
    virtual void StoreData() {}
    // Opens a topic of the help file; TRUE.
    virtual BOOL ShowHelp(UINT nContextId);
    // "%5s%-23s:%-20s" with " ", label, value; longer texts are not cut.
    virtual QString FormatPrintLine(const QString& strLabel, const QString& strValue);

    // Records into controls, controls into records, in the fixed order of the kinds.
    virtual void SetData();
    virtual void SaveData();

    // The status-bar prompt of a control (string id = control id).
    virtual void OnSetFocusControl(UINT nId) = 0;
    // F1: the item's help context, or template id + 0x20000 when it has none.
    virtual BOOL OnHelpInfo(UINT nContextId);

    // Report interface.
    void SetReportRuns(const HControlRun* pEdits, const HControlRun* pCombos, const HControlRun* pChecks);
    void SetReportTable(const int* pKinds, const int* pIndices, int nCount);
    int GetReportCount() const { return m_nReportCount; }
    QString GetReportLine(int i);
    QString GetReportLabel(int i);
    QString GetReportValue(int i);
    virtual QString GetReportLabelCombo(int k);
    virtual QString GetReportValueCombo(int k);
    virtual QString GetReportLineCombo(int k);
    virtual QString GetReportLabelEdit(int k);
    virtual QString GetReportValueEdit(int k);
    virtual QString GetReportLineEdit(int k);
    virtual QString GetReportLabelCheck(int k);
    virtual QString GetReportValueCheck(int k);
    virtual QString GetReportLineCheck(int k);

protected:
    // The user's own actions (never the loading of values).
    virtual void OnComboSelChange(int nId) { (void)nId; }
    virtual void OnCheckClicked(int nId) { (void)nId; }    // check boxes and radio buttons
    virtual void OnButtonClicked(int nId) { (void)nId; }   // push buttons other than OK and Cancel
    virtual void OnEditCommit(int nId) { (void)nId; }      // an edit took a typed entry
    virtual void OnOkClicked() {}
    virtual void OnCancelClicked() {}
    virtual void OnFocusOk() {}

    // An item is left out of the reports when the rules hid its control.
    virtual BOOL IsReportItemHidden(int nKind, int k);
    // The print format of an item; the dialogs that print wider labels override it.
    virtual QString FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue);

    // Builds the table into pForm and routes the controls' notifications.
    void BuildControls(QWidget* pForm);
    // AcquireData, the five Init steps, SetData.
    void RunOpeningSteps();
    // Typed entries taken, SaveData, StoreData.
    void RunClosingSteps();
    // Every edit takes what the user typed and did not confirm yet.
    void CommitEdits();
    void SetCreated() { m_bCreated = true; }

private:
    friend class HControlRouter;
    void RouteFocus(QWidget* pWidget);
    int RunControl(int nKind, int k) const;
    QString CallKind(int nWhat, int nKind, int k);
    QString CallItem(int nWhat, int i);
    QString ReportLabelOf(int nKind, int k);
    QString ReportValueOf(int nKind, int k);
    QString ReportLineOf(int nKind, int k);
    int RunLabel(int nKind, int k) const;

    const HDialogTemplate* m_pTemplate;
    BYTE* m_pMainMemory;
    HControlMap m_controls;
    QHash<int, bool> m_shownByRule;   // id -> shown (true) or hidden (false) by a rule
    const HControlRun* m_aRuns[3] = {nullptr, nullptr, nullptr};
    const int* m_pReportKinds = nullptr;
    const int* m_pReportIndices = nullptr;
    int m_nReportCount = 0;
    QPointer<QObject> m_pRouter;
    QPointer<QWidget> m_pForm;
    bool m_bCreated = false;
};
