/*
 * Shows the tone tables as grid columns, with a row for each tone and the two periods, and lets
 * the user change what the firmware leaves open. Typing runs through OnBeforeEdit, OnKeyPressEdit,
 * OnValidateEdit, which stores the value, and OnAfterEdit, which redraws the column from the data.
 * Copy either notes a whole table or fills the clipboard, and paste follows the kind of the last
 * copy. OK is refused while the User table repeats a frequency; otherwise StoreData saves the
 * tables to the image.
 */
#include "H5ToneTableDialog.h"

#include <QKeyEvent>
#include <iterator>
#include <set>

#include "HCommonFunc.h"
#include "HGlobalFunc.h"
#include "HQdFlexgrid.h"

namespace {

using D = H5ToneTableDialog;
using T = HToneTableRecord;

const HControlDef kControls[] = {
    {D::IDC_GRID, HCTL_GRID, nullptr, 7, 7, 459, 208, 0},
    {IDOK, HCTL_BUTTON, "OK", 355, 224, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 416, 224, 50, 14, 0},
};
const HDialogTemplate kTemplate = {D::IDD, "5-Tone Table", 473, 248, kControls, static_cast<int>(std::size(kControls))};

// In table order: the name at index k heads grid column k + 1.
const char* const kTableNames[] = {"ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI", "PDZVEI",
                                   "CCIR1", "CCIR2", "PCCIR", "EEA",   "EIA",   "User"};
const char* const kRowNames[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F",
                                 "Tone Prd(ms)", "Gap Prd(ms)"};
constexpr int kNameColumnTwips = 1155;
constexpr int kTableColumnTwips = 900;
// The tones the user cannot change.
constexpr DWORD kFixedToneColor = 0xFFFFD2;
constexpr int kFirstToneRow = D::FIXED_ROWS;
constexpr int kLastToneRow = D::FIXED_ROWS + T::TONE_COUNT - 1;
// Three digits are enough for a tone period of 255; frequencies up to 3000 and gap periods up to
// 1275 need four.
constexpr int kTonePeriodLength = 3;
constexpr int kOtherLength = 4;
constexpr UINT kFirstPrompt = 5812;
// Follows the eighteen prompts counted from kFirstPrompt: 5812 + 18 = 5830.
constexpr UINT kFirstFixedTonePrompt = 5830;
constexpr UINT kHelpBase = 0x80AF05DCu;
constexpr UINT IDS_SAME_FREQUENCY = 61460;

// Column 0 holds the row names, so it maps to -1, which is no table.
int TableOfColumn(int c) { return c - 1; }
int ItemOfRow(int r) { return r - D::FIXED_ROWS; }

}  // namespace

H5ToneTableDialog::H5ToneTableDialog(BYTE* pMainMemory, QWidget* pParent)
    : H5ToneGridDialog(kTemplate, pMainMemory, pParent, IDC_GRID, QString(), false)
{
}

void H5ToneTableDialog::AcquireData() { m_data.Load(GetMainMemory()); }

BOOL H5ToneTableDialog::InitGrid()
{
    HQdFlexgrid* pGrid = GetGrid();
    // All four edit signals are needed: the first opens or refuses the editor, the second filters
    // keys, the third stores the text and the last shows what was stored.
    connect(pGrid, &HQdFlexgrid::BeforeEdit, this, &H5ToneTableDialog::OnBeforeEdit);
    connect(pGrid, &HQdFlexgrid::KeyPressEdit, this, &H5ToneTableDialog::OnKeyPressEdit);
    connect(pGrid, &HQdFlexgrid::ValidateEdit, this, &H5ToneTableDialog::OnValidateEdit);
    connect(pGrid, &HQdFlexgrid::AfterEdit, this, &H5ToneTableDialog::OnAfterEdit);

    pGrid->SetRedraw(FALSE);
    pGrid->SetFixedRows(FIXED_ROWS);
    pGrid->SetFixedCols(0);
    pGrid->SetCols(COLUMN_COUNT);
    pGrid->SetRows(ROW_COUNT);
    pGrid->SetColWidth(0, kNameColumnTwips);
    pGrid->SetTextMatrix(0, 0, QStringLiteral("Table"));
    pGrid->SetTextMatrix(1, 0, QStringLiteral("Name"));
    for (int c = 1; c < COLUMN_COUNT; ++c) {
        pGrid->SetColWidth(c, kTableColumnTwips);
        pGrid->SetTextMatrix(1, c, QString::fromLatin1(kTableNames[TableOfColumn(c)]));
    }
    pGrid->SetTextMatrix(0, USER_COLUMN, QStringLiteral("NATEL"));
    for (int r = FIXED_ROWS; r < ROW_COUNT; ++r)
        pGrid->SetTextMatrix(r, 0, QString::fromLatin1(kRowNames[ItemOfRow(r)]));
    // The name column stands for the grid's header column.
    const DWORD crHeader = HQdFlexgrid::FromQColor(pGrid->palette().color(QPalette::Button));
    pGrid->SetCellRangeProperty(FIXED_ROWS, 0, ROW_COUNT - 1, 0, HQdFlexgrid::RANGE_BACKCOLOR, crHeader);
    const bool bTp40 = IsExtendedFirmware() != FALSE;
    if (bTp40) {
        // Replaces the two titles set above, because the last table is fixed on this firmware.
        pGrid->SetTextMatrix(0, USER_COLUMN, QString());
        pGrid->SetTextMatrix(1, USER_COLUMN, QStringLiteral("TP40"));
    }
    // The fixed tones are coloured up to and including the last column for TP40, else up to the
    // one before it. The period rows are left out because they can be changed in every table.
    pGrid->SetCellRangeProperty(kFirstToneRow, 1, kLastToneRow, bTp40 ? USER_COLUMN : USER_COLUMN - 1,
                                HQdFlexgrid::RANGE_BACKCOLOR, kFixedToneColor);
    pGrid->SetRow(kFirstToneRow);
    pGrid->SetCol(USER_COLUMN);
    for (int c = 1; c < COLUMN_COUNT; ++c)
        FillColumn(c);
    pGrid->SetRedraw(TRUE);
    return TRUE;
}

void H5ToneTableDialog::FillColumn(int nCol)
{
    // The cells are filled from the data, never from typed text, so they show the values after
    // limiting and rounding.
    for (int r = FIXED_ROWS; r < ROW_COUNT; ++r)
        GetGrid()->SetTextMatrix(r, nCol, QString::number(m_data.GetDisplayValue(TableOfColumn(nCol), ItemOfRow(r))));
}

void H5ToneTableDialog::StoreData() { m_data.Save(GetMainMemory()); }

BOOL H5ToneTableDialog::CheckUserTable() const
{
    // The TP40 tones cannot be edited, so they are not checked.
    if (IsExtendedFirmware())
        return TRUE;
    std::set<int> seen;
    for (int r = kFirstToneRow; r <= kLastToneRow; ++r) {
        // The comparison uses the whole hertz shown in the grid: two tone words that round to the
        // same frequency count as equal.
        const int v = GetGrid()->GetTextMatrix(r, USER_COLUMN).toInt();
        // 0 means no tone and may occur more than once. For other values insert reports FALSE on
        // the second occurrence, so 1060 in two rows fails the check.
        if (v != 0 && !seen.insert(v).second)
            return FALSE;
    }
    return TRUE;
}

void H5ToneTableDialog::OnOK()
{
    if (!CheckUserTable()) {
        MessageBoxById(IDS_SAME_FREQUENCY, MB_OK, MB_ICONEXCLAMATION);
        // Leaves before the base OnOK, so the dialog stays open and the user can correct the
        // table.
        return;
    }
    H5ToneGridDialog::OnOK();
}

// ---------------------------------------------------------------------------------------
// Typing

BOOL H5ToneTableDialog::IsCellEditable(int nRow, int nCol) const
{
    if (nRow < FIXED_ROWS || nRow >= ROW_COUNT || nCol < 1 || nCol >= COLUMN_COUNT)
        return FALSE;
    // Periods are open in every table, TP40 included; the tones only in the User table, and not on
    // extended firmware.
    if (nRow == TONE_PERIOD_ROW || nRow == GAP_PERIOD_ROW)
        return TRUE;
    return (nCol == USER_COLUMN && !IsExtendedFirmware()) ? TRUE : FALSE;
}

void H5ToneTableDialog::OnBeforeEdit(int nRow, int nCol, bool* pCancel)
{
    if (!IsCellEditable(nRow, nCol)) {
        *pCancel = true;
        return;
    }
    // The length depends on the row, so it is set anew each time an editor opens.
    GetGrid()->SetEditMaxLength(nRow == TONE_PERIOD_ROW ? kTonePeriodLength : kOtherLength);
}

void H5ToneTableDialog::OnKeyPressEdit(int, int, int* pKey)
{
    const int k = *pKey;
    // Backspace, Enter and Escape pass along with the digits; any other key is set to 0 and
    // dropped. Neither a sign nor a decimal point can be typed.
    if (k == 8 || k == 13 || k == 27 || (k >= '0' && k <= '9'))
        return;
    *pKey = 0;
}

void H5ToneTableDialog::OnValidateEdit(int nRow, int nCol, bool* pCancel)
{
    if (!IsCellEditable(nRow, nCol)) {
        *pCancel = true;
        return;
    }
    // The editor's own paste is held to the digits typing allows.
    QString strDigits;
    // Other characters are removed and the digits close up, so a pasted "12.5" becomes 125.
    for (const QChar ch : GetGrid()->GetEditText())
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            strDigits.append(ch);
    // A number out of range does not cancel the edit; SetText limits it, and OnAfterEdit then
    // shows the limited value.
    m_data.SetText(TableOfColumn(nCol), ItemOfRow(nRow), strDigits);
}

void H5ToneTableDialog::OnAfterEdit(int, int nCol)
{
    // The limited value, and after a tone period its gap period, as stored.
    GetGrid()->SetRedraw(FALSE);
    // The whole column is redrawn, as a tone period also changes the gap period below it.
    FillColumn(nCol);
    GetGrid()->SetRedraw(TRUE);
}

// ---------------------------------------------------------------------------------------
// Keys, prompts, copy and paste

bool H5ToneTableDialog::PreTranslateGrid(QObject* pWatched, QEvent* pEvent)
{
    H5ToneGridDialog::PreTranslateGrid(pWatched, pEvent);
    if (pEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_F1) {
        // Here the topic depends on the row, not the column; a cursor in the titles gets the first
        // topic.
        ShowHelp(kHelpBase + static_cast<UINT>(std::max(0, GetGrid()->GetRow() - FIXED_ROWS)));
        return true;
    }
    return false;
}

UINT H5ToneTableDialog::GetCurrentPrompt() const
{
    const HQdFlexgrid* pGrid = GetGrid();
    const int n = pGrid ? ItemOfRow(pGrid->GetRow()) : -1;
    if (n < 0)
        return 0;
    // A period row has the same prompt in every table: the gap period, item 17, gives 5829.
    if (n >= T::TONE_PERIOD)
        return kFirstPrompt + static_cast<UINT>(n);
    // A tone the user can change has another prompt than a fixed one: tone 3 gives 5815 in the
    // User table and 5833 in the others.
    if (pGrid->GetCol() == USER_COLUMN && !IsExtendedFirmware())
        return kFirstPrompt + static_cast<UINT>(n);
    return kFirstFixedTonePrompt + static_cast<UINT>(n);
}

void H5ToneTableDialog::OnEditCopy()
{
    HQdFlexgrid* pGrid = GetGrid();
    const int nRow = pGrid->GetRow();
    const int nCol = pGrid->GetCol();
    // The row names and titles cannot start a copy, and the previous copy stays in force.
    if (nCol < 1 || nCol >= COLUMN_COUNT || nRow < FIXED_ROWS || nRow > GAP_PERIOD_ROW)
        return;
    int r1, c1, r2, c2;
    pGrid->GetSelection(r1, c1, r2, c2);
    m_nCopyRow = nRow;
    m_nCopyCol = nCol;
    // The end of the selection away from the cursor. With the cursor in the top row of a selection
    // this is its bottom row, which makes it a table copy; a selection drawn upwards or within one
    // row goes to the clipboard.
    m_nCopyEndRow = (r1 == nRow) ? r2 : r1;
    m_nCopyEndCol = (c1 == nCol) ? c2 : c1;
    // A selection down from the current cell copies the table as a whole, not the clipboard.
    m_bTableCopy = m_nCopyEndRow > nRow;
    if (m_bTableCopy) {
        // Only the column is noted; the values are read when pasting. The clipboard keeps its old
        // content.
        m_data.SetCopySource(TableOfColumn(nCol));
        return;
    }
    // Clears the table noted by an earlier copy, so it cannot be pasted later.
    m_data.SetCopySource(H5ToneTableData::NO_SOURCE);
    CopyToClipboard(pGrid->GetClip());
}

void H5ToneTableDialog::OnEditPaste()
{
    HQdFlexgrid* pGrid = GetGrid();
    const int nRow = pGrid->GetRow();
    const bool bTp40 = IsExtendedFirmware() != FALSE;
    // The cursor must be on a User table cell that may change or in a period row, or nothing is
    // pasted.
    if (!((pGrid->GetCol() == USER_COLUMN && !bTp40) || nRow == TONE_PERIOD_ROW || nRow == GAP_PERIOD_ROW))
        return;
    int r1, c1, r2, c2;
    pGrid->GetSelection(r1, c1, r2, c2);
    // No path below returns early, so drawing is switched on again at the end in every case.
    pGrid->SetRedraw(FALSE);
    if (m_bTableCopy) {
        // The whole User column, and never the fixed TP40 table.
        if (!bTp40 && c1 == USER_COLUMN && c2 == USER_COLUMN && r1 == kFirstToneRow && r2 == GAP_PERIOD_ROW) {
            // Reached only when the selection covers the User column from the first tone to the
            // gap period; with a smaller selection the table copy is ignored.
            m_data.CopyTableToUser();
            FillColumn(USER_COLUMN);
        }
    } else if (r1 == r2) {
        QString strText;
        // A clipboard without text changes nothing.
        if (GetClipboardText(strText)) {
            // Each selected column gets the same text, of which SetText takes the leading number.
            for (int c = c1; c <= c2; ++c) {
                // The test above covered only the cursor's cell. In a tone row selected from EIA
                // to User, only the User cell takes the value.
                if (!IsCellEditable(r1, c))
                    continue;
                m_data.SetText(TableOfColumn(c), ItemOfRow(r1), strText);
                FillColumn(c);
            }
            // The cursor ends on the left cell of the pasted row.
            pGrid->SetRow(r2);
            pGrid->SetCol(c1);
        }
    }
    pGrid->SetRedraw(TRUE);
}

// ---------------------------------------------------------------------------------------
// Reports

QString H5ToneTableDialog::GetReportLabelColumn(int c) const { return GetGrid()->GetTextMatrix(1, c); }

QString H5ToneTableDialog::GetReportLabelRow(int r) const
{
    const QString strName = GetGrid()->GetTextMatrix(r, 0);
    // Tone rows get a full label, "Tone A Frequency" for row A; the period rows below them already
    // have names that stand alone.
    return r <= kLastToneRow ? QStringLiteral("Tone %1 Frequency").arg(strName) : strName;
}

QString H5ToneTableDialog::GetReportValueCell(int r, int c) const { return GetGrid()->GetTextMatrix(r, c); }

QString H5ToneTableDialog::GetReportLineCell(int r, int c)
{
    // Joins the row's label and the cell's value into one print line; the table's name is not part
    // of it.
    return FormatPrintLine(GetReportLabelRow(r), GetReportValueCell(r, c));
}
