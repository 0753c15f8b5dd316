#pragma once
// Helpers for the tests of dialogs, pages and sheets.
#include <QCoreApplication>
#include <QFocusEvent>
#include <QTimer>
#include <functional>

// Runs a dialog or sheet modally; the "user" acts once it is up.
template <class TDialog>
int RunModal(TDialog& dlg, const std::function<void()>& user)
{
    QTimer::singleShot(0, &dlg, user);
    return dlg.DoModal();
}

// The focus arriving at a control, as the window system reports it.
inline void SendFocusIn(QWidget* pWidget)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(pWidget, &in);
}
