/*
 * Builds a small modal box from a static control table: text labels, one label that acts as a web
 * link, and an OK button. DoModal goes through Create, which builds the controls, connects OK and
 * then has OnInitDialog fill in the version and set the fonts and link look. Lookups by id depend
 * on the control map that the build fills. While the box runs, link clicks arrive through an event
 * filter and F1 through the key handler, and both are passed on to HPlatform.
 */
#include "HAboutDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <iterator>

#include "HGlobals.h"
#include "HHelpService.h"
#include "HLogPrint.h"
#include "HStringTable.h"
#include "HUrlService.h"
#include "HWindowServices.h"

namespace {

// The maker's own texts and web address; the version line is filled in at opening.
const char kLinkAddress[] = "https://www.example.com/qd71/";

const HControlDef kControls[] = {
    {HAboutDialog::IDC_VERSION, HCTL_STATIC, nullptr, 2, 10, 205, 20, HCS_CENTER},
    {HAboutDialog::IDC_REGION, HCTL_STATIC, "General Version", 2, 32, 205, 10, HCS_CENTER},
    {HAboutDialog::IDC_PRODUCT, HCTL_STATIC, "KM-610/620 Series Programming Software", 2, 45, 205, 15, HCS_CENTER},
    {HAboutDialog::IDC_LINK, HCTL_STATIC, "QD71 Support Web Page", 33, 69, 149, 12, HCS_CENTER},
    {HAboutDialog::IDC_MAKER, HCTL_STATIC, "Programming software for the\nKM-610/620 land-mobile FM radios", 17, 97, 170,
     33, HCS_CENTER},
    {HAboutDialog::IDC_ADDRESS, HCTL_STATIC, "Maker's address", 0, 0, 0, 0, HCS_HIDDEN | HCS_DISABLED},
    {IDOK, HCTL_BUTTON, "OK", 80, 138, 50, 14, HCS_DEFAULT},
};
// The count follows the table, so a new row needs no change here, but it must fit the height: OK
// starts at 138 and is 14 high, ending at 152 of 159.
const HDialogTemplate kTemplate = {HAboutDialog::IDD, "About", 210, 159, kControls,
                                   static_cast<int>(std::size(kControls))};

QFont PointFont(int nPoints)
{
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(nPoints);
    return font;
}

}  // namespace

HAboutDialog::HAboutDialog(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QString::number(IDD));
    setFont(PointFont(8));
}

QString HAboutDialog::GetLinkAddress() { return QString::fromLatin1(kLinkAddress); }

BOOL HAboutDialog::Create()
{
    // A repeated call must not build the controls or connect OK a second time; DoModal relies on
    // this after an earlier Create.
    if (m_bCreated)
        return TRUE;
    HDialogBuilder::Build(this, kTemplate, m_controls);
    HPlatform::SetWindowCaption(this, QString::fromUtf8(kTemplate.pszCaption));
    if (auto* pOk = qobject_cast<QPushButton*>(GetDlgItem(IDOK)))
        connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
    m_bCreated = TRUE;
    return OnInitDialog();
}

int HAboutDialog::DoModal()
{
    Create();
    return exec();
}

BOOL HAboutDialog::OnInitDialog()
{
    HLOG_FUNC_IN("HAboutDialog::OnInitDialog");
    m_pVersion = qobject_cast<QLabel*>(GetDlgItem(IDC_VERSION));
    // The string stored under the label's own id is a pattern; string 120 replaces its place
    // marker.
    if (m_pVersion)
        m_pVersion->setText(LoadStringById(IDC_VERSION).arg(LoadStringById(120)));

    m_fontVersion = PointFont(24);
    m_fontProduct = PointFont(10);
    m_fontRegion = PointFont(15);
    const struct {
        int nId;
        const QFont* pFont;
    } kFonts[] = {{IDC_VERSION, &m_fontVersion}, {IDC_PRODUCT, &m_fontProduct}, {IDC_REGION, &m_fontRegion}};
    for (const auto& f : kFonts) {
        if (QWidget* pWidget = GetDlgItem(f.nId))
            pWidget->setFont(*f.pFont);
    }
    if (QWidget* pRegion = GetDlgItem(IDC_REGION))
        pRegion->setHidden(false);

    // The link looks like one: underlined, blue, a hand over it.
    m_fontLink = QFont(QStringLiteral("Times New Roman"));
    m_fontLink.setPixelSize(15);
    m_fontLink.setUnderline(true);
    if (QWidget* pLink = GetDlgItem(IDC_LINK)) {
        pLink->setFont(m_fontLink);
        // Works on a copy of the palette, so only the link's text colour changes.
        QPalette palette = pLink->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
        pLink->setPalette(palette);
        pLink->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so the dialog watches the label's events itself.
        pLink->installEventFilter(this);
    }
    HLOG_FUNC_OUT("HAboutDialog::OnInitDialog");
    return TRUE;
}

bool HAboutDialog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == GetDlgItem(IDC_LINK) && pEvent->type() == QEvent::MouseButtonRelease) {
        // The position is relative to the link, as is rect(): a release at x = -3 falls outside
        // and goes to the base class.
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        auto* pLink = static_cast<QWidget*>(pWatched);
        // A press dragged off the link and let go elsewhere is no click.
        if (pMouse->button() == Qt::LeftButton && pLink->rect().contains(pMouse->position().toPoint())) {
            OnClickLink();
            return true;
        }
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

void HAboutDialog::OnClickLink() { HPlatform::OpenUrl(GetLinkAddress()); }

void HAboutDialog::keyPressEvent(QKeyEvent* pEvent)
{
    // Other keys must reach QDialog, which handles Escape and Enter.
    if (pEvent->key() == Qt::Key_F1) {
        OnHelpInfo(0);
        pEvent->accept();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

BOOL HAboutDialog::OnHelpInfo(UINT nContextId)
{
    HPlatform::ShowHelpContext(g_strHelpPath, nContextId);
    return TRUE;
}
