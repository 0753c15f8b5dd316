#include "HDialogStatusBar.h"

#include <QFontMetrics>
#include <QLabel>

#include "HDialogTemplate.h"
#include "HStringTable.h"

namespace {

// Pixels between the key pane and the window's right edge; the bar leaves as many below its panes.
constexpr int kEdgeRoom = 2;

}  // namespace

HDialogStatusBar::HDialogStatusBar(QWidget* pParent) : QStatusBar(pParent)
{
    setObjectName(QString::number(ID_STATUSBAR));
    setSizeGripEnabled(false);
    // Without a size grip the last pane would run into the window's edge, its frame's right side
    // lost in the window's border: it keeps the room at its right that the bar keeps below it.
    setContentsMargins(0, 0, kEdgeRoom, 0);
    m_pPrompt = new QLabel(QStringLiteral(" "), this);
    // The window keeps its width as the focus moves: the pane's width is reserved once
    // (ReservePrompts), and a longer text is cut at its edge instead of widening the window.
    m_pPrompt->setSizePolicy(QSizePolicy::Ignored, m_pPrompt->sizePolicy().verticalPolicy());
    m_pKeys = new QLabel(LoadStringById(ID_INDICATOR_KEY), this);
    m_pKeys->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The key pane keeps the width of its indicator text whatever it shows, as the main
    // window's panes do; a cleared pane would otherwise shrink to a sliver.
    m_pKeys->setMinimumWidth(m_pKeys->sizeHint().width());
    // One line high, however tall the window it closes.
    setSizePolicy(sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    addWidget(m_pPrompt, 1);
    addPermanentWidget(m_pKeys);
}

void HDialogStatusBar::ReservePrompts(const HDialogTemplate& tpl)
{
    const QFontMetrics fm(m_pPrompt->font());
    int nWidth = 0;
    for (int i = 0; i < tpl.nCount; ++i) {
        const HControlDef& def = tpl.pControls[i];
        switch (def.nKind) {
        case HCTL_STATIC:
        case HCTL_GROUPBOX:
        case HCTL_GROUPEND:
        case HCTL_BUTTON:
            continue;
        default:
            break;
        }
        const UINT nId = static_cast<UINT>(def.nId);
        if (def.nId == IDC_STATIC || (def.nStyle & HCS_HIDDEN) || !HasStringId(nId))
            continue;
        nWidth = qMax(nWidth, fm.horizontalAdvance(LoadStringById(nId).section(QLatin1Char('\n'), 0, 0)));
    }
    if (nWidth > 0)
        m_pPrompt->setMinimumWidth(qMax(m_pPrompt->minimumWidth(), nWidth + 2 * m_pPrompt->margin()));
}

void HDialogStatusBar::ShowSplit(const QString& strText)
{
    const qsizetype nBreak = strText.indexOf(QLatin1Char('\n'));
    if (nBreak < 0) {
        m_pPrompt->setText(strText);
        m_pKeys->setText(QString());
        return;
    }
    m_pPrompt->setText(strText.left(nBreak));
    m_pKeys->setText(strText.mid(nBreak + 1).section(QLatin1Char('\n'), 0, 0));
}

UINT HDialogStatusBar::SetMessageString(UINT nId)
{
    const UINT nPrevious = m_nIDCurrent;
    if (nId == 0) {
        m_pPrompt->setText(QStringLiteral(" "));
        m_pKeys->setText(QStringLiteral(" "));
    } else if (HasStringId(nId)) {
        ShowSplit(LoadStringById(nId));
    }
    m_nIDCurrent = m_nIDLast = nId;
    return nPrevious;
}

void HDialogStatusBar::SetMessageText(const QString& strText)
{
    if (strText.isEmpty()) {
        m_pPrompt->setText(QStringLiteral(" "));
        m_pKeys->setText(QStringLiteral(" "));
        return;
    }
    ShowSplit(strText);
}

QString HDialogStatusBar::GetPromptText() const { return m_pPrompt->text(); }
QString HDialogStatusBar::GetKeyText() const { return m_pKeys->text(); }
