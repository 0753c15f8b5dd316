// Copy and paste in the main view's grid: what Copy puts on the clipboard, a whole channel pasted
// by its number, one cell text per column with its refusals, and the keyboard focus and the
// clipboard a paste needs.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

#include "CQD71View.h"
#include "HGridTestImage.h"
#include "HImageMap.h"
#include "HShellTestSupport.h"
#include "HToneSelectDialog.h"
#include "HViewEditTest.h"
#include "HViewMessages.h"

using namespace HViewEditTest;

namespace {

class CQD71ViewPasteTest : public HViewEditFixture {
protected:
    // Pastes the text over the rows r1 to r2 of column c, as Edit > Paste does.
    void Paste(int r1, int c, int r2, const QString& strText)
    {
        Select(r1, c, r2);
        QGuiApplication::clipboard()->setText(strText);
        m_pView->OnEditPaste();
    }
    QString Clipboard() { return QGuiApplication::clipboard()->text(); }
};

}  // namespace

TEST_F(CQD71ViewPasteTest, CopyPutsTheCellTextsOnTheClipboard)
{
    Open(HRadio());
    m_pView->GetChannels().SetChannelData(2, CH_TOT, 1);
    m_pView->SetRowData(4, 2);
    // A set check cell goes as "v", a clear one as "-".
    Current(4, 13);
    m_pView->OnEditCopy();
    EXPECT_EQ(Clipboard(), QStringLiteral("v"));
    Current(5, 13);
    m_pView->OnEditCopy();
    EXPECT_EQ(Clipboard(), QStringLiteral("-"));
    // A range: columns by tabs, rows by line breaks.
    Current(3, 2);
    Grid().setRangeSelected(QTableWidgetSelectionRange(1, 2, 2, 3), true);
    m_pView->OnEditCopy();
    EXPECT_EQ(Clipboard(), QStringLiteral("N\tCHAN-002\nN\tCHAN-003"));
    // Not while the cell is edited in place: the editor copies its own text.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Current(4, 3);
    QTest::keyClick(&Grid(), Qt::Key_Return);
    ASSERT_TRUE(Grid().IsEditing());
    m_pView->OnEditCopy();
    EXPECT_EQ(Clipboard(), QStringLiteral("before"));
    Grid().EndEdit(FALSE);
}

TEST_F(CQD71ViewPasteTest, AChannelNumberCopiesTheWholeChannel)
{
    Open(HRadio());
    HChannels& channels = m_pView->GetChannels();
    channels.SetChannelData(4, CH_POWER_LOW, 2);
    channels.SetChannelDataText(4, CH_DEC_KIND, QStringLiteral("C-88.5"));
    m_pView->SetRowData(6, 4);
    Current(6, 0);
    m_pView->OnEditCopy();
    ASSERT_EQ(Clipboard(), QStringLiteral("  5"));

    // Answered No, nothing is copied.
    const std::vector<int> before = Values(channels, 6);
    Select(8, 0, 10);
    m_pView->OnEditPaste();
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.Texts()[0], QStringLiteral("Do you copy Ch  5 data to Ch   7 -   9?"));
    EXPECT_EQ(m_messages.Boxes()[0].style & 0xF0u, MB_ICONQUESTION);
    EXPECT_EQ(Values(channels, 6), before);
    EXPECT_FALSE(g_bModified);

    // Answered Yes, channels 7 to 9 become copies of channel 5, tag and all.
    m_messages.Answer(IDYES);
    m_pView->OnEditPaste();
    for (int ch = 6; ch <= 8; ++ch) {
        EXPECT_EQ(Values(channels, ch), Values(channels, 4)) << ch;
        EXPECT_EQ(Cell(2 + ch, 3), QStringLiteral("CHAN-005")) << ch;
        EXPECT_EQ(Cell(2 + ch, 6), QStringLiteral("C- 88.5")) << ch;
    }
    EXPECT_EQ(Cell(11, 3), QStringLiteral("CHAN-010"));
    EXPECT_TRUE(g_bModified);
    EXPECT_EQ(Grid().GetRow(), 10);
    EXPECT_EQ(Grid().GetCol(), 0);
    // In the image the three records are the same bytes as channel 5's.
    SendViewMessage(m_pView.get(), WM_SAVEDATA);
    const auto record = [this](int ch) {
        const BYTE* p = m_image.data() + HImageMap::ChannelRecordOffset(ch);
        return std::vector<BYTE>(p, p + HImageMap::CHANNEL_RECORD_SIZE);
    };
    for (int ch = 6; ch <= 8; ++ch)
        EXPECT_EQ(record(ch), record(4)) << ch;
}

TEST_F(CQD71ViewPasteTest, OnlyANumberOfAnotherChannelIsAChannel)
{
    Open(HRadio());
    HChannels& channels = m_pView->GetChannels();
    const std::vector<int> before = Values(channels, 3);
    for (const char* text : {"200", "129", "-3", "1.5", "0", "4", "abc", "5x", ""}) {
        m_messages.Answer(IDYES);
        g_bModified = FALSE;
        Paste(5, 0, 5, QString::fromLatin1(text));
        EXPECT_EQ(Values(channels, 3), before) << text;
        EXPECT_FALSE(g_bModified) << text;
    }
    // Blanks around a number are those of the cell's own text.
    m_messages.Answer(IDYES);
    Paste(5, 0, 5, QStringLiteral(" 128\n"));
    EXPECT_EQ(Values(channels, 3), Values(channels, 127));
    EXPECT_TRUE(g_bModified);
}

TEST_F(CQD71ViewPasteTest, EachColumnTakesTheTextsItShows)
{
    struct Case {
        int col;
        const char* text;
        const char* cell;  // null: refused, the cell and the channel as they were
    };
    const Case cases[] = {
        {1, "v", " "},          {1, "x", nullptr},       {2, "W5", "W5"},         {2, "W3", nullptr},
        {2, "w5", nullptr},     {3, "ab(1)", "AB(1)"},   {3, "A,B", nullptr},     {3, "NINECHARS", nullptr},
        {3, "T\tX", nullptr},   {4, "146.5", "146.50000"}, {4, "abc", nullptr},   {5, "147,125", "147.12500"},
        {6, "D-023 I", "D-023 I"}, {6, "X-1", nullptr},  {7, "C-88.5", "C- 88.5"}, {9, "L", "L"},
        {9, "M", nullptr},      {10, "LM", "LM"},        {10, "XX", nullptr},
        {11, "D", nullptr},     {11, "-", "-"},   {13, "v", " "},          {13, "x", nullptr},      {14, "12", "12"},
        {14, "13", nullptr},    {15, "v", " "},          {17, "BT", "BT"},        {17, "bt", nullptr},
        {18, "Signal", "Signal"}, {18, "Other", nullptr}, {20, "v", " "},         {21, "v", " "},
        {22, "v", " "},         {24, "v", " "},          {24, "V", nullptr},
    };
    // The channel's values and its group's priority channel.
    const auto state = [this] {
        std::vector<int> values = Values(m_pView->GetChannels(), 2);
        values.push_back(m_pView->GetChannels().GetPriorityChannel(0));
        return values;
    };
    for (const Case& c : cases) {
        Open(HRadio());
        const std::vector<int> before = state();
        const QString strOld = Cell(4, c.col);
        Paste(4, c.col, 4, QString::fromLatin1(c.text));
        const std::string name = std::to_string(c.col) + " " + c.text;
        if (c.cell == nullptr) {
            EXPECT_EQ(state(), before) << name;
            EXPECT_EQ(Cell(4, c.col), strOld) << name;
            EXPECT_FALSE(g_bModified) << name;
        } else {
            EXPECT_EQ(Cell(4, c.col), QString::fromLatin1(c.cell)) << name;
            EXPECT_NE(state(), before) << name;
            EXPECT_TRUE(g_bModified) << name;
        }
        EXPECT_EQ(m_messages.Count(), 0) << name;
    }
}

TEST_F(CQD71ViewPasteTest, PastedValuesReachTheImage)
{
    Open(HRadio());
    HChannels expected;
    expected.Load(m_image.data());
    Paste(3, 3, 6, QStringLiteral("pasted"));
    Paste(5, 4, 5, QStringLiteral("150.0"));
    Paste(7, 9, 7, QStringLiteral("L"));
    for (int ch = 1; ch <= 4; ++ch)
        expected.SetChannelText(ch, CH_TAG, QStringLiteral("PASTED"));
    expected.SetChannelDataText(3, CH_RX_FREQUENCY, QStringLiteral("150.0"));
    expected.SetChannelData(5, CH_POWER_HIGH, 1);
    SendViewMessage(m_pView.get(), WM_SAVEDATA);
    Image model = m_original;
    expected.Save(model.data());
    EXPECT_EQ(FirstDifference(m_image, model), -1);
    EXPECT_NE(FirstDifference(m_image, m_original), -1);
}

TEST_F(CQD71ViewPasteTest, PriorityAndSignallingNumber)
{
    Open(HRadio());
    HChannels& channels = m_pView->GetChannels();
    Paste(4, 1, 4, QStringLiteral("v"));
    Paste(7, 1, 7, QStringLiteral("v"));
    EXPECT_EQ(channels.GetPriorityChannel(0), 5);
    EXPECT_EQ(Cell(4, 1), QStringLiteral("-"));
    EXPECT_EQ(Cell(7, 1), QStringLiteral(" "));
    Paste(4, 1, 4, QStringLiteral("-"));  // not the priority channel: it stays where it is
    EXPECT_EQ(channels.GetPriorityChannel(0), 5);
    Paste(7, 1, 7, QStringLiteral("-"));
    EXPECT_EQ(channels.GetPriorityChannel(0), -1);

    // The number a signalling type can have; none without a type.
    struct Case { int type; const char* text; int number; };
    const Case cases[] = {
        {0, "1", -1},   {1, "3", 3},    {1, "4", -1},  {2, "16", 16}, {2, "17", -1},
        {2, "OFF", 0},  {2, "-", 0},    {2, "+5", -1}, {3, "2", 2},   {3, "10", 10},
        {3, "0", 10},   {3, "5", -1},   {3, "abc", -1},
    };
    // Paging codes 2 and 10 are in use.
    HPagingCodeData& paging = channels.GetPagingCodeData();
    for (int n = 0; n < HPagingCodeData::ENTRY_COUNT; ++n)
        paging.SetText(n, 0, QString());
    paging.SetText(1, 0, QStringLiteral("123"));
    paging.SetText(9, 0, QStringLiteral("456"));
    for (const Case& c : cases) {
        channels.SetChannelData(2, CH_SIG_TYPE, c.type);
        channels.SetChannelData(2, CH_SIG_NUMBER, 7);
        Paste(4, 19, 4, QString::fromLatin1(c.text));
        EXPECT_EQ(channels.GetChannelData(2, CH_SIG_NUMBER), c.number < 0 ? 7 : c.number) << c.type << " " << c.text;
    }
}

TEST_F(CQD71ViewPasteTest, ArtsAsksForItsCodeOnceForSeveralRows)
{
    Open(HRadio());
    HModalAnswers<HToneSelectDialog> answers([](HToneSelectDialog* pDialog) { Choose(pDialog, 0754); });
    Paste(4, 23, 7, QStringLiteral("v"));
    EXPECT_EQ(answers.Count(), 1);
    EXPECT_EQ(Cell(4, 23), QStringLiteral(" "));
    EXPECT_EQ(Cell(4, 7), QStringLiteral("D-754 N"));
    EXPECT_EQ(Cell(5, 23), QStringLiteral("-"));
    // A tone without DCS takes ARTS away.
    Refocus();
    Paste(4, 6, 4, QStringLiteral("C-67.0"));
    EXPECT_EQ(Cell(4, 6), QStringLiteral("C- 67.0"));
    EXPECT_EQ(Cell(4, 7), QStringLiteral("C- 67.0"));
    EXPECT_EQ(m_pView->GetChannels().GetChannelData(2, CH_ARTS), 0);
    EXPECT_EQ(Cell(4, 23), QStringLiteral("-"));
}

TEST_F(CQD71ViewPasteTest, AusCbGroupKeepsItsFixedValues)
{
    Open(HGridTestImage::AusCbRadio());
    HChannels& channels = m_pView->GetChannels();
    // Fixed cells refuse what they show elsewhere.
    const std::vector<int> before = Values(channels, 8);
    struct Case { int col; const char* text; };
    for (const Case& c : {Case{2, "W5"}, Case{4, "476.5"}, Case{5, "476.5"}, Case{13, "v"}, Case{16, "Key ON"},
                          Case{18, "Signal"}, Case{19, "1"}}) {
        Paste(10, c.col, 10, QString::fromLatin1(c.text));
        EXPECT_EQ(Values(channels, 8), before) << c.col;
    }
    // A whole channel keeps the frequencies, tones, bandwidth and transmit-off of the one it
    // lands on; the 9th channel also its table tone, encryption and signalling.
    channels.SetChannelData(1, CH_ENCRYPTION, 2);
    channels.SetChannelData(1, CH_POWER_LOW, 2);
    channels.SetChannelText(1, CH_TAG, QStringLiteral("SOURCE"));
    m_messages.Answer(IDYES);
    Paste(10, 0, 10, QStringLiteral("2"));
    for (int nItem : {CH_RX_FREQUENCY, CH_TX_FREQUENCY, CH_ENC_KIND, CH_DEC_KIND, CH_BANDWIDTH, CH_TX_OFF,
                      CH_TABLE_KIND, CH_TABLE_NUMBER, CH_ENCRYPTION, CH_SIG_TYPE, CH_SIG_NUMBER, CH_TOT})
        EXPECT_EQ(channels.GetChannelData(8, nItem), before[static_cast<std::size_t>(nItem)]) << nItem;
    EXPECT_EQ(channels.GetChannelText(8, CH_TAG), QStringLiteral("SOURCE"));
    EXPECT_EQ(channels.GetChannelData(8, CH_POWER_LOW), 2);
    // Another channel of the group takes the encryption.
    m_messages.Answer(IDYES);
    Paste(5, 0, 5, QStringLiteral("2"));
    EXPECT_EQ(channels.GetChannelData(3, CH_ENCRYPTION), 2);
}

TEST_F(CQD71ViewPasteTest, NothingIsPastedWithoutTextOrFocus)
{
    Open(HRadio());
    HChannels& channels = m_pView->GetChannels();
    const std::vector<int> before = Values(channels, 2);
    // A clipboard without text: the tag is not cleared.
    Current(4, 3);
    QGuiApplication::clipboard()->clear();
    const QMimeData* pNone = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(pNone == nullptr || !pNone->hasText());
    m_pView->OnEditPaste();
    auto* pImage = new QMimeData;
    pImage->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02", 2));
    QGuiApplication::clipboard()->setMimeData(pImage);
    m_pView->OnEditPaste();
    EXPECT_EQ(Values(channels, 2), before);
    EXPECT_FALSE(g_bModified);

    // The keyboard focus elsewhere, or in the cell's editor.
    QGuiApplication::clipboard()->setText(QStringLiteral("ELSEWHERE"));
    m_pView->GetGroupCombo()->setFocus();
    m_pView->OnEditPaste();
    Grid().setFocus();
    QTest::keyClick(&Grid(), Qt::Key_Return);
    ASSERT_TRUE(Grid().IsEditing());
    g_bModified = FALSE;  // Enter on the grid marks the image by itself
    m_pView->OnEditPaste();
    Grid().EndEdit(FALSE);
    EXPECT_EQ(Values(channels, 2), before);
    EXPECT_FALSE(g_bModified);
}

TEST_F(CQD71ViewPasteTest, TheCellEditorsPasteIsTyped)
{
    Open(HRadio());
    // Into the tag: upper-cased, "!" and "," dropped, a line break left out, eight characters.
    QGuiApplication::clipboard()->setText(QStringLiteral("ab!c,d\nefghij"));
    Current(4, 3);
    QTest::keyClick(&Grid(), Qt::Key_Return);
    auto* pEdit = qobject_cast<QLineEdit*>(Grid().GetEditor());
    ASSERT_NE(pEdit, nullptr);
    pEdit->clear();
    QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pEdit->text(), QStringLiteral("ABCDEFGH"));
    // Into a tone: the same rules as typing, from the caret on.
    QTest::keyClick(pEdit, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Grid().IsEditing(); }));
    QGuiApplication::clipboard()->setText(QStringLiteral("d0238i"));
    Current(4, 7);
    QTest::keyClick(&Grid(), 'd');
    pEdit = qobject_cast<QLineEdit*>(Grid().GetEditor());
    ASSERT_NE(pEdit, nullptr);
    pEdit->clear();
    QTest::keyClick(pEdit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(pEdit->text(), QStringLiteral("D-023I"));
    QTest::keyClick(pEdit, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Grid().IsEditing(); }));
    EXPECT_EQ(Cell(4, 7), QStringLiteral("D-023 I"));
    EXPECT_TRUE(g_bModified);
}

namespace {

class CQD71ViewPasteInFrameTest : public HShellTest {
protected:
    // The program with its window active and the grid focused.
    CQD71View* Start()
    {
        AddDefaultFiles();
        EXPECT_TRUE(StartApp());
        Frame()->show();
        Frame()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Frame()));
        CQD71View* pView = Frame()->GetView();
        pView->GetGrid().setFocus();
        g_bModified = FALSE;
        return pView;
    }
};

// Chooses the entry of the popup menu that comes up next, once it is up.
void ChooseFromPopup(const QString& strText, QStringList* pShown)
{
    QTimer::singleShot(0, [strText, pShown] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (pMenu == nullptr) {
            ADD_FAILURE() << "no menu";
            return;
        }
        for (QAction* pAction : pMenu->actions()) {
            pShown->append(pAction->text());
            if (pAction->text() == strText)
                pMenu->setActiveAction(pAction);
        }
        QTest::keyClick(pMenu, Qt::Key_Return);
    });
}

}  // namespace

TEST_F(CQD71ViewPasteInFrameTest, CopyAndPasteByKeysAndByTheContextMenu)
{
    CQD71View* pView = Start();
    HQdFlexgrid& grid = pView->GetGrid();
    HChannels& channels = pView->GetChannels();
    const int nStart = channels.GetGroupStartChannel(pView->GetCurrentGroup());
    channels.SetChannelText(nStart, CH_TAG, QStringLiteral("COPIED"));
    pView->SetRowData(2, nStart);

    grid.SetRow(2);
    grid.SetCol(3);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("COPIED"));
    grid.SetRow(4);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(channels.GetChannelText(nStart + 2, CH_TAG), QStringLiteral("COPIED"));
    EXPECT_TRUE(g_bModified);
    // The program's own copy, not the table's: a set check cell goes as "v".
    channels.SetChannelData(nStart, CH_TOT, 1);
    pView->SetRowData(2, nStart);
    grid.SetRow(2);
    grid.SetCol(13);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("v"));
    // Ctrl+Insert and Shift+Insert do the same.
    channels.SetChannelText(nStart + 1, CH_TAG, QStringLiteral("OTHER"));
    pView->SetRowData(3, nStart + 1);
    grid.SetRow(3);
    grid.SetCol(3);
    QTest::keyClick(&grid, Qt::Key_Insert, Qt::ControlModifier);
    grid.SetRow(5);
    QTest::keyClick(&grid, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(channels.GetChannelText(nStart + 3, CH_TAG), QStringLiteral("OTHER"));

    // The grid's context menu is the Edit menu; its Paste goes through the main window.
    QStringList shown;
    grid.SetRow(6);
    const QRect cell = grid.visualItemRect(grid.item(4, 3));
    ChooseFromPopup(QStringLiteral("&Paste\tCtrl+V"), &shown);
    QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(), grid.viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(grid.viewport(), &event);
    EXPECT_EQ(shown, (QStringList{"&Copy\tCtrl+C", "&Paste\tCtrl+V"}));
    EXPECT_EQ(channels.GetChannelText(nStart + 4, CH_TAG), QStringLiteral("OTHER"));
    EndApp();
}
