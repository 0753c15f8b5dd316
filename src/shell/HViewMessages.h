#pragma once
// The main view's two private messages: reload everything from the image, and commit what the
// view holds into the image. Both are sent, never posted: the caller goes on only after the view
// has done it.
#include <QCoreApplication>
#include <QEvent>

#include "HDlgBase.h"

inline const QEvent::Type WM_LOADDATA = static_cast<QEvent::Type>(QEvent::User + HDLG_WM_USER + 1000);
inline const QEvent::Type WM_SAVEDATA = static_cast<QEvent::Type>(QEvent::User + HDLG_WM_USER + 1001);

// Delivers the message to the view at once; nothing happens without a view.
inline void SendViewMessage(QObject* pView, QEvent::Type nType)
{
    if (pView == nullptr)
        return;
    QEvent event(nType);
    QCoreApplication::sendEvent(pView, &event);
}
