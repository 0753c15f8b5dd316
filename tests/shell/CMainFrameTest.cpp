// The main frame: the settings commands' common path, the menu state rules, the Hardware
// command's new image, closing, the idle prompt and the help requests.
#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <iterator>

#include "HAboutDialog.h"
#include "HChannels.h"
#include "HConfigurationDialog.h"
#include "HCommonSheets.h"
#include "HDirectChDialog.h"
#include "HEmergencyDialog.h"
#include "HFrontPanelDialog.h"
#include "HKeyFuncDialog.h"
#include "HOptionDialog.h"
#include "HPowerSavingDialog.h"
#include "HScanDialog.h"
#include "HDialog.h"
#include "HHardwareData.h"
#include "HHardwareDialog.h"
#include "HHelpService.h"
#include "HImageMap.h"
#include "HItemCombo.h"
#include "HMainMenu.h"
#include "HOptionData.h"
#include "HShellTestSupport.h"
#include "HSignallingTypeData.h"
#include "HSignallingTypeDialog.h"
#include "HViewMessages.h"

namespace {

// A settings dialog of the tests' own: one check box kept in an image byte no command touches.
constexpr int kStoredByte = MEMORY_IMAGE_SIZE - 2;
constexpr int IDC_TEST_CHECK = 3001;
// The buttons carry IDOK and IDCANCEL, the ids by which the tests find and click them.
const HControlDef kTestControls[] = {
    {IDC_TEST_CHECK, HCTL_CHECK, "&Test", 7, 7, 80, 10, 0},
    {IDOK, HCTL_BUTTON, "OK", 7, 24, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 64, 24, 50, 14, 0},
};
const HDialogTemplate kTestTemplate = {901, "Test", 120, 44, kTestControls, static_cast<int>(std::size(kTestControls))};

// The value travels from the image to m_bValue, from there to the check box, and back the same
// way. Only StoreData writes to the image, so the stored byte tells whether the dialog was really
// accepted.
class HTestSettingsDialog : public HDialog {
public:
    explicit HTestSettingsDialog(BYTE* pImage) : HDialog(kTestTemplate, pImage) {}

protected:
    // Any nonzero byte counts as checked, while StoreData writes exactly 1 or 0.
    void AcquireData() override { m_bValue = GetMainMemory()[kStoredByte] != 0; }
    void SetDataCheck() override { SetCheck(IDC_TEST_CHECK, m_bValue); }
    void SaveDataCheck() override { m_bValue = IsChecked(IDC_TEST_CHECK); }
    void StoreData() override { GetMainMemory()[kStoredByte] = m_bValue ? 1 : 0; }

private:
    BOOL m_bValue = FALSE;
};

// Reads the tag from the image itself and not from the view's channels, so a test can tell a
// committed edit from one that only the view knows. Trimming keeps blanks around the tag out of
// the comparison.
QString ChannelTag(const BYTE* pImage, int nChannel)
{
    HChannels channels;
    channels.Load(pImage);
    return channels.GetChannelText(nChannel, CH_TAG).trimmed();
}

// Loads the channels into an object of its own, changes one tag and saves them back. The view's
// channels are not told, so the view shows the new tag only after it has loaded the image again.
void SetChannelTag(BYTE* pImage, int nChannel, const QString& strTag)
{
    HChannels channels;
    channels.Load(pImage);
    channels.SetChannelText(nChannel, CH_TAG, strTag);
    channels.Save(pImage);
}

class CMainFrameTest : public HShellTest {
protected:
    void SetUp() override
    {
        HShellTest::SetUp();
        AddDefaultFiles();
    }

    // Boxes raised during the start are cleared, so the tests can compare the exact list of
    // messages that follow.
    void Start(std::vector<HPortInfo> aPorts = {})
    {
        ASSERT_TRUE(StartApp({}, std::move(aPorts)));
        m_messages.Clear();
    }

    // A runner for any settings command: the test dialog, with the user's answer, after the
    // runner itself changed channel 1 in the image behind the view's back.
    void RunTestDialogOn(UINT nId, bool bOk)
    {
        // bOk is captured by value because the runner is called after this function has returned.
        Frame()->SetDialogRunner(nId, [bOk](CMainFrame&, BYTE* pImage) {
            SetChannelTag(pImage, 1, QStringLiteral("BEHIND"));
            HTestSettingsDialog dialog(pImage);
            // The zero timer fires inside the event loop of DoModal, when the dialog is up and
            // still alive; that is why a reference to the local dialog is enough. Without the
            // timer nobody would press a button and DoModal would not return.
            QTimer::singleShot(0, &dialog, [&dialog, bOk] {
                if (bOk)
                    dialog.GetButton(IDC_TEST_CHECK)->click();
                // The click on the check box toggles it. The tests start from a stored byte of 0,
                // so OK leaves 1 and Cancel leaves 0.
                dialog.GetButton(bOk ? IDOK : IDCANCEL)->click();
            });
            HDialogRun run;
            run.nResult = dialog.DoModal();
            return run;
        });
    }
};

TEST_F(CMainFrameTest, ASettingsCommandCommitsTheViewRunsTheDialogAndMarksTheImageOnlyOnOk)
{
    Start();
    struct Case {
        const char* pszName;
        UINT nId;
        bool bOk;
        BOOL bModifiedBefore;
        BOOL bModified;
        bool bViewReloaded;
    };
    // Both families commit the view before the dialog and mark the image only on OK; a mark set
    // before survives Cancel. They differ on Cancel: the Common command reloads the view even
    // then, the Signalling command only on OK.
    const Case cases[] = {
        {"Common, OK", ID_COMMON_MISC, true, FALSE, TRUE, true},
        {"Common, Cancel", ID_COMMON_MISC, false, FALSE, FALSE, true},
        {"Common, Cancel, modified before", ID_COMMON_MISC, false, TRUE, TRUE, true},
        {"Signalling, OK", 32793, true, FALSE, TRUE, true},
        {"Signalling, Cancel", 32793, false, FALSE, FALSE, false},
        {"Signalling, Cancel, modified before", 32793, false, TRUE, TRUE, false},
    };
    CQD71View* pView = Frame()->GetView();
    BYTE* pImage = Doc()->GetMemoryImage();
    int nCase = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Each case types a different tag, TYPED1, TYPED2 and so on, so a tag left in the image by
        // an earlier case cannot pass for a commit.
        const QString strTyped = QStringLiteral("TYPED%1").arg(++nCase);
        pImage[kStoredByte] = 0;
        // The view is loaded from the image first and the flag is set afterwards, so each case
        // starts with view and image in step and with the flag it asks for.
        SendViewMessage(pView, WM_LOADDATA);
        g_bModified = c.bModifiedBefore;
        // An edit in the view that the image has not seen yet.
        pView->GetChannels().SetChannelText(0, CH_TAG, strTyped);
        ASSERT_NE(ChannelTag(pImage, 0), strTyped);

        RunTestDialogOn(c.nId, c.bOk);
        // The state of the action must be refreshed before it is triggered, since Qt ignores a
        // trigger on a disabled action.
        Frame()->UpdateCommandUI();
        ASSERT_TRUE(Frame()->GetAction(c.nId)->isEnabled());
        Frame()->GetAction(c.nId)->trigger();

        // This holds after Cancel as well, because the view's edit is committed before the dialog
        // opens and is not taken back.
        EXPECT_EQ(ChannelTag(pImage, 0), strTyped);
        EXPECT_EQ(pImage[kStoredByte], c.bOk ? 1 : 0);
        EXPECT_EQ(g_bModified, c.bModified);
        // The runner put BEHIND into the image only. Finding it in the view's channels therefore
        // proves a reload after the dialog.
        EXPECT_EQ(pView->GetChannels().GetChannelText(1, CH_TAG).trimmed() == QStringLiteral("BEHIND"), c.bViewReloaded);
        Frame()->SetDialogRunner(c.nId, {});
        // Puts the old tag back into the image. The next case loads the view from it, and a
        // leftover BEHIND would look like a reload there.
        SetChannelTag(pImage, 1, QStringLiteral("CH-002"));
    }
}

TEST_F(CMainFrameTest, TheVoteMenuNeedsFirmware147AndMarketType8)
{
    Start();
    // The runner does nothing and is not called: the test only asks whether the command is
    // enabled.
    Frame()->SetDialogRunner(ID_COMMON_VOTE_MENU, [](CMainFrame&, BYTE*) { return HDialogRun{}; });
    struct Case {
        int nFirmware;
        int nMarket;
        BOOL bEnabled;
    };
    // The firmware is a lower limit, so 147 and 200 both pass, while the market type must be
    // exactly 8: 7 and 9 are both refused with firmware 147.
    for (const Case& c : {Case{146, 8, FALSE}, Case{147, 7, FALSE}, Case{147, 8, TRUE}, Case{200, 8, TRUE}, Case{147, 9, FALSE}}) {
        g_nFirmwareVersion = c.nFirmware;
        g_nMarketType = c.nMarket;
        EXPECT_EQ(Frame()->IsCommandEnabled(ID_COMMON_VOTE_MENU), c.bEnabled) << c.nFirmware << " " << c.nMarket;
    }
}

TEST_F(CMainFrameTest, SignallingItemsFollowTheImagesSignallingTypeAndPagingTheOptionUnit)
{
    Start();
    // Every id of the signalling range gets an empty runner, so the answers below depend on the
    // image's data and not on which commands have a dialog.
    for (UINT nId = ID_SIGNALLING_TYPE; nId <= 32807; ++nId)
        Frame()->SetDialogRunner(nId, [](CMainFrame&, BYTE*) { return HDialogRun{}; });
    const UINT aFiveTone[] = {32802, 32803, 32804, 32806, 32807};
    const UINT aTwoTone[] = {32798, 32799, 32800, 32801};
    const UINT aAlways[] = {32791, 32793, 32794, 32795};
    BYTE* pImage = Doc()->GetMemoryImage();
    // A mobile with the option unit 1, so paging is possible.
    HOptionData option;
    option.Load(pImage);
    option.SetData(HOptionData::OPTION_UNIT, 1);
    option.Save(pImage);

    for (int nType : {HSignallingTypeData::TYPE_5TONE, HSignallingTypeData::TYPE_2TONE}) {
        SCOPED_TRACE(nType);
        HSignallingTypeData type;
        type.Load(pImage);
        type.SetData(HSignallingTypeData::SIGNALLING_TYPE, nType);
        type.Save(pImage);
        // The type was saved to the image directly, so the view has to load it. The assertion
        // after this makes sure that the frame follows the new type before its items are judged.
        SendViewMessage(Frame()->GetView(), WM_LOADDATA);
        ASSERT_EQ(Frame()->GetSignallingType(), nType);
        // Five-tone items are on for type 0 and two-tone items for type 1, so exactly one of the
        // two groups is enabled in each round.
        for (UINT nId : aFiveTone)
            EXPECT_EQ(Frame()->IsCommandEnabled(nId), nType == 0) << nId;
        for (UINT nId : aTwoTone)
            EXPECT_EQ(Frame()->IsCommandEnabled(nId), nType == 1) << nId;
        for (UINT nId : aAlways)
            EXPECT_TRUE(Frame()->IsCommandEnabled(nId)) << nId;
        EXPECT_TRUE(Frame()->IsCommandEnabled(ID_SIGNALLING_PAGING_CODE));
    }

    struct Case {
        int nProductType;
        int nOptionUnit;
        BOOL bPaging;
    };
    // With product type 0 the option unit decides, and not simply by being nonzero: 1, 3 and 777
    // allow paging, 0 and 265 do not. With product type 1 paging is possible even with option unit
    // 0.
    const Case cases[] = {{0, 0, FALSE}, {0, 1, TRUE}, {0, 3, TRUE}, {0, 777, TRUE}, {0, 265, FALSE}, {1, 0, TRUE}};
    for (const Case& c : cases) {
        HHardwareData hardware;
        hardware.Load(pImage);
        hardware.SetData(HHardwareData::PRODUCT_TYPE, c.nProductType);
        hardware.Save(pImage);
        option.Load(pImage);
        option.SetData(HOptionData::OPTION_UNIT, c.nOptionUnit);
        option.Save(pImage);
        // The view is not reloaded here, so the answer must follow the hardware and option data in
        // the image at once.
        EXPECT_EQ(Frame()->IsCommandEnabled(ID_SIGNALLING_PAGING_CODE), c.bPaging) << c.nProductType << " " << c.nOptionUnit;
    }
}

TEST_F(CMainFrameTest, TheSignallingTypeCommandFollowsTheTypeChosen)
{
    Start();
    BYTE* pImage = Doc()->GetMemoryImage();
    SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
    const int nBefore = Frame()->GetSignallingType();
    const int nOther = nBefore == 0 ? 1 : 0;
    // The handler is set up before the command, because OnCommand stays in the modal loop until
    // the dialog closes.
    WhenModal<HSignallingTypeDialog>([&](HSignallingTypeDialog* p) {
        HItemCombo* pCombo = p->GetCombo(HSignallingTypeDialog::IDC_SIGNALLING_TYPE);
        const int nIndex = pCombo->FindItemData(nOther);
        ASSERT_GE(nIndex, 0);
        pCombo->setCurrentIndex(nIndex);
        // Qt sends activated only when the user picks an item. After setCurrentIndex it has to be
        // emitted by hand, or the dialog would not notice the choice.
        emit pCombo->activated(nIndex);
        p->GetButton(IDOK)->click();
    });
    Frame()->OnCommand(ID_SIGNALLING_TYPE);
    // The choice must arrive in two places: in the type the frame reports, and in the image, which
    // is read afresh below.
    EXPECT_EQ(Frame()->GetSignallingType(), nOther);
    HSignallingTypeData type;
    type.Load(pImage);
    EXPECT_EQ(type.GetData(HSignallingTypeData::SIGNALLING_TYPE), nOther);
    EXPECT_TRUE(g_bModified);
}

TEST_F(CMainFrameTest, AHardwareModelChangeCancelledAtTheSaveQuestionStoresNothing)
{
    Start();
    BYTE* pImage = Doc()->GetMemoryImage();
    // A mark in a byte that the dialog does not edit. If a cancelled change had replaced the image
    // after all, the comparison with the earlier copy would show it.
    pImage[kStoredByte] = 0x5C;
    g_bModified = TRUE;
    // The view is committed before the copy is taken, so that what it still holds does not later
    // count as a change made by the command.
    SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
    const HImage before = DocumentImage(Doc());

    auto pickBand = [](HHardwareDialog* p, int nBand) {
        // The ids of the combo boxes follow the hardware field numbers, so the box of a field is
        // the first id plus the field.
        HItemCombo* pCombo = p->GetCombo(static_cast<int>(HHardwareDialog::IDC_COMBO_FIRST) + static_cast<int>(HHardwareData::BAND));
        const int nIndex = pCombo->FindItemData(nBand);
        ASSERT_GE(nIndex, 0);
        pCombo->setCurrentIndex(nIndex);
        emit pCombo->activated(nIndex);
    };
    bool bStayedOpen = false;
    WhenModal<HHardwareDialog>([&](HHardwareDialog* p) {
        pickBand(p, 2);
        // The answer is queued before the click, because the save question opens and closes inside
        // that click.
        m_messages.Answer(IDCANCEL);
        p->GetButton(IDOK)->click();
        // Read right after the click: Cancel at the save question goes back to the hardware
        // dialog. It must then be closed with its own Cancel button, or the command would not
        // return.
        bStayedOpen = p->isVisible();
        p->GetButton(IDCANCEL)->click();
    });
    Frame()->OnCommand(ID_COMMON_HARDWARE);
    EXPECT_TRUE(bStayedOpen);
    EXPECT_EQ(m_messages.Texts(), QStringList{MessageText(146)});
    EXPECT_EQ(FirstDifference(DocumentImage(Doc()), before), -1);
    EXPECT_TRUE(g_bModified);

    // "No": the new image of the band replaces the old one, and it is no change of the user's.
    m_messages.Clear();
    WhenModal<HHardwareDialog>([&](HHardwareDialog* p) {
        pickBand(p, 2);
        m_messages.Answer(IDNO);
        p->GetButton(IDOK)->click();
    });
    Frame()->OnCommand(ID_COMMON_HARDWARE);
    HHardwareData hardware;
    // pImage was fetched before the image was replaced and is used again here, so the test also
    // relies on the new image being put into the same memory.
    hardware.Load(pImage);
    EXPECT_EQ(hardware.GetData(HHardwareData::BAND), 2);
    // The flag was still TRUE before the command, so FALSE shows that taking over the new image
    // clears it.
    EXPECT_FALSE(g_bModified);
    EXPECT_EQ(Frame()->GetView()->GetHardware().GetData(HHardwareData::BAND), 2);
}

TEST_F(CMainFrameTest, ClosingAlwaysAsksTheSaveQuestionAndCancelKeepsTheProgramRunning)
{
    Start();
    // Printing makes no difference to the save question, which is why both states are run with the
    // same expectations.
    for (BOOL bPrinting : {FALSE, TRUE}) {
        SCOPED_TRACE(bPrinting);
        m_messages.Clear();
        g_bPrinting = bPrinting;
        g_bModified = TRUE;
        m_messages.Answer(IDCANCEL);
        Frame()->close();
        EXPECT_EQ(m_messages.Texts(), QStringList{MessageText(146)});
        EXPECT_TRUE(Frame()->isVisible());
        EXPECT_TRUE(g_bModified);
    }
    g_bPrinting = FALSE;
    m_messages.Clear();
    // With No the same question appears once more, but this time the window closes.
    m_messages.Answer(IDNO);
    Frame()->close();
    EXPECT_FALSE(Frame()->isVisible());
    EXPECT_EQ(m_messages.Texts(), QStringList{MessageText(146)});
}

TEST_F(CMainFrameTest, APortKindDecidesTheClosingNoteAndTheMaintenanceItem)
{
    struct Case {
        const char* pszDescription;
        int nProductType;
        BOOL bPrinting;
        bool bNote;
        bool bMaintenance;
    };
    // The closing note needs a UIA-4 port, product type 0 or 1 and no printing in progress. The
    // maintenance item depends on the port alone: it shows for both Special kinds, so UIA-4
    // Special gives the note and the item, UIA-6 Special only the item.
    const Case cases[] = {
        {"USB Serial Port", 0, FALSE, false, false},
        {"UIA-4", 0, FALSE, true, false},
        {"UIA-4", 1, FALSE, true, false},
        {"UIA-4", 2, FALSE, false, false},
        {"UIA-4", 0, TRUE, false, false},
        {"UIA-4 Special", 0, FALSE, true, true},
        {"UIA-6", 0, FALSE, false, false},
        {"UIA-6 Special", 1, FALSE, false, true},
    };
    constexpr int kCom = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszDescription << " type " << c.nProductType << " printing " << c.bPrinting);
        ClearFolder();
        AddDefaultFiles();
        // The port number must be in the settings file before Start, as the program takes it over
        // while starting; the assertion on g_nComPort confirms that it did.
        HProfile::WritePrivateProfileString(QStringLiteral("Initialize"), QStringLiteral("COM_PORT"), QString::number(kCom), Ini());
        // Lives for one case only and stands in for COM port 5. Its device name goes into the port
        // list with the description under test.
        HTestPty pty(m_dir.Path(), kCom);
        ASSERT_FALSE(pty.Device().isEmpty());
        Start({{pty.Device(), QString::fromUtf8(c.pszDescription), QString()}});
        ASSERT_EQ(g_nComPort, kCom);

        Frame()->UpdateCommandUI();
        EXPECT_EQ(Frame()->GetAction(ID_RADIO_MAINTENANCE)->isVisible(), c.bMaintenance);

        HHardwareData hardware;
        hardware.Load(Doc()->GetMemoryImage());
        hardware.SetData(HHardwareData::PRODUCT_TYPE, c.nProductType);
        // The product type is put straight into the image without setting g_bModified. The
        // expected messages hold the note or nothing, so no save question may appear.
        hardware.Save(Doc()->GetMemoryImage());
        g_bPrinting = c.bPrinting;
        Frame()->close();
        EXPECT_FALSE(Frame()->isVisible());
        EXPECT_EQ(m_messages.Texts(), c.bNote ? QStringList{MessageText(61458)} : QStringList{});
        if (c.bNote) {
            EXPECT_EQ(m_messages.Boxes().front().style & MB_ICONMASK, MB_ICONINFORMATION);
        }
        g_bPrinting = FALSE;
        // The program is shut down at the end of each case, because the next one starts it again
        // with another port.
        m_pApp->ExitInstance();
    }
}

TEST_F(CMainFrameTest, TheIdlePromptLeavesOutTheDcsKeyOnGroupZeroOfTheAusCbModel)
{
    Start();
    EXPECT_EQ(Frame()->GetMessageText(), MessageText(57345));
    HImage image = DefaultImage(0);
    // Only the region byte is changed in the default image, so the other prompt must come from the
    // region and not from different channel data.
    image[HImageMap::REGION_CODE] = HImageMap::REGION_AUS_CB;
    const QString strPath = File(QStringLiteral("auscb.Q71"));
    WriteBytes(strPath, image);
    ASSERT_TRUE(Doc()->OpenImageFile(strPath));
    // The same request, 57345, is sent both times. The frame itself replaces it by 57351 for this
    // model, and printing brings the plain prompt back.
    Frame()->OnSetMessageString(57345);
    EXPECT_EQ(Frame()->GetMessageText(), MessageText(57351));
    g_bPrinting = TRUE;
    Frame()->OnSetMessageString(57345);
    EXPECT_EQ(Frame()->GetMessageText(), MessageText(57345));
}

TEST_F(CMainFrameTest, HelpRequestsOpenTheHelpFileExceptForDialogsWithoutATopic)
{
    Start();
    std::vector<std::pair<QString, UINT>> requests;
    // The hook keeps a reference to the local list, so it has to be removed again before the test
    // ends.
    HPlatform::SetHelpHook([&](const QString& strFile, UINT nId) { requests.emplace_back(strFile, nId); });
    struct Case {
        DWORD dwData;
        UINT nCmd;
        bool bOpened;
        UINT nContext;
    };
    // A dialog's request is 0x20000 plus its number. Dialogs 128, 175 and 196 open nothing, while
    // 101 and 138 pass their full value on as the context. Command 11 opens the file with context
    // 0, and 5000 arrives unchanged.
    const Case cases[] = {
        {0, 11, true, 0},
        {0x20000 + 128, 1, false, 0},
        {0x20000 + 175, 1, false, 0},
        {0x20000 + 196, 1, false, 0},
        {0x20000 + 101, 1, true, 0x20000 + 101},
        {0x20000 + 138, 1, true, 0x20000 + 138},
        {5000, 1, true, 5000},
    };
    for (const Case& c : cases) {
        requests.clear();
        Frame()->WinHelp(c.dwData, c.nCmd);
        // ASSERT and not EXPECT, because the lines below read the first entry of the list.
        ASSERT_EQ(requests.size(), c.bOpened ? 1u : 0u) << std::hex << c.dwData;
        if (c.bOpened) {
            EXPECT_EQ(requests[0].first, g_strHelpPath);
            EXPECT_EQ(requests[0].second, c.nContext);
        }
    }
    requests.clear();
    Frame()->OnCommand(ID_HELP_GET_STARTED);
    Frame()->OnCommand(ID_HELP_INDEX_BUTTON);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].second, 98417u);
    EXPECT_EQ(requests[1].second, 0u);
    EXPECT_EQ(g_strHelpPath, m_dir.File(QStringLiteral("QD71WIN.chm")));
    HPlatform::SetHelpHook(nullptr);
}

TEST_F(CMainFrameTest, RecentFilesAppearNewestFirstInTheFileMenuAndOpenFromThere)
{
    Start();
    const QString strFirst = File(QStringLiteral("first.Q71"));
    // The ampersand in the name matters: in a Qt menu text a single one marks the shortcut letter,
    // so the frame must double it to make it visible.
    const QString strSecond = File(QStringLiteral("second & more.Q71"));
    WriteBytes(strFirst, MarkedImage(1));
    WriteBytes(strSecond, MarkedImage(2));
    ASSERT_TRUE(Doc()->OpenImageFile(strFirst));
    ASSERT_TRUE(Doc()->OpenImageFile(strSecond));
    Frame()->UpdateCommandUI();
    // The file opened last is number 1. Its own ampersand is doubled, while the one before the
    // number stays single as the shortcut mark.
    EXPECT_EQ(Frame()->GetAction(ID_FILE_MRU_FILE1)->text(), QStringLiteral("&1 ") + File(QStringLiteral("second && more.Q71")));
    EXPECT_EQ(Frame()->GetAction(ID_FILE_MRU_FILE1 + 1)->text(), QStringLiteral("&2 ") + strFirst);
    EXPECT_FALSE(Frame()->GetAction(ID_FILE_MRU_FILE1 + 2)->isVisible());
    // The second entry opens the older file, which then moves to the top of the list.
    Frame()->GetAction(ID_FILE_MRU_FILE1 + 1)->trigger();
    EXPECT_EQ(DocumentImage(Doc()), MarkedImage(1));
    EXPECT_EQ(m_pApp->GetRecentFiles().GetAt(0), strFirst);
}

}  // namespace

namespace {

TEST_F(CMainFrameTest, TitlesShowWithoutThePaddingOfTheirStrings)
{
    Start();
    // The program's title keeps its 336 blanks in the string table; the title bar shows none.
    const QString strTitle = LoadStringById(128);
    // Makes sure that the string really has its blanks; without them the check of the window title
    // would prove nothing.
    ASSERT_EQ(strTitle, QStringLiteral("QD71Win for KM-610/620 Series") + QString(336, QLatin1Char(' ')));
    EXPECT_TRUE(Frame()->windowTitle().endsWith(QStringLiteral(" - QD71Win for KM-610/620 Series")))
        << Frame()->windowTitle().toStdString();
    ASSERT_NE(Frame()->windowHandle(), nullptr);
    // The native window's title is compared as well, since that is the one the window system
    // receives.
    EXPECT_EQ(Frame()->windowHandle()->title(), Frame()->windowTitle());

    // A dialog whose form caption ends in a blank.
    QString strCaption;
    QString strShown;
    WhenModal<HDialog>([&](HDialog* p) {
        // The raw caption and the shown title are both copied while the dialog exists. The checks
        // follow after the command has returned.
        strCaption = QString::fromUtf8(p->GetTemplate().pszCaption);
        strShown = p->windowTitle();
        // The call goes through QDialog, where reject is public. It is virtual, so an override of
        // the dialog still runs.
        static_cast<QDialog*>(p)->reject();
    });
    Frame()->OnCommand(ID_CHANNEL_GROUP);
    EXPECT_EQ(strCaption, QStringLiteral("Channel Allocation/Group "));
    EXPECT_EQ(strShown, QStringLiteral("Channel Allocation/Group"));
}

TEST_F(CMainFrameTest, CommonCommandsRunTheirOwnDialogOnTheImage)
{
    Start();
    struct Case {
        UINT nId;
        bool (*pfnIsItsDialog)(QWidget*);
    };
    const Case cases[] = {
        {ID_COMMON_OPTION, Is<HOptionDialog>},
        {ID_COMMON_SCANNING, Is<HScanDialog>},
        {ID_COMMON_POWER_SAVING, Is<HPowerSavingDialog>},
        {ID_COMMON_FRONT_PANEL, Is<HFrontPanelDialog>},
        {ID_COMMON_KEY_FUNCTION, Is<HKeyFuncDialog>},
        {ID_COMMON_EMERGENCY, Is<HEmergencyDialog>},
        {ID_COMMON_PASSWORD, Is<HPropertySheet>},
        {ID_COMMON_DSUB15, Is<HPropertySheet>},
        {ID_COMMON_DIRECT_CH, Is<HDirectChDialog>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nId);
        Frame()->UpdateCommandUI();
        ASSERT_TRUE(Frame()->IsCommandEnabled(c.nId));
        // Cancel comes first and OK second, each with the flag cleared, so a mark can only come
        // from the run being checked.
        for (const bool bOk : {false, true}) {
            SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
            const HImage before = DocumentImage(Doc());
            g_bModified = FALSE;
            bool bRightDialog = false;
            // Waits for any QDialog and not for the expected class. A wrong dialog is then
            // reported and closed too, instead of leaving the command waiting.
            WhenModal<QDialog>([&](QDialog* p) {
                bRightDialog = c.pfnIsItsDialog(p);
                if (bOk)
                    p->accept();
                else
                    p->reject();
            });
            Frame()->OnCommand(c.nId);
            EXPECT_TRUE(bRightDialog);
            // OK marks the image even though the test changed nothing in the dialog.
            EXPECT_EQ(g_bModified, bOk ? TRUE : FALSE);
            if (!bOk) {
                EXPECT_EQ(FirstDifference(DocumentImage(Doc()), before), -1);
            }
        }
    }
}

}  // namespace

namespace {

TEST_F(CMainFrameTest, ConfigureAndAboutRunTheirDialogsAndLeaveTheImageAlone)
{
    Start();
    // Commits the view before the copy is taken, so that only changes made by the two commands can
    // show up in the comparison at the end.
    SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
    const HImage before = DocumentImage(Doc());
    g_bModified = FALSE;
    Frame()->UpdateCommandUI();
    // The two flags prove that the handlers ran. Without them a command that opened no dialog
    // would pass, as it leaves the image alone too.
    bool bConfigure = false;
    WhenModal<HConfigurationDialog>([&](HConfigurationDialog* p) {
        bConfigure = true;
        p->GetButton(IDCANCEL)->click();
    });
    Frame()->OnCommand(ID_CONFIGURE);
    bool bAbout = false;
    WhenModal<HAboutDialog>([&](HAboutDialog* p) {
        bAbout = true;
        p->accept();
    });
    Frame()->OnCommand(ID_HELP_ABOUT);
    EXPECT_TRUE(bConfigure);
    EXPECT_TRUE(bAbout);
    EXPECT_FALSE(g_bModified);
    EXPECT_EQ(FirstDifference(DocumentImage(Doc()), before), -1);
}

}  // namespace
