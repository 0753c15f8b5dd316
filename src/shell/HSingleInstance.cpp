#include "HSingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "HLogPrint.h"

namespace {
constexpr char kRaiseRequest[] = "raise\n";
constexpr int kConnectWaitMs = 1000;
constexpr qsizetype kMaxRequest = 64;

// The socket address of a path; false when the path does not fit.
bool SocketAddress(const QString& strPath, sockaddr_un& address)
{
    const QByteArray path = QFile::encodeName(strPath);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}
}  // namespace

HSingleInstance::HSingleInstance(const QString& strName, QObject* pParent)
    : QObject(pParent), m_strKey(strName + QLatin1Char('-') + QString::number(::getuid()))
{
}

HSingleInstance::~HSingleInstance()
{
    if (m_nListenFd >= 0) {
        delete m_pListenNotifier;
        ::close(m_nListenFd);
        ::unlink(QFile::encodeName(SocketPath()).constData());
    }
}

QString HSingleInstance::SocketPath() const
{
    return QDir::tempPath() + QLatin1Char('/') + m_strKey;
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
    if (!Listen())
        HLOG(2, "HSingleInstance\tlisten failed [%s]", std::strerror(errno));
    return TRUE;
}

BOOL HSingleInstance::Listen()
{
    sockaddr_un address;
    if (!SocketAddress(SocketPath(), address)) {
        errno = ENAMETOOLONG;
        return FALSE;
    }
    // The lock is ours, so a socket of that name is a leftover.
    ::unlink(address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return FALSE;
    // Only the user may connect: the socket is made without any access for others.
    const mode_t oldMask = ::umask(077);
    const bool bBound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(oldMask);
    if (!bBound || ::listen(fd, 8) != 0) {
        const int nError = errno;
        ::close(fd);
        errno = nError;
        return FALSE;
    }
    m_nListenFd = fd;
    m_pListenNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_pListenNotifier, &QSocketNotifier::activated, this, &HSingleInstance::OnNewConnection);
    return TRUE;
}

BOOL HSingleInstance::AskFirstInstance()
{
    sockaddr_un address;
    if (!SocketAddress(SocketPath(), address))
        return FALSE;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return FALSE;
    bool bSent = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        pollfd p{fd, POLLOUT, 0};
        bSent = ::poll(&p, 1, kConnectWaitMs) == 1
             && ::send(fd, kRaiseRequest, sizeof kRaiseRequest - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof kRaiseRequest - 1);
    }
    ::close(fd);
    return bSent ? TRUE : FALSE;
}

void HSingleInstance::OnNewConnection()
{
    for (;;) {
        const int fd = ::accept4(m_nListenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        auto* pNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        pNotifier->setProperty("request", QByteArray());
        connect(pNotifier, &QSocketNotifier::activated, this, [this, pNotifier, fd] {
            char buffer[kMaxRequest];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                return;
            QByteArray request = pNotifier->property("request").toByteArray();
            if (n > 0)
                request.append(buffer, n);
            pNotifier->setProperty("request", request);
            // One line per connection; a peer that sends more, or closes, is done with.
            const bool bLine = request.contains('\n');
            if (bLine && request.left(request.indexOf('\n') + 1) == kRaiseRequest)
                OnRaiseRequest();
            if (bLine || n <= 0 || request.size() > kMaxRequest) {
                pNotifier->setEnabled(false);
                pNotifier->deleteLater();
                ::close(fd);
            }
        });
    }
}

void HSingleInstance::OnRaiseRequest()
{
    ++m_nRaiseCount;
    HLOG(3, "HSingleInstance\tanother start, window to the front");
    // Before the main window exists there is nothing to show; the later start ends anyway.
    if (m_pWindow)
        BringToFront(m_pWindow);
    emit RaiseRequested();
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
