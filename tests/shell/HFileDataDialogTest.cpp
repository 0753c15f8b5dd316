// The File Data view: the image as a hex dump under the radio's own addresses, read only.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "HFileDataDialog.h"
#include "HGlobals.h"
#include "HGridTestImage.h"
#include "HQdFlexgrid.h"

namespace {

// Builds a synthetic memory image, opens the hex dump dialog on it and checks what the grid shows
// and which input it lets through. KnownImage supplies the bytes, Bytes gives the text that
// sixteen of them should make, and Row reads sixteen cells back in the same form, so that image
// and screen compare as one string. The two editing tests go through ShowAt, because key and mouse
// events need an exposed window and a current cell. The dialog gets a bare pointer into the
// vector, so the image is declared before the dialog and outlives it.
std::vector<BYTE> KnownImage()
{
    std::vector<BYTE> image(MEMORY_IMAGE_SIZE);
    // Without the i / 256 term the pattern would repeat every 256 bytes, and a dump reading from
    // the wrong block could still match. Byte 0 is 00, while byte 256 is (1792 + 1) & 0xFF = 01.
    for (int i = 0; i < MEMORY_IMAGE_SIZE; ++i)
        image[i] = static_cast<BYTE>((i * 7 + i / 256) & 0xFF);
    return image;
}

QString Bytes(const std::vector<BYTE>& image, int nFirst)
{
    QString text;
    for (int i = nFirst; i < nFirst + 16; ++i)
        text += QString::asprintf("%02X", image[i]);
    return text;
}

QString Row(HQdFlexgrid& grid, int nRow)
{
    QString text;
    // Column 0 holds the address label, so the bytes sit in columns 1 to 16.
    for (int c = 1; c <= 16; ++c)
        text += grid.GetTextMatrix(nRow, c);
    return text;
}

// The dialog up with the given cell current; null when it did not come up.
HQdFlexgrid* ShowAt(HFileDataDialog& dlg, int nRow, int nCol)
{
    dlg.Create();
    dlg.show();
    if (!QTest::qWaitForWindowExposed(&dlg))
        return nullptr;
    HQdFlexgrid* pGrid = dlg.GetGrid();
    pGrid->SetRow(nRow);
    pGrid->SetCol(nCol);
    return pGrid;
}

}  // namespace

TEST(HFileDataDialogTest, DumpOfAKnownImage)
{
    std::vector<BYTE> image = KnownImage();
    HFileDataDialog dlg(image.data());
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("File Data"));
    HQdFlexgrid* pGrid = dlg.GetGrid();
    ASSERT_NE(pGrid, nullptr);
    // 792 rows of 16 bytes cover bytes 0 to 12671; the header row makes it 793 grid rows.
    EXPECT_EQ(dlg.GetDataRows(), 792);
    EXPECT_EQ(pGrid->GetRows(), 793);
    EXPECT_EQ(pGrid->GetCols(), 17);
    EXPECT_EQ(pGrid->GetFixedRows(), 1);
    EXPECT_EQ(pGrid->GetFixedCols(), 1);
    EXPECT_EQ(pGrid->GetColWidth(0), 1020);
    EXPECT_EQ(pGrid->GetColWidth(16), 405);
    EXPECT_EQ(pGrid->GetTextMatrix(0, 0), QString());
    EXPECT_EQ(pGrid->GetTextMatrix(0, 1), QStringLiteral("00"));
    EXPECT_EQ(pGrid->GetTextMatrix(0, 16), QStringLiteral("0F"));

    struct Case { int row; const char* label; int firstByte; };
    // Row r starts at byte (r - 1) * 16. Up to row 32 an address step covers two bytes, so only
    // every other row has a label: row 3 is byte 32 but 00010h. From row 33 an address is one
    // byte: row 792 is 1C880h + (12656 - 512) = 1F7F0h.
    const Case cases[] = {
        {1, "00000h", 0},       {2, "", 16},           {3, "00010h", 32},     {31, "000F0h", 480},
        {32, "", 496},          {33, "1C880h", 512},   {34, "1C890h", 528},   {792, "1F7F0h", 12656},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pGrid->GetTextMatrix(c.row, 0), QString::fromLatin1(c.label)) << c.row;
        EXPECT_EQ(Row(*pGrid, c.row), Bytes(image, c.firstByte)) << c.row;
    }
    // The program's own tail is not shown.
    EXPECT_EQ(pGrid->GetTextMatrix(793, 1), QString());
}

TEST(HFileDataDialogTest, CellsAreReadOnlyInNormalMode)
{
    HGridTestImage::HSavedGlobals globals;
    std::vector<BYTE> image = KnownImage();
    const std::vector<BYTE> before = image;
    HFileDataDialog dlg(image.data());
    HQdFlexgrid* pGrid = ShowAt(dlg, 1, 1);
    ASSERT_NE(pGrid, nullptr);
    const QString text = pGrid->GetTextMatrix(1, 1);
    QTest::keyClick(pGrid, Qt::Key_A);
    QTest::keyClick(pGrid, Qt::Key_Return);
    // The table's own items leave out the header row and column, so item (0, 0) is grid cell (1,
    // 1).
    const QRect cell = pGrid->visualItemRect(pGrid->item(0, 0));
    QTest::mouseDClick(pGrid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(pGrid->IsEditing());
    EXPECT_EQ(pGrid->GetTextMatrix(1, 1), text);
    EXPECT_EQ(image, before);
}

TEST(HFileDataDialogTest, HexEditsOnlyWhileCustomising)
{
    HGridTestImage::HSavedGlobals globals;
    // The same key that does nothing in the test above opens an editor once this is 1.
    g_nHiddenMode = 1;
    std::vector<BYTE> image = KnownImage();
    HFileDataDialog dlg(image.data());
    HQdFlexgrid* pGrid = ShowAt(dlg, 33, 3);
    ASSERT_NE(pGrid, nullptr);
    QTest::keyClick(pGrid, Qt::Key_A);
    ASSERT_TRUE(pGrid->IsEditing());
    auto* pEdit = pGrid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(pEdit, nullptr);
    QTest::keyClick(pEdit, Qt::Key_G);  // no hex digit
    QTest::keyClick(pEdit, Qt::Key_5);
    QTest::keyClick(pEdit, Qt::Key_7);  // beyond two digits
    EXPECT_EQ(pGrid->GetEditText(), QStringLiteral("A5"));
    QTest::keyClick(pEdit, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([pGrid] { return !pGrid->IsEditing(); }));
    // Row 33 starts at byte 512 and column 3 is its third byte. The byte was 10 before, so this
    // shows that the edit reached the caller's buffer and not just the cell.
    EXPECT_EQ(image[512 + 2], 0xA5);
    EXPECT_EQ(pGrid->GetTextMatrix(33, 3), QStringLiteral("A5"));
}
