/*
 * Lets the user pick a COM port and baud rate and stores them in the program-wide settings on OK.
 * Filling the port list runs a new detection, and the kind found for the selected port decides
 * whether the rate can be changed. InitCombo rebuilds the rows and SelectPort must follow it to
 * restore the selection, because clearing the list loses it. m_nCurrentPort carries the choice
 * across such a rebuild and into OnOK.
 */
#include "HConfigurationDialog.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <functional>
#include <iterator>

#include "HComPortList.h"
#include "HGlobals.h"
#include "HItemCombo.h"
#include "HLogPrint.h"

namespace {

const HControlDef kControls[] = {
    {HConfigurationDialog::IDC_SELECT_LABEL, HCTL_STATIC, "Select COM Port", 0, 0, 0, 0, 0},
    {HConfigurationDialog::IDC_CHECK_INTERFACE, HCTL_CHECK, "&UIA-4", 0, 0, 0, 0, 0},
    {IDC_STATIC, HCTL_STATIC, "COM Port", 0, 0, 0, 0, 0},
    {HConfigurationDialog::IDC_COMBO_PORT, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_STATIC, HCTL_STATIC, "BaudRate", 0, 0, 0, 0, 0},
    {HConfigurationDialog::IDC_COMBO_BAUD, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDOK, HCTL_BUTTON, "OK", 0, 0, 0, 0, HCS_DEFAULT | HCS_BUTTONROW},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 0, 0, 0, 0, HCS_BUTTONROW},
};
const HDialogTemplate kTemplate = {HConfigurationDialog::IDD, "Configuration", 0, 0, kControls,
                                   static_cast<int>(std::size(kControls))};

// The first row has a second role: EnableBaudCombo selects it for ports without a USB interface,
// and InitCombo falls back to it for an unknown stored rate. Keep 9600 first.
const HComboItem kBaudItems[] = {
    {"9600", 9600, 1},
    {"19200", 19200, 1},
    {"38400", 38400, 1},
};
const HComboItemTable kBaudTable = {6, static_cast<int>(std::size(kBaudItems)), "", 0, 0, "", 0};

// Entry suffix by port kind (0 absent, 1 plain, 2-5 the USB interfaces).
const char* const kKindSuffix[] = {"", "", " (UIA-4)", " (UIA-4/S)", " (UIA-6)", " (UIA-6/S)"};

// InitCombo asks for the kind of each number up to this one, so a port numbered higher would not
// appear in the list.
constexpr int kMaxPortNo = 256;

// The port list, which detects the ports again each time it drops down.
class HPortListCombo : public HItemCombo {
public:
    explicit HPortListCombo(std::function<void()> onDropdown) : m_onDropdown(std::move(onDropdown)) {}

    void showPopup() override
    {
        // The rows must be rebuilt before the base class opens the popup, or it would show the
        // previous detection.
        if (m_onDropdown)
            m_onDropdown();
        HItemCombo::showPopup();
    }

private:
    std::function<void()> m_onDropdown;
};

}  // namespace

HConfigurationDialog::HConfigurationDialog(QWidget* pParent) : HDialog(kTemplate, nullptr, pParent) {}

// Kind 5 on port 36 gives "COM36 (UIA-6/S)"; a kind outside the table gives the bare "COM36". OnOK
// searches this text for "UIA-4", so changing a suffix can change the stored port type.
QString HConfigurationDialog::PortEntryText(int nPortNo, int nKind)
{
    const bool bKnown = nKind >= 0 && nKind < static_cast<int>(std::size(kKindSuffix));
    return QStringLiteral("COM%1").arg(nPortNo) + QString::fromLatin1(bKnown ? kKindSuffix[nKind] : "");
}

// Without a port list each port counts as absent, which leaves the combo empty. The call can block
// while a background listing is still running.
int HConfigurationDialog::PortKind(int nPortNo)
{
    return g_pComPortList ? g_pComPortList->GetPortKind(nPortNo) : PORT_KIND_ABSENT;
}

HItemCombo* HConfigurationDialog::PortCombo() const { return GetCombo(IDC_COMBO_PORT); }
HItemCombo* HConfigurationDialog::BaudCombo() const { return GetCombo(IDC_COMBO_BAUD); }

BOOL HConfigurationDialog::OnInitDialog()
{
    HLOG_FUNC_IN("HConfigurationDialog::OnInitDialog");
    // The builder's combo cannot tell when it drops down; this one can. It is routed here.
    auto* pPorts = new HPortListCombo([this] { OnDropdownPort(); });
    // The swap comes before the list is filled, since InitCombo and SelectPort work on the combo
    // that PortCombo returns at that moment.
    Controls().Replace(IDC_COMBO_PORT, pPorts);
    connect(pPorts, &HItemCombo::UserSelected, this, [this] { OnComboSelChange(IDC_COMBO_PORT); });
    pPorts->installEventFilter(this);

    HDialog::OnInitDialog();
    m_nCurrentPort = g_nComPort;
    SetCheck(IDC_CHECK_INTERFACE, g_nPortType == 1 ? TRUE : FALSE);
    m_bInterfaceChecked = IsChecked(IDC_CHECK_INTERFACE);
    InitCombo(m_nCurrentPort);
    SelectPort();
    // Set only after the first InitCombo, which needs it FALSE to fill the rates. From then on a
    // port rebuild leaves the rate rows alone.
    m_bBaudFilled = TRUE;
    // InitCombo judged the rate list by the stored port, but SelectPort may have moved to the
    // first row, so the state is worked out again from the real selection.
    OnSelchangePort();
    HLOG_FUNC_OUT("HConfigurationDialog::OnInitDialog");
    return TRUE;
}

bool HConfigurationDialog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The same routes the builder's controls have: the prompt on focus, F1 for help.
    if (pWatched == PortCombo()) {
        if (pEvent->type() == QEvent::FocusIn)
            OnSetFocusControl(IDC_COMBO_PORT);
        if (pEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_F1) {
            OnHelpInfo(0);
            // F1 ends here so that it is not handled a second time; the focus event above goes on
            // to the combo, which still needs it.
            return true;
        }
    }
    return HDialog::eventFilter(pWatched, pEvent);
}

// Ports that could not be opened have kind absent and get no row. Scanning by number also puts the
// rows in ascending order, and a failed detection simply leaves the list empty.
void HConfigurationDialog::InitCombo(int nPortNo)
{
    HItemCombo* pPorts = PortCombo();
    pPorts->clear();
    if (g_pComPortList)
        g_pComPortList->EnumPorts();
    for (int n = 1; n <= kMaxPortNo; ++n) {
        const int nKind = PortKind(n);
        if (nKind != PORT_KIND_ABSENT)
            pPorts->addItem(PortEntryText(n, nKind), n);
    }

    if (!m_bBaudFilled) {
        HItemCombo* pBaud = BaudCombo();
        pBaud->SetItemTable(&kBaudTable, kBaudItems);
        const int nIndex = pBaud->FindItemData(g_nBaudRate);
        pBaud->setCurrentIndex(nIndex < 0 ? 0 : nIndex);
    }
    EnableBaudCombo(PortKind(nPortNo));
}

void HConfigurationDialog::SelectPort()
{
    HItemCombo* pPorts = PortCombo();
    // The search goes by the number stored with the row, not its text, so a port is found again
    // even when its suffix has changed.
    int nIndex = pPorts->FindItemData(m_nCurrentPort);
    if (nIndex < 0 && pPorts->count() > 0) {
        nIndex = 0;
        m_nCurrentPort = pPorts->itemData(0).toInt();
    }
    pPorts->setCurrentIndex(nIndex);
    EnableControl(IDC_COMBO_PORT, pPorts->count() > 0 ? TRUE : FALSE);
}

// If COM36 was chosen and has been unplugged, InitCombo finds it absent and SelectPort moves to
// the first row, for instance COM1.
void HConfigurationDialog::OnDropdownPort()
{
    InitCombo(m_nCurrentPort);
    SelectPort();
    // When the chosen port has gone, the rate list follows the port now shown.
    EnableBaudCombo(PortKind(m_nCurrentPort));
}

void HConfigurationDialog::OnComboSelChange(int nId)
{
    if (nId == IDC_COMBO_PORT)
        OnSelchangePort();
}

void HConfigurationDialog::OnSelchangePort()
{
    HItemCombo* pPorts = PortCombo();
    const int nIndex = pPorts->currentIndex();
    if (nIndex < 0) {
        m_nCurrentPort = -1;
        return;
    }
    m_nCurrentPort = pPorts->itemData(nIndex).toInt();
    EnableBaudCombo(PortKind(m_nCurrentPort));
}

// A plain or absent port is forced to the first rate, which OnOK then stores although the combo is
// disabled. Enabling does not bring back an earlier choice: going from a USB interface at 38400 to
// a plain port and back leaves 9600.
void HConfigurationDialog::EnableBaudCombo(int nKind)
{
    // Only the USB interfaces run faster than the plain cable.
    if (nKind >= PORT_KIND_UIA4 && nKind <= PORT_KIND_UIA6S) {
        EnableControl(IDC_COMBO_BAUD, TRUE);
        return;
    }
    BaudCombo()->setCurrentIndex(0);
    EnableControl(IDC_COMBO_BAUD, FALSE);
}

void HConfigurationDialog::OnCheckClicked(int nId)
{
    if (nId == IDC_CHECK_INTERFACE)
        OnCheckInterface();
}

// The port type comes from the chosen port on OK, not from this box.
void HConfigurationDialog::OnCheckInterface() { m_bInterfaceChecked = IsChecked(IDC_CHECK_INTERFACE); }

void HConfigurationDialog::OnOK()
{
    HLOG_FUNC_IN("HConfigurationDialog::OnOK");
    // With no port selected, COM1 is stored, so the setting never becomes -1 here.
    if (m_nCurrentPort == -1)
        m_nCurrentPort = 1;
    g_nComPort = m_nCurrentPort;

    HItemCombo* pBaud = BaudCombo();
    if (pBaud->currentIndex() >= 0)
        g_nBaudRate = pBaud->itemData(pBaud->currentIndex()).toInt();

    // Both " (UIA-4)" and " (UIA-4/S)" give 1; plain ports, the UIA-6 kinds and an empty selection
    // give 0.
    g_nPortType = PortCombo()->currentText().contains(QLatin1String("UIA-4")) ? 1 : 0;

    // Serial writing needs a service interface.
    const int nKind = PortKind(m_nCurrentPort);
    // This can only switch serial writing off; choosing a service interface leaves the flag as it
    // was.
    if (nKind != PORT_KIND_UIA4S && nKind != PORT_KIND_UIA6S)
        g_bSerialWrite = 0;
    HLOG_FUNC_OUT("HConfigurationDialog::OnOK");
    done(IDOK);
}
