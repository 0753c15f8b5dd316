// The single-instance lock: only a live holder keeps a second start out, and what a program
// that died left in the lock file never does.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "HSingleInstance.h"

namespace {

QString UniqueName()
{
    static int s_nCount = 0;
    return QStringLiteral("QD71LockTest-%1-%2").arg(QCoreApplication::applicationPid()).arg(++s_nCount);
}

QString LockPathOf(const HSingleInstance& instance) { return QDir::tempPath() + QLatin1Char('/') + instance.GetKey() + QStringLiteral(".lock"); }

TEST(HSingleInstanceTest, OnlyALiveHolderKeepsTheNextStartOut)
{
    const QString strName = UniqueName();
    {
        HSingleInstance first(strName);
        ASSERT_TRUE(first.Claim());
        HSingleInstance second(strName);
        EXPECT_FALSE(second.Claim());
    }
    // The first has gone: its lock and its file with it.
    HSingleInstance probe(strName);
    const QString strLock = LockPathOf(probe);
    EXPECT_FALSE(QFile::exists(strLock));

    // A file that a program which died left behind, with whatever it wrote, is no lock.
    {
        QFile stale(strLock);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("4711\nQD71\nbench\n");
    }
    HSingleInstance third(strName);
    EXPECT_TRUE(third.Claim());
}

TEST(HSingleInstanceTest, ALockHeldByAnotherProcessIsRespectedUntilItGoes)
{
    const QString strName = UniqueName();
    HSingleInstance probe(strName);
    const QByteArray path = QFile::encodeName(LockPathOf(probe));
    // Another process's lock: a descriptor of its own, as the kernel sees a second program.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    {
        HSingleInstance next(strName);
        EXPECT_FALSE(next.Claim());
    }
    // The holder ends without tidying up: the kernel drops the lock, the file stays.
    ::close(fd);
    ASSERT_TRUE(QFile::exists(QFile::decodeName(path)));
    HSingleInstance next(strName);
    EXPECT_TRUE(next.Claim());
}

TEST(HSingleInstanceTest, ALinkInPlaceOfTheLockFileIsNotFollowed)
{
    const QString strName = UniqueName();
    HSingleInstance probe(strName);
    const QString strLock = LockPathOf(probe);
    const QString strTarget = strLock + QStringLiteral(".target");
    QFile::remove(strTarget);
    ASSERT_TRUE(QFile::link(strTarget, strLock));
    {
        HSingleInstance next(strName);
        EXPECT_FALSE(next.Claim());
    }
    EXPECT_FALSE(QFile::exists(strTarget));
    QFile::remove(strLock);
}

}  // namespace
