/*
 * Shows the 5-tone systems as grid rows and changes them in memory until OK. AcquireData loads the
 * systems and the encode entries, InitGrid draws each system through FillRow, and EditCell steps a
 * value or opens a picker and then has the row drawn again from the data. StoreData writes the
 * systems back to the image. The tables below are indexed by grid column and link it to its title,
 * value, width and printed form.
 */
#include "H5ToneSystemDialog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <iterator>

#include "H5ToneListDialogs.h"
#include "HGlobalFunc.h"
#include "HMainWindowLinks.h"
#include "HQdFlexgrid.h"

namespace {

using D = H5ToneSystemDialog;
using S = HToneSystemRecord;

const HControlDef kControls[] = {
    {D::IDC_GRID, HCTL_GRID, nullptr, 11, 11, 367, 197, 0},
    {IDOK, HCTL_BUTTON, "OK", 272, 216, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 328, 216, 50, 14, 0},
};
const HDialogTemplate kTemplate = {D::IDD, "5-Tone System", 399, 239, kControls, static_cast<int>(std::size(kControls))};

const QString kSection = QStringLiteral("5-Tone System");

// Widths in twips, one for each grid column, hidden ones included.
const int kTemplateTwips[D::COLUMN_COUNT] = {480, 960, 960, 480, 480, 960, 480, 960, 480, 480, 480, 480, 960, 960,
                                              480, 600, 480, 960, 480, 480, 480, 480, 480, 480, 480, 480, 480};
const char* const kTitles[D::FIXED_ROWS][D::COLUMN_COUNT] = {
    {"", "Moni", "CH", "PTT", "Rep", "Rep", "Rep", "Call", "Call", "Call", "ID", "", "", "ANI", "Auto", "", "",
     "Status", "Status", "Decode", "Decode", "Decode", "Decode", "Decode", "Decode", "Decode", "Decode"},
    {"No", "SW", "SW", "SW", "Enc", "Tbl", "Tone", "Tbl", "Tone", "Back", "Tone", "LIT", "Flow", "Trans", "Rst",
     "Comp", "Duty", "Mode", "Dgt", "1", "2", "3", "4", "5", "6", "7", "8"},
};

// These numbers are also the positions in the width, title, value and print tables. Moving or
// adding a column means changing all of them together, and the prompt and help numbers shift too
// because they add the column number.
enum Column : int {
    COL_NO = 0, COL_MONI = 1, COL_CH = 2, COL_PTT = 3, COL_REP_ENC = 4, COL_REP_TABLE = 5, COL_REP_TONE = 6,
    COL_CALL_TABLE = 7, COL_CALL_TONE = 8, COL_CALL_BACK = 9, COL_ID_TONE = 10, COL_LIT = 11, COL_FLOW = 12,
    COL_ANI = 13, COL_AUTO_RESET = 14, COL_COMP = 15, COL_DUTY = 16, COL_STATUS_MODE = 17, COL_STATUS_DIGIT = 18,
    COL_DECODE1 = 19, COL_DECODE8 = 26,
};

// The value a column shows; -1 for the number.
const int kColumnValue[D::COLUMN_COUNT] = {
    -1, S::MONI_SW, S::CH_SW, S::PTT_SW, S::REP_ENC, S::REP_TABLE, S::REP_TONE, S::CALL_TABLE, S::CALL_TONE,
    S::CALL_BACK, S::ID_TONE, S::LIT, S::FLOW, S::ANI_TRANS, S::AUTO_RESET, S::COMP, S::DUTY, S::STATUS_MODE,
    S::STATUS_DIGIT, 18, 19, 20, 21, 22, 23, 24, 25};

// In these text lists the position is the stored value, so a flow of 2 reads "Call + ID".
const char* const kMoniTexts[] = {"-----", "Close", "Open", "Both"};
const char* const kChTexts[] = {"-----", "Open", "Close"};
const char* const kRepEncTexts[] = {"--", "ON"};
const char* const kFlowTexts[] = {"Call", "ID + Call", "Call + ID", "ID"};
const char* const kAniTexts[] = {"Both", "Press", "Release", "-------"};
const char* const kStatusTexts[] = {"--------", "ID + St", "Call + St"};

template <std::size_t N>
QString ListText(const char* const (&texts)[N], int v)
{
    // A value outside the list gives an empty cell and does not read past the array.
    return (v >= 0 && v < static_cast<int>(N)) ? QString::fromLatin1(texts[v]) : QString();
}

bool IsCheckColumn(int c)
{
    // These columns are drawn as check cells, and the report converts their text separately.
    return c == COL_PTT || c == COL_CALL_BACK || c == COL_LIT || c == COL_AUTO_RESET || c == COL_COMP ||
           c == COL_DUTY || (c >= COL_DECODE1 && c <= COL_DECODE8);
}

// The index that HToneNoListDialog::TableName shows as "TP40" on extended firmware; on other
// firmware the same index is the User table.
constexpr int kTp40Table = 11;
// The position of "Call + ID" in kFlowTexts.
constexpr int kCallPlusId = 2;
constexpr UINT kFirstPrompt = 4202;
constexpr UINT kTp40TablePrompt = 4229;
constexpr UINT kAusCbRepTonePrompt = 61448;
constexpr UINT kAusCbCallTonePrompt = 61456;
constexpr UINT kAusCbIdTonePrompt = 61449;
constexpr UINT kHelpBase = 0x80B7106Au;

// The widths of the printed columns; 0 leaves the column out, -1 the check form "%s ".
const int kPrintWidth[D::COLUMN_COUNT] = {2, 5, 5, -1, 2, 6, 3, 6, 2, -1, 2, -1, 9, 7, -1, -1, -1, 0, 0,
                                          -1, -1, -1, -1, -1, -1, -1, -1};

}  // namespace

H5ToneSystemDialog::H5ToneSystemDialog(BYTE* pMainMemory, QWidget* pParent)
    : H5ToneGridDialog(kTemplate, pMainMemory, pParent, IDC_GRID, kSection, true)
{
    // Every cell changes by a step or a picker: nothing is copied or pasted here.
    SetClipboardKeys(false);
}

// Writes whatever m_data holds, which is the defaults only as long as nothing has been loaded
// since construction.
void H5ToneSystemDialog::WriteDefaultData() { m_data.Save(GetMainMemory()); }

// Replaces the contents of m_data with the image, so edits not yet stored would be lost by a call
// while the dialog is open.
void H5ToneSystemDialog::NormalizeData()
{
    m_data.Load(GetMainMemory());
    m_data.Save(GetMainMemory());
}

void H5ToneSystemDialog::AcquireData()
{
    m_data.Load(GetMainMemory());
    // The encode entries are needed only to list the ones in use in the encode tone picker;
    // StoreData does not write them back.
    m_encode.Load(GetMainMemory());
}

BOOL H5ToneSystemDialog::InitGrid()
{
    HQdFlexgrid* pGrid = GetGrid();
    // No cell is typed into: every change comes from a step or a picker.
    connect(pGrid, &HQdFlexgrid::BeforeEdit, this, [](int, int, bool* pCancel) { *pCancel = true; });
    // Drawing is held back until the whole grid is filled.
    pGrid->SetRedraw(FALSE);
    SetUpGrid(COLUMN_COUNT, m_data.GetEntryCount(), kTitles[0], kTitles[1], kTemplateTwips);
    // Hidden columns stay in the grid, so the numbers of the columns after them remain valid.
    pGrid->SetColHidden(COL_STATUS_MODE, TRUE);
    pGrid->SetColHidden(COL_STATUS_DIGIT, TRUE);
    pGrid->SetColHidden(COL_LIT, IsExtendedFirmware() ? FALSE : TRUE);
    for (int n = 0; n < m_data.GetEntryCount(); ++n)
        FillRow(n);
    // The cursor goes to the first system only after the rows exist.
    pGrid->SetRow(FIXED_ROWS);
    pGrid->SetCol(COL_NO);
    pGrid->SetRedraw(TRUE);
    pGrid->setFocus();
    return TRUE;
}

BOOL H5ToneSystemDialog::IsTp40Call(int nEntry) const
{
    // The firmware has to be tested as well, because table 11 without it is an ordinary User table
    // with a free flow.
    return (IsExtendedFirmware() && m_data.GetData(nEntry, S::CALL_TABLE) == kTp40Table) ? TRUE : FALSE;
}

void H5ToneSystemDialog::FillRow(int nEntry)
{
    // Filling a row can change the data: a TP40 call has its flow set to 2 before it is drawn. As
    // InitGrid fills every row, opening the dialog and pressing OK stores this flow even for
    // systems nobody edited.
    if (IsTp40Call(nEntry))
        m_data.SetData(nEntry, S::FLOW, kCallPlusId);
    HQdFlexgrid* pGrid = GetGrid();
    const int nRow = nEntry + FIXED_ROWS;
    // The current cell is noted here and put back at the end, so that filling a row leaves the
    // cursor where it was.
    const int nCurRow = pGrid->GetRow();
    const int nCurCol = pGrid->GetCol();
    // Not to be used for COL_NO, whose entry in kColumnValue is -1; that column takes its text
    // from the entry number.
    const auto v = [&](int c) { return m_data.GetData(nEntry, kColumnValue[c]); };
    // With the repeater encoder off, its table and tone show dashes, but the stored values are
    // kept and appear again when it is switched on.
    const bool bRepeater = v(COL_REP_ENC) != 0;
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        if (IsCheckColumn(c)) {
            // Any value other than 0 shows as checked.
            pGrid->SetCellCheck(nRow, c, TRUE, v(c) != 0 ? TRUE : FALSE);
            continue;
        }
        QString strText;
        switch (c) {
        case COL_NO: strText = QString::number(nEntry + 1); break;
        case COL_MONI: strText = ListText(kMoniTexts, v(c)); break;
        case COL_CH: strText = ListText(kChTexts, v(c)); break;
        case COL_REP_ENC: strText = ListText(kRepEncTexts, v(c)); break;
        case COL_REP_TABLE: strText = bRepeater ? HToneNoListDialog::TableName(v(c)) : QStringLiteral("-----"); break;
        case COL_REP_TONE: strText = bRepeater ? QString::number(v(c) + 1) : QStringLiteral("--"); break;
        case COL_CALL_TABLE: strText = HToneNoListDialog::TableName(v(c)); break;
        case COL_FLOW: strText = ListText(kFlowTexts, v(c)); break;
        case COL_ANI: strText = ListText(kAniTexts, v(c)); break;
        case COL_STATUS_MODE: strText = ListText(kStatusTexts, v(c)); break;
        // Tones are stored from 0 and shown from 1: a stored 4 reads "5".
        default: strText = QString::number(v(c) + 1); break;   // the tones and the status digit
        }
        pGrid->SetTextMatrix(nRow, c, strText);
    }
    // A cursor still in the title rows is not put back.
    if (nCurRow >= FIXED_ROWS) {
        pGrid->SetRow(nCurRow);
        pGrid->SetCol(nCurCol);
    }
}

void H5ToneSystemDialog::StoreData()
{
    // The systems go to the image; the grid layout is saved separately and only on this path.
    m_data.Save(GetMainMemory());
    SaveGridLayout();
}

// ---------------------------------------------------------------------------------------
// Editing

BOOL H5ToneSystemDialog::EditCell(int nRow, int nCol)
{
    const int nEntry = EntryOfRow(nRow);
    // Title rows and the number column have nothing to change.
    if (nEntry < 0 || nCol <= COL_NO || nCol >= COLUMN_COUNT)
        return FALSE;
    const int nValue = kColumnValue[nCol];
    const bool bRepeater = m_data.GetData(nEntry, S::REP_ENC) != 0;
    BOOL bDone = FALSE;
    if (nCol == COL_CALL_TABLE || (nCol == COL_REP_TABLE && bRepeater)) {
        HToneNoListDialog picker;
        picker.SetValue(m_data.GetData(nEntry, nValue));
        picker.SetTitle(QStringLiteral("Tone Table No.(No=%1)").arg(nEntry + 1));
        if (picker.DoModal() == IDOK) {
            m_data.SetData(nEntry, nValue, picker.GetValue());
            m_data.SetData(nEntry, S::CALL_TABLE_COPY, picker.GetValue());
        }
        // The cell counts as handled even after Cancel; the row is then redrawn with unchanged
        // values.
        bDone = TRUE;
    } else if (nCol == COL_CALL_TONE || nCol == COL_ID_TONE || (nCol == COL_REP_TONE && bRepeater)) {
        H5ToneEncodeListDialog picker;
        // Source and value must be set before DoModal, as the list is built from the source when
        // the dialog starts.
        picker.SetSource(&m_encode);
        picker.SetValue(m_data.GetData(nEntry, nValue));
        picker.SetTitle(QStringLiteral("Encode Tone NO.(No=%1)").arg(nEntry + 1));
        if (picker.DoModal() == IDOK)
            m_data.SetData(nEntry, nValue, picker.GetValue());
        bDone = TRUE;
    } else if (nCol == COL_REP_TABLE || nCol == COL_REP_TONE) {
        bDone = FALSE;   // no repeater tone to choose
    } else if (nCol == COL_LIT) {
        // LIT can be stepped only while the call table is TP40.
        bDone = IsTp40Call(nEntry) ? m_data.StepValue(nEntry, nValue) : FALSE;
    } else if (nCol == COL_FLOW && IsTp40Call(nEntry)) {
        bDone = TRUE;   // TP40 calls keep "Call + ID"
    } else {
        // The remaining switches and flags step through their values; when the step reports FALSE,
        // the row is not redrawn.
        bDone = m_data.StepValue(nEntry, nValue);
    }
    if (!bDone)
        return FALSE;
    // The whole row is redrawn because one change can affect other cells: switching Rep Enc turns
    // two cells into dashes or back, and choosing TP40 changes the flow.
    RefillRow(nRow, nCol);
    return TRUE;
}

bool H5ToneSystemDialog::PreTranslateGrid(QObject* pWatched, QEvent* pEvent)
{
    // The base class sees the event first, but only the returns below decide whether the grid
    // still gets it.
    H5ToneGridDialog::PreTranslateGrid(pWatched, pEvent);
    HQdFlexgrid* pGrid = GetGrid();
    if (pEvent->type() == QEvent::KeyPress) {
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if (pKey->key() == Qt::Key_F1) {
            // Each column has its own help topic. The limit at 0 keeps a missing current column
            // (-1) from pointing to the topic before the base.
            ShowHelp(kHelpBase + static_cast<UINT>(std::max(0, pGrid->GetCol())));
            return true;
        }
        // Only a plain Space edits. It is consumed even when the cell cannot change, so the grid
        // does not act on it as well.
        if (pKey->key() == Qt::Key_Space && pKey->modifiers() == Qt::NoModifier) {
            EditCell(pGrid->GetRow(), pGrid->GetCol());
            return true;
        }
        return false;
    }
    if (pEvent->type() == QEvent::MouseButtonDblClick) {
        // Only a data row edits; the titles do nothing.
        if (pWatched == pGrid->viewport() && static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton)
            EditCell(pGrid->GetRow(), pGrid->GetCol());
        // Consumed for every button and target, so the grid's own double-click handling does not
        // run.
        return true;
    }
    return false;
}

UINT H5ToneSystemDialog::GetCurrentPrompt() const
{
    // Without a grid or a current column there is no prompt, reported as 0.
    const int nCol = GetGrid() ? GetGrid()->GetCol() : -1;
    if (nCol < 0)
        return 0;
    // Both table columns share one prompt on extended firmware. Its number, 4229, follows directly
    // after the prompt of the last column, 4202 + 26 = 4228.
    if ((nCol == COL_REP_TABLE || nCol == COL_CALL_TABLE) && IsExtendedFirmware())
        return kTp40TablePrompt;
    // On this model the three tone columns have prompts of their own: the call tone gives 61456
    // here and 4202 + 8 = 4210 elsewhere.
    if (HMainLinks::IsAusCbModel()) {
        if (nCol == COL_REP_TONE)
            return kAusCbRepTonePrompt;
        if (nCol == COL_CALL_TONE)
            return kAusCbCallTonePrompt;
        if (nCol == COL_ID_TONE)
            return kAusCbIdTonePrompt;
    }
    return kFirstPrompt + static_cast<UINT>(nCol);
}

// ---------------------------------------------------------------------------------------
// Reports

QString H5ToneSystemDialog::GetReportValueCell(int r, int c) const
{
    const QString strCell = GetGrid()->GetTextMatrix(r, c);
    // A check cell's text is turned into its report form; other cells are reported as shown.
    return IsCheckColumn(c) ? CheckReportText(strCell) : strCell;
}

QString H5ToneSystemDialog::GetReportLineRow(int r) const
{
    // Title rows give an empty line.
    if (EntryOfRow(r) < 0)
        return QString();
    QString strLine;
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const QString s = GetReportValueCell(r, c);
        // Handled before the width tests, since its width of -1 would print it on every firmware.
        if (c == COL_LIT) {
            if (IsExtendedFirmware())
                strLine += s + QStringLiteral("  ");
        } else if (c == COL_NO) {
            // The number is padded on the left, so system 1 and system 16 line up.
            strLine += s.rightJustified(kPrintWidth[c]) + QLatin1Char(' ');
        } else if (kPrintWidth[c] > 0) {
            // Shorter texts are padded to the column width; longer ones are not cut and would push
            // the rest of the line to the right.
            strLine += s.leftJustified(kPrintWidth[c]) + QLatin1Char(' ');
        } else if (kPrintWidth[c] < 0) {
            strLine += s + QLatin1Char(' ');
        }
    }
    return strLine;
}
