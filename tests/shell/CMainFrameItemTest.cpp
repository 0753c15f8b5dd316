// The Item menu and the Visible dialog through the main window, the column choices and widths
// kept over a restart, and the Miscellaneous and DTMF/paging commands on the image.
#include <QAbstractButton>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "HChannels.h"
#include "HDtmfAniDialog.h"
#include "HDtmfCodeDialog.h"
#include "HDtmfSettingDialog.h"
#include "HFormatEdit.h"
#include "HGridTestImage.h"
#include "HHardwareData.h"
#include "HItemCombo.h"
#include "HItemVisibleDialog.h"
#include "HMainMenu.h"
#include "HMiscData.h"
#include "HMiscDialog.h"
#include "HOptionData.h"
#include "HPagingCodeDialog.h"
#include "HQdFlexgrid.h"
#include "HShellTestSupport.h"
#include "HViewMessages.h"

namespace {

// Adding a group number to this base gives the command id of that group's Item entry. The same
// number also indexes g_aItemVisible, offsets IDC_CHECK_FIRST in the Visible dialog and numbers
// the ITEM keys in the ini file: group 3 is kItem + 3, g_aItemVisible[3] and ITEM3.
constexpr UINT kItem = ID_ITEM_GROUP_FIRST;
// These are group numbers, not grid columns. Group 0 hides column 1, group 3 hides columns 4 and
// 5, and group 9 hides column 14, so the tests below name the two kinds of number separately.
constexpr int G_PRI = 0, G_TAG = 2, G_FREQUENCY = 3, G_SQUELCH = 9, G_ENCR = 11, G_PAGE = 13, G_EXT_MIC = 17, G_ANI_MONI = 18;

// The set-up leaves the program unstarted. Each test calls Start itself, puts a model into the
// document's image if it needs one, and may go through Restart to see what survives in the ini
// file.
class CMainFrameItemTest : public HShellTest {
protected:
    void SetUp() override
    {
        HShellTest::SetUp();
        AddDefaultFiles();
    }

    // ASSERT_TRUE needs a function returning void and leaves only that function. Restart uses this
    // helper for its second start too.
    void Start() { ASSERT_TRUE(StartApp()); }

    // The document's image replaced by a radio of this product type, display and option unit;
    // the view then shows it as after opening a file.
    void SetModel(int nProductType, int nDisplay, int nOptionUnit)
    {
        HGridTestImage::HRadio radio;
        radio.nProductType = nProductType;
        radio.nDisplay = nDisplay;
        radio.nOptionUnit = nOptionUnit;
        // Fields of the radio not set here keep the defaults of HRadio, so a test depends only on
        // the three values it passes.
        SetImage(HGridTestImage::MakeImage(radio));
    }
    void SetImage(const HGridTestImage::Image& image)
    {
        // The bytes are copied into the buffer the document already owns, so pointers from
        // GetMemoryImage stay good. The view is updated next and the command states after it,
        // because tests read the checks and enabled states of the actions straight after this
        // call.
        std::copy(image.begin(), image.end(), Doc()->GetMemoryImage());
        Frame()->GetView()->OnUpdate();
        Frame()->UpdateCommandUI();
    }

    // The action comes from the frame, not from the menu, so it is found even for an entry the
    // menu leaves out.
    QAction* Item(int nGroup) const { return Frame()->GetAction(kItem + static_cast<UINT>(nGroup)); }
    HQdFlexgrid& Grid() const { return Frame()->GetView()->GetGrid(); }

    // The Item popup of the View menu.
    QMenu* ItemMenu() const
    {
        // The menus are found by their captions, with the mnemonic ampersand as part of the text.
        // A changed caption ends in the null return, which the caller has to check before use.
        for (QAction* pTop : Frame()->menuBar()->actions()) {
            if (pTop->text() != QLatin1String("&View"))
                continue;
            for (QAction* p : pTop->menu()->actions())
                if (p->menu() && p->text() == QLatin1String("&Item"))
                    return p->menu();
        }
        return nullptr;
    }

    void Restart()
    {
        // The program is ended before its object is destroyed, and only then started again. Every
        // choice is set to 1 in between, so a 0 seen after the restart can only have come from the
        // ini file, not from the globals left in memory.
        EndApp();
        m_pApp.reset();
        for (int& n : g_aItemVisible)
            n = 1;
        Start();
    }
};

TEST_F(CMainFrameItemTest, TheItemMenuChecksAndEnablesItsEntriesByTheRadiosRules)
{
    Start();
    struct Case {
        const char* pszName;
        int nProductType, nDisplay, nOptionUnit;
        bool bTag, bEncr, bPage, bAniMonitor;  // enabled; a group the rules force shows its state
        bool bTagChecked, bEncrChecked, bAniMonitorChecked;
    };
    const Case cases[] = {
        {"mobile without display or option unit", 0, 0, 0, false, false, true, false, false, false, false},
        {"mobile with display and the encryption unit", 0, 1, HOptionData::UNIT_ENCRYPTION, true, true, true, true,
         true, true, true},
        {"mobile DTMF receiver with display and the 265 unit", 1, 1, HOptionData::UNIT_265, true, false, false, true,
         true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // The radio's rules can write into the choices: a model without display leaves the tag
        // group at 0. Without this reset, the first case would pass that 0 on to the second, which
        // expects the tag entry checked. Both resets stand before SetModel because its updates
        // work out the states checked below.
        for (int& n : g_aItemVisible)
            n = 1;
        Frame()->GetView()->SetTagColumnRequest(1);
        SetModel(c.nProductType, c.nDisplay, c.nOptionUnit);
        EXPECT_EQ(Item(G_TAG)->isEnabled(), c.bTag);
        EXPECT_EQ(Item(G_ENCR)->isEnabled(), c.bEncr);
        EXPECT_EQ(Item(G_PAGE)->isEnabled(), c.bPage);
        EXPECT_EQ(Item(G_ANI_MONI)->isEnabled(), c.bAniMonitor);
        // The external microphone entry stays disabled and unchecked for all three radios,
        // although its choice was just set to 1.
        EXPECT_FALSE(Item(G_EXT_MIC)->isEnabled());
        EXPECT_FALSE(Item(G_EXT_MIC)->isChecked());
        EXPECT_TRUE(Item(G_FREQUENCY)->isEnabled());
        EXPECT_EQ(Item(G_TAG)->isChecked(), c.bTagChecked);
        EXPECT_EQ(Item(G_ENCR)->isChecked(), c.bEncrChecked);
        EXPECT_EQ(Item(G_ANI_MONI)->isChecked(), c.bAniMonitorChecked);
        // Hidden is the reverse of checked. The column is compared as well as the menu entry, so
        // the two cannot drift apart unnoticed.
        EXPECT_EQ(Grid().GetColHidden(HColumnGroups::COL_ENCR), c.bEncrChecked ? FALSE : TRUE);
    }
    // The vote column follows the vote rule alone: its entry is not in the menu.
    ASSERT_NE(ItemMenu(), nullptr);
    EXPECT_FALSE(ItemMenu()->actions().contains(Frame()->GetAction(ID_ITEM_GROUP_VOTE)));
    // Finding an ordinary entry shows that the menu searched is the right one, which gives the
    // absence of the vote entry its meaning.
    EXPECT_TRUE(ItemMenu()->actions().contains(Item(G_FREQUENCY)));
}

TEST_F(CMainFrameItemTest, AnItemEntryFlipsItsColumnsUnlessTheRadioDecides)
{
    Start();
    SetModel(0, 1, HOptionData::UNIT_ENCRYPTION);
    ASSERT_TRUE(Item(G_FREQUENCY)->isChecked());
    // trigger() takes the path of a menu click. One choice covers both frequency columns, 4 and 5,
    // so they have to hide and return together.
    Item(G_FREQUENCY)->trigger();
    EXPECT_FALSE(Item(G_FREQUENCY)->isChecked());
    EXPECT_EQ(g_aItemVisible[G_FREQUENCY], 0);
    EXPECT_TRUE(Grid().GetColHidden(4));
    EXPECT_TRUE(Grid().GetColHidden(5));
    Item(G_FREQUENCY)->trigger();
    EXPECT_TRUE(Item(G_FREQUENCY)->isChecked());
    EXPECT_FALSE(Grid().GetColHidden(4));
    EXPECT_FALSE(Grid().GetColHidden(5));

    // The encryption unit keeps its column whatever the user picks.
    Item(G_ENCR)->trigger();
    EXPECT_TRUE(Item(G_ENCR)->isChecked());
    EXPECT_FALSE(Grid().GetColHidden(HColumnGroups::COL_ENCR));

    // A disabled entry does nothing, by menu or by command.
    SetModel(0, 0, 0);
    ASSERT_FALSE(Item(G_TAG)->isEnabled());
    // A disabled QAction ignores trigger(), so the command is sent to the frame directly to test
    // that the handler itself refuses it. The choice is already 0 on this radio, and a flip would
    // turn it into 1.
    Frame()->OnCommand(kItem + G_TAG);
    EXPECT_EQ(g_aItemVisible[G_TAG], 0);
    EXPECT_TRUE(Grid().GetColHidden(HColumnGroups::COL_TAG));
}

TEST_F(CMainFrameItemTest, TheVisibleDialogSetsTheSameChoicesAndTheyOutliveARestart)
{
    Start();
    SetModel(0, 0, 0);
    // The view is committed to the image before the snapshot, so a later commit by a command does
    // not show up as a difference. The modified flag is cleared last, after everything that could
    // set it.
    SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
    const HImage before = DocumentImage(Doc());
    g_bModified = FALSE;

    // Cancel changes nothing.
    WhenModal<HItemVisibleDialog>([](HItemVisibleDialog* p) {
        p->GetButton(HItemVisibleDialog::IDC_CHECK_FIRST + G_PRI)->click();
        p->GetButton(IDCANCEL)->click();
    });
    // The dialog runs modally inside this call, which returns only once the dialog is closed. The
    // script therefore has to be handed to WhenModal beforehand.
    Frame()->OnCommand(ID_ITEM_VISIBLE);
    EXPECT_EQ(g_aItemVisible[G_PRI], 1);
    EXPECT_FALSE(Grid().GetColHidden(1));

    // The expectations inside the script run only if the dialog comes up. This flag keeps a dialog
    // that never opened from passing silently.
    bool bSeen = false;
    WhenModal<HItemVisibleDialog>([&](HItemVisibleDialog* p) {
        bSeen = true;
        EXPECT_FALSE(p->IsControlEnabled(HItemVisibleDialog::IDC_CHECK_FIRST + G_TAG));   // no display
        EXPECT_FALSE(p->IsControlEnabled(HItemVisibleDialog::IDC_CHECK_FIRST + G_ENCR));  // no unit
        EXPECT_FALSE(p->IsControlShown(HItemVisibleDialog::IDC_CHECK_FIRST + 7));          // Auto Vote
        EXPECT_TRUE(p->IsChecked(HItemVisibleDialog::IDC_CHECK_FIRST + G_FREQUENCY));
        p->GetButton(HItemVisibleDialog::IDC_CHECK_FIRST + G_FREQUENCY)->click();
        p->GetButton(HItemVisibleDialog::IDC_CHECK_FIRST + G_SQUELCH)->click();
        p->GetButton(IDOK)->click();
    });
    Frame()->OnCommand(ID_ITEM_VISIBLE);
    ASSERT_TRUE(bSeen);
    EXPECT_EQ(g_aItemVisible[G_FREQUENCY], 0);
    EXPECT_EQ(g_aItemVisible[G_SQUELCH], 0);
    // Columns 4 and 5 belong to the frequency group and 14 to squelch, the two boxes cleared in
    // the dialog.
    for (int c : {4, 5, 14})
        EXPECT_TRUE(Grid().GetColHidden(c)) << c;
    EXPECT_FALSE(Item(G_FREQUENCY)->isChecked());
    // Column choices are no change of the image.
    EXPECT_FALSE(g_bModified);
    EXPECT_EQ(FirstDifference(DocumentImage(Doc()), before), -1);

    Restart();
    const QStringList lines = IniLines(Ini());
    EXPECT_TRUE(lines.contains(QStringLiteral("ITEM3=0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("ITEM9=0")));
    // The priority box was clicked only in the cancelled dialog, so its key still has to hold 1.
    EXPECT_TRUE(lines.contains(QStringLiteral("ITEM0=1")));
    EXPECT_EQ(g_aItemVisible[G_FREQUENCY], 0);
    EXPECT_EQ(g_aItemVisible[G_SQUELCH], 0);
    EXPECT_TRUE(Grid().GetColHidden(4));
    EXPECT_TRUE(Grid().GetColHidden(14));
    EXPECT_FALSE(Grid().GetColHidden(1));
    bSeen = false;
    WhenModal<HItemVisibleDialog>([&](HItemVisibleDialog* p) {
        bSeen = true;
        EXPECT_FALSE(p->IsChecked(HItemVisibleDialog::IDC_CHECK_FIRST + G_FREQUENCY));
        EXPECT_FALSE(p->IsChecked(HItemVisibleDialog::IDC_CHECK_FIRST + G_SQUELCH));
        EXPECT_TRUE(p->IsChecked(HItemVisibleDialog::IDC_CHECK_FIRST + G_PRI));
        p->GetButton(IDCANCEL)->click();
    });
    Frame()->OnCommand(ID_ITEM_VISIBLE);
    EXPECT_TRUE(bSeen);
}

TEST_F(CMainFrameItemTest, ColumnWidthsAreWrittenAtExitAndComeBackAtTheNextStart)
{
    Start();
    // Set by the program, not dragged by the user: only the exit writes this width.
    Grid().SetColWidth(4, 2400);
    Grid().SetColWidth(14, 900);
    // The widths are noted as the grid reports them, not as the 2400 and 900 passed in. Both sides
    // of the comparison after the restart then come from the same method, whatever conversion
    // SetColWidth makes.
    const int nReceive = Grid().GetColumnWidth(4);
    const int nSquelch = Grid().GetColumnWidth(14);
    ASSERT_GT(nReceive, 0);
    // The section must be absent before the exit, or finding it afterwards would not show that the
    // exit wrote it.
    EXPECT_FALSE(IniLines(Ini()).contains(QStringLiteral("[Main Screen]")));

    Restart();
    const QStringList lines = IniLines(Ini());
    const int nSection = static_cast<int>(lines.indexOf(QStringLiteral("[Main Screen]")));
    ASSERT_GE(nSection, 0);
    // Both asserts guard the index below: the section must be there and must have a line after it.
    // Grid_Width has to be the section's first line.
    ASSERT_LT(nSection + 1, lines.size());
    EXPECT_TRUE(lines[nSection + 1].startsWith(QStringLiteral("Grid_Width=")));
    EXPECT_EQ(Grid().GetColumnWidth(4), nReceive);
    EXPECT_EQ(Grid().GetColumnWidth(14), nSquelch);
}

// ---------------------------------------------------------------------------------------
// The commands of the Miscellaneous and signalling dialogs

// Channel n's tone kinds and ARTS, in the document's image.
void SetChannelTones(BYTE* pImage, int nChannel, int nDecKind, int nEncKind, int nArts)
{
    // All channels are loaded, one is changed and all are saved back. Only the image changes, so
    // the caller must send WM_LOADDATA before the view knows of it.
    HChannels channels;
    channels.Load(pImage);
    channels.SetChannelData(nChannel, CH_DEC_KIND, nDecKind);
    channels.SetChannelData(nChannel, CH_ENC_KIND, nEncKind);
    channels.SetChannelData(nChannel, CH_ARTS, nArts);
    channels.Save(pImage);
}

// The channels are loaded afresh on each call, so the answer is the image's and not the view's
// copy.
int ChannelArts(const BYTE* pImage, int nChannel)
{
    HChannels channels;
    channels.Load(pImage);
    return channels.GetChannelData(nChannel, CH_ARTS);
}

TEST_F(CMainFrameItemTest, MiscellaneousOkTakesTrxArtsOffEveryChannelWithoutDcsOnTheSideOfTheArtsMode)
{
    Start();
    constexpr int kDcs = 2, kCtcss = 1;
    struct Case {
        const char* pszName;
        int nMode;            // 0 both sides, 1 decode, 2 encode
        // A channel keeps ARTS if it has DCS on each side the mode covers. Mode 0 needs both
        // sides, which only channel 0 has; mode 1 needs decode, which channels 0 and 1 have; mode
        // 2 needs encode, which channels 0 and 2 have.
        int aKeeps[4];        // ARTS after OK of channels 0-3
    };
    // Channel 0 DCS both ways, 1 DCS decode only, 2 DCS encode only, 3 CTCSS both ways.
    const Case cases[] = {
        {"TRX", 0, {1, 0, 0, 0}},
        {"RX", 1, {1, 1, 0, 0}},
        {"TX", 2, {1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        BYTE* pImage = Doc()->GetMemoryImage();
        // ARTS is set again for every case because the one before took it away: TRX leaves channel
        // 1 at 0, while RX expects it to be kept at 1.
        SetChannelTones(pImage, 0, kDcs, kDcs, 1);
        SetChannelTones(pImage, 1, kDcs, kCtcss, 1);
        SetChannelTones(pImage, 2, kCtcss, kDcs, 1);
        SetChannelTones(pImage, 3, kCtcss, kCtcss, 1);
        SendViewMessage(Frame()->GetView(), WM_LOADDATA);
        g_bModified = FALSE;
        WhenModal<HMiscDialog>([&](HMiscDialog* p) {
            HItemCombo* pMode = p->GetCombo(HMiscDialog::IDC_COMBO_FIRST + static_cast<int>(HMiscData::ARTS_MODE));
            // Each case starts from another mode than its own, so the pick is a change.
            UserPicks(pMode, (c.nMode + 1) % 3);
            // For mode 2 the combo goes to (2 + 1) % 3 = 0 first and then to 2.
            EXPECT_TRUE(UserPicks(pMode, c.nMode));
            // click() from code does not move the focus as a mouse click can, so it is moved by
            // hand and the edited field loses it before OK runs.
            p->GetButton(IDOK)->setFocus();
            p->GetButton(IDOK)->click();
        });
        Frame()->OnCommand(ID_COMMON_MISC);
        EXPECT_TRUE(g_bModified);
        HMiscData misc;
        misc.Load(pImage);
        EXPECT_EQ(misc.GetData(HMiscData::ARTS_MODE), c.nMode);
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(ChannelArts(pImage, n), c.aKeeps[n]) << "channel " << n;
        // The view shows what the image holds.
        EXPECT_EQ(Frame()->GetView()->GetChannels().GetChannelData(1, CH_ARTS), c.aKeeps[1]);
    }

    // Cancel keeps every channel's ARTS and the image.
    SetChannelTones(Doc()->GetMemoryImage(), 3, kCtcss, kCtcss, 1);
    SendViewMessage(Frame()->GetView(), WM_LOADDATA);
    const HImage before = DocumentImage(Doc());
    g_bModified = FALSE;
    WhenModal<HMiscDialog>([](HMiscDialog* p) { p->GetButton(IDCANCEL)->click(); });
    Frame()->OnCommand(ID_COMMON_MISC);
    EXPECT_FALSE(g_bModified);
    // Channel 3 has CTCSS both ways, so OK would clear its ARTS in any of the three modes. An
    // unchanged image therefore shows that Cancel skipped that step.
    EXPECT_EQ(FirstDifference(DocumentImage(Doc()), before), -1);
}

TEST_F(CMainFrameItemTest, OnTheAusCbModelEachChannelIsJudgedByTheToneKindOfItsOwnGroup)
{
    Start();
    HGridTestImage::Image image = HGridTestImage::MakeImage(HGridTestImage::AusCbRadio());
    HChannels channels;
    channels.Load(image.data());
    ASSERT_TRUE(channels.IsAusCbModel(0, 0));
    const int nOther = channels.GetGroupStartChannel(1);
    // Group 0 starts at channel 0 and group 1 follows it directly, so the first channel of group 1
    // equals the channel count of group 0.
    ASSERT_EQ(nOther, channels.GetGroupChannelCount(0));
    // An AUS CB channel with a DCS table tone, and a channel of group 1 with DCS both ways.
    channels.SetChannelData(0, CH_TABLE_KIND, 2);
    channels.SetChannelData(0, CH_TABLE_NUMBER, 1);
    channels.SetChannelData(0, CH_ARTS, 1);
    channels.SetChannelData(nOther, CH_DEC_KIND, 2);
    channels.SetChannelData(nOther, CH_ENC_KIND, 2);
    // The two channels carry DCS in different fields, channel 0 in its table kind and this one in
    // its decode and encode kinds. With the table kind at 0, judging this channel by the AUS CB
    // field would find no DCS and take its ARTS away.
    channels.SetChannelData(nOther, CH_TABLE_KIND, 0);
    channels.SetChannelData(nOther, CH_ARTS, 1);
    channels.Save(image.data());
    HMiscData misc;
    misc.Load(image.data());
    // Mode 0 asks for DCS on both sides, the strictest of the three modes.
    misc.SetData(HMiscData::ARTS_MODE, 0);
    misc.Save(image.data());
    SetImage(image);
    BYTE* pImage = Doc()->GetMemoryImage();
    // The loop below only checks that ARTS is still 1, so the starting values and the view's
    // reading of channel 0 are made sure of first.
    ASSERT_EQ(ChannelArts(pImage, 0), 1);
    ASSERT_EQ(Frame()->GetView()->GetChannels().GetChannelData(0, CH_TABLE_KIND), 2);
    ASSERT_TRUE(Frame()->GetView()->IsDcsChannel(0));

    // The dialog is confirmed with each group on show, because the result must follow each
    // channel's own group and not the one displayed.
    for (const bool bShowAusCb : {true, false}) {
        SCOPED_TRACE(bShowAusCb ? "AUS CB group shown" : "group 1 shown");
        QComboBox* pGroups = Frame()->GetView()->GetGroupCombo();
        pGroups->setCurrentIndex(pGroups->findData(bShowAusCb ? 0 : 1));
        // setCurrentIndex does not emit activated, so the handler for a user's choice is called
        // directly.
        Frame()->GetView()->OnSelChangeGroup();
        WhenModal<HMiscDialog>([](HMiscDialog* p) {
            p->GetButton(IDOK)->setFocus();
            p->GetButton(IDOK)->click();
        });
        Frame()->OnCommand(ID_COMMON_MISC);
        EXPECT_EQ(ChannelArts(pImage, 0), 1);
        EXPECT_EQ(ChannelArts(pImage, nOther), 1);
    }
}

TEST_F(CMainFrameItemTest, TheDtmfAndPagingCommandsRunTheirDialogsOnTheImageAndMarkItOnlyOnOk)
{
    Start();
    // Paging needs an option unit with DTMF decoding on a plain mobile.
    SetModel(0, 1, 1);
    struct Case {
        const char* pszName;
        UINT nId;
        // The script accepts any QDialog and tests its type with this function, so a command that
        // opens the wrong dialog is reported and still gets closed.
        bool (*pfnIsItsDialog)(QWidget*);
        std::function<void(HDialog*)> change;  // the user's edit
        int nByte;                             // a byte the edit changes
    };
    const Case cases[] = {
        {"DTMF ANI", ID_SIGNALLING_DTMF_ANI, Is<HDtmfAniDialog>,
         [](HDialog* p) {
             HItemCombo* pSpeed = p->GetCombo(HDtmfAniDialog::IDC_ANI_SPEED);
             // The pick always differs from the present value: 0 becomes 3, and anything else
             // becomes 0. A fixed pick could match the image and change nothing.
             UserPicks(pSpeed, pSpeed->GetCurrentValue() == 0 ? 3 : 0);
         },
         678},
        {"DTMF", ID_SIGNALLING_DTMF, Is<HDtmfSettingDialog>,
         [](HDialog* p) {
             HItemCombo* pCall = p->GetCombo(HDtmfSettingDialog::IDC_FIRST_COMBO + 4);
             UserPicks(pCall, pCall->GetCurrentValue() == 0 ? 3 : 0);
         },
         769},
        {"DTMF Code", ID_SIGNALLING_DTMF_CODE, Is<HDtmfCodeDialog>,
         [](HDialog* p) {
             HFormatEdit* pCode = p->GetEdit(HDtmfCodeDialog::IDC_FIRST_CODE);
             pCode->setFocus();
             // With the old code selected, the typed keys replace it instead of being added to it.
             pCode->selectAll();
             QTest::keyClicks(pCode, QStringLiteral("1*#"));
             QTest::keyClick(pCode, Qt::Key_Return);
         },
         786},
        {"Paging Code", ID_SIGNALLING_PAGING_CODE, Is<HPagingCodeDialog>,
         [](HDialog* p) {
             HItemCombo* pStatus = p->GetCombo(HPagingCodeDialog::IDC_FIRST_STATUS);
             UserPicks(pStatus, pStatus->GetCurrentValue() == 0 ? 1 : 0);
         },
         866},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(Frame()->GetAction(c.nId)->isEnabled());
        // Cancel goes first, so the OK round starts from an image the first round must have left
        // alone.
        for (const bool bOk : {false, true}) {
            SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
            const HImage before = DocumentImage(Doc());
            g_bModified = FALSE;
            bool bRightDialog = false;
            WhenModal<QDialog>([&](QDialog* pDialog) {
                bRightDialog = c.pfnIsItsDialog(pDialog);
                auto* p = dynamic_cast<HDialog*>(pDialog);
                // A dialog of another class has to be closed here too, or trigger() below would
                // never return.
                if (p == nullptr)
                    return pDialog->reject();
                c.change(p);
                p->GetButton(bOk ? IDOK : IDCANCEL)->setFocus();
                p->GetButton(bOk ? IDOK : IDCANCEL)->click();
            });
            Frame()->GetAction(c.nId)->trigger();
            EXPECT_TRUE(bRightDialog);
            EXPECT_EQ(g_bModified, bOk ? TRUE : FALSE);
            const HImage after = DocumentImage(Doc());
            if (bOk) {
                // The new value depends on what the image held before, so only the fact of a
                // change is checked, at the one byte the edit is known to reach.
                EXPECT_NE(after[static_cast<std::size_t>(c.nByte)], before[static_cast<std::size_t>(c.nByte)]);
            } else {
                EXPECT_EQ(FirstDifference(after, before), -1);
            }
        }
    }
}

}  // namespace
