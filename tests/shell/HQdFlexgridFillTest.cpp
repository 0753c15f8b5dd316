// Filling the grid with redraw off: check cells painted in a batch make the current cell once,
// and cells written again with what they show send no change at all, while every real change
// still reaches the table, whoever made the change before.
#include <QSignalSpy>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "HQdFlexgrid.h"

namespace {

class HQdFlexgridFillTest : public ::testing::Test {
protected:
    static constexpr int kCols = 4;
    static constexpr int kDataRows = 40;

    void SetUp() override
    {
        m_grid.SetFixedRows(2);
        m_grid.SetFixedCols(0);
        m_grid.SetCols(kCols);
        m_grid.SetRows(2 + kDataRows);
        Fill();
        m_grid.resize(300, 200);
        m_grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_grid));
        ASSERT_TRUE(m_grid.SetRow(3));
        ASSERT_TRUE(m_grid.SetCol(0));
    }

    // What a reload of the same data writes: texts, a text colour per row, check cells.
    void Fill()
    {
        m_grid.SetRedraw(FALSE);
        for (int r = 2; r < 2 + kDataRows; ++r) {
            for (int c = 0; c < kCols - 1; ++c)
                m_grid.SetTextMatrix(r, c, QStringLiteral("%1/%2").arg(r).arg(c));
            m_grid.SetCellRangeProperty(r, 0, r, kCols - 1, HQdFlexgrid::RANGE_FORECOLOR, r % 2 ? 0xDCDCDC : 0);
            m_grid.SetCellCheck(r, kCols - 1, r % 3 != 0, r % 2 == 0);
        }
        m_grid.SetCellBackColor(4, 1, 0xFFFFD2);
        m_grid.SetRedraw(TRUE);
    }

    std::vector<int> Selection() const
    {
        int r1, c1, r2, c2;
        m_grid.GetSelection(r1, c1, r2, c2);
        return {r1, c1, r2, c2};
    }

    HQdFlexgrid m_grid;
};

}  // namespace

TEST_F(HQdFlexgridFillTest, CheckCellsPaintedWithRedrawOffMakeTheLastOneCurrentOnce)
{
    QSignalSpy changes(&m_grid, &HQdFlexgrid::RowColChange);
    m_grid.SetRedraw(FALSE);
    m_grid.SetCellCheck(2, 1, TRUE, TRUE);
    m_grid.SetCellCheck(5, 2, TRUE, FALSE);
    m_grid.SetCellCheck(2 + kDataRows - 1, 3, FALSE, TRUE);
    // The grid already answers with the painted cell, as the current cell and as the selection.
    EXPECT_EQ(m_grid.GetRow(), 2 + kDataRows - 1);
    EXPECT_EQ(m_grid.GetCol(), 3);
    EXPECT_EQ(Selection(), (std::vector<int>{2 + kDataRows - 1, 3, 2 + kDataRows - 1, 3}));
    m_grid.SetRedraw(TRUE);

    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(m_grid.currentRow(), kDataRows - 1);
    EXPECT_EQ(m_grid.currentColumn(), 3);
    ASSERT_EQ(m_grid.selectedRanges().size(), 1);
    EXPECT_EQ(m_grid.selectedRanges()[0].rowCount(), 1);
    EXPECT_EQ(m_grid.selectedRanges()[0].columnCount(), 1);
    // Without scrolling to it.
    EXPECT_EQ(m_grid.verticalScrollBar()->value(), 0);
    EXPECT_EQ(m_grid.GetTextMatrix(2 + kDataRows - 1, 3), QStringLiteral(" "));
    EXPECT_EQ(m_grid.GetTextMatrix(5, 2), QStringLiteral("-"));
}

TEST_F(HQdFlexgridFillTest, TheCurrentCellSetInTheBatchWinsOverTheCheckCellsBeforeIt)
{
    // Setting the row keeps the column of the check cell painted last.
    m_grid.SetRedraw(FALSE);
    m_grid.SetCellCheck(6, 2, TRUE, TRUE);
    EXPECT_TRUE(m_grid.SetRow(3));
    m_grid.SetRedraw(TRUE);
    EXPECT_EQ(m_grid.GetRow(), 3);
    EXPECT_EQ(m_grid.GetCol(), 2);

    // So does the selection drawn from it.
    m_grid.SetRedraw(FALSE);
    m_grid.SetCellCheck(7, 1, TRUE, TRUE);
    m_grid.SetRowSel(9);
    m_grid.SetRedraw(TRUE);
    EXPECT_EQ(Selection(), (std::vector<int>{7, 1, 9, 1}));
    EXPECT_EQ(m_grid.GetRow(), 7);

    // And a current cell that the table itself was given.
    m_grid.SetRedraw(FALSE);
    m_grid.SetCellCheck(8, 3, TRUE, TRUE);
    m_grid.setCurrentCell(0, 0);
    m_grid.SetRedraw(TRUE);
    EXPECT_EQ(m_grid.GetRow(), 2);
    EXPECT_EQ(m_grid.GetCol(), 0);

    // With redraw on, a check cell becomes current at once.
    m_grid.SetCellCheck(10, 1, TRUE, FALSE);
    EXPECT_EQ(m_grid.currentRow(), 8);
    EXPECT_EQ(m_grid.currentColumn(), 1);
}

TEST_F(HQdFlexgridFillTest, WritingWhatTheCellsShowChangesNothingAndEveryChangeArrives)
{
    QSignalSpy changed(m_grid.model(), &QAbstractItemModel::dataChanged);
    Fill();
    EXPECT_EQ(changed.count(), 0);

    // One text, one colour and one check picture differ.
    m_grid.SetTextMatrix(6, 1, QStringLiteral("new"));
    m_grid.SetCellRangeProperty(7, 2, 7, 2, HQdFlexgrid::RANGE_FORECOLOR, 0x0000FF);
    m_grid.SetCellCheck(10, kCols - 1, FALSE, TRUE);
    EXPECT_EQ(m_grid.GetTextMatrix(6, 1), QStringLiteral("new"));
    EXPECT_EQ(m_grid.GetCellForeColor(7, 2), 0x0000FFu);
    EXPECT_EQ(m_grid.GetCellPicture(10, kCols - 1).toImage(), m_grid.GetCheckPicture(1).toImage());
    EXPECT_EQ(changed.count(), 3);

    // Changes made through the table's own items are seen too: writing the earlier contents
    // again restores them.
    m_grid.item(0, 0)->setText(QStringLiteral("typed"));
    m_grid.item(1, 1)->setForeground(QBrush(Qt::red));
    m_grid.item(2, 1)->setBackground(QBrush(QColor(0xD2, 0xFF, 0xFF), Qt::Dense4Pattern));
    m_grid.SetCellPicture(4, kCols - 1, QPixmap());
    Fill();
    EXPECT_EQ(m_grid.GetTextMatrix(2, 0), QStringLiteral("2/0"));
    EXPECT_EQ(m_grid.GetCellForeColor(3, 1), 0xDCDCDCu);
    EXPECT_EQ(m_grid.item(2, 1)->background().style(), Qt::SolidPattern);
    EXPECT_EQ(m_grid.GetCellBackColor(4, 1), 0xFFFFD2u);
    EXPECT_EQ(m_grid.GetCellPicture(4, kCols - 1).toImage(), m_grid.GetCheckPicture(3).toImage());
    EXPECT_EQ(m_grid.GetTextMatrix(6, 1), QStringLiteral("6/1"));
    EXPECT_EQ(m_grid.GetCellPicture(10, kCols - 1).toImage(), m_grid.GetCheckPicture(3).toImage());

    // A cell whose item was taken away gets a new one with everything written.
    delete m_grid.takeItem(5, 0);
    Fill();
    EXPECT_EQ(m_grid.GetTextMatrix(7, 0), QStringLiteral("7/0"));
    EXPECT_EQ(m_grid.GetCellForeColor(7, 0), 0xDCDCDCu);
}
