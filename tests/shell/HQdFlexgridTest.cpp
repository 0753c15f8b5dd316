// The grid wrapper: rows and columns counted with their header rows, widths in twips kept in the
// settings file, check cells, and an edit cycle that only starts through BeforeEdit.
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "HGlobalFunc.h"
#include "HProfile.h"
#include "HQdFlexgrid.h"
#include "HTempDir.h"

namespace {

// A main-grid-like layout: two header rows, no header column.
void MakeGrid(HQdFlexgrid& grid, int nCols, int nDataRows)
{
    // SetRows and SetCols count the fixed rows and columns, so the two header rows are added here:
    // 3 data rows make 5 rows. Each data cell holds its own grid coordinates as text, "2/0" being
    // the first, so a test can tell from a text which cell it came from.
    grid.SetFixedRows(2);
    grid.SetFixedCols(0);
    grid.SetCols(nCols);
    grid.SetRows(2 + nDataRows);
    for (int r = 2; r < 2 + nDataRows; ++r)
        for (int c = 0; c < nCols; ++c)
            grid.SetTextMatrix(r, c, QStringLiteral("%1/%2").arg(r).arg(c));
}

// Searches the widgets under the viewport, where an item view keeps its editors, and gives null
// when no line edit is there. A closed editor may still be found until the event loop has removed
// it, so a test that wants it gone has to wait for null.
QLineEdit* Editor(HQdFlexgrid& grid) { return grid.viewport()->findChild<QLineEdit*>(); }

}  // namespace

TEST(HQdFlexgridTest, RowsAndColumnsCountTheHeaders)
{
    HQdFlexgrid grid;
    MakeGrid(grid, 5, 3);
    EXPECT_EQ(grid.GetRows(), 5);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.GetCols(), 5);

    grid.SetTextMatrix(0, 1, QStringLiteral("Frequency"));
    grid.SetTextMatrix(1, 1, QStringLiteral("Receive"));
    EXPECT_EQ(grid.GetTextMatrix(0, 1), QStringLiteral("Frequency"));
    EXPECT_EQ(grid.GetTextMatrix(1, 1), QStringLiteral("Receive"));
    EXPECT_EQ(grid.GetTextMatrix(2, 1), QStringLiteral("2/1"));
    // The table's own item() leaves the headers out: grid row 2 is table row 0 when there are two
    // header rows. Tests below that use item() or setRangeSelected() need this shift.
    EXPECT_EQ(grid.item(0, 1)->text(), QStringLiteral("2/1"));
    // Outside the grid nothing is read or written.
    grid.SetTextMatrix(5, 0, QStringLiteral("x"));
    // With 5 rows the last valid index is 4, so row 5 is the first one past the end.
    EXPECT_EQ(grid.GetTextMatrix(5, 0), QString());
    EXPECT_EQ(grid.GetTextMatrix(-1, 0), QString());

    // Shrinking keeps the header rows and the first data rows.
    grid.SetRows(3);
    // Three rows less two header rows leave one data row, grid row 2.
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.GetTextMatrix(2, 4), QStringLiteral("2/4"));
    EXPECT_EQ(grid.GetTextMatrix(1, 1), QStringLiteral("Receive"));
}

TEST(HQdFlexgridTest, HeaderColumnHoldsTheRowLabels)
{
    HQdFlexgrid grid;
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetCols(3);
    grid.SetRows(4);
    // The header column is counted in the 3 columns but is not a table column, so 2 remain.
    EXPECT_EQ(grid.columnCount(), 2);
    grid.SetTextMatrix(0, 2, QStringLiteral("01"));
    grid.SetTextMatrix(2, 0, QStringLiteral("00010h"));
    grid.SetTextMatrix(2, 2, QStringLiteral("A5"));
    EXPECT_EQ(grid.GetTextMatrix(0, 2), QStringLiteral("01"));
    EXPECT_EQ(grid.GetTextMatrix(2, 0), QStringLiteral("00010h"));
    // With one header row and one header column both indexes shift by one: the label of grid row 2
    // sits in section 1, and grid cell (2, 2) is item (1, 1).
    EXPECT_EQ(grid.verticalHeaderItem(1)->text(), QStringLiteral("00010h"));
    EXPECT_EQ(grid.item(1, 1)->text(), QStringLiteral("A5"));
    EXPECT_EQ(grid.GetTextMatrix(3, 0), QString());
}

TEST(HQdFlexgridTest, AHeaderRowNeverBecomesCurrent)
{
    HQdFlexgrid grid;
    MakeGrid(grid, 4, 3);
    grid.resize(400, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    ASSERT_TRUE(grid.SetRow(3));
    ASSERT_TRUE(grid.SetCol(2));
    // Created after the two calls above, so the count further down holds only the moves made by
    // the cases.
    QSignalSpy changes(&grid, &HQdFlexgrid::RowColChange);

    struct Case { int row; BOOL taken; int current; };
    // The cases run in order on one grid, so a refused row must report the row left by the last
    // accepted one. From row 3, rows 0 and 1 are refused, 2 and 4 are taken, then 5 (past the end)
    // and -1 leave 4 current.
    const Case cases[] = {{0, FALSE, 3}, {1, FALSE, 3}, {2, TRUE, 2}, {4, TRUE, 4}, {5, FALSE, 4}, {-1, FALSE, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(grid.SetRow(c.row), c.taken) << c.row;
        EXPECT_EQ(grid.GetRow(), c.current) << c.row;
        EXPECT_EQ(grid.GetCol(), 2) << c.row;
    }
    // Only the moves to rows 2 and 4 are signalled; the four refused calls stay silent.
    EXPECT_EQ(changes.count(), 2);

    // A click on the second header row tells the row under the mouse, and leaves the current
    // cell where it was.
    QWidget* pHeader = grid.horizontalHeader()->viewport();
    const int x = grid.horizontalHeader()->sectionViewportPosition(1) + 5;
    // Both header rows are painted in the one Qt header. A y of HeaderRowHeight() + 3 falls 3
    // pixels below the first of them, hence mouse row 1.
    QTest::mouseClick(pHeader, Qt::LeftButton, {}, QPoint(x, grid.HeaderRowHeight() + 3));
    EXPECT_EQ(grid.GetMouseRow(), 1);
    EXPECT_EQ(grid.GetMouseCol(), 1);
    EXPECT_EQ(grid.GetRow(), 4);
    EXPECT_EQ(grid.GetCol(), 2);

    // A grid without data rows has no current row at all.
    grid.SetRows(2);
    // Two rows are just the headers. Row 2, valid a moment ago, is now past the end and is
    // refused.
    EXPECT_EQ(grid.GetRow(), -1);
    EXPECT_FALSE(grid.SetRow(2));
}

TEST(HQdFlexgridTest, SelectionAndClipText)
{
    HQdFlexgrid grid;
    MakeGrid(grid, 4, 5);
    grid.SetRow(3);
    grid.SetCol(1);
    int r1, c1, r2, c2;
    grid.GetSelection(r1, c1, r2, c2);
    EXPECT_EQ((std::vector<int>{r1, c1, r2, c2}), (std::vector<int>{3, 1, 3, 1}));

    // The selection reaches down and up from the current cell.
    grid.SetRowSel(5);
    grid.GetSelection(r1, c1, r2, c2);
    EXPECT_EQ((std::vector<int>{r1, c1, r2, c2}), (std::vector<int>{3, 1, 5, 1}));
    EXPECT_EQ(grid.GetRow(), 3);
    // Cells of a row are joined by tabs and rows by line feeds, with no line feed after the last
    // row.
    EXPECT_EQ(grid.GetClip(), QStringLiteral("3/1\n4/1\n5/1"));
    grid.SetRowSel(2);
    grid.GetSelection(r1, c1, r2, c2);
    // The corners come back in rising order: with row 3 current and the selection drawn up to 2,
    // r1 is 2 and r2 is 3, although row 3 is where it began.
    EXPECT_EQ((std::vector<int>{r1, c1, r2, c2}), (std::vector<int>{2, 1, 3, 1}));
    // A selection is never extended into the header rows.
    grid.SetRowSel(0);
    grid.GetSelection(r1, c1, r2, c2);
    EXPECT_EQ(r1, 2);

    // The range is in table coordinates, so it covers grid rows 3 to 4 and columns 2 to 3. It is
    // added to the selection already there in column 1, rows 2 to 3. The clip text is the
    // rectangle around both, rows 2 to 4 and columns 1 to 3, including cells such as 2/2 and 4/1
    // that neither range holds.
    grid.setRangeSelected(QTableWidgetSelectionRange(1, 2, 2, 3), true);
    grid.GetSelection(r1, c1, r2, c2);
    EXPECT_EQ(grid.GetClip(), QStringLiteral("2/1\t2/2\t2/3\n3/1\t3/2\t3/3\n4/1\t4/2\t4/3"));
}

TEST(HQdFlexgridTest, CheckCellsShowPictureByUseAndState)
{
    HQdFlexgrid grid;
    MakeGrid(grid, 3, 1);
    struct Case { BOOL enabled; BOOL set; int picture; const char* text; };
    // The picture number is 2 for an enabled cell plus 1 for a set one: enabled and set gives 3,
    // set alone gives 1. The text follows the set state only. As all cases paint the same cell,
    // the third one also proves that the picture left by the second is taken away.
    const Case cases[] = {{TRUE, TRUE, 3, " "}, {FALSE, TRUE, 1, " "}, {TRUE, FALSE, 2, "-"}, {FALSE, FALSE, 0, "-"}};
    for (const Case& c : cases) {
        grid.SetCellCheck(2, 1, c.enabled, c.set);
        EXPECT_EQ(grid.GetTextMatrix(2, 1), QString::fromLatin1(c.text));
        const QPixmap shown = grid.GetCellPicture(2, 1);
        const QPixmap& expected = grid.GetCheckPicture(c.picture);
        // Pictures 0 and 2 are null pixmaps, so null is compared first and the images only where
        // there is something to compare.
        EXPECT_EQ(shown.isNull(), expected.isNull()) << c.picture;
        if (!expected.isNull()) {
            EXPECT_EQ(shown.toImage(), expected.toImage()) << c.picture;
        }
    }
    // Painting a check cell makes it the current cell.
    EXPECT_EQ(grid.GetRow(), 2);
    EXPECT_EQ(grid.GetCol(), 1);
    grid.SetCellCheck(2, 2, TRUE, FALSE);
    EXPECT_EQ(grid.GetCol(), 2);
    // The two set pictures differ: a channel not in use is drawn in grey.
    EXPECT_NE(grid.GetCheckPicture(1).toImage(), grid.GetCheckPicture(3).toImage());
    EXPECT_TRUE(grid.GetCheckPicture(0).isNull());
    EXPECT_TRUE(grid.GetCheckPicture(2).isNull());
    // Valid numbers end at 3; one past that gives a null pixmap.
    EXPECT_TRUE(grid.GetCheckPicture(4).isNull());
}

TEST(HQdFlexgridTest, ColoursAreBlueFirst)
{
    HQdFlexgrid grid;
    MakeGrid(grid, 4, 3);
    // The lowest byte is red and the third one blue: 0xFFFFD2 is red D2, green FF, blue FF. A
    // colour with equal bytes, such as 0xDCDCDC, would not show a swapped order.
    EXPECT_EQ(HQdFlexgrid::ToQColor(0xFFFFD2), QColor(0xD2, 0xFF, 0xFF));
    EXPECT_EQ(HQdFlexgrid::FromQColor(QColor(0xD2, 0xFF, 0xFF)), 0xFFFFD2u);

    grid.SetCellRangeProperty(3, 1, 4, 2, HQdFlexgrid::RANGE_BACKCOLOR, 0xFFFFD2);
    // The range starts in the header rows and runs past the last row, 4. The data rows within it,
    // 2 to 4, still get the colour.
    grid.SetCellRangeProperty(0, 3, 9, 3, HQdFlexgrid::RANGE_FORECOLOR, 0xDCDCDC);
    EXPECT_EQ(grid.item(1, 1)->background().color(), QColor(0xD2, 0xFF, 0xFF));
    EXPECT_EQ(grid.GetCellBackColor(4, 2), 0xFFFFD2u);
    // The neighbours just above and just right of the range must stay as they were.
    EXPECT_NE(grid.GetCellBackColor(2, 1), 0xFFFFD2u);
    EXPECT_NE(grid.GetCellBackColor(3, 3), 0xFFFFD2u);
    for (int r = 2; r < 5; ++r)
        EXPECT_EQ(grid.GetCellForeColor(r, 3), 0xDCDCDCu) << r;
    // A cell with no text colour of its own answers with that of the grid.
    EXPECT_EQ(grid.GetCellForeColor(2, 2), grid.GetForeColor());
}

// ---------------------------------------------------------------------------------------
// Widths

class HQdFlexgridWidthTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The profile name is global to the process, so the old one is read before the switch.
        // Saving widths then writes to a file in the temporary directory instead of the settings
        // in use.
        m_strOldProfile = HProfile::GetProfileName();
        HProfile::SetProfileName(m_dir.File("QD71Win.ini"));
    }
    // Runs before the members are destroyed, so the profile no longer points into m_dir when that
    // goes away.
    void TearDown() override { HProfile::SetProfileName(m_strOldProfile); }

    HTempProgramDir m_dir;
    QString m_strOldProfile;
};

TEST_F(HQdFlexgridWidthTest, TwipsConvertWithTheScreenResolution)
{
    HQdFlexgrid grid;
    MakeGrid(grid, 4, 1);
    const int dpi = grid.logicalDpiX();
    ASSERT_GT(dpi, 0);
    // Widths that are no whole number of pixels still read back as set.
    for (int twips : {480, 1575, 1000, 1, 405}) {
        grid.SetColWidth(1, twips);
        EXPECT_EQ(grid.GetColWidth(1), twips);
        // Adding 720, half of 1440, rounds to the nearest pixel. At 96 dpi 1000 twips become 67
        // pixels, which would convert back to 1005, and 1 twip becomes 0 pixels. Reading back 1000
        // and 1 therefore needs the set value to be kept beside the pixel width.
        EXPECT_EQ(grid.horizontalHeader()->sectionSize(1), (twips * dpi + 720) / 1440) << twips;
    }
    // One inch is 1440 twips whatever the resolution.
    grid.horizontalHeader()->resizeSection(2, dpi);
    EXPECT_EQ(grid.GetColWidth(2), 1440);
}

TEST_F(HQdFlexgridWidthTest, WidthsWrittenAndReadBack)
{
    const std::vector<int> widths = {480, 480, 1575, 1080, 930, 540};
    HQdFlexgrid grid;
    MakeGrid(grid, 6, 2);
    for (int c = 0; c < 6; ++c)
        grid.SetColWidth(c, widths[c]);
    // Hidden after its width of 930 was set, so the 0 expected in the file comes from the hiding
    // alone.
    grid.SetColHidden(4, TRUE);
    SaveGridWidth(grid, "Main Screen");
    // A hidden column is stored as 0.
    EXPECT_EQ(HProfile::GetProfileString("Main Screen", "Grid_Width"), QStringLiteral("480,480,1575,1080,0,540,"));

    HQdFlexgrid other;
    MakeGrid(other, 6, 2);
    // A width that occurs nowhere in the saved list, so each column shows whether its stored value
    // was applied.
    for (int c = 0; c < 6; ++c)
        other.SetColWidth(c, 600);
    std::vector<HGridColumnRow> table;
    for (int c = 0; c < 6; ++c)
        table.push_back({0, other.GetColumnWidth(c), 0});
    // The table is passed as a bare pointer without a length; an entry with -1 in its second field
    // closes it.
    table.push_back({0, -1, 0});
    LoadGridWidth(other, "Main Screen", table.data());
    EXPECT_EQ(other.GetColWidth(0), 480);
    EXPECT_EQ(other.GetColWidth(2), 1575);
    EXPECT_EQ(other.GetColWidth(3), 1080);
    EXPECT_EQ(other.GetColWidth(4), 600);  // the stored 0 is not applied
    EXPECT_EQ(other.GetColWidth(5), 540);
    EXPECT_EQ(other.GetPropertyById(GRID_DISPID_66), 1);
    EXPECT_EQ(other.GetPropertyById(GRID_DISPID_173), 300);
}

TEST_F(HQdFlexgridWidthTest, HiddenColumnKeepsItsWidthAndOnlyTheUserResizes)
{
    HQdFlexgrid grid;
    MakeGrid(grid, 4, 1);
    QSignalSpy resized(&grid, &HQdFlexgrid::AfterUserResize);
    grid.SetColWidth(1, 1080);
    grid.SetColHidden(1, TRUE);
    // GetColumnWidth gives the width as shown, 0 while hidden, whereas GetColWidth gives the width
    // the column will have when shown again.
    EXPECT_EQ(grid.GetColumnWidth(1), 0);
    EXPECT_EQ(grid.GetColWidth(1), 1080);
    grid.SetColWidth(1, 930);  // set while hidden
    grid.SetColHidden(1, FALSE);
    EXPECT_EQ(grid.GetColumnWidth(1), 930);
    // Neither setting a width nor hiding and showing a column counts as a resize by the user.
    EXPECT_EQ(resized.count(), 0);

    // The user drags column 2.
    grid.horizontalHeader()->resizeSection(2, 50);
    // Resizing the header section directly bypasses SetColWidth, as a drag does, and so is
    // reported. The row argument is -1 because a column was resized.
    ASSERT_EQ(resized.count(), 1);
    EXPECT_EQ(resized.at(0).at(0).toInt(), -1);
    EXPECT_EQ(resized.at(0).at(1).toInt(), 2);
    EXPECT_EQ(grid.GetColWidth(2), (50 * 1440 + grid.logicalDpiX() / 2) / grid.logicalDpiX());
}

// ---------------------------------------------------------------------------------------
// The edit cycle

class HQdFlexgridEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeGrid(m_grid, 4, 3);
        m_grid.resize(400, 300);
        m_grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_grid));
        m_grid.SetRow(3);
        m_grid.SetCol(1);
        // The handlers answer through the pointers they are given. BeforeEdit runs before an
        // editor exists, so the length limit set here applies to the edit about to open.
        QObject::connect(&m_grid, &HQdFlexgrid::BeforeEdit, [this](int r, int c, bool* pCancel) {
            m_log.push_back("before " + std::to_string(r) + "," + std::to_string(c));
            *pCancel = m_bRefuse;
            m_grid.SetEditMaxLength(m_nMaxLength);
        });
        // A filter may change the key through the pointer: 0 drops it, another value is typed
        // instead. Without a filter keys pass unchanged.
        QObject::connect(&m_grid, &HQdFlexgrid::KeyPressEdit, [this](int, int, int* pKey) {
            if (m_keyFilter)
                m_keyFilter(pKey);
        });
        // Runs while the editor still holds the new text and the cell the old one, hence
        // GetEditText here.
        QObject::connect(&m_grid, &HQdFlexgrid::ValidateEdit, [this](int r, int c, bool* pCancel) {
            m_log.push_back("validate " + std::to_string(r) + "," + std::to_string(c) + " " +
                            m_grid.GetEditText().toStdString());
            *pCancel = m_bRefuseText;
        });
        QObject::connect(&m_grid, &HQdFlexgrid::AfterEdit, [this](int r, int c) {
            m_log.push_back("after " + std::to_string(r) + "," + std::to_string(c));
        });
    }

    // Sends the characters as separate key clicks, so each one passes the key filter and the
    // length limit by itself.
    void Type(QWidget* pWidget, const char* keys)
    {
        for (const char* p = keys; *p; ++p)
            QTest::keyClick(pWidget, *p);
    }

    HQdFlexgrid m_grid;
    // Event names with grid coordinates, in the order they came; the tests compare the whole list
    // to catch extra or missing events.
    std::vector<std::string> m_log;
    bool m_bRefuse = false;
    bool m_bRefuseText = false;
    // 0 sets no limit.
    int m_nMaxLength = 0;
    std::function<void(int*)> m_keyFilter;
};

TEST_F(HQdFlexgridEditTest, QtsOwnEditKeysStartNothing)
{
    for (Qt::Key key : {Qt::Key_F2, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Delete}) {
        QTest::keyClick(&m_grid, key);
        EXPECT_FALSE(m_grid.IsEditing()) << key;
    }
    EXPECT_TRUE(m_log.empty());
    // Space is typing: it asks first, like any other character.
    m_bRefuse = true;
    QTest::keyClick(&m_grid, Qt::Key_Space);
    EXPECT_FALSE(m_grid.IsEditing());
    ASSERT_EQ(m_log.size(), 1u);
    // The keys above moved the current cell without editing: Tab from (3, 1) to (3, 2), then Down
    // to (4, 2).
    EXPECT_EQ(m_log[0], "before 4,2");
}

TEST_F(HQdFlexgridEditTest, RefusedEditOpensNoEditor)
{
    m_bRefuse = true;
    const QString before = m_grid.GetTextMatrix(3, 1);
    QTest::keyClick(&m_grid, Qt::Key_A);
    QTest::keyClick(&m_grid, Qt::Key_Return);
    // Table item (1, 1) is grid cell (3, 1), the current one, so typing, Enter and the double
    // click all ask for the same cell.
    const QRect cell = m_grid.visualItemRect(m_grid.item(1, 1));
    QTest::mouseDClick(m_grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(m_grid.IsEditing());
    EXPECT_EQ(Editor(m_grid), nullptr);
    EXPECT_EQ(m_grid.GetTextMatrix(3, 1), before);
    EXPECT_EQ(m_log, (std::vector<std::string>{"before 3,1", "before 3,1", "before 3,1"}));
}

TEST_F(HQdFlexgridEditTest, TypedKeysAreFilteredAndReplaced)
{
    m_nMaxLength = 4;
    // Upper-case letters, drop "x", and turn a leading "c" into "C-" as the tone cells do.
    m_keyFilter = [this](int* pKey) {
        if (*pKey == 'x') {
            *pKey = 0;
        } else if (*pKey == 'c' && m_grid.GetEditSelStart() == 0) {
            // Selects from the start over more characters than the text has, so the whole text is
            // replaced. The key is then set to 0, or "c" would be typed after "C-" as well.
            m_grid.SetEditSelStart(0);
            m_grid.SetEditSelLength(10);
            m_grid.SetEditSelText(QStringLiteral("C-"));
            *pKey = 0;
        } else if (*pKey >= 'a' && *pKey <= 'z') {
            *pKey -= 32;
        }
    };
    QTest::keyClick(&m_grid, Qt::Key_C);  // the first key starts the edit and replaces the text
    ASSERT_TRUE(m_grid.IsEditing());
    QLineEdit* pEdit = Editor(m_grid);
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit->text(), QStringLiteral("C-"));
    Type(pEdit, "x1ab");  // "x" dropped, "b" beyond the limit of 4
    EXPECT_EQ(m_grid.GetEditText(), QStringLiteral("C-1A"));
    QTest::keyClick(pEdit, Qt::Key_Return);
    // The edit may end only after the Enter key has been handled, when further events run, so the
    // result is waited for.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_grid.IsEditing(); }));
    EXPECT_EQ(m_grid.GetTextMatrix(3, 1), QStringLiteral("C-1A"));
    EXPECT_EQ(m_log, (std::vector<std::string>{"before 3,1", "validate 3,1 C-1A", "after 3,1"}));
}

TEST_F(HQdFlexgridEditTest, AKeyTheCellRefusesLeavesNoEditorBehind)
{
    m_keyFilter = [](int* pKey) {
        if (*pKey < '0' || *pKey > '9')
            *pKey = 0;
    };
    // Typed on the grid, then the user clicks another cell: the cell keeps its text.
    QTest::keyClick(&m_grid, Qt::Key_X);
    EXPECT_FALSE(m_grid.IsEditing());
    // The grid forgets the editor at once, while the widget itself may live until the event loop
    // runs; the next check waits for that.
    EXPECT_EQ(m_grid.GetEditor(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Editor(m_grid) == nullptr; }));
    // Moving to another cell is when a leftover editor would write its empty text into (3, 1).
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {}, m_grid.visualItemRect(m_grid.item(0, 2)).center());
    QTest::qWait(20);
    EXPECT_EQ(m_grid.GetTextMatrix(3, 1), QStringLiteral("3/1"));
    // Space is a key like any other; and so is a start from the program.
    m_grid.SetRow(4);
    m_grid.SetCol(1);
    QTest::keyClick(&m_grid, Qt::Key_Space);
    EXPECT_FALSE(m_grid.IsEditing());
    EXPECT_FALSE(m_grid.StartEdit(4, 2, 'q'));
    EXPECT_FALSE(m_grid.IsEditing());
    EXPECT_EQ(m_grid.GetTextMatrix(4, 1), QStringLiteral("4/1"));
    EXPECT_EQ(m_grid.GetTextMatrix(4, 2), QStringLiteral("4/2"));
    // Each attempt asked first, but none reached validation, since a refused first key ends the
    // edit before there is a text to check.
    EXPECT_EQ(m_log, (std::vector<std::string>{"before 3,1", "before 4,1", "before 4,2"}));
    // A key the cell takes opens the editor on it.
    QTest::keyClick(&m_grid, Qt::Key_7);
    ASSERT_TRUE(m_grid.IsEditing());
    EXPECT_EQ(m_grid.GetEditText(), QStringLiteral("7"));
}

TEST_F(HQdFlexgridEditTest, EscapeAndRefusedTextKeepTheCell)
{
    QTest::keyClick(&m_grid, Qt::Key_Return);  // Enter edits the text as it stands
    ASSERT_TRUE(m_grid.IsEditing());
    EXPECT_EQ(m_grid.GetEditText(), QStringLiteral("3/1"));
    QTest::keyClick(Editor(m_grid), Qt::Key_Z);
    QTest::keyClick(Editor(m_grid), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_grid.IsEditing(); }));
    EXPECT_EQ(m_grid.GetTextMatrix(3, 1), QStringLiteral("3/1"));

    m_bRefuseText = true;
    // The third argument is the first key typed; it replaces the cell's text and passes the same
    // filter as a key from the keyboard.
    ASSERT_TRUE(m_grid.StartEdit(3, 2, 'q'));
    m_grid.EndEdit(TRUE);
    EXPECT_FALSE(m_grid.IsEditing());
    EXPECT_EQ(m_grid.GetTextMatrix(3, 2), QStringLiteral("3/2"));
    // Escape leaves without validating. A refused text is validated, yet the editor still closes,
    // the cell keeps its text and no "after" follows.
    EXPECT_EQ(m_log, (std::vector<std::string>{"before 3,1", "before 3,2", "validate 3,2 q"}));
}

TEST_F(HQdFlexgridEditTest, TabLeavesTheEditWithoutStartingAnother)
{
    ASSERT_TRUE(m_grid.StartEdit(3, 1, 'k'));
    QTest::keyClick(Editor(m_grid), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_grid.IsEditing(); }));
    // Gives an edit queued by the Tab key time to open, since Qt's item views by default go on to
    // edit the next cell.
    QTest::qWait(20);
    EXPECT_FALSE(m_grid.IsEditing());
    EXPECT_EQ(m_grid.GetTextMatrix(3, 1), QStringLiteral("k"));
    EXPECT_EQ(std::count_if(m_log.begin(), m_log.end(), [](const std::string& s) { return s.rfind("before", 0) == 0; }), 1);
}

TEST_F(HQdFlexgridEditTest, DropDownGivesTheChosenEntrysData)
{
    // Each entry is "#data;text" and closed by a bar, so the last bar adds no fourth entry. The
    // cell shows the text; the data is read through GetComboData.
    m_grid.SetColComboList(2, QStringLiteral("#0;N|#1;W5|#2;W4|"));
    m_grid.SetTextMatrix(3, 2, QStringLiteral("W5"));
    ASSERT_TRUE(m_grid.StartEdit(3, 2));
    auto* pCombo = m_grid.viewport()->findChild<QComboBox*>();
    ASSERT_NE(pCombo, nullptr);
    ASSERT_EQ(pCombo->count(), 3);
    EXPECT_EQ(pCombo->currentText(), QStringLiteral("W5"));
    pCombo->hidePopup();
    pCombo->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user, so
    // the test emits it to end the edit.
    emit pCombo->activated(2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_grid.IsEditing(); }));
    EXPECT_EQ(m_grid.GetComboData(), QStringLiteral("2"));
    EXPECT_EQ(m_grid.GetTextMatrix(3, 2), QStringLiteral("W4"));
    EXPECT_EQ(m_log.back(), "after 3,2");
}

TEST_F(HQdFlexgridEditTest, WhatIsPastedIntoTheEditorIsTyped)
{
    m_nMaxLength = 5;
    m_keyFilter = [](int* pKey) {
        if (*pKey == 'x')
            *pKey = 0;
        else if (*pKey >= 'a' && *pKey <= 'z')
            *pKey -= 32;
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("axb\tc\nde"));
    // A grid that leaves pastes to the editor: the text goes in as it is.
    ASSERT_TRUE(m_grid.StartEdit(3, 1));
    auto* pEdit = qobject_cast<QLineEdit*>(m_grid.GetEditor());
    ASSERT_NE(pEdit, nullptr);
    pEdit->clear();
    QTest::keySequence(pEdit, QKeySequence(Qt::CTRL | Qt::Key_V));
    // Unfiltered, the limit of 5 cuts the raw text: a, x, b, the tab and c.
    EXPECT_EQ(pEdit->text(), QStringLiteral("axb\tc"));
    m_grid.EndEdit(FALSE);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_grid.IsEditing(); }));

    m_grid.SetTypedPaste(TRUE);
    ASSERT_TRUE(m_grid.StartEdit(3, 1));
    pEdit = qobject_cast<QLineEdit*>(m_grid.GetEditor());
    ASSERT_NE(pEdit, nullptr);
    // The paste keys: "x" dropped, the tab and the line break left out, the limit kept.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}) {
        // Emptied each time, because a text already at the limit would take nothing and hide
        // whether the second shortcut works.
        pEdit->clear();
        QTest::keySequence(pEdit, keys);
        EXPECT_EQ(pEdit->text(), QStringLiteral("ABCDE")) << keys.toString().toStdString();
    }
    // The editor's own context menu.
    pEdit->clear();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), pEdit->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(pEdit, &event);
    auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(pMenu, nullptr);
    QAction* pPaste = nullptr;
    // Matched by its beginning, as Qt may append the shortcut to the action's text.
    for (QAction* pAction : pMenu->actions())
        if (pAction->text().startsWith(QLatin1String("&Paste")))
            pPaste = pAction;
    ASSERT_NE(pPaste, nullptr);
    pPaste->trigger();
    pMenu->close();
    EXPECT_EQ(pEdit->text(), QStringLiteral("ABCDE"));
    EXPECT_TRUE(m_grid.IsEditing());
    // Nothing is dropped into it.
    EXPECT_FALSE(pEdit->acceptDrops());
}

TEST_F(HQdFlexgridEditTest, AKeyTheEditorLeavesReachesTheHookOnceAsTheEditors)
{
    m_grid.SetColComboList(2, QStringLiteral("#0;N|#1;W5|"));
    // The keys the hook is given, and where from.
    std::vector<std::string> keys;
    m_grid.SetPreTranslate([this, &keys](QObject* pWatched, QEvent* pEvent) {
        if (pEvent->type() == QEvent::KeyPress) {
            // GetEditor() is null while no editor is open; the test of pWatched keeps a null
            // object from being taken for the editor.
            const char* pszFrom = pWatched == &m_grid                                  ? "grid "
                                  : (pWatched && pWatched == m_grid.GetEditor()) ? "editor "
                                                                                  : "other ";
            keys.push_back(pszFrom + QKeySequence(static_cast<QKeyEvent*>(pEvent)->key()).toString().toStdString());
        }
        // False lets the key go on to its normal handling, so the hook only listens.
        return false;
    });
    // Enter on the cell is the grid's, and opens the editor.
    m_grid.setFocus();
    QTest::keyClick(&m_grid, Qt::Key_Return);
    ASSERT_TRUE(m_grid.IsEditing());
    QLineEdit* pEdit = Editor(m_grid);
    ASSERT_NE(pEdit, nullptr);
    // Typed keys are the editor's alone; one it leaves, and the Enter that ends the edit, come
    // once each as the editor's.
    QTest::keyClick(pEdit, Qt::Key_X);
    QTest::keyClick(pEdit, Qt::Key_F5);
    QTest::keyClick(pEdit, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_grid.IsEditing(); }));
    // The "x" replaced "3/1" instead of being added to it, so Enter opened the editor with its
    // text selected.
    EXPECT_EQ(m_grid.GetTextMatrix(3, 1), QStringLiteral("x"));
    // The same for a drop-down whose list is closed.
    ASSERT_TRUE(m_grid.StartEdit(3, 2));
    auto* pCombo = qobject_cast<QComboBox*>(m_grid.GetEditor());
    ASSERT_NE(pCombo, nullptr);
    // An open list would take the Enter for itself.
    pCombo->hidePopup();
    QTest::keyClick(pCombo, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_grid.IsEditing(); }));
    // With no editor open, Enter is the grid's again.
    m_grid.SetCol(1);
    m_grid.setFocus();
    QTest::keyClick(&m_grid, Qt::Key_Return);
    EXPECT_TRUE(m_grid.IsEditing());
    // The hook refers to the local keys, while m_grid outlives this function, so it is removed
    // before keys goes out of scope.
    m_grid.SetPreTranslate({});
    // In order: Enter opening the first edit, F5, the Enter ending it, the Enter on the drop-down,
    // and the Enter opening the last edit. "X" is missing because the line edit used it.
    EXPECT_EQ(keys, (std::vector<std::string>{"grid Return", "editor F5", "editor Return", "editor Return",
                                              "grid Return"}));
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "before 3,1"), 2);
}
