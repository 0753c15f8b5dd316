// Every command of the main window's menus, through the menus themselves, on the images a
// dealer starts from (the default files beside the program: a VHF mobile, a UHF handheld made
// from the UHF one, the AUS CB image), with no radio on the cable and every window the command
// opens closed with its Cancel button. Nothing may crash, hang, change the image or the
// modified flag, or open a window a user cannot read: every window has a title and controls,
// every tab of a sheet is filled when opened, no control lies outside its window or over
// another, no label's text is cut, no list a user can open is empty, no status bar is
// stretched or has a pane cut at the window's edge, no label shows a literal '&', every tab
// caption can be seen, and every window fits a 1366 x 768 screen in the desktop's font with its
// title bar on the screen. Every menu item is enabled but for those the radio's rules turn off on
// the open image.
#include <QAbstractPrintDialog>
#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <iterator>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "HFormTestSupport.h"
#include "HHardwareData.h"
#include "HHelpService.h"
#include "HMainMenu.h"
#include "HQdFlexgrid.h"
#include "HMarketingData.h"
#include "HOptionData.h"
#include "HSerialTestSupport.h"
#include "HShellTestSupport.h"
#include "HSignallingTypeData.h"
#include "HViewMessages.h"

namespace {

// A widget inside a grid, a list or a combo box belongs to that control's own drawing.
bool IsInsideControl(const QWidget* pWidget, const QWidget* pWindow)
{
    for (const QWidget* p = pWidget->parentWidget(); p && p != pWindow; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p))
            return true;
    }
    return false;
}

bool IsControl(const QWidget* p)
{
    return qobject_cast<const QLabel*>(p) || qobject_cast<const QAbstractButton*>(p) || qobject_cast<const QComboBox*>(p) ||
           qobject_cast<const QLineEdit*>(p) || qobject_cast<const QAbstractScrollArea*>(p);
}

// The controls of pArea a user can see, the OK and Cancel row left out.
int VisibleControls(const QWidget* pArea, const QWidget* pWindow)
{
    int nCount = 0;
    for (const QWidget* p : pArea->findChildren<QWidget*>()) {
        if (IsControl(p) && !qobject_cast<const QPushButton*>(p) && p->isVisibleTo(pWindow) && !IsInsideControl(p, pWindow))
            ++nCount;
    }
    return nCount;
}

// How wide a label's text runs, its widest line, as it shows (a mnemonic's '&' not drawn).
int TextWidth(const QLabel* pLabel)
{
    int nWidth = 0;
    for (QString strLine : pLabel->text().split(QLatin1Char('\n'))) {
        strLine.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
        nWidth = std::max(nWidth, pLabel->fontMetrics().horizontalAdvance(strLine));
    }
    return nWidth;
}

// What makes the window, as it stands, hard or impossible to read.
void ExpectReadable(QWidget* pWindow, const QString& strWhere)
{
    SCOPED_TRACE(strWhere.toStdString());
    EXPECT_FALSE(pWindow->windowTitle().trimmed().isEmpty()) << "no title";
    const QStringList cut = PanesCutAtTheEdge(pWindow);
    EXPECT_TRUE(cut.isEmpty()) << "status pane cut at the edge: " << cut.join(QStringLiteral(", ")).toStdString();
    EXPECT_GT(VisibleControls(pWindow, pWindow), 0) << "a blank window";
    const QRect rcWindow = pWindow->rect();
    std::vector<std::pair<const QWidget*, QRect>> drawn;
    for (QWidget* p : pWindow->findChildren<QWidget*>()) {
        if (!p->isVisibleTo(pWindow) || p->isWindow() || IsInsideControl(p, pWindow))
            continue;
        const QString strWhat = QStringLiteral("%1 %2 \"%3\"")
                                    .arg(QString::fromLatin1(p->metaObject()->className()), p->objectName(),
                                         p->property("text").toString());
        QRect rc(p->mapTo(pWindow, QPoint(0, 0)), p->size());
        // Of a label, what shows is its text.
        auto* pLabel = qobject_cast<QLabel*>(p);
        if (pLabel && !pLabel->text().isEmpty() && !Qt::mightBeRichText(pLabel->text())) {
            const int nFlags = static_cast<int>(pLabel->alignment()) | Qt::TextShowMnemonic;
            const QRect rcText = pLabel->style()->itemTextRect(pLabel->fontMetrics(), pLabel->contentsRect(), nFlags,
                                                               pLabel->isEnabled(), pLabel->text());
            EXPECT_LE(TextWidth(pLabel), pLabel->contentsRect().width()) << strWhat.toStdString() << " is cut off";
            rc = QRect(pLabel->mapTo(pWindow, rcText.topLeft()), rcText.size());
        }
        EXPECT_TRUE(rcWindow.contains(rc)) << strWhat.toStdString() << " lies outside the window";
        // What the widget can draw of it (a large font's line reaches past a low label).
        rc &= QRect(p->mapTo(pWindow, QPoint(0, 0)), p->size());
        // A list a user can open has something in it (a value the list has no entry for may
        // leave it showing nothing; a list with nothing to offer is disabled).
        if (auto* pCombo = qobject_cast<QComboBox*>(p); pCombo && pCombo->isEnabled()) {
            EXPECT_GT(pCombo->count(), 0) << strWhat.toStdString() << " is an empty list";
        }
        if (IsControl(p)) {
            for (const auto& [pOther, rcOther] : drawn) {
                EXPECT_FALSE(rc.intersects(rcOther) && pOther->parentWidget() == p->parentWidget())
                    << strWhat.toStdString() << " overlaps " << pOther->metaObject()->className() << " "
                    << pOther->property("text").toString().toStdString();
            }
            drawn.push_back({p, rc});
        }
        if (pLabel) {
            const QString strText = pLabel->text();
            const bool bMnemonic = strText.contains(QLatin1Char('&')) && !strText.contains(QStringLiteral("&&"));
            EXPECT_FALSE(bMnemonic && pLabel->buddy() == nullptr && pLabel->textFormat() != Qt::RichText &&
                         !Qt::mightBeRichText(strText))
                << strWhat.toStdString() << " shows its '&'";
        }
        if (auto* pBar = qobject_cast<QStatusBar*>(p)) {
            EXPECT_LE(pBar->height(), 2 * pBar->sizeHint().height()) << "a stretched status bar";
        }
        if (auto* pTabs = qobject_cast<QTabBar*>(p)) {
            for (int i = 0; i < pTabs->count(); ++i) {
                EXPECT_TRUE(pTabs->rect().contains(pTabs->tabRect(i)))
                    << "tab \"" << pTabs->tabText(i).toStdString() << "\" cut off";
            }
        }
    }
}

// The least screen a dealer works on, 1366 x 768. A window manager adds a title bar (30 px
// allowed) and a border (4 px a side), and a desktop panel may take 32 px of the height.
// The windows are measured in the font a plain X desktop gives the program: Qt's generic Linux
// theme asks fontconfig for "Sans Serif" at 9 points.
constexpr int kSmallScreenWidth = 1366;
constexpr int kSmallScreenHeight = 768;
constexpr int kTitleBar = 30;
constexpr int kBorder = 4;
constexpr int kPanel = 32;

// The window with its title bar and border fits the small screen beside a panel, and stands
// where it opened with its title bar (so it can be moved and closed) and its frame on the screen.
void ExpectFitsTheScreen(const QWidget* pWindow, const QString& strWhere)
{
    SCOPED_TRACE(strWhere.toStdString());
    const QSize frame = pWindow->size() + QSize(2 * kBorder, kTitleBar + kBorder);
    const QFontInfo font(pWindow->font());
    const std::string strFont = font.family().toStdString() + " " + std::to_string(font.pointSize()) + " pt";
    EXPECT_LE(frame.width(), kSmallScreenWidth) << "too wide: " << pWindow->width() << " px in " << strFont;
    EXPECT_LE(frame.height(), kSmallScreenHeight - kPanel) << "too tall: " << pWindow->height() << " px in " << strFont;
    const QRect rcScreen = pWindow->screen()->availableGeometry();
    const QRect rc = pWindow->geometry().adjusted(-kBorder, -kTitleBar, kBorder, kBorder);
    EXPECT_TRUE(rcScreen.contains(rc)) << "placed off the screen at " << rc.x() << ", " << rc.y();
}

// Lets the window take the size its contents ask for, as the event loop would before a user looks.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

bool IsQtsOwn(const QWidget* p)
{
    return qobject_cast<const QAbstractPrintDialog*>(p) || qobject_cast<const QPrintPreviewDialog*>(p) ||
           qobject_cast<const QPageSetupDialog*>(p);
}

// Closes with Cancel every modal window that comes up while it lives, after looking at it (and
// at every tab of a sheet) the way a user would.
class HCancelEveryWindow {
public:
    explicit HCancelEveryWindow(QString strCommand) : m_strCommand(std::move(strCommand))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start(5);
    }
    const QStringList& Titles() const { return m_titles; }

private:
    void Poll()
    {
        QWidget* pWindow = QApplication::activeModalWidget();
        auto* pDialog = qobject_cast<QDialog*>(pWindow);
        if (pDialog == nullptr || m_seen.contains(pDialog))
            return;
        m_seen.append(pDialog);
        Settle();
        m_titles << pDialog->windowTitle();
        if (!IsQtsOwn(pDialog)) {
            const QString strWhere = m_strCommand + QStringLiteral(": ") + pDialog->windowTitle();
            ExpectReadable(pDialog, strWhere);
            ExpectFitsTheScreen(pDialog, strWhere);
            for (QTabWidget* pTabs : pDialog->findChildren<QTabWidget*>()) {
                for (int i = 0; i < pTabs->count(); ++i) {
                    pTabs->setCurrentIndex(i);
                    Settle();
                    const QString strTab = strWhere + QStringLiteral(" / ") + pTabs->tabText(i);
                    EXPECT_GT(VisibleControls(pTabs->widget(i), pDialog), 0) << strTab.toStdString() << ": a blank tab";
                    ExpectReadable(pDialog, strTab);
                    ExpectFitsTheScreen(pDialog, strTab);
                }
                pTabs->setCurrentIndex(0);
            }
        }
        Cancel(pDialog);
    }

    // Presses the window's Cancel (Exit on the alignment sheet) as a user would; a window
    // without one is closed as Esc would close it.
    static void Cancel(QDialog* pDialog)
    {
        for (QPushButton* pButton : pDialog->findChildren<QPushButton*>()) {
            const QString strText = pButton->text().remove(QLatin1Char('&')).trimmed();
            const bool bCancel = strText.compare(QStringLiteral("Cancel"), Qt::CaseInsensitive) == 0 ||
                                 strText.compare(QStringLiteral("Exit"), Qt::CaseInsensitive) == 0;
            if (bCancel && pButton->isVisibleTo(pDialog) && pButton->isEnabled()) {
                pButton->click();
                return;
            }
        }
        pDialog->reject();
    }

    QString m_strCommand;
    QTimer m_timer;
    QList<QDialog*> m_seen;
    QStringList m_titles;
};

// What a command does, by the kind of its menu item.
enum HKind {
    ONE_WINDOW,    // opens one window; Cancel changes nothing
    FILE_DIALOG,   // asks for a file; cancelled, nothing changes
    TOGGLE,        // a view switch: twice is as before
    CLIPBOARD,     // copy or paste in the grid
    HELP,          // asks the help viewer
    RADIO,         // talks to the radio, which does not answer
    RECENT,        // opens a recent file (the image's own)
    LATER,         // runs after every other command (Exit)
    NOTHING,       // a key without a command here (undo, cut, next pane)
};

HKind KindOf(UINT nId)
{
    switch (nId) {
    case ID_FILE_OPEN:
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
    case ID_EXPORT_CSV: return FILE_DIALOG;
    case ID_VIEW_TOOLBAR:
    case ID_VIEW_STATUS_BAR: return TOGGLE;
    case ID_EDIT_COPY:
    case ID_EDIT_PASTE: return CLIPBOARD;
    case ID_HELP_FINDER:
    case ID_HELP_GET_STARTED: return HELP;
    case ID_APP_EXIT: return LATER;
    case ID_UPLOAD:
    case ID_DOWNLOAD: return RADIO;
    case ID_EDIT_UNDO:
    case ID_EDIT_CUT:
    case ID_NEXT_PANE:
    case ID_PREV_PANE: return NOTHING;
    default: break;
    }
    if (nId >= ID_ITEM_GROUP_FIRST && nId <= ID_ITEM_GROUP_LAST)
        return TOGGLE;
    if (nId >= ID_RADIO_UPLOAD && nId <= ID_RADIO_MAINTENANCE)
        return RADIO;
    if (nId >= ID_FILE_MRU_FILE1 && nId <= ID_FILE_MRU_FILE4)
        return RECENT;
    return ONE_WINDOW;
}

struct HMenuCommand {
    UINT nId;
    QString strPath;   // "Common > Option"
    QAction* pAction;
    QMenu* pMenu;      // the menu that holds it
};

class CMainFrameMenuSmokeTest : public HShellTest {
protected:
    void SetUp() override
    {
        m_savedFont = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
        HShellTest::SetUp();
        // The images the build puts beside the program.
        const QString strBin = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        for (const char* pszName : {"defaultV.q71", "defaultUA.q71", "defaultUD.q71", "defaultUI.q71", "AUS_CB_DEF.Q71"}) {
            const QString strName = QString::fromLatin1(pszName);
            ASSERT_TRUE(QFile::copy(strBin + strName, File(strName))) << pszName;
        }
        // A cable on COM 1 with no radio behind it.
        m_pPty = std::make_unique<HTestPty>(m_dir.Path(), 1);
        ASSERT_FALSE(m_pPty->Device().isEmpty());
        ASSERT_TRUE(StartApp());
        Frame()->show();
        Frame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
        HPlatform::SetHelpHook([this](const QString&, UINT) { ++m_nHelpRequests; });
    }
    void TearDown() override
    {
        HPlatform::SetHelpHook(nullptr);
        HShellTest::TearDown();
        QApplication::setFont(m_savedFont);
    }

    HImage BinImage(const char* pszName) const { return ReadBytes(File(QString::fromLatin1(pszName))); }

    // The image as an untitled document, as a radio's or a new one is.
    void Open(const HImage& image)
    {
        const QString strPath = File(QStringLiteral("start.Q71"));
        ASSERT_TRUE(WriteBytes(strPath, image));
        ASSERT_TRUE(Frame()->OpenUntitledImage(strPath));
        SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
        g_bModified = FALSE;
        m_messages.Clear();
    }

    HImage Committed()
    {
        SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
        return DocumentImage(Doc());
    }

    // Every item of the menu bar, each with its command.
    std::vector<HMenuCommand> MenuCommands()
    {
        std::map<QAction*, UINT> ids;
        for (int i = 0; i < g_nMainMenuCount; ++i) {
            if (g_aMainMenu[i].nKind == HMENU_ITEM)
                ids[Frame()->GetAction(g_aMainMenu[i].nId)] = g_aMainMenu[i].nId;
        }
        for (UINT nId = ID_FILE_MRU_FILE1; nId <= ID_FILE_MRU_FILE4; ++nId)
            ids[Frame()->GetAction(nId)] = nId;
        std::vector<HMenuCommand> commands;
        std::function<void(QMenu*, const QString&)> walk = [&](QMenu* pMenu, const QString& strPath) {
            for (QAction* pAction : pMenu->actions()) {
                const QString strText = strPath + pAction->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
                if (pAction->menu()) {
                    walk(pAction->menu(), strText + QStringLiteral(" > "));
                } else if (!pAction->isSeparator()) {
                    const auto it = ids.find(pAction);
                    // The placeholder of the recent files is never a command.
                    if (it == ids.end()) {
                        EXPECT_FALSE(pAction->isEnabled()) << "a menu item without a command: " << strText.toStdString();
                        continue;
                    }
                    commands.push_back({it->second, strText, pAction, pMenu});
                }
            }
        };
        for (QAction* pTop : Frame()->menuBar()->actions()) {
            if (pTop->menu())
                walk(pTop->menu(), pTop->text().remove(QLatin1Char('&')) + QStringLiteral(" > "));
        }
        return commands;
    }

    // Opens the menu as a user would (the menu brings its items up to date), then picks the item.
    static bool Pick(const HMenuCommand& command)
    {
        emit command.pMenu->aboutToShow();
        if (!command.pAction->isEnabled() || !command.pAction->isVisible())
            return false;
        command.pAction->trigger();
        return true;
    }

    // Runs every command on the open image and checks what each did.
    void RunEveryCommand(const char* pszImage)
    {
        SCOPED_TRACE(pszImage);
        const std::vector<HMenuCommand> commands = MenuCommands();
        // Every item of the menu table is in the menu bar; the view takes Auto Vote out of the
        // Item menu while the radio has no vote function.
        for (int i = 0; i < g_nMainMenuCount; ++i) {
            const UINT nId = g_aMainMenu[i].nId;
            if (g_aMainMenu[i].nKind == HMENU_ITEM && nId != ID_ITEM_GROUP_VOTE) {
                EXPECT_TRUE(std::any_of(commands.begin(), commands.end(), [nId](const HMenuCommand& c) { return c.nId == nId; }))
                    << g_aMainMenu[i].pszText;
            }
        }
        for (const HMenuCommand& command : commands) {
            if (KindOf(command.nId) != LATER)
                RunCommand(command);
        }
        for (const HMenuCommand& command : commands) {
            if (KindOf(command.nId) == LATER)
                RunExitAnsweredCancel(command);
        }
    }

    void RunCommand(const HMenuCommand& command)
    {
        RunChecked(command.nId, command.strPath, command.pAction, [&] {
            bool bRan = Pick(command);
            if (bRan && KindOf(command.nId) == TOGGLE)
                bRan = Pick(command);
            return bRan;
        });
    }

    // Runs a command the way run does it (false: it could not be run) and checks what it did.
    void RunChecked(UINT nId, const QString& strWhat, const QAction* pAction, const std::function<bool()>& run)
    {
        SCOPED_TRACE(strWhat.toStdString());
        const HImage before = Committed();
        const BOOL bModified = g_bModified;
        const BOOL bSerialWrite = g_bSerialWrite;
        const int nFileDialogs = m_fileDialogs.Count();
        const int nHelp = m_nHelpRequests;
        m_messages.Clear();
        const HKind kind = KindOf(nId);
        bool bRan = false;
        const bool bChecked = pAction && pAction->isChecked();
        QStringList titles;
        {
            HCancelEveryWindow cancel(strWhat);
            Frame()->GetView()->GetGrid().setFocus();
            bRan = run();
            titles = cancel.Titles();
        }
        if (!bRan) {
            EXPECT_TRUE(titles.isEmpty()) << "a disabled item opened a window";
        } else {
            switch (kind) {
            case ONE_WINDOW: EXPECT_EQ(titles.size(), 1) << titles.join(QStringLiteral(", ")).toStdString(); break;
            case FILE_DIALOG: EXPECT_EQ(m_fileDialogs.Count(), nFileDialogs + 1); break;
            case HELP: EXPECT_EQ(m_nHelpRequests, nHelp + 1); break;
            case TOGGLE: EXPECT_EQ(pAction && pAction->isChecked(), bChecked); break;
            case RECENT:
            case NOTHING: EXPECT_TRUE(titles.isEmpty()); break;
            default: break;
            }
            // Without a radio the user is told so; a paste over a channel asks first; no other
            // command has anything to say here.
            if (kind == RADIO) {
                EXPECT_GE(m_messages.Count(), 1);
            } else if (kind != CLIPBOARD) {
                EXPECT_EQ(m_messages.Count(), 0) << m_messages.Texts().join(QStringLiteral(" / ")).toStdString();
            }
        }
        EXPECT_EQ(g_bModified, bModified);
        EXPECT_EQ(g_bSerialWrite, bSerialWrite);
        EXPECT_EQ(Frame()->GetToolBar()->isVisible(), true);
        EXPECT_EQ(Frame()->statusBar()->isVisible(), true);
        // A Download readies the image for the radio first, whether or not one answers.
        if (nId != ID_RADIO_DOWNLOAD && nId != ID_DOWNLOAD) {
            EXPECT_EQ(FirstDifference(Committed(), before), -1);
        }
    }

    // Every key of the main window, pressed in the channel grid as a dealer would.
    void PressEveryKey()
    {
        // Untitled again (a recent file of the menu walk gave the document its path), so that
        // Save asks for a name.
        Open(Committed());
        for (int i = 0; i < g_nAcceleratorCount; ++i) {
            const HAccelDef& def = g_aAccelerators[i];
            const QKeyCombination key = QKeySequence(QString::fromLatin1(def.pszKey))[0];
            RunChecked(def.nId, QString::fromLatin1(def.pszKey), Frame()->GetAction(def.nId), [&] {
                // The window a closed dialog leaves behind becomes active again, as on a desktop.
                Frame()->activateWindow();
                if (!QTest::qWaitForWindowActive(Frame()))
                    return false;
                QTest::keyClick(&Frame()->GetView()->GetGrid(), key.key(), key.keyboardModifiers());
                return true;
            });
        }
    }

    // Exit with a changed image, and Cancel at the save question: the program stays as it was.
    void RunExitAnsweredCancel(const HMenuCommand& command)
    {
        SCOPED_TRACE(command.strPath.toStdString());
        const HImage before = Committed();
        g_bModified = TRUE;
        m_messages.Clear();
        m_messages.Answer(IDCANCEL);
        ASSERT_TRUE(Pick(command));
        EXPECT_EQ(m_messages.Count(), 1);
        EXPECT_TRUE(Frame()->isVisible());
        EXPECT_EQ(FirstDifference(Committed(), before), -1);
        g_bModified = FALSE;
    }

    // Every menu item is offered but for those the radio's rules turn off on the open image;
    // nothing is grey for want of being built.
    void ExpectMenuState(bool bVoteMenu, bool bPaging)
    {
        const BYTE* pImage = Doc()->GetMemoryImage();
        HHardwareData hardware;
        hardware.Load(pImage);
        HOptionData option;
        option.Load(pImage);
        const int nProduct = hardware.GetData(HHardwareData::PRODUCT_TYPE);
        const int nDisplay = hardware.GetData(nProduct > 1 ? HHardwareData::DISPLAY_HANDHELD : HHardwareData::DISPLAY_MOBILE);
        const int nUnit = option.GetData(HOptionData::OPTION_UNIT);
        const bool bFullUnit = nUnit == 1 || nUnit == 3 || nUnit == 777;
        const bool bFiveTone = Frame()->GetSignallingType() == HSignallingTypeData::TYPE_5TONE;
        const std::map<UINT, bool> rules = {
            {ID_COMMON_VOTE_MENU, bVoteMenu},
            {ID_SIGNALLING_PAGING_CODE, bPaging},
            {32798, !bFiveTone}, {32799, !bFiveTone}, {32800, !bFiveTone}, {32801, !bFiveTone},
            {32802, bFiveTone}, {32803, bFiveTone}, {32804, bFiveTone}, {32806, bFiveTone}, {32807, bFiveTone},
            // Column groups: TAG needs a display, Encr and the DTMF ANI monitor the option unit,
            // and the external microphone column is never shown.
            {ID_ITEM_GROUP_FIRST + 2, nDisplay != 0},
            {ID_ITEM_GROUP_FIRST + 11, bFullUnit || nUnit == 6},
            {ID_ITEM_GROUP_FIRST + 13, nUnit != 265},
            {ID_ITEM_GROUP_FIRST + 17, false},
            {ID_ITEM_GROUP_FIRST + 18, bFullUnit || nProduct == 1},
        };
        for (const HMenuCommand& command : MenuCommands()) {
            emit command.pMenu->aboutToShow();
            if (KindOf(command.nId) == RECENT || command.nId == ID_RADIO_MAINTENANCE)
                continue;
            const auto it = rules.find(command.nId);
            const bool bExpected = it == rules.end() || it->second;
            EXPECT_EQ(command.pAction->isEnabled() && command.pAction->isVisible(), bExpected) << command.strPath.toStdString();
        }
        // Maintenance needs a service interface, which a plain cable is not.
        QAction* pMaintenance = Frame()->GetAction(ID_RADIO_MAINTENANCE);
        ASSERT_NE(pMaintenance, nullptr);
        EXPECT_FALSE(pMaintenance->isVisible());
    }

    // The other signalling system's defaults, as Signalling Type would write them.
    void SwitchSignalling()
    {
        const int nType = Frame()->GetSignallingType() == HSignallingTypeData::TYPE_5TONE ? HSignallingTypeData::TYPE_2TONE
                                                                                         : HSignallingTypeData::TYPE_5TONE;
        const QString strPath = File(QStringLiteral("switched.Q71"));
        HImage image = Committed();
        HSignallingTypeData type;
        type.Load(image.data());
        type.SetData(HSignallingTypeData::SIGNALLING_TYPE, nType);
        type.Save(image.data());
        Open(image);
        ASSERT_EQ(Frame()->GetSignallingType(), nType);
    }

    QFont m_savedFont;
    std::unique_ptr<HTestPty> m_pPty;
    HTimingScale m_scale{0.05};
    int m_nHelpRequests = 0;
};

TEST_F(CMainFrameMenuSmokeTest, EveryCommandOnAVhfMobileInBothSignallingSystems)
{
    Open(BinImage("defaultV.q71"));
    // A plain mobile without an option unit has no paging.
    ExpectMenuState(false, false);
    RunEveryCommand("VHF mobile");
    SwitchSignalling();
    ExpectMenuState(false, false);
    RunEveryCommand("VHF mobile, the other signalling system");
    PressEveryKey();
}

TEST_F(CMainFrameMenuSmokeTest, EveryCommandOnAUhfHandheldAndTheAusCbImage)
{
    HImage handheld = BinImage("defaultUA.q71");
    HHardwareData hardware;
    hardware.Load(handheld.data());
    hardware.SetData(HHardwareData::PRODUCT_TYPE, HHardwareData::PRODUCT_HANDHELD);
    hardware.Save(handheld.data());
    Open(handheld);
    ExpectMenuState(false, true);
    RunEveryCommand("UHF handheld");

    HImage ausCb = BinImage("AUS_CB_DEF.Q71");
    HMarketingData marketing;
    marketing.Load(ausCb.data());
    // The vote menu comes with firmware 1.47 and the radio type of market 8.
    const bool bVote = marketing.GetData(HMarketingData::FIRMWARE_VERSION) >= 147 &&
                       marketing.GetData(HMarketingData::CUSTOMIZE_CODE) == 7;
    Open(ausCb);
    ASSERT_TRUE(Frame()->IsAusCbModel());
    ExpectMenuState(bVote, false);
    RunEveryCommand("AUS CB");
}

}  // namespace
