/*
 * Shows the image bytes in a grid and writes accepted edits straight into the buffer passed to the
 * constructor. InitGrid creates the grid and connects its signals; SetRowLabels then sizes it and
 * sets m_nDataRows, which SetCellData needs for its loop. An edit passes through three handlers:
 * one permits it, one filters the keys, and one checks and stores the value.
 */
#include "HFileDataDialog.h"

#include <QFontDatabase>
#include <iterator>

#include "HGlobals.h"
#include "HQdFlexgrid.h"

namespace {

const HControlDef g_aControls[] = {
    {HFileDataDialog::IDC_GRID, HCTL_GRID, nullptr, 7, 7, 301, 163, 0},
    {IDOK, HCTL_BUTTON, "OK", 132, 177, 50, 14, HCS_DEFAULT},
};
const HDialogTemplate g_template = {HFileDataDialog::IDD, "File Data", 315, 198, g_aControls,
                                    static_cast<int>(std::size(g_aControls))};

constexpr int kAddressColumnTwips = 1020;
constexpr int kByteColumnTwips = 405;
constexpr int kByteEditLength = 2;

}  // namespace

HFileDataDialog::HFileDataDialog(BYTE* pImageCopy, QWidget* pParent) : HDialog(g_template, pImageCopy, pParent) {}

// Two EEPROM rows share one label because 32 bytes make 16 word addresses: row 1 gives 00000h, row
// 2 is empty and row 3 gives 00010h. FLASH counts bytes, so row 33 gives 1C880h and row 34 gives
// 1C890h.
QString HFileDataDialog::RowLabel(int nRow)
{
    if (nRow >= 1 && nRow <= EEPROM_ROWS)
        return (nRow % 2 == 1) ? QString::asprintf("%05Xh", (nRow - 1) / 2 * BYTES_PER_ROW) : QString();
    if (nRow > EEPROM_ROWS)
        return QString::asprintf("%05Xh", FLASH_ADDRESS + BYTES_PER_ROW * (nRow - EEPROM_ROWS - 1));
    return QString();
}

BOOL HFileDataDialog::InitGrid()
{
    m_pGrid = new HQdFlexgrid;
    m_pGrid->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Controls().Replace(IDC_GRID, m_pGrid);
    connect(m_pGrid, &HQdFlexgrid::BeforeEdit, this, &HFileDataDialog::OnBeforeEditGrid);
    connect(m_pGrid, &HQdFlexgrid::KeyPressEdit, this, &HFileDataDialog::OnKeyPressEditGrid);
    connect(m_pGrid, &HQdFlexgrid::ValidateEdit, this, &HFileDataDialog::OnValidateEditGrid);
    SetDataGrid();
    return TRUE;
}

void HFileDataDialog::SetDataGrid()
{
    SetRowLabels();
    SetCellData();
}

void HFileDataDialog::SetRowLabels()
{
    // Rounds up so that a partly filled last row would still be shown; 12672 bytes make exactly
    // 792 rows.
    m_nDataRows = (SHOWN_SIZE + BYTES_PER_ROW - 1) / BYTES_PER_ROW;
    m_pGrid->SetRedraw(FALSE);
    m_pGrid->SetFixedRows(1);
    m_pGrid->SetFixedCols(1);
    m_pGrid->SetCols(1 + BYTES_PER_ROW);
    m_pGrid->SetRows(1 + m_nDataRows);
    m_pGrid->SetColWidth(0, kAddressColumnTwips);
    for (int c = 0; c < BYTES_PER_ROW; ++c) {
        m_pGrid->SetColWidth(c + 1, kByteColumnTwips);
        m_pGrid->SetTextMatrix(0, c + 1, QString::asprintf("%02X", c));
    }
    for (int r = 1; r <= m_nDataRows; ++r)
        m_pGrid->SetTextMatrix(r, 0, RowLabel(r));
    m_pGrid->SetRedraw(TRUE);
}

void HFileDataDialog::SetCellData()
{
    const BYTE* pImage = GetMainMemory();
    // Leaves before redraw is switched off, so the grid is not stuck without painting when there
    // is no image.
    if (pImage == nullptr)
        return;
    m_pGrid->SetRedraw(FALSE);
    for (int r = 0; r < m_nDataRows; ++r)
        for (int c = 0; c < BYTES_PER_ROW && BYTES_PER_ROW * r + c < SHOWN_SIZE; ++c)
            m_pGrid->SetTextMatrix(r + 1, c + 1, QString::asprintf("%02X", pImage[BYTES_PER_ROW * r + c]));
    m_pGrid->SetRedraw(TRUE);
}

void HFileDataDialog::OnBeforeEditGrid(int, int, bool* pCancel)
{
    // Two characters are enough for the largest byte, FF.
    if (g_nHiddenMode == 1)
        m_pGrid->SetEditMaxLength(kByteEditLength);
    else
        *pCancel = true;
}

void HFileDataDialog::OnKeyPressEditGrid(int, int, int* pKey)
{
    // Hex digits only; Backspace, Enter and Esc keep working.
    const int nKey = *pKey;
    if (nKey == 8 || nKey == 13 || nKey == 27)
        return;
    // Lower case is accepted and turned into upper case, so 'a' becomes 'A', while a letter such
    // as 'g' becomes 0.
    const QChar ch = QChar(nKey).toUpper();
    *pKey = (ch.isDigit() || (ch >= QLatin1Char('A') && ch <= QLatin1Char('F'))) ? ch.unicode() : 0;
}

void HFileDataDialog::OnValidateEditGrid(int nRow, int nCol, bool* pCancel)
{
    BYTE* pImage = GetMainMemory();
    bool bOk = false;
    const int nValue = m_pGrid->GetEditText().toInt(&bOk, 16);
    // Row 0 and column 0 are headings, so both indexes drop by one: row 2, column 3 is byte 18. A
    // row 0 index would give a negative offset, which the check below rejects, as it does empty
    // text.
    const int nOffset = BYTES_PER_ROW * (nRow - 1) + (nCol - 1);
    if (pImage == nullptr || !bOk || nValue < 0 || nValue > 0xFF || nOffset < 0 || nOffset >= SHOWN_SIZE) {
        *pCancel = true;
        return;
    }
    // The byte changes as soon as the cell is accepted, without waiting for the OK button.
    pImage[nOffset] = static_cast<BYTE>(nValue);
    // Brings a short entry back to two digits, so "5" is shown as "05".
    m_pGrid->SetEditText(QString::asprintf("%02X", nValue));
}
