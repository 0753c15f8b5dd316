// The program itself, started as a process: a second start ends at once and leaves the first
// running and the settings untouched, and a program that was killed does not block the next
// start. The program file is copied under a name of the test's own, since the one-instance
// rule goes by the program's name.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include "HShellTestSupport.h"

namespace {

const QByteArray kMarker = "QD71 main window shown";

class CQD71ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString strBuilt = QCoreApplication::applicationDirPath() + QStringLiteral("/QD71");
        ASSERT_TRUE(QFileInfo(strBuilt).isExecutable()) << "build the program first: " << strBuilt.toStdString();
        static int s_nCount = 0;
        m_strProgram = m_dir.File(QStringLiteral("QD71-%1-%2").arg(QCoreApplication::applicationPid()).arg(++s_nCount));
        ASSERT_TRUE(QFile::copy(strBuilt, m_strProgram));
        ASSERT_TRUE(WriteBytes(m_dir.File(QStringLiteral("defaultV.q71")), DefaultImage(0)));
    }

    void Start(QProcess& process, const QStringList& args = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QD71_STARTUP_MARKER"), QStringLiteral("1"));
        // Whatever the program would keep per user stays in the test's folder.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.File(QStringLiteral("config")));
        process.setProcessEnvironment(env);
        process.start(m_strProgram, args);
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    // Reads the program's error output until the start-up marker shows or the time is up.
    static bool WaitForMarker(QProcess& process, QByteArray& output, int nTimeoutMs = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < nTimeoutMs) {
            process.waitForReadyRead(100);
            output += process.readAllStandardError();
            if (output.contains(kMarker))
                return true;
            if (process.state() == QProcess::NotRunning)
                return false;
        }
        return false;
    }

    static void Kill(QProcess& process)
    {
        process.kill();
        process.waitForFinished(10000);
    }

    QString Ini() const { return m_dir.File(QStringLiteral("QD71Win.ini")); }

    HTempProgramDir m_dir;
    QString m_strProgram;
};

TEST_F(CQD71ProgramTest, ASecondStartEndsAtOnceAndWritesNothing)
{
    QProcess first;
    Start(first);
    QByteArray firstOutput;
    ASSERT_TRUE(WaitForMarker(first, firstOutput)) << firstOutput.toStdString();
    const HImage settings = ReadBytes(Ini());
    ASSERT_FALSE(settings.empty());
    const QDateTime modified = QFileInfo(Ini()).lastModified();

    QProcess second;
    Start(second, {m_dir.File(QStringLiteral("defaultV.q71"))});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(second.readAllStandardError().contains(kMarker));

    EXPECT_EQ(ReadBytes(Ini()), settings);
    EXPECT_EQ(QFileInfo(Ini()).lastModified(), modified);
    EXPECT_EQ(first.state(), QProcess::Running);
    Kill(first);
}

TEST_F(CQD71ProgramTest, AProgramThatWasKilledDoesNotBlockTheNextStart)
{
    QProcess first;
    Start(first);
    QByteArray output;
    ASSERT_TRUE(WaitForMarker(first, output)) << output.toStdString();
    Kill(first);

    QProcess next;
    Start(next);
    output.clear();
    EXPECT_TRUE(WaitForMarker(next, output)) << output.toStdString();
    Kill(next);
}

}  // namespace
