/*
 * Fills a request from the program-wide port settings and carries it through the session dialog in
 * one call. The dialog's window lives only inside Run: created, sent the request, destroyed, with
 * the result held back until the clean-up is done. Emptying the key queue is a step of that
 * clean-up, and callers can also use it alone.
 */
#include "HRadioSession.h"

#include <QCoreApplication>
#include <QEvent>

#include "HGlobals.h"
#include "HLogPrint.h"
#include "HQD71CommunicationDialog.h"

namespace HRadioSession {

namespace {

// Swallows every key event while the queue is emptied.
class HKeyEater : public QObject {
protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        switch (pEvent->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
            return true;
        default:
            return QObject::eventFilter(pObject, pEvent);
        }
    }
};

}  // namespace

HComRequest* NewRequest(int nEvent, BYTE* pWorkBuffer, BYTE* pImage)
{
    auto* pRequest = new HComRequest;
    pRequest->m_nEvent = nEvent;
    pRequest->m_nErrorCode = COM_ERROR_SILENT;
    pRequest->m_nPortType = g_nPortType;
    pRequest->m_nBaudRate = g_nBaudRate;
    pRequest->m_nPortNo = g_nComPort;
    pRequest->m_pWorkBuffer = pWorkBuffer;
    pRequest->m_pImage = pImage;
    return pRequest;
}

int Run(HQD71CommunicationDialog& dialog, HComRequest* pRequest, int nFlags)
{
    // The dialog object outlives this call, so the flag set before Create is put back to 0 after
    // the session.
    if (nFlags & RUN_HIDDEN)
        dialog.SetShowWindowFlag(1);
    dialog.Create();
    if (nFlags & RUN_ACTIVATE)
        dialog.activateWindow();
    HLOG(4, "[%s]%03d", "SendMessage", static_cast<int>(HDLG_MSG_DLGEVENT));
    const int nResult = SendDlgEvent(&dialog, pRequest);
    if (nFlags & RUN_HIDDEN)
        dialog.SetShowWindowFlag(0);
    // Keys go while the session window still exists; later they could reach the window behind it.
    if (nFlags & RUN_DROP_KEYS)
        DropKeyPresses();
    dialog.DestroyWindow();
    return nResult;
}

void DropKeyPresses()
{
    QCoreApplication* pApp = QCoreApplication::instance();
    if (pApp == nullptr)
        return;
    // Installed on the application, the filter sees events before their receivers do; paints and
    // timers still pass.
    HKeyEater eater;
    pApp->installEventFilter(&eater);
    QCoreApplication::processEvents();
    pApp->removeEventFilter(&eater);
}

}  // namespace HRadioSession
