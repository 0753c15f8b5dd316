/*
 * Shows the 16 tone systems in a grid, one row per system, and edits them in memory until
 * StoreData writes them to the image. A user action on a cell goes to EditCell, which changes the
 * system data by a step or through the encode picker and then redraws the row from that data, so
 * the grid never holds a value of its own. The encode entries are loaded only to fill the picker.
 * Without a window there is no grid: WriteDefaultData and NormalizeData work on the data alone,
 * and the report methods return empty results.
 */
#include "H2ToneSystemDialog.h"

#include <iterator>

#include "H2TonePickers.h"
#include "HChannelCellText.h"
#include "HQdFlexgrid.h"
#include "HSignallingFonts.h"
#include "HSignallingGrid.h"

namespace {

using D = H2ToneSystemDialog;
using S = HToneSystemRecord;

const HControlDef kControls[] = {
    {D::IDC_GRID, HCTL_GRID, nullptr, 11, 11, 393, 190, 0},
    {IDOK, HCTL_BUTTON, "OK", 142, 208, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 222, 208, 50, 14, 0},
};
const HDialogTemplate kTemplate = {D::IDD, "2-Tone System", 415, 230, kControls,
                                   static_cast<int>(std::size(kControls))};

const HSignallingColumn kColumns[D::COLUMN_COUNT] = {
    {"", "No", 480},          {"Moni", "SW", 780},
    {"CH", "SW", 780},        {"PTT", "SW", 570},
    {"Auto", "Rst", 570},     {"Call", "Tone", 600},
    {"Call", "Back", 570},    {"", "Duty", 570},
    {"", "Comp", 570},        {"Decode 2-Tone Pair", "1", 480},
    {"Decode 2-Tone Pair", "2", 480}, {"Decode 2-Tone Pair", "3", 480},
    {"Decode 2-Tone Pair", "4", 480}, {"Decode 2-Tone Pair", "5", 480},
    {"Decode 2-Tone Pair", "6", 480}, {"Decode 2-Tone Pair", "7", 480},
    {"Decode 2-Tone Pair", "8", 480},
};

// Ties each grid column to a record value; FillRow and EditCell both go through it. The number
// column has no value, hence -1.
const int kColumnValue[D::COLUMN_COUNT] = {
    -1,        S::MONI_SW,   S::CH_SW,         S::PTT_SW,        S::AUTO_RESET,    S::CALL_TONE,
    S::CALL_BACK, S::DUTY,   S::COMP,          S::DECODE_FIRST,  S::DECODE_FIRST + 1, S::DECODE_FIRST + 2,
    S::DECODE_FIRST + 3, S::DECODE_FIRST + 4, S::DECODE_FIRST + 5, S::DECODE_FIRST + 6, S::DECODE_FIRST + 7,
};

// The value is the index into the texts. The two lists run in opposite order: 1 is "Close" for
// Moni but "Open" for CH, so they can't be shared.
const char* const kMoniTexts[] = {"-----", "Close", "Open", "Both"};
const char* const kChTexts[] = {"-----", "Open", "Close"};
const HTextTable kMoniSw(kMoniTexts, 4);
const HTextTable kChSw(kChTexts, 3);

const QString kSection = QStringLiteral("2-Tone System");
constexpr DWORD kHelpBase = 0x80BD0400;

// Must name the same columns that FillRow draws as check cells: all but 0, 1, 2 and the call tone
// in column 5.
bool IsCheckColumn(int nCol) { return nCol == 3 || nCol == 4 || nCol >= 6; }

// A check cell reads "v" when set, "-" when clear.
QString CheckText(const QString& strCell) { return strCell == QLatin1String(" ") ? QStringLiteral("v") : strCell; }

}  // namespace

H2ToneSystemDialog::H2ToneSystemDialog(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent) {}

int H2ToneSystemDialog::ValueOfColumn(int nCol) { return (nCol >= 0 && nCol < COLUMN_COUNT) ? kColumnValue[nCol] : -1; }

void H2ToneSystemDialog::AcquireData()
{
    m_system.Load(GetMainMemory());
    m_encode.Load(GetMainMemory());
}

BOOL H2ToneSystemDialog::InitGrid()
{
    m_pGrid = HSignallingGrid::Create(*this, IDC_GRID, kColumns, COLUMN_COUNT, TITLE_ROWS, HSignallingFonts::Century());
    // Merging lets equal neighbours in a title row join, so the eight "Decode 2-Tone Pair" cells
    // can read as one heading.
    for (int r = 0; r < TITLE_ROWS; ++r)
        m_pGrid->SetMergeRow(r, TRUE);
    HSignallingGrid::FillEntries(*m_pGrid, m_system.GetEntryCount(), kSection,
                                 [this](int nRow, int nEntry) { FillRow(nRow, nEntry); });
    m_nCurrentEntry = 0;

    QObject::connect(m_pGrid, &HQdFlexgrid::RowColChange, this, [this] { OnRowColChange(); });
    // Typing into a cell is refused; values change only through EditCell, which is installed as
    // the grid's action below.
    QObject::connect(m_pGrid, &HQdFlexgrid::BeforeEdit, this, [](int, int, bool* pCancel) { *pCancel = true; });
    HSignallingGrid::HGridActions actions;
    actions.act = [this](int nRow, int nCol) { return EditCell(nRow, nCol); };
    actions.help = [this](int nCol) { ShowHelp(kHelpBase + static_cast<DWORD>(nCol)); };
    actions.prompt = [this] { ShowColumnPrompt(); };
    HSignallingGrid::InstallActions(*m_pGrid, actions);
    return TRUE;
}

void H2ToneSystemDialog::StoreData()
{
    m_system.Save(GetMainMemory());
    if (m_pGrid)
        HSignallingGrid::SaveWidths(*m_pGrid, kSection);
}

// Relies on a dialog that has loaded nothing, so that the systems still hold the defaults from
// their constructor.
void H2ToneSystemDialog::WriteDefaultData() { m_system.Save(GetMainMemory()); }

void H2ToneSystemDialog::NormalizeData()
{
    // Saving what was just loaded changes no setting by itself; the point is that Save also
    // rewrites the copy area of each system.
    m_system.Load(GetMainMemory());
    m_system.Save(GetMainMemory());
}

void H2ToneSystemDialog::FillRow(int nRow, int nEntry)
{
    if (m_pGrid == nullptr)
        return;
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const int v = m_system.GetData(nEntry, kColumnValue[c]);
        switch (c) {
        case 0: m_pGrid->SetTextMatrix(nRow, c, QString::asprintf("%d", nEntry + 1)); break;
        case 1: m_pGrid->SetTextMatrix(nRow, c, kMoniSw.Text(v)); break;
        case 2: m_pGrid->SetTextMatrix(nRow, c, kChSw.Text(v)); break;
        // The stored entry counts from 0 and the cell from 1: 4 shows as "5", the same number the
        // encode picker lists.
        case COLUMN_CALL_TONE: m_pGrid->SetTextMatrix(nRow, c, QString::asprintf("%d", v + 1)); break;
        default: m_pGrid->SetCellCheck(nRow, c, TRUE, v != 0 ? TRUE : FALSE); break;
        }
    }
}

BOOL H2ToneSystemDialog::EditCell(int nRow, int nCol)
{
    // A row that belongs to no system gives a negative entry and is turned away here, as is the
    // number column.
    const int nEntry = m_pGrid ? HSignallingGrid::EntryOfRow(*m_pGrid, nRow, m_system.GetEntryCount()) : -1;
    if (nEntry < 0 || nCol <= 0 || nCol >= COLUMN_COUNT)
        return FALSE;
    m_nCurrentEntry = nEntry;
    BOOL bRedraw = FALSE;
    if (nCol == COLUMN_CALL_TONE) {
        H2ToneEncodeListDialog picker;
        picker.SetSource(&m_encode);
        picker.SetValue(m_system.GetData(nEntry, S::CALL_TONE));
        picker.SetTitle(QStringLiteral("2Tone Encode"));
        if (picker.DoModal() == IDOK)
            m_system.SetData(nEntry, S::CALL_TONE, picker.GetValue());
        // Set even after Cancel, so the cell action counts as handled; the row is then redrawn
        // with its old value.
        bRedraw = TRUE;
    } else {
        // A step that is refused returns FALSE, and the row is left as it is.
        bRedraw = m_system.StepValue(nEntry, kColumnValue[nCol]);
    }
    if (bRedraw) {
        // Drawing is held back while the whole row is rewritten and the selection put on the
        // edited cell, so the steps show as one change.
        m_pGrid->SetRedraw(FALSE);
        FillRow(nRow, nEntry);
        m_pGrid->SetRow(nRow);
        m_pGrid->SetCol(nCol);
        m_pGrid->SetRedraw(TRUE);
    }
    return bRedraw;
}

void H2ToneSystemDialog::OnRowColChange()
{
    const int nEntry = HSignallingGrid::EntryOfRow(*m_pGrid, m_pGrid->GetRow(), m_system.GetEntryCount());
    if (nEntry >= 0)
        m_nCurrentEntry = nEntry;
    ShowColumnPrompt();
}

void H2ToneSystemDialog::ShowColumnPrompt()
{
    // Each column has its own prompt number, the grid's ID plus the column; these are not the IDs
    // of real controls.
    if (m_pGrid && m_pGrid->GetCol() >= 0)
        OnSetFocusControl(static_cast<UINT>(IDC_GRID + m_pGrid->GetCol()));
}

int H2ToneSystemDialog::GetGridRows() const { return m_pGrid ? m_pGrid->GetRows() : 0; }

QString H2ToneSystemDialog::GetReportLabelColumn(int nCol) const
{
    return m_pGrid ? HSignallingGrid::ReportLabelColumn(*m_pGrid, nCol) : QString();
}

QString H2ToneSystemDialog::GetReportValueCell(int nRow, int nCol) const
{
    if (m_pGrid == nullptr)
        return QString();
    const QString strCell = m_pGrid->GetTextMatrix(nRow, nCol);
    return IsCheckColumn(nCol) ? CheckText(strCell) : strCell;
}

QString H2ToneSystemDialog::GetReportLineRow(int nRow) const
{
    if (m_pGrid == nullptr)
        return QString();
    // Fixed widths keep the printed rows aligned. For a system row they are 4 for the number, 6
    // each for Moni and CH, 5 for PTT, 2 for auto reset, 4 for the call tone, 2 each for the next
    // three and 3 for each of the eight decode slots, 57 characters in all. A wider text is not
    // cut and would push the rest of its row to the right.
    QString strLine;
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        QString s = m_pGrid->GetTextMatrix(nRow, c);
        // Title rows keep their text; only system rows have check marks to translate.
        if (IsCheckColumn(c) && nRow >= TITLE_ROWS)
            s = CheckText(s);
        if (c == 0)
            strLine += s.rightJustified(3) + QLatin1Char(' ');
        else if (c == 1 || c == 2)
            strLine += s.leftJustified(5) + QLatin1Char(' ');
        else if (c == 3)
            strLine += QLatin1Char(' ') + s + QStringLiteral("   ");
        else if (c == COLUMN_CALL_TONE)
            strLine += QLatin1Char(' ') + s.leftJustified(2) + QLatin1Char(' ');
        else if (c < COLUMN_DECODE_FIRST)
            strLine += s + QLatin1Char(' ');
        else
            strLine += s + QStringLiteral("  ");
    }
    return strLine;
}
