#pragma once
// What the X server shows, read back by a client of its own: the test executable started
// again with kGrabScreenArgument saves the root window's pixels and ends. Unlike a widget's
// own rendering, this is only what the program has really drawn on the screen, and it can be
// taken from any thread while the program's thread is busy.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>

inline constexpr const char* kGrabScreenArgument = "--grab-screen";

extern char** environ;

// The screen as the server holds it; a null image when the grab failed.
inline QImage GrabScreen(const QString& strExecutable)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("screen.png")));
    const QByteArray exe = QFile::encodeName(strExecutable);
    char* argv[] = {const_cast<char*>(exe.constData()), const_cast<char*>(kGrabScreenArgument),
                    const_cast<char*>(path.constData()), nullptr};
    pid_t pid = -1;
    if (::posix_spawn(&pid, exe.constData(), nullptr, nullptr, argv, environ) != 0)
        return {};
    int nStatus = 0;
    while (::waitpid(pid, &nStatus, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0)
        return {};
    return QImage(QString::fromLocal8Bit(path)).convertToFormat(QImage::Format_RGB32);
}
