// Window captions reach the window system without the blanks they are padded with.
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

#include "HWindowServices.h"

TEST(HWindowCaption, TrailingBlanksStayOutOfTheTitleBar)
{
    struct Case {
        QString strCaption;
        QString strShown;
    };
    // The third row loses its two closing blanks but keeps the leading pair and the double blank
    // inside. Twelve blanks alone shrink to an empty title.
    const Case aCases[] = {
        {QStringLiteral("Upload") + QString(90, QLatin1Char(' ')), QStringLiteral("Upload")},
        {QStringLiteral("Basic alignment "), QStringLiteral("Basic alignment")},
        {QStringLiteral("  Channel  Allocation  "), QStringLiteral("  Channel  Allocation")},  // only the end
        {QStringLiteral("About"), QStringLiteral("About")},
        {QString(12, QLatin1Char(' ')), QString()},
        {QString(), QString()},
    };
    for (const Case& c : aCases) {
        QWidget window;
        HPlatform::SetWindowCaption(&window, c.strCaption);
        EXPECT_EQ(window.windowTitle(), c.strShown) << c.strCaption.toStdString();
        // The native window handle exists only once the widget is shown, so the title given to the
        // window system can be checked only after this.
        window.show();
        EXPECT_EQ(window.windowHandle()->title(), c.strShown) << c.strCaption.toStdString();
    }
    // Passes by returning without a crash; there is no result to compare.
    HPlatform::SetWindowCaption(nullptr, QStringLiteral("none"));  // no window: nothing happens
}
