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
#include <sys/file.h>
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
    // Last, so that a later start cannot claim the name while this one still holds the socket.
    // The file goes while it is still locked; a start that opened it just before then finds
    // it no longer under its name and takes the new one (see LockFile).
    if (m_nLockFd >= 0) {
        ::unlink(QFile::encodeName(LockPath()).constData());
        ::close(m_nLockFd);
    }
}

QString HSingleInstance::SocketPath() const
{
    return QDir::tempPath() + QLatin1Char('/') + m_strKey;
}

QString HSingleInstance::LockPath() const { return SocketPath() + QStringLiteral(".lock"); }

int HSingleInstance::LockFile(const QByteArray& path)
{
    for (int nTry = 0; nTry < 3; ++nTry) {
        // Never through a link, and only the user may open it.
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        // The lock counts only on the file that still has the name: the holder before may have
        // removed it between the open and the lock.
        struct stat held, named;
        if (::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
            return fd;
        ::close(fd);
    }
    return -1;
}

BOOL HSingleInstance::Claim()
{
    m_nLockFd = LockFile(QFile::encodeName(LockPath()));
    if (m_nLockFd < 0) {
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
