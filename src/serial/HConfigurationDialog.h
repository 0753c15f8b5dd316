#pragma once
// File > Configure: the COM port (with the programming interface behind it) and, for a USB
// interface, the baud rate. OK changes only the program-wide port settings; nothing is
// opened or sent. The ports are detected again whenever the list is filled or dropped down.
#include "HDialog.h"

class HItemCombo;

class HConfigurationDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 174 };
    enum {
        IDC_CHECK_INTERFACE = 1241,
        IDC_COMBO_PORT = 1242,
        IDC_COMBO_BAUD = 1243,
        IDC_SELECT_LABEL = 3610,
    };

    explicit HConfigurationDialog(QWidget* pParent = nullptr);

    // The port the dialog stands on; -1 while the list selects none.
    int GetCurrentPort() const { return m_nCurrentPort; }

    // Entry text of a port: "COM%d" and the suffix of its kind.
    static QString PortEntryText(int nPortNo, int nKind);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnComboSelChange(int nId) override;
    void OnCheckClicked(int nId) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    using HDialog::InitCombo;
    // Detects the ports again and rebuilds the port list; fills the rate list once.
    void InitCombo(int nPortNo);
    void SelectPort();
    void OnDropdownPort();
    void OnSelchangePort();
    void EnableBaudCombo(int nKind);
    void OnCheckInterface();

private:
    static int PortKind(int nPortNo);
    HItemCombo* PortCombo() const;
    HItemCombo* BaudCombo() const;

    int m_nCurrentPort = -1;
    BOOL m_bBaudFilled = FALSE;
    BOOL m_bInterfaceChecked = FALSE;
};
