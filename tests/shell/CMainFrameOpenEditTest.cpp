// A cell of the main window's grid still being typed into when the user gives a command: Save,
// a settings dialog from the menu, F2, closing the window. Each takes the typed text first, as
// Enter would have taken it, so what the command works on is what the cell shows; a text Enter
// refuses is refused, and Esc still throws the text away. All with real keys and clicks.
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <vector>

#include "HColumnGroups.h"
#include "HMainMenu.h"
#include "HQdFlexgrid.h"
#include "HShellTestSupport.h"
#include "HViewEditTest.h"
#include "HViewMessages.h"

using namespace HColumnGroups;
using HViewEditTest::Values;

namespace {

// A cell and the keys typed into it.
struct Typed {
    const char* pszName;
    int nRow;
    int nCol;
    const char* pszKeys;
};

// What a save left: the file, the modified flag (the write clears it, so a text taken only
// after the file was written leaves it set), the cell and the channel's values.
struct Outcome {
    HImage saved;
    BOOL bModified = FALSE;
    QString strCell;
    std::vector<int> values;
};

class CMainFrameOpenEditTest : public HShellTest {
protected:
    // A fresh run on the built-in image of a radio with a display (so with its groups and
    // tags): the window active, the grid focused, nothing modified.
    void Restart()
    {
        ClearFolder();
        AddDefaultFiles();
        HProfile::WriteProfileInt(QStringLiteral("End Status"), QStringLiteral("LCDType"), 1);
        ASSERT_TRUE(StartApp());
        ASSERT_FALSE(Grid().GetColHidden(COL_TAG));
        Frame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
        Grid().setFocus();
        m_messages.Clear();
        g_bModified = FALSE;
    }
    CQD71View* View() const { return Frame()->GetView(); }
    HQdFlexgrid& Grid() const { return View()->GetGrid(); }

    // A key where the keyboard sends it: the widget with the focus.
    template <class TKey>
    static void Press(TKey key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* pFocus = QApplication::focusWidget();
        ASSERT_NE(pFocus, nullptr);
        QTest::keyClick(pFocus, key, modifiers);
    }
    // The cell made current and the keys typed; its editor is open afterwards.
    void Type(const Typed& t)
    {
        Grid().SetRow(t.nRow);
        Grid().SetCol(t.nCol);
        for (const char* p = t.pszKeys; *p; ++p)
            ASSERT_NO_FATAL_FAILURE(Press(*p));
        // A drop-down opens with its list shown; the user closes the list and leaves the cell
        // with the entry it shows.
        if (auto* pCombo = qobject_cast<QComboBox*>(Grid().GetEditor()); pCombo && pCombo->view()->isVisible()) {
            QTest::keyClick(pCombo->view(), Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitFor([pCombo] { return !pCombo->view()->isVisible(); }));
            // The desktop gives the window back its activation when the list goes (the test
            // platform does not by itself).
            Frame()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
            ASSERT_EQ(QApplication::focusWidget(), pCombo);
        }
        ASSERT_TRUE(Grid().IsEditing()) << t.pszName;
    }
    // Ends the edit with the key (Enter or Esc) and waits for the editor to go.
    void EndWith(Qt::Key nKey)
    {
        ASSERT_NO_FATAL_FAILURE(Press(nKey));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Grid().IsEditing(); }));
    }
    // Ctrl+S on an untitled image: the save dialog is given a new file of the test's folder,
    // which the user agrees to create.
    Outcome SaveWithCtrlS(const Typed& t)
    {
        const QString strPath = File(QStringLiteral("saved.q71"));
        m_fileDialogs.Answer(strPath);
        m_messages.Answer(IDYES);
        Press(Qt::Key_S, Qt::ControlModifier);
        Outcome outcome;
        outcome.saved = ReadBytes(strPath);
        outcome.bModified = g_bModified;
        outcome.strCell = Grid().GetTextMatrix(t.nRow, t.nCol);
        outcome.values = Values(View()->GetChannels(), View()->RowChannel(t.nRow));
        EXPECT_EQ(outcome.saved.size(), static_cast<size_t>(MEMORY_IMAGE_SIZE)) << "nothing saved";
        EXPECT_FALSE(Grid().IsEditing());
        return outcome;
    }
    // The channel of the cell, and its values after the keys and Enter on a fresh run: in the
    // view, and in the image once the view is committed.
    struct AfterEnter {
        int nChannel = -1;
        std::vector<int> inView;
        std::vector<int> inImage;
    };
    void TypeAndEnter(const Typed& t, AfterEnter& after)
    {
        ASSERT_NO_FATAL_FAILURE(Restart());
        ASSERT_NO_FATAL_FAILURE(Type(t));
        ASSERT_NO_FATAL_FAILURE(EndWith(Qt::Key_Return));
        after.nChannel = View()->RowChannel(t.nRow);
        after.inView = Values(View()->GetChannels(), after.nChannel);
        SendViewMessage(View(), WM_SAVEDATA);
        after.inImage = ImageValues(Doc()->GetMemoryImage(), after.nChannel);
    }
    static std::vector<int> ImageValues(const BYTE* pImage, int nChannel)
    {
        HChannels channels;
        channels.Load(pImage);
        return Values(channels, nChannel);
    }
};

TEST_F(CMainFrameOpenEditTest, SavingWhileACellIsTypedIntoStoresWhatEnterWouldAndEscStillDropsIt)
{
    struct Case {
        Typed typed;
        // Enter changes the channel; else it refuses the text (or takes the entry the
        // drop-down already showed) and the cell keeps its value.
        bool bChanged;
    };
    const Case cases[] = {
        {{"tag", 2, COL_TAG, "ab!+1/x"}, true},
        {{"receive", 3, COL_RECEIVE, "146.5213"}, true},
        {{"transmit", 4, COL_TRANSMIT, "147,1"}, true},
        {{"decode CTCSS", 5, COL_DEC, "c88.5"}, true},
        {{"encode DCS", 6, COL_ENC, "d754n"}, true},
        {{"receive above the band", 3, COL_RECEIVE, "999"}, true},
        {{"zero frequency", 3, COL_RECEIVE, "0.0"}, false},
        {{"no frequency at all", 4, COL_TRANSMIT, ".,"}, false},
        {{"bandwidth drop-down", 2, COL_WN, "w"}, false},
    };
    // The image saved with nothing typed.
    ASSERT_NO_FATAL_FAILURE(Restart());
    const Typed none = {"nothing", 2, COL_TAG, ""};
    const HImage untouched = SaveWithCtrlS(none).saved;
    for (const Case& c : cases) {
        const Typed& t = c.typed;
        SCOPED_TRACE(t.pszName);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const QString strBefore = Grid().GetTextMatrix(t.nRow, t.nCol);
        ASSERT_NO_FATAL_FAILURE(Type(t));
        ASSERT_NO_FATAL_FAILURE(EndWith(Qt::Key_Return));
        const Outcome enter = SaveWithCtrlS(t);

        ASSERT_NO_FATAL_FAILURE(Restart());
        ASSERT_NO_FATAL_FAILURE(Type(t));
        const Outcome open = SaveWithCtrlS(t);
        EXPECT_EQ(FirstDifference(open.saved, enter.saved), -1);
        EXPECT_EQ(open.bModified, enter.bModified);
        EXPECT_EQ(open.strCell, enter.strCell);
        EXPECT_EQ(open.values, enter.values);
        if (c.bChanged) {
            EXPECT_NE(FirstDifference(enter.saved, untouched), -1) << "Enter changed nothing";
        } else {
            EXPECT_EQ(FirstDifference(open.saved, untouched), -1);
            EXPECT_EQ(open.strCell, strBefore);
        }

        ASSERT_NO_FATAL_FAILURE(Restart());
        ASSERT_NO_FATAL_FAILURE(Type(t));
        ASSERT_NO_FATAL_FAILURE(EndWith(Qt::Key_Escape));
        const Outcome esc = SaveWithCtrlS(t);
        EXPECT_EQ(FirstDifference(esc.saved, untouched), -1);
        EXPECT_EQ(esc.strCell, strBefore);
        EXPECT_FALSE(esc.bModified);
    }
}

TEST_F(CMainFrameOpenEditTest, F2AndASettingsDialogFromTheMenuSeeTheTypedCellAsEnterLeavesIt)
{
    const Typed typed = {"tag", 3, COL_TAG, "ab12"};
    AfterEnter expected;
    ASSERT_NO_FATAL_FAILURE(TypeAndEnter(typed, expected));

    // F2 while typing: the text stays with the channel of the group it was typed in, and the
    // grid goes on to the next group.
    ASSERT_NO_FATAL_FAILURE(Restart());
    const int nChannel = expected.nChannel;
    const int nNext = View()->GetChannels().GetNextEnabledGroup(0);
    ASSERT_NE(nNext, 0);
    ASSERT_EQ(View()->GetCurrentGroup(), 0);
    ASSERT_NO_FATAL_FAILURE(Type(typed));
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_F2));
    EXPECT_EQ(View()->GetCurrentGroup(), nNext);
    EXPECT_FALSE(Grid().IsEditing());
    EXPECT_EQ(Values(View()->GetChannels(), nChannel), expected.inView);
    EXPECT_TRUE(g_bModified);

    // A settings dialog chosen from the menu with the mouse: the menu leaves the keyboard focus
    // in the cell's editor, and the dialog gets the image with the typed tag in it.
    ASSERT_NO_FATAL_FAILURE(Restart());
    QMenuBar* pBar = Frame()->menuBar();
    QAction* pCommon = nullptr;
    for (QAction* pAction : pBar->actions()) {
        if (pAction->text() == QLatin1String("&Common"))
            pCommon = pAction;
    }
    ASSERT_NE(pCommon, nullptr);
    QAction* pMisc = Frame()->GetAction(ID_COMMON_MISC);
    ASSERT_NE(pMisc, nullptr);
    ASSERT_NO_FATAL_FAILURE(Type(typed));
    QWidget* pEditor = Grid().GetEditor();
    QTest::mouseClick(pBar, Qt::LeftButton, {}, pBar->actionGeometry(pCommon).center());
    ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_EQ(QApplication::focusWidget(), pEditor);
    std::vector<int> dialogGot;
    bool bShown = false;
    WhenModal<QDialog>([&](QDialog* pDialog) {
        bShown = true;
        dialogGot = ImageValues(Doc()->GetMemoryImage(), nChannel);
        pDialog->reject();
    });
    QTest::mouseClick(pMenu, Qt::LeftButton, {}, pMenu->actionGeometry(pMisc).center());
    ASSERT_TRUE(QTest::qWaitFor([&bShown] { return bShown; }));
    EXPECT_EQ(dialogGot, expected.inImage);
    EXPECT_TRUE(g_bModified);
    EXPECT_FALSE(Grid().IsEditing());
}

TEST_F(CMainFrameOpenEditTest, ClosingWithOnlyATypedCellAsksTheSaveQuestion)
{
    const Typed typed = {"tag", 2, COL_TAG, "xy9"};
    AfterEnter expected;
    ASSERT_NO_FATAL_FAILURE(TypeAndEnter(typed, expected));
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_NO_FATAL_FAILURE(Type(typed));
    ASSERT_FALSE(g_bModified);
    const int nChannel = expected.nChannel;
    // Cancel keeps the program running, with the text taken into its channel.
    m_messages.Answer(IDCANCEL);
    Frame()->close();
    EXPECT_EQ(m_messages.Texts(), QStringList{MessageText(146)});
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_TRUE(g_bModified);
    EXPECT_FALSE(Grid().IsEditing());
    EXPECT_EQ(Values(View()->GetChannels(), nChannel), expected.inView);
    // Yes saves it: the user names a new file and agrees to create it.
    m_messages.Clear();
    m_messages.Answer(IDYES);
    m_messages.Answer(IDYES);
    const QString strPath = File(QStringLiteral("closed.q71"));
    m_fileDialogs.Answer(strPath);
    Frame()->close();
    EXPECT_EQ(m_messages.Texts().value(0), MessageText(146));
    EXPECT_FALSE(Frame()->isVisible());
    HImage saved = ReadBytes(strPath);
    ASSERT_EQ(saved.size(), static_cast<size_t>(MEMORY_IMAGE_SIZE));
    EXPECT_EQ(ImageValues(saved.data(), nChannel), expected.inImage);
}

}  // namespace
