// Property pages and sheets: pages open when first shown, the sheet's OK stores exactly
// the pages that were opened, in page order; prompts go to the sheet's status bar.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "HDialogStatusBar.h"
#include "HDialogTemplate.h"
#include "HFormTestSupport.h"
#include "HFormatEdit.h"
#include "HItemCombo.h"
#include "HMainWindowLinks.h"
#include "HPropertyPage.h"
#include "HPropertySheet.h"

namespace {

using Image = std::array<BYTE, MEMORY_IMAGE_SIZE>;
using Log = std::vector<std::string>;

// The templates in this test share this one table, so the same control ids occur on several pages
// and a control has to be looked up through its page, not through the sheet. 4046 gets no item
// table; it is there as a second combo to send the focus to.
const HControlDef g_aControls[] = {
    {4040, HCTL_STATIC, "&Level", 7, 8, 40, 8, 0},
    {4043, HCTL_COMBO, nullptr, 50, 6, 60, 80, 0},
    {4041, HCTL_STATIC, "Count", 7, 24, 40, 8, 0},
    {4044, HCTL_EDIT, nullptr, 50, 22, 60, 12, 0},
    {4046, HCTL_COMBO, nullptr, 50, 40, 60, 80, 0},
};
// The tests rely on neighbouring entries being one apart: a single Key_Down has to turn a stored
// level of 2 into 3.
const HComboItemTable g_levels = {7, 8, "", 0, 10, "", 0};
const HEditFormat g_count = {0, 3, 0, 255, "%d", 1, 0, 0, ""};

// Page n keeps one byte at 200 + 2n (a level) and one at 201 + 2n (a count).
class HTestPage : public HPropertyPage {
public:
    // The page keeps a reference to the log, so the log must outlive it. pSheet may be null, for a
    // page that is used on its own.
    HTestPage(const HDialogTemplate& tpl, int n, BYTE* pImage, HPropertySheet* pSheet, Log& log)
        : HPropertyPage(tpl, pImage, pSheet), m_n(n), m_log(log)
    {
    }
    // Stays 0 on a page that was never shown, which is how a test tells the page opened first from
    // its neighbours.
    int m_nInitialHelp = 0;

protected:
    // Copies the page's two bytes into members; the SetData methods fill the controls from those
    // members, not from the image. Page 1 reads bytes 202 and 203.
    void AcquireData() override
    {
        Note("AcquireData");
        m_nLevel = GetMainMemory()[200 + 2 * m_n];
        m_nCount = GetMainMemory()[201 + 2 * m_n];
    }
    // SelectByData can find a level only in a table that is already set, so this has to run before
    // SetDataCombo.
    BOOL InitCombo() override
    {
        Note("InitCombo");
        GetCombo(4043)->SetItemTable(&g_levels, nullptr);
        return TRUE;
    }
    BOOL InitEdit() override
    {
        GetEdit(4044)->SetFormat(g_count);
        return TRUE;
    }
    void SetDataCombo() override { GetCombo(4043)->SelectByData(m_nLevel, 0); }
    void SetDataEdit() override { GetEdit(4044)->SetValue(m_nCount); }
    // The page has no check box. The log entry marks how far opening got, after AcquireData and
    // InitCombo.
    void SetDataCheck() override { Note("SetDataCheck"); }
    // Takes the selection into the member and leaves the image alone; the bytes change in
    // StoreData, which therefore has to come after the save steps.
    void SaveDataCombo() override
    {
        Note("SaveDataCombo");
        m_nLevel = GetCombo(4043)->GetSelectedData();
    }
    // Must also pick up a number typed without Enter, because the OK test leaves its edits
    // unconfirmed.
    void SaveDataEdit() override
    {
        Note("SaveDataEdit");
        m_nCount = static_cast<int>(GetEdit(4044)->GetValue());
    }
    void SaveDataCheck() override { Note("SaveDataCheck"); }
    // Writes back the same two bytes that AcquireData read and touches no others, so a whole-image
    // comparison shows which pages were stored. Page 2 writes 204 and 205.
    void StoreData() override
    {
        Note("StoreData");
        GetMainMemory()[200 + 2 * m_n] = static_cast<BYTE>(m_nLevel);
        GetMainMemory()[201 + 2 * m_n] = static_cast<BYTE>(m_nCount);
    }
    // Asks for the prompt of the level combo, so the sheet's status bar should read id 4043 right
    // after opening.
    void OnShowInitialHelp() override
    {
        ++m_nInitialHelp;
        OnSetFocusControl(4043);
    }

private:
    // The page number in front, as in "2:StoreData", lets several pages write to one log and still
    // shows the order between them.
    void Note(const char* psz) { m_log.push_back(std::to_string(m_n) + ":" + psz); }
    int m_n;
    Log& m_log;
    int m_nLevel = 0;
    int m_nCount = 0;
};

// The pages differ in id and caption but have equal sizes and controls, so a test result depends
// on the page number alone.
const HDialogTemplate g_aTemplates[3] = {
    {301, "First", 120, 60, g_aControls, static_cast<int>(std::size(g_aControls))},
    {302, "Second", 120, 60, g_aControls, static_cast<int>(std::size(g_aControls))},
    {303, "Third", 120, 60, g_aControls, static_cast<int>(std::size(g_aControls))},
};

// The repeating 0 to 4 gives the pages different starting values: level 0 and count 1 on page 0, 2
// and 3 on page 1, 4 and 0 on page 2. A record written to a neighbour's place would change the
// comparison.
Image MakeImage()
{
    Image image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<BYTE>(i % 5);
    return image;
}


// Member order matters here. Members are destroyed in reverse, so the pages go first, while the
// sheet, log and image they point to still exist. The pages hold addresses inside this object, so
// it has to stay where it was built.
struct Sheet {
    Image image = MakeImage();
    Log log;
    HPropertySheet sheet{QStringLiteral("Test Sheet")};
    std::unique_ptr<HTestPage> pages[3];
    Sheet()
    {
        for (int n = 0; n < 3; ++n) {
            // The unique_ptr owns the page; the sheet is handed a plain pointer.
            pages[n] = std::make_unique<HTestPage>(g_aTemplates[n], n, image.data(), &sheet, log);
            sheet.AddPage(pages[n].get());
        }
    }
    // Finds the tab widget by type, which works because the sheet has just one; the tests call it
    // while the sheet is up.
    QTabWidget* Tabs() { return sheet.findChild<QTabWidget*>(); }
};

}  // namespace

// Opens some tabs, edits the opened pages, presses OK, then compares both the order of the calls
// and the complete image with what the list of opened pages predicts.
TEST(HPropertySheet, OkStoresOnlyThePagesThatWereShownInPageOrder)
{
    struct Case {
        std::vector<int> visits;    // tabs the user opens after the first page
        std::vector<int> stored;    // pages whose records reach the image
    };
    // Page 0 is stored even with no visits, because the sheet opens on it. Visiting 2 and then 0
    // still stores 0 before 2, and coming back to page 1 does not store it twice.
    const Case aCases[] = {
        {{}, {0}},
        {{2, 0}, {0, 2}},
        {{1, 2, 1}, {0, 1, 2}},
    };
    for (const Case& c : aCases) {
        Sheet s;
        // A copy by value, so it keeps the old bytes while the pages write to s.image.
        const Image before = s.image;
        const int nResult = RunModal(s.sheet, [&] {
            // The visits come before the edits because a page has no controls until its tab is
            // first opened.
            for (int nTab : c.visits)
                s.Tabs()->setCurrentIndex(nTab);
            for (int n : c.stored) {
                QTest::keyClick(s.pages[n]->GetControl(4043), Qt::Key_Down);  // level + 1
                auto* pEdit = s.pages[n]->GetEdit(4044);
                // Without the selection the digits would be added to the count already shown
                // instead of replacing it.
                pEdit->selectAll();
                QTest::keyClicks(pEdit, QString::number(40 + n));  // no Enter
            }
            // Drops the entries made while the pages opened, so that what is left was logged by
            // OK.
            s.log.clear();
            s.sheet.GetOkButton()->click();
        });
        EXPECT_EQ(nResult, IDOK);
        Log expected;
        Image want = before;
        for (int n : c.stored) {
            // One page runs through its three save steps and its store before the next page
            // begins.
            for (const char* psz : {"SaveDataCombo", "SaveDataEdit", "SaveDataCheck", "StoreData"})
                expected.push_back(std::to_string(n) + ":" + psz);
            // For page 2 byte 204 goes from 4 to 5 and byte 205 from 0 to 42. Bytes of unopened
            // pages keep their value in want, so a stray store fails the comparison.
            want[200 + 2 * n] = static_cast<BYTE>(before[200 + 2 * n] + 1);
            want[201 + 2 * n] = static_cast<BYTE>(40 + n);
        }
        EXPECT_EQ(s.log, expected);
        EXPECT_TRUE(s.image == want);
        for (int n = 0; n < 3; ++n) {
            const bool bOpened = std::find(c.stored.begin(), c.stored.end(), n) != c.stored.end();
            // OK must not build the pages that were never opened just to store them.
            EXPECT_EQ(s.pages[n]->IsCreated() != FALSE, bOpened) << n;
        }
    }
}

// An edit is pending on an opened page when Cancel is pressed, so a store on the way out would
// show up in the log and in the image.
TEST(HPropertySheet, CancelStoresNothingAndEnterDoesNotClose)
{
    Sheet s;
    const Image before = s.image;
    bool bOpen = false;
    const int nResult = RunModal(s.sheet, [&] {
        s.Tabs()->setCurrentIndex(1);
        auto* pEdit = s.pages[1]->GetEdit(4044);
        pEdit->selectAll();
        QTest::keyClicks(pEdit, "9");
        // Enter is tried twice, in the edit and on the sheet itself, since a dialog can react to
        // the key in either place.
        QTest::keyClick(pEdit, Qt::Key_Return);
        QTest::keyClick(&s.sheet, Qt::Key_Return);
        // Lets a close that was merely queued take effect before the visibility is read.
        QCoreApplication::processEvents();
        bOpen = s.sheet.isVisible();
        s.log.clear();
        s.sheet.GetCancelButton()->click();
    });
    EXPECT_TRUE(bOpen);
    EXPECT_EQ(nResult, IDCANCEL);
    // Not even the save steps ran, so Cancel does not take the controls into the pages' members
    // either.
    EXPECT_TRUE(s.log.empty());
    EXPECT_TRUE(s.image == before);
}

TEST(HPropertySheet, TheFirstPageShowsItsFirstPromptOnceAndPromptsGoToTheSheet)
{
    // Stands in for the main window. The answer that matters here is IsAusCbModel, which makes
    // control 4044 show a different prompt.
    class FakeFrame : public HMainWindowLinks {
    public:
        BYTE* GetMainMemory() override { return nullptr; }
        QWidget* GetMainView() override { return nullptr; }
        BOOL IsAusCbModel() override { return TRUE; }
        int GetSignallingType() override { return 0; }
        void UpdateSignallingType() override {}
        void SetTagColumnRequest(int) override {}
        BOOL NewImage(int, int) override { return FALSE; }
    } frame;

    Sheet s;
    // Chosen before the run, so page 1 is the first to open and page 0 is never shown.
    s.sheet.SetActivePage(1);
    UINT nAfterOpen = 0;
    UINT nAusCb44 = 0, nAusCb46 = 0, nPlain44 = 0;
    QString strPrompt, strKeys;
    RunModal(s.sheet, [&] {
        // Whatever the sheet queued while opening has run before the prompt id is read.
        QCoreApplication::processEvents();
        nAfterOpen = s.sheet.GetStatusBar()->GetCurrentId();
        // The registration is global and frame is a local object, so it has to be withdrawn before
        // the test ends; otherwise later code would reach a destroyed frame.
        HMainLinks::Register(&frame);
        SendFocusIn(s.pages[1]->GetControl(4044));
        nAusCb44 = s.sheet.GetStatusBar()->GetCurrentId();
        strPrompt = s.sheet.GetStatusBar()->GetPromptText();
        strKeys = s.sheet.GetStatusBar()->GetKeyText();
        SendFocusIn(s.pages[1]->GetControl(4046));
        nAusCb46 = s.sheet.GetStatusBar()->GetCurrentId();
        HMainLinks::Register(nullptr);
        // The same control as before, now without a frame: the id returns to the control's own,
        // which shows that the frame is asked at each focus change.
        SendFocusIn(s.pages[1]->GetControl(4044));
        nPlain44 = s.sheet.GetStatusBar()->GetCurrentId();
        s.sheet.GetCancelButton()->click();
    });
    EXPECT_EQ(s.pages[0]->m_nInitialHelp, 0);
    EXPECT_EQ(s.pages[1]->m_nInitialHelp, 1);
    EXPECT_EQ(nAfterOpen, 4043u);
    // Under the AUS CB model 4044 is given another prompt id, while 4046 below keeps its own.
    EXPECT_EQ(nAusCb44, 61451u);
    EXPECT_EQ(strPrompt, "Call 2 Encode Code(ENC No.1 - 30)");
    EXPECT_EQ(strKeys, "<SELECT>");
    EXPECT_EQ(nAusCb46, 4046u);
    EXPECT_EQ(nPlain44, 4044u);
}

// SetMessageText changes the two panes and SetMessageString works by id, returning the id that was
// set before. The test follows both, first without and then with a status bar.
TEST(HPropertySheet, MessageTextsSplitIntoPromptAndKeys)
{
    HPropertySheet sheet(QStringLiteral("Texts"));
    EXPECT_FALSE(sheet.HasStatusBar());
    // This id is not remembered for later: once the bar exists, its current id is still 0.
    EXPECT_EQ(sheet.SetMessageString(7813), 0u);  // nothing to show on yet
    sheet.Create();
    ASSERT_TRUE(sheet.HasStatusBar());
    HDialogStatusBar* pBar = sheet.GetStatusBar();
    struct Case {
        QString text;
        QString prompt;
        QString keys;
    };
    // The first line goes to the prompt pane and the second to the key pane; a third line is
    // dropped. Without a line break the key pane is empty, whereas an empty text puts one blank
    // into both panes.
    const Case aCases[] = {
        {"Squelch Release Time(5 - 320 msec)\n<ENTER>", "Squelch Release Time(5 - 320 msec)", "<ENTER>"},
        {"One\nTwo\nThree", "One", "Two"},
        {"No keys", "No keys", ""},
        {"", " ", " "},
    };
    for (const Case& c : aCases) {
        EXPECT_EQ(sheet.SetMessageText(c.text), 0);
        EXPECT_EQ(pBar->GetPromptText(), c.prompt) << c.text.toStdString();
        EXPECT_EQ(pBar->GetKeyText(), c.keys) << c.text.toStdString();
    }
    EXPECT_EQ(pBar->GetCurrentId(), 0u);  // texts leave the prompt ids alone
    EXPECT_EQ(sheet.SetMessageString(7814), 0u);
    // The unknown id leaves the texts of 7814 standing but still becomes the current id, so the id
    // and the visible text can differ after such a call.
    EXPECT_EQ(sheet.SetMessageString(424242), 7814u);  // no such string: the panes stay
    EXPECT_EQ(pBar->GetPromptText(), "Power On Condition(Back Up/DW/Scan/Channel)");
    EXPECT_EQ(pBar->GetCurrentId(), 424242u);
}

// Checks the pane geometry with an empty message and with a long one, since the text can change
// how the panes share the width.
TEST(HPropertySheet, TheKeyPaneStandsWholeInsideTheSheet)
{
    Sheet s;
    s.sheet.Create();
    s.sheet.show();
    // Geometry counts only once the layout has run, so events are processed after showing and
    // again after each new text.
    QCoreApplication::processEvents();
    for (const char* pszText : {"", "Squelch Release Time(5 - 320 msec)\n<ENTER>"}) {
        s.sheet.SetMessageText(QString::fromUtf8(pszText));
        QCoreApplication::processEvents();
        const QStringList cut = PanesCutAtTheEdge(&s.sheet);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(", ")).toStdString();
    }
    s.sheet.hide();
}

// A report can read a page's controls without showing the page. The page is created with no sheet,
// read and destroyed, and the image must come through unchanged.
TEST(HPropertyPage, APageWithoutASheetOpensForReportsAndNeverTouchesAStatusBar)
{
    Image image = MakeImage();
    const Image before = image;
    Log log;
    {
        HTestPage page(g_aTemplates[0], 0, image.data(), nullptr, log);
        EXPECT_TRUE(page.Create());
        EXPECT_FALSE(page.isVisible());
        // Byte 200 of the test image is 0, and that level's text in the list carries two trailing
        // blanks.
        EXPECT_EQ(page.GetControlText(4043), "0  ");
        SendFocusIn(page.GetControl(4043));  // nothing to show it on, and no failure
        EXPECT_EQ(page.GetCaption(), "First");
    }
    // Checked after the page is gone, so the list also shows that its destructor neither saves nor
    // stores.
    EXPECT_EQ(log, Log({"0:AcquireData", "0:InitCombo", "0:SetDataCheck"}));
    EXPECT_TRUE(image == before);
}

// The opposite lifetime to the Sheet struct: here the sheet dies first. It has to let go of the
// page instead of deleting it, because the page is a local variable.
TEST(HPropertySheet, PagesOnTheCallersStackOutliveTheSheetSafely)
{
    Image image = MakeImage();
    Log log;
    HTestPage first(g_aTemplates[0], 0, image.data(), nullptr, log);
    {
        HPropertySheet sheet(QStringLiteral("Short"));
        sheet.AddPage(&first);
        sheet.Create();
        EXPECT_TRUE(first.IsCreated());
    }
    // The page has no parent left but keeps its controls and their contents, so it can still be
    // read.
    EXPECT_EQ(first.parentWidget(), nullptr);
    EXPECT_EQ(first.GetControlText(4043), "0  ");
}

TEST(HAlignPropertySheet, HasNoOkAndItsOnlyButtonReadsExit)
{
    Image image = MakeImage();
    Log log;
    HAlignPropertySheet sheet(QStringLiteral("Basic Alignment"));
    // Declared after the sheet and so destroyed before it.
    HTestPage page(g_aTemplates[0], 0, image.data(), &sheet, log);
    sheet.AddPage(&page);
    bool bOkShown = true;
    QString strExit;
    const int nResult = RunModal(sheet, [&] {
        // Has to be read during the run: isVisible is false for any child of a hidden window, so a
        // later check would pass without proving anything.
        bOkShown = sheet.GetOkButton()->isVisible();
        strExit = sheet.GetCancelButton()->text();
        sheet.GetCancelButton()->click();
    });
    EXPECT_FALSE(bOkShown);
    EXPECT_EQ(strExit, "Exit");
    EXPECT_EQ(nResult, IDCANCEL);
}

namespace {

// A page with a grid in place of its placeholder, a control its form hides and one its rules hide.
const HControlDef g_aLazyControls[] = {
    {4050, HCTL_STATIC, "&Mode", 7, 8, 40, 8, 0},
    {4051, HCTL_COMBO, nullptr, 50, 6, 60, 80, 0},
    {4052, HCTL_COMBO, nullptr, 50, 22, 60, 80, HCS_HIDDEN},
    {4053, HCTL_EDIT, nullptr, 50, 38, 60, 12, 0},
    {4054, HCTL_GRID, nullptr, 7, 54, 110, 40, 0},
};
// 4052 is hidden by its flag in the table and 4053 by the page's own code, so the two ways of
// hiding are tested side by side.
const HDialogTemplate g_lazyTemplate = {304, "Lazy", 120, 100, g_aLazyControls,
                                        static_cast<int>(std::size(g_aLazyControls))};

class HLazyPage : public HPropertyPage {
public:
    HLazyPage(BYTE* pImage, HPropertySheet* pSheet) : HPropertyPage(g_lazyTemplate, pImage, pSheet) {}

protected:
    BOOL InitGrid() override
    {
        // The table widget takes over id 4054, so later lookups by that id return it and not the
        // placeholder.
        Controls().Replace(4054, new QTableWidget(3, 2));
        return TRUE;
    }
    BOOL InitOther() override
    {
        // Runs while the page is being built. Showing the page afterwards must not bring the
        // control back.
        ShowControl(4053, FALSE);
        return TRUE;
    }
};

}  // namespace

// The second page is built while the sheet is already visible, so its controls need showing
// explicitly, without revealing the two that are meant to stay hidden.
TEST(HPropertySheet, APageBuiltWhenItsTabFirstOpensShowsWhatItsFormAndRulesShow)
{
    Image image = MakeImage();
    Log log;
    HPropertySheet sheet(QStringLiteral("Test Sheet"));
    HTestPage first(g_aTemplates[0], 0, image.data(), &sheet, log);
    HLazyPage lazy(image.data(), &sheet);
    sheet.AddPage(&first);
    sheet.AddPage(&lazy);
    std::vector<bool> shown;
    RunModal(sheet, [&] {
        QCoreApplication::processEvents();
        EXPECT_FALSE(lazy.IsCreated());
        sheet.findChild<QTabWidget*>()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        // A control that does not exist counts as not shown, so the missing case fails the
        // comparison instead of crashing.
        for (int nId : {4050, 4051, 4052, 4053, 4054})
            shown.push_back(lazy.GetControl(nId) && lazy.GetControl(nId)->isVisible());
        sheet.GetCancelButton()->click();
    });
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, true}));
    EXPECT_NE(qobject_cast<QTableWidget*>(lazy.GetControl(4054)), nullptr);
}

namespace {

// Pages of different sizes with captions that need more room than the smallest page gives.
const HDialogTemplate g_aCaptioned[3] = {
    {305, "Power On Password Settings", 60, 30, g_aControls, static_cast<int>(std::size(g_aControls))},
    {306, "Programming Password Settings", 120, 100, g_aControls, static_cast<int>(std::size(g_aControls))},
    {307, "Channel Switch Table", 90, 60, g_aControls, static_cast<int>(std::size(g_aControls))},
};

}  // namespace

// The sheet opens on the smallest page, 60 by 30, yet must already have room for the second one,
// 120 by 100. The test steps through the tabs and records sizes, tabs outside the bar and pages
// smaller than their form.
TEST(HPropertySheet, OpensAtTheSizeOfItsLargestPageWithEveryTabInSight)
{
    Image image = MakeImage();
    Log log;
    HPropertySheet sheet(QStringLiteral("Test Sheet"));
    std::unique_ptr<HTestPage> pages[3];
    for (int n = 0; n < 3; ++n) {
        pages[n] = std::make_unique<HTestPage>(g_aCaptioned[n], n, image.data(), &sheet, log);
        sheet.AddPage(pages[n].get());
    }
    std::vector<QSize> sizes;
    std::vector<std::string> hidden;
    std::vector<std::string> cramped;
    RunModal(sheet, [&] {
        QTabWidget* pTabs = sheet.findChild<QTabWidget*>();
        QTabBar* pBar = pTabs->tabBar();
        for (int i = 0; i < pTabs->count(); ++i) {
            pTabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            sizes.push_back(sheet.size());
            for (int j = 0; j < pTabs->count(); ++j) {
                // A tab that reaches past the bar's edge, as when the bar has to scroll, is
                // recorded by its caption.
                if (!pBar->rect().contains(pBar->tabRect(j)))
                    hidden.push_back(pTabs->tabText(j).toStdString());
            }
            HPropertyPage* pPage = pages[i].get();
            // The template's size is worked out for this page, so it can be compared with the
            // page's width and height.
            const QSize form = HDialogBuilder::FormSize(pPage, pPage->GetTemplate());
            if (pPage->width() < form.width() || pPage->height() < form.height())
                cramped.push_back(pPage->GetCaption().toStdString());
        }
        sheet.GetCancelButton()->click();
    });
    // A tab opened later neither grows the sheet nor finds its page short of its form.
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes[1], sizes[0]);
    EXPECT_EQ(sizes[2], sizes[0]);
    // front() is evaluated only when the check fails, and then the list has an entry.
    EXPECT_TRUE(cramped.empty()) << cramped.front();
    EXPECT_TRUE(hidden.empty()) << hidden.front();
}
