#include "H2ToneEncTablePage.h"

#include <iterator>

#include "H2TonePickers.h"
#include "HFieldCodec.h"
#include "HPropertySheet.h"
#include "HQdFlexgrid.h"
#include "HSignallingFonts.h"
#include "HSignallingGrid.h"

namespace {

using P = H2ToneEncTablePage;
using R = H2ToneEncodeRecord;

const HControlDef kControls[] = {
    {P::IDC_GRID, HCTL_GRID, nullptr, 7, 7, 216, 225, 0},
};
const HDialogTemplate kTemplate = {P::IDD, "2-Tone Encode", 230, 240, kControls, static_cast<int>(std::size(kControls))};

// In the order of the Column enum. The second title is null because this grid has a single title
// row.
const HSignallingColumn kColumns[P::COLUMN_COUNT] = {
    {"No", nullptr, 420}, {"TAG", nullptr, 1500}, {"1st Tone", nullptr, 900}, {"2nd Tone", nullptr, 900},
    {"SEL", nullptr, 465},
};

const QString kSection = QStringLiteral("2-Tone Encode");
constexpr DWORD kHelpBase = 0x80B903FE;
constexpr UINT kPromptBase = 5965;
// The tag column's prompt, kPromptBase plus COL_TAG; keep the two in step.
constexpr UINT kTagPrompt = 5966;
constexpr int kTagLength = 8;

// A cell text of exactly one blank is reported as the check mark "v". Other texts pass unchanged,
// so the heading "SEL" survives in the title row.
QString CheckText(const QString& strCell) { return strCell == QLatin1String(" ") ? QStringLiteral("v") : strCell; }

}  // namespace

H2ToneEncTablePage::H2ToneEncTablePage(BYTE* pMainMemory, HPropertySheet* pSheet)
    : HPropertyPage(kTemplate, pMainMemory, pSheet)
{
}

bool H2ToneEncTablePage::IsLcd() const { return m_hardware.GetData(HHardwareData::DISPLAY_MOBILE) != 0; }

void H2ToneEncTablePage::AcquireData()
{
    m_encode.Load(GetMainMemory());
    m_table.Load(GetMainMemory());
    m_hardware.Load(GetMainMemory());
    // Has to follow the load, which would otherwise bring the old selections back. It changes
    // m_encode only; the image gets the result when StoreData runs.
    m_encode.ClearUnused();
}

BOOL H2ToneEncTablePage::InitGrid()
{
    m_pGrid = HSignallingGrid::Create(*this, IDC_GRID, kColumns, COLUMN_COUNT, TITLE_ROWS, HSignallingFonts::Century());
    HSignallingGrid::FillEntries(*m_pGrid, m_encode.GetEntryCount(), kSection,
                                 [this](int nRow, int nEntry) { FillRow(nRow, nEntry); });
    m_pGrid->setFocus();
    m_nCurrentEntry = 0;

    QObject::connect(m_pGrid, &HQdFlexgrid::RowColChange, this, [this] { OnRowColChange(); });
    // The tag is stored by its field row: SetTextByRow subtracts TAG_ROW, which gives text 0, the
    // same text FillRow reads.
    HSignallingGrid::InstallTagEditing(
        *m_pGrid, {COL_TAG, kTagLength, m_encode.GetEntryCount(), [this] { return IsLcd(); },
                   [this](int nEntry, const QString& strTag) { m_encode.SetTextByRow(nEntry, R::TAG_ROW, strTag); }});
    HSignallingGrid::HGridActions actions;
    actions.act = [this](int nRow, int nCol) -> BOOL {
        // EditCell itself does not look at the display type, so this is where SEL is held back on
        // radios without LCD.
        if ((nCol == COL_TAG || nCol == COL_SEL) && !IsLcd())
            return FALSE;
        return EditCell(nRow, nCol);
    };
    actions.help = [this](int nCol) { ShowHelp(kHelpBase + static_cast<DWORD>(nCol)); };
    actions.prompt = [this] { ShowColumnPrompt(); };
    HSignallingGrid::InstallActions(*m_pGrid, actions);
    return TRUE;
}

// Saving also rebuilds each entry's digit count and digit copy, so both match the tones just
// edited.
void H2ToneEncTablePage::StoreData()
{
    m_encode.Save(GetMainMemory());
    if (m_pGrid)
        HSignallingGrid::SaveWidths(*m_pGrid, kSection);
}

// Does not reset anything first: after a load or an edit it would save those entries instead of
// the defaults.
void H2ToneEncTablePage::WriteDefaultData() { m_encode.Save(GetMainMemory()); }

// Replaces the entries held by the page, so unsaved edits are lost. The save rewrites the digit
// copies as well as the cleared selections.
void H2ToneEncTablePage::NormalizeData()
{
    m_encode.Load(GetMainMemory());
    m_encode.ClearUnused();
    m_encode.Save(GetMainMemory());
}

// Digit 10 at 600.9 gives "A: 600.9", with a blank after the colon that the decode page does not
// have.
QString H2ToneEncTablePage::ToneText(int nDigit) const
{
    if (nDigit == R::NO_TONE)
        return QStringLiteral("-");
    return QString::asprintf("%X: %5.1f", nDigit, m_table.GetFrequency(H2ToneTableData::RECORD_FREQUENCIES, nDigit));
}

void H2ToneEncTablePage::FillRow(int nRow, int nEntry)
{
    if (m_pGrid == nullptr)
        return;
    m_pGrid->SetTextMatrix(nRow, COL_NO, QString::asprintf("%d", nEntry + 1));
    m_pGrid->SetTextMatrix(nRow, COL_TAG, HFieldCodec::TagText(m_encode.GetText(nEntry, 0)));
    m_pGrid->SetCellCheck(nRow, COL_SEL, TRUE, m_encode.GetData(nEntry, R::SEL) != 0 ? TRUE : FALSE);
    m_pGrid->SetTextMatrix(nRow, COL_FIRST_TONE, ToneText(m_encode.GetData(nEntry, R::FIRST_TONE)));
    m_pGrid->SetTextMatrix(nRow, COL_SECOND_TONE, ToneText(m_encode.GetData(nEntry, R::SECOND_TONE)));
}

// FALSE means the picker was cancelled and the entry is untouched. TRUE is returned even if the
// same tone was chosen again.
BOOL H2ToneEncTablePage::PickTone(int nEntry, int nIndex, const QString& strTitle)
{
    H2ToneListDialog picker;
    picker.SetSource(&m_table);
    picker.SetValue(m_encode.GetData(nEntry, nIndex));
    picker.SetTitle(strTitle);
    if (picker.DoModal() != IDOK)
        return FALSE;
    m_encode.SetData(nEntry, nIndex, picker.GetValue());
    return TRUE;
}

BOOL H2ToneEncTablePage::EditCell(int nRow, int nCol)
{
    const int nEntry = m_pGrid ? HSignallingGrid::EntryOfRow(*m_pGrid, nRow, m_encode.GetEntryCount()) : -1;
    if (nEntry < 0)
        return FALSE;
    m_nCurrentEntry = nEntry;
    // Taken before any picker opens, so it describes the entry as it was. The first-tone case has
    // to read the value again afterwards.
    const bool bFirstTone = m_encode.GetData(nEntry, R::FIRST_TONE) != R::NO_TONE;
    switch (nCol) {
    case COL_FIRST_TONE:
        // Choosing "none" as first tone also drops the second tone and the selection, since both
        // are allowed only with a first tone. A cancelled picker skips this clean-up.
        if (PickTone(nEntry, R::FIRST_TONE, QStringLiteral("1st Tone")) &&
            m_encode.GetData(nEntry, R::FIRST_TONE) == R::NO_TONE) {
            m_encode.SetData(nEntry, R::SECOND_TONE, R::NO_TONE);
            m_encode.SetData(nEntry, R::SEL, 0);
        }
        break;
    case COL_SECOND_TONE:
        if (!bFirstTone)
            return FALSE;
        // The result is not needed: after a cancel the row is simply redrawn with the old tone.
        PickTone(nEntry, R::SECOND_TONE, QStringLiteral("2nd Tone"));
        break;
    case COL_SEL:
        if (!bFirstTone)
            return FALSE;
        m_encode.StepValue(nEntry, R::SEL);
        break;
    default:
        return FALSE;
    }
    FillRow(nRow, nEntry);
    // Makes the edited column the current one once the redraw is done.
    m_pGrid->SetCol(nCol);
    return TRUE;
}

void H2ToneEncTablePage::OnRowColChange()
{
    const int nEntry = HSignallingGrid::EntryOfRow(*m_pGrid, m_pGrid->GetRow(), m_encode.GetEntryCount());
    if (nEntry >= 0)
        m_nCurrentEntry = nEntry;
    ShowColumnPrompt();
}

void H2ToneEncTablePage::ShowColumnPrompt()
{
    // SEL, column 4, gives prompt 5969. A negative column is stopped here before it is turned into
    // an unsigned number.
    if (m_pGrid && m_pGrid->GetCol() >= 0)
        OnSetFocusControl(kPromptBase + static_cast<UINT>(m_pGrid->GetCol()));
}

void H2ToneEncTablePage::OnShowInitialHelp()
{
    if (GetSheet())
        GetSheet()->SetMessageString(kTagPrompt);
}

int H2ToneEncTablePage::GetGridRows() const { return m_pGrid ? m_pGrid->GetRows() : 0; }

int H2ToneEncTablePage::GetGridFixedRows() const { return m_pGrid ? m_pGrid->GetFixedRows() : 0; }

QString H2ToneEncTablePage::GetReportLabelColumn(int nCol) const
{
    return m_pGrid ? HSignallingGrid::ReportLabelColumn(*m_pGrid, nCol) : QString();
}

QString H2ToneEncTablePage::GetReportValueCell(int nRow, int nCol) const
{
    if (m_pGrid == nullptr)
        return QString();
    const QString strCell = m_pGrid->GetTextMatrix(nRow, nCol);
    // Tone cells get a leading blank in the report, title cells included.
    if (nCol == COL_FIRST_TONE || nCol == COL_SECOND_TONE)
        return QLatin1Char(' ') + strCell;
    return nCol == COL_SEL ? CheckText(strCell) : strCell;
}

QString H2ToneEncTablePage::GetReportLineRow(int nRow) const
{
    if (m_pGrid == nullptr)
        return QString();
    const int nEntry = nRow - TITLE_ROWS;
    // Row 3 is entry 2. The title row would become entry -1, which counts as unused, so the row
    // test is what lets the heading line print. Rows past the last entry give an empty line.
    if (nRow >= TITLE_ROWS && !m_encode.IsEntryUsed(nEntry))
        return QString();
    const auto cell = [this, nRow](int c) { return m_pGrid->GetTextMatrix(nRow, c); };
    // Three, eight, nine, nine and three characters with single blanks between make 36; longer
    // texts are not cut.
    return cell(COL_NO).rightJustified(3) + QLatin1Char(' ') + cell(COL_TAG).leftJustified(8) + QLatin1Char(' ') +
           cell(COL_FIRST_TONE).rightJustified(9) + QLatin1Char(' ') + cell(COL_SECOND_TONE).rightJustified(9) +
           QLatin1Char(' ') + CheckText(cell(COL_SEL)).rightJustified(3);
}
