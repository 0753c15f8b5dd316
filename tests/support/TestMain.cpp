// gtest main for every test executable: a widget application on the offscreen platform,
// the C numeric locale, and message boxes that never block (see HTestMessages.h).
#include <QApplication>
#include <gtest/gtest.h>

#include "HMessageBoxService.h"
#include "HNumericLocale.h"
#include "HTestMessages.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QD71Test"));
    QCoreApplication::setApplicationName(QStringLiteral("QD71Test"));
    HPlatform::KeepCNumericLocale();
    HTestMessages::InstallDefault();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
