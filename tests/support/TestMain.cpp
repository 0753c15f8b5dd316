// gtest main for every test executable: the C numeric locale and message boxes that never
// block (see HTestMessages.h). Window tests get a widget application on the offscreen
// platform with the window services installed; the tests of the QtCore parts get a
// QCoreApplication, so they link no window library at all.
#ifdef QD71_TEST_WIDGETS
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include "HWindowServices.h"
#else
#include <QCoreApplication>
#endif
#include <gtest/gtest.h>

#include "HNumericLocale.h"
#include "HTestMessages.h"

int main(int argc, char** argv)
{
#ifdef QD71_TEST_WIDGETS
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
