#pragma once
// Help > About: the program's version, the product line, the maker's lines and a link that
// opens the maker's web page in the user's browser.
#include <QDialog>
#include <QFont>

#include "HDialogTemplate.h"
#include "HTypes.h"

class QLabel;

class HAboutDialog : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 230 };
    enum {
        IDC_VERSION = 1022,
        IDC_PRODUCT = 1023,
        IDC_ADDRESS = 1024,  // kept hidden
        IDC_MAKER = 1025,
        IDC_REGION = 1191,
        IDC_LINK = 7808,
    };

    explicit HAboutDialog(QWidget* pParent = nullptr);

    // Builds the controls and initialises them once, without showing anything.
    BOOL Create();
    // Create when not done yet, then runs the box modally: IDOK or IDCANCEL.
    int DoModal();

    // The control with that id, null when none.
    QWidget* GetDlgItem(int nId) const { return m_controls.Find(nId); }
    // The web page the link opens.
    static QString GetLinkAddress();

protected:
    virtual BOOL OnInitDialog();
    // Opens the help topic of the request on the program's help file; TRUE.
    virtual BOOL OnHelpInfo(UINT nContextId);
    void OnClickLink();

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    HControlMap m_controls;
    BOOL m_bCreated = FALSE;
    QFont m_fontVersion;
    QFont m_fontProduct;
    QFont m_fontRegion;
    QFont m_fontLink;
    QLabel* m_pVersion = nullptr;
};
