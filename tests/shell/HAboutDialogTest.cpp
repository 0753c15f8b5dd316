// The About box: the version line from the string table, the fonts and places of its lines,
// the link (looks, cursor, what a click opens), the hidden address, help and OK.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "HAboutDialog.h"
#include "HFormTestSupport.h"
#include "HGlobals.h"
#include "HHelpService.h"
#include "HUrlService.h"

namespace {

using AD = HAboutDialog;

// Gives null both for an unknown id and for a control that is not a label, which is why the
// version label is checked before its text is read.
QLabel* Label(const AD& dlg, int nId) { return qobject_cast<QLabel*>(dlg.GetDlgItem(nId)); }

// Collects the addresses the dialog asks to open instead of starting a browser. The hook is
// installed for each test and removed after it, so m_aUrls holds only the requests of the test
// that is running.
class HAboutDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hook captures this fixture, so it must not outlive it; TearDown takes it out before
        // the fixture is destroyed.
        HPlatform::SetUrlHook([this](const QString& strUrl) { m_aUrls.push_back(strUrl); });
    }
    void TearDown() override { HPlatform::SetUrlHook(nullptr); }

    std::vector<QString> m_aUrls;
};

TEST_F(HAboutDialogTest, ShowsTheVersionAndProductLinesInTheirFontsAndPlaces)
{
    AD dlg;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("About"));
    ASSERT_NE(Label(dlg, AD::IDC_VERSION), nullptr);
    EXPECT_EQ(Label(dlg, AD::IDC_VERSION)->text(), QStringLiteral("QD71 Ver.3.05"));
    EXPECT_EQ(Label(dlg, AD::IDC_PRODUCT)->text(), QStringLiteral("KM-610/620 Series Programming Software"));

    struct Case {
        int nId;
        const char* pszFamily;
        int nPoints;
    };
    const Case fonts[] = {
        {AD::IDC_VERSION, "Courier New", 24},
        {AD::IDC_PRODUCT, "Courier New", 10},
        {AD::IDC_REGION, "Courier New", 15},
        {AD::IDC_MAKER, "Courier New", 8},  // the box's own font
    };
    for (const Case& c : fonts) {
        // Names the control id in a failure, since the checks in the loop look the same for each
        // line of the box.
        SCOPED_TRACE(c.nId);
        const QFont font = dlg.GetDlgItem(c.nId)->font();
        EXPECT_EQ(font.family(), QString::fromLatin1(c.pszFamily));
        EXPECT_EQ(font.pointSize(), c.nPoints);
    }
    // The mask drops the vertical bits, so only the horizontal alignment is compared.
    EXPECT_EQ(Label(dlg, AD::IDC_VERSION)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // Places in dialog units of the box's font.
    const HDialogUnits units(dlg.font());
    EXPECT_EQ(dlg.GetDlgItem(AD::IDC_LINK)->geometry(), units.ToPixels(33, 69, 149, 12));
    EXPECT_EQ(dlg.GetDlgItem(AD::IDC_MAKER)->geometry(), units.ToPixels(17, 97, 170, 33));
    // Only the corner of the OK button is fixed here; its size is left out of the comparison.
    EXPECT_EQ(dlg.GetDlgItem(IDOK)->geometry().topLeft(), units.ToPixels(80, 138, 50, 14).topLeft());
    EXPECT_EQ(dlg.size(), QSize(units.ToPixelsX(210), units.ToPixelsY(159)));

    // The region line is shown, the address never.
    EXPECT_TRUE(dlg.GetDlgItem(AD::IDC_REGION)->isVisibleTo(&dlg));
    // isVisibleTo looks at the hidden state below the dialog, so the answer does not depend on the
    // dialog being on screen.
    EXPECT_FALSE(dlg.GetDlgItem(AD::IDC_ADDRESS)->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.GetDlgItem(AD::IDC_ADDRESS)->isEnabled());
}

TEST_F(HAboutDialogTest, TheLinkLooksLikeOneAndOnlyAClickOnItOpensThePage)
{
    AD dlg;
    ASSERT_TRUE(dlg.Create());
    QWidget* pLink = dlg.GetDlgItem(AD::IDC_LINK);
    const QFont font = pLink->font();
    EXPECT_EQ(font.family(), QStringLiteral("Times New Roman"));
    // Qt gives -1 here for a font set in points, so this also proves that the link's font was set
    // in pixels.
    EXPECT_EQ(font.pixelSize(), 15);
    EXPECT_TRUE(font.underline());
    EXPECT_EQ(pLink->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(pLink->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_NE(dlg.GetDlgItem(AD::IDC_MAKER)->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(dlg.GetDlgItem(AD::IDC_MAKER), Qt::LeftButton);
    QTest::mouseClick(pLink, Qt::RightButton);
    // The list must still be empty after a left click beside the link and a right click on it, so
    // the single entry below can only come from the left click on the link.
    EXPECT_TRUE(m_aUrls.empty());
    QTest::mouseClick(pLink, Qt::LeftButton);
    ASSERT_EQ(m_aUrls.size(), 1u);
    EXPECT_EQ(m_aUrls[0], AD::GetLinkAddress());
    EXPECT_TRUE(m_aUrls[0].startsWith(QLatin1String("https://")));
}

TEST_F(HAboutDialogTest, F1AsksForHelpAndOkCloses)
{
    std::vector<QString> files;
    HPlatform::SetHelpHook([&](const QString& strFile, UINT) { files.push_back(strFile); });
    // The help path is a global shared with other tests, so it is kept here and put back once the
    // dialog has closed.
    const QString strSavedHelp = g_strHelpPath;
    g_strHelpPath = QStringLiteral("/opt/qd71/QD71WIN.chm");
    AD dlg;
    const int nResult = RunModal(dlg, [&] {
        QTest::keyClick(dlg.GetDlgItem(IDOK), Qt::Key_F1);
        // F1 must leave the dialog open; only the click on OK below ends the modal run.
        EXPECT_TRUE(dlg.isVisible());
        qobject_cast<QPushButton*>(dlg.GetDlgItem(IDOK))->click();
    });
    // The hook refers to the local list, so it is removed before the list goes out of scope.
    HPlatform::SetHelpHook(nullptr);
    g_strHelpPath = strSavedHelp;
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(files, std::vector<QString>({QStringLiteral("/opt/qd71/QD71WIN.chm")}));
}

}  // namespace
