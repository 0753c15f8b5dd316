/*
 * Shows the encode entries as grid rows below two title rows and keeps every change in m_data
 * until the dialog is stored. AcquireData fills m_data from the image, InitGrid builds the grid
 * from it, and StoreData writes it back. Typing passes through the three edit handlers, while
 * stepping and pasting change m_data directly and then refill the row. kColumnValue links a grid
 * column to the entry value behind it, so display, stepping and pasting agree. The reports read
 * the grid's texts and therefore need a filled grid, whereas WriteDefaultData and NormalizeData
 * work on the image without one.
 */
#include "H5ToneEncodeDialog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <iterator>

#include "H5ToneCellText.h"
#include "HFieldCodec.h"
#include "HQdFlexgrid.h"

namespace {

using D = H5ToneEncodeDialog;
using R = H5ToneEncodeRecord;

const HControlDef kControls[] = {
    {D::IDC_GRID, HCTL_GRID, nullptr, 11, 7, 433, 190, 0},
    {IDOK, HCTL_BUTTON, "OK", 331, 205, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 394, 205, 50, 14, 0},
};
const HDialogTemplate kTemplate = {D::IDD, "5-Tone Encode", 451, 231, kControls, static_cast<int>(std::size(kControls))};

const QString kSection = QStringLiteral("5-Tone Encode");

// One width per column, in column order. Widths saved in the settings section are laid over these,
// so they show only where nothing was saved.
const int kTemplateTwips[D::COLUMN_COUNT] = {480, 1155, 1560, 1080, 480, 480, 480, 480, 480,
                                              480, 480,  480,  480,  480, 480, 480, 480, 480};
// Equal neighbouring titles are merged, which is why "Input Digit" is repeated over all eight
// digit columns: together they form one heading.
const char* const kTitles[D::FIXED_ROWS][D::COLUMN_COUNT] = {
    {"", "", "", "Mute", "", "1st", "Over", "Tran", "Tran", "Grp", "Input Digit", "Input Digit", "Input Digit",
     "Input Digit", "Input Digit", "Input Digit", "Input Digit", "Input Digit"},
    {"No", "Code", "TAG", "Mode", "SEL", "Ext", "Wrt", "Dec", "Beep", "Dgt", "1", "2", "3", "4", "5", "6", "7", "8"},
};

// The columns from COL_SEL to COL_LAST must stay contiguous, because filling, reporting and
// stepping treat that range as check cells.
enum { COL_NO = 0, COL_CODE = D::CODE_COLUMN, COL_TAG = D::TAG_COLUMN, COL_MUTE = 3, COL_SEL = 4, COL_GROUP_DIGIT = 9, COL_LAST = 17 };

// The value a column shows; -1 for the number, the texts are items 15 and 16.
const int kColumnValue[D::COLUMN_COUNT] = {-1, R::CODE_ITEM, R::TAG_ITEM, R::MUTE_MODE, R::SEL, R::FIRST_EXT,
                                           R::OVER_WRITE, R::TRAN_DEC, R::TRAN_BEEP, R::GROUP_DIGIT, 7, 8, 9, 10,
                                           11, 12, 13, 14};
// Indexed by the mute mode value. The trailing blank of "Open " is part of the text, and a pasted
// mode has to match it exactly.
const char* const kMuteTexts[] = {"-----", "Open ", "Close"};

constexpr int kMutedTexts = static_cast<int>(std::size(kMuteTexts));
constexpr UINT kFirstPrompt = 4441;
// F1 adds the current column to this base, so the help topics follow the column order, as the
// prompts from kFirstPrompt do.
constexpr UINT kHelpBase = 0x80B103FBu;
constexpr int kLedDisplay = 0;

bool IsCheckColumn(int c) { return c >= COL_SEL && c <= COL_LAST; }
// Cells that change only with an LCD display: the tag, SEL, the group digit and the input digits.
bool NeedsLcd(int c) { return c == COL_TAG || c == COL_SEL || c >= COL_GROUP_DIGIT; }

}  // namespace

H5ToneEncodeDialog::H5ToneEncodeDialog(BYTE* pMainMemory, QWidget* pParent)
    : H5ToneGridDialog(kTemplate, pMainMemory, pParent, IDC_GRID, kSection, true)
{
}

// m_data must still hold what its constructor set, so call this on a fresh object. After a load it
// would write the loaded entries back instead of the defaults.
void H5ToneEncodeDialog::WriteDefaultData() { m_data.Save(GetMainMemory()); }

void H5ToneEncodeDialog::NormalizeData()
{
    m_data.Load(GetMainMemory());
    m_data.ClearUnused();
    m_data.Save(GetMainMemory());
}

// The clean-up here touches only m_data; the image keeps its old content until StoreData runs. The
// hardware data is loaded too because IsLcd depends on it.
void H5ToneEncodeDialog::AcquireData()
{
    m_data.Load(GetMainMemory());
    m_hardware.Load(GetMainMemory());
    m_data.ClearUnused();
}

BOOL H5ToneEncodeDialog::IsLcd() const
{
    return m_hardware.GetData(HHardwareData::DISPLAY_MOBILE) != kLedDisplay ? TRUE : FALSE;
}

BOOL H5ToneEncodeDialog::InitGrid()
{
    HQdFlexgrid* pGrid = GetGrid();
    connect(pGrid, &HQdFlexgrid::BeforeEdit, this, &H5ToneEncodeDialog::OnBeforeEdit);
    connect(pGrid, &HQdFlexgrid::KeyPressEdit, this, &H5ToneEncodeDialog::OnKeyPressEdit);
    connect(pGrid, &HQdFlexgrid::ValidateEdit, this, &H5ToneEncodeDialog::OnValidateEdit);

    // Redraw stays off while the rows are filled, so the grid is painted once, with the first data
    // row current.
    pGrid->SetRedraw(FALSE);
    SetUpGrid(COLUMN_COUNT, m_data.GetEntryCount(), kTitles[0], kTitles[1], kTemplateTwips);
    for (int n = 0; n < m_data.GetEntryCount(); ++n)
        FillRow(n);
    pGrid->SetRow(FIXED_ROWS);
    pGrid->SetCol(COL_NO);
    pGrid->SetRedraw(TRUE);
    pGrid->setFocus();
    return TRUE;
}

void H5ToneEncodeDialog::FillRow(int nEntry)
{
    HQdFlexgrid* pGrid = GetGrid();
    // Entry 0 sits in row 2 and is shown as number 1.
    const int nRow = nEntry + FIXED_ROWS;
    const int nCurRow = pGrid->GetRow();
    const int nCurCol = pGrid->GetCol();
    pGrid->SetTextMatrix(nRow, COL_NO, QString::number(nEntry + 1));
    pGrid->SetTextMatrix(nRow, COL_CODE, m_data.GetText(nEntry, R::TEXT_CODE));
    pGrid->SetTextMatrix(nRow, COL_TAG, HFieldCodec::TagText(m_data.GetText(nEntry, R::TEXT_TAG)));
    // A mode outside 0 to 2, such as 3, gives an empty cell instead of an index past the end of
    // kMuteTexts.
    const int nMute = m_data.GetData(nEntry, R::MUTE_MODE);
    pGrid->SetTextMatrix(nRow, COL_MUTE,
                         (nMute >= 0 && nMute < kMutedTexts) ? QString::fromLatin1(kMuteTexts[nMute]) : QString());
    for (int c = COL_SEL; c <= COL_LAST; ++c)
        pGrid->SetCellCheck(nRow, c, TRUE, m_data.GetData(nEntry, kColumnValue[c]) != 0 ? TRUE : FALSE);
    // Writing a check cell makes it current; the current cell stays where it was.
    if (nCurRow >= FIXED_ROWS) {
        pGrid->SetRow(nCurRow);
        pGrid->SetCol(nCurCol);
    }
}

void H5ToneEncodeDialog::StoreData()
{
    m_data.Save(GetMainMemory());
    SaveGridLayout();
}

// ---------------------------------------------------------------------------------------
// Typing

void H5ToneEncodeDialog::OnBeforeEdit(int nRow, int nCol, bool* pCancel)
{
    // Only the code, and the tag on an LCD model, open an editor. Cancelling here also keeps title
    // rows closed, since EntryOfRow gives -1 for them.
    if (EntryOfRow(nRow) < 0 || !(nCol == COL_CODE || (nCol == COL_TAG && IsLcd()))) {
        *pCancel = true;
        return;
    }
    GetGrid()->SetEditMaxLength(H5ToneCellText::MAX_LENGTH);
}

void H5ToneEncodeDialog::OnKeyPressEdit(int, int nCol, int* pKey) { FilterCodeTagKey(nCol, pKey); }

void H5ToneEncodeDialog::OnValidateEdit(int nRow, int nCol, bool* pCancel)
{
    const int nEntry = EntryOfRow(nRow);
    QString strText;
    // A text with a character the cell cannot store is refused whole; the cell keeps its own.
    if (nEntry < 0 || (nCol != COL_CODE && nCol != COL_TAG) || !TakeCodeTagText(nCol, strText)) {
        *pCancel = true;
        return;
    }
    // The tag has no influence on other values, so it is done here; a changed code still has to be
    // checked against SEL below.
    if (nCol == COL_TAG) {
        m_data.SetItemText(nEntry, R::TAG_ITEM, strText);
        return;
    }
    // An entry without a code cannot be selected; the row is refilled after the edit.
    m_data.SetItemText(nEntry, R::CODE_ITEM, strText);
    if (strText.isEmpty())
        m_data.SetData(nEntry, R::SEL, 0);
}

// ---------------------------------------------------------------------------------------
// Stepping

BOOL H5ToneEncodeDialog::StepCell(int nRow, int nCol)
{
    const int nEntry = EntryOfRow(nRow);
    // The number, code and tag columns do not step, which leaves Mute up to the last input digit.
    if (nEntry < 0 || nCol <= COL_TAG || nCol > COL_LAST)
        return FALSE;
    if (NeedsLcd(nCol) && !IsLcd())
        return FALSE;
    // An entry without a code cannot be selected.
    if (nCol == COL_SEL && !m_data.IsEntryUsed(nEntry))
        return FALSE;
    if (!m_data.StepValue(nEntry, kColumnValue[nCol]))
        return FALSE;
    // Refilled only after StepValue has accepted the step, with the stepped cell kept current so
    // that Space can be pressed repeatedly.
    RefillRow(nRow, nCol);
    return TRUE;
}

bool H5ToneEncodeDialog::PreTranslateGrid(QObject* pWatched, QEvent* pEvent)
{
    H5ToneGridDialog::PreTranslateGrid(pWatched, pEvent);
    HQdFlexgrid* pGrid = GetGrid();
    if (pEvent->type() == QEvent::KeyPress) {
        const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (nKey == Qt::Key_F1) {
            // The column is held at 0 or above before the cast, as a negative one would wrap to a
            // huge unsigned offset.
            ShowHelp(kHelpBase + static_cast<UINT>(std::max(0, pGrid->GetCol())));
            return true;
        }
        // Space with a modifier is left to the grid. A plain Space is consumed only if the cell
        // changed; otherwise the grid receives it as well, for instance on the code column.
        if (nKey == Qt::Key_Space && static_cast<QKeyEvent*>(pEvent)->modifiers() == Qt::NoModifier)
            return StepCell(pGrid->GetRow(), pGrid->GetCol()) != FALSE;
        return false;
    }
    if (pEvent->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton) {
        // A double-click on the titles does nothing at all.
        if (pWatched != pGrid->viewport())
            return true;
        // The step applies to the grid's current cell, not to a position worked out from the mouse
        // event.
        return StepCell(pGrid->GetRow(), pGrid->GetCol()) != FALSE;
    }
    return false;
}

UINT H5ToneEncodeDialog::GetCurrentPrompt() const
{
    // Column 3 gives prompt 4444. Without a grid or a current column the result is 0, which clears
    // the prompt.
    const int nCol = GetGrid() ? GetGrid()->GetCol() : -1;
    return nCol >= 0 ? kFirstPrompt + static_cast<UINT>(nCol) : 0;
}

// ---------------------------------------------------------------------------------------
// Paste

BOOL H5ToneEncodeDialog::PasteCell(int nRow, int nCol, const QString& strText)
{
    // Each branch checks its text before it touches m_data, so a refused text leaves the entry
    // unchanged and the row is not refilled.
    const int nEntry = EntryOfRow(nRow);
    if (nEntry < 0 || nCol <= COL_NO || nCol > COL_LAST)
        return FALSE;
    QString strTaken;
    if (nCol == COL_CODE) {
        if (!H5ToneCellText::AcceptCodeText(strText, strTaken))
            return FALSE;
        m_data.SetItemText(nEntry, R::CODE_ITEM, strTaken);
        // Pasting an empty code has the same effect as typing one: the entry loses its selection
        // along with the code.
        if (strTaken.isEmpty())
            m_data.SetData(nEntry, R::SEL, 0);
    } else if (nCol == COL_TAG) {
        if (!H5ToneCellText::AcceptTagText(strText, strTaken))
            return FALSE;
        m_data.SetItemText(nEntry, R::TAG_ITEM, strTaken);
    } else if (nCol == COL_MUTE) {
        // -1 marks "no match"; the comparison is exact, so "Open" without its trailing blank is
        // refused.
        int nMode = -1;
        for (int i = 0; i < kMutedTexts; ++i)
            if (strText == QLatin1String(kMuteTexts[i]))
                nMode = i;
        if (nMode < 0)
            return FALSE;
        m_data.SetData(nEntry, R::MUTE_MODE, nMode);
    } else {
        // Check cells take only the texts they use themselves: a blank for set and "-" for clear.
        // The "v" of the reports is not accepted.
        if (strText != QLatin1String("-") && strText != QLatin1String(" "))
            return FALSE;
        m_data.SetData(nEntry, kColumnValue[nCol], strText == QLatin1String(" ") ? 1 : 0);
    }
    RefillRow(nRow, nCol);
    return TRUE;
}

// ---------------------------------------------------------------------------------------
// Reports

QString H5ToneEncodeDialog::GetReportValueCell(int r, int c) const
{
    const QString strCell = GetGrid()->GetTextMatrix(r, c);
    return IsCheckColumn(c) ? CheckReportText(strCell) : strCell;
}

QString H5ToneEncodeDialog::GetReportLineRow(int r) const
{
    // Title rows and entries without a code give an empty line.
    const int nEntry = EntryOfRow(r);
    if (nEntry < 0 || !m_data.IsEntryUsed(nEntry))
        return QString();
    const HQdFlexgrid* pGrid = GetGrid();
    QString strLine;
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const QString s = IsCheckColumn(c) ? CheckReportText(pGrid->GetTextMatrix(r, c)) : pGrid->GetTextMatrix(r, c);
        // Each case pads its column to a fixed width so that printed rows line up: 4 characters
        // for the number, 9 each for code and tag, 6 for the mode. A one-character mark takes 5 in
        // column 8, 4 in the other flag columns and 2 per input digit. The padding does not
        // shorten longer texts.
        switch (c) {
        case COL_NO: strLine += s.rightJustified(3) + QLatin1Char(' '); break;
        case COL_CODE:
        case COL_TAG: strLine += s.leftJustified(8) + QLatin1Char(' '); break;
        case COL_MUTE: strLine += s.leftJustified(5) + QLatin1Char(' '); break;
        case 8: strLine += QStringLiteral("  ") + s + QStringLiteral("  "); break;
        default:
            if (c <= COL_GROUP_DIGIT)
                strLine += QLatin1Char(' ') + s + QStringLiteral("  ");
            else
                strLine += s + QLatin1Char(' ');
            break;
        }
    }
    return strLine;
}
