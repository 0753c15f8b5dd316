/*
 * Shows the nine 5-tone decode entries as grid rows and lets the user type, step, pick or paste
 * their cells. AcquireData reads the entries, the encode list and the hardware settings from the
 * memory image, and InitGrid then draws the rows from them. Changes go to m_data first; stepping,
 * picking and pasting redraw the row from it, and the image is not touched until StoreData. Keys
 * and double-clicks arrive in PreTranslateGrid, which hands them to OnStepKey and from there to
 * EditCell. The reports read the texts of the grid cells, so the rows must be filled before a
 * report is made.
 */
#include "H5ToneDecodeDialog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <iterator>

#include "H5ToneCellText.h"
#include "H5ToneListDialogs.h"
#include "HFieldCodec.h"
#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HQdFlexgrid.h"
#include "HSignallingGrid.h"

namespace {

using D = H5ToneDecodeDialog;
using R = H5ToneDecodeRecord;

const HControlDef kControls[] = {
    {D::IDC_GRID, HCTL_GRID, nullptr, 11, 10, 370, 126, 0},
    {IDOK, HCTL_BUTTON, "OK", 267, 144, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "CANCEL", 330, 144, 50, 14, 0},
};
const HDialogTemplate kTemplate = {D::IDD, "5-Tone Decode", 387, 167, kControls, static_cast<int>(std::size(kControls))};

const QString kSection = QStringLiteral("5-Tone Decode");

// One width per column, in column order; a new column needs an entry here, in both title rows and
// in kColumnValue, since all of them are indexed by column number.
const int kTemplateTwips[D::COLUMN_COUNT] = {480, 1110, 1425, 1395, 675, 885, 960, 960, 960, 960, 960, 480,
                                              480, 960,  960,  480,  480, 480, 480, 510, 540, 540, 540, 540};
const char* const kTitles[D::FIXED_ROWS][D::COLUMN_COUNT] = {
    {"", "", "", "", "TX", "", "LED", "LED", "CALL", "Mute", "", "Beep", "Tone", "Beep", "", "Auto", "", "Emg",
     "PTT", "ST", "Acc Control", "Acc Control", "Acc Control", "Acc Control"},
    {"No", "Code", "TAG", "Transpond", "LED", "ID", "Blink", "Color", "Disp", "Mode", "Scan", "Tone", "Play",
     "Mode", "Stun", "Tx", "Emg", "Off", "INH", "Req", "1", "2", "3", "4"},
};
// PTT INH, ST Req and Acc Control 3 and 4. FillRow still fills them, so their values stay in step
// with the record although nobody sees them.
const int kHiddenColumns[] = {18, 19, 22, 23};

// Numbers are grid positions and index the width, title and value tables. The picture column, 12,
// is COL_PLAY from the class, and Acc Control 2 and 3 are written as plain 21 and 22.
enum Column : int {
    COL_NO = 0, COL_CODE = D::CODE_COLUMN, COL_TAG = D::TAG_COLUMN, COL_TRANSPOND = 3, COL_TX_LED = 4, COL_ID = 5, COL_BLINK = 6,
    COL_COLOR = 7, COL_DISP = 8, COL_MUTE = 9, COL_SCAN = 10, COL_BEEP_TONE = 11, COL_BEEP_MODE = 13,
    COL_STUN = 14, COL_AUTO_TX = 15, COL_EMG = 16, COL_EMG_OFF = 17, COL_PTT_INH = 18, COL_ST_REQ = 19,
    COL_ACC1 = 20, COL_ACC4 = 23,
};

// The value a column shows; -1 for the number and the picture.
const int kColumnValue[D::COLUMN_COUNT] = {
    -1, R::CODE_TEXT, R::TAG_TEXT, R::TRANSPOND_KIND, R::TX_LED, R::ID, R::LED_BLINK, R::LED_COLOR, R::CALL_DISP,
    R::MUTE_MODE, R::SCAN, R::BEEP_TONE, -1, R::BEEP_MODE, R::STUN, R::AUTO_TX, R::EMG, R::EMG_OFF, R::PTT_INH,
    R::ST_REQ, 32, 31, 30, 29};

// The texts of the list cells, in value order; a value without a text shows an empty cell.
struct HCellList {
    int nCol;
    std::vector<const char*> texts;
};
// The position of a text is the stored value, so the order must not change: Stun value 2 reads
// "Kill". FillRow uses the lists to show a value and PasteCell uses them to turn a text back into
// one.
const HCellList kLists[] = {
    {COL_ID, {"-------", "ID Tag", "Dec Tag"}},
    {COL_BLINK, {"----", "Mode1", "Mode2", "Mode3", "User"}},
    {COL_COLOR, {"----", "Yellow", "Green", "Red"}},
    {COL_DISP, {"-----", "ON", "Blink", "OFF"}},
    {COL_MUTE, {"-----", "Open ", "Close"}},
    {COL_SCAN, {"----", "SCAN", "Stop"}},
    {COL_BEEP_TONE, {"A", "B", "C", "D", "E", "F", "G", "-"}},
    {COL_BEEP_MODE, {"Repeat", "Single", "Step"}},
    {COL_STUN, {"Revive", "Stun", "Kill", "------"}},
    {COL_ACC1, {"---", "OFF", "ON"}},
    {21, {"---", "OFF", "ON"}},
    {22, {"---", "OFF", "ON"}},
    {COL_ACC4, {"---", "OFF", "ON"}},
};
// Columns whose texts can be pasted.
const int kPastedLists[] = {COL_ID, COL_DISP, COL_MUTE, COL_SCAN, COL_BEEP_TONE, COL_BEEP_MODE, COL_STUN};

// Ordered by tone, then by repetition: index = 4 x (tone - 1) + repeat. Tone 2 with repeat 3 gives
// 7, "Alert Tone B-5".
const char* const kAlertTexts[] = {"Alert Tone A-1", "Alert Tone A-2", "Alert Tone A-3", "Alert Tone A-5",
                                   "Alert Tone B-1", "Alert Tone B-2", "Alert Tone B-3", "Alert Tone B-5",
                                   "Alert Tone C-1", "Alert Tone C-2", "Alert Tone C-3", "Alert Tone C-5"};
// Must equal the number of texts per tone above; TranspondText, TranspondChoice and PickTranspond
// all convert with it.
constexpr int kAlertRepeats = 4;
const QString kEncPrefix = QStringLiteral("ENC - ");
// The answers that are not an encode entry, by kind: 0, 1, (2 an encode entry), 3.
const char* const kKindTexts[] = {"---------", "System ID Code", "", "Caller ID"};
// The only kind that also needs TRANSPOND_ENCODE, which is why it is treated apart from the other
// kinds wherever a transpond is shown, chosen or pasted.
constexpr int kKindEncode = 2;
constexpr int kMaxEncodeDigits = 2;

// Prompt of column 0; the other columns count on from it, see GetCurrentPrompt. The three
// transpond prompts below replace the counted one for that column.
constexpr UINT kFirstPrompt = 4352;
constexpr UINT kTranspondPrompt = 4355;
constexpr UINT kAlertTranspondPrompt = 4375;
constexpr UINT kAusCbTranspondPrompt = 61454;
constexpr UINT kHelpBase = 0x80000000u + 196u * 65536u + 4352u;
constexpr int kLedDisplay = 0;

// The returned pointer refers to the static table; a column without a list gives null, which the
// caller has to test.
const HCellList* ListOf(int c)
{
    for (const HCellList& l : kLists)
        if (l.nCol == c)
            return &l;
    return nullptr;
}

// Check box cells whose report text goes through CheckReportText. The hidden check columns PTT INH
// and ST Req are not among them.
bool IsReportedCheck(int c) { return c == COL_TX_LED || c == COL_AUTO_TX || c == COL_EMG || c == COL_EMG_OFF; }
// Cells that only an LCD display lets change by a step.
bool NeedsLcd(int c) { return c == COL_TAG || c == COL_ID || c == COL_DISP; }
// Cells the group entry does not have.
bool IsIndividualOnly(int c) { return c == COL_TRANSPOND || c == COL_TX_LED || c == COL_AUTO_TX; }

}  // namespace

H5ToneDecodeDialog::H5ToneDecodeDialog(BYTE* pMainMemory, QWidget* pParent)
    : H5ToneGridDialog(kTemplate, pMainMemory, pParent, IDC_GRID, kSection, true)
{
}

// Saves the entries as they stand: those set by the constructor if AcquireData has not run. Save
// also takes individual entries without a code out of the tone systems.
void H5ToneDecodeDialog::WriteDefaultData() { m_data.Save(GetMainMemory()); }

// The encode entries serve the transpond picker and its range checks, and the hardware settings
// tell the display type. Neither is written back by this dialog.
void H5ToneDecodeDialog::AcquireData()
{
    m_data.Load(GetMainMemory());
    m_encode.Load(GetMainMemory());
    m_hardware.Load(GetMainMemory());
}

BOOL H5ToneDecodeDialog::IsLcd() const
{
    return m_hardware.GetData(HHardwareData::DISPLAY_MOBILE) != kLedDisplay ? TRUE : FALSE;
}

// The columns must be set up before the rows are filled. Redraw is off in between, so the grid is
// not repainted for each cell, and has to be switched on again before returning.
BOOL H5ToneDecodeDialog::InitGrid()
{
    HQdFlexgrid* pGrid = GetGrid();
    connect(pGrid, &HQdFlexgrid::BeforeEdit, this, &H5ToneDecodeDialog::OnBeforeEdit);
    connect(pGrid, &HQdFlexgrid::KeyPressEdit, this, &H5ToneDecodeDialog::OnKeyPressEdit);
    connect(pGrid, &HQdFlexgrid::ValidateEdit, this, &H5ToneDecodeDialog::OnValidateEdit);

    pGrid->SetRedraw(FALSE);
    SetUpGrid(COLUMN_COUNT, m_data.GetEntryCount(), kTitles[0], kTitles[1], kTemplateTwips);
    for (int c : kHiddenColumns)
        pGrid->SetColHidden(c, TRUE);
    for (int n = 0; n < m_data.GetEntryCount(); ++n)
        FillRow(n);
    // Starts on the number cell of the first entry, which neither steps nor edits, so a stray
    // Space changes nothing.
    pGrid->SetRow(FIXED_ROWS);
    pGrid->SetCol(COL_NO);
    pGrid->SetRedraw(TRUE);
    pGrid->setFocus();
    return TRUE;
}

// Tests run in order of precedence: an encode entry first, then an alert tone if the firmware has
// them, then the plain kinds. A value outside its table gives an empty text instead of reading
// past the end.
QString H5ToneDecodeDialog::TranspondText(int nEntry) const
{
    const int nKind = m_data.GetData(nEntry, R::TRANSPOND_KIND);
    // The entry is stored from 0 and shown from 1: stored 4 reads "ENC - 5". PasteCell reverses
    // this.
    if (nKind == kKindEncode)
        return kEncPrefix + QString::number(m_data.GetData(nEntry, R::TRANSPOND_ENCODE) + 1);
    const int nAlert = m_data.GetData(nEntry, R::ALERT_TONE);
    if (g_nFirmwareVersion >= HDecodeListDialog::ALERT_FIRMWARE && nAlert != 0) {
        const int i = kAlertRepeats * (nAlert - 1) + m_data.GetData(nEntry, R::ALERT_REPEAT);
        return (i >= 0 && i < static_cast<int>(std::size(kAlertTexts))) ? QString::fromLatin1(kAlertTexts[i]) : QString();
    }
    return (nKind >= 0 && nKind < static_cast<int>(std::size(kKindTexts))) ? QString::fromLatin1(kKindTexts[nKind])
                                                                          : QString();
}

// Redraws one row wholly from m_data. It is used for the first fill of the grid, so it must also
// work while the current cell is still in the title rows.
void H5ToneDecodeDialog::FillRow(int nEntry)
{
    HQdFlexgrid* pGrid = GetGrid();
    const int nRow = nEntry + FIXED_ROWS;
    const int nCurRow = pGrid->GetRow();
    const int nCurCol = pGrid->GetCol();
    const bool bGroup = nEntry == H5ToneDecodeData::GROUP_ENTRY;
    // Not for the number and picture columns: their entry in kColumnValue is -1, which is no value
    // of the record.
    const auto v = [&](int c) { return m_data.GetData(nEntry, kColumnValue[c]); };
    pGrid->SetTextMatrix(nRow, COL_NO, bGroup ? QStringLiteral("Grp") : QString::number(nEntry + 1));
    pGrid->SetTextMatrix(nRow, COL_CODE, m_data.GetText(nEntry, R::TEXT_CODE));
    const QString strTag = HFieldCodec::TagText(m_data.GetText(nEntry, R::TEXT_TAG));
    // The tag is shown only while ID is not 0. The text itself stays in the record and comes back
    // once ID is stepped on.
    pGrid->SetTextMatrix(nRow, COL_TAG, v(COL_ID) != 0 ? strTag : QString());
    // The group entry keeps these three cells empty, in line with EditCell, PasteCell and
    // GetCurrentPrompt, which refuse or skip them for the group.
    if (!bGroup) {
        pGrid->SetTextMatrix(nRow, COL_TRANSPOND, TranspondText(nEntry));
        pGrid->SetCellCheck(nRow, COL_TX_LED, TRUE, v(COL_TX_LED) != 0 ? TRUE : FALSE);
        pGrid->SetCellCheck(nRow, COL_AUTO_TX, TRUE, v(COL_AUTO_TX) != 0 ? TRUE : FALSE);
    }
    for (const HCellList& l : kLists) {
        const int x = v(l.nCol);
        pGrid->SetTextMatrix(nRow, l.nCol,
                             (x >= 0 && x < static_cast<int>(l.texts.size())) ? QString::fromLatin1(l.texts[static_cast<std::size_t>(x)])
                                                                               : QString());
    }
    pGrid->SetCellPicture(nRow, COL_PLAY, HSignallingGrid::PlayPicture(), HQdFlexgrid::PICTURE_CENTER);
    // Emg and Emg Off are stored the other way round: 0 means ticked. The two boxes after them are
    // ticked when not 0.
    pGrid->SetCellCheck(nRow, COL_EMG, TRUE, v(COL_EMG) == 0 ? TRUE : FALSE);
    pGrid->SetCellCheck(nRow, COL_EMG_OFF, TRUE, v(COL_EMG_OFF) == 0 ? TRUE : FALSE);
    pGrid->SetCellCheck(nRow, COL_PTT_INH, TRUE, v(COL_PTT_INH) != 0 ? TRUE : FALSE);
    pGrid->SetCellCheck(nRow, COL_ST_REQ, TRUE, v(COL_ST_REQ) != 0 ? TRUE : FALSE);
    // Puts the current cell back to where it was on entry; a position in the title rows is not
    // restored.
    if (nCurRow >= FIXED_ROWS) {
        pGrid->SetRow(nCurRow);
        pGrid->SetCol(nCurCol);
    }
}

void H5ToneDecodeDialog::StoreData()
{
    // The record goes to the image first; Save also updates the tone systems there. The grid
    // layout is kept separately.
    m_data.Save(GetMainMemory());
    SaveGridLayout();
}

// ---------------------------------------------------------------------------------------
// Typing

void H5ToneDecodeDialog::OnBeforeEdit(int nRow, int nCol, bool* pCancel)
{
    const int nEntry = EntryOfRow(nRow);
    const bool bTag = nCol == COL_TAG && m_data.GetData(nEntry, R::ID) != 0 && IsLcd();
    // Only code and tag are typed. A tag also needs an ID setting other than 0 and an LCD display;
    // the other cells change through EditCell.
    if (nEntry < 0 || !(nCol == COL_CODE || bTag)) {
        *pCancel = true;
        return;
    }
    GetGrid()->SetEditMaxLength(H5ToneCellText::MAX_LENGTH);
}

void H5ToneDecodeDialog::OnKeyPressEdit(int, int nCol, int* pKey) { FilterCodeTagKey(nCol, pKey); }

void H5ToneDecodeDialog::OnValidateEdit(int nRow, int nCol, bool* pCancel)
{
    const int nEntry = EntryOfRow(nRow);
    QString strText;
    // A text with a character the cell cannot store is refused whole; the cell keeps its own.
    if (nEntry < 0 || (nCol != COL_CODE && nCol != COL_TAG) || !TakeCodeTagText(nCol, strText)) {
        *pCancel = true;
        return;
    }
    // Only the record is changed here; the memory image follows in StoreData.
    m_data.SetText(nEntry, nCol == COL_CODE ? R::TEXT_CODE : R::TEXT_TAG, strText);
}

// ---------------------------------------------------------------------------------------
// Changing cells

BOOL H5ToneDecodeDialog::EditCell(int nRow, int nCol)
{
    // Changes one cell by a step or through the picker. FALSE means nothing was changed because
    // the cell has no step or does not apply to this entry.
    const int nEntry = EntryOfRow(nRow);
    if (nEntry < 0 || nCol < 0 || nCol >= COLUMN_COUNT)
        return FALSE;
    const bool bGroup = nEntry == H5ToneDecodeData::GROUP_ENTRY;
    // A transpond has too many answers to step through, so it opens the picker; the group entry
    // has none.
    if (nCol == COL_TRANSPOND)
        return bGroup ? FALSE : PickTranspond(nRow);
    if (nCol == COL_NO || nCol == COL_CODE || nCol == COL_TAG || nCol == COL_PLAY)
        return FALSE;
    if (bGroup && (IsIndividualOnly(nCol) || nCol == COL_ST_REQ))
        return FALSE;
    // ST Req can be stepped only when a transpond kind is set; SetTranspondKind clears it when the
    // kind goes to 0.
    if (nCol == COL_ST_REQ && m_data.GetData(nEntry, R::TRANSPOND_KIND) == 0)
        return FALSE;
    // StepValue goes to the next value and wraps: Stun runs 0, 1, 2, 3, 0, while a check box flips
    // between 0 and 1. Beep Mode alternates between "Repeat" and "Single", and a stored "Step"
    // goes to "Repeat".
    if (!m_data.StepValue(nEntry, kColumnValue[nCol]))
        return FALSE;
    RefillRow(nRow, nCol);
    return TRUE;
}

// Packs kind, encode entry and alert tone into the picker's single number: kinds first, then the
// encode entries from FIRST_ENCODE_VALUE, then four values per alert tone. With 32 encode entries,
// tone 2 with repeat 1 is FIRST_ENCODE_VALUE + 32 + 4 + 1. PickTranspond unpacks the same order,
// so both must change together.
int H5ToneDecodeDialog::TranspondChoice(int nEntry) const
{
    const int nCount = m_encode.GetEntryCount();
    const int nKind = m_data.GetData(nEntry, R::TRANSPOND_KIND);
    const int nAlert = m_data.GetData(nEntry, R::ALERT_TONE);
    if (nKind == kKindEncode) {
        // An encode entry the model does not have would read as an alert tone: nothing matches.
        const int nEncode = m_data.GetData(nEntry, R::TRANSPOND_ENCODE);
        return (nEncode >= 0 && nEncode < nCount) ? HDecodeListDialog::FIRST_ENCODE_VALUE + nEncode : 0;
    }
    if (nKind == 0 && nAlert != 0 && g_nFirmwareVersion >= HDecodeListDialog::ALERT_FIRMWARE)
        return HDecodeListDialog::FIRST_ENCODE_VALUE + nCount + kAlertRepeats * (nAlert - 1) +
               m_data.GetData(nEntry, R::ALERT_REPEAT);
    return nKind;
}

// Sets a kind and drops what does not go with it. The caller sets TRANSPOND_ENCODE itself when the
// kind is an encode entry.
void H5ToneDecodeDialog::SetTranspondKind(int nEntry, int nKind)
{
    m_data.SetData(nEntry, R::TRANSPOND_KIND, nKind);
    if (nKind == 0)
        m_data.SetData(nEntry, R::ST_REQ, 0);
    // Without this, a newly chosen "Caller ID" would still read as the earlier alert tone, because
    // TranspondText looks at the tone before the plain kinds. Older firmware does not use the tone
    // here, so its stored value is left alone.
    if (g_nFirmwareVersion >= HDecodeListDialog::ALERT_FIRMWARE)
        m_data.SetData(nEntry, R::ALERT_TONE, 0);
}

// Returns TRUE once the picker has been shown, even if it was cancelled; the entry changes only on
// OK.
BOOL H5ToneDecodeDialog::PickTranspond(int nRow)
{
    const int nEntry = EntryOfRow(nRow);
    if (nEntry < 0 || nEntry == H5ToneDecodeData::GROUP_ENTRY)
        return FALSE;
    HDecodeListDialog picker;
    picker.SetSource(&m_encode);
    picker.SetValue(TranspondChoice(nEntry));
    picker.SetTitle(QStringLiteral("Transpond ENC Code"));
    if (picker.DoModal() == IDOK) {
        const int r = picker.GetValue();
        // First picker value after the encode entries; it moves with the number of entries in
        // m_encode.
        const int nFirstAlert = HDecodeListDialog::FIRST_ENCODE_VALUE + m_encode.GetEntryCount();
        if (r < HDecodeListDialog::FIRST_ENCODE_VALUE) {
            SetTranspondKind(nEntry, r);
        } else if (g_nFirmwareVersion < HDecodeListDialog::ALERT_FIRMWARE || r < nFirstAlert) {
            SetTranspondKind(nEntry, kKindEncode);
            m_data.SetData(nEntry, R::TRANSPOND_ENCODE, r - HDecodeListDialog::FIRST_ENCODE_VALUE);
        } else {
            // Reverses the packing of TranspondChoice: d = 7 gives tone 7 / 4 + 1 = 2 and repeat 7
            // % 4 = 3, "Alert Tone B-5".
            const int d = r - nFirstAlert;
            m_data.SetData(nEntry, R::ALERT_TONE, d / kAlertRepeats + 1);
            m_data.SetData(nEntry, R::ALERT_REPEAT, d % kAlertRepeats);
            // An alert tone goes with kind 0. A kind left at "encode entry" would be tested first
            // and hide the tone in both TranspondText and TranspondChoice.
            m_data.SetData(nEntry, R::TRANSPOND_KIND, 0);
        }
    }
    RefillRow(nRow, COL_TRANSPOND);
    return TRUE;
}

// Takes the tone letter from the Beep Tone cell, not from the record, and passes it to the global
// function of the same name; the leading :: keeps this method from calling itself.
void H5ToneDecodeDialog::PlayToneSample(int nRow)
{
    if (EntryOfRow(nRow) < 0)
        return;
    ::PlayToneSample(GetGrid()->GetTextMatrix(nRow, COL_BEEP_TONE));
}

// Common action of Space and double-click. True means the event is used up; false lets the grid
// handle it as well.
bool H5ToneDecodeDialog::OnStepKey(int nRow, int nCol)
{
    if (EntryOfRow(nRow) < 0)
        return false;
    if (nCol == COL_PLAY) {
        PlayToneSample(nRow);
        return true;
    }
    // Without an LCD the ID and Disp cells swallow the key unchanged. The tag cell passes it on,
    // and OnBeforeEdit then refuses the edit.
    if (NeedsLcd(nCol) && !IsLcd())
        return nCol != COL_TAG;
    EditCell(nRow, nCol);
    // Code and tag go on to the cell's editor.
    return nCol != COL_CODE && nCol != COL_TAG;
}

// The base class sees each event first, but its answer is not used: the result comes from the
// tests below.
bool H5ToneDecodeDialog::PreTranslateGrid(QObject* pWatched, QEvent* pEvent)
{
    H5ToneGridDialog::PreTranslateGrid(pWatched, pEvent);
    HQdFlexgrid* pGrid = GetGrid();
    if (pEvent->type() == QEvent::KeyPress) {
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        // Help topics are numbered by column from kHelpBase; a grid without a current column
        // counts as column 0.
        if (pKey->key() == Qt::Key_F1) {
            ShowHelp(kHelpBase + static_cast<UINT>(std::max(0, pGrid->GetCol())));
            return true;
        }
        // Only the plain key steps a cell; Space with Shift, Ctrl or Alt is left to the grid.
        if (pKey->key() == Qt::Key_Space && pKey->modifiers() == Qt::NoModifier)
            return OnStepKey(pGrid->GetRow(), pGrid->GetCol());
        // Enter plays the sample on the picture cell only; on other cells it keeps its usual
        // effect.
        if ((pKey->key() == Qt::Key_Return || pKey->key() == Qt::Key_Enter) && pGrid->GetCol() == COL_PLAY) {
            PlayToneSample(pGrid->GetRow());
            return true;
        }
        return false;
    }
    if (pEvent->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton) {
        // A double-click on the titles does nothing at all.
        if (pWatched != pGrid->viewport())
            return true;
        // Acts on the grid's current cell, not on the position of the mouse.
        return OnStepKey(pGrid->GetRow(), pGrid->GetCol());
    }
    return false;
}

// 0 stands for no prompt: no grid or current column, the picture cell, or a cell the group entry
// does not have.
UINT H5ToneDecodeDialog::GetCurrentPrompt() const
{
    const HQdFlexgrid* pGrid = GetGrid();
    const int nCol = pGrid ? pGrid->GetCol() : -1;
    const int nEntry = pGrid ? EntryOfRow(pGrid->GetRow()) : -1;
    if (nCol < 0 || nCol == COL_PLAY)
        return 0;
    if (nEntry == H5ToneDecodeData::GROUP_ENTRY && IsIndividualOnly(nCol))
        return 0;
    if (nCol == COL_TRANSPOND) {
        // The region test comes before the firmware test, so its own prompt wins whatever the
        // firmware version.
        if (IsAusCbRegion(0, g_nFirmwareVersion, g_nMarketType, g_nFirmwareType))
            return kAusCbTranspondPrompt;
        return g_nFirmwareVersion >= HDecodeListDialog::ALERT_FIRMWARE ? kAlertTranspondPrompt : kTranspondPrompt;
    }
    // The picture column has no prompt number, so the columns behind it move down by one: column
    // 11 gives 4363 and column 13 gives 4364.
    return nCol < COL_PLAY ? kFirstPrompt + static_cast<UINT>(nCol) : kFirstPrompt - 1 + static_cast<UINT>(nCol);
}

// ---------------------------------------------------------------------------------------
// Paste

BOOL H5ToneDecodeDialog::PasteCell(int nRow, int nCol, const QString& strText)
{
    // Takes one pasted text into the record. The text is checked before anything is stored, so
    // FALSE leaves the entry as it was.
    const int nEntry = EntryOfRow(nRow);
    if (nEntry < 0 || nCol < 0 || nCol >= COLUMN_COUNT)
        return FALSE;
    const bool bGroup = nEntry == H5ToneDecodeData::GROUP_ENTRY;
    QString strTaken;
    switch (nCol) {
    case COL_CODE:
        if (bGroup || !H5ToneCellText::AcceptCodeText(strText, strTaken))
            return FALSE;
        m_data.SetText(nEntry, R::TEXT_CODE, strTaken);
        break;
    case COL_TAG:
        // The tag is stored even when ID is 0; the cell then stays empty until ID is set.
        if (!H5ToneCellText::AcceptTagText(strText, strTaken))
            return FALSE;
        m_data.SetText(nEntry, R::TEXT_TAG, strTaken);
        break;
    case COL_TRANSPOND: {
        if (bGroup)
            return FALSE;
        if (strText.startsWith(kEncPrefix)) {
            const QString strRest = strText.mid(kEncPrefix.size());
            int nDigits = 0;
            while (nDigits < strRest.size() && strRest[nDigits] >= QLatin1Char('0') && strRest[nDigits] <= QLatin1Char('9'))
                ++nDigits;
            // One or two digits are read and anything after them is ignored: "ENC - 12 x" gives
            // 12, while "ENC - 005" is refused for its three digits.
            if (nDigits == 0 || nDigits > kMaxEncodeDigits)
                return FALSE;
            const int nNumber = strRest.left(nDigits).toInt();
            // The number must name an existing encode entry, counted from 1; it is stored less
            // one.
            if (nNumber < 1 || nNumber > m_encode.GetEntryCount())
                return FALSE;
            SetTranspondKind(nEntry, kKindEncode);
            m_data.SetData(nEntry, R::TRANSPOND_ENCODE, nNumber - 1);
            break;
        }
        // Stays -1 if no kind matches. The encode kind is skipped because it needs an entry
        // number, which the prefix branch above deals with. Alert tone texts are not looked up, so
        // pasting one is refused.
        int nKind = -1;
        for (int k = 0; k < static_cast<int>(std::size(kKindTexts)); ++k)
            if (k != kKindEncode && strText == QLatin1String(kKindTexts[k]))
                nKind = k;
        if (nKind < 0)
            return FALSE;
        SetTranspondKind(nEntry, nKind);
        break;
    }
    case COL_TX_LED:
    case COL_AUTO_TX:
        if (bGroup || (strText != QLatin1String("-") && strText != QLatin1String(" ")))
            return FALSE;
        // A blank stands for ticked and "-" for not ticked; other texts were refused above.
        m_data.SetData(nEntry, kColumnValue[nCol], strText == QLatin1String(" ") ? 1 : 0);
        break;
    case COL_EMG_OFF:
        if (strText != QLatin1String("-") && strText != QLatin1String(" "))
            return FALSE;
        // The same two texts with the stored values swapped, since Emg Off is ticked while 0.
        m_data.SetData(nEntry, R::EMG_OFF, strText == QLatin1String(" ") ? 0 : 1);
        break;
    default: {
        // Blink, color, Acc Control, Emg, PTT INH and ST Req end here and cannot be pasted.
        if (std::find(std::begin(kPastedLists), std::end(kPastedLists), nCol) == std::end(kPastedLists))
            return FALSE;
        const HCellList* pList = ListOf(nCol);
        int nValue = -1;
        // The whole text must match, including case and blanks. "Step" is accepted for Beep Mode,
        // although stepping never reaches it.
        for (std::size_t i = 0; pList && i < pList->texts.size(); ++i)
            if (strText == QLatin1String(pList->texts[i]))
                nValue = static_cast<int>(i);
        if (nValue < 0)
            return FALSE;
        m_data.SetData(nEntry, kColumnValue[nCol], nValue);
        break;
    }
    }
    RefillRow(nRow, nCol);
    return TRUE;
}

// ---------------------------------------------------------------------------------------
// Reports

QString H5ToneDecodeDialog::GetReportValueCell(int r, int c) const
{
    // The picture cell has no text to report.
    if (c == COL_PLAY)
        return QString();
    const QString strCell = GetGrid()->GetTextMatrix(r, c);
    return IsReportedCheck(c) ? CheckReportText(strCell) + QStringLiteral("  ") : strCell;
}

QString H5ToneDecodeDialog::GetReportLineRow(int r) const
{
    // An entry without a code gets an empty line, whatever its other settings are.
    const int nEntry = EntryOfRow(r);
    if (nEntry < 0 || !m_data.IsEntryUsed(nEntry))
        return QString();
    const HQdFlexgrid* pGrid = GetGrid();
    const auto cell = [&](int c) { return pGrid->GetTextMatrix(r, c); };
    // Fills up to n characters and adds a blank. A longer text is not cut, so it pushes the rest
    // of the line to the right.
    const auto pad = [](const QString& s, int n) { return s.leftJustified(n) + QLatin1Char(' '); };
    // An empty cell, as the group entry has for TX LED and Auto Tx, becomes a blank so that the
    // columns behind it stay in place.
    const auto check = [](const QString& s) { return (s.isEmpty() ? QStringLiteral(" ") : CheckReportText(s)) + QStringLiteral("  "); };
    QString strLine;
    const QString strNo = cell(COL_NO);
    // Both forms are three characters wide: "Grp" fills them, and entry 1 becomes a blank, the
    // digit and a blank.
    strLine += strNo.size() > 2 ? strNo.rightJustified(3) : strNo.rightJustified(2) + QLatin1Char(' ');
    strLine += pad(cell(COL_CODE), 8);
    const QString strTag = cell(COL_TAG);
    // Both forms take nine characters for a tag of up to eight: a tag with a leading blank is
    // padded behind, another gets a blank in front.
    strLine += strTag.startsWith(QLatin1Char(' ')) ? pad(strTag, 8) : QLatin1Char(' ') + strTag.leftJustified(8);
    strLine += pad(cell(COL_TRANSPOND), 14);
    strLine += check(cell(COL_TX_LED));
    strLine += pad(cell(COL_ID), 7);
    strLine += pad(cell(COL_BLINK), 5);
    strLine += pad(cell(COL_COLOR), 6);
    strLine += pad(cell(COL_DISP), 5);
    strLine += pad(cell(COL_MUTE), 5);
    strLine += pad(cell(COL_SCAN), 4);
    strLine += pad(cell(COL_BEEP_TONE), 2);
    strLine += pad(cell(COL_BEEP_MODE), 6);
    strLine += pad(cell(COL_STUN), 6);
    strLine += check(cell(COL_AUTO_TX));
    strLine += check(cell(COL_EMG));
    strLine += check(cell(COL_EMG_OFF));
    // Only Acc Control 1 and 2 are printed; 3 and 4 are left out like the other hidden columns,
    // PTT INH and ST Req.
    strLine += pad(cell(COL_ACC1), 3);
    strLine += pad(cell(COL_ACC1 + 1), 3);
    return strLine;
}
