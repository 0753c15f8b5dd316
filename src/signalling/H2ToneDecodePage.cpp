#include "H2ToneDecodePage.h"

#include <iterator>

#include "H2TonePickers.h"
#include "HBeepTones.h"
#include "HFieldCodec.h"
#include "HGlobalFunc.h"
#include "HPropertySheet.h"
#include "HQdFlexgrid.h"
#include "HSignallingFonts.h"
#include "HSignallingGrid.h"

namespace {

using P = H2ToneDecodePage;
using R = H2ToneDecodeRecord;

const HControlDef kControls[] = {
    {P::IDC_GRID, HCTL_GRID, nullptr, 7, 11, 388, 134, 0},
};
const HDialogTemplate kTemplate = {P::IDD, "2-TONE Decode", 402, 152, kControls, static_cast<int>(std::size(kControls))};

// Columns stand in the order of the Column enum. kStepValue and kPrintWidth use the same index, so
// a column that moves has to move in all three tables.
const HSignallingColumn kColumns[P::COLUMN_COUNT] = {
    {"", "No", 435},         {"", "TAG", 1455},        {"", "1st Tone", 930}, {"", "2nd Tone", 930},
    {"Mute", "Mode", 825},   {"CALL", "Disp", 825},    {"LED", "Blink", 825}, {"LED", "Color", 825},
    {"Beep", "Tone", 825},   {"Tone", "Play", 480},    {"Beep", "Mode", 840},
};

// In these lists the position of a text is the stored value, e.g. mute mode 2 shows "Close".
// Reordering a list would change what existing images display.
const char* const kMute[] = {"-----", "Open ", "Close"};
const char* const kCallDisp[] = {"-----", "ON", "Blink", "OFF"};
const char* const kLedBlink[] = {"----", "Mode1", "Mode2", "Mode3", "User"};
const char* const kLedColor[] = {"----", "Yellow", "Green", "Red"};
const char* const kBeepMode[] = {"Repeat", "Single", "Step"};
const HTextTable kMuteTexts(kMute, 3);
const HTextTable kCallDispTexts(kCallDisp, 4);
const HTextTable kLedBlinkTexts(kLedBlink, 5);
const HTextTable kLedColorTexts(kLedColor, 4);
const HTextTable kBeepModeTexts(kBeepMode, 3);

// The value each column steps; -1 where the column has none to step.
const int kStepValue[P::COLUMN_COUNT] = {-1, -1, -1, -1, R::MUTE_MODE, R::CALL_DISPLAY, R::LED_BLINK,
                                         R::LED_COLOR, R::BEEP_TONE, -1, R::BEEP_MODE};
// "%3s ", "%-8s " ... per column; the Tone Play column is left out (width 0).
const int kPrintWidth[P::COLUMN_COUNT] = {-3, 8, 8, 8, 5, 5, 5, 6, 4, 0, 6};

const QString kSection = QStringLiteral("2-Tone Decode");
constexpr DWORD kHelpBase = 0x80BB03FF;
constexpr UINT kPromptBase = 6101;
// Tone Play has no prompt of its own, so Beep Mode (column 10) takes 6110 and not the 6111 that
// base plus column would give.
constexpr UINT kBeepModePrompt = 6110;
constexpr UINT kTagPrompt = 6102;
constexpr int kTagLength = 8;

}  // namespace

H2ToneDecodePage::H2ToneDecodePage(BYTE* pMainMemory, HPropertySheet* pSheet) : HPropertyPage(kTemplate, pMainMemory, pSheet) {}

// Any nonzero display value counts as an LCD radio. The answer comes from m_hardware, so it is
// meaningful once AcquireData has loaded that.
bool H2ToneDecodePage::IsLcd() const { return m_hardware.GetData(HHardwareData::DISPLAY_MOBILE) != 0; }

void H2ToneDecodePage::AcquireData()
{
    m_decode.Load(GetMainMemory());
    m_table.Load(GetMainMemory());
    m_hardware.Load(GetMainMemory());
}

BOOL H2ToneDecodePage::InitGrid()
{
    // m_pGrid must be set before the rows are filled, because FillRow writes through the member
    // and returns at once while it is null.
    m_pGrid = HSignallingGrid::Create(*this, IDC_GRID, kColumns, COLUMN_COUNT, TITLE_ROWS, HSignallingFonts::Arial());
    HSignallingGrid::FillEntries(*m_pGrid, m_decode.GetEntryCount(), kSection,
                                 [this](int nRow, int nEntry) { FillRow(nRow, nEntry); });
    m_pGrid->setFocus();
    m_nCurrentEntry = 0;

    // Connected after the filling and the first focus, so selection changes during the set-up do
    // not reach OnRowColChange.
    QObject::connect(m_pGrid, &HQdFlexgrid::RowColChange, this, [this] { OnRowColChange(); });
    HSignallingGrid::InstallTagEditing(
        *m_pGrid, {COL_TAG, kTagLength, m_decode.GetEntryCount(), [this] { return IsLcd(); },
                   [this](int nEntry, const QString& strTag) { m_decode.SetText(nEntry, 0, strTag); }});
    QObject::connect(m_pGrid, &HQdFlexgrid::AfterEdit, this, &H2ToneDecodePage::OnAfterEdit);
    HSignallingGrid::HGridActions actions;
    // Tone Play is handled before the LCD test, so it works on every radio. It reports TRUE even
    // if no beep was played.
    actions.act = [this](int nRow, int nCol) -> BOOL {
        if (nCol == COL_TONE_PLAY) {
            PlayToneSample(nRow);
            return TRUE;
        }
        // The LCD restriction is applied here and not in EditCell. A direct EditCell call can
        // therefore step the call display on a radio without LCD.
        if ((nCol == COL_TAG || nCol == COL_CALL_DISP) && !IsLcd())
            return FALSE;
        return EditCell(nRow, nCol);
    };
    actions.enter = [this](int nRow, int nCol) -> BOOL {
        if (nCol != COL_TONE_PLAY)
            return FALSE;
        PlayToneSample(nRow);
        return TRUE;
    };
    actions.help = [this](int nCol) { ShowHelp(kHelpBase + static_cast<DWORD>(nCol)); };
    actions.prompt = [this] { ShowColumnPrompt(); };
    HSignallingGrid::InstallActions(*m_pGrid, actions);
    return TRUE;
}

// The entries are saved even if no grid was built; only the column widths need one.
void H2ToneDecodePage::StoreData()
{
    m_decode.Save(GetMainMemory());
    if (m_pGrid)
        HSignallingGrid::SaveWidths(*m_pGrid, kSection);
}

// Saves whatever m_decode holds at the moment, so it gives the defaults only on a page that has
// neither loaded nor edited entries.
void H2ToneDecodePage::WriteDefaultData() { m_decode.Save(GetMainMemory()); }

// Gives the digit in hex and its frequency from the loaded tone table: digit 10 at 600.9 becomes
// "A:600.9". NO_TONE has no table entry to look up and shows "-".
QString H2ToneDecodePage::ToneText(int nDigit) const
{
    if (nDigit == R::NO_TONE)
        return QStringLiteral("-");
    return QString::asprintf("%X:%5.1f", nDigit, m_table.GetFrequency(H2ToneTableData::RECORD_FREQUENCIES, nDigit));
}

void H2ToneDecodePage::FillRow(int nRow, int nEntry)
{
    if (m_pGrid == nullptr)
        return;
    const auto value = [this, nEntry](int nIndex) { return m_decode.GetData(nEntry, nIndex); };
    m_pGrid->SetTextMatrix(nRow, COL_NO, QString::asprintf("%d", nEntry + 1));
    m_pGrid->SetTextMatrix(nRow, COL_TAG, HFieldCodec::TagText(m_decode.GetText(nEntry, 0)));
    m_pGrid->SetTextMatrix(nRow, COL_MUTE, kMuteTexts.Text(value(R::MUTE_MODE)));
    m_pGrid->SetTextMatrix(nRow, COL_CALL_DISP, kCallDispTexts.Text(value(R::CALL_DISPLAY)));
    m_pGrid->SetTextMatrix(nRow, COL_LED_BLINK, kLedBlinkTexts.Text(value(R::LED_BLINK)));
    m_pGrid->SetTextMatrix(nRow, COL_LED_COLOR, kLedColorTexts.Text(value(R::LED_COLOR)));
    m_pGrid->SetTextMatrix(nRow, COL_BEEP_TONE, HBeepTones::TEXTS.Text(value(R::BEEP_TONE)));
    m_pGrid->SetCellPicture(nRow, COL_TONE_PLAY, HSignallingGrid::PlayPicture(), HQdFlexgrid::PICTURE_CENTER);
    m_pGrid->SetTextMatrix(nRow, COL_BEEP_MODE, kBeepModeTexts.Text(value(R::BEEP_MODE)));
    m_pGrid->SetTextMatrix(nRow, COL_FIRST_TONE, ToneText(value(R::FIRST_TONE)));
    m_pGrid->SetTextMatrix(nRow, COL_SECOND_TONE, ToneText(value(R::SECOND_TONE)));
}

// Tone columns open the picker and the other editable columns step to their next choice. The entry
// becomes the current one as soon as row and column are valid, even if the edit is then refused.
// The column check also keeps the kStepValue lookup inside its table.
BOOL H2ToneDecodePage::EditCell(int nRow, int nCol)
{
    const int nEntry = m_pGrid ? HSignallingGrid::EntryOfRow(*m_pGrid, nRow, m_decode.GetEntryCount()) : -1;
    if (nEntry < 0 || nCol < 0 || nCol >= COLUMN_COUNT)
        return FALSE;
    m_nCurrentEntry = nEntry;
    if (nCol == COL_FIRST_TONE || nCol == COL_SECOND_TONE) {
        const int nIndex = nCol == COL_FIRST_TONE ? R::FIRST_TONE : R::SECOND_TONE;
        // A second tone needs a first one. Together with the clearing below, this keeps edits from
        // leaving an entry with a second tone alone.
        if (nCol == COL_SECOND_TONE && m_decode.GetData(nEntry, R::FIRST_TONE) == R::NO_TONE)
            return FALSE;
        H2ToneListDialog picker;
        picker.SetSource(&m_table);
        picker.SetValue(m_decode.GetData(nEntry, nIndex));
        picker.SetTitle(QStringLiteral("2Tone Decode"));
        // Cancel leaves the tones as they were, but the row is still redrawn and the result is
        // TRUE.
        if (picker.DoModal() == IDOK) {
            m_decode.SetData(nEntry, nIndex, picker.GetValue());
            if (nIndex == R::FIRST_TONE && picker.GetValue() == R::NO_TONE)
                m_decode.SetData(nEntry, R::SECOND_TONE, R::NO_TONE);
        }
    } else if (kStepValue[nCol] < 0 || !m_decode.StepValue(nEntry, kStepValue[nCol])) {
        // Reached for No, TAG and Tone Play, whose step value is -1, and when the record refuses
        // the step. Nothing changed, so the row is not redrawn.
        return FALSE;
    }
    FillRow(nRow, nEntry);
    return TRUE;
}

// The beep is chosen by the text in the Beep Tone cell, not by the value in m_decode, so the row
// must have been redrawn since the last change.
BOOL H2ToneDecodePage::PlayToneSample(int nRow)
{
    if (m_pGrid == nullptr || HSignallingGrid::EntryOfRow(*m_pGrid, nRow, m_decode.GetEntryCount()) < 0)
        return FALSE;
    // The leading :: is needed to reach the global function; without it the name would find this
    // method.
    return ::PlayToneSample(m_pGrid->GetTextMatrix(nRow, COL_BEEP_TONE));
}

void H2ToneDecodePage::OnRowColChange()
{
    const int nEntry = HSignallingGrid::EntryOfRow(*m_pGrid, m_pGrid->GetRow(), m_decode.GetEntryCount());
    // On a title row the last valid entry stays current.
    if (nEntry >= 0)
        m_nCurrentEntry = nEntry;
    ShowColumnPrompt();
}

void H2ToneDecodePage::ShowColumnPrompt()
{
    if (m_pGrid == nullptr || m_pGrid->GetCol() < 0)
        return;
    const int nCol = m_pGrid->GetCol();
    // The prompt follows the column: Mute Mode, column 4, gives 6105. Tone Play and Beep Mode are
    // the two exceptions.
    UINT nId = kPromptBase + static_cast<UINT>(nCol);
    if (nCol == COL_TONE_PLAY)
        nId = 0;
    else if (nCol == COL_BEEP_MODE)
        nId = kBeepModePrompt;
    OnSetFocusControl(nId);
}

void H2ToneDecodePage::OnShowInitialHelp()
{
    if (GetSheet())
        GetSheet()->SetMessageString(kTagPrompt);
}

// Redraws from m_decode, so the cell ends up showing the tag as the entry holds it, not as it was
// typed.
void H2ToneDecodePage::OnAfterEdit(int nRow, int /*nCol*/)
{
    const int nEntry = HSignallingGrid::EntryOfRow(*m_pGrid, nRow, m_decode.GetEntryCount());
    if (nEntry >= 0)
        FillRow(nRow, nEntry);
}

int H2ToneDecodePage::GetGridRows() const { return m_pGrid ? m_pGrid->GetRows() : 0; }

QString H2ToneDecodePage::GetReportLabelColumn(int nCol) const
{
    return m_pGrid ? HSignallingGrid::ReportLabelColumn(*m_pGrid, nCol) : QString();
}

QString H2ToneDecodePage::GetReportValueCell(int nRow, int nCol) const
{
    return m_pGrid ? m_pGrid->GetTextMatrix(nRow, nCol) : QString();
}

QString H2ToneDecodePage::GetReportLineRow(int nRow) const
{
    QString strLine;
    for (int c = 0; m_pGrid && c < COLUMN_COUNT; ++c) {
        // A negative width aligns right, a positive one aligns left and zero skips the column.
        // With a blank after each printed cell a line is 68 characters long; a longer text is not
        // cut and pushes the rest to the right.
        const int w = kPrintWidth[c];
        if (w == 0)
            continue;
        const QString s = m_pGrid->GetTextMatrix(nRow, c);
        strLine += (w < 0 ? s.rightJustified(-w) : s.leftJustified(w)) + QLatin1Char(' ');
    }
    return strLine;
}
