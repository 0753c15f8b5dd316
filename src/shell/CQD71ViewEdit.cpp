// The main view's editing of the channels: the grid's in-place edits (tag, frequencies and tones
// typed, bandwidth and lock-out from a drop-down), the values toggled by a double-click or Space,
// the pickers, the DCS polarity on F3, and the view's hot keys. Every change goes into the
// view's channel store; the image follows when the store is saved.
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "CQD71View.h"
#include "HChannelCellText.h"
#include "HFileDataDialog.h"
#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HHelpService.h"
#include "HListSelectDialog.h"
#include "HLogPrint.h"
#include "HQdFlexgrid.h"
#include "HToneSelectDialog.h"
#include "HToneTables.h"
#include "HValueListDialog.h"
#include "HViewMessages.h"

using namespace HColumnGroups;

namespace {

// These three are the ASCII control codes, since the edit handler gets characters and not Qt key
// codes. They must pass unfiltered or the user could not delete, accept or cancel.
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kToneLength = 8;
constexpr int kFrequencyLength = 9;
// The leading zero makes this an octal literal, decimal 19. DCS codes are handled as numbers
// written in octal, so a plain 23 here would be a different code.
constexpr int kDcs023 = 023;
constexpr int kOptionBoardFixed = 6;

// Columns whose double-click and Space simply advance one item.
struct HToggleColumn {
    int nColumn;
    int nItem;
};
// EditCell searches this table before its switch and returns on a hit. A column that needs a lock
// check, a picker or a second repaint must therefore stay out of it, or its case would not be
// reached.
const HToggleColumn g_aToggleColumns[] = {
    {COL_POWER_H, CH_POWER_HIGH}, {COL_POWER_L, CH_POWER_LOW}, {COL_SCAN, CH_SCAN},
    {COL_VOTE, CH_VOTE_A},        {COL_ANI, CH_ANI},           {COL_LOCK_OUT, CH_BUSY_LOCKOUT},
    {COL_SHIFT_TX, CH_SHIFT_TX},  {COL_SHIFT_RX, CH_SHIFT_RX}, {COL_SHIFT_OPT, CH_SHIFT_OPT},
    {COL_FLAT_AF, CH_FLAT_AF},    {COL_EXT_MIC, CH_EXT_MIC},   {COL_ANI_MONITOR, CH_ANI_MONITOR},
};

// Space over several rows edits only the first one in these columns: a picker, or a value of
// which the group holds one.
constexpr int kFirstRowOnly[] = {COL_PRI, COL_SQL, COL_SIG_NO, COL_ARTS};

bool IsAsciiDigit(int k) { return k >= '0' && k <= '9'; }
bool IsAsciiAlnum(int k) { return IsAsciiDigit(k) || (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z'); }
int AsciiUpper(int k) { return (k >= 'a' && k <= 'z') ? k - 'a' + 'A' : k; }
// Zero has to be excluded by hand, because strchr also finds the terminating null and would report
// key 0 as a member of every set. The upper bound keeps non-ASCII characters from being cut down
// to a char that happens to match.
bool InSet(const char* pszSet, int k) { return k > 0 && k < 128 && std::strchr(pszSet, k) != nullptr; }
// Point and comma both pass as the decimal separator; turning the text into a number is left to
// SetChannelDataText.
bool IsNumberKey(int k) { return IsAsciiDigit(k) || k == '.' || k == ','; }

}  // namespace

// ---------------------------------------------------------------------------------------
// Wiring

void CQD71View::ConnectEditEvents()
{
    // These four follow one edit through its life: BeforeEdit decides whether the editor opens,
    // KeyPressEdit filters each character, ValidateEdit stores typed text, and AfterEdit stores
    // drop-down choices and repaints the cell.
    connect(m_pGrid, &HQdFlexgrid::BeforeEdit, this, &CQD71View::OnBeforeEditGrid);
    connect(m_pGrid, &HQdFlexgrid::KeyPressEdit, this, &CQD71View::OnKeyPressEditGrid);
    connect(m_pGrid, &HQdFlexgrid::ValidateEdit, this, &CQD71View::OnValidateEditGrid);
    connect(m_pGrid, &HQdFlexgrid::AfterEdit, this, &CQD71View::OnAfterEditGrid);
    // A paste into a cell's editor is judged key by key, as typing is.
    m_pGrid->SetTypedPaste(TRUE);
    // The hook sees the grid's events first; true means the event has been dealt with, false
    // leaves it to the grid's own handling.
    m_pGrid->SetPreTranslate([this](QObject* pTarget, QEvent* pEvent) { return PreTranslateMessage(pTarget, pEvent); });
    m_pGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt reports this position in viewport coordinates, hence the mapping
    // through the viewport and not the grid itself. QMenu::exec in OnContextMenu needs global
    // coordinates.
    connect(m_pGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        OnContextMenu(m_pGrid, m_pGrid->viewport()->mapToGlobal(pos));
    });
    // The hot keys work from the group selector as well.
    if (m_pGroupCombo)
        m_pGroupCombo->installEventFilter(this);
}

bool CQD71View::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pGroupCombo && OnHotKey(pEvent))
        return true;
    return QWidget::eventFilter(pWatched, pEvent);
}

// Keys aimed at the grid, its viewport or its header go to OnGridKey first, and whatever that
// declines is still tried as a hot key. With an editor open only F1 and the hot keys are looked
// at, so Space and Enter reach the editor as ordinary typing.
bool CQD71View::PreTranslateMessage(QObject* pTarget, QEvent* pEvent)
{
    if (pTarget == m_pGrid || pTarget == m_pGrid->viewport() || pTarget == m_pGrid->horizontalHeader()->viewport()) {
        if (OnGridKey(pEvent))
            return true;
    } else if (pTarget == m_pGrid->GetEditor() && IsPlainKey(pEvent, Qt::Key_F1)) {
        // The keys of the grid's current cell are not the open editor's (its Enter only ends
        // the edit), but the column's help is at hand while typing too.
        ShowGridHelp();
        return true;
    }
    return OnHotKey(pEvent);
}

bool CQD71View::IsPlainKey(const QEvent* pEvent, int nKey)
{
    if (pEvent->type() != QEvent::KeyPress)
        return false;
    const auto* pKey = static_cast<const QKeyEvent*>(pEvent);
    // Shift is deliberately absent from the mask, so Shift with the key still counts as plain.
    return pKey->key() == nKey && !(pKey->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

void CQD71View::ShowGridHelp()
{
    // Each column has its own help context, the base plus the column number. With no current
    // column GetCol may be negative, and the clamp to 0 keeps the unsigned sum from landing below
    // the base.
    HPlatform::ShowHelpContext(g_strHelpPath, GRID_HELP_CONTEXT + static_cast<DWORD>(std::max(m_pGrid->GetCol(), 0)));
}

// The channel comes from the number shown in the row and not from the row's position: a cell
// reading "12" gives channel 11, zero-based. Header rows, rows out of range and texts that are no
// valid channel number give -1, which callers must test before touching the store.
int CQD71View::RowChannel(int nRow) const
{
    if (nRow < HEADER_ROWS || nRow >= m_pGrid->GetRows())
        return -1;
    bool bOk = false;
    const int nNumber = m_pGrid->GetTextMatrix(nRow, COL_CHN).trimmed().toInt(&bOk);
    return (bOk && nNumber >= 1 && nNumber <= HChannels::CHANNEL_MAX) ? nNumber - 1 : -1;
}

BOOL CQD71View::IsLocked(int nChannel, int nItem) const
{
    return m_channels.IsAusCbLocked(nChannel, nItem, g_nHiddenMode);
}

BOOL CQD71View::IsOptionBoardFixed() const
{
    return m_channels.GetCommonData(HChannels::COMMON_OPTION_B) >= kOptionBoardFixed ? TRUE : FALSE;
}

// The miscellaneous ARTS mode as the image holds it now: the Miscellaneous dialog may have
// changed it since the view was loaded.
int CQD71View::GetArtsMode() const
{
    // Without an image there is nothing newer to read, so the view's own copy answers.
    if (m_pMainMemory == nullptr)
        return m_misc.GetData(HMiscData::ARTS_MODE);
    // The settings are loaded into a local object on each call, which leaves m_misc as it was.
    HMiscData misc;
    misc.Load(m_pMainMemory);
    return misc.GetData(HMiscData::ARTS_MODE);
}

// ARTS needs a DCS code: a channel that lost it loses ARTS too.
void CQD71View::ClearArtsWithoutDcs(int nChannel)
{
    // This looks at what the store holds now, so it must be called after the tone change has been
    // written, not before.
    if (!IsDcsChannel(nChannel))
        m_channels.SetChannelData(nChannel, CH_ARTS, 0);
}

// ---------------------------------------------------------------------------------------
// In-place edits

void CQD71View::OnBeforeEditGrid(int nRow, int nCol, bool* pCancel)
{
    const int nChannel = RowChannel(nRow);
    // Cancelling here keeps a disabled channel's values from being typed over; it has to be
    // switched on in the channel number column first.
    if (nChannel < 0 || (!m_channels.ChannelIsEnable(nChannel) && nCol != COL_CHN)) {
        *pCancel = true;
        return;
    }
    m_pGrid->SetRedraw(FALSE);
    // Refusal is the default: a column opens an editor only if its case below clears the flag.
    bool bCancel = true;
    int nMaxLength = 0;
    switch (nCol) {
    case COL_WN: bCancel = IsAusCbGroup() != FALSE; break;
    case COL_LOCK_OUT: bCancel = false; break;
    case COL_TAG:
    case COL_DEC:
    case COL_ENC:
        bCancel = false;
        nMaxLength = nCol == COL_TAG ? TAG_LENGTH : kToneLength;
        break;
    case COL_RECEIVE:
    case COL_TRANSMIT:
        bCancel = IsAusCbGroup() != FALSE;
        nMaxLength = kFrequencyLength;
        break;
    default: break;  // every other value is toggled or picked, never typed
    }
    // Set for each cell that gets this far, also with 0, so that the limit of the previously
    // edited column does not carry over to this one.
    m_pGrid->SetEditMaxLength(nMaxLength);
    *pCancel = bCancel;
    if (m_pGrid->SetRow(nRow))
        m_pGrid->SetCol(nCol);
    m_pGrid->SetRedraw(TRUE);
}

// The key is changed in place: storing 0 drops it, and storing another character replaces it.
// Because pasting into the editor is fed through as typing, this filter covers pasted text as
// well.
void CQD71View::OnKeyPressEditGrid(int, int nCol, int* pKey)
{
    const int nKey = *pKey;
    if (nKey == kKeyBackspace || nKey == kKeyEscape || nKey == kKeyEnter)
        return;
    switch (nCol) {
    case COL_TAG: {
        // Tags are upper case only, so "a" goes in as "A", while a character outside the set, such
        // as "!", is dropped.
        const int k = AsciiUpper(nKey);
        *pKey = (k >= 32 && k <= 127 && (IsAsciiAlnum(k) || InSet("[]_ %<>*+-/", k))) ? k : 0;
        break;
    }
    case COL_RECEIVE:
    case COL_TRANSMIT: *pKey = IsNumberKey(nKey) ? nKey : 0; break;
    case COL_DEC:
    case COL_ENC: *pKey = FilterToneKey(nCol, nKey); break;
    default: break;
    }
}

// A tone is typed as "C-" or "D-" and its value: the letter at the start gives the whole prefix,
// a DCS code takes three octal digits and then only its polarity letters.
int CQD71View::FilterToneKey(int nCol, int nKey) const
{
    // Folding to upper case first lets "d" start a DCS code and "n" set its polarity; the folded
    // character is also what gets returned to the editor.
    const int k = AsciiUpper(nKey);
    const int p = m_pGrid->GetEditSelStart();
    // The cursor position decides what is acceptable, so the prefix fills positions 0 and 1 and
    // the value starts at 2.
    if (p == 0) {
        if (k == 'C' || k == 'D') {
            m_pGrid->SetEditSelStart(0);
            // Ten characters is more than the editor's limit of kToneLength, so the selection
            // covers the whole text and the prefix replaces an old tone completely.
            m_pGrid->SetEditSelLength(10);
            m_pGrid->SetEditSelText(k == 'C' ? QStringLiteral("C-") : QStringLiteral("D-"));
        }
        // The prefix is already in the editor, so the key itself is dropped; otherwise "D" would
        // give "D-D". Any other key at the start is dropped too, which means a tone cannot begin
        // without its letter.
        return 0;
    }
    // Reached when the cursor stands between the letter and its hyphen; nothing but the hyphen
    // fits there.
    if (p == 1)
        return k == '-' ? k : 0;
    if (m_pGrid->GetEditText().startsWith(QLatin1Char('D'))) {
        const bool bAllowed = InSet(nCol == COL_DEC ? "01234567NIB " : "01234567NI ", k);
        // Positions 2 to 4 hold the three digits. After "D-023" the cursor is at 5, so "N" passes
        // and "7" is dropped, while "8" is refused everywhere as it is not octal. "B" passes only
        // in the decode column.
        if (p <= 4)
            return (bAllowed && IsAsciiDigit(k)) ? k : 0;
        return (bAllowed && !IsAsciiDigit(k)) ? k : 0;
    }
    return IsNumberKey(k) ? k : 0;
}

// Only the typed columns are stored here. The cancel flag is left alone, so a text the store
// refuses simply gives way to the old value when OnAfterEditGrid repaints.
void CQD71View::OnValidateEditGrid(int nRow, int nCol, bool*)
{
    // The edit always ends; the cell is painted again from the store right after.
    const int nChannel = RowChannel(nRow);
    if (nChannel < 0)
        return;
    const QString strText = m_pGrid->GetEditText();
    BOOL bTaken = FALSE;
    switch (nCol) {
    case COL_TAG:
        m_channels.SetChannelText(nChannel, CH_TAG, strText);
        bTaken = TRUE;
        break;
    case COL_RECEIVE: bTaken = m_channels.SetChannelDataText(nChannel, CH_RX_FREQUENCY, strText); break;
    case COL_TRANSMIT: bTaken = m_channels.SetChannelDataText(nChannel, CH_TX_FREQUENCY, strText); break;
    case COL_DEC:
    case COL_ENC:
        // The store parses the text and reports whether it took it; only then is the document
        // marked as changed.
        bTaken = m_channels.SetChannelDataText(nChannel, nCol == COL_DEC ? CH_DEC_KIND : CH_ENC_KIND, strText);
        ClearArtsWithoutDcs(nChannel);
        break;
    // Bandwidth and lock-out come from a drop-down and are stored in OnAfterEditGrid, from the
    // entry's data and not its text.
    default: return;
    }
    if (bTaken)
        g_bModified = TRUE;
}

// An edit is stored under the channel shown in its row, so it must be ended before the rows are
// filled with another group. Ended later, the text could go to whichever channel then stands in
// that row.
void CQD71View::TakeOpenEdit()
{
    if (m_pGrid->IsEditing())
        m_pGrid->EndEdit(TRUE);
}

void CQD71View::OnAfterEditGrid(int nRow, int nCol)
{
    const int nChannel = RowChannel(nRow);
    if (nChannel < 0)
        return;
    if (nCol == COL_WN || nCol == COL_LOCK_OUT) {
        const HTextTable& table = nCol == COL_WN ? HGridTables::BANDWIDTH : HGridTables::LOCK_OUT;
        bool bOk = false;
        // The entry's data is the value's index in the text table. Missing or non-numeric data
        // fails the conversion, and an index outside the table is ignored; in both cases the store
        // keeps its value.
        const int nValue = m_pGrid->GetComboData().toInt(&bOk);
        if (bOk && nValue >= 0 && nValue < table.Count()) {
            m_channels.SetChannelData(nChannel, nCol == COL_WN ? CH_BANDWIDTH : CH_BUSY_LOCKOUT, nValue);
            g_bModified = TRUE;
        }
        // Repainted even when nothing was taken, so the cell shows the stored value and not what
        // the drop-down left there.
        UpdateCell(nRow, nCol, nChannel);
    } else if (nCol >= COL_TAG && nCol <= COL_ENC) {
        // The range test above relies on the typed columns lying between COL_TAG and COL_ENC in
        // the column order.
        UpdateCell(nRow, nCol, nChannel);
    }
}

// ---------------------------------------------------------------------------------------
// Keys and the mouse on the grid

bool CQD71View::OnGridKey(QEvent* pEvent)
{
    // True consumes the event. False passes it on, and for a double-click this is how a typed
    // column gets its in-place editor: EditCell returns FALSE for the tag, and the grid then
    // handles the click itself.
    const int nRow = m_pGrid->GetRow();
    const int nCol = m_pGrid->GetCol();
    if (pEvent->type() == QEvent::MouseButtonDblClick) {
        if (static_cast<QMouseEvent*>(pEvent)->button() != Qt::LeftButton)
            return false;
        g_bModified = TRUE;
        // A header row, or no cell at all, is never edited.
        if (m_pGrid->GetMouseRow() < m_pGrid->GetFixedRows() || nRow < HEADER_ROWS)
            return true;
        return EditCell(nRow, nCol, EDIT_DOUBLE_CLICK) != FALSE;
    }
    if (pEvent->type() != QEvent::KeyPress)
        return false;
    const auto* pKey = static_cast<QKeyEvent*>(pEvent);
    // Combinations with Ctrl, Alt or Meta are left to whoever else handles them, such as menu
    // shortcuts.
    if (pKey->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (pKey->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        g_bModified = TRUE;
        // Only the three tone columns open a picker on Enter; elsewhere the key goes on to the
        // grid.
        if (nRow >= HEADER_ROWS && (nCol == COL_DEC || nCol == COL_ENC || nCol == COL_TABLE))
            return EditCell(nRow, nCol, EDIT_ENTER) != FALSE;
        return false;
    case Qt::Key_Space:
        g_bModified = TRUE;
        if (nRow >= HEADER_ROWS)
            EditSelectedCells(nRow, nCol, EDIT_SPACE);
        // Space is consumed even on a header row, so that it cannot start an edit in the grid as
        // an ordinary character would.
        return true;
    case Qt::Key_F3: {
        g_bModified = TRUE;
        if (nRow < HEADER_ROWS || (nCol != COL_DEC && nCol != COL_ENC))
            return false;
        const int nChannel = m_nCurrentChannel;
        // The polarity flags are read before and after, and the comparison tells whether the
        // toggle had any effect.
        const std::vector<int> before = {m_channels.GetChannelData(nChannel, CH_DEC_DCS_INV),
                                         m_channels.GetChannelData(nChannel, CH_DEC_DCS_BOTH),
                                         m_channels.GetChannelData(nChannel, CH_ENC_DCS_INV)};
        // The last argument picks the side, 0 for decode and 1 for encode.
        m_channels.ToggleChannelToneOption(nChannel, nCol == COL_DEC ? 0 : 1);
        const std::vector<int> after = {m_channels.GetChannelData(nChannel, CH_DEC_DCS_INV),
                                        m_channels.GetChannelData(nChannel, CH_DEC_DCS_BOTH),
                                        m_channels.GetChannelData(nChannel, CH_ENC_DCS_INV)};
        if (before == after)
            return false;
        UpdateCell(nRow, nCol, nChannel);
        return true;
    }
    case Qt::Key_F1: ShowGridHelp(); return true;
    default: return false;
    }
}

bool CQD71View::OnHotKey(QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress)
        return false;
    const auto* pKey = static_cast<QKeyEvent*>(pEvent);
    // Shift is let through because Shift+F9 is tested below; F2 therefore works with Shift as
    // well.
    if (pKey->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (pKey->key() == Qt::Key_F2) {
        // This has to come before the group changes, while the edited row still shows its own
        // channel.
        TakeOpenEdit();
        m_nCurrentGroup = m_channels.GetNextEnabledGroup(m_nCurrentGroup);
        RefreshView();
        return false;
    }
    // Plain F9 is the main window's Upload.
    if (pKey->key() == Qt::Key_F9 && (pKey->modifiers() & Qt::ShiftModifier)) {
        OnFileData();
        return true;
    }
    return false;
}

// The File Data view works on a copy; only OK brings the copy back.
void CQD71View::OnFileData()
{
    HLOG(4, "[%s]%03d", "SendMessage", static_cast<int>(HDLG_WM_USER + 1001));
    // Sent before the copy is made, so that changes still held in the view are in the image the
    // dialog starts from.
    SendViewMessage(this, WM_SAVEDATA);
    if (m_pMainMemory == nullptr)
        return;
    // The dialog works directly on this buffer, so the vector must outlive it and must not be
    // resized while it is open. Being declared first, it is destroyed last.
    std::vector<BYTE> copy(m_pMainMemory, m_pMainMemory + MEMORY_IMAGE_SIZE);
    HFileDataDialog dialog(copy.data(), this);
    if (dialog.DoModal() != IDOK)
        return;
    g_bModified = TRUE;
    // The bytes are written back into the existing image and the pointer stays the same. The load
    // message has to follow, or the view would keep showing, and later save, its old values.
    std::copy(copy.begin(), copy.end(), m_pMainMemory);
    HLOG(4, "[%s]%03d", "SendMessage", static_cast<int>(HDLG_WM_USER + 1000));
    SendViewMessage(this, WM_LOADDATA);
}

// ---------------------------------------------------------------------------------------
// Toggles and pickers

BOOL CQD71View::EditSelectedCells(int, int nCol, int nHow)
{
    int nRow1 = 0, nCol1 = 0, nRow2 = 0, nCol2 = 0;
    m_pGrid->GetSelection(nRow1, nCol1, nRow2, nCol2);
    if (nRow1 < HEADER_ROWS)
        return TRUE;
    const bool bFirstOnly = std::find(std::begin(kFirstRowOnly), std::end(kFirstRowOnly), nCol) != std::end(kFirstRowOnly);
    for (int r = nRow1; r <= nRow2; ++r) {
        // Moving the current row comes before EditCell, which works on m_nCurrentChannel and not
        // on the row it is given. Without this step the same channel would be edited once per
        // selected row.
        if (!m_pGrid->SetRow(r))
            break;
        m_pGrid->SetCol(nCol);
        EditCell(r, nCol, nHow);
        if (bFirstOnly)
            break;
    }
    // The loop has moved the current cell, so the selection is rebuilt: first the top row and
    // column, then the extent down to the last row. With rows 5 to 8 selected and Space in the
    // squelch column, only row 5 is edited, yet 5 to 8 end up selected again.
    m_pGrid->SetRow(nRow1);
    m_pGrid->SetCol(nCol);
    m_pGrid->SetRowSel(nRow2);
    return TRUE;
}

// The result tells OnGridKey whether the event is used up: TRUE stops it, also where nothing may
// be changed, and FALSE lets the grid go on with it. The row serves only for repainting, so the
// caller must already have made it the current one.
BOOL CQD71View::EditCell(int nRow, int nCol, int nHow)
{
    const int nChannel = m_nCurrentChannel;
    // A disabled channel swallows the event. The channel number column is exempt because that is
    // where the channel is switched on again.
    if (!m_channels.ChannelIsEnable(nChannel) && nCol != COL_CHN)
        return TRUE;
    // Repaints only if the store reports a change, so a refused toggle leaves the cell alone.
    const auto toggle = [&](int nItem) {
        if (m_channels.ToggleChannelData(nChannel, nItem))
            UpdateCell(nRow, nCol, nChannel);
    };
    if (nHow == EDIT_ENTER && nCol != COL_DEC && nCol != COL_ENC && nCol != COL_TABLE)
        return FALSE;

    for (const HToggleColumn& column : g_aToggleColumns) {
        if (column.nColumn == nCol) {
            toggle(column.nItem);
            return TRUE;
        }
    }
    switch (nCol) {
    case COL_CHN:
        // Channel 1 is always in use.
        if (nChannel != 0)
            toggle(CH_IN_USE);
        return TRUE;
    case COL_PRI: {
        // EditPriority sets this only when the store refuses the channel. Otherwise a double-click
        // goes on to the grid, where OnBeforeEditGrid cancels in-place editing for this column.
        BOOL bConsumed = FALSE;
        EditPriority(nRow, nChannel, bConsumed);
        return bConsumed;
    }
    case COL_WN:
        if (!IsLocked(nChannel, CH_BANDWIDTH))
            toggle(CH_BANDWIDTH);
        return TRUE;
    case COL_TAG: return FALSE;
    // In the AUS CB group the frequencies are fixed and the double-click ends here; in other
    // groups it goes on and opens the editor.
    case COL_RECEIVE: return IsAusCbGroup();
    case COL_TRANSMIT:
        // Here a double-click or Space switches the transmitter item instead of opening the
        // editor. The bandwidth cell is repainted along with the frequency.
        if (!IsLocked(nChannel, CH_TX_OFF) && m_channels.ToggleChannelData(nChannel, CH_TX_OFF)) {
            UpdateCell(nRow, COL_WN, nChannel);
            UpdateCell(nRow, COL_TRANSMIT, nChannel);
        }
        return TRUE;
    case COL_DEC:
    case COL_ENC:
    case COL_TABLE:
        if (nCol == COL_TABLE && IsLocked(nChannel, CH_TABLE_KIND))
            return FALSE;
        if (nHow == EDIT_DOUBLE_CLICK)
            return FALSE;  // typed in place, or nothing for the table tone
        if (nHow == EDIT_ENTER) {
            EditToneByPicker(nRow, nCol, nChannel);
            return TRUE;
        }
        // Only Space gets this far, and it advances the kind of tone. The ARTS check comes after
        // the toggle because the new kind may no longer be DCS.
        if (m_channels.ToggleChannelData(nChannel, nCol == COL_DEC ? CH_DEC_KIND : nCol == COL_ENC ? CH_ENC_KIND : CH_TABLE_KIND)) {
            ClearArtsWithoutDcs(nChannel);
            UpdateCell(nRow, nCol, nChannel);
        }
        return TRUE;
    case COL_TOT:
        // The same condition under which PasteCell refuses a time-out text, so typing and pasting
        // keep to one rule.
        if (!(IsAusCbActive(1) && m_nCurrentGroup == 0))
            toggle(CH_TOT);
        return TRUE;
    case COL_SQL: EditSquelch(nRow, nChannel); return TRUE;
    case COL_ENCR:
        if (IsLocked(nChannel, CH_ENCRYPTION))
            return FALSE;
        if (m_channels.GetCommonData(HChannels::COMMON_OPTION_UNIT) != HOptionData::UNIT_ENCRYPTION)
            toggle(CH_ENCRYPTION);
        return TRUE;
    case COL_SIG_TYPE:
        if (IsLocked(nChannel, CH_SIG_TYPE))
            return FALSE;
        // The toggle repaints just this cell, and only after the lock has been checked.
        toggle(CH_SIG_TYPE);
        return TRUE;
    case COL_SIG_NO:
        if (IsLocked(nChannel, CH_SIG_NUMBER))
            return FALSE;
        EditSignallingNumber(nRow, nChannel);
        return TRUE;
    case COL_ARTS:
        if (m_channels.ToggleChannelData(nChannel, CH_ARTS)) {
            // Painted before the code is asked for, because SelectArtsDcsCode returns at once when
            // the toggle has switched ARTS off.
            UpdateCell(nRow, nCol, nChannel);
            SelectArtsDcsCode(nRow, nCol, nChannel);
        }
        return TRUE;
    default: return FALSE;
    }
}

// A group has one priority channel. Choosing it again clears it; choosing another moves the mark,
// so two rows may need repainting.
void CQD71View::EditPriority(int nRow, int nChannel, BOOL& bConsumed)
{
    const int nGroup = m_nCurrentGroup;
    if (m_channels.GetPriorityChannel(nGroup) == nChannel) {
        m_channels.ClearPriorityChannel(nGroup);
        UpdateCell(nRow, COL_PRI, nChannel);
        return;
    }
    // SetPriorityChannel reports the former holder twice, as its position within the group and as
    // its channel number. The preset values stand for no former holder.
    int nOldRelative = GROUP_NO_PRIORITY;
    int nOldAbsolute = -1;
    if (!m_channels.SetPriorityChannel(nChannel, nGroup, nOldRelative, nOldAbsolute)) {
        bConsumed = TRUE;
        return;
    }
    UpdateCell(nRow, COL_PRI, nChannel);
    // The position within the group gives the grid row: position 4 is row HEADER_ROWS + 4. It is
    // checked against the row count before the old mark is repainted.
    const int nOldRow = HEADER_ROWS + nOldRelative;
    if (nOldRelative != GROUP_NO_PRIORITY && nOldRow < m_pGrid->GetRows() && nOldRow != nRow) {
        UpdateCell(nOldRow, COL_PRI, nOldAbsolute);
        // The current row is put back on the edited channel after the other row was painted.
        m_pGrid->SetRow(nRow);
    }
}

// The pickers belong to the main window, as a dialog without a parent of its own does; the
// keyboard focus comes back to the grid when they close.
bool CQD71View::PickTone(int nMode, const QString& strTitle, int nValue, int& nChosen)
{
    HToneSelectDialog dialog(this);
    dialog.SetListMode(nMode);
    // An empty title leaves the dialog's own one in place.
    if (!strTitle.isEmpty())
        dialog.SetTitle(strTitle);
    dialog.SetValue(nValue);
    if (dialog.DoModal() != IDOK)
        return false;
    // The result is written only on OK, so after a cancel the callers return without touching the
    // store.
    nChosen = dialog.GetValue();
    g_bModified = TRUE;
    return true;
}

void CQD71View::EditToneByPicker(int nRow, int nCol, int nChannel)
{
    int v = 0;
    if (nCol == COL_DEC) {
        // The tone kind is passed straight on as the picker's list mode, so the two sets of
        // constants must agree. Without a tone there is no list to choose from.
        const int nKind = m_channels.GetChannelData(nChannel, CH_DEC_KIND);
        if (nKind == TONE_NONE || !PickTone(nKind, QString(), m_channels.GetChannelData(nChannel, CH_DEC_CODE), v))
            return;
        // The encode tone follows the decode tone.
        m_channels.SetChannelData(nChannel, CH_DEC_CODE, v);
        // Kind, code and polarity are copied as a set. Clearing the inversion keeps a flag
        // belonging to the previous encode code from applying to the new one.
        m_channels.SetChannelData(nChannel, CH_ENC_KIND, nKind);
        m_channels.SetChannelData(nChannel, CH_ENC_CODE, v);
        m_channels.SetChannelData(nChannel, CH_ENC_DCS_INV, 0);
    } else if (nCol == COL_ENC) {
        // The encode side changes alone, so the two directions can still differ after a decode
        // pick.
        const int nKind = m_channels.GetChannelData(nChannel, CH_ENC_KIND);
        if (nKind == TONE_NONE || !PickTone(nKind, QString(), m_channels.GetChannelData(nChannel, CH_ENC_CODE), v))
            return;
        m_channels.SetChannelData(nChannel, CH_ENC_CODE, v);
    } else {
        const int nKind = m_channels.GetChannelData(nChannel, CH_TABLE_KIND);
        // Table numbers count from 1 and 0 means none, while the tone tables count from 0. Number
        // 3 opens the picker on entry 2, and a pick found at position 5 is stored as 6.
        const int nIndex = m_channels.GetChannelData(nChannel, CH_TABLE_NUMBER);
        if (nIndex <= 0)
            return;
        int nPosition = -1;
        if (nKind == TONE_CTCSS) {
            if (!PickTone(HToneSelectDialog::MODE_CTCSS_ASCENDING, QStringLiteral("CTCSS Frequency Table"),
                          HToneTables::GetCtcssTone(nIndex - 1), v))
                return;
            nPosition = HToneTables::FindCtcssTone(v);
        } else if (nKind == TONE_DCS) {
            if (!PickTone(HToneSelectDialog::MODE_DCS, QStringLiteral("DCS Code Table"), HToneTables::GetDcsCode(nIndex - 1), v))
                return;
            nPosition = HToneTables::FindDcsCode(v);
        }
        // Still -1 if the kind is neither CTCSS nor DCS, or if the chosen tone is not in the
        // table; the stored number then stays.
        if (nPosition < 0)
            return;
        m_channels.SetChannelData(nChannel, CH_TABLE_NUMBER, nPosition + 1);
    }
    UpdateCell(nRow, nCol, nChannel);
}

void CQD71View::EditSquelch(int nRow, int nChannel)
{
    HListSelectDialog dialog(this);
    dialog.SetValue(m_channels.GetChannelData(nChannel, CH_SQUELCH));
    if (dialog.DoModal() != IDOK)
        return;
    m_channels.SetChannelData(nChannel, CH_SQUELCH, dialog.GetValue());
    g_bModified = TRUE;
    UpdateCell(nRow, COL_SQL, nChannel);
}

// The channel's signalling type doubles as the dialog's list mode. A type without a list falls to
// the default and opens nothing.
void CQD71View::EditSignallingNumber(int nRow, int nChannel)
{
    const int nKind = m_channels.GetChannelData(nChannel, CH_SIG_TYPE);
    QString strTitle;
    switch (nKind) {
    case HValueListDialog::MODE_OPTION:
        if (IsOptionBoardFixed())
            return;
        strTitle = QStringLiteral("Option Select");
        break;
    case HValueListDialog::MODE_SIGNAL: strTitle = QStringLiteral("Signaling Number"); break;
    case HValueListDialog::MODE_PAGING: strTitle = QStringLiteral("Paging Number"); break;
    default: return;
    }
    HValueListDialog dialog(this);
    // The dialog is handed a pointer to the store's own paging data, which has to stay in place
    // while it is open.
    dialog.SetItemList(&m_channels.GetPagingCodeData());
    dialog.SetListMode(nKind);
    dialog.SetTitle(strTitle);
    dialog.SetValue(m_channels.GetChannelData(nChannel, CH_SIG_NUMBER));
    if (dialog.DoModal() != IDOK)
        return;
    m_channels.SetChannelData(nChannel, CH_SIG_NUMBER, dialog.GetValue());
    g_bModified = TRUE;
    UpdateCell(nRow, COL_SIG_NO, nChannel);
}

// A DCS code is stored before the picker opens, so cancelling still leaves the channel with the
// code that ARTS needs. Paste and the double-click toggle both come through here after setting
// CH_ARTS.
void CQD71View::SelectArtsDcsCode(int nRow, int nCol, int nChannel)
{
    if (m_channels.GetChannelData(nChannel, CH_ARTS) == 0)
        return;
    int v = 0;
    if (IsAusCbGroup()) {
        // In the AUS CB group the code goes into the table tone and not into the decode and encode
        // tones. It starts at the first table entry and stays there if the pick is cancelled or
        // not found.
        m_channels.SetChannelData(nChannel, CH_TABLE_KIND, TONE_DCS);
        m_channels.SetChannelData(nChannel, CH_TABLE_NUMBER, 1);
        if (PickTone(HToneSelectDialog::MODE_DCS, QStringLiteral("DCS Code Table"), kDcs023, v)) {
            const int nPosition = HToneTables::FindDcsCode(v);
            if (nPosition >= 0)
                m_channels.SetChannelData(nChannel, CH_TABLE_NUMBER, nPosition + 1);
        }
    } else {
        const int s = GetArtsMode();
        // Mode 0 gives both directions the code, 1 only decode and 2 only encode. With mode 2 the
        // channel's decode tone is left as it was.
        const bool bEncode = s == 0 || s == 2;
        const bool bDecode = s == 0 || s == 1;
        if (bEncode) {
            m_channels.SetChannelData(nChannel, CH_ENC_KIND, TONE_DCS);
            m_channels.SetChannelData(nChannel, CH_ENC_CODE, kDcs023);
        }
        if (bDecode) {
            m_channels.SetChannelData(nChannel, CH_DEC_KIND, TONE_DCS);
            m_channels.SetChannelData(nChannel, CH_DEC_CODE, kDcs023);
        }
        // One pick serves both directions, replacing the preset 023 wherever it was written.
        if (PickTone(HToneSelectDialog::MODE_DCS, QString(), kDcs023, v)) {
            if (bEncode)
                m_channels.SetChannelData(nChannel, CH_ENC_CODE, v);
            if (bDecode)
                m_channels.SetChannelData(nChannel, CH_DEC_CODE, v);
        }
    }
    UpdateCell(nRow, nCol, nChannel);
}
