#include "HSingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <unistd.h>

#include "HLogPrint.h"

namespace {
constexpr char kRaiseRequest[] = "raise\n";
constexpr int kConnectWaitMs = 1000;
}  // namespace

HSingleInstance::HSingleInstance(const QString& strName, QObject* pParent)
    : QObject(pParent), m_strKey(strName + QLatin1Char('-') + QString::number(::getuid()))
{
}

HSingleInstance::~HSingleInstance()
{
    if (m_pServer)
        m_pServer->close();
}

BOOL HSingleInstance::Claim()
{
    m_pLock = std::make_unique<QLockFile>(QDir::tempPath() + QLatin1Char('/') + m_strKey + QStringLiteral(".lock"));
    // A lock left by a program that died is taken over; only a live holder counts.
    m_pLock->setStaleLockTime(0);
    if (!m_pLock->tryLock(0)) {
        m_pLock.reset();
        AskFirstInstance();
        return FALSE;
    }
    // The lock is ours, so a socket of that name is a leftover.
    QLocalServer::removeServer(m_strKey);
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_pServer->listen(m_strKey))
        HLOG(2, "HSingleInstance\tlisten failed [%s]", qPrintable(m_pServer->errorString()));
    connect(m_pServer, &QLocalServer::newConnection, this, &HSingleInstance::OnNewConnection);
    return TRUE;
}

BOOL HSingleInstance::AskFirstInstance()
{
    QLocalSocket socket;
    socket.connectToServer(m_strKey);
    if (!socket.waitForConnected(kConnectWaitMs))
        return FALSE;
    socket.write(kRaiseRequest);
    socket.waitForBytesWritten(kConnectWaitMs);
    socket.disconnectFromServer();
    return TRUE;
}

void HSingleInstance::OnNewConnection()
{
    while (QLocalSocket* pSocket = m_pServer->nextPendingConnection()) {
        connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
        connect(pSocket, &QLocalSocket::readyRead, this, [this, pSocket] {
            if (!pSocket->canReadLine())
                return;
            const QByteArray line = pSocket->readLine();
            if (line != kRaiseRequest)
                return;
            ++m_nRaiseCount;
            HLOG(3, "HSingleInstance\tanother start, window to the front");
            // Before the main window exists there is nothing to show; the later start ends anyway.
            if (m_pWindow)
                BringToFront(m_pWindow);
            emit RaiseRequested();
        });
    }
}

void HSingleInstance::SetWindow(QWidget* pWindow) { m_pWindow = pWindow; }
void HSingleInstance::ClearWindow() { m_pWindow = nullptr; }

void HSingleInstance::BringToFront(QWidget* pWindow)
{
    if (pWindow->isMinimized())
        pWindow->setWindowState((pWindow->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    pWindow->raise();
    pWindow->activateWindow();
    if (QWidget* pModal = QApplication::activeModalWidget(); pModal && pModal != pWindow) {
        pModal->raise();
        pModal->activateWindow();
    }
}
