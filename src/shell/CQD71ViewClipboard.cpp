// Copy and paste in the main view's grid. Copy puts the text of the selected cells on the
// clipboard; Paste takes one text and gives it to the selection's first column in every selected
// row, where each column accepts only the texts it shows itself. A channel number pasted into
// the first column copies that whole channel.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <algorithm>
#include <array>
#include <iterator>

#include "CMainFrame.h"
#include "CQD71View.h"
#include "HChannelCellText.h"
#include "HCommonFunc.h"
#include "HFccNarrowData.h"
#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HMainMenu.h"
#include "HQdFlexgrid.h"

using namespace HColumnGroups;

namespace {

constexpr UINT IDS_COPY_CHANNEL = 53;  // "Do you copy Ch%1 data to Ch %2?"
constexpr int kPagingEntries = 10;

// Columns that take a check text ("-" or "v") into one item.
struct HPasteColumn {
    int nColumn;
    int nItem;
    const HTextTable* pTable;
};
const HPasteColumn g_aPasteColumns[] = {
    {COL_POWER_H, CH_POWER_HIGH, &HGridTables::POWER_HIGH},
    {COL_POWER_L, CH_POWER_LOW, &HGridTables::POWER_LOW},
    {COL_SQL, CH_SQUELCH, &HGridTables::SQUELCH},
    {COL_ENCR, CH_ENCRYPTION, &HGridTables::ENCRYPTION},
    {COL_LOCK_OUT, CH_BUSY_LOCKOUT, &HGridTables::LOCK_OUT},
    {COL_TOT, CH_TOT, &HGridTables::CHECK},
    {COL_ANI, CH_ANI, &HGridTables::CHECK},
    {COL_SHIFT_TX, CH_SHIFT_TX, &HGridTables::CHECK},
    {COL_SHIFT_RX, CH_SHIFT_RX, &HGridTables::CHECK},
    {COL_SHIFT_OPT, CH_SHIFT_OPT, &HGridTables::CHECK},
    {COL_ARTS, CH_ARTS, &HGridTables::CHECK},
    {COL_FLAT_AF, CH_FLAT_AF, &HGridTables::CHECK},
    {COL_EXT_MIC, CH_EXT_MIC, &HGridTables::CHECK},
    {COL_ANI_MONITOR, CH_ANI_MONITOR, &HGridTables::CHECK},
};

// What a whole-channel paste keeps of the channel it overwrites on the AUS CB group: its fixed
// frequencies and bandwidth, and on the locked channels also its table tone, encryption and
// signalling.
constexpr int kKeptItems[] = {CH_RX_FREQUENCY, CH_TX_FREQUENCY, CH_ENC_KIND, CH_DEC_KIND, CH_TABLE_DCS,
                              CH_TABLE_NUMBER, CH_TABLE_KIND, CH_ENCRYPTION, CH_BANDWIDTH, CH_TOT,
                              CH_TX_OFF, CH_SIG_TYPE, CH_SIG_NUMBER};
constexpr int kAusCbKept[] = {CH_RX_FREQUENCY, CH_TX_FREQUENCY, CH_ENC_KIND, CH_DEC_KIND, CH_TX_OFF, CH_BANDWIDTH};
constexpr int kAusCbLockedKept[] = {CH_TABLE_DCS, CH_TABLE_NUMBER, CH_TABLE_KIND, CH_ENCRYPTION, CH_SIG_TYPE, CH_SIG_NUMBER};
constexpr int kAusCbLockedRows[] = {8, 9, 42};

// Characters a tag cannot hold: the radio shows them as blanks.
const QString kTagRefused = QStringLiteral("!\"#$&',.;?@^{|}~");

// The Edit popup of the main menu, the second popup of the bar.
void AddEditMenu(QMenu& menu, CMainFrame* pFrame)
{
    int nPopup = 0;
    int nDepth = 0;
    for (int i = 0; i < g_nMainMenuCount; ++i) {
        const HMenuDef& def = g_aMainMenu[i];
        if (def.nKind == HMENU_POPUP) {
            if (nDepth++ == 0)
                ++nPopup;
        } else if (def.nKind == HMENU_END) {
            --nDepth;
        } else if (nPopup == 2 && nDepth == 1 && def.nKind == HMENU_ITEM) {
            const UINT nId = def.nId;
            QAction* pAction = menu.addAction(QString::fromUtf8(def.pszText));
            pAction->setEnabled(pFrame->IsCommandEnabled(nId) != FALSE);
            QObject::connect(pAction, &QAction::triggered, pFrame, [pFrame, nId] { pFrame->OnCommand(nId); });
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The clipboard

void CQD71View::OnContextMenu(QWidget* pWindow, const QPoint& point)
{
    auto* pFrame = dynamic_cast<CMainFrame*>(m_pFrame);
    if (pWindow != m_pGrid || pFrame == nullptr)
        return;
    // The chosen command goes through the main window, as from its own menu.
    QMenu menu(pFrame);
    AddEditMenu(menu, pFrame);
    menu.exec(point);
}

void CQD71View::OnEditCopy()
{
    // The in-place editor copies its own text.
    if (QApplication::focusWidget() != m_pGrid)
        return;
    SetClipboardText(m_pGrid->GetClip());
}

void CQD71View::OnEditPaste()
{
    if (QApplication::focusWidget() != m_pGrid)
        return;
    // Nothing to read is nothing to paste: an empty text would clear the tags it lands on.
    const QString strText = GetClipboardText();
    if (strText.isEmpty())
        return;
    PasteText(strText);
}

void CQD71View::SetClipboardText(const QString& strText)
{
    // A lone set check cell holds a blank, which would not show; it goes as "v".
    QGuiApplication::clipboard()->setText(strText == QLatin1String(" ") ? QStringLiteral("v") : strText);
}

QString CQD71View::GetClipboardText()
{
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
    if (pData == nullptr || !pData->hasText())
        return QString();
    return pData->text();
}

// ---------------------------------------------------------------------------------------
// Paste

void CQD71View::PasteText(const QString& strText)
{
    int nRow1 = 0, nCol1 = 0, nRow2 = 0, nCol2 = 0;
    m_pGrid->GetSelection(nRow1, nCol1, nRow2, nCol2);
    if (nRow1 < HEADER_ROWS || nRow2 < nRow1 || nCol1 < 0)
        return;
    if (nCol1 == COL_CHN) {
        const QString strLabel = nRow1 == nRow2 ? m_pGrid->GetTextMatrix(nRow1, COL_CHN)
                                                : m_pGrid->GetTextMatrix(nRow1, COL_CHN) + QStringLiteral(" - ") +
                                                      m_pGrid->GetTextMatrix(nRow2, COL_CHN);
        if (MessageBoxFormat2(IDS_COPY_CHANNEL, MB_YESNO, MB_ICONQUESTION, strText, strLabel) != IDYES)
            return;
    }
    m_pGrid->SetRedraw(FALSE);
    BOOL bTaken = FALSE;
    for (int r = nRow1; r <= nRow2; ++r) {
        if (!m_pGrid->SetRow(r))
            break;
        if (PasteCell(r, nCol1, strText))
            bTaken = TRUE;
        // ARTS asks for its DCS code: once is enough.
        if (nCol1 == COL_ARTS)
            break;
    }
    m_pGrid->SetCol(nCol1);
    m_pGrid->SetRow(nRow2);
    m_pGrid->SetRedraw(TRUE);
    if (bTaken)
        g_bModified = TRUE;
}

BOOL CQD71View::PasteCell(int nRow, int nCol, const QString& strText)
{
    const int ch = RowChannel(nRow);
    if (ch < 0)
        return FALSE;
    BOOL bTaken = FALSE;
    const bool bAusCbGroup0 = IsAusCbActive(1) && m_nCurrentGroup == 0;
    switch (nCol) {
    case COL_CHN: bTaken = PasteChannel(ch, strText); break;
    case COL_PRI: bTaken = PastePriority(ch, strText); break;
    case COL_WN: {
        const int nIndex = HGridTables::BANDWIDTH.Find(strText);
        if (IsLocked(ch, CH_BANDWIDTH) || nIndex < 0 || bAusCbGroup0)
            break;
        m_channels.SetChannelData(ch, CH_BANDWIDTH, nIndex);
        if (IsNarrowbandRuleOn() && GetNarrowbandPhase() == NARROWBAND_PHASE_FORCE && m_channels.IsChannelWide(ch) &&
            m_channels.IsChannelNarrowRequired(ch))
            m_channels.SetChannelData(ch, CH_BANDWIDTH, 0);
        bTaken = TRUE;
        break;
    }
    case COL_TAG: {
        if (strText.size() > TAG_LENGTH)
            break;
        const QString strTag = strText.toUpper();
        const bool bRefused = std::any_of(strTag.begin(), strTag.end(), [](QChar c) {
            return c.unicode() < 32 || c.unicode() > 127 || kTagRefused.contains(c);
        });
        if (bRefused)
            break;
        m_channels.SetChannelText(ch, CH_TAG, strTag);
        bTaken = TRUE;
        break;
    }
    case COL_RECEIVE:
    case COL_TRANSMIT:
        // The AUS CB group's frequencies are fixed, as for every other way of editing them.
        if (IsAusCbGroup())
            break;
        bTaken = m_channels.SetChannelDataText(ch, nCol == COL_RECEIVE ? CH_RX_FREQUENCY : CH_TX_FREQUENCY, strText);
        break;
    case COL_DEC:
    case COL_ENC:
    case COL_TABLE: {
        const int nArts = m_channels.GetChannelData(ch, CH_ARTS);
        const int nItem = nCol == COL_DEC ? CH_DEC_KIND : nCol == COL_ENC ? CH_ENC_KIND : CH_TABLE_KIND;
        bTaken = m_channels.SetChannelDataText(ch, nItem, strText);
        ClearArtsWithoutDcs(ch);
        if (m_channels.GetChannelData(ch, CH_ARTS) != nArts)
            bTaken = TRUE;
        break;
    }
    case COL_SCAN: {
        // With vote the cell shows the scan mode, two items; otherwise it is a check cell.
        if (IsVoteAllowed(m_nCurrentGroup)) {
            const int nIndex = HGridTables::SCAN_MODE.Find(strText);
            if (nIndex < 0)
                break;
            m_channels.SetChannelData(ch, CH_SCAN, (nIndex >> 1) & 1);
            m_channels.SetChannelData(ch, CH_SCAN_B, nIndex & 1);
        } else {
            const int nIndex = HGridTables::CHECK.Find(strText);
            if (nIndex < 0)
                break;
            m_channels.SetChannelData(ch, CH_SCAN, nIndex);
        }
        bTaken = TRUE;
        break;
    }
    case COL_VOTE: {
        const int nIndex = HGridTables::VOTE_MODE.Find(strText);
        if (nIndex < 0)
            break;
        m_channels.SetChannelData(ch, CH_VOTE_B, (nIndex >> 1) & 1);
        m_channels.SetChannelData(ch, CH_VOTE_A, nIndex & 1);
        bTaken = TRUE;
        break;
    }
    case COL_SIG_TYPE: {
        const int nIndex = HGridTables::SIGNALLING_TYPE.Find(strText);
        if (IsLocked(ch, CH_SIG_TYPE) || nIndex < 0)
            break;
        m_channels.SetChannelData(ch, CH_SIG_TYPE, nIndex);
        if (m_channels.GetCommonData(HChannels::COMMON_OPTION_UNIT) == HOptionData::UNIT_265) {
            m_channels.SetChannelData(ch, CH_SIG_TYPE, 1);
            m_channels.SetChannelData(ch, CH_SIG_CODE, 0);
        }
        bTaken = TRUE;
        break;
    }
    case COL_SIG_NO: bTaken = PasteSignallingNumber(ch, strText); break;
    default: {
        const auto it = std::find_if(std::begin(g_aPasteColumns), std::end(g_aPasteColumns),
                                     [nCol](const HPasteColumn& column) { return column.nColumn == nCol; });
        if (it == std::end(g_aPasteColumns))
            break;
        const int nIndex = it->pTable->Find(strText);
        if (nIndex < 0 || (nCol == COL_ENCR && IsLocked(ch, CH_ENCRYPTION)) || (nCol == COL_TOT && bAusCbGroup0))
            break;
        m_channels.SetChannelData(ch, it->nItem, nIndex);
        bTaken = TRUE;
        if (nCol == COL_ARTS)
            SelectArtsDcsCode(nRow, COL_ARTS, ch);
        break;
    }
    }
    if (bTaken)
        SetRowData(nRow, ch);
    return bTaken;
}

// A whole channel, by its number: only a whole number naming one of the 128 channels, and not
// the channel itself.
BOOL CQD71View::PasteChannel(int nChannel, const QString& strText)
{
    const QString strNumber = strText.trimmed();
    if (strNumber.isEmpty() || !std::all_of(strNumber.begin(), strNumber.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return FALSE;
    bool bOk = false;
    const int n = strNumber.toInt(&bOk);
    if (!bOk || n < 1 || n > HChannels::CHANNEL_MAX || n - 1 == nChannel)
        return FALSE;

    std::array<int, std::size(kKeptItems)> aKept{};
    for (std::size_t i = 0; i < std::size(kKeptItems); ++i)
        aKept[i] = m_channels.GetChannelData(nChannel, kKeptItems[i]);
    const auto restore = [&](int nItem) {
        const auto it = std::find(std::begin(kKeptItems), std::end(kKeptItems), nItem);
        m_channels.SetChannelData(nChannel, nItem, aKept[static_cast<std::size_t>(it - std::begin(kKeptItems))]);
    };
    m_channels.CopyChannel(nChannel, n - 1);
    if (IsAusCbGroup()) {
        for (int nItem : kAusCbKept)
            restore(nItem);
        const int nIndex = nChannel - m_channels.GetGroupStartChannel(m_nCurrentGroup);
        if (std::find(std::begin(kAusCbLockedRows), std::end(kAusCbLockedRows), nIndex) != std::end(kAusCbLockedRows))
            for (int nItem : kAusCbLockedKept)
                restore(nItem);
    }
    const int nStart0 = m_channels.GetGroupStartChannel(0);
    if (IsAusCbActive(0) && nChannel >= nStart0 && nChannel < nStart0 + m_channels.GetGroupChannelCount(0))
        restore(CH_TOT);
    return TRUE;
}

BOOL CQD71View::PastePriority(int nChannel, const QString& strText)
{
    const int nGroup = m_nCurrentGroup;
    const int nCheck = HGridTables::CHECK.Find(strText);
    if (nCheck == 0) {
        if (m_channels.GetPriorityChannel(nGroup) == nChannel)
            m_channels.ClearPriorityChannel(nGroup);
        return TRUE;
    }
    if (nCheck != 1)
        return FALSE;
    int nOldRelative = GROUP_NO_PRIORITY;
    int nOldAbsolute = -1;
    if (!m_channels.SetPriorityChannel(nChannel, nGroup, nOldRelative, nOldAbsolute))
        return FALSE;
    const int nOldRow = HEADER_ROWS + nOldRelative;
    if (nOldRelative != GROUP_NO_PRIORITY && nOldAbsolute != nChannel && nOldRow < m_pGrid->GetRows())
        SetCell(nOldRow, COL_PRI, nOldAbsolute);
    return TRUE;
}

BOOL CQD71View::PasteSignallingNumber(int nChannel, const QString& strText)
{
    if (IsLocked(nChannel, CH_SIG_NUMBER))
        return FALSE;
    if (m_channels.GetCommonData(HChannels::COMMON_OPTION_UNIT) == HOptionData::UNIT_265) {
        m_channels.SetChannelData(nChannel, CH_SIG_CODE, 0);
        return TRUE;
    }
    const int nKind = m_channels.GetChannelData(nChannel, CH_SIG_TYPE);
    if (nKind == 0 || (nKind == 1 && IsOptionBoardFixed()))
        return FALSE;
    int nValue = -1;
    if (strText == QLatin1String("OFF") || strText == QLatin1String("-")) {
        nValue = 0;
    } else if (nKind == 1 || nKind == 2) {
        bool bOk = false;
        const int n = strText.toInt(&bOk);
        const int nMax = nKind == 1 ? 3 : 16;
        if (bOk && n >= 0 && n <= nMax && strText == QString::number(n))
            nValue = n;
    } else if (nKind == 3) {
        // The paging codes in use, by their numbers; the tenth is written "0" or "10".
        const HPagingCodeData& paging = m_channels.GetPagingCodeData();
        for (int n = 1; n <= kPagingEntries && nValue < 0; ++n) {
            if (!paging.IsEntryUsed(n - 1))
                continue;
            if (strText == QString::number(n == kPagingEntries ? 0 : n) ||
                (n == kPagingEntries && strText == QString::number(kPagingEntries)))
                nValue = n;
        }
    }
    if (nValue < 0)
        return FALSE;
    m_channels.SetChannelData(nChannel, CH_SIG_NUMBER, nValue);
    return TRUE;
}
