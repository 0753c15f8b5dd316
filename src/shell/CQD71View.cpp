/*
 * Shows one channel group of the memory image in a 27-column grid under a header with model, port,
 * firmware and printer data. OnUpdate and the WM_LOADDATA event decode the image into the view's
 * own data objects, and RefreshView rebuilds the header, the group list and the cells from those
 * objects. WM_SAVEDATA goes the other way and writes m_channels back into the image; export and
 * printing do the same first, because their reports read the image. While the grid is filled, a
 * row gets its channel from the group's start channel; when the current cell moves, the channel
 * comes from the number in column 0. Print and preview run the same begin, page and end steps
 * through HPrintJob.
 */
#include "CQD71View.h"

#include <QShowEvent>

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "CMainFrame.h"
#include "HComPortList.h"
#include "HFieldCodec.h"
#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HLogPrint.h"
#include "HMainWindowLinks.h"
#include "HQdFlexgrid.h"
#include "HViewMessages.h"

#include "HPrintJob.h"
#include "HReportPrinter.h"
#include "HSettingsReport.h"

namespace {

// ---- Form 101 ----
const HControlDef g_aControls[] = {
    {CQD71View::IDC_HEADER_BOX, HCTL_GROUPBOX, nullptr, 3, 0, 346, 48, 0},
    {1100, HCTL_STATIC, "Serial No", 13, 12, 45, 9, 0},
    {1110, HCTL_STATIC, "", 58, 12, 50, 9, 0},
    {1101, HCTL_STATIC, "ProductType", 123, 12, 50, 9, 0},
    {1111, HCTL_STATIC, "", 173, 12, 50, 9, 0},
    {1102, HCTL_STATIC, "COM Port", 238, 12, 40, 9, 0},
    {1112, HCTL_STATIC, "", 278, 12, 60, 9, 0},
    {1103, HCTL_STATIC, "Freq Band", 13, 28, 45, 9, 0},
    {1113, HCTL_STATIC, "", 58, 28, 50, 9, 0},
    {1104, HCTL_STATIC, "FW Version", 123, 28, 50, 9, 0},
    {1114, HCTL_STATIC, "", 173, 28, 50, 9, 0},
    {1105, HCTL_STATIC, "Printer", 238, 28, 40, 9, 0},
    {1115, HCTL_STATIC, "", 278, 28, 60, 9, 0},
    {CQD71View::IDC_GROUP_COMBO, HCTL_COMBO, nullptr, 10, 53, 80, 100, 0},
    {CQD71View::IDC_GROUP_COMBO_SPARE, HCTL_COMBO, nullptr, 92, 53, 6, 100, HCS_HIDDEN | HCS_DISABLED},
    {CQD71View::IDC_CHANNELS_FRAME, HCTL_STATIC, "", 100, 52, 246, 15, HCS_SUNKEN},
    {CQD71View::IDC_GROUP_TAG, HCTL_STATIC, " Channels", 104, 55, 110, 9, 0},
    {CQD71View::IDC_CHANNELS_LEFT, HCTL_STATIC, " Channels Left", 232, 55, 110, 9, HCS_RIGHT},
    {CQD71View::IDC_GRID, HCTL_GRID, nullptr, 7, 73, 340, 50, 0},
};
// The control count is taken from the array, so a control added above needs no second change here.
const HDialogTemplate g_template = {CQD71View::IDD, nullptr, 354, 128, g_aControls,
                                    static_cast<int>(std::size(g_aControls))};

// ---- The 27 columns ----
enum HCellKind : int { CELL_TEXT, CELL_CHECK, CELL_SCAN, CELL_VOTE };

// One grid column. CELL_TEXT needs pText and CELL_CHECK needs pCheck: SetCell calls the pointer
// its kind selects without testing it. The scan and vote kinds leave both null because they have
// methods of their own.
struct HColumnDef {
    const char* pszHeader0;
    const char* pszHeader1;
    int nTwips;  // design width
    int nKind;
    QString (HChannelCellText::*pText)(int) const;
    BOOL (HChannelCellText::*pCheck)(int) const;
};

using T = HChannelCellText;
// The position in this table is the grid's column number. The row order, the check columns, the
// repaint lists, the drop-down lists and the locked columns below all name columns by that number,
// so inserting or moving an entry means changing them as well.
const HColumnDef g_aColumns[CQD71View::COLUMN_COUNT] = {
    {"", "Chn", 480, CELL_TEXT, &T::GetChnText, nullptr},
    {"", "Pri", 480, CELL_CHECK, nullptr, &T::IsPri},
    {"", "W/N", 480, CELL_TEXT, &T::GetWNText, nullptr},
    {"", "TAG", 1575, CELL_TEXT, &T::GetTagText, nullptr},
    {"Frequency", "Receive", 1080, CELL_TEXT, &T::GetReceiveText, nullptr},
    {"Frequency", "Transmit", 1080, CELL_TEXT, &T::GetTransmitText, nullptr},
    {"Sub Audio", "Dec", 1080, CELL_TEXT, &T::GetDecText, nullptr},
    {"Sub Audio", "Enc", 1080, CELL_TEXT, &T::GetEncText, nullptr},
    {"Sub Audio", "Table", 1080, CELL_TEXT, &T::GetTableText, nullptr},
    {"Power", "H", 480, CELL_TEXT, &T::GetPowerHText, nullptr},
    {"Power", "L", 480, CELL_TEXT, &T::GetPowerLText, nullptr},
    {"", "SC", 480, CELL_SCAN, nullptr, nullptr},
    {"Auto", "Vote", 480, CELL_VOTE, nullptr, nullptr},
    {"", "TOT", 480, CELL_CHECK, nullptr, &T::IsTot},
    {"", "SQ", 480, CELL_TEXT, &T::GetSqlText, nullptr},
    {"DTMF", "ANI", 540, CELL_CHECK, nullptr, &T::IsAni},
    {"", "Encr", 1080, CELL_TEXT, &T::GetEncrText, nullptr},
    {"Lock", "Out", 600, CELL_TEXT, &T::GetLockOutText, nullptr},
    {"Signalling", "Type", 930, CELL_TEXT, &T::GetSigTypeText, nullptr},
    {"Signalling", "No.", 480, CELL_TEXT, &T::GetSigNoText, nullptr},
    {"Clock Shift", "TX", 480, CELL_CHECK, nullptr, &T::IsShiftTx},
    {"Clock Shift", "RX", 480, CELL_CHECK, nullptr, &T::IsShiftRx},
    {"Clock Shift", "Opt", 480, CELL_CHECK, nullptr, &T::IsShiftOpt},
    {"TRX", "ARTS", 540, CELL_CHECK, nullptr, &T::IsArts},
    {"Flat", "AF", 480, CELL_CHECK, nullptr, &T::IsFlatAf},
    {"Ext", "MIC", 480, CELL_CHECK, nullptr, &T::IsExtMic},
    {"ANI", "Moni", 480, CELL_CHECK, nullptr, &T::IsAniMonitor},
};

// Column order of a whole row: the encode tone before the decode tone.
const int g_aRowOrder[CQD71View::COLUMN_COUNT] = {0,  1,  2,  3,  4,  5,  7,  6,  8,  9,  10, 11, 12, 13,
                                                  14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
// The cells a check picture is drawn in, which depends on the channel being in use.
const int g_aCheckColumns[] = {1, 11, 12, 13, 15, 20, 21, 22, 23, 24, 25, 26};

// What a change of one column repaints (-1 ends a list). Columns 0 and 23 have rules of their
// own in UpdateCell.
constexpr int kMaxRepaint = 6;
// A list may use all kMaxRepaint places and then has no -1; UpdateCell stops at the end of the
// array in that case, as it does for column 4.
struct HRepaintRow {
    int nColumn;
    int aCells[kMaxRepaint];
};
// A change of column 5 repaints 5, 20 and 2. The places after a -1 are zero-filled, which would
// mean column 0, so a list shorter than six needs its -1.
const HRepaintRow g_aRepaint[] = {
    {4, {4, 5, 21, 22, 2, 20}},  {5, {5, 20, 2, -1}}, {6, {6, 7, 23, -1}},       {7, {7, 23, -1}},
    {8, {8, 23, -1}},            {18, {18, 19, 15, -1}}, {24, {24, 6, 7, 23, -1}},
};

// The in-cell drop-down lists, from the columns' value tables.
struct HComboColumn {
    int nColumn;
    const HTextTable* pTable;  // null: no list (edits of the column are refused)
};
// Columns 10 and 16 are listed without a table so that InitComboLists gives them an empty list.
const HComboColumn g_aComboColumns[] = {
    {2, &HGridTables::BANDWIDTH}, {17, &HGridTables::LOCK_OUT}, {18, &HGridTables::SIGNALLING_TYPE},
    {10, nullptr},                {16, nullptr},
};

// Rows of the AUS CB group whose tone table, encryption and signalling are fixed.
constexpr int kLockedRows[] = {8, 9, 42};
constexpr int kLockedRowColumns[] = {8, 16, 18, 19};
// These columns are shaded over all data rows of the group, unlike kLockedRowColumns, which are
// shaded in the locked rows alone.
constexpr int kLockedColumns[] = {2, 4, 5};
constexpr int kTotColumn = 13;

const QString kGridSection = QStringLiteral("Main Screen");
constexpr UINT kIdlePrompt = 57345;
constexpr int kSetMessageString = 866;
constexpr int kMinGridHeight = 80;
constexpr int kMargin = 15;

// Builds one entry of a grid list: the value after "#", then the text, closed by "|". The text is
// appended after the formatting, so a percent sign in it is not taken as a format.
QString FormatComboItem(int nData, const QString& strText) { return QString::asprintf("#%d;", nData) + strText + QLatin1Char('|'); }

}  // namespace

// ---------------------------------------------------------------------------------------

CQD71View::CQD71View(QWidget* pParent) : QWidget(pParent), m_strDecimal(QLocale().decimalPoint())
{
    // The data objects start with defaults, so they hold defined values until OnUpdate has an
    // image to load.
    m_channels.SetDefault();
    m_marketing.SetDefault();
    m_hardware.SetDefault();
    m_option.SetDefault();
    m_misc.SetDefault();
    CreateControls();
    CreateCustomizeKey();
}

CQD71View::~CQD71View() = default;

void CQD71View::CreateControls()
{
    QFont font(QStringLiteral("Courier New"), 8);
    font.setStyleHint(QFont::TypeWriter);
    setFont(font);
    HDialogBuilder::Build(this, g_template, m_controls);
    // The form's size is where it starts; the view follows its window.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    // Relies on the label ids and the value ids each running without a gap from their first id, so
    // that index i names a label and the value beside it.
    for (int i = 0; i < HEADER_COUNT; ++i) {
        m_stLabel[i] = qobject_cast<QLabel*>(m_controls.Find(IDC_LABEL_FIRST + i));
        m_stValue[i] = qobject_cast<QLabel*>(m_controls.Find(IDC_VALUE_FIRST + i));
    }
    m_stChannels[0] = qobject_cast<QLabel*>(m_controls.Find(IDC_GROUP_TAG));
    m_stChannels[1] = qobject_cast<QLabel*>(m_controls.Find(IDC_CHANNELS_LEFT));
    m_grpHeader = qobject_cast<QGroupBox*>(m_controls.Find(IDC_HEADER_BOX));
    m_pGroupCombo = qobject_cast<QComboBox*>(m_controls.Find(IDC_GROUP_COMBO));
    m_pGroupComboSpare = qobject_cast<QComboBox*>(m_controls.Find(IDC_GROUP_COMBO_SPARE));

    // The template entry only reserves the grid's id and place; the real grid is created here and
    // put in its stead.
    m_pGrid = new HQdFlexgrid;
    m_controls.Replace(IDC_GRID, m_pGrid);
    m_pGrid->SetFixedRows(HEADER_ROWS);
    m_pGrid->SetFixedCols(0);
    m_pGrid->SetCols(COLUMN_COUNT);
    m_pGrid->SetRows(HEADER_ROWS);
    // Each column's two header texts go into rows 0 and 1, the fixed rows set above, which is why
    // data rows start at HEADER_ROWS.
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        m_pGrid->SetTextMatrix(0, c, QString::fromLatin1(g_aColumns[c].pszHeader0));
        m_pGrid->SetTextMatrix(1, c, QString::fromLatin1(g_aColumns[c].pszHeader1));
        m_pGrid->SetColWidth(c, g_aColumns[c].nTwips);
    }

    connect(m_pGrid, &HQdFlexgrid::AfterUserResize, this, [this] { OnAfterUserResizeGrid(); });
    connect(m_pGrid, &HQdFlexgrid::RowColChange, this, [this] { OnRowColChangeGrid(); });
    // QComboBox sends activated for a choice by the user, not for changes made by code.
    // InitGroupCombo can therefore clear and refill the box without setting off another refresh.
    if (m_pGroupCombo)
        connect(m_pGroupCombo, &QComboBox::activated, this, [this] { OnSelChangeGroup(); });
    ConnectEditEvents();
}

QLabel* CQD71View::GetHeaderValue(int i) const { return (i >= 0 && i < HEADER_COUNT) ? m_stValue[i] : nullptr; }

QLabel* CQD71View::GetStatic(int nId) const { return qobject_cast<QLabel*>(m_controls.Find(nId)); }

// Built anew at each call, so the texts follow the group that is current at that moment.
HChannelCellText CQD71View::GetCellText() const { return HChannelCellText(m_channels, m_nCurrentGroup, m_strDecimal); }

// ---------------------------------------------------------------------------------------
// Framework steps

void CQD71View::OnInitialUpdate(HMainWindowLinks* pFrame)
{
    // The frame may be null. The image pointer is then not fetched here, and OnUpdate returns
    // without filling the grid if there is still none.
    m_pFrame = pFrame;
    if (m_pFrame) {
        m_pMainMemory = m_pFrame->GetMainMemory();
        m_pFrame->UpdateSignallingType();
    }
    HLOG(3, "OnInitialUpdate()\tm_pMainMemory = [%llX]",
         static_cast<unsigned long long>(reinterpret_cast<quintptr>(m_pMainMemory)));
    // The pictures are loaded before OnUpdate, whose refresh draws the first check cells.
    m_pGrid->LoadCheckPictures();
    RemoveAutoVoteMenuItem();
    OnUpdate();
}

void CQD71View::RemoveAutoVoteMenuItem()
{
    // The vote column follows the vote rule alone, so its menu entry goes.
    auto* pMain = dynamic_cast<CMainFrame*>(m_pFrame);
    // The menu can be reached only through a CMainFrame; with any other implementation of the
    // links, or with none, nothing is removed.
    if (pMain == nullptr)
        return;
    // The search is confined to the third top-level menu and its submenus. With fewer than three
    // menus, or no menu at that place, it is not started.
    QAction* pAutoVote = pMain->GetAction(ID_AUTO_VOTE);
    const QList<QAction*> topLevel = pMain->menuBar()->actions();
    if (pAutoVote == nullptr || topLevel.size() < 3 || topLevel[2]->menu() == nullptr)
        return;
    // Held in a std::function because the lambda calls itself for each submenu. It stops at the
    // first hit and passes true up through all levels.
    std::function<bool(QMenu*)> remove = [&](QMenu* pMenu) {
        for (QAction* pAction : pMenu->actions()) {
            if (pAction == pAutoVote) {
                // removeAction takes the entry off the menu without deleting the action, so
                // pointers to it stay valid.
                pMenu->removeAction(pAction);
                return true;
            }
            if (pAction->menu() && remove(pAction->menu()))
                return true;
        }
        return false;
    };
    if (remove(topLevel[2]->menu()))
        pMain->menuBar()->update();
}

// Full reload, also called by the document's UpdateAllViews after New, Open and Save. Whatever
// m_channels holds is replaced by the image's contents, so changes have to be in the image before
// this runs; the save commands see to that with CommitView.
void CQD71View::OnUpdate()
{
    if (m_pFrame)
        m_pMainMemory = m_pFrame->GetMainMemory();
    if (m_pMainMemory == nullptr)
        return;
    LoadImageData(m_pMainMemory);
    // Loaded here and not in LoadImageData, so a WM_LOADDATA event leaves m_misc as it is.
    m_misc.Load(m_pMainMemory);
    for (int r = 0; r < HEADER_ROWS; ++r)
        m_pGrid->SetMergeRow(r, TRUE);
    // AdjustColumns has to follow RefreshView, because the refresh ends by loading the column
    // widths and would otherwise overrule the adjustment.
    RefreshView();
    AdjustColumns();
}

void CQD71View::LoadImageData(const BYTE* pImage)
{
    m_channels.Load(pImage);
    m_marketing.Load(pImage);
    m_hardware.Load(pImage);
    m_option.Load(pImage);
}

// ---------------------------------------------------------------------------------------
// The private messages

bool CQD71View::event(QEvent* pEvent)
{
    // Both private messages are handled completely here: true ends the event, and QWidget does not
    // see it.
    if (pEvent->type() == WM_LOADDATA) {
        OnLoadData();
        return true;
    }
    // The document sends this just before it writes the file, so the image must hold the current
    // channel data by the time the handler returns.
    if (pEvent->type() == WM_SAVEDATA) {
        OnSaveData();
        return true;
    }
    return QWidget::event(pEvent);
}

// Reloads after the image was changed elsewhere. This may also write to the image: with the
// encryption unit or the 265 unit, every channel up to CHANNEL_MAX is altered, in use or not, and
// saved at once.
void CQD71View::OnLoadData()
{
    if (m_pMainMemory == nullptr)
        return;
    LoadImageData(m_pMainMemory);
    const int nUnit = m_option.GetData(HOptionData::OPTION_UNIT);
    if (nUnit == HOptionData::UNIT_ENCRYPTION)
        m_pGrid->SetColHidden(HColumnGroups::COL_ENCR, FALSE);
    if (!IsVoteAllowed(m_nCurrentGroup))
        m_pGrid->SetColHidden(HColumnGroups::COL_VOTE, TRUE);

    // The encryption unit and the 265 unit fix every channel's value of their own.
    const auto handOverOptionUnit = [this] {
        // Copies the four option values into the channels' common data, then saves and reloads, so
        // that image and m_channels agree before the cells are drawn. It has to run after the
        // loops that set the channel values, or the image would miss them.
        m_channels.SetCommonData(HChannels::COMMON_OPTION_A, m_option.GetData(HOptionData::OPTION_UNIT_A));
        m_channels.SetCommonData(HChannels::COMMON_OPTION_B, m_option.GetData(HOptionData::OPTION_UNIT_B));
        m_channels.SetCommonData(HChannels::COMMON_OPTION_C, m_option.GetData(HOptionData::OPTION_UNIT_C));
        m_channels.SetCommonData(HChannels::COMMON_OPTION_UNIT, m_option.GetData(HOptionData::OPTION_UNIT));
        m_channels.Save(m_pMainMemory);
        m_channels.Load(m_pMainMemory);
    };
    // nUnit was read before any of these changes, so the save and reload inside the first branch
    // cannot affect the test for the second.
    if (nUnit == HOptionData::UNIT_ENCRYPTION) {
        for (int n = 0; n < HChannels::CHANNEL_MAX; ++n)
            m_channels.SetChannelData(n, CH_ENCRYPTION, 3);
        handOverOptionUnit();
    }
    if (nUnit == HOptionData::UNIT_265) {
        m_pGrid->SetColHidden(HColumnGroups::COL_SIG_TYPE, TRUE);
        m_pGrid->SetColHidden(HColumnGroups::COL_SIG_NO, TRUE);
        for (int n = 0; n < HChannels::CHANNEL_MAX; ++n) {
            m_channels.SetChannelData(n, CH_SIG_TYPE, 1);
            m_channels.SetChannelData(n, CH_SIG_CODE, 0);
        }
        handOverOptionUnit();
    }
    RefreshView();
    AdjustColumns();
}

void CQD71View::OnSaveData()
{
    HLOG_FUNC_IN("OnSaveData");
    // Text in a cell still being edited is not yet part of m_channels; it is taken over first, or
    // the save would miss it.
    TakeOpenEdit();
    if (m_pMainMemory)
        m_channels.Save(m_pMainMemory);
    HLOG_FUNC_OUT("OnSaveData");
}

// ---------------------------------------------------------------------------------------
// Filling the view

void CQD71View::RefreshView()
{
    // Drawing is off until every part is rebuilt. The order matters: CheckCurrentGroup settles the
    // group the later steps read, and SetGridRows makes the rows that SetGridData fills. All of it
    // comes from the data objects, not from the image.
    m_pGrid->SetRedraw(FALSE);
    CheckCurrentGroup();
    SetGridRows();
    SetHeaderText();
    InitGroupCombo();
    InitComboLists();
    SetGridData();
    m_pGrid->SetPropertyById(HQdFlexgrid::PROPERTY_RESET_SCROLL, 0);
    ShowColumnGroups();
    // Without data rows there is no channel to select, and m_nCurrentChannel keeps its former
    // value.
    if (DataRowCount() > 0) {
        m_pGrid->SetRow(HEADER_ROWS);
        m_pGrid->SetCol(0);
        // The rows may show other channels than before under the same current cell.
        OnRowColChangeGrid();
    }
    m_pGrid->SetRedraw(TRUE);
    update();
    if (m_pFrame)
        m_pFrame->UpdateSignallingType();
    SendIdlePrompt();
    // Comes after ShowColumnGroups, so the table of widths it builds already reflects which
    // columns are shown.
    LoadGridWidth();
}

void CQD71View::SendIdlePrompt()
{
    // The number serves the log line alone; the prompt is set by a direct call to the main frame.
    HLOG(4, "[%s]%03d", "SendMessage", kSetMessageString);
    if (auto* pMain = dynamic_cast<CMainFrame*>(m_pFrame))
        pMain->OnSetMessageString(kIdlePrompt);
}

void CQD71View::CheckCurrentGroup()
{
    // A group still in use is kept, so a reload stays where the user was. Only a group no longer
    // in use leads to the search, which starts at -1 so that group 0 is considered too.
    if (m_channels.GroupIsEnable(m_nCurrentGroup))
        return;
    // With no group in use at all the search gives no group; the view then shows group 0,
    // without rows.
    const int nGroup = m_channels.GetNextEnabledGroup(-1);
    m_nCurrentGroup = (nGroup >= 0 && nGroup < m_channels.GetMaxGroup()) ? nGroup : 0;
}

int CQD71View::DataRowCount() const
{
    if (!m_channels.GroupIsEnable(m_nCurrentGroup))
        return 0;
    const int nStart = m_channels.GetGroupStartChannel(m_nCurrentGroup);
    const int nCount = m_channels.GetGroupChannelCount(m_nCurrentGroup);
    // Cuts the count at the end of the channel memory. A group of 20 that starts 5 channels before
    // CHANNEL_MAX gets 5 rows; a start beyond the end gives a negative number, which becomes 0.
    return std::clamp(std::min(nCount, HChannels::CHANNEL_MAX - nStart), 0, HChannels::CHANNEL_MAX);
}

// Channel n of the group is thus found in grid row HEADER_ROWS + n - start, the pairing
// SetGridData uses.
void CQD71View::SetGridRows() { m_pGrid->SetRows(HEADER_ROWS + DataRowCount()); }

void CQD71View::ShowPrinterName()
{
    SetStaticText(1115, g_strPrinterName);
}

void CQD71View::SetStaticText(int nId, const QString& strText)
{
    if (QLabel* pLabel = GetStatic(nId))
        pLabel->setText(strText);
}

void CQD71View::SetHeaderText()
{
    // Besides the labels, this publishes version, market type and region in globals, so they
    // change with each refresh. The market type counts from 1: a stored code of 0 gives 1.
    g_nFirmwareVersion = m_marketing.GetData(HMarketingData::FIRMWARE_VERSION);
    g_nMarketType = m_marketing.GetData(HMarketingData::CUSTOMIZE_CODE) + 1;
    g_nFirmwareType = m_marketing.GetData(HMarketingData::REGION_CODE);

    SetStaticText(1110, m_marketing.GetText(HMarketingData::MODEL_PREFIX) + QLatin1Char(' ') +
                            m_marketing.GetText(HMarketingData::SERIAL_NUMBER));
    SetStaticText(1111, m_channels.GetHardwareText(HHardwareData::PRODUCT_TYPE));
    // Without a port list the kind is 0, which keeps the plain port text.
    const int nKind = g_pComPortList ? g_pComPortList->GetPortKind(g_nComPort) : 0;
    // This text is used as a format with one argument, so each variant must contain exactly one
    // %d. Port 3 of kind 4 shows as "COM3 (UIA-6)".
    const char* pszPort = "COM%d ";
    switch (nKind) {
    case 2: pszPort = "COM%d (UIA-4)"; break;
    case 3: pszPort = "COM%d(UIA-4/S)"; break;
    case 4: pszPort = "COM%d (UIA-6)"; break;
    case 5: pszPort = "COM%d(UIA-6/S)"; break;
    default: break;
    }
    SetStaticText(1112, QString::asprintf(pszPort, g_nComPort));
    SetStaticText(1113, m_channels.GetHardwareText(HHardwareData::BAND));
    const bool bFlagged = m_pMainMemory != nullptr && m_pMainMemory[2] == 15;
    // The version is stored in hundredths and padded to five places: 412 shows as " 4.12", or as "
    // 4.12 F" when byte 2 of the image is 15.
    SetStaticText(1114, QString::asprintf(bFlagged ? "%5.2f F" : "%5.2f",
                                          m_marketing.GetData(HMarketingData::FIRMWARE_VERSION) / 100.0));
    SetStaticText(1115, g_strPrinterName);
    SetStaticText(IDC_GROUP_TAG, HFieldCodec::TagText(m_channels.GetGroupText(m_nCurrentGroup, GROUP_TAG)));
    SetStaticText(IDC_CHANNELS_LEFT, QString::asprintf("%d Channels Left", m_channels.GetFreeChannelCount()));
}

void CQD71View::InitGroupCombo()
{
    // Groups not in use are left out, so an item's index is not its group. With groups 0 and 2 in
    // use, the second item has index 1 but carries 2 as its data.
    m_pGroupCombo->clear();
    m_pGroupComboSpare->clear();
    const bool bAusCb = m_channels.IsAusCbModel(0, 0);
    for (int g = 0; g < m_channels.GetMaxGroup(); ++g) {
        if (!m_channels.GroupIsEnable(g))
            continue;
        QString text;
        // In the AUS CB model group 0 has a name instead of a number, so the numbering of the
        // others starts one later: group 2 reads "Group 2" there and "Group 3" in other models.
        if (bAusCb)
            text = g == 0 ? QStringLiteral("AUS CB") : QString::asprintf("Group %d", g);
        else
            text = QString::asprintf("Group %d", g + 1);
        m_pGroupCombo->addItem(text, g);
    }
    const int nIndex = m_pGroupCombo->findData(m_nCurrentGroup);
    // When the current group is not in the list, the first item is selected, or none if the list
    // is empty.
    m_pGroupCombo->setCurrentIndex(nIndex >= 0 ? nIndex : (m_pGroupCombo->count() > 0 ? 0 : -1));
}

int CQD71View::GetSelectedGroup() const
{
    // -1 stands for no selection, on which OnSelChangeGroup keeps the present group. Otherwise the
    // group comes from the item's data, since its index may differ.
    if (m_pGroupCombo == nullptr || m_pGroupCombo->currentIndex() < 0)
        return -1;
    return m_pGroupCombo->currentData().toInt();
}

void CQD71View::OnSelChangeGroup()
{
    // The text typed belongs to the group it was typed in.
    TakeOpenEdit();
    const int nGroup = GetSelectedGroup();
    if (nGroup < 0)
        return;
    m_nCurrentGroup = nGroup;
    // Redraws from m_channels without reading the image again, so changes not yet saved survive
    // the switch of groups.
    RefreshView();
}

void CQD71View::InitComboLists()
{
    for (const HComboColumn& column : g_aComboColumns)
        SetComboList(column.nColumn);
}

void CQD71View::SetComboList(int nCol)
{
    // A table with the texts A and B gives "#0;A|#1;B|", so the number in an entry is its index in
    // the table. A column that has no table gets an empty string.
    QString strList;
    for (const HComboColumn& column : g_aComboColumns) {
        if (column.nColumn != nCol || column.pTable == nullptr)
            continue;
        for (int i = 0; i < column.pTable->Count(); ++i)
            strList += FormatComboItem(i, column.pTable->Text(i));
    }
    m_pGrid->SetColComboList(nCol, strList);
}

BOOL CQD71View::IsAusCbGroup() const { return m_channels.IsAusCbModel(m_nCurrentGroup, 0); }

void CQD71View::SetGridData()
{
    // The global is kept within 0 to 8; a current group of 9 would be recorded as 0.
    g_nGridGroup = (m_nCurrentGroup >= 0 && m_nCurrentGroup <= 8) ? m_nCurrentGroup : 0;
    const int nRows = DataRowCount();
    const int nStart = m_channels.GetGroupStartChannel(m_nCurrentGroup);
    for (int r = 0; r < nRows; ++r)
        SetRowData(HEADER_ROWS + r, nStart + r);
    if (nRows == 0)
        return;

    // The values the AUS CB group keeps fixed are shaded, except while customising.
    const int nLast = HEADER_ROWS + nRows - 1;
    // White is set explicitly when the lock does not apply, because the cells may still carry the
    // shading of the group shown before.
    const DWORD crLocked = (IsAusCbGroup() && g_nHiddenMode != 1) ? COLOR_AUS_CB_LOCKED : COLOR_WHITE;
    for (int c : kLockedColumns)
        m_pGrid->SetCellRangeProperty(HEADER_ROWS, c, nLast, c, HQdFlexgrid::RANGE_BACKCOLOR, crLocked);
    // The row numbers count from the first data row. In a group of 20 channels rows 8 and 9 are
    // shaded and 42 is skipped, as it lies beyond the grid's rows.
    for (int r : kLockedRows)
        if (r < nRows)
            for (int c : kLockedRowColumns)
                m_pGrid->SetCellBackColor(HEADER_ROWS + r, c, crLocked);
    // The TOT column follows a condition of its own and is likewise set back to white when that
    // fails.
    const DWORD crTot = (IsAusCbActive(1) && m_nCurrentGroup == 0) ? COLOR_AUS_CB_LOCKED : COLOR_WHITE;
    m_pGrid->SetCellRangeProperty(HEADER_ROWS, kTotColumn, nLast, kTotColumn, HQdFlexgrid::RANGE_BACKCOLOR, crTot);
}

// ---------------------------------------------------------------------------------------
// Cells

void CQD71View::SetCheckCell(int nRow, int nCol, int nChannel, BOOL bSet)
{
    // Passes on whether the channel is in use along with the value, so the cell must be drawn
    // again when either changes.
    m_pGrid->SetCellCheck(nRow, nCol, m_channels.ChannelIsEnable(nChannel), bSet);
}

void CQD71View::SetCellScan(int nRow, int nChannel)
{
    const HChannelCellText text = GetCellText();
    // Where voting is not allowed, the scan cell is an ordinary check cell and the vote column is
    // not touched.
    if (!IsVoteAllowed(m_nCurrentGroup)) {
        SetCheckCell(nRow, 11, nChannel, text.GetScanValue(nChannel));
        return;
    }
    // With voting the cell shows a mode text, so a check left from a group without voting is reset
    // first. The vote text is written along with it, which keeps both cells in step when only the
    // scan value changes.
    m_pGrid->SetCellCheck(nRow, 11, FALSE, FALSE);
    m_pGrid->SetTextMatrix(nRow, 11, HChannelCellText::ScanModeText(text.GetScanValue(nChannel)));
    m_pGrid->SetTextMatrix(nRow, HColumnGroups::COL_VOTE, text.GetVoteText(nChannel));
}

void CQD71View::SetCellVote(int nRow, int nChannel)
{
    m_pGrid->SetTextMatrix(nRow, HColumnGroups::COL_VOTE, GetCellText().GetVoteText(nChannel));
}

void CQD71View::SetCell(int nRow, int nCol, int nChannel)
{
    // nRow is a grid row, header rows included, while nChannel counts channels from 0. Nothing
    // here checks that the two belong together; the caller has to pass a matching pair.
    if (nCol < 0 || nCol >= COLUMN_COUNT)
        return;
    const HColumnDef& def = g_aColumns[nCol];
    const HChannelCellText text = GetCellText();
    switch (def.nKind) {
    case CELL_TEXT: m_pGrid->SetTextMatrix(nRow, nCol, (text.*def.pText)(nChannel)); break;
    case CELL_CHECK: SetCheckCell(nRow, nCol, nChannel, (text.*def.pCheck)(nChannel)); break;
    case CELL_SCAN: SetCellScan(nRow, nChannel); break;
    case CELL_VOTE: SetCellVote(nRow, nChannel); break;
    default: break;
    }
}

void CQD71View::SetRowData(int nRow, int nChannel)
{
    // The check cells are painted once, by SetRowColor, with the rest of the row in place.
    for (int nCol : g_aRowOrder)
        if (std::find(std::begin(g_aCheckColumns), std::end(g_aCheckColumns), nCol) == std::end(g_aCheckColumns))
            SetCell(nRow, nCol, nChannel);
    SetRowColor(nRow, nChannel);
}

void CQD71View::SetRowColor(int nRow, int nChannel)
{
    // The text colour tells whether a channel is in use. Check cells get that state through
    // SetCellCheck instead, so they are drawn again after the colour is set.
    const DWORD crText = m_channels.ChannelIsEnable(nChannel) ? m_pGrid->GetForeColor() : COLOR_NOT_IN_USE;
    m_pGrid->SetCellRangeProperty(nRow, 0, nRow, COLUMN_COUNT - 1, HQdFlexgrid::RANGE_FORECOLOR, crText);
    for (int nCol : g_aCheckColumns)
        SetCell(nRow, nCol, nChannel);
}

void CQD71View::UpdateCell(int nRow, int nCol, int nChannel)
{
    // Redraws the changed cell together with the cells whose contents depend on it, then makes the
    // changed cell the current one.
    m_pGrid->SetRedraw(FALSE);
    // Column 0 changes whether the channel is in use, which affects the colour and the checks of
    // the whole row.
    if (nCol == 0) {
        SetRowColor(nRow, nChannel);
    } else if (nCol == HColumnGroups::COL_ARTS) {
        // The tone cells depend on the ARTS setting: in the AUS CB group that is the table column,
        // elsewhere the decode and encode columns.
        if (IsAusCbGroup()) {
            SetCell(nRow, HColumnGroups::COL_TABLE, nChannel);
        } else {
            SetCell(nRow, HColumnGroups::COL_DEC, nChannel);
            SetCell(nRow, HColumnGroups::COL_ENC, nChannel);
        }
        SetCell(nRow, nCol, nChannel);
    } else {
        const auto it = std::find_if(std::begin(g_aRepaint), std::end(g_aRepaint),
                                     [nCol](const HRepaintRow& row) { return row.nColumn == nCol; });
        // A column without an entry in g_aRepaint affects no cell but its own.
        if (it == std::end(g_aRepaint)) {
            SetCell(nRow, nCol, nChannel);
        } else {
            for (int c : it->aCells) {
                if (c < 0)
                    break;
                SetCell(nRow, c, nChannel);
            }
        }
    }
    if (m_pGrid->SetRow(nRow))
        m_pGrid->SetCol(nCol);
    // Called directly because setting a cell that is already current need not raise a change
    // event.
    OnRowColChangeGrid();
    m_pGrid->SetRedraw(TRUE);
}

// ---------------------------------------------------------------------------------------
// Grid events

void CQD71View::OnRowColChangeGrid()
{
    // Only a data row names a channel: its number in column 0.
    const int nRow = m_pGrid->GetRow();
    if (nRow < HEADER_ROWS)
        return;
    bool bOk = false;
    // Column 0 counts from 1 and the channel index from 0: the text "17" selects channel 16. Text
    // that is no number, or one out of range, leaves the current channel as it was.
    const int nNumber = m_pGrid->GetTextMatrix(nRow, 0).trimmed().toInt(&bOk);
    if (bOk && nNumber >= 1 && nNumber <= HChannels::CHANNEL_MAX)
        m_nCurrentChannel = nNumber - 1;
}

// Saved under the same section that LoadGridWidth reads, so widths set by the user return at the
// next refresh.
void CQD71View::OnAfterUserResizeGrid() { SaveGridWidth(*m_pGrid, kGridSection); }

void CQD71View::LoadGridWidth()
{
    // The table handed over holds each column's present width and ends with a row of width -1. The
    // free function of the same name does the work; without the leading colons this method would
    // be meant.
    std::vector<HGridColumnRow> table;
    for (int c = 0; c < COLUMN_COUNT; ++c)
        table.push_back({0, m_pGrid->GetColumnWidth(c), 0});
    table.push_back({0, -1, 0});
    ::LoadGridWidth(*m_pGrid, kGridSection, table.data());
}

// ---------------------------------------------------------------------------------------
// Column groups

HColumnModel CQD71View::GetColumnModel() const
{
    // Gathers all that the column rules depend on, so that HColumnGroups needs no access to the
    // view. It is a snapshot: callers fetch a new one each time, after the data has been loaded.
    HColumnModel model;
    model.nGroup = m_nCurrentGroup;
    model.bVoteAllowed = IsVoteAllowed(m_nCurrentGroup);
    model.bAusCbGroup = IsAusCbGroup();
    model.nDisplay = m_hardware.GetDisplayType();
    model.nOptionUnit = m_option.GetData(HOptionData::OPTION_UNIT);
    model.nProductType = m_hardware.GetData(HHardwareData::PRODUCT_TYPE);
    return model;
}

void CQD71View::ShowColumnGroups() { HColumnGroups::ShowColumnGroups(*m_pGrid, GetColumnModel()); }

int CQD71View::SetColumnGroup(int nGroup, int nOldVisible)
{
    return HColumnGroups::SetColumnGroup(*m_pGrid, GetColumnModel(), nGroup, nOldVisible);
}

void CQD71View::AdjustColumns() { HColumnGroups::AdjustColumns(*m_pGrid, GetColumnModel(), m_bTagColumnRequest); }

void CQD71View::OnItem(UINT nId)
{
    // The command id becomes the column group's number, which also indexes g_aItemVisible; the
    // range is therefore checked before use.
    const int nGroup = static_cast<int>(nId) - HColumnGroups::FIRST_ITEM_COMMAND;
    if (nGroup < 0 || nGroup >= HColumnGroups::GROUP_COUNT)
        return;
    // The current cell is remembered and set again afterwards, since showing or hiding columns may
    // move it.
    const int nRow = m_pGrid->GetRow();
    const int nCol = m_pGrid->GetCol();
    m_pGrid->SetRedraw(FALSE);
    // SetColumnGroup receives the old state and returns the new one, which has to be stored for
    // the next toggle.
    g_aItemVisible[nGroup] = SetColumnGroup(nGroup, g_aItemVisible[nGroup]);
    AdjustColumns();
    if (m_pGrid->SetRow(nRow))
        m_pGrid->SetCol(nCol);
    m_pGrid->SetRedraw(TRUE);
}

BOOL CQD71View::IsItemEnabled(UINT nId) const
{
    return HColumnGroups::IsItemEnabled(GetColumnModel(), static_cast<int>(nId) - HColumnGroups::FIRST_ITEM_COMMAND);
}

BOOL CQD71View::IsItemChecked(UINT nId) const
{
    return HColumnGroups::IsItemChecked(static_cast<int>(nId) - HColumnGroups::FIRST_ITEM_COMMAND);
}

// ---------------------------------------------------------------------------------------
// Channel rules

BOOL CQD71View::IsDcsChannel(int nChannel) const
{
    constexpr int kDcs = 2;
    // The channel's own group decides, not the group the grid happens to show.
    bool bAusCbGroup = false;
    // In the AUS CB model, group 0 covers its start channel up to, but not including, start plus
    // count: a start of 0 and a count of 40 means channels 0 to 39.
    if (m_channels.IsAusCbModel(0, 0)) {
        const int nStart = m_channels.GetGroupStartChannel(0);
        bAusCbGroup = nChannel >= nStart && nChannel < nStart + m_channels.GetGroupChannelCount(0);
    }
    // Channels of that group are judged by their tone table alone; the ARTS mode plays no part.
    if (bAusCbGroup)
        return m_channels.GetChannelData(nChannel, CH_TABLE_KIND) == kDcs ? TRUE : FALSE;
    const bool bDec = m_channels.GetChannelData(nChannel, CH_DEC_KIND) == kDcs;
    const bool bEnc = m_channels.GetChannelData(nChannel, CH_ENC_KIND) == kDcs;
    // The mode decides which side has to be DCS: both, decode, or encode. A channel with DCS for
    // decode only gives FALSE in mode 0, TRUE in mode 1 and FALSE in mode 2.
    switch (GetArtsMode()) {
    case 0: return (bDec && bEnc) ? TRUE : FALSE;
    case 1: return bDec ? TRUE : FALSE;
    case 2: return bEnc ? TRUE : FALSE;
    default: return FALSE;
    }
}

// ---------------------------------------------------------------------------------------
// Layout

void CQD71View::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    LayoutControls(pEvent->size().width(), pEvent->size().height());
}

// The first size arrives before the view is visible, when the layout does nothing; the view
// lays itself out again once it is shown.
void CQD71View::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    LayoutControls(width(), height());
}

void CQD71View::LayoutControls(int cx, int cy)
{
    if (!isVisible())
        return;
    QRect grid = m_pGrid->geometry();
    // QRect's right edge is the last pixel inside, hence the extra 1: with cx = 400 it is 384,
    // which leaves 15 pixels free.
    grid.setRight(cx - kMargin - 1);
    // The grid keeps at least 80 pixels of height. With its top at 120 and cy = 150 the bottom is
    // 199, not 134, so the grid then reaches below the view.
    grid.setBottom(std::max(cy - kMargin - 1, grid.top() + kMinGridHeight - 1));
    m_pGrid->setGeometry(grid);

    QRect box = m_grpHeader->geometry();
    box.setLeft(kMargin);
    box.setRight(cx - kMargin - 1);
    m_grpHeader->setGeometry(box);
    // Splits the box into three columns. For cx = 400 the box runs from 15 to 384 and is 370 wide;
    // w is 108 and the columns start at 25, 153 and 281.
    const int w = (box.width() - 45) / 3;
    const int aColumn[3] = {box.left() + 10, box.left() + w + 30, box.left() + 2 * w + 50};
    for (int i = 0; i < HEADER_COUNT; ++i) {
        // The fields are numbered row by row, three to a row, so the remainder gives the column.
        // Only horizontal positions change; the heights come from the template.
        const int k = i % 3;
        QRect label = m_stLabel[i]->geometry();
        label.moveLeft(aColumn[k]);
        m_stLabel[i]->setGeometry(label);
        QRect value = m_stValue[i]->geometry();
        value.setLeft(label.right() + 1);
        // A value stretches to 20 pixels before the next column, the last one to 10 pixels before
        // the box ends. For cx = 400 the first ends at 132 and the third at 374.
        value.setRight((k < 2 ? aColumn[k + 1] - 20 : box.right() + 1 - 10) - 1);
        m_stValue[i]->setGeometry(value);
    }
    QRect left = m_stChannels[1]->geometry();
    // moveRight keeps the label's width and lines its right edge up with the values of the third
    // column.
    left.moveRight(box.right() - 10);
    m_stChannels[1]->setGeometry(left);
}

// ---------------------------------------------------------------------------------------
// Reports

void CQD71View::OnExportCsv()
{
    if (m_pMainMemory == nullptr)
        return;
    auto pReport = std::make_unique<HSettingsReport>();
    // The report reads the image, so the channel data has to be written there first.
    m_channels.Save(m_pMainMemory);
    pReport->ExportCsv(m_pMainMemory);
}

void CQD71View::OnPreparePrinting()
{
    // Must come before the pages are counted or drawn, since both work from the image and not from
    // m_channels.
    if (m_pMainMemory)
        m_channels.Save(m_pMainMemory);
}

void CQD71View::OnBeginPrinting(QPainter* pDC, HPrintInfo* pInfo)
{
    // The selection highlight is switched off for the length of the job; OnEndPrinting turns it on
    // again and clears both flags, so each begin needs its end.
    m_pGrid->SetHighLight(HQdFlexgrid::HIGHLIGHT_NEVER);
    g_bPrintActive = TRUE;
    // A report printer left from an earlier run is released before a new one is made; deleting
    // null does nothing. The view owns the object until OnEndPrinting.
    delete m_pReportPrinter;
    m_pReportPrinter = new HReportPrinter;
    m_pReportPrinter->BeginPrinting(pDC, pInfo, m_pMainMemory);
    g_bPrinting = TRUE;
}

void CQD71View::OnPrint(QPainter* pDC, HPrintInfo* pInfo)
{
    // Ends the job once the page number has passed the last page: with 3 pages, the call for page
    // 4 draws nothing and clears the flag.
    if (m_pReportPrinter == nullptr || pInfo->m_nCurPage > pInfo->GetMaxPage()) {
        pInfo->m_bContinuePrinting = false;
        return;
    }
    m_pReportPrinter->PrintReport(pDC, pInfo);
}

void CQD71View::OnEndPrinting()
{
    delete m_pReportPrinter;
    m_pReportPrinter = nullptr;
    g_bPrinting = FALSE;
    m_pGrid->SetHighLight(HQdFlexgrid::HIGHLIGHT_WITH_FOCUS);
    g_bPrintActive = FALSE;
}

BOOL CQD71View::PrintDocument(QPrinter* pPrinter, BOOL bPreview)
{
    if (m_pMainMemory == nullptr || pPrinter == nullptr)
        return FALSE;
    HPrintInfo info;
    info.m_bPreview = bPreview ? true : false;
    // The page range chosen in the dialog applies to real printing; a preview leaves the range in
    // info untouched.
    if (!bPreview)
        HPrintJob::TakeRange(*pPrinter, info);
    const HPrintSteps steps = {[this](QPainter* pDC, HPrintInfo* pInfo) { OnBeginPrinting(pDC, pInfo); },
                               [this](QPainter* pDC, HPrintInfo* pInfo) { OnPrint(pDC, pInfo); },
                               [this] { OnEndPrinting(); }};
    return HPrintJob::Run(pPrinter, info, steps);
}

void CQD71View::OnFilePrint(QPrinter* pPrinter)
{
    if (m_pMainMemory == nullptr)
        return;
    OnPreparePrinting();
    // Holds a printer made here when the caller gives none. It is declared before the dialog, so
    // it outlives both the dialog and the job that use it.
    std::unique_ptr<QPrinter> pOwn;
    if (pPrinter == nullptr) {
        pOwn = std::make_unique<QPrinter>();
        pPrinter = pOwn.get();
    }
    QPrintDialog dialog(pPrinter, this);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                      QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    // The page count comes from the image saved just above, so the range offered matches what will
    // be printed.
    dialog.setMinMax(1, HReportPrinter::CountPages(m_pMainMemory));
    // Cancelling prints nothing, but the channel data has already been written to the image by
    // then.
    if (dialog.exec() == QDialog::Accepted)
        PrintDocument(pPrinter, FALSE);
}

void CQD71View::OnFilePrintPreview(QPrinter* pPrinter)
{
    if (m_pMainMemory == nullptr)
        return;
    OnPreparePrinting();
    std::unique_ptr<QPrinter> pOwn;
    if (pPrinter == nullptr) {
        pOwn = std::make_unique<QPrinter>();
        pPrinter = pOwn.get();
    }
    QPrintPreviewDialog preview(pPrinter, this);
    // The preview may ask for its pages more than once, for example after a change of page format.
    // Each request runs a complete job with its own begin and end steps.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* pPreviewPrinter) { PrintDocument(pPreviewPrinter, TRUE); });
    preview.exec();
    OnEndPrintPreview();
}

void CQD71View::OnEndPrintPreview() { LayoutControls(width(), height()); }
