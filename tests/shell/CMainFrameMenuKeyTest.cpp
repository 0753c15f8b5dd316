// F10 and the menu bar from the keyboard, with real keys on the shown main window: wherever the
// focus is, F10 drops the first menu down, the arrows move through the menus, Esc leaves the
// bar and gives the focus back; the grid never gets F10 as a key, and a dialog gets nothing.
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>

#include "HAboutDialog.h"
#include "HQdFlexgrid.h"
#include "HShellTestSupport.h"
#include "HViewMessages.h"

namespace {

// Counts the F10 presses that reach a widget of the main window as a key of its own.
class HF10Counter : public QObject {
public:
    explicit HF10Counter(QWidget* pWindow) : m_pWindow(pWindow) { qApp->installEventFilter(this); }
    ~HF10Counter() override { qApp->removeEventFilter(this); }
    int Count() const { return m_nCount; }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_F10) {
            auto* pWidget = qobject_cast<QWidget*>(pObject);
            if (pWidget && pWidget->window() == m_pWindow)
                ++m_nCount;
        }
        return false;
    }

private:
    QWidget* m_pWindow;
    int m_nCount = 0;
};

class CMainFrameMenuKeyTest : public HShellTest {
protected:
    void SetUp() override
    {
        HShellTest::SetUp();
        AddDefaultFiles();
        ASSERT_TRUE(StartApp());
        Frame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    }

    QMenuBar* Bar() const { return Frame()->menuBar(); }
    HQdFlexgrid& Grid() const { return Frame()->GetView()->GetGrid(); }
    // The top menu of the bar by its title.
    QAction* Title(const char* pszText) const
    {
        for (QAction* pAction : Bar()->actions()) {
            if (pAction->text() == QLatin1String(pszText))
                return pAction;
        }
        ADD_FAILURE() << "no menu " << pszText;
        return nullptr;
    }
    static QAction* Item(QMenu* pMenu, const char* pszText)
    {
        for (QAction* pAction : pMenu->actions()) {
            if (pAction->text() == QLatin1String(pszText))
                return pAction;
        }
        ADD_FAILURE() << "no item " << pszText;
        return nullptr;
    }
    static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    // A key where the desktop sends it: the open menu, else the widget with the focus.
    static void Press(int nKey)
    {
        QWidget* pTarget = QApplication::activePopupWidget();
        if (pTarget == nullptr)
            pTarget = QApplication::focusWidget();
        ASSERT_NE(pTarget, nullptr);
        QTest::keyClick(pTarget, static_cast<Qt::Key>(nKey));
    }
    // The bar is left: no menu open, no title marked, the focus where it was before.
    void ExpectLeft(QWidget* pFocus)
    {
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(Bar()->activeAction(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), pFocus);
    }
};

TEST_F(CMainFrameMenuKeyTest, F10OpensTheMenusFromWhereverTheFocusIsAndEscGivesTheFocusBack)
{
    SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
    const HImage before = DocumentImage(Doc());
    QAction* pFile = Title("&File");
    QAction* pEdit = Title("&Edit");
    ASSERT_TRUE(pFile && pEdit);
    struct Case {
        const char* pszName;
        QWidget* pFocus;
    };
    const Case cases[] = {
        {"the channel grid", &Grid()},
        {"the group selector", Frame()->GetView()->GetGroupCombo()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        QWidget* pFocus = c.pFocus;
        ASSERT_NE(pFocus, nullptr);
        pFocus->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([pFocus] { return QApplication::focusWidget() == pFocus; }));
        HF10Counter f10(Frame());
        for (int nTime = 1; nTime <= 2; ++nTime) {
            SCOPED_TRACE(nTime);
            // The first menu drops down, its first item marked.
            Press(Qt::Key_F10);
            ASSERT_EQ(OpenMenu(), pFile->menu());
            EXPECT_EQ(Bar()->activeAction(), pFile);
            EXPECT_EQ(pFile->menu()->activeAction(), Item(pFile->menu(), "&New\tCtrl+N"));
            // Down moves within it, Right to the next menu and Left back.
            Press(Qt::Key_Down);
            EXPECT_EQ(pFile->menu()->activeAction(), Item(pFile->menu(), "&Open...\tCtrl+O"));
            Press(Qt::Key_Right);
            EXPECT_EQ(Bar()->activeAction(), pEdit);
            EXPECT_EQ(OpenMenu(), pEdit->menu());
            EXPECT_FALSE(pFile->menu()->isVisible());
            Press(Qt::Key_Left);
            EXPECT_EQ(OpenMenu(), pFile->menu());
            // Esc leaves the bar at once.
            Press(Qt::Key_Escape);
            ExpectLeft(pFocus);
        }
        EXPECT_EQ(f10.Count(), 0);
    }
    // Nothing was chosen, so nothing changed.
    SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
    EXPECT_EQ(FirstDifference(DocumentImage(Doc()), before), -1);
    EXPECT_EQ(m_messages.Count(), 0);

    // While a cell is being typed into, F10 goes to the menus, not into the cell.
    Grid().setFocus();
    Grid().SetRow(CQD71View::HEADER_ROWS);
    Grid().SetCol(3);
    QTest::keyClick(&Grid(), 'A');
    ASSERT_NE(Grid().GetEditor(), nullptr);
    {
        HF10Counter f10(Frame());
        QTest::keyClick(Grid().GetEditor(), Qt::Key_F10);
        EXPECT_EQ(OpenMenu(), pFile->menu());
        EXPECT_EQ(f10.Count(), 0);
        Press(Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

TEST_F(CMainFrameMenuKeyTest, EscInASubmenuClosesOnlyThatAndF10OrEscInAMenuOfTheBarLeavesIt)
{
    QAction* pView = Title("&View");
    ASSERT_NE(pView, nullptr);
    QMenu* pViewMenu = pView->menu();
    QAction* pItem = Item(pViewMenu, "&Item");
    ASSERT_TRUE(pItem && pItem->menu());
    Grid().setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == &Grid(); }));

    Press(Qt::Key_F10);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    ASSERT_EQ(OpenMenu(), pViewMenu);
    while (pViewMenu->activeAction() != pItem && pViewMenu->activeAction() != nullptr) {
        QAction* pWas = pViewMenu->activeAction();
        Press(Qt::Key_Down);
        ASSERT_NE(pViewMenu->activeAction(), pWas);
    }
    Press(Qt::Key_Right);
    ASSERT_EQ(OpenMenu(), pItem->menu());

    // Esc in the submenu goes back to the View menu, still open.
    Press(Qt::Key_Escape);
    EXPECT_EQ(OpenMenu(), pViewMenu);
    EXPECT_FALSE(pItem->menu()->isVisible());
    EXPECT_EQ(Bar()->activeAction(), pView);

    // F10 in an open submenu leaves the whole bar, as from a menu of the bar.
    Press(Qt::Key_Right);
    ASSERT_EQ(OpenMenu(), pItem->menu());
    Press(Qt::Key_F10);
    ExpectLeft(&Grid());
    EXPECT_FALSE(pViewMenu->isVisible());
    Press(Qt::Key_F10);
    EXPECT_EQ(OpenMenu(), Title("&File")->menu());
    Press(Qt::Key_F10);
    ExpectLeft(&Grid());

    // The menus reached through Alt, where the style walks the bar by key, are left by Esc
    // the same way.
    if (Bar()->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, Bar())) {
        QTest::keyClick(&Grid(), Qt::Key_Alt, Qt::AltModifier);
        ASSERT_TRUE(Bar()->hasFocus());
        Press(Qt::Key_Down);
        ASSERT_EQ(OpenMenu(), Title("&File")->menu());
        Press(Qt::Key_Escape);
        ExpectLeft(&Grid());
        EXPECT_FALSE(Bar()->hasFocus());
    }
}

TEST_F(CMainFrameMenuKeyTest, ADialogOverTheWindowGetsNothingFromF10)
{
    bool bSeen = false;
    WhenModal<HAboutDialog>([&](HAboutDialog* pDialog) {
        bSeen = true;
        ASSERT_TRUE(QTest::qWaitForWindowActive(pDialog));
        QWidget* pFocus = QApplication::focusWidget();
        QTest::keyClick(pFocus ? pFocus : pDialog, Qt::Key_F10);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(Bar()->activeAction(), nullptr);
        EXPECT_TRUE(pDialog->isVisible());
        pDialog->accept();
    });
    Frame()->OnCommand(ID_HELP_ABOUT);
    EXPECT_TRUE(bSeen);
}

}  // namespace
