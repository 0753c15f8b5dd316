#pragma once
// A sheet of property pages with a status bar below them, OK and Cancel (no Apply, no
// Help). Pages are created when first shown; OK stores the created pages in page order.
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include "HTypes.h"

class HDialogStatusBar;
class HPropertyPage;
class QPushButton;
class QTabWidget;

class HPropertySheet : public QDialog {
    Q_OBJECT
public:
    HPropertySheet(const QString& strCaption, QWidget* pParent = nullptr, int nSelectPage = 0);
    HPropertySheet(UINT nCaptionId, QWidget* pParent = nullptr, int nSelectPage = 0);
    ~HPropertySheet() override;

    // The pages stay the caller's: the sheet never deletes them.
    void AddPage(HPropertyPage* pPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    HPropertyPage* GetPage(int nIndex) const;
    HPropertyPage* GetActivePage() const;
    void SetActivePage(int nIndex);

    // Builds the sheet and opens its first page, without showing it.
    BOOL Create();
    // Create when not done yet, then runs the sheet modally: IDOK or IDCANCEL.
    int DoModal();

    UINT SetMessageString(UINT nId);
    int SetMessageText(const QString& strText);
    BOOL HasStatusBar() const;
    HDialogStatusBar* GetStatusBar() const { return m_pStatusBar; }
    QPushButton* GetOkButton() const { return m_pOk; }
    QPushButton* GetCancelButton() const { return m_pCancel; }

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    void reject() override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void AddTab(HPropertyPage* pPage);
    void OnPageActivated(int nIndex);

    QString m_strCaption;
    int m_nStartPage;
    QList<QPointer<HPropertyPage>> m_pages;
    QTabWidget* m_pTabs = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    HDialogStatusBar* m_pStatusBar = nullptr;
    bool m_bCreated = false;
    bool m_bShown = false;
};

// The sheet of the alignment pages: the pages write to the radio themselves, so there is
// no OK, and the one closing button reads "Exit".
class HAlignPropertySheet : public HPropertySheet {
    Q_OBJECT
public:
    using HPropertySheet::HPropertySheet;

protected:
    BOOL OnInitDialog() override;
};
