// The main view's grid: the channels of one group at a time, the header of the image, the column
// groups by model, the AUS CB shading, the widths in the settings file and the two messages.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <set>
#include <vector>

#include "CQD71View.h"
#include "HGridTestImage.h"
#include "HMainWindowLinks.h"
#include "CMainFrame.h"
#include "HProfile.h"
#include "HShellTestSupport.h"
#include "HQdFlexgrid.h"
#include "HTempDir.h"
#include "HViewMessages.h"

using HGridTestImage::HFakeFrame;
using HGridTestImage::HRadio;
using HGridTestImage::Image;

namespace {

// Each test builds a radio image in memory, opens a view on it through a fake frame and compares
// cells, colours, hidden columns and labels with what that image should give. Open has to come
// first, because it creates the view that the other helpers reach into. The view works on its own
// channel store: WM_LOADDATA refills it from the image and WM_SAVEDATA writes it back, so many
// tests load a second HChannels from the image to see what was really stored. Grid rows 0 and 1
// are headers, so row r shows the group's first channel plus r - 2. The last test uses the
// application's own frame, since it needs a menu bar.
class CQD71ViewGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_strOldProfile = HProfile::GetProfileName();
        // The column widths are read from and written to the profile, so the tests get a file of
        // their own in the temporary directory.
        HProfile::SetProfileName(m_dir.File("QD71Win.ini"));
        // HeaderOfTheImage expects this port and printer name in its labels, as "COM3 " and
        // "Office".
        g_nComPort = 3;
        g_strPrinterName = QStringLiteral("Office");
    }
    // Runs before the members are destroyed, so the old profile name is back while m_dir still
    // exists.
    void TearDown() override { HProfile::SetProfileName(m_strOldProfile); }

    // A new view on a new image of the radio, changed by change when one is given.
    CQD71View& Open(const HRadio& radio, const std::function<void(Image&)>& change = {})
    {
        m_image = HGridTestImage::MakeImage(radio);
        if (change)
            change(m_image);
        // The frame holds a bare pointer into m_image. It is taken only after the assignment and
        // the change, as either may move the buffer.
        m_frame.m_pImage = m_image.data();
        // On a second Open in one test the new view is built before the assignment deletes the old
        // one, so references taken from the earlier view are dead afterwards.
        m_pView = std::make_unique<CQD71View>();
        m_pView->OnInitialUpdate(&m_frame);
        return *m_pView;
    }
    HQdFlexgrid& Grid() { return m_pView->GetGrid(); }
    QString Cell(int r, int c) { return Grid().GetTextMatrix(r, c); }
    QString Static(int nId) { return m_pView->GetStatic(nId)->text(); }
    std::vector<QString> Combo()
    {
        std::vector<QString> texts;
        for (int i = 0; i < m_pView->GetGroupCombo()->count(); ++i)
            texts.push_back(m_pView->GetGroupCombo()->itemText(i));
        return texts;
    }
    // nIndex is the position in the drop-down list. It equals the group number only while no
    // earlier group is missing from the list.
    void ChooseGroup(int nIndex)
    {
        m_pView->GetGroupCombo()->setCurrentIndex(nIndex);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // helper sends it itself.
        emit m_pView->GetGroupCombo()->activated(nIndex);
    }
    std::set<int> Hidden()
    {
        std::set<int> hidden;
        for (int c = 0; c < CQD71View::COLUMN_COUNT; ++c)
            if (Grid().GetColHidden(c))
                hidden.insert(c);
        return hidden;
    }

    // Members are destroyed from the last to the first: the view goes while its frame and image
    // still exist, and m_globals goes at the very end.
    HGridTestImage::HSavedGlobals m_globals;
    HTempProgramDir m_dir;
    QString m_strOldProfile;
    Image m_image;
    HFakeFrame m_frame;
    std::unique_ptr<CQD71View> m_pView;
};

}  // namespace

TEST_F(CQD71ViewGridTest, ADamagedGroupTagShowsItsUnstorableBytesAsBlanks)
{
    // The tag is damaged before the view opens, so the label is filled from the damaged bytes at
    // once.
    Open(HRadio(), [](Image& image) { HRecordTestImage::PutDamagedTag(image, 1032); });
    EXPECT_EQ(Static(CQD71View::IDC_GROUP_TAG).toStdString(), HRecordTestImage::DAMAGED_TAG_SHOWN);
}

TEST_F(CQD71ViewGridTest, TheChannelsOfOneGroupAtATime)
{
    Open(HRadio());
    EXPECT_EQ(Combo(), (std::vector<QString>{"Group 1", "Group 2", "Group 3", "Group 4"}));
    struct Case { int combo; int group; int rows; int first; };
    // The default radio has groups of 10, 20, 30 and 5 channels, so they start at channels 0, 10,
    // 30 and 60. The first case is not group 0, which the view opens on, so every choice really
    // changes the group.
    const Case cases[] = {{2, 2, 30, 30}, {0, 0, 10, 0}, {3, 3, 5, 60}, {1, 1, 20, 10}};
    for (const Case& c : cases) {
        ChooseGroup(c.combo);
        EXPECT_EQ(m_pView->GetCurrentGroup(), c.group);
        EXPECT_EQ(g_nGridGroup, c.group);
        EXPECT_EQ(m_pView->GetSelectedGroup(), c.group);
        ASSERT_EQ(Grid().GetRows(), 2 + c.rows) << c.group;
        for (int r = 0; r < c.rows; ++r) {
            // Channel numbers are shown counting from 1: the first row of group 2 is channel 30
            // and reads " 31".
            EXPECT_EQ(Cell(2 + r, 0), QString::asprintf("%3d", c.first + r + 1));
            EXPECT_EQ(Cell(2 + r, 3), QString::asprintf("CHAN-%03d", c.first + r + 1));
        }
        // The first row is current, and with it its channel.
        EXPECT_EQ(Grid().GetRow(), 2);
        EXPECT_EQ(Grid().GetCol(), 0);
        EXPECT_EQ(m_pView->GetCurrentChannel(), c.first);
        EXPECT_EQ(Static(CQD71View::IDC_GROUP_TAG), QString::asprintf("GROUP-%02d", c.group + 1));
        // The count covers the whole radio, so it is the same in every group: 128 - (10 + 20 + 30
        // + 5) = 63.
        EXPECT_EQ(Static(CQD71View::IDC_CHANNELS_LEFT), QStringLiteral("63 Channels Left"));
    }
    // Moving in the grid moves the current channel; a header row never becomes current.
    Grid().SetRow(7);
    // The last case left group 1 on show, which starts at channel 10, so row 7 is channel 10 + 7 -
    // 2 = 15.
    EXPECT_EQ(m_pView->GetCurrentChannel(), 15);
    EXPECT_FALSE(Grid().SetRow(1));
    EXPECT_FALSE(Grid().SetRow(0));
    EXPECT_EQ(m_pView->GetCurrentChannel(), 15);
}

TEST_F(CQD71ViewGridTest, AGroupNoLongerInUseGivesWayToTheFirstOneInUse)
{
    Open(HRadio());
    ChooseGroup(3);
    ASSERT_EQ(m_pView->GetCurrentGroup(), 3);
    // Group 3 loses its channels in the image.
    HChannels channels;
    // The image is changed through a separate store. The view's own store still has the five
    // channels until WM_LOADDATA makes it read the image again.
    channels.Load(m_image.data());
    channels.SetGroupChannelCount(3, 0);
    channels.Save(m_image.data());
    SendViewMessage(m_pView.get(), WM_LOADDATA);
    EXPECT_EQ(m_pView->GetCurrentGroup(), 0);
    // Group 0 has ten channels, and the two header rows make twelve.
    EXPECT_EQ(Grid().GetRows(), 12);
    EXPECT_EQ(Combo().size(), 3u);
    EXPECT_EQ(m_pView->GetCurrentChannel(), 0);
}

TEST_F(CQD71ViewGridTest, NoGroupInUseShowsGroupZeroWithoutRows)
{
    HRadio radio = HGridTestImage::AusCbRadio();
    // Group 0 still has its 50 channels here; it is the switch on the next line that takes it out
    // of use. A channel count alone therefore does not put a group in the list.
    radio.aCounts = {50, 0, 0, 0, 0, 0, 0, 0};
    radio.bAusCbGroupOff = true;
    Open(radio);
    EXPECT_EQ(m_pView->GetCurrentGroup(), 0);
    EXPECT_EQ(Grid().GetRows(), 2);
    EXPECT_TRUE(Combo().empty());
    // With nothing to select, the selected group and the grid's row are -1, while the view's
    // current group and channel stay at 0.
    EXPECT_EQ(m_pView->GetSelectedGroup(), -1);
    EXPECT_EQ(m_pView->GetCurrentChannel(), 0);
    EXPECT_EQ(Grid().GetRow(), -1);
    // F2-like moves and reloads keep to it.
    SendViewMessage(m_pView.get(), WM_LOADDATA);
    EXPECT_EQ(m_pView->GetCurrentGroup(), 0);
    EXPECT_EQ(Grid().GetRows(), 2);
}

TEST_F(CQD71ViewGridTest, HeaderOfTheImage)
{
    struct Case { unsigned firmware; BYTE byte2; const char* text; };
    // The firmware number is BCD, so the hex digits 0x0147 read as 1.47. Of the three values of
    // byte 2 tried here only 15 adds the " F"; 14 stands just below it and does not.
    const Case cases[] = {{0x0147, 0, " 1.47"}, {0x0147, 15, " 1.47 F"}, {0x0210, 14, " 2.10"}};
    for (const Case& c : cases) {
        HRadio radio;
        radio.nFirmwareBcd = c.firmware;
        radio.nByte2 = c.byte2;
        Open(radio);
        EXPECT_EQ(Static(1114), QString::fromLatin1(c.text));
    }
    const HMarketingData& marketing = m_pView->GetMarketing();
    EXPECT_TRUE(marketing.GetText(HMarketingData::SERIAL_NUMBER).endsWith(QStringLiteral("345678")));
    EXPECT_EQ(Static(1110), marketing.GetText(HMarketingData::MODEL_PREFIX) + QLatin1Char(' ') +
                                marketing.GetText(HMarketingData::SERIAL_NUMBER));
    EXPECT_EQ(Static(1112), QStringLiteral("COM3 "));
    EXPECT_EQ(Static(1115), QStringLiteral("Office"));
    EXPECT_EQ(Static(1111), m_pView->GetChannels().GetHardwareText(HHardwareData::PRODUCT_TYPE));
    // Left by the last case: the digits of 0x0210 taken as decimal give 210, not the 528 that the
    // plain hex value would be.
    EXPECT_EQ(g_nFirmwareVersion, 210);
    EXPECT_EQ(g_nMarketType, 8);
    // Every refresh follows the signalling type of the image.
    EXPECT_GT(m_frame.m_nSignallingUpdates, 1);
}

TEST_F(CQD71ViewGridTest, TwoHeaderRowsWithTheColumnTexts)
{
    Open(HRadio());
    EXPECT_EQ(Grid().GetFixedRows(), 2);
    EXPECT_EQ(Grid().GetFixedCols(), 0);
    EXPECT_EQ(Grid().GetCols(), 27);
    EXPECT_TRUE(Grid().GetMergeRow(0));
    EXPECT_TRUE(Grid().GetMergeRow(1));
    const char* const row1[] = {"Chn", "Pri", "W/N", "TAG", "Receive", "Transmit", "Dec", "Enc", "Table",
                                "H", "L", "SC", "Vote", "TOT", "SQ", "ANI", "Encr", "Out", "Type", "No.",
                                "TX", "RX", "Opt", "ARTS", "AF", "MIC", "Moni"};
    for (int c = 0; c < 27; ++c)
        EXPECT_EQ(Cell(1, c), QString::fromLatin1(row1[c])) << c;
    EXPECT_EQ(Cell(0, 4), QStringLiteral("Frequency"));
    EXPECT_EQ(Cell(0, 8), QStringLiteral("Sub Audio"));
    EXPECT_EQ(Cell(0, 22), QStringLiteral("Clock Shift"));
    EXPECT_EQ(Cell(0, 0), QString());
    EXPECT_EQ(Grid().GetColWidth(3), 1575);
    EXPECT_EQ(Grid().GetColWidth(18), 930);
    // The drop-down lists of the grid carry the entry's index as its data.
    EXPECT_EQ(Grid().GetColComboList(2), QStringLiteral("#0;N|#1;W5|#2;W4|"));
    EXPECT_EQ(Grid().GetColComboList(18), QStringLiteral("#0;------|#1;Option|#2;Signal|#3;Page|"));
    EXPECT_EQ(Grid().GetColComboList(16), QString());
}

TEST_F(CQD71ViewGridTest, ColumnGroupsOnEachModel)
{
    struct Case {
        const char* name;
        HRadio radio;
        std::set<int> hidden;
        std::vector<QString> combo;
    };
    HRadio noDisplay;
    noDisplay.nDisplay = 0;
    noDisplay.aCounts = {8, 0, 0, 0, 0, 0, 0, 0};
    HRadio vote;
    vote.nFirmwareBcd = 0x0147;
    vote.nVoteGroups = 0x01;
    HRadio unit3;
    unit3.nOptionUnit = 3;
    HRadio unit265;
    unit265.nOptionUnit = 265;
    HRadio dtmfMobile;
    dtmfMobile.nProductType = 1;
    // Read each set against the plain one. The vote group brings column 12 back, option unit 3
    // brings 16 and 26, and the DTMF mobile brings 26. Option unit 265 also hides 18 and 19, and a
    // radio without a display hides the tag in column 3. The AUS CB group shows column 8 but hides
    // 6, 7, 9 and 10.
    const Case cases[] = {
        {"plain", HRadio(), {8, 12, 16, 25, 26}, {"Group 1", "Group 2", "Group 3", "Group 4"}},
        {"no display", noDisplay, {3, 8, 12, 16, 25, 26}, {"Group 1"}},
        {"vote group", vote, {8, 16, 25, 26}, {"Group 1", "Group 2", "Group 3", "Group 4"}},
        {"option unit 3", unit3, {8, 12, 25}, {"Group 1", "Group 2", "Group 3", "Group 4"}},
        {"option unit 265", unit265, {8, 12, 16, 18, 19, 25, 26}, {"Group 1", "Group 2", "Group 3", "Group 4"}},
        {"dtmf mobile", dtmfMobile, {8, 12, 16, 25}, {"Group 1", "Group 2", "Group 3", "Group 4"}},
        {"aus cb", HGridTestImage::AusCbRadio(), {6, 7, 9, 10, 12, 16, 25, 26}, {"AUS CB", "Group 1"}},
    };
    for (const Case& c : cases) {
        // These flags are global and outlive a view, and opening an image can clear some of them.
        // Without the reset, a column hidden by one case would stay hidden in the next.
        std::fill(std::begin(g_aItemVisible), std::end(g_aItemVisible), 1);
        Open(c.radio);
        EXPECT_EQ(Hidden(), c.hidden) << c.name;
        EXPECT_EQ(Combo(), c.combo) << c.name;
    }
    // The vote column belongs to the vote group only.
    Open(vote);
    // Entry 7 goes with the vote column: it is 1 while group 0, the vote group, is on show and
    // drops to 0 when group 1 is chosen.
    EXPECT_EQ(g_aItemVisible[7], 1);
    ChooseGroup(1);
    EXPECT_TRUE(Grid().GetColHidden(12));
    EXPECT_EQ(g_aItemVisible[7], 0);
    // The AUS CB model's second group has sub audio and power, and no Table column.
    Open(HGridTestImage::AusCbRadio());
    ChooseGroup(1);
    EXPECT_EQ(Hidden(), (std::set<int>{8, 12, 16, 25, 26}));
}

TEST_F(CQD71ViewGridTest, OptionUnitsFixTheirChannelValues)
{
    HRadio unit3;
    unit3.nOptionUnit = 3;
    Open(unit3);
    SendViewMessage(m_pView.get(), WM_LOADDATA);
    HChannels stored;
    stored.Load(m_image.data());
    // Channels 0 to 64 belong to groups and 127 to none, so the fixed value has to reach the whole
    // table. It is checked in the view's store and in the image, which shows that it was written
    // back.
    for (int n : {0, 64, 127}) {
        EXPECT_EQ(m_pView->GetChannels().GetChannelData(n, CH_ENCRYPTION), 3) << n;
        EXPECT_EQ(stored.GetChannelData(n, CH_ENCRYPTION), 3) << n;
    }
    EXPECT_EQ(Cell(2, 16), QStringLiteral("All On"));

    HRadio unit265;
    unit265.nOptionUnit = 265;
    Open(unit265);
    SendViewMessage(m_pView.get(), WM_LOADDATA);
    stored.Load(m_image.data());
    for (int n : {0, 127}) {
        EXPECT_EQ(stored.GetChannelData(n, CH_SIG_TYPE), 1) << n;
        EXPECT_EQ(stored.GetChannelData(n, CH_SIG_CODE), 0) << n;
    }
    EXPECT_EQ(Cell(5, 18), QStringLiteral("Option"));
}

TEST_F(CQD71ViewGridTest, AusCbGroupIsShadedWhereItsValuesAreFixed)
{
    const QColor locked(0xD2, 0xFF, 0xFF);
    const auto back = [this](int r, int c) { return HQdFlexgrid::ToQColor(Grid().GetCellBackColor(r, c)); };
    Open(HGridTestImage::AusCbRadio());
    EXPECT_EQ(Static(CQD71View::IDC_GROUP_TAG), QStringLiteral("GROUP-01"));
    // The group has 50 channels in rows 2 to 51, so these are the first, one in the middle and the
    // last.
    for (int r : {2, 10, 51})
        for (int c : {2, 4, 5, 13})
            EXPECT_EQ(back(r, c), locked) << r << "," << c;
    // The 9th, 10th and 43rd channels also keep their table tone, encryption and signalling.
    for (int r : {10, 11, 44})
        for (int c : {8, 16, 18, 19})
            EXPECT_EQ(back(r, c), locked) << r << "," << c;
    // Rows 9, 12 and 43 hold the 8th, 11th and 42nd channels, right beside the fixed ones, so a
    // shift by one row would show here.
    for (int r : {9, 12, 43})
        EXPECT_EQ(back(r, 8), Qt::white) << r;
    EXPECT_EQ(back(2, 3), Qt::white);

    // Customising shows them all white; the TOT column too, since the model is not held then.
    g_nHiddenMode = 1;
    // Setting the global repaints nothing by itself; the colours change with the refresh.
    m_pView->RefreshView();
    for (int c : {2, 4, 5, 8, 13})
        EXPECT_EQ(back(10, c), Qt::white) << c;
    // Set back before the group changes, so that the white cells checked next come from the group
    // and not from this mode.
    g_nHiddenMode = 0;

    // Another group is white.
    ChooseGroup(1);
    for (int c : {2, 4, 5, 8, 13})
        EXPECT_EQ(back(10, c), Qt::white) << c;
}

TEST_F(CQD71ViewGridTest, ChannelsNotInUseAreGrey)
{
    HRadio radio;
    // Bit n stands for channel n, so this takes channel 3 out of use, which is row 5.
    radio.nUnusedChannels = 1u << 3;
    Open(radio);
    const DWORD fore = Grid().GetForeColor();
    for (int c : {0, 3, 4, 26})
        EXPECT_EQ(Grid().GetCellForeColor(5, c), CQD71View::COLOR_NOT_IN_USE) << c;
    EXPECT_EQ(Grid().GetCellForeColor(4, 3), fore);
    // A set check shows the grey picture on the channel not in use.
    HChannels& channels = m_pView->GetChannels();
    for (int ch : {2, 3})
        channels.SetChannelData(ch, CH_TOT, 1);
    // Changing the store does not touch the grid, so both rows are filled again from it.
    m_pView->SetRowData(4, 2);
    m_pView->SetRowData(5, 3);
    // QPixmap has no comparison by content, so the pictures are compared as images. Picture 3 is
    // the check of a channel in use, picture 1 the grey one.
    EXPECT_EQ(Grid().GetCellPicture(4, 13).toImage(), Grid().GetCheckPicture(3).toImage());
    EXPECT_EQ(Grid().GetCellPicture(5, 13).toImage(), Grid().GetCheckPicture(1).toImage());
    EXPECT_EQ(Cell(5, 13), QStringLiteral(" "));
}

TEST_F(CQD71ViewGridTest, VoteGroupShowsScanModes)
{
    HRadio vote;
    vote.nFirmwareBcd = 0x0147;
    vote.nVoteGroups = 0x01;
    Open(vote);
    HChannels& channels = m_pView->GetChannels();
    channels.SetChannelData(4, CH_SCAN, 1);
    channels.SetChannelData(4, CH_SCAN_B, 1);
    channels.SetChannelData(4, CH_VOTE_B, 1);
    channels.SetChannelData(4, CH_VOTE_A, 0);
    // The four flags set above make the scan cell "B" and the vote cell "D". In a vote group the
    // scan cell shows a letter, so it must carry no check picture.
    m_pView->UpdateCell(6, 11, 4);
    EXPECT_EQ(Cell(6, 11), QStringLiteral("B"));
    EXPECT_TRUE(Grid().GetCellPicture(6, 11).isNull());
    EXPECT_EQ(Cell(6, 12), QStringLiteral("D"));
    // UpdateCell also makes its cell the current one, and the current channel follows: row 6 is
    // channel 4.
    EXPECT_EQ(Grid().GetRow(), 6);
    EXPECT_EQ(Grid().GetCol(), 11);
    EXPECT_EQ(m_pView->GetCurrentChannel(), 4);
}

TEST_F(CQD71ViewGridTest, UpdateCellRepaintsWhatTheChangeAffects)
{
    Open(HRadio());
    HChannels& channels = m_pView->GetChannels();
    // Transmit off hides the transmit frequency; the W/N cell is repainted with it.
    channels.SetChannelData(2, CH_TX_OFF, 1);
    channels.SetChannelData(2, CH_BANDWIDTH, 2);
    channels.SetChannelData(2, CH_SHIFT_TX, 1);
    channels.SetChannelData(2, CH_TAG, 0);
    channels.SetChannelText(2, CH_TAG, QStringLiteral("NEWTAG"));
    // The changes so far are only in the store. Updating column 5 must also repaint columns 2 and
    // 20 of the row, but the tag keeps its old text until its own column is updated.
    m_pView->UpdateCell(4, 5, 2);
    EXPECT_EQ(Cell(4, 5), QStringLiteral("---.-----"));
    EXPECT_EQ(Cell(4, 2), QStringLiteral("W4"));
    EXPECT_EQ(Cell(4, 20), QStringLiteral(" "));
    EXPECT_EQ(Cell(4, 3), QStringLiteral("CHAN-003"));  // not part of the change
    m_pView->UpdateCell(4, 3, 2);
    EXPECT_EQ(Cell(4, 3), QStringLiteral("NEWTAG"));
}

TEST_F(CQD71ViewGridTest, TheItemMenuAndTheModelRules)
{
    HRadio unit3;
    unit3.nOptionUnit = 3;
    Open(unit3);
    // One menu item can stand for several columns: this one switches 4 and 5 together, and the
    // encryption item below stands for column 16.
    const UINT idFrequency = HColumnGroups::FIRST_ITEM_COMMAND + 3;
    const UINT idEncr = HColumnGroups::FIRST_ITEM_COMMAND + 11;
    m_pView->OnItem(idFrequency);
    EXPECT_TRUE(Grid().GetColHidden(4));
    EXPECT_TRUE(Grid().GetColHidden(5));
    EXPECT_FALSE(m_pView->IsItemChecked(idFrequency));
    m_pView->OnItem(idFrequency);
    EXPECT_FALSE(Grid().GetColHidden(4));
    EXPECT_TRUE(m_pView->IsItemChecked(idFrequency));
    // The encryption unit keeps its column whatever the user picks.
    m_pView->OnItem(idEncr);
    EXPECT_FALSE(Grid().GetColHidden(16));
    EXPECT_TRUE(m_pView->IsItemChecked(idEncr));
    // The item stays enabled although picking it cannot hide the column.
    EXPECT_TRUE(m_pView->IsItemEnabled(idEncr));
    EXPECT_FALSE(m_pView->IsItemEnabled(CQD71View::ID_AUTO_VOTE));
}

TEST_F(CQD71ViewGridTest, TagColumnComesBackOnRequest)
{
    HRadio noDisplay;
    noDisplay.nDisplay = 0;
    noDisplay.aCounts = {8, 0, 0, 0, 0, 0, 0, 0};
    Open(noDisplay);
    // The request cannot be met without a display, so it survives the reload and the column stays
    // hidden. The first image with a display uses it up and sets it back to 0.
    m_pView->SetTagColumnRequest(1);
    SendViewMessage(m_pView.get(), WM_LOADDATA);
    EXPECT_TRUE(Grid().GetColHidden(3));
    EXPECT_EQ(m_pView->GetTagColumnRequest(), 1);

    // An image with a display, opened after it.
    m_image = HGridTestImage::MakeImage(HRadio());
    // The new image may lie in another buffer, so the frame's pointer is renewed before OnUpdate
    // reads through it.
    m_frame.m_pImage = m_image.data();
    m_pView->OnUpdate();
    EXPECT_FALSE(Grid().GetColHidden(3));
    EXPECT_EQ(g_aItemVisible[2], 1);
    EXPECT_EQ(m_pView->GetTagColumnRequest(), 0);
}

TEST_F(CQD71ViewGridTest, SaveDataCommitsTheChannelStore)
{
    Open(HRadio());
    // The blanks fill the tag's eight characters, so the same string can be compared after its way
    // through the image.
    m_pView->GetChannels().SetChannelText(7, CH_TAG, QStringLiteral("EDITED  "));
    HChannels stored;
    stored.Load(m_image.data());
    // Until WM_SAVEDATA the edit is only in the view's store, and the image still has the old tag.
    ASSERT_NE(stored.GetChannelText(7, CH_TAG), QStringLiteral("EDITED  "));
    SendViewMessage(m_pView.get(), WM_SAVEDATA);
    stored.Load(m_image.data());
    EXPECT_EQ(stored.GetChannelText(7, CH_TAG), QStringLiteral("EDITED  "));
    // A reload shows the image again.
    m_pView->GetChannels().SetChannelText(7, CH_TAG, QStringLiteral("LOST"));
    SendViewMessage(m_pView.get(), WM_LOADDATA);
    EXPECT_EQ(Cell(9, 3), QStringLiteral("EDITED  "));
}

TEST_F(CQD71ViewGridTest, ColumnWidthsFromTheSettingsFile)
{
    QString text;
    for (int c = 0; c < 27; ++c)
        text += QString::number(500 + 15 * c) + QLatin1Char(',');
    // Written before Open, because the view takes its widths from the profile while it opens.
    HProfile::WriteProfileString("Main Screen", "Grid_Width", text);
    Open(HRadio());
    EXPECT_EQ(Grid().GetColWidth(0), 500);
    EXPECT_EQ(Grid().GetColWidth(26), 500 + 15 * 26);
    // Hidden columns keep their own width.
    EXPECT_EQ(Grid().GetColWidth(8), 1080);

    // A column the user drags is written at once, with all the others.
    Grid().horizontalHeader()->resizeSection(3, Grid().logicalDpiX());
    const QString saved = HProfile::GetProfileString("Main Screen", "Grid_Width");
    const QStringList widths = saved.split(QLatin1Char(','));
    // Each of the 27 widths is followed by a comma, so the split gives an empty 28th part.
    ASSERT_EQ(widths.size(), 28);
    // Widths are in twips, 1440 to the inch. The column was dragged to as many pixels as an inch
    // has, so the result holds at any screen resolution.
    EXPECT_EQ(widths[3], QStringLiteral("1440"));
    EXPECT_EQ(widths[0], QStringLiteral("500"));
    // A hidden column is written as 0, not with the width it keeps in the grid.
    EXPECT_EQ(widths[8], QStringLiteral("0"));
}

TEST_F(CQD71ViewGridTest, LayoutFollowsTheWindow)
{
    CQD71View& view = Open(HRadio());
    view.resize(900, 500);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.resize(1000, 600);
    QTest::qWait(10);
    const QRect grid = Grid().geometry();
    // QRect::right() is left + width - 1, hence the + 1. The grid ends 15 pixels short of the
    // window's edge.
    EXPECT_EQ(grid.right() + 1, 1000 - 15);
    EXPECT_EQ(grid.bottom() + 1, 600 - 15);
    QLabel* pLeft = view.GetStatic(CQD71View::IDC_CHANNELS_LEFT);
    // The grid's last pixel column is 984, and the label ends 10 pixels before it, at 974.
    EXPECT_EQ(pLeft->geometry().right(), 1000 - 15 - 1 - 10);
    // The grid keeps a height of 80 pixels at the least.
    view.resize(1000, grid.top() + 20);
    QTest::qWait(10);
    // The window ends 20 pixels below the grid's top, so with the margin of 15 only 5 would be
    // left; the minimum wins and the grid runs past the window's edge.
    EXPECT_EQ(Grid().geometry().height(), 80);
}

namespace {

// Whether the action is anywhere in the menu or its submenus.
bool MenuHolds(const QMenu* pMenu, const QAction* pAction)
{
    // An entry that opens a submenu is compared itself first, then its submenu is searched the
    // same way; plain entries have no menu and end the descent.
    for (QAction* p : pMenu->actions())
        if (p == pAction || (p->menu() && MenuHolds(p->menu(), pAction)))
            return true;
    return false;
}

// Runs in the frame of the started application, because HFakeFrame cannot show what happens to the
// menus.
class CQD71ViewInFrameTest : public HShellTest {};

}  // namespace

TEST_F(CQD71ViewInFrameTest, FirstShowingDropsTheAutoVoteEntryAndFillsTheGrid)
{
    AddDefaultFiles();
    ASSERT_TRUE(StartApp());
    const QList<QAction*> topLevel = Frame()->menuBar()->actions();
    ASSERT_GE(topLevel.size(), 3);
    const QMenu* pView = topLevel[2]->menu();
    ASSERT_NE(pView, nullptr);
    EXPECT_FALSE(MenuHolds(pView, Frame()->GetAction(CQD71View::ID_AUTO_VOTE)));
    // The commands on either side must still be there, which shows that just the one entry was
    // taken out.
    EXPECT_TRUE(MenuHolds(pView, Frame()->GetAction(CQD71View::ID_AUTO_VOTE + 1)));
    EXPECT_TRUE(MenuHolds(pView, Frame()->GetAction(CQD71View::ID_AUTO_VOTE - 1)));

    // The view shows the image the program started with, and a second first showing finds nothing
    // more to drop.
    CQD71View* pGridView = Frame()->GetView();
    const int nGroup = pGridView->GetCurrentGroup();
    EXPECT_EQ(pGridView->GetGrid().GetRows(), 2 + pGridView->GetChannels().GetGroupChannelCount(nGroup));
    pGridView->OnInitialUpdate(Frame());
    EXPECT_TRUE(MenuHolds(pView, Frame()->GetAction(CQD71View::ID_AUTO_VOTE + 1)));
    EXPECT_EQ(pGridView->GetCurrentChannel(), pGridView->GetChannels().GetGroupStartChannel(nGroup));
    EndApp();
}
