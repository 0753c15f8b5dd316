/*
 * Builds the main window from the menu, toolbar and accelerator tables and funnels their actions
 * into OnCommand. NewCommandAction files each action under its command id in m_actions;
 * UpdateCommandUI then sets the enabled states with the same IsCommandEnabled that OnCommand asks
 * before acting. File New, Configure and the settings commands send the view WM_SAVEDATA before
 * their dialog opens and WM_LOADDATA afterwards, so dialog and view work on the same image. The
 * view, menus and bars exist only once Create has run. Closing passes through OnClose, which may
 * refuse, and then OnDestroy, which does its work only once.
 */
#include "CMainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>
#include <algorithm>
#include <iterator>

#include "CQD71App.h"
#include "CQD71Doc.h"
#include "CQD71View.h"
#include "HCommonFunc.h"
#include "HAboutDialog.h"
#include "HComPortList.h"
#include "HConfigurationDialog.h"
#include "HCreateNewFile.h"
#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HHardwareData.h"
#include "HHelpService.h"
#include "HItemVisibleDialog.h"
#include "HLogPrint.h"
#include "HMainMenu.h"
#include "HMenuBarKeys.h"
#include "HOptionData.h"
#include "HProfile.h"
#include "HQdFlexgrid.h"
#include "HSingleInstance.h"
#include "HStringTable.h"
#include "HToolbarIcons.h"
#include "HViewMessages.h"
#include "HWindowServices.h"

namespace {

enum : UINT {
    IDS_MAIN_TITLE = 128,
    IDS_IDLE_PROMPT = 57345,
    IDS_IDLE_PROMPT_AUS_CB = 57351,
    IDS_SWITCH_RADIO_OFF = 61458,
    IDS_INDICATOR_CLOCK = 59142,
    IDS_INDICATOR_CAPS = 59137,
    IDS_INDICATOR_NUM = 59138,
    IDS_INDICATOR_SCRL = 59139,
};

const QString kInitialize = QStringLiteral("Initialize");

// Help requests as the help commands pass them.
constexpr UINT HELP_CONTEXT = 1;
constexpr UINT HELP_FINDER = 11;
constexpr DWORD HELP_DIALOG_BASE = 0x20000;
constexpr DWORD HELP_COMMAND_BASE = 0x10000;
// Dialog contexts that have no topic in the help file.
constexpr DWORD kNoTopicDialogs[] = {128, 175, 177, 183, 185, 187, 189, 196};

// Enable flags of the Signalling items 32791-32808, by signalling type (0 five-tone, 1 two-tone).
constexpr int kSignallingItems = ID_SIGNALLING_LAST - ID_SIGNALLING_TYPE + 1;
// The column is the command id minus ID_SIGNALLING_TYPE. Item 32798 is column 7: off for
// five-tone, on for two-tone. Column 1 is 0 in both rows, so item 32792 stays disabled whatever
// the type. A new item inside the id range needs a column in both rows.
constexpr BYTE kSignallingEnable[2][kSignallingItems] = {
    {1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0},
    {1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
};
// Option units that make paging possible on a plain mobile.
constexpr int kPagingOptionUnits[] = {1, 3, 777};

constexpr int kVoteFirmware = 147;
constexpr int kVoteMarketType = 8;

// The range tests include both ends. OnCommand and IsCommandEnabled try them in the same order, so
// an id is enabled by the rule of the group that will run it.
bool IsCommonCommand(UINT nId) { return nId >= ID_COMMON_HARDWARE && nId <= ID_COMMON_LAST; }
bool IsSignallingCommand(UINT nId) { return nId >= ID_SIGNALLING_TYPE && nId <= ID_SIGNALLING_LAST; }
bool IsRecentCommand(UINT nId) { return nId >= ID_FILE_MRU_FILE1 && nId <= ID_FILE_MRU_FILE4; }
bool IsItemCommand(UINT nId) { return nId >= ID_ITEM_GROUP_FIRST && nId <= ID_ITEM_GROUP_LAST; }
bool IsRadioCommand(UINT nId) { return nId >= ID_RADIO_UPLOAD && nId <= ID_RADIO_MAINTENANCE; }
bool IsReportCommand(UINT nId) { return nId == ID_FILE_PRINT || nId == ID_FILE_PRINT_PREVIEW || nId == ID_EXPORT_CSV; }

// Both mobile products count here, unlike the paging rule in IsSignallingEnabled, which looks at
// PRODUCT_MOBILE alone.
bool IsMobile(int nProductType)
{
    return nProductType == HHardwareData::PRODUCT_MOBILE || nProductType == HHardwareData::PRODUCT_MOBILE_DTMF;
}

}  // namespace

CMainFrame::CMainFrame(CQD71Doc* pDoc, CQD71App* pApp, HSingleInstance* pInstance)
    : m_pDoc(pDoc), m_pApp(pApp), m_pInstance(pInstance)
{
}

CMainFrame::~CMainFrame()
{
    // Covers a frame that is deleted without having been closed; after a normal close m_bDestroyed
    // makes this call do nothing. The child widgets still exist at this point, so the grid widths
    // can still be read.
    OnDestroy();
    // Only this frame's own registration is withdrawn; if another frame has registered since, its
    // link stays. The document's view pointer below is treated the same way.
    if (HMainLinks::Get() == this)
        HMainLinks::Register(nullptr);
    if (m_pDoc && m_pDoc->GetView() == m_pView)
        m_pDoc->SetView(nullptr);
}

// ---------------------------------------------------------------------------------------
// Creation

BOOL CMainFrame::Create()
{
    // The size has to be set first, because the centring further down works from size().
    PreCreateWindow();
    m_pView = new CQD71View(this);
    setCentralWidget(m_pView);
    if (m_pDoc) {
        m_pDoc->SetView(m_pView);
        // Passing the frame as context object lets Qt drop the connection when the frame goes, so
        // a document that outlives it never calls into a dead window.
        connect(m_pDoc, &CQD71Doc::TitleChanged, this, [this] {
            UpdateTitle();
            UpdateCommandUI();
        });
    }
    UpdateTitle();
    // The order matters: the toolbar looks up the menu's actions to share them, and GetAction
    // returns the first action filed for a command, which must be the menu's and not the textless
    // one made for a key.
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateAccelerators();
    HPlatform::InstallMenuBarKeys(this);
    // Centred on the desktop.
    if (const QScreen* pScreen = QGuiApplication::primaryScreen()) {
        QRect rc(QPoint(0, 0), size());
        rc.moveCenter(pScreen->availableGeometry().center());
        move(rc.topLeft());
    }
    // The single-instance mark: a later start brings this window to the front.
    if (m_pInstance)
        m_pInstance->SetWindow(this);
    HMainLinks::Register(this);
    // Asking for the window id forces the native window into being while the frame is still
    // hidden. Without it windowHandle() would be null here and the filter that reports the first
    // exposure could not be installed.
    winId();
    if (QWindow* pWindow = windowHandle())
        pWindow->installEventFilter(this);
    UpdateCommandUI();
    OnSetMessageString(IDS_IDLE_PROMPT);
    return TRUE;
}

void CMainFrame::PreCreateWindow()
{
    // The least size doubles as the default when the settings hold no value.
    const int cx = HProfile::GetProfileInt(kInitialize, QStringLiteral("CX"), MIN_WIDTH);
    const int cy = HProfile::GetProfileInt(kInitialize, QStringLiteral("CY"), MIN_HEIGHT);
    // A damaged or stale size is held to the screen the window opens on (never below the least).
    QSize limit(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (const QScreen* pScreen = QGuiApplication::primaryScreen())
        limit = pScreen->availableGeometry().size();
    // The screen limit is applied first and the minimum last, so the minimum wins. A stored CX of
    // 5000 on a screen 800 wide becomes 800 and then 860.
    m_normalSize = QSize(qMax(qMin(cx, limit.width()), MIN_WIDTH), qMax(qMin(cy, limit.height()), MIN_HEIGHT));
    resize(m_normalSize);
}

// The single place where command actions are made. Appending to m_actions is what lets
// UpdateCommandUI reach the action, and the order of appending decides which one GetAction
// returns.
QAction* CMainFrame::NewCommandAction(UINT nId, const QString& strText, QObject* pParent)
{
    auto* pAction = new QAction(strText, pParent);
    connect(pAction, &QAction::triggered, this, [this, nId] { OnCommand(nId); });
    m_actions[nId].append(pAction);
    return pAction;
}

// Walks the flat menu table with a stack of open popups: HMENU_POPUP pushes, HMENU_END pops, and
// other entries go into the menu on top. The table must therefore open a popup before its first
// item and close each one exactly once, as neither the parent pointer nor the stack is checked.
void CMainFrame::CreateMenus()
{
    QList<QMenu*> stack;
    for (int i = 0; i < g_nMainMenuCount; ++i) {
        const HMenuDef& def = g_aMainMenu[i];
        const QString strText = QString::fromUtf8(def.pszText ? def.pszText : "");
        QMenu* pParent = stack.isEmpty() ? nullptr : stack.last();
        switch (def.nKind) {
        case HMENU_POPUP: {
            QMenu* pMenu = pParent ? pParent->addMenu(strText) : menuBar()->addMenu(strText);
            // States are refreshed just before a menu opens, so changes made outside OnCommand,
            // such as to the configured port, show up too.
            connect(pMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
            stack.append(pMenu);
            if (stack.size() == 1 && strText == QLatin1String("&File"))
                m_pFileMenu = pMenu;
            else if (stack.size() == 1 && strText == QLatin1String("&Radio"))
                m_pRadioMenu = pMenu;
            break;
        }
        case HMENU_END:
            stack.removeLast();
            break;
        case HMENU_SEPARATOR:
            pParent->addSeparator();
            break;
        case HMENU_RECENT:
            // The placeholder is not a command: it is not filed in m_actions, so UpdateCommandUI
            // never enables it. UpdateRecentFileMenu shows it only while the list of files is
            // empty.
            m_pRecentPlaceholder = pParent->addAction(strText);
            m_pRecentPlaceholder->setEnabled(false);
            // The four file entries are made once and stay hidden without text;
            // UpdateRecentFileMenu later fills and shows as many as there are files.
            for (UINT nId = ID_FILE_MRU_FILE1; nId <= ID_FILE_MRU_FILE4; ++nId) {
                QAction* pAction = NewCommandAction(nId, QString(), pParent);
                pParent->insertAction(nullptr, pAction);
                pAction->setVisible(false);
                m_aRecentActions.append(pAction);
            }
            break;
        case HMENU_ITEM:
            pParent->addAction(NewCommandAction(def.nId, strText, pParent));
            break;
        default:
            break;
        }
    }
    // Check marks can be set only on checkable actions, and GetAction finds these only now that
    // the whole table has been walked.
    if (QAction* pToolbar = GetAction(ID_VIEW_TOOLBAR))
        pToolbar->setCheckable(true);
    if (QAction* pStatus = GetAction(ID_VIEW_STATUS_BAR))
        pStatus->setCheckable(true);
    for (UINT nId = ID_ITEM_GROUP_FIRST; nId <= ID_ITEM_GROUP_LAST; ++nId) {
        if (QAction* pItem = GetAction(nId))
            pItem->setCheckable(true);
    }
}

void CMainFrame::CreateToolBar()
{
    m_pToolBar = new QToolBar(QStringLiteral("Toolbar"), this);
    m_pToolBar->setObjectName(QStringLiteral("ToolBar128"));
    m_pToolBar->setMovable(true);
    m_pToolBar->setFloatable(true);
    m_pToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_pToolBar->setIconSize(QSize(16, 16));
    for (int i = 0; i < g_nToolButtonCount; ++i) {
        const HToolButtonDef& def = g_aToolButtons[i];
        // Id 0 in the button table marks a separator.
        if (def.nId == 0) {
            m_pToolBar->addSeparator();
            continue;
        }
        // A command of the menu shares the menu's action; the rest have their own.
        QAction* pAction = GetAction(def.nId);
        // A command that is missing from the menu gets an action owned by the frame, with the tip
        // as its text too. Sharing in the other case keeps the enabled and checked states of menu
        // item and button identical.
        if (pAction == nullptr)
            pAction = NewCommandAction(def.nId, QString::fromUtf8(def.pszTip), this);
        pAction->setIcon(ToolbarIcon(def.nId));
        pAction->setToolTip(QString::fromUtf8(def.pszTip));
        m_pToolBar->addAction(pAction);
    }
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* pBar = statusBar();
    m_pMessage = new QLabel(pBar);
    pBar->addWidget(m_pMessage, 1);
    // The indicator panes take the width of their texts. Lock-key states are not available to
    // a program here, so those panes stay empty rather than show a guess.
    for (UINT nId : {IDS_INDICATOR_CLOCK, IDS_INDICATOR_CAPS, IDS_INDICATOR_NUM, IDS_INDICATOR_SCRL}) {
        auto* pPane = new QLabel(pBar);
        // The string id as object name lets a pane be found again with findChild.
        pPane->setObjectName(QString::number(nId));
        pPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The width is measured from the indicator's text, plus 8 pixels, though the text itself
        // is not shown; the pane keeps its place while empty.
        pPane->setMinimumWidth(pPane->fontMetrics().horizontalAdvance(LoadStringById(nId)) + 8);
        pBar->addPermanentWidget(pPane);
    }
}

void CMainFrame::CreateAccelerators()
{
    for (int i = 0; i < g_nAcceleratorCount; ++i) {
        const HAccelDef& def = g_aAccelerators[i];
        // Keys have actions of their own, without text and separate from the menu's. They are
        // filed under the command id, so disabling a command silences its key as well.
        QAction* pAction = NewCommandAction(def.nId, QString(), this);
        pAction->setShortcut(QKeySequence(QString::fromLatin1(def.pszKey)));
        pAction->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only when its action belongs to a widget, so the action is added to the
        // frame itself.
        addAction(pAction);
    }
}

// ---------------------------------------------------------------------------------------
// What the others ask

BYTE* CMainFrame::GetMainMemory()
{
    // The pointer is fetched from the document anew on each call, so callers should ask again
    // rather than keep it across a change of image. It is null without a document.
    m_pMainMemory = m_pDoc ? m_pDoc->GetMemoryImage() : nullptr;
    HLOG(3, "GetMainMemory()\tm_pMainMemory = [%llX]",
         static_cast<unsigned long long>(reinterpret_cast<quintptr>(m_pMainMemory)));
    return m_pMainMemory;
}

QWidget* CMainFrame::GetMainView() { return m_pView; }

BOOL CMainFrame::IsAusCbModel() { return m_pView ? m_pView->GetChannels().IsAusCbModel(0, 0) : FALSE; }

void CMainFrame::UpdateSignallingType()
{
    // Without a document the last known type is kept, which is 1 at the start.
    if (m_pDoc)
        m_nSignallingType = ReadSignallingType(m_pDoc->GetMemoryImage());
}

void CMainFrame::SetTagColumnRequest(int nRequest)
{
    if (m_pView)
        m_pView->SetTagColumnRequest(nRequest);
}

BOOL CMainFrame::NewImage(int nBand, int nProductType) { return m_pDoc ? m_pDoc->NewImage(nBand, nProductType) : FALSE; }

// ---------------------------------------------------------------------------------------
// Commands

QAction* CMainFrame::GetAction(UINT nId) const
{
    // constFind leaves the table untouched for an unknown id, where operator[] on a non-const hash
    // would add an empty entry.
    const auto it = m_actions.constFind(nId);
    return (it == m_actions.constEnd() || it->isEmpty()) ? nullptr : it->constFirst();
}

void CMainFrame::SendView(int nType) { SendViewMessage(m_pView, static_cast<QEvent::Type>(nType)); }

void CMainFrame::OnCommand(UINT nId)
{
    // This test also guards the pointers used below: the switch dereferences m_pDoc, m_pApp and
    // m_pView unchecked and relies on IsCommandEnabled having refused the command when the one it
    // needs is null.
    if (!IsCommandEnabled(nId))
        return;
    // A menu or tool button leaves the keyboard focus in a grid cell being typed into: the
    // command works on what the cell shows, as after Enter. Copy and Paste act only while the
    // grid itself has the focus, and leave an open editor alone.
    if (m_pView && nId != ID_EDIT_COPY && nId != ID_EDIT_PASTE)
        m_pView->TakeOpenEdit();
    switch (nId) {
    case ID_FILE_NEW: OnFileNew(); break;
    case ID_FILE_OPEN: m_pApp->OnFileOpen(); break;
    case ID_FILE_SAVE: m_pDoc->OnFileSave(); break;
    case ID_FILE_SAVE_AS: m_pDoc->OnFileSaveAs(); break;
    case ID_FILE_PRINT_SETUP: m_pApp->OnFilePrintSetup(); break;
    // close() goes through closeEvent, so the save question can still keep the window open; the
    // code after the switch runs either way.
    case ID_APP_EXIT: close(); break;
    case ID_VIEW_TOOLBAR: m_pToolBar->setVisible(!m_pToolBar->isVisible()); break;
    case ID_VIEW_STATUS_BAR: statusBar()->setVisible(!statusBar()->isVisible()); break;
    case ID_HELP_FINDER:
    case ID_HELP_INDEX_BUTTON: WinHelp(0, HELP_FINDER); break;
    case ID_HELP_GET_STARTED:
    case ID_HELP_ABOUT: OnMenuHelp(nId); break;
    case ID_CONFIGURE: OnConfigure(); break;
    case ID_ITEM_VISIBLE: OnItemVisible(); break;
    case ID_UPLOAD: OnUpload(); break;
    case ID_DOWNLOAD: OnDownload(); break;
    case ID_CHANNEL_GROUP: OnMenuChannel(); break;
    case ID_EDIT_COPY: m_pView->OnEditCopy(); break;
    case ID_EDIT_PASTE: m_pView->OnEditPaste(); break;
    default:
        if (IsItemCommand(nId))
            m_pView->OnItem(nId);
        else if (IsRecentCommand(nId))
            m_pApp->OnOpenRecentFile(static_cast<int>(nId - ID_FILE_MRU_FILE1));
        else if (IsCommonCommand(nId))
            OnMenuCommon(nId);
        else if (IsSignallingCommand(nId))
            OnMenuSignalling(nId);
        else if (IsRadioCommand(nId))
            OnMenuRadio(nId);
        else if (IsReportCommand(nId))
            OnReportCommand(nId);
        break;
    }
    // Any command may have changed the image, the port or the recent files, so all states are
    // worked out again, and the prompt returns to the idle text.
    UpdateCommandUI();
    OnSetMessageString(IDS_IDLE_PROMPT);
}

// Answers for both the display and the gate in OnCommand. A new command in the switch there needs
// its case here, with the null tests it depends on, or it falls through to FALSE and never runs.
BOOL CMainFrame::IsCommandEnabled(UINT nId)
{
    switch (nId) {
    case ID_FILE_NEW:
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
        return m_pDoc != nullptr;
    case ID_FILE_OPEN:
    case ID_FILE_PRINT_SETUP:
        return m_pApp != nullptr && m_pDoc != nullptr;
    case ID_APP_EXIT:
    case ID_VIEW_TOOLBAR:
    case ID_VIEW_STATUS_BAR:
    case ID_HELP_FINDER:
    case ID_HELP_INDEX_BUTTON:
    case ID_HELP_GET_STARTED:
    case ID_HELP_ABOUT:
    case ID_CONFIGURE:
        return TRUE;
    case ID_ITEM_VISIBLE:
        return m_pView != nullptr && m_pDoc != nullptr;
    // The Upload and Download buttons have ids of their own but follow the rule of the matching
    // Radio menu items.
    case ID_UPLOAD: return IsRadioEnabled(ID_RADIO_UPLOAD);
    case ID_DOWNLOAD: return IsRadioEnabled(ID_RADIO_DOWNLOAD);
    case ID_CHANNEL_GROUP: return m_pDoc != nullptr;
    case ID_EDIT_COPY:
    case ID_EDIT_PASTE:
        return m_pView != nullptr ? TRUE : FALSE;
    default:
        break;
    }
    if (IsItemCommand(nId))
        return m_pView != nullptr && m_pView->IsItemEnabled(nId);
    // The id gives a position from 0 to 3 in the recent list; with two files the first two entries
    // are enabled and the others refused.
    if (IsRecentCommand(nId))
        return m_pApp != nullptr && static_cast<int>(nId - ID_FILE_MRU_FILE1) < m_pApp->GetRecentFiles().GetCount();
    if (IsCommonCommand(nId))
        return IsCommonEnabled(nId);
    if (IsSignallingCommand(nId))
        return IsSignallingEnabled(nId);
    if (IsRadioCommand(nId))
        return IsRadioEnabled(nId);
    if (IsReportCommand(nId))
        return m_pView != nullptr && m_pDoc != nullptr;
    // The alignment commands come with the parts that carry them.
    return FALSE;
}

HDialogRunner CMainFrame::FindRunner(UINT nId) const
{
    // A dialog set through SetDialogRunner takes precedence over the table. When neither has one,
    // the empty runner returned makes the command count as disabled.
    if (const auto it = m_runners.constFind(nId); it != m_runners.constEnd())
        return *it;
    if (const HMenuDialogRow* pRow = FindMenuDialogRow(nId))
        return pRow->pfnRun;
    return HDialogRunner();
}

void CMainFrame::SetDialogRunner(UINT nId, HDialogRunner runner) { m_runners[nId] = std::move(runner); }

BOOL CMainFrame::IsCommonEnabled(UINT nId)
{
    if (!FindRunner(nId))
        return FALSE;
    // Both conditions must hold: firmware 147 with market type 8 enables the item, firmware 146
    // with the same market type does not.
    if (nId == ID_COMMON_VOTE_MENU)
        return g_nFirmwareVersion >= kVoteFirmware && g_nMarketType == kVoteMarketType;
    return TRUE;
}

BOOL CMainFrame::IsSignallingEnabled(UINT nId)
{
    if (!FindRunner(nId))
        return FALSE;
    // Any type other than 0 uses the second row, which keeps the row index within the table even
    // for an unexpected value.
    const int nType = m_nSignallingType == 0 ? 0 : 1;
    if (!kSignallingEnable[nType][nId - ID_SIGNALLING_TYPE])
        return FALSE;
    // Paging has a further condition on a plain mobile, read from the image at each call so that
    // it follows edits. Option unit 3 leaves the item enabled, unit 2 disables it. Other products,
    // PRODUCT_MOBILE_DTMF included, are settled by the table alone.
    if (nId == ID_SIGNALLING_PAGING_CODE && m_pDoc) {
        HHardwareData hardware;
        hardware.Load(m_pDoc->GetMemoryImage());
        if (hardware.GetData(HHardwareData::PRODUCT_TYPE) == HHardwareData::PRODUCT_MOBILE) {
            HOptionData option;
            option.Load(m_pDoc->GetMemoryImage());
            const int nUnit = option.GetData(HOptionData::OPTION_UNIT);
            return std::find(std::begin(kPagingOptionUnits), std::end(kPagingOptionUnits), nUnit) !=
                           std::end(kPagingOptionUnits)
                       ? TRUE
                       : FALSE;
        }
    }
    return TRUE;
}

BOOL CMainFrame::IsMaintenanceShown() const
{
    // Without a port list the port counts as absent, which hides Maintenance.
    const int nKind = g_pComPortList ? g_pComPortList->GetPortKind(g_nComPort) : PORT_KIND_ABSENT;
    return (nKind == PORT_KIND_UIA4S || nKind == PORT_KIND_UIA6S) ? TRUE : FALSE;
}

void CMainFrame::UpdateCommandUI()
{
    // A command can have up to three kinds of action, for menu, toolbar and key; all get the same
    // state from one query.
    for (auto it = m_actions.constBegin(); it != m_actions.constEnd(); ++it) {
        const bool bEnabled = IsCommandEnabled(it.key());
        for (QAction* pAction : it.value())
            pAction->setEnabled(bEnabled);
    }
    // isHidden() is used because Create calls this before the window is shown. isVisible() would
    // then be false for a bar that is merely waiting for its parent, and the item would lose its
    // check mark.
    if (QAction* pAction = GetAction(ID_VIEW_TOOLBAR); pAction && m_pToolBar)
        pAction->setChecked(!m_pToolBar->isHidden());
    if (QAction* pAction = GetAction(ID_VIEW_STATUS_BAR))
        pAction->setChecked(!statusBar()->isHidden());
    for (UINT nId = ID_ITEM_GROUP_FIRST; nId <= ID_ITEM_GROUP_LAST && m_pView; ++nId) {
        if (QAction* pAction = GetAction(nId))
            pAction->setChecked(m_pView->IsItemChecked(nId));
    }
    // Maintenance is offered only with a service interface on the configured port.
    if (QAction* pAction = GetAction(ID_RADIO_MAINTENANCE))
        pAction->setVisible(IsMaintenanceShown());
    UpdateRecentFileMenu();
}

void CMainFrame::UpdateRecentFileMenu()
{
    const int nCount = m_pApp ? m_pApp->GetRecentFiles().GetCount() : 0;
    if (m_pRecentPlaceholder)
        m_pRecentPlaceholder->setVisible(nCount == 0);
    for (int i = 0; i < m_aRecentActions.size(); ++i) {
        QAction* pAction = m_aRecentActions[i];
        // With two files, entries 0 and 1 are shown and given their text, and entries 2 and 3 are
        // hidden. The text is asked for only within the count.
        pAction->setVisible(i < nCount);
        if (i < nCount)
            pAction->setText(m_pApp->GetRecentFiles().GetMenuText(i));
    }
}

void CMainFrame::UpdateTitle()
{
    const QString strTitle = LoadStringById(IDS_MAIN_TITLE);
    const QString strDocument = m_pDoc ? m_pDoc->GetTitle() : QString();
    // A document title goes in front of the program's, joined by a dash; without one the program's
    // title stands alone.
    HPlatform::SetWindowCaption(this, strDocument.isEmpty() ? strTitle : strDocument + QStringLiteral(" - ") + strTitle);
}

// ---------------------------------------------------------------------------------------
// File New and the settings commands

void CMainFrame::OnFileNew()
{
    // The view's edits must be in the image before the dialog receives its pointer. The reload at
    // the end runs after Cancel as well.
    SendView(WM_SAVEDATA);
    HCreateNewFile dialog(GetMainMemory());
    if (dialog.DoModal() == IDOK)
        g_bSerialWrite = FALSE;
    SendView(WM_LOADDATA);
}

// The common path of the Common and Signalling dialogs. The view is committed first, and only then
// is the image pointer handed to the runner, so the dialog sees what the user last typed.
void CMainFrame::RunSettingsCommand(UINT nId, bool bReloadAfterCancel)
{
    const HDialogRunner run = FindRunner(nId);
    if (!run)
        return;
    SendView(WM_SAVEDATA);
    const HDialogRun result = run(*this, GetMainMemory());
    const bool bOk = result.nResult == IDOK;
    // The flag is only ever raised here: OK in a dialog that does not set bSetModified leaves
    // earlier unsaved changes marked as they were.
    if (bOk && result.bSetModified)
        g_bModified = TRUE;
    if (bOk || bReloadAfterCancel)
        SendView(WM_LOADDATA);
}

void CMainFrame::OnMenuCommon(UINT nId) { RunSettingsCommand(nId, true); }

void CMainFrame::OnMenuSignalling(UINT nId)
{
    // Cancel leaves the image as the view committed it: nothing to reload.
    RunSettingsCommand(nId, false);
    // The flag speaks for the whole image, not just for this dialog. The group vote modes are
    // zeroed after OK or Cancel alike if nothing is unsaved, and kept if an earlier edit is still
    // pending.
    if (!g_bModified) {
        for (int g = 0; g < GROUP_VOTE_FLAGS; ++g)
            g_aGroupVoteMode[g] = 0;
    }
}

// ---------------------------------------------------------------------------------------
// Help

void CMainFrame::OnMenuHelp(UINT nId)
{
    if (nId == ID_HELP_GET_STARTED) {
        // Command topics are numbered from HELP_COMMAND_BASE upwards, apart from the dialog topics
        // at HELP_DIALOG_BASE.
        HPlatform::ShowHelpContext(g_strHelpPath, HELP_COMMAND_BASE + ID_HELP_GET_STARTED);
    } else if (nId == ID_HELP_ABOUT) {
        HAboutDialog dialog(this);
        dialog.DoModal();
    }
}

// The column choices are the user's, not the image's: nothing to commit, nothing modified.
void CMainFrame::OnItemVisible()
{
    HItemVisibleDialog dialog(GetMainMemory());
    if (dialog.DoModal() != IDOK)
        return;
    // The view is refreshed with the new choice of columns before their widths are adjusted.
    m_pView->RefreshView();
    m_pView->AdjustColumns();
}

// The dialog changes the port settings in memory; they reach the settings file at exit.
// Print, Print Preview and Export to CSV are the view's; printing uses the printer chosen in
// Print Setup.
void CMainFrame::OnReportCommand(UINT nId)
{
    // The report commands are enabled without an application object too, so the printer handed to
    // the view can be null.
    QPrinter* pPrinter = m_pApp ? m_pApp->GetPrinter() : nullptr;
    switch (nId) {
    case ID_FILE_PRINT: m_pView->OnFilePrint(pPrinter); break;
    case ID_FILE_PRINT_PREVIEW: m_pView->OnFilePrintPreview(pPrinter); break;
    case ID_EXPORT_CSV: m_pView->OnExportCsv(); break;
    default: break;
    }
}

void CMainFrame::OnConfigure()
{
    // The dialog's result is not looked at: the view is reloaded either way and g_bModified is
    // left alone. The update at the end of OnCommand then shows or hides Maintenance to suit the
    // port now configured.
    SendView(WM_SAVEDATA);
    HConfigurationDialog dialog(this);
    dialog.DoModal();
    SendView(WM_LOADDATA);
}

void CMainFrame::WinHelp(DWORD dwData, UINT nCmd)
{
    // The contents request opens topic 0 and ignores dwData.
    if (nCmd == HELP_FINDER) {
        HPlatform::ShowHelpContext(g_strHelpPath, 0);
        return;
    }
    // Dialog contexts are the base plus the dialog number. 0x200B9 gives 185, which is in the
    // list, so nothing opens; 0x20064 gives 100, which is not, and goes on to the help file with
    // its full value.
    if (nCmd == HELP_CONTEXT && dwData >= HELP_DIALOG_BASE) {
        const DWORD dwDialog = dwData - HELP_DIALOG_BASE;
        if (std::find(std::begin(kNoTopicDialogs), std::end(kNoTopicDialogs), dwDialog) != std::end(kNoTopicDialogs))
            return;
    }
    HPlatform::ShowHelpContext(g_strHelpPath, dwData);
}

// ---------------------------------------------------------------------------------------
// Status bar

void CMainFrame::OnSetMessageString(UINT nId)
{
    if (m_pMessage == nullptr)
        return;
    UINT nShown = nId;
    // Only the idle prompt is replaced; other ids are shown as given. The channels are loaded
    // afresh from the image, and the special text appears only for the Australian CB model with
    // group 0 selected and no printing under way.
    if (nId == IDS_IDLE_PROMPT && m_pDoc) {
        HChannels channels;
        channels.Load(m_pDoc->GetMemoryImage());
        if (channels.IsAusCbModel(0, 0) && !g_bPrinting && m_pView && m_pView->GetSelectedGroup() == 0)
            nShown = IDS_IDLE_PROMPT_AUS_CB;
    }
    // Only the part before the first line break is shown, so a string like "Save the file\nSave"
    // appears as "Save the file".
    m_pMessage->setText(LoadStringById(nShown).section(QLatin1Char('\n'), 0, 0));
}

QString CMainFrame::GetMessageText() const { return m_pMessage ? m_pMessage->text() : QString(); }

// ---------------------------------------------------------------------------------------
// Closing

BOOL CMainFrame::OnClose()
{
    // The save question comes first whatever runs, a print preview included: closing never
    // throws away an edit unasked, a cell still being typed into among them.
    if (m_pView)
        m_pView->TakeOpenEdit();
    // A FALSE answer stops the closing before anything has been stored or torn down, so the window
    // simply carries on.
    if (m_pDoc && !m_pDoc->CheckSaveModified())
        return FALSE;
    // This note has only an OK button and cannot stop the closing. It is limited to the two mobile
    // products on a UIA4 or UIA4S port, and is left out during printing.
    if (!g_bPrinting && m_pDoc) {
        HHardwareData hardware;
        hardware.Load(m_pDoc->GetMemoryImage());
        const int nKind = g_pComPortList ? g_pComPortList->GetPortKind(g_nComPort) : PORT_KIND_ABSENT;
        if (IsMobile(hardware.GetData(HHardwareData::PRODUCT_TYPE)) &&
            (nKind == PORT_KIND_UIA4 || nKind == PORT_KIND_UIA4S))
            MessageBoxById(IDS_SWITCH_RADIO_OFF, MB_OK, MB_ICONINFORMATION);
    }
    return TRUE;
}

void CMainFrame::closeEvent(QCloseEvent* pEvent)
{
    if (!OnClose()) {
        pEvent->ignore();
        return;
    }
    pEvent->accept();
    // The settings are written while the window still has its final state; the later call from the
    // destructor then finds the work done.
    OnDestroy();
}

QSize CMainFrame::GetNormalSize() const
{
    if (!isMaximized() && !isMinimized() && !isFullScreen())
        return size();
    // For a maximised, minimised or full-screen window Qt's normal geometry is used, and if that
    // is empty, the last size noted by resizeEvent or PreCreateWindow.
    const QRect rc = normalGeometry();
    return (rc.isValid() && !rc.isEmpty()) ? rc.size() : m_normalSize;
}

void CMainFrame::resizeEvent(QResizeEvent* pEvent)
{
    QMainWindow::resizeEvent(pEvent);
    // Sizes taken while maximised, minimised or full screen are skipped, so m_normalSize stays the
    // size to return to.
    if (!isMaximized() && !isMinimized() && !isFullScreen())
        m_normalSize = size();
}

void CMainFrame::OnDestroy()
{
    if (m_bDestroyed)
        return;
    // Set before the work starts, so a second call made while it runs, for instance from a slot,
    // returns at once.
    m_bDestroyed = true;
    // A frame that never held an image (start-up ended early) leaves the settings as they were.
    if (m_bReady && m_pDoc) {
        HProfile::WriteProfileInt(kInitialize, QStringLiteral("COM_PORT"), g_nComPort);
        HProfile::WriteProfileInt(kInitialize, QStringLiteral("BAUDRATE"), g_nBaudRate);
        HProfile::WriteProfileInt(kInitialize, QStringLiteral("PORT_TYPE"), g_nPortType);
        // The normal size is stored, with the maximised state separately in WINDOW_STATUS, so that
        // a maximised window does not leave its full-screen size as the next normal one.
        const QSize normal = GetNormalSize();
        HProfile::WriteProfileString(kInitialize, QStringLiteral("CX"), QString::number(normal.width()));
        HProfile::WriteProfileString(kInitialize, QStringLiteral("CY"), QString::number(normal.height()));
        HProfile::WriteProfileInt(kInitialize, QStringLiteral("WINDOW_STATUS"), isMaximized() ? 1 : 0);

        HHardwareData hardware;
        hardware.Load(m_pDoc->GetMemoryImage());
        const int nProductType = hardware.GetData(HHardwareData::PRODUCT_TYPE);
        const QString strEnd = QStringLiteral("End Status");
        HProfile::WriteProfileInt(strEnd, QStringLiteral("ProductType"), nProductType);
        HProfile::WriteProfileInt(strEnd, QStringLiteral("Freq.Band"), hardware.GetData(HHardwareData::BAND));
        // The display type sits in a different field for mobiles and handhelds, so the product
        // type has to be read first.
        HProfile::WriteProfileInt(strEnd, QStringLiteral("LCDType"),
                                  hardware.GetData(IsMobile(nProductType) ? HHardwareData::DISPLAY_MOBILE
                                                                          : HHardwareData::DISPLAY_HANDHELD));
        if (m_pView)
            SaveGridWidth(m_pView->GetGrid(), QStringLiteral("Main Screen"));
    }
    // From here on the frame is no longer the window to bring forward. This and the signal stand
    // outside the condition above, so they also happen when start-up ended early and no settings
    // were written.
    if (m_pInstance)
        m_pInstance->ClearWindow();
    emit Destroyed();
}

bool CMainFrame::eventFilter(QObject* pObject, QEvent* pEvent)
{
    // Expose events also arrive when a window stops being exposed, hence the isExposed() test. The
    // flag lets the signal out once only, and the event is passed on to the base class in any
    // case.
    if (!m_bExposed && pEvent->type() == QEvent::Expose && pObject == windowHandle() && windowHandle()->isExposed()) {
        m_bExposed = true;
        emit FirstExposed();
    }
    return QMainWindow::eventFilter(pObject, pEvent);
}
