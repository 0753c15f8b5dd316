#pragma once
// Helpers for the tests of dialogs, pages and sheets.
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>
#include <functional>

// The "user" acts on a dialog or sheet once it is up and waits for input, as a user would, not
// while the program is still busy opening it (talking to the radio, say).
inline void WhenUp(QWidget& dlg, const std::function<void()>& user)
{
    auto* pTimer = new QTimer(&dlg);
    QObject::connect(pTimer, &QTimer::timeout, &dlg, [pTimer, pDlg = &dlg, user] {
        if (QApplication::activeModalWidget() != pDlg)
            return;
        pTimer->stop();
        pTimer->deleteLater();
        user();
    });
    pTimer->start(0);
}

// Runs a dialog or sheet modally; the "user" acts once it is up.
template <class TDialog>
int RunModal(TDialog& dlg, const std::function<void()>& user)
{
    WhenUp(dlg, user);
    return dlg.DoModal();
}

// The focus arriving at a control, as the window system reports it.
inline void SendFocusIn(QWidget* pWidget)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(pWidget, &in);
}

// The framed panes of the window's status bars that run into the window's edge, by their text:
// a pane stands whole with at least as much room at its right as below it.
inline QStringList PanesCutAtTheEdge(const QWidget* pWindow)
{
    QStringList cut;
    for (const QStatusBar* pBar : pWindow->findChildren<QStatusBar*>()) {
        for (const QFrame* pPane : pBar->findChildren<QFrame*>()) {
            if (pPane->frameShape() == QFrame::NoFrame || !pPane->isVisibleTo(pWindow))
                continue;
            const QRect rc(pPane->mapTo(pWindow, QPoint(0, 0)), pPane->size());
            const int nRight = pWindow->width() - 1 - rc.right();
            const int nBelow = pWindow->height() - 1 - rc.bottom();
            if (rc.left() < 0 || rc.top() < 0 || nRight < qMax(nBelow, 1))
                cut << pPane->property("text").toString();
        }
    }
    return cut;
}
