// File > Export to CSV, Print and Print Preview through the main window: the commands are
// offered, commit the grid's channels first, and reach the reports.
#include <QAction>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

#include "HMainMenu.h"
#include "HPdfPages.h"
#include "HReportPrinter.h"
#include "HShellTestSupport.h"

namespace {

// Each test runs against a started application with an empty message log. It changes a tag with
// EditGrid, triggers a menu action and reads the tag back with ImageTag, so a matching tag proves
// that the command stored the grid's channels in the image.
class ViewReportTest : public HShellTest {
protected:
    void SetUp() override
    {
        HShellTest::SetUp();
        AddDefaultFiles();
        // A fatal failure here makes gtest skip the test body, so the tests can use the frame and
        // document without checking them again.
        ASSERT_TRUE(StartApp());
        // Cleared last, so boxes recorded while the application started do not count in the tests.
        m_messages.Clear();
    }

    // A change the user made in the grid, not yet in the image.
    void EditGrid(const QString& strTag)
    {
        Frame()->GetView()->GetChannels().SetChannelText(0, CH_TAG, strTag);
    }
    QString ImageTag() const
    {
        // A fresh store loaded from the image cannot see an edit that is still only in the view's
        // own channels.
        HChannels channels;
        channels.Load(Doc()->GetMemoryImage());
        return channels.GetChannelText(0, CH_TAG).trimmed();
    }
};

TEST_F(ViewReportTest, PrintPreviewAndExportAreOfferedInTheMenuAndTheToolbar)
{
    Frame()->UpdateCommandUI();
    for (UINT nId : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_EXPORT_CSV, ID_FILE_PRINT_SETUP}) {
        EXPECT_TRUE(Frame()->IsCommandEnabled(nId)) << nId;
        ASSERT_NE(Frame()->GetAction(nId), nullptr) << nId;
        EXPECT_TRUE(Frame()->GetAction(nId)->isEnabled()) << nId;
    }
    // The toolbar's print button is the menu's command.
    EXPECT_TRUE(Frame()->GetToolBar()->actions().contains(Frame()->GetAction(ID_FILE_PRINT)));
}

TEST_F(ViewReportTest, ExportWritesTheGridsChannelsIntoTheChosenFile)
{
    EditGrid(QStringLiteral("EXPORTED"));
    const QString strPath = File(QStringLiteral("radio.csv"));
    // Both answers are set before the trigger, because the command needs them before it returns.
    m_fileDialogs.Answer(strPath);
    m_messages.Answer(IDYES);  // the file is new
    Frame()->GetAction(ID_EXPORT_CSV)->trigger();

    EXPECT_EQ(ImageTag(), QStringLiteral("EXPORTED"));
    ASSERT_EQ(m_fileDialogs.Count(), 1);
    EXPECT_EQ(m_fileDialogs.Requests()[0].strFilter, QStringLiteral("text Files(*.csv)|*.csv||"));
    const QString strText = ReadText(strPath);
    EXPECT_TRUE(strText.startsWith(QStringLiteral("\"***  Orvane KM610/620 SERIES  ***\",\"\"\r\n")));
    // Channel 1 is the row checked: its number is right-aligned to three characters and the tag
    // edited above is the fourth field.
    EXPECT_TRUE(strText.contains(QStringLiteral("\"  1\",\"-\",\"N\",\"EXPORTED\",")));
    EXPECT_TRUE(strText.endsWith(QStringLiteral("\r\n\"\"\r\n")));
    // The one box is the question answered with Yes; a further report or error box would fail
    // here.
    EXPECT_EQ(m_messages.Count(), 1);
}

TEST_F(ViewReportTest, PrintPreviewShowsEveryPageOfTheReportAndEndsThePrintJob)
{
    EditGrid(QStringLiteral("PREVIEW"));
    // Counted before the commit, so the comparison below also expects the tag edit to leave the
    // number of pages unchanged.
    const int nPages = HReportPrinter::CountPages(Doc()->GetMemoryImage());
    // No page count is -1, so a dialog that never opened or has no preview widget fails the
    // comparison.
    int nShown = -1;
    BOOL bPrintingWhileShown = FALSE;
    WhenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* pPreview) {
        if (auto* pWidget = pPreview->findChild<QPrintPreviewWidget*>())
            nShown = pWidget->pageCount();
        bPrintingWhileShown = g_bPrinting;
        // Closing the dialog ends its modal loop and lets the trigger below return.
        pPreview->reject();
    });
    Frame()->GetAction(ID_FILE_PRINT_PREVIEW)->trigger();
    EXPECT_EQ(ImageTag(), QStringLiteral("PREVIEW"));
    EXPECT_EQ(nShown, nPages);
    EXPECT_FALSE(bPrintingWhileShown);  // the pages are drawn before the window is up
    EXPECT_FALSE(g_bPrinting);
    EXPECT_FALSE(g_bPrintActive);
}

TEST_F(ViewReportTest, PrintPrintsThePagesChosenInThePrintDialog)
{
    EditGrid(QStringLiteral("PRINTED"));
    const QString strPdf = File(QStringLiteral("report.pdf"));
    QPrinter* pPrinter = m_pApp->GetPrinter();
    pPrinter->setOutputFormat(QPrinter::PdfFormat);
    pPrinter->setOutputFileName(strPdf);
    pPrinter->setPrintRange(QPrinter::PageRange);
    // The range includes both ends: pages 2 and 3 make the two PDF pages expected below.
    pPrinter->setFromTo(2, 3);
    int nMax = -1;
    WhenModal<QPrintDialog>([&](QPrintDialog* pDialog) {
        nMax = pDialog->maxPage();
        pDialog->accept();
    });
    Frame()->GetAction(ID_FILE_PRINT)->trigger();
    EXPECT_EQ(ImageTag(), QStringLiteral("PRINTED"));
    EXPECT_EQ(nMax, HReportPrinter::CountPages(Doc()->GetMemoryImage()));
    EXPECT_EQ(PdfPageCount(strPdf), 2);
    EXPECT_FALSE(g_bPrinting);
}

}  // namespace
