// gtest main for every test executable: the C numeric locale and message boxes that never
// block (see HTestMessages.h). Window tests get a widget application on the offscreen
// platform with the window services installed; desktop tests get one on an X server of their
// own (see HXServer.h); the tests of the QtCore parts get a QCoreApplication, so they link no
// window library at all.
#if defined(QD71_TEST_WIDGETS) || defined(QD71_TEST_DESKTOP)
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include "HWindowServices.h"
#include <QScreen>
#include <QPixmap>
#include <unistd.h>
#include "HScreenGrab.h"
#include "HXServer.h"
#else
#include <QCoreApplication>
#endif
#include <gtest/gtest.h>

#include "HNumericLocale.h"
#include "HTestMessages.h"

#ifdef QD71_TEST_DESKTOP
namespace {

bool HasArgument(int argc, char** argv, const char* pszPrefix)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], pszPrefix, std::strlen(pszPrefix)) == 0)
            return true;
    }
    return false;
}

}  // namespace
#endif

int main(int argc, char** argv)
{
#if defined(QD71_TEST_DESKTOP)
    // Called again by a test (HScreenGrab.h) as a client of the test's display of its own, it
    // saves what the screen shows and ends.
    if (argc == 3 && std::strcmp(argv[1], kGrabScreenArgument) == 0) {
        QApplication grabber(argc, argv);
        QScreen* pScreen = QGuiApplication::primaryScreen();
        const bool bSaved = pScreen != nullptr && pScreen->grabWindow(0).save(QString::fromLocal8Bit(argv[2]), "PNG");
        std::fflush(nullptr);
        ::_exit(bSaved ? 0 : 1);
    }
    // Listing the cases (test discovery at build time) needs no display.
    if (HasArgument(argc, argv, "--gtest_list_tests")) {
        ::testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    }
    // The screen of a dealer's desktop.
    HXServer server;
    const QByteArray display = server.Start("1280x1024x24");
    if (display.isEmpty()) {
        std::fprintf(stderr, "No X server could be started (Xvfb)\n");
        return 1;
    }
    qputenv("DISPLAY", display);
    // The runtime folder the clients of the display expect, private to this run.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid()) {
        QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    }
    // A bare X server comes without a session bus; without an address the bus library would try
    // to start one for the display.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && runtimeDir.isValid())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(runtimeDir.filePath(QStringLiteral("bus"))));
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    HPlatform::InstallWindowServices();
#elif defined(QD71_TEST_WIDGETS)
    // The offscreen screen of a dealer's desktop (the platform's own is 800 x 600, smaller
    // than the program's least window).
    QTemporaryDir screenDir;
    const QString strScreen = screenDir.filePath(QStringLiteral("screen.json"));
    QFile screen(strScreen);
    if (screen.open(QIODevice::WriteOnly))
        screen.write(R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1280, "height": 1024}]})");
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(strScreen));
    QApplication app(argc, argv);
    HPlatform::InstallWindowServices();
#else
    QCoreApplication app(argc, argv);
#endif
    QCoreApplication::setOrganizationName(QStringLiteral("QD71Test"));
    QCoreApplication::setApplicationName(QStringLiteral("QD71Test"));
    HPlatform::KeepCNumericLocale();
    HTestMessages::InstallDefault();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
