#include "HMenuBarKeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace HPlatform {
namespace {

class HMenuBarKeys : public QObject {
public:
    explicit HMenuBarKeys(QMainWindow* pWindow) : QObject(pWindow), m_pWindow(pWindow)
    {
        // A window shortcut is taken before any widget of the window sees the key, so no
        // control's own key handling (the channel grid's included) gets F10 as a key.
        auto* pShortcut = new QShortcut(QKeySequence(Qt::Key_F10), pWindow);
        pShortcut->setContext(Qt::WindowShortcut);
        connect(pShortcut, &QShortcut::activated, this, &HMenuBarKeys::Open);
        for (QAction* pAction : pWindow->menuBar()->actions()) {
            if (pAction->menu())
                Watch(pAction->menu());
        }
    }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::KeyPress) {
            const auto* pKey = static_cast<QKeyEvent*>(pEvent);
            const bool bTopMenu = m_aTopMenus.contains(pObject);
            // Esc in a submenu only closes that submenu, as the menu itself does.
            if (pKey->modifiers() == Qt::NoModifier &&
                (pKey->key() == Qt::Key_F10 || (pKey->key() == Qt::Key_Escape && bTopMenu))) {
                Leave();
                return true;
            }
        }
        return QObject::eventFilter(pObject, pEvent);
    }

private:
    void Watch(QMenu* pMenu, bool bTop = true)
    {
        if (bTop)
            m_aTopMenus.append(pMenu);
        pMenu->installEventFilter(this);
        for (QAction* pAction : pMenu->actions()) {
            if (pAction->menu())
                Watch(pAction->menu(), false);
        }
    }

    void Open()
    {
        QMenuBar* pBar = m_pWindow->menuBar();
        for (QAction* pAction : pBar->actions()) {
            QMenu* pMenu = pAction->menu();
            if (pMenu == nullptr || !pAction->isVisible() || !pAction->isEnabled())
                continue;
            pBar->setActiveAction(pAction);
            // The first item is marked, as when a menu is opened by its letter.
            for (QAction* pItem : pMenu->actions()) {
                if (pItem->isVisible() && pItem->isEnabled() && !pItem->isSeparator()) {
                    pMenu->setActiveAction(pItem);
                    break;
                }
            }
            return;
        }
    }

    void Leave()
    {
        QMenuBar* pBar = m_pWindow->menuBar();
        if (QAction* pActive = pBar->activeAction(); pActive && pActive->menu())
            pActive->menu()->hide();
        // Reached through Alt, the bar holds the keyboard as well: Esc on the bar itself lets it
        // go and gives the focus back to where it was.
        if (pBar->hasFocus()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(pBar, &escape);
        }
    }

    QMainWindow* m_pWindow;
    QList<QObject*> m_aTopMenus;
};

}  // namespace

void InstallMenuBarKeys(QMainWindow* pWindow)
{
    if (pWindow)
        new HMenuBarKeys(pWindow);
}

}  // namespace HPlatform
