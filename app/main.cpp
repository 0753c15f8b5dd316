// The program: the widget application, the numbers kept in the C format, and the application
// object's start-up, message loop and end.
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <cstdio>

#include "CMainFrame.h"
#include "CQD71App.h"
#include "HAppStyle.h"
#include "HMappedLibraries.h"
#include "HNumericLocale.h"
#include "HWindowServices.h"

namespace {

// With QD71_STARTUP_MARKER set, one line on standard error once the main window is on the
// screen: the wall-clock time (ms since the epoch), the time since main() began and the shared
// libraries loaded by then. The start-up benchmark reads it.
void ArmStartupMarker(CMainFrame* pFrame, const QElapsedTimer& sinceMain)
{
    if (pFrame == nullptr || qEnvironmentVariableIsEmpty("QD71_STARTUP_MARKER"))
        return;
    auto print = [&sinceMain] {
        const long long nEpoch = QDateTime::currentMSecsSinceEpoch();
        const long long nSinceMain = sinceMain.elapsed();
        std::fprintf(stderr, "QD71 main window shown: epoch_ms=%lld since_main_ms=%lld libraries=%d\n", nEpoch,
                     nSinceMain, HPlatform::MappedLibraryCount());
        std::fflush(stderr);
    };
    if (pFrame->IsExposed())
        print();
    else
        QObject::connect(pFrame, &CMainFrame::FirstExposed, pFrame, print, Qt::SingleShotConnection);
}

}  // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication application(argc, argv);
    // The application adopted the user's locale; numbers stay in the C format.
    HPlatform::KeepCNumericLocale();
    HPlatform::InstallWindowServices();
    QApplication::setStyle(new HAppStyle);
    QCoreApplication::setApplicationName(QStringLiteral("QD71"));
    // The main window's closing ends the run, not the last box that happens to close.
    QApplication::setQuitOnLastWindowClosed(false);

    CQD71App app;
    if (!app.InitInstance(QCoreApplication::arguments())) {
        app.ExitInstance();
        return 0;
    }
    QObject::connect(app.GetMainFrame(), &CMainFrame::Destroyed, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    ArmStartupMarker(app.GetMainFrame(), sinceMain);
    const int nResult = QApplication::exec();
    const int nExit = app.ExitInstance();
    return nResult != 0 ? nResult : nExit;
}
