// Editing the channels in the main view's grid, through the grid widget itself: typing into the
// cells, the drop-downs, Enter, Space, the double-click and F3, the pickers, the hot keys, the
// modified flag, and what reaches the image.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

#include "CQD71View.h"
#include "HColumnGroups.h"
#include "HFileDataDialog.h"
#include "HGridTestImage.h"
#include "HHelpService.h"
#include "HImageMap.h"
#include "HListSelectDialog.h"
#include "HMiscData.h"
#include "HProfile.h"
#include "HQdFlexgrid.h"
#include "HShellTestSupport.h"
#include "HTempDir.h"
#include "HToneSelectDialog.h"
#include "HValueListDialog.h"
#include "HViewEditTest.h"
#include "HViewMessages.h"

using namespace HViewEditTest;

namespace {

class CQD71ViewEditTest : public HViewEditFixture {
protected:
    // A key as the keyboard sends it: to whatever has the focus at that moment.
    template <class TKey>
    void Press(TKey key)
    {
        QWidget* pFocus = QApplication::focusWidget();
        ASSERT_NE(pFocus, nullptr);
        QTest::keyClick(pFocus, key);
    }
    void ClickCell(int r, int c)
    {
        Grid().scrollToItem(Grid().item(r - 2, c));
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Grid().visualItemRect(Grid().item(r - 2, c)).center());
    }
    // Committed, the image holds what the same changes made on the channel table give, and the
    // tag's own bytes of the channel are the typed text.
    void ExpectCommitted(HChannels& expected, int nTagChannel, const QByteArray& tag)
    {
        SendViewMessage(m_pView.get(), WM_SAVEDATA);
        Image model = m_original;
        expected.Save(model.data());
        EXPECT_EQ(FirstDifference(m_image, model), -1);
        const BYTE* pTag =
            m_image.data() + HImageMap::ChannelRecordOffset(nTagChannel) + HImageMap::CHANNEL_NAME_OFFSET;
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(pTag), tag.size()), tag);
    }
    // The user clicks the cell, types the keys and presses Enter.
    void ClickTypeEnter(int r, int c, const char* pszKeys)
    {
        ClickCell(r, c);
        for (const char* p = pszKeys; *p; ++p)
            ASSERT_NO_FATAL_FAILURE(Press(*p));
        ASSERT_TRUE(Grid().IsEditing()) << pszKeys;
        ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Return));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Grid().IsEditing(); })) << pszKeys;
    }
};

// Types the keys into the grid's current cell as the keyboard sends them: to the grid until a
// key opens the cell's editor, then to the editor; Enter ends the edit.
void TypeInCell(HQdFlexgrid& grid, const char* pszKeys)
{
    for (const char* p = pszKeys; *p; ++p)
        QTest::keyClick(grid.GetEditor() ? grid.GetEditor() : &grid, *p);
    auto* pEdit = qobject_cast<QLineEdit*>(grid.GetEditor());
    ASSERT_NE(pEdit, nullptr) << pszKeys;
    QTest::keyClick(pEdit, Qt::Key_Return);
    // Enter ends the edit from the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&grid] { return !grid.IsEditing(); })) << pszKeys;
}

}  // namespace

TEST_F(CQD71ViewEditTest, TypingIntoEachKindOfCellReachesTheImage)
{
    Open(HRadio());
    HChannels expected;
    expected.Load(m_image.data());
    struct Case {
        const char* name;
        int row;
        int col;
        const char* keys;     // typed; empty for the drop-downs and checks
        const char* cell;
        std::function<void(HChannels&, int)> change;
    };
    const Case cases[] = {
        // The tag takes letters upper-cased and a few signs; "!" and "," are dropped, and it
        // holds eight characters.
        {"tag", 4, 3, "ab!+1/x,yzq", "AB+1/XYZ",
         [](HChannels& c, int n) { c.SetChannelText(n, CH_TAG, QStringLiteral("AB+1/XYZ")); }},
        {"receive", 5, 4, "146a.52", "146.52000",
         [](HChannels& c, int n) { c.SetChannelDataText(n, CH_RX_FREQUENCY, QStringLiteral("146.52")); }},
        {"transmit", 6, 5, "147,1", "147.10000",
         [](HChannels& c, int n) { c.SetChannelDataText(n, CH_TX_FREQUENCY, QStringLiteral("147.1")); }},
        // "d" gives the whole prefix; a fourth digit is dropped, the polarity letters follow.
        {"decode DCS", 7, 6, "d0238 b", "D-023 B",
         [](HChannels& c, int n) { c.SetChannelDataText(n, CH_DEC_KIND, QStringLiteral("D-023 B")); }},
        // Nothing but "C" or "D" starts a tone.
        {"encode CTCSS", 8, 7, "x-c88.5", "C- 88.5",
         [](HChannels& c, int n) { c.SetChannelDataText(n, CH_ENC_KIND, QStringLiteral("C-88.5")); }},
    };
    for (const Case& c : cases) {
        g_bModified = FALSE;
        const int ch = m_pView->RowChannel(c.row);
        Current(c.row, c.col);
        TypeInCell(Grid(), c.keys);
        c.change(expected, ch);
        EXPECT_EQ(Cell(c.row, c.col), QString::fromLatin1(c.cell)) << c.name;
        EXPECT_EQ(Values(m_pView->GetChannels(), ch), Values(expected, ch)) << c.name;
        EXPECT_TRUE(g_bModified) << c.name;
    }

    // The drop-downs: opened by typing (not by Enter or a click, which mark the image by
    // themselves), the entry chosen with the keys.
    struct Combo { int row; int col; int item; int value; const char* cell; };
    for (const Combo& c : {Combo{9, 2, CH_BANDWIDTH, 2, "W4"}, Combo{10, 17, CH_BUSY_LOCKOUT, 1, "BC"}}) {
        g_bModified = FALSE;
        Current(c.row, c.col);
        QTest::keyClick(&Grid(), 'w');
        auto* pCombo = qobject_cast<QComboBox*>(Grid().GetEditor());
        ASSERT_NE(pCombo, nullptr) << c.col;
        ASSERT_TRUE(pCombo->view()->isVisible()) << c.col;
        for (int i = 0; i < c.value; ++i)
            QTest::keyClick(pCombo->view(), Qt::Key_Down);
        QTest::keyClick(pCombo->view(), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Grid().IsEditing(); })) << c.col;
        const int ch = m_pView->RowChannel(c.row);
        expected.SetChannelData(ch, c.item, c.value);
        EXPECT_EQ(Cell(c.row, c.col), QString::fromLatin1(c.cell)) << c.col;
        EXPECT_EQ(Values(m_pView->GetChannels(), ch), Values(expected, ch)) << c.col;
        EXPECT_TRUE(g_bModified) << c.col;
    }

    // A check cell is not typed into: Space sets it.
    Current(11, 24);
    QTest::keyClick(&Grid(), 'v');
    EXPECT_FALSE(Grid().IsEditing());
    QTest::keyClick(&Grid(), Qt::Key_Space);
    expected.SetChannelData(9, CH_FLAT_AF, 1);
    EXPECT_EQ(Cell(11, 24), QStringLiteral(" "));

    ExpectCommitted(expected, 2, "AB+1/XYZ");
    EXPECT_NE(FirstDifference(m_image, m_original), -1);
}

TEST_F(CQD71ViewEditTest, RefusedTypingChangesNothing)
{
    Open(HRadio());
    const std::vector<int> before = Values(m_pView->GetChannels(), 3);
    const QString strFrequency = Cell(5, 4);
    // No frequency in the text.
    Current(5, 4);
    TypeInCell(Grid(), ".,");
    EXPECT_EQ(Values(m_pView->GetChannels(), 3), before);
    EXPECT_EQ(Cell(5, 4), strFrequency);
    // Cells that are never typed into, and a channel not in use.
    for (int col : {1, 9, 12, 14, 16, 18, 19, 20}) {
        Current(5, col);
        QTest::keyClick(&Grid(), '1');
        EXPECT_FALSE(Grid().IsEditing()) << col;
    }
    m_pView->GetChannels().SetChannelData(3, CH_IN_USE, 0);
    Current(5, 3);
    QTest::keyClick(&Grid(), 'a');
    EXPECT_FALSE(Grid().IsEditing());
}

TEST_F(CQD71ViewEditTest, AStrayKeyThenAClickElsewhereKeepsTheCell)
{
    Open(HRadio());
    // A key each typed column refuses as the first one; then the user clicks another cell.
    struct Case { int row; int col; char key; };
    for (const Case& c : {Case{4, 3, '!'}, Case{5, 4, 'x'}, Case{6, 5, '-'}, Case{7, 6, '5'}, Case{8, 7, 'x'}}) {
        const int ch = m_pView->RowChannel(c.row);
        const std::vector<int> before = Values(m_pView->GetChannels(), ch);
        const QString strCell = Cell(c.row, c.col);
        Current(c.row, c.col);
        QTest::keyClick(&Grid(), c.key);
        EXPECT_FALSE(Grid().IsEditing()) << c.col;
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {},
                          Grid().visualItemRect(Grid().item(c.row + 1 - 2, 0)).center());
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Grid().IsEditing(); })) << c.col;
        EXPECT_EQ(Cell(c.row, c.col), strCell) << c.col;
        EXPECT_EQ(Values(m_pView->GetChannels(), ch), before) << c.col;
    }
    SendViewMessage(m_pView.get(), WM_SAVEDATA);
    EXPECT_EQ(FirstDifference(m_image, m_original), -1);
}

TEST_F(CQD71ViewEditTest, EnterSpaceAndDoubleClick)
{
    Open(HRadio());
    HChannels& channels = m_pView->GetChannels();
    // Enter edits the tag as it stands; on a toggled value it opens nothing.
    g_bModified = FALSE;
    Current(4, 3);
    QTest::keyClick(&Grid(), Qt::Key_Return);
    ASSERT_TRUE(Grid().IsEditing());
    EXPECT_EQ(Grid().GetEditText(), QStringLiteral("CHAN-003"));
    EXPECT_TRUE(g_bModified);
    QTest::keyClick(Grid().GetEditor(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Grid().IsEditing(); }));
    Current(4, 9);
    QTest::keyClick(&Grid(), Qt::Key_Return);
    EXPECT_FALSE(Grid().IsEditing());
    EXPECT_EQ(Cell(4, 9), QStringLiteral("H"));

    // Space toggles the current column of every selected row; the selection stays.
    Select(7, 13, 11);
    g_bModified = FALSE;
    QTest::keyClick(&Grid(), Qt::Key_Space);
    for (int ch = 5; ch <= 9; ++ch)
        EXPECT_EQ(channels.GetChannelData(ch, CH_TOT), 1) << ch;
    EXPECT_EQ(channels.GetChannelData(4, CH_TOT), 0);
    EXPECT_EQ(channels.GetChannelData(10, CH_TOT), 0);
    EXPECT_TRUE(g_bModified);
    EXPECT_EQ(Selection(), (std::vector<int>{7, 13, 11, 13}));
    EXPECT_EQ(Grid().GetRow(), 7);
    EXPECT_EQ(m_pView->GetCurrentChannel(), 5);

    // Double-clicks: the power level advances, transmit off hides the frequency, the first
    // channel can never be switched off, another one can.
    g_bModified = FALSE;
    DoubleClick(3, 9);
    EXPECT_EQ(Cell(3, 9), QStringLiteral("L"));
    EXPECT_TRUE(g_bModified);
    DoubleClick(3, 5);
    EXPECT_EQ(Cell(3, 5), QStringLiteral("---.-----"));
    EXPECT_EQ(channels.GetChannelData(1, CH_TX_OFF), 1);
    DoubleClick(2, 0);
    EXPECT_TRUE(channels.ChannelIsEnable(0));
    DoubleClick(3, 0);
    EXPECT_FALSE(channels.ChannelIsEnable(1));
    EXPECT_EQ(Grid().GetCellForeColor(3, 4), CQD71View::COLOR_NOT_IN_USE);
    // Nothing else of a channel not in use changes; its number brings it back.
    DoubleClick(3, 9);
    EXPECT_EQ(Cell(3, 9), QStringLiteral("L"));
    EXPECT_FALSE(Grid().IsEditing());
    DoubleClick(3, 0);
    EXPECT_TRUE(channels.ChannelIsEnable(1));
    // A double-click on the tag edits it in place.
    DoubleClick(6, 3);
    EXPECT_TRUE(Grid().IsEditing());
    Grid().EndEdit(FALSE);

    // On a header row nothing happens and the current cell stays.
    const std::vector<int> values = Values(channels, 4);
    Current(6, 9);
    QWidget* pHeader = Grid().horizontalHeader()->viewport();
    const int x = Grid().horizontalHeader()->sectionViewportPosition(9) + 3;
    QTest::mouseDClick(pHeader, Qt::LeftButton, {}, QPoint(x, Grid().HeaderRowHeight() + 3));
    EXPECT_EQ(Values(channels, 4), values);
    EXPECT_EQ(Grid().GetRow(), 6);
    EXPECT_EQ(Grid().GetCol(), 9);
}

TEST_F(CQD71ViewEditTest, PriorityMovesFromChannelToChannel)
{
    Open(HRadio());
    HChannels& channels = m_pView->GetChannels();
    DoubleClick(4, 1);
    EXPECT_EQ(channels.GetPriorityChannel(0), 2);
    EXPECT_EQ(Cell(4, 1), QStringLiteral(" "));
    // Another channel takes it over; the first one's cell is cleared, and the row stays.
    Current(8, 1);
    QTest::keyClick(&Grid(), Qt::Key_Space);
    EXPECT_EQ(channels.GetPriorityChannel(0), 6);
    EXPECT_EQ(Cell(4, 1), QStringLiteral("-"));
    EXPECT_EQ(Cell(8, 1), QStringLiteral(" "));
    EXPECT_EQ(Grid().GetRow(), 8);
    // Space over several rows gives it to the first of them only; again on it clears it.
    Select(5, 1, 9);
    QTest::keyClick(&Grid(), Qt::Key_Space);
    EXPECT_EQ(channels.GetPriorityChannel(0), 3);
    QTest::keyClick(&Grid(), Qt::Key_Space);
    EXPECT_EQ(channels.GetPriorityChannel(0), -1);
}

TEST_F(CQD71ViewEditTest, F3FlipsTheDcsPolarity)
{
    Open(HRadio());
    HChannels& channels = m_pView->GetChannels();
    channels.SetChannelDataText(2, CH_DEC_KIND, QStringLiteral("D-023 N"));
    channels.SetChannelDataText(2, CH_ENC_KIND, QStringLiteral("D-023 N"));
    channels.SetChannelDataText(3, CH_DEC_KIND, QStringLiteral("C-67.0"));
    m_pView->SetRowData(4, 2);
    m_pView->SetRowData(5, 3);
    Current(4, 6);
    for (const char* text : {"D-023 I", "D-023 B", "D-023 N"}) {
        g_bModified = FALSE;
        QTest::keyClick(&Grid(), Qt::Key_F3);
        EXPECT_EQ(Cell(4, 6), QString::fromLatin1(text));
        EXPECT_TRUE(g_bModified);
    }
    Current(4, 7);
    QTest::keyClick(&Grid(), Qt::Key_F3);
    EXPECT_EQ(Cell(4, 7), QStringLiteral("D-023 I"));
    EXPECT_EQ(Cell(4, 6), QStringLiteral("D-023 N"));
    // A CTCSS tone has no polarity.
    const std::vector<int> before = Values(channels, 3);
    Current(5, 6);
    QTest::keyClick(&Grid(), Qt::Key_F3);
    EXPECT_EQ(Values(channels, 3), before);
    EXPECT_EQ(Cell(5, 6), QStringLiteral("C- 67.0"));
}

TEST_F(CQD71ViewEditTest, SpaceStepsTheToneKindAndArtsFollowsDcs)
{
    Open(HRadio());
    HChannels& channels = m_pView->GetChannels();
    channels.SetChannelDataText(2, CH_DEC_KIND, QStringLiteral("D-023 N"));
    channels.SetChannelData(2, CH_ARTS, 1);
    m_pView->SetRowData(4, 2);
    ASSERT_EQ(Cell(4, 23), QStringLiteral(" "));
    // DCS goes on to none: the channel has no DCS code left, so no ARTS either.
    Current(4, 6);
    QTest::keyClick(&Grid(), Qt::Key_Space);
    EXPECT_EQ(Cell(4, 6), QStringLiteral("-----"));
    EXPECT_EQ(Cell(4, 7), QStringLiteral("-----"));
    EXPECT_EQ(Cell(4, 23), QStringLiteral("-"));
    QTest::keyClick(&Grid(), Qt::Key_Space);
    EXPECT_EQ(Cell(4, 6), QStringLiteral("C- 67.0"));
}

TEST_F(CQD71ViewEditTest, TonePickersFromTheGrid)
{
    Open(HRadio());
    HChannels& channels = m_pView->GetChannels();
    channels.SetChannelDataText(2, CH_DEC_KIND, QStringLiteral("C-88.5"));
    m_pView->SetRowData(4, 2);

    // Enter on the decode tone: the CTCSS list with the tone selected; the encode tone follows.
    HPickerShown shown;
    ChooseInNext<HToneSelectDialog>(shown, 1000);
    Current(4, 6);
    g_bModified = FALSE;
    QTest::keyClick(&Grid(), Qt::Key_Return);
    EXPECT_EQ(shown.strTitle, QStringLiteral("CTCSS frequency"));
    EXPECT_EQ(shown.nSelected, 885);
    EXPECT_EQ(Cell(4, 6), QStringLiteral("C-100.0"));
    EXPECT_EQ(Cell(4, 7), QStringLiteral("C-100.0"));
    EXPECT_TRUE(g_bModified);

    // Enter on a channel without a tone opens nothing.
    Current(5, 7);
    QTest::keyClick(&Grid(), Qt::Key_Return);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(Grid().IsEditing());

    // Cancel keeps the tone.
    WhenModal<HToneSelectDialog>([](HToneSelectDialog* pDialog) { Cancel(pDialog); });
    Current(4, 7);
    QTest::keyClick(&Grid(), Qt::Key_Return);
    EXPECT_EQ(Cell(4, 7), QStringLiteral("C-100.0"));
}

TEST_F(CQD71ViewEditTest, ArtsAsksForItsDcsCode)
{
    struct Case { int mode; const char* dec; const char* enc; };
    const Case cases[] = {{0, "D-754 N", "D-754 N"}, {1, "D-754 N", "-----"}, {2, "-----", "D-754 N"}};
    for (const Case& c : cases) {
        Open(HRadio());
        SetArtsMode(c.mode);
        HPickerShown shown;
        ChooseInNext<HToneSelectDialog>(shown, 0754);
        Current(4, 23);
        QTest::keyClick(&Grid(), Qt::Key_Space);
        EXPECT_EQ(shown.strTitle, QStringLiteral("DCS code")) << c.mode;
        EXPECT_EQ(shown.nSelected, 023) << c.mode;
        EXPECT_EQ(Cell(4, 23), QStringLiteral(" ")) << c.mode;
        EXPECT_EQ(Cell(4, 6), QString::fromLatin1(c.dec)) << c.mode;
        EXPECT_EQ(Cell(4, 7), QString::fromLatin1(c.enc)) << c.mode;
    }
    // Cancel keeps DCS 023, and ARTS.
    WhenModal<HToneSelectDialog>([](HToneSelectDialog* pDialog) { Cancel(pDialog); });
    Current(5, 23);
    QTest::keyClick(&Grid(), Qt::Key_Space);
    EXPECT_EQ(Cell(5, 7), QStringLiteral("D-023 N"));
    EXPECT_EQ(Cell(5, 23), QStringLiteral(" "));
    // Switching ARTS off asks nothing.
    QTest::keyClick(&Grid(), Qt::Key_Space);
    EXPECT_EQ(Cell(5, 23), QStringLiteral("-"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(CQD71ViewEditTest, SquelchAndSignallingNumberPickers)
{
    Open(HRadio());
    HChannels& channels = m_pView->GetChannels();
    // The squelch picker comes once for a selection, for its first row.
    {
        HModalAnswers<HListSelectDialog> answers([](HListSelectDialog* pDialog) { Choose(pDialog, 7); });
        Select(5, 14, 8);
        QTest::keyClick(&Grid(), Qt::Key_Space);
        EXPECT_EQ(answers.Count(), 1);
    }
    EXPECT_EQ(Cell(5, 14), QStringLiteral("7"));
    EXPECT_EQ(Cell(6, 14), QStringLiteral("0"));

    // The number picker is titled by the signalling type; none without a type.
    struct Case { int type; const char* title; int value; const char* cell; };
    const Case cases[] = {{2, "Signaling Number", 16, "16"}, {3, "Paging Number", 0, "-"}};
    for (const Case& c : cases) {
        channels.SetChannelData(2, CH_SIG_TYPE, c.type);
        channels.SetChannelData(2, CH_SIG_NUMBER, 1);
        m_pView->SetRowData(4, 2);
        HPickerShown shown;
        ChooseInNext<HValueListDialog>(shown, c.value);
        DoubleClick(4, 19);
        EXPECT_EQ(shown.strTitle, QString::fromLatin1(c.title)) << c.type;
        EXPECT_EQ(Cell(4, 19), QString::fromLatin1(c.cell)) << c.type;
    }
    channels.SetChannelData(2, CH_SIG_TYPE, 0);
    m_pView->SetRowData(4, 2);
    DoubleClick(4, 19);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(Grid().IsEditing());
}

TEST_F(CQD71ViewEditTest, AusCbGroupKeepsItsFixedValues)
{
    Open(HGridTestImage::AusCbRadio());
    ASSERT_TRUE(m_pView->IsAusCbGroup());
    HChannels& channels = m_pView->GetChannels();
    const std::vector<int> before = Values(channels, 0);
    // Frequencies are not edited, W/N does not open, and TOT stays.
    DoubleClick(2, 4);
    Current(2, 4);
    QTest::keyClick(&Grid(), '1');
    QTest::keyClick(&Grid(), Qt::Key_Return);
    EXPECT_FALSE(Grid().IsEditing());
    DoubleClick(2, 2);
    Current(2, 2);
    QTest::keyClick(&Grid(), Qt::Key_Space);
    DoubleClick(2, 13);
    EXPECT_FALSE(Grid().IsEditing());
    EXPECT_EQ(Values(channels, 0), before);

    // The table tone of the 9th channel is fixed; the others step and pick.
    channels.SetChannelData(8, CH_TABLE_KIND, TONE_CTCSS);
    channels.SetChannelData(8, CH_TABLE_NUMBER, 3);
    m_pView->SetRowData(10, 8);
    Current(10, 8);
    QTest::keyClick(&Grid(), Qt::Key_Space);
    EXPECT_EQ(channels.GetChannelData(8, CH_TABLE_KIND), TONE_CTCSS);

    channels.SetChannelData(1, CH_TABLE_KIND, TONE_CTCSS);
    channels.SetChannelData(1, CH_TABLE_NUMBER, 3);
    m_pView->SetRowData(3, 1);
    HPickerShown shown;
    ChooseInNext<HToneSelectDialog>(shown, 1000);
    Current(3, 8);
    QTest::keyClick(&Grid(), Qt::Key_Return);
    EXPECT_EQ(shown.strTitle, QStringLiteral("CTCSS Frequency Table"));
    EXPECT_EQ(shown.nSelected, 719);
    EXPECT_EQ(channels.GetChannelData(1, CH_TABLE_NUMBER), 13);
    EXPECT_EQ(Cell(3, 8), QStringLiteral("C-100.0"));
}

TEST_F(CQD71ViewEditTest, HotKeys)
{
    Open(HRadio());
    // F1: the grid's help context plus the column.
    std::vector<UINT> contexts;
    HPlatform::SetHelpHook([&](const QString&, UINT nContext) { contexts.push_back(nContext); });
    Current(3, 4);
    QTest::keyClick(&Grid(), Qt::Key_F1);
    HPlatform::SetHelpHook({});
    EXPECT_EQ(contexts, (std::vector<UINT>{0x806503F8u}));

    // F2: the next group in use, from the last one back to the first; from the group selector too.
    for (int nGroup : {1, 2, 3, 0}) {
        QTest::keyClick(&Grid(), Qt::Key_F2);
        EXPECT_EQ(m_pView->GetCurrentGroup(), nGroup);
        EXPECT_EQ(m_pView->GetSelectedGroup(), nGroup);
    }
    QTest::keyClick(m_pView->GetGroupCombo(), Qt::Key_F2);
    EXPECT_EQ(m_pView->GetCurrentGroup(), 1);

    // Shift+F9: the File Data view on the image with the grid's edits in it; only OK marks the
    // image modified.
    m_pView->GetChannels().SetChannelText(12, CH_TAG, QStringLiteral("FILEDATA"));
    for (int nResult : {IDCANCEL, IDOK}) {
        g_bModified = FALSE;
        QString strShown;
        WhenModal<HFileDataDialog>([&](HFileDataDialog* pDialog) {
            const int nOffset = HImageMap::ChannelRecordOffset(12) + HImageMap::CHANNEL_NAME_OFFSET;
            strShown = pDialog->GetGrid()->GetTextMatrix(1 + nOffset / 16, 1 + nOffset % 16);
            nResult == IDOK ? pDialog->accept() : Cancel(pDialog);
        });
        QTest::keyClick(&Grid(), Qt::Key_F9, Qt::ShiftModifier);
        EXPECT_EQ(strShown, QStringLiteral("46")) << nResult;  // "F"
        EXPECT_EQ(g_bModified, nResult == IDOK ? TRUE : FALSE) << nResult;
    }
    HChannels stored;
    stored.Load(m_image.data());
    EXPECT_EQ(stored.GetChannelText(12, CH_TAG), QStringLiteral("FILEDATA"));
    // Plain F9 is not the view's.
    QTest::keyClick(&Grid(), Qt::Key_F9);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(CQD71ViewEditTest, AHeaderRowNeverBecomesCurrent)
{
    Open(HRadio());
    Current(2, 3);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Home}) {
        QTest::keyClick(&Grid(), key, key == Qt::Key_Home ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_EQ(Grid().GetRow(), 2) << key;
    }
    QWidget* pHeader = Grid().horizontalHeader()->viewport();
    const int x = Grid().horizontalHeader()->sectionViewportPosition(3) + 3;
    for (int y : {3, Grid().HeaderRowHeight() + 3}) {
        QTest::mouseClick(pHeader, Qt::LeftButton, {}, QPoint(x, y));
        EXPECT_EQ(Grid().GetRow(), 2) << y;
        EXPECT_EQ(m_pView->GetCurrentChannel(), 0) << y;
    }
}

TEST_F(CQD71ViewEditTest, EnterThatEndsATypedCellOnlyEndsIt)
{
    using namespace HColumnGroups;
    OpenImage(DefaultImage(0));
    HChannels& channels = m_pView->GetChannels();
    HChannels expected;
    expected.Load(m_image.data());
    struct Step {
        int row;
        int col;
        const char* keys;
        const char* cell;
        int item;  // the channel value the cell's text goes to
    };
    // Cell after cell, as a dealer fills channels in: the two tones of the first channel (the
    // encode tone follows the decode tone typed first, so its Enter found a tone to pick from),
    // the same with DCS codes, then a whole row from the tag on.
    const Step steps[] = {
        {2, COL_DEC, "c100", "C-100.0", CH_DEC_KIND},
        {2, COL_ENC, "c110", "C-110.0", CH_ENC_KIND},
        {3, COL_DEC, "d0238b", "D-023 B", CH_DEC_KIND},
        {3, COL_ENC, "d025i", "D-025 I", CH_ENC_KIND},
        {4, COL_TAG, "ab12", "AB12", CH_TAG},
        {4, COL_RECEIVE, "146.52", "146.52000", CH_RX_FREQUENCY},
        {4, COL_TRANSMIT, "147.1", "147.10000", CH_TX_FREQUENCY},
        {4, COL_DEC, "c88.5", "C- 88.5", CH_DEC_KIND},
        {4, COL_ENC, "d754n", "D-754 N", CH_ENC_KIND},
        {5, COL_TAG, "cd", "CD", CH_TAG},
    };
    {
        // Every window that comes up is counted and closed.
        HModalAnswers<QDialog> windows([](QDialog* pDialog) { Cancel(pDialog); });
        for (const Step& step : steps) {
            const int ch = m_pView->RowChannel(step.row);
            ASSERT_NO_FATAL_FAILURE(ClickTypeEnter(step.row, step.col, step.keys));
            QTest::qWait(20);
            EXPECT_EQ(windows.Count(), 0) << step.keys;
            EXPECT_EQ(Cell(step.row, step.col), QString::fromLatin1(step.cell)) << step.keys;
            const QString strText = QString::fromLatin1(step.cell);
            if (step.item == CH_TAG)
                expected.SetChannelText(ch, CH_TAG, strText);
            else
                expected.SetChannelDataText(ch, step.item, strText);
            EXPECT_EQ(Values(channels, ch), Values(expected, ch)) << step.keys;
        }
    }
    ExpectCommitted(expected, 2, "AB12");

    // Enter on a tone cell with no editor open is still the picker.
    HPickerShown shown;
    ChooseInNext<HToneSelectDialog>(shown, 1230);
    Current(4, COL_DEC);
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Return));
    EXPECT_EQ(shown.strTitle, QStringLiteral("CTCSS frequency"));
    EXPECT_EQ(shown.nSelected, 885);
    EXPECT_EQ(Cell(4, COL_DEC), QStringLiteral("C-123.0"));
    EXPECT_EQ(Cell(4, COL_ENC), QStringLiteral("C-123.0"));
    // And after it the next typed cell again only ends its edit.
    Refocus();
    HModalAnswers<QDialog> windows([](QDialog* pDialog) { Cancel(pDialog); });
    ASSERT_NO_FATAL_FAILURE(ClickTypeEnter(2, COL_DEC, "c67"));
    QTest::qWait(20);
    EXPECT_EQ(windows.Count(), 0);
    EXPECT_EQ(Cell(2, COL_DEC), QStringLiteral("C- 67.0"));
}

TEST_F(CQD71ViewEditTest, KeysTheCellEditorLeavesReachTheViewOnce)
{
    Open(HRadio());
    // F1 while typing: the column's help, once.
    std::vector<UINT> contexts;
    HPlatform::SetHelpHook([&](const QString&, UINT nContext) { contexts.push_back(nContext); });
    ClickCell(4, 4);
    ASSERT_NO_FATAL_FAILURE(Press('1'));
    ASSERT_TRUE(Grid().IsEditing());
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_F1));
    HPlatform::SetHelpHook({});
    EXPECT_EQ(contexts, (std::vector<UINT>{0x806503F8u}));
    EXPECT_TRUE(Grid().IsEditing());
    // F2 while typing: the next group, not the one after it.
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_F2));
    EXPECT_EQ(m_pView->GetCurrentGroup(), 1);
}
