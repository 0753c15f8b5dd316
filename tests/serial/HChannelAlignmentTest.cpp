// The CH Fine Alignment dialog against the simulated radio in adjustment mode: the groups and
// channels it offers, the channel change it sends (in the group's own numbering) after its
// opening pause, a refused change, the eight rows with their rules and texts, a page confirmed
// on a row, and what OK and Cancel leave in the work image.
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <chrono>

#include "HAdjustBlockA.h"
#include "HAlignTestSupport.h"
#include "HChSliderPages.h"
#include "HChannelAlignment.h"
#include "HChannels.h"
#include "HDataFile.h"
#include "HFormatEdit.h"
#include "HImageMap.h"
#include "HItemCombo.h"
#include "HMarketingData.h"
#include "HModalScript.h"

namespace {

using namespace HAlignFrames;
using A = HAdjustBlockA;
using D = HChannelAlignment;
using Fault = HRadioSim::Fault;
using FaultKind = HRadioSim::FaultKind;

// The second byte counts what follows it, the sum included: group, channel and sum make 3. Unlike
// Ch() in HAlignFrames, which leaves the group at 0, this one names the group, and the channel is
// counted from 0 within it.
Bytes ChannelChange(int nGroup, int nChannel)
{
    return F({0x30, 0x03, static_cast<BYTE>(nGroup), static_cast<BYTE>(nChannel)});
}

// The tests work on an image in memory and a radio that records what it is sent. A channel has two
// numbers here: its place in the whole table, which the combos and the image use, and its place in
// its group, which goes over the wire. With the groups set below, channel 12 of the table is
// channel 2 of group 1.
class HChannelAlignmentTest : public HAlignTest {
protected:
    void SetUp() override
    {
        HAlignTest::SetUp();
        // Cleared before the defaults are laid in, so bytes the defaults do not touch are zero in
        // each test.
        m_aImage.assign(MEMORY_IMAGE_SIZE, 0);
        GetDefaultImage(0, 0, m_aImage.data());
        // Groups 0, 1 and 3 have channels and group 2 is empty between them, which shows that an
        // empty group is skipped without renumbering the ones after it.
        SetGroups({10, 10, 0, 4, 0, 0, 0, 0});
    }
    void SetGroups(std::initializer_list<int> counts)
    {
        HChannels channels;
        channels.Load(m_aImage.data());
        int g = 0;
        // The counts apply to the groups in order from 0; a group beyond the end of the list would
        // keep the count it has.
        for (int n : counts)
            channels.SetGroupChannelCount(g++, n);
        channels.Save(m_aImage.data());
    }
    void EditImage(const std::function<void(HChannels&, HAdjustBlockA&)>& edit)
    {
        // Both tables are loaded before the edit and saved after it, so one function can change a
        // base value and the channel's offset to it together.
        HChannels channels;
        HAdjustBlockA adjust;
        channels.Load(m_aImage.data());
        adjust.AcquireData(m_aImage.data());
        edit(channels, adjust);
        channels.Save(m_aImage.data());
        adjust.SaveData(m_aImage.data());
    }

    // The dialog on the work image with its objects, as the command builds it.
    struct HFine {
        // The dialog holds pointers to both objects, so they are declared ahead of it and are
        // destroyed after it.
        HAdjustBlockA adjust;
        HChannels channels;
        HChannelAlignment dialog;
        HFine(BYTE* pImage, HComAlignment* pCom) : dialog(pImage)
        {
            dialog.SetComAlignment(pCom);
            dialog.SetAdjustBlock(&adjust);
            dialog.SetChannels(&channels);
        }
    };
    // The user picks an entry of a combo.
    static void Pick(HChannelAlignment& dialog, int nCombo, int nData)
    {
        HItemCombo* pCombo = dialog.GetCombo(nCombo);
        // The entry is looked up by its data, the group or channel number, and not by its row; the
        // two differ as soon as an empty group is left out.
        const int nIndex = pCombo->FindItemData(nData);
        ASSERT_GE(nIndex, 0);
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex,
        // so the signal is sent by hand or the dialog would not react to it.
        pCombo->setCurrentIndex(nIndex);
        emit pCombo->activated(nIndex);
    }
    static QStringList ComboTexts(HChannelAlignment& dialog, int nCombo)
    {
        QStringList texts;
        HItemCombo* pCombo = dialog.GetCombo(nCombo);
        // Text and data are joined as "text=data", so one comparison covers both: " 4=3" is the
        // entry labelled 4 that stands for group 3.
        for (int i = 0; i < pCombo->count(); ++i)
            texts << pCombo->itemText(i) + QLatin1Char('=') + QString::number(pCombo->itemData(i).toInt());
        return texts;
    }
    static std::vector<bool> RowsEnabled(HChannelAlignment& dialog)
    {
        std::vector<bool> rows;
        // The start buttons have consecutive ids, so the row number is added to the first; the
        // result is indexed by the ROW_ constants.
        for (int r = 0; r < D::ROW_COUNT; ++r)
            rows.push_back(dialog.GetButton(D::IDC_START_FIRST + r)->isEnabled());
        return rows;
    }

    // The dialog gets a pointer to this buffer or to a copy of it, so the buffer must not be
    // resized while a dialog that uses it exists.
    Bytes m_aImage;
};

TEST_F(HChannelAlignmentTest, TheGroupsAndChannelsInUseAreOfferedAndTheRadioFollowsThePick)
{
    HFine fine(m_aImage.data(), &m_com);
    QStringList groups;
    QStringList channels;
    std::vector<Bytes> wire;
    HModalScript script;
    script.Then<HChannelAlignment>([&](HChannelAlignment& dialog) {
        groups = ComboTexts(dialog, D::IDC_GROUP);
        // Taken before the first pick, so it holds only what the dialog sent by itself on opening.
        wire = Wire();
        Pick(dialog, D::IDC_GROUP, 1);
        channels = ComboTexts(dialog, D::IDC_CHANNEL);
        Pick(dialog, D::IDC_CHANNEL, 12);
        Pick(dialog, D::IDC_CHANNEL, 12);  // the channel already current: nothing is sent
        HModalScript::Click(dialog.GetButton(IDCANCEL));
    });
    // Taken before DoModal, so the time measured covers the whole opening, pause included.
    const auto tOpened = std::chrono::steady_clock::now();
    EXPECT_EQ(fine.dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(groups, (QStringList{" 1=0", " 2=1", " 4=3"}));
    EXPECT_EQ(channels, (QStringList{"11=10", "12=11", "13=12", "14=13", "15=14", "16=15", "17=16", "18=17", "19=18", "20=19"}));
    // The first channel of the first group after the opening pause, then the picks.
    ASSERT_EQ(wire, (std::vector<Bytes>{ChannelChange(0, 0)}));
    const std::vector<HRadioSim::Frame> frames = m_radio.Frames();
    // Guards the call to front() below.
    ASSERT_FALSE(frames.empty());
    // Only a lower bound, and a tenth of the pause, is asked for.
    EXPECT_GE(frames.front().tReceived - tOpened, std::chrono::milliseconds(D::OPEN_PAUSE_MS / 10));
    // Picking group 1 moves to its first channel, sent as 0. Picking channel 12 sends 12 - 10 = 2,
    // as ten channels lie in group 0. The repeated pick adds no frame.
    EXPECT_EQ(Wire(), (std::vector<Bytes>{ChannelChange(0, 0), ChannelChange(1, 0), ChannelChange(1, 2)}));
    EXPECT_EQ(fine.dialog.GetCurrentGroup(), 1);
    // The dialog reports the number in the whole table, 12, although the radio was sent 2.
    EXPECT_EQ(fine.dialog.GetCurrentChannel(), 12);
}

TEST_F(HChannelAlignmentTest, TheAusCbModelCallsItsFirstGroupCb)
{
    // The second group is empty, so the entry after CB is the one for group 2. It is labelled 2
    // and not 3, because with the first group named CB the numbering begins after it.
    SetGroups({10, 0, 6, 0, 0, 0, 0, 0});
    HMarketingData marketing;
    marketing.Load(m_aImage.data());
    marketing.SetData(HMarketingData::REGION_CODE, 10);
    marketing.Save(m_aImage.data());
    HFine fine(m_aImage.data(), &m_com);
    // The entries are filled when the dialog is created, so it need not be run and no frame is
    // waited for.
    fine.dialog.Create();
    EXPECT_EQ(ComboTexts(fine.dialog, D::IDC_GROUP), (QStringList{"CB=0", " 2=2"}));
}

TEST_F(HChannelAlignmentTest, ARefusedChannelChangeDisablesEveryRowUntilAChangeSucceeds)
{
    // All six tries must be refused; with fewer, a later try would succeed and the dialog would
    // open normally.
    m_radio.AddFault({FaultKind::Refuse, 0x30, 0, 6, 0, {}});  // group 0, the six tries
    HFine fine(m_aImage.data(), &m_com);
    std::vector<bool> refused;
    std::vector<bool> after;
    bool bCombos = false;
    HModalScript script;
    script.Then<HChannelAlignment>([&](HChannelAlignment& dialog) {
        // The opening change has already failed when this step runs, so these are the rows as the
        // failure left them.
        refused = RowsEnabled(dialog);
        // The combos must stay usable, since picking another channel is the way out of the
        // disabled state, as the next pick shows.
        bCombos = dialog.GetCombo(D::IDC_GROUP)->isEnabled() && dialog.GetCombo(D::IDC_CHANNEL)->isEnabled();
        Pick(dialog, D::IDC_GROUP, 1);
        after = RowsEnabled(dialog);
        HModalScript::Click(dialog.GetButton(IDCANCEL));
    });
    fine.dialog.DoModal();

    EXPECT_EQ(m_boxes.Texts(), QStringList{"Change Channel Erro!"});
    EXPECT_EQ(m_boxes.Boxes().front().style & MB_ICONMASK, UINT{MB_ICONSTOP});
    EXPECT_EQ(refused, std::vector<bool>(D::ROW_COUNT, false));
    EXPECT_TRUE(bCombos);
    EXPECT_EQ(std::count(after.begin(), after.end(), true), D::ROW_COUNT - 1);  // row 5: no encode tone
}

TEST_F(HChannelAlignmentTest, TheRowsShowTheBaseWithTheChannelsOffsetByTheirRules)
{
    struct Case {
        const char* pszWhat;
        std::function<void(HChannels&, HAdjustBlockA&)> edit;
        int nRow;
        int nValue;
    };
    const Case cases[] = {
        {"W4 deviation at four fifths",
         [](HChannels& c, HAdjustBlockA& a) {
             // Bandwidth 2 takes four fifths of the wide value: 100 * 4 / 5 = 80, and the
             // channel's offset of 5 makes 84. The offset is added after the scaling; scaled along
             // with the base it would give 105 * 4 / 5 = 84 as well, so this case does not tell
             // the two apart.
             c.SetChannelData(0, CH_BANDWIDTH, 2);
             a.SetData(A::MAX_DEVIATION_WIDE, 100);
             c.SetChannelData(0, CH_TX_DEVIATION_TUNING, 5);
         },
         D::ROW_MAX_DEVIATION, 84},
        {"narrow deviation",
         [](HChannels& c, HAdjustBlockA& a) {
             // Bandwidth 0 uses the narrow value unscaled: 90 - 4 = 86.
             c.SetChannelData(0, CH_BANDWIDTH, 0);
             a.SetData(A::MAX_DEVIATION_NARROW, 90);
             c.SetChannelData(0, CH_TX_DEVIATION_TUNING, -4);
         },
         D::ROW_MAX_DEVIATION, 86},
        {"low power of level 1",
         [](HChannels& c, HAdjustBlockA& a) {
             // Level 1 picks the low-mid power as base: 70 + 3 = 73.
             c.SetChannelData(0, CH_POWER_LOW, 1);
             a.SetData(A::TX_POWER_LOW_MID, 70);
             c.SetChannelData(0, CH_TX_POWER_TUNING, 3);
         },
         D::ROW_LOW_POWER, 73},
        {"low power of the lowest level, also as a 3",
         [](HChannels& c, HAdjustBlockA& a) {
             // A stored 3 is treated as the lowest level and uses its base: 60 - 5 = 55. The wide
             // deviation of 200 has no part in this row.
             c.SetChannelData(0, CH_POWER_LOW, 3);
             a.SetData(A::TX_POWER_E_LOW, 60);
             a.SetData(A::MAX_DEVIATION_WIDE, 200);
             c.SetChannelData(0, CH_TX_POWER_TUNING, -5);
         },
         D::ROW_LOW_POWER, 55},
        {"DCS deviation",
         [](HChannels& c, HAdjustBlockA& a) {
             // The kind of the encode tone picks the base of the sub-audio row, here the wide DCS
             // value: 50 - 2 = 48.
             c.SetChannelData(0, CH_ENC_KIND, TONE_DCS);
             a.SetData(A::DCS_DEVIATION_WIDE, 50);
             c.SetChannelData(0, CH_TUNING_53, -2);
         },
         D::ROW_SUB_AUDIO, 48},
        {"TX VCO",
         [](HChannels& c, HAdjustBlockA& a) {
             // One base serves the TX VCO row, and the channel's tuning is added to it: 140 + 4 =
             // 144.
             a.SetData(A::TX_VCO, 140);
             c.SetChannelData(0, CH_TX_TUNING, 4);
         },
         D::ROW_TX_VCO, 144},
        {"mod balance alone", [](HChannels& c, HAdjustBlockA&) { c.SetChannelData(0, CH_TX_TUNING_52, 33); },
         D::ROW_MOD_BALANCE, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        // Rebuilt for each case, so the values of one edit do not reach the next.
        m_aImage.assign(MEMORY_IMAGE_SIZE, 0);
        GetDefaultImage(0, 0, m_aImage.data());
        // Offsets set by hand: saving the table keeps them.
        EditImage([&](HChannels& channels, HAdjustBlockA& adjust) {
            channels.SetChannelData(0, CH_TX_LOCK, 1);
            c.edit(channels, adjust);
        });
        HFine fine(m_aImage.data(), &m_com);
        // The values are worked out from the image on creation; no channel change has to succeed
        // for them to be shown.
        fine.dialog.Create();
        EXPECT_EQ(fine.dialog.GetRowValue(c.nRow), c.nValue);
        EXPECT_EQ(fine.dialog.GetEdit(D::IDC_VALUE_FIRST + c.nRow)->text(), QString::number(c.nValue));
    }
}

TEST_F(HChannelAlignmentTest, TheToneTextsAndTheRowsAChannelCannotUse)
{
    struct Case {
        const char* pszWhat;
        std::function<void(HChannels&)> edit;
        const char* pszRx;
        const char* pszTx;
        const char* pszRowLabel;
        bool bHighPower;
        bool bSubAudio;
    };
    const Case cases[] = {
        {"no tones, low power",
         [](HChannels& c) {
             c.SetChannelData(0, CH_ENC_KIND, TONE_NONE);
             c.SetChannelData(0, CH_DEC_KIND, TONE_NONE);
             c.SetChannelData(0, CH_POWER_HIGH, 1);
         },
         "-----", "-----", "", false, false},
        {"DCS 023 of both polarities, CTCSS 88.5",
         [](HChannels& c) {
             c.SetChannelData(0, CH_DEC_KIND, TONE_DCS);
             // A DCS code is written as an octal literal and shown in octal: 023 is 19 in decimal
             // but appears as D-023.
             c.SetChannelData(0, CH_DEC_CODE, 023);
             c.SetChannelData(0, CH_DEC_DCS_BOTH, 1);
             c.SetChannelData(0, CH_DEC_DCS_INV, 0);
             c.SetChannelData(0, CH_ENC_KIND, TONE_CTCSS);
             // CTCSS codes are tenths of a hertz, so 885 is shown as 88.5, padded to five places.
             // The row takes its label from this encode tone and not from the DCS tone on the
             // receive side.
             c.SetChannelData(0, CH_ENC_CODE, 885);
         },
         "D-023 B", "C- 88.5", "CTCSS Deviation", true, true},
        {"inverted DCS both ways",
         [](HChannels& c) {
             c.SetChannelData(0, CH_DEC_KIND, TONE_DCS);
             c.SetChannelData(0, CH_DEC_CODE, 0754);
             c.SetChannelData(0, CH_DEC_DCS_INV, 1);
             c.SetChannelData(0, CH_ENC_KIND, TONE_DCS);
             c.SetChannelData(0, CH_ENC_CODE, 0754);
             c.SetChannelData(0, CH_ENC_DCS_INV, 1);
         },
         "D-754 I", "D-754 I", "DCS Deviation", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        m_aImage.assign(MEMORY_IMAGE_SIZE, 0);
        GetDefaultImage(0, 0, m_aImage.data());
        EditImage([&](HChannels& channels, HAdjustBlockA&) { c.edit(channels); });
        HFine fine(m_aImage.data(), &m_com);
        std::vector<bool> rows;
        HModalScript script;
        // Run modally because the rows are enabled according to the opening channel change, and
        // read while the dialog is still open.
        script.Then<HChannelAlignment>([&](HChannelAlignment& dialog) {
            rows = RowsEnabled(dialog);
            HModalScript::Click(dialog.GetButton(IDCANCEL));
        });
        fine.dialog.DoModal();
        EXPECT_EQ(fine.dialog.GetControlText(D::IDC_RX_SUB_AUDIO), QString::fromLatin1(c.pszRx));
        EXPECT_EQ(fine.dialog.GetControlText(D::IDC_TX_SUB_AUDIO), QString::fromLatin1(c.pszTx));
        EXPECT_EQ(fine.dialog.GetControlText(D::IDC_LABEL_FIRST + D::ROW_SUB_AUDIO), QString::fromLatin1(c.pszRowLabel));
        // If the script step never ran, the list is empty and the indexing below would go out of
        // range, so the test stops here.
        ASSERT_EQ(rows.size(), static_cast<size_t>(D::ROW_COUNT));
        EXPECT_EQ(rows[D::ROW_HIGH_POWER], c.bHighPower);
        EXPECT_EQ(rows[D::ROW_SUB_AUDIO], c.bSubAudio);
        EXPECT_TRUE(rows[D::ROW_RX_TUNE]);
    }
}

TEST_F(HChannelAlignmentTest, OkStoresWhatThePagesKeptAndCancelLeavesTheImage)
{
    // The balance the tuning table gives the channel; the page keeps a value of its own.
    HChannels before;
    before.Load(m_aImage.data());
    // The channel is not locked, so this is the value a Cancel must leave in place.
    const int nBalance = before.GetChannelData(0, CH_TX_TUNING_52);
    ASSERT_EQ(before.GetChannelData(0, CH_TX_LOCK), 0);
    // Moves 7 away from the table's value, so a kept value cannot be mistaken for it, and turns
    // downward near the top so that it stays within a byte: 200 becomes 207, and 201 becomes 194.
    const int nKept = nBalance > 200 ? nBalance - 7 : nBalance + 7;
    for (bool bOk : {false, true}) {
        SCOPED_TRACE(bOk ? "OK" : "Cancel");
        // Each pass edits a copy, so the stored result of one cannot reach the other and m_aImage
        // remains the reference for Cancel.
        Bytes image = m_aImage;
        HFine fine(image.data(), &m_com);
        HModalScript script;
        // Three steps in turn: the row's button opens the page, OK there hands the value to the
        // dialog, and only then is the dialog itself closed with OK or Cancel.
        script.Then<HChannelAlignment>([](HChannelAlignment& dialog) {
                  HModalScript::Click(dialog.GetButton(D::IDC_START_FIRST + D::ROW_MOD_BALANCE));
              })
            .Then<HChModAlign>([nKept](HChModAlign& page) {
                page.GetSlider()->setValue(nKept);
                HModalScript::Click(page.GetButton(IDOK));
            })
            .Then<HChannelAlignment>([&, bOk](HChannelAlignment& dialog) {
                HModalScript::Click(dialog.GetButton(bOk ? IDOK : IDCANCEL));
            });
        EXPECT_EQ(fine.dialog.DoModal(), bOk ? IDOK : IDCANCEL);
        EXPECT_EQ(script.Remaining(), 0);

        // The row shows the kept value in both passes. A page's OK changes the dialog's objects
        // only; the image is written when the dialog is confirmed.
        EXPECT_EQ(fine.dialog.GetEdit(D::IDC_VALUE_FIRST + D::ROW_MOD_BALANCE)->text(), QString::number(nKept));
        // Loaded afresh from the image, since fine.channels holds the kept value even after a
        // Cancel.
        HChannels stored;
        stored.Load(image.data());
        EXPECT_EQ(stored.GetChannelData(0, CH_TX_TUNING_52), bOk ? nKept : nBalance);
        // OK also sets the lock, which makes the channel keep its own value instead of the one
        // from the tuning table.
        EXPECT_EQ(stored.GetChannelData(0, CH_TX_LOCK), bOk ? 1 : 0);
        if (!bOk) {
            EXPECT_TRUE(image == m_aImage);
        }
    }
}

}  // namespace
