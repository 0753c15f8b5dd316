#include "HDialogStatusBar.h"

#include <QLabel>

#include "HStringTable.h"

HDialogStatusBar::HDialogStatusBar(QWidget* pParent) : QStatusBar(pParent)
{
    setObjectName(QString::number(ID_STATUSBAR));
    setSizeGripEnabled(false);
    m_pPrompt = new QLabel(QStringLiteral(" "), this);
    m_pKeys = new QLabel(LoadStringById(ID_INDICATOR_KEY), this);
    m_pKeys->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    addWidget(m_pPrompt, 1);
    addPermanentWidget(m_pKeys);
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
