// 5-Tone Decode: the rows of the default entries, typing codes and tags, the steps and their
// conditions (group entry, LED display, ST Req), the transpond picker on both models and
// firmware generations, every paste rule and refusal, the clipboard without text, the decode
// slots an erased code takes out of the systems on OK, the beep samples, the printed rows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QListWidget>

#include "H5ToneDecodeDialog.h"
#include "H5ToneEncodeData.h"
#include "H5ToneListDialogs.h"
#include "H5ToneSystemDialog.h"
#include "H5ToneTestKit.h"
#include "HFormTestSupport.h"
#include "HGlobals.h"
#include "HProgramPath.h"
#include "HSoundService.h"
#include "HTestMessages.h"

namespace {

using namespace H5ToneTestKit;
using HCommonTestKit::Differences;
using HCommonTestKit::MakeImage;
using HCommonTestKit::SetBits;
using D = H5ToneDecodeDialog;
using R = H5ToneDecodeRecord;

// Two title rows come first, so entry n is on row n + 2 and the group entry 8 on row 10, the last
// of 11.
constexpr int kRow = 2;       // + entry
constexpr int kGroupRow = 10;
// Grid columns, numbered as in the grid with its hidden ones counted. ST Req is column 19, which
// is hidden, yet the tests can still make it current and step it. Column 0 holds the entry number.
enum { COL_CODE = 1, COL_TAG = 2, COL_TRANSPOND = 3, COL_TX_LED = 4, COL_ID = 5, COL_BLINK = 6, COL_DISP = 8,
       COL_MUTE = 9, COL_BEEP_TONE = 11, COL_PLAY = 12, COL_BEEP_MODE = 13, COL_STUN = 14, COL_AUTO_TX = 15,
       COL_EMG = 16, COL_EMG_OFF = 17, COL_ST_REQ = 19, COL_ACC1 = 20 };

int DecodeBase(int n) { return n < 8 ? 8061 + 23 * n : 8429; }

// The 5-tone defaults on an image of the firmware and display given; encode entries 0 and 6
// have codes.
Image Radio(int nFirmware = 130, int nDisplay = 1)
{
    // The display type is bit 3 of byte 34, 1 for LCD. The decode and system defaults go onto the
    // same image because the decode dialog also changes the systems on OK, and the encode codes
    // decide what the transpond picker lists.
    Image im = MakeImage(nFirmware);
    SetBits(im, 34, 3, 1, nDisplay);
    D(im.data()).WriteDefaultData();
    H5ToneSystemDialog(im.data()).WriteDefaultData();
    H5ToneEncodeData encode;
    encode.SetText(6, H5ToneEncodeRecord::TEXT_CODE, QStringLiteral("77"));
    encode.Save(im.data());
    return im;
}

// Runs the user's actions while the dialog is open, then closes it by its own button. Tests that
// read the image afterwards need OK; those that look only at cells pass false and leave by Cancel.
int RunDialog(D& dlg, const std::function<void()>& user, bool bOk = true)
{
    return RunModal(dlg, [&, bOk] {
        user();
        dlg.GetButton(bOk ? IDOK : IDCANCEL)->click();
    });
}

// Space acts on the current cell, so row and column are set before the key. The text returned is
// the cell after the step, unchanged if the step was refused.
QString Step(D& dlg, int nRow, int nCol)
{
    HQdFlexgrid& g = *dlg.GetGrid();
    g.SetRow(nRow);
    g.SetCol(nCol);
    QTest::keyClick(&g, Qt::Key_Space);
    return g.GetTextMatrix(nRow, nCol);
}

QStringList RowTexts(D& dlg, int nRow)
{
    QStringList texts;
    for (int c = 0; c < D::COLUMN_COUNT; ++c)
        texts << dlg.GetGrid()->GetTextMatrix(nRow, c);
    return texts;
}

}  // namespace

TEST(H5ToneDecodeDialog, DefaultRowsAndTheirPictures)
{
    Scope scope;
    g_nFirmwareVersion = 130;
    Image image = Radio();
    D dlg(image.data());
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetGridRows(), 11);
    // In the on/off columns a blank text means on and "-" means off, so emergency (column 16) is
    // on by default while TX LED and auto TX are off. The tag is empty although "DEC-04" is
    // stored, because ID is off.
    EXPECT_EQ(RowTexts(dlg, kRow + 3), (QStringList{"4", "", "", "ENC - 1", "-", "-------", "----", "----", "-----", "-----",
                                                    "----", "-", "", "Single", "------", "-", " ", "-", " ", "-", "---", "---",
                                                    "---", "---"}));
    // The group entry has no transpond, TX LED or auto TX; those cells are empty, which differs
    // from the "-" of a value that is off.
    const QStringList group = RowTexts(dlg, kGroupRow);
    EXPECT_EQ(group[0], "Grp");
    EXPECT_EQ(group[COL_TRANSPOND], "");
    EXPECT_EQ(group[COL_TX_LED], "");
    EXPECT_EQ(group[COL_AUTO_TX], "");
    EXPECT_FALSE(dlg.GetGrid()->GetCellPicture(kRow, COL_PLAY).isNull());
    for (int c : {18, 19, 22, 23})
        EXPECT_TRUE(dlg.GetGrid()->GetColHidden(c)) << c;
    EXPECT_EQ(dlg.GetReportLabelColumn(0), " No");
    EXPECT_EQ(dlg.GetReportLabelColumn(4), "TX LED");
    EXPECT_EQ(dlg.GetReportLabelColumn(20), "Acc Control 1");
    // No entry has a code: nothing to print.
    for (int r = kRow; r <= kGroupRow; ++r)
        EXPECT_EQ(dlg.GetReportLineRow(r), "") << r;
}

TEST(H5ToneDecodeDialog, TypingCodesAndTags)
{
    Scope scope;
    // Both display types run through the same actions; only the tag and ID results may differ.
    for (int nDisplay : {1, 0}) {
        Image image = Radio(130, nDisplay);
        D dlg(image.data());
        bool bTagWithoutId = true, bTag = false;
        RunDialog(dlg, [&] {
            HQdFlexgrid& g = *dlg.GetGrid();
            // Letters become capitals; F, which marks an empty digit place in the record, and G
            // are dropped as they are typed. "1a2bfg3" therefore leaves 1A2B3.
            EXPECT_TRUE(TypeInto(g, kRow, COL_CODE, "1a2bfg3"));
            EXPECT_TRUE(EditorPaste(g, kGroupRow, COL_CODE, QStringLiteral("e9")));
            // A pasted text with a character no code can hold is refused whole.
            EditorPaste(g, kGroupRow, COL_CODE, QStringLiteral("e-9"));
            // The tag needs an ID and an LCD display.
            bTagWithoutId = TypeInto(g, kRow + 1, COL_TAG, "x");
            // On an LCD display this step turns ID on and opens the tag for typing. On an LED
            // display the step is refused, so the second try at the tag fails like the first.
            Step(dlg, kRow + 1, COL_ID);
            bTag = TypeInto(g, kRow + 1, COL_TAG, "ab-1~%");
        });
        EXPECT_FALSE(bTagWithoutId);
        EXPECT_EQ(bTag, nDisplay == 1);
        H5ToneDecodeData stored;
        stored.Load(image.data());
        EXPECT_EQ(stored.GetText(0, R::TEXT_CODE), "1A2B3");
        EXPECT_EQ(stored.GetText(8, R::TEXT_CODE), "E9");
        // The tag is put in capitals and loses "~", which it cannot hold: "ab-1~%" is stored as
        // AB-1%. On the LED display the default tag must survive.
        EXPECT_EQ(stored.GetText(1, R::TEXT_TAG), nDisplay == 1 ? "AB-1%" : "DEC-02");
        EXPECT_EQ(stored.GetData(1, R::ID), nDisplay == 1 ? 1 : 0);
    }
}

TEST(H5ToneDecodeDialog, StepsAndTheirConditions)
{
    Scope scope;
    struct Case {
        int nDisplay;
        int nRow, nCol;
        const char* pszAfter;
    };
    // Each case steps one cell once from the defaults. Beep tone starts at its highest value 7,
    // shown as "-", so one step wraps to 0, which is "A"; emergency starts on, so its step gives
    // "-". Space on the code or number column must neither change the text nor open an editor.
    const Case aCases[] = {
        {1, kRow, COL_TX_LED, " "},       {1, kGroupRow, COL_TX_LED, ""},     // not on the group entry
        {1, kRow, COL_AUTO_TX, " "},      {1, kGroupRow, COL_AUTO_TX, ""},
        {1, kRow, COL_ID, "ID Tag"},      {0, kRow, COL_ID, "-------"},        // LCD only
        {1, kRow, COL_DISP, "ON"},        {0, kRow, COL_DISP, "-----"},
        {0, kRow, COL_BLINK, "Mode1"},    {0, kGroupRow, COL_MUTE, "Open "},
        {0, kRow, COL_BEEP_TONE, "A"},    {0, kRow, COL_BEEP_MODE, "Repeat"},
        {0, kRow, COL_STUN, "Revive"},    {0, kRow, COL_EMG, "-"},
        {0, kRow, COL_EMG_OFF, " "},      {0, kRow, COL_ACC1, "OFF"},
        {0, kRow, COL_ST_REQ, " "},       // kind 2 by default
        {0, kGroupRow, COL_ST_REQ, "-"},
        {0, kRow, COL_CODE, ""},          {0, kRow, 0, "1"},
    };
    for (const Case& c : aCases) {
        Image image = Radio(130, c.nDisplay);
        D dlg(image.data());
        QString strAfter;
        // Starts as true so that the check below fails if the actions did not run.
        bool bEditing = true;
        RunDialog(dlg, [&] {
            strAfter = Step(dlg, c.nRow, c.nCol);
            bEditing = dlg.GetGrid()->IsEditing();
        }, false);
        EXPECT_EQ(strAfter, c.pszAfter) << c.nDisplay << " row " << c.nRow << " col " << c.nCol;
        EXPECT_FALSE(bEditing) << c.nCol;
    }

    // ST Req steps only while the entry answers with something.
    Image image = Radio();
    D dlg(image.data());
    QStringList texts;
    RunDialog(dlg, [&] {
        // The kind is changed in the dialog's data, behind the grid. With kind 0 and no alert the
        // step is refused; with kind 3 it turns ST Req on, and the transpond cell then reads
        // "Caller ID".
        dlg.GetData().SetData(0, R::TRANSPOND_KIND, 0);
        texts << Step(dlg, kRow, COL_ST_REQ);
        dlg.GetData().SetData(0, R::TRANSPOND_KIND, 3);
        texts << Step(dlg, kRow, COL_ST_REQ) << dlg.GetGrid()->GetTextMatrix(kRow, COL_TRANSPOND);
    }, false);
    EXPECT_EQ(texts, (QStringList{"-", " ", "Caller ID"}));
}

// Picks a transpond answer by its list value. Values 0, 1 and 3 stand for the kinds themselves, 4
// + n for encode entry n (kind 2), and the alert tones follow after the model's last possible
// encode entry.
TEST(H5ToneDecodeDialog, TranspondPickerOnBothModelsAndFirmwares)
{
    Scope scope;
    struct Case {
        const char* pszName;
        int nRegion, nFirmware;
        int nKind, nEncode, nAlert, nRepeat;   // the entry as stored
        std::vector<int> values;                // what the picker lists
        int nPreselected;                       // the value selected when it opens
        int nPick;                              // the value the user picks
        int nKindAfter, nEncodeAfter, nAlertAfter, nRepeatAfter, nStReqAfter;
        const char* pszCell;
    };
    // Only encode entries 0 and 6 have codes, hence 4 and 10. The twelve alerts start at 4 + 30 =
    // 34 on the AUS CB model and at 4 + 32 = 36 on the others.
    std::vector<int> aus = {0, 1, 3, 4, 10}, others = {0, 1, 3, 4, 10};
    for (int v = 34; v <= 45; ++v)
        aus.push_back(v);
    for (int v = 36; v <= 47; ++v)
        others.push_back(v);
    // In the first case encode index 30 would give 4 + 30 = 34, which is the first alert tone on
    // the AUS CB model, so the picker must open on Disable instead. Alert values count four
    // repeats to a tone: tone 2 with repeat 2 is 36 + 4 + 2 = 42, "B-3". Disable clears the alert
    // and ST Req but keeps the encode index and the repeat.
    const Case aCases[] = {
        {"AUS CB, encode entry 31 opens on Disable", 10, 130, 2, 30, 0, 0, aus, 0, 35, 0, 30, 1, 1, 1, "Alert Tone A-2"},
        {"AUS CB, entry 7", 10, 130, 2, 6, 0, 0, aus, 10, 4, 2, 0, 0, 0, 1, "ENC - 1"},
        {"alert tone B-3 preselected, Disable picked", 0, 130, 0, 3, 2, 2, others, 42, 0, 0, 3, 0, 2, 0, "---------"},
        {"old firmware: no alerts, the alert stays", 0, 120, 0, 3, 2, 2, {0, 1, 3, 4, 10}, 0, 3, 3, 3, 2, 2, 1,
         "Caller ID"},
        {"new firmware: an encode entry clears the alert", 0, 130, 1, 0, 3, 1, others, 1, 10, 2, 6, 0, 1, 1, "ENC - 7"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        // The model moves the alert values and the firmware decides whether there are any, so both
        // are set before the dialog is built.
        g_nFirmwareType = c.nRegion;
        g_nFirmwareVersion = c.nFirmware;
        Image image = Radio(c.nFirmware);
        const int b = DecodeBase(0);
        // The kind is in bits 5-6 and the encode index in bits 0-4; bit 7 is kept. Kind 2 with
        // index 30 gives 0x40 + 0x1E = 0x5E below that bit.
        image[b + 2] = static_cast<BYTE>((image[b + 2] & 0x80) | (c.nKind << 5) | c.nEncode);
        // The alert is in bits 2-3 and its repeat in bits 0-1. The mask 0x70 also clears bit 7,
        // which is ST Req inverted, so every case starts with ST Req on.
        image[b + 3] = static_cast<BYTE>((image[b + 3] & 0x70) | (c.nAlert << 2) | c.nRepeat);   // ST Req on
        D dlg(image.data());
        std::vector<int> listed;
        int nPreselected = -1;
        QString strTitle, strCell;
        RunDialog(dlg, [&] {
            // Set up before the key press, because the picker is modal and runs inside it; the
            // press returns only when the picker has closed.
            WhenModal<HDecodeListDialog>([&](HDecodeListDialog& p) {
                strTitle = p.windowTitle();
                for (int i = 0; i < p.GetEntryCount(); ++i)
                    listed.push_back(p.GetEntryValue(i));
                nPreselected = p.GetEntryValue(p.GetSelectedEntry());
                // The row is searched by value since the values have gaps: 10 is on row 4 of the
                // list.
                for (int i = 0; i < p.GetEntryCount(); ++i)
                    if (p.GetEntryValue(i) == c.nPick)
                        p.GetList()->setCurrentRow(i);
                p.GetButton(IDOK)->click();
            });
            dlg.GetGrid()->SetRow(kRow);
            dlg.GetGrid()->SetCol(COL_TRANSPOND);
            QTest::keyClick(dlg.GetGrid(), Qt::Key_Space);
            strCell = dlg.GetGrid()->GetTextMatrix(kRow, COL_TRANSPOND);
        });
        EXPECT_EQ(strTitle, "Transpond ENC Code");
        EXPECT_EQ(listed, c.values);
        EXPECT_EQ(nPreselected, c.nPreselected);
        EXPECT_EQ(strCell, c.pszCell);
        H5ToneDecodeData stored;
        stored.Load(image.data());
        EXPECT_EQ(stored.GetData(0, R::TRANSPOND_KIND), c.nKindAfter);
        EXPECT_EQ(stored.GetData(0, R::TRANSPOND_ENCODE), c.nEncodeAfter);
        EXPECT_EQ(stored.GetData(0, R::ALERT_TONE), c.nAlertAfter);
        EXPECT_EQ(stored.GetData(0, R::ALERT_REPEAT), c.nRepeatAfter);
        EXPECT_EQ(stored.GetData(0, R::ST_REQ), c.nStReqAfter);
    }
}

// Pastes straight into a cell through PasteCell and checks both the answer and the text left
// behind; a refused paste must keep the old text.
TEST(H5ToneDecodeDialog, PasteRulesAndRefusals)
{
    Scope scope;
    struct Case {
        int nRegion;
        int nRow, nCol;
        const char* pszText;
        bool bTaken;
        const char* pszCell;
    };
    // Texts must match those of the cell exactly, trailing blank included: "Open " is taken,
    // "Open" is not. An encode number is the exception, as "ENC - 7x" counts as 7, but 0, "007"
    // and a number above the model's last are refused. Paste and step reach different values:
    // "Step" can only be pasted, while switching emergency off is left to the step.
    const Case aCases[] = {
        {0, kRow, 0, "9", false, "1"},
        {0, kRow, COL_CODE, "12ab", true, "12AB"},
        {0, kRow, COL_CODE, "12345678F", false, ""},
        {0, kRow, COL_CODE, "1\t2", false, ""},
        {0, kGroupRow, COL_CODE, "12", false, ""},           // the group's code is typed, not pasted
        {0, kRow, COL_TAG, "tag 1", true, ""},               // stored; shown once ID is set
        {0, kRow, COL_TAG, "t~g", false, ""},
        {0, kRow, COL_TRANSPOND, "ENC - 7x", true, "ENC - 7"},
        {0, kRow, COL_TRANSPOND, "ENC - 32", true, "ENC - 32"},
        {10, kRow, COL_TRANSPOND, "ENC - 31", false, "ENC - 1"},   // the AUS CB model has 30
        {0, kRow, COL_TRANSPOND, "ENC - 33", false, "ENC - 1"},
        {0, kRow, COL_TRANSPOND, "ENC - 0", false, "ENC - 1"},
        {0, kRow, COL_TRANSPOND, "ENC - 007", false, "ENC - 1"},
        {0, kRow, COL_TRANSPOND, "ENC - ", false, "ENC - 1"},
        {0, kRow, COL_TRANSPOND, "Caller ID", true, "Caller ID"},
        {0, kRow, COL_TRANSPOND, "caller id", false, "ENC - 1"},
        {0, kGroupRow, COL_TRANSPOND, "Caller ID", false, ""},
        {0, kRow, COL_TX_LED, " ", true, " "},
        {0, kRow, COL_TX_LED, "v", false, "-"},
        {0, kGroupRow, COL_AUTO_TX, " ", false, ""},
        {0, kRow, COL_EMG_OFF, " ", true, " "},
        {0, kRow, COL_MUTE, "Open ", true, "Open "},
        {0, kRow, COL_MUTE, "Open", false, "-----"},
        {0, kRow, COL_BEEP_MODE, "Step", true, "Step"},
        {0, kRow, COL_BEEP_TONE, "C", true, "C"},
        {0, kRow, COL_STUN, "Kill", true, "Kill"},
        {0, kRow, COL_BLINK, "Mode1", false, "----"},
        {0, kRow, COL_EMG, "-", false, " "},
        {0, kRow, COL_ACC1, "ON", false, "---"},
        {0, kRow, COL_ST_REQ, " ", false, "-"},
    };
    for (const Case& c : aCases) {
        g_nFirmwareType = c.nRegion;
        // A new image for each case, so that no case sees what an earlier one pasted.
        Image image = Radio();
        D dlg(image.data());
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.PasteCell(c.nRow, c.nCol, QString::fromLatin1(c.pszText)) != FALSE, c.bTaken)
            << c.nRow << "," << c.nCol << " " << c.pszText;
        EXPECT_EQ(dlg.GetGrid()->GetTextMatrix(c.nRow, c.nCol), c.pszCell) << c.nRow << "," << c.nCol << " " << c.pszText;
    }
}

TEST(H5ToneDecodeDialog, PastedKindTextsFollowThePickersRule)
{
    Scope scope;
    g_nFirmwareVersion = 130;
    Image image = Radio();
    const int b = DecodeBase(0);
    // Alert 1 with repeat 3 shows as "A-5" because the fourth repeat setting is 5, not 4.
    image[b + 3] = static_cast<BYTE>((image[b + 3] & 0x70) | (1 << 2) | 3);   // ST Req on, alert A-5
    image[b + 2] = static_cast<BYTE>((image[b + 2] & 0x80) | (0 << 5));        // kind 0: shows the alert
    D dlg(image.data());
    QStringList cells;
    RunDialog(dlg, [&] {
        cells << dlg.GetGrid()->GetTextMatrix(kRow, COL_TRANSPOND);
        // The dashes are the cell's text for Disable, so pasting them must do what picking Disable
        // does: clear the alert and ST Req as well as the kind. Otherwise the cell would go on
        // showing the alert.
        EXPECT_TRUE(dlg.PasteCell(kRow, COL_TRANSPOND, QStringLiteral("---------")));
        cells << dlg.GetGrid()->GetTextMatrix(kRow, COL_TRANSPOND);
    });
    EXPECT_EQ(cells, (QStringList{"Alert Tone A-5", "---------"}));
    H5ToneDecodeData stored;
    stored.Load(image.data());
    EXPECT_EQ(stored.GetData(0, R::ST_REQ), 0);
    EXPECT_EQ(stored.GetData(0, R::ALERT_TONE), 0);
}

TEST(H5ToneDecodeDialog, ClipboardWithoutTextChangesNothingAndAnEmptyCopyClears)
{
    Scope scope;
    Image image = Radio();
    H5ToneDecodeData data;
    data.Load(image.data());
    // All nine entries get a code and every system uses all eight decode slots, so whatever an
    // erased code takes away shows up.
    for (int n = 0; n < 9; ++n)
        data.SetText(n, R::TEXT_CODE, QStringLiteral("%1").arg(n + 1));
    data.Save(image.data());
    H5ToneSystemData systems;
    systems.Load(image.data());
    for (int s = 0; s < 16; ++s)
        for (int d = 0; d < 8; ++d)
            systems.SetData(s, HToneSystemRecord::DECODE_FIRST + d, 1);
    systems.Save(image.data());
    {
        D dlg(image.data());
        QStringList before, after;
        // Left by Cancel, which keeps the image as prepared for the second half of the test.
        RunDialog(dlg, [&] {
            HQdFlexgrid& g = *dlg.GetGrid();
            for (int r = kRow; r <= kGroupRow; ++r)
                before << RowTexts(dlg, r);
            // A clipboard that holds no text must not count as an empty text, or pasting over the
            // whole grid would erase every code.
            ClipboardWithoutText();
            Select(g, kRow, 0, kGroupRow, D::COLUMN_COUNT - 1);
            QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
            for (int r = kRow; r <= kGroupRow; ++r)
                after << RowTexts(dlg, r);
        }, false);
        EXPECT_EQ(after, before);
    }
    // An empty cell copied over the codes of entries 3-9 and their tags: the codes of entries
    // 3-8 go (the group's stays), and with them their decode slots in every system.
    D dlg(image.data());
    RunDialog(dlg, [&] {
        HQdFlexgrid& g = *dlg.GetGrid();
        g.SetRow(kRow);
        g.SetCol(COL_TAG);   // empty while ID is off
        // Copies what the cell shows, an empty text, and not the "DEC-01" stored behind it.
        QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
        Select(g, kRow + 2, COL_CODE, kGroupRow, COL_TAG);
        QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
        // The current cell ends on the last row of the selection, in its first column.
        EXPECT_EQ(g.GetRow(), kGroupRow);
        EXPECT_EQ(g.GetCol(), COL_CODE);
    });
    H5ToneDecodeData stored;
    stored.Load(image.data());
    for (int n = 0; n < 9; ++n) {
        // Entries 0 and 1 were outside the selection; entry 8 was inside, but the group's code
        // cannot be pasted over. Its tag can, so the tags are left only for n < 2.
        EXPECT_EQ(stored.IsEntryUsed(n) != FALSE, n < 2 || n == 8) << n;
        EXPECT_EQ(stored.GetText(n, R::TEXT_TAG), n < 2 ? QString::asprintf("DEC-%02d", n + 1) : QString()) << n;
    }
    // System records are 10 bytes long from 7325, with the decode slots in byte 8, one inverted
    // bit each. Slots 1 and 2 in use clear bits 0 and 1, which gives 0xFC.
    for (int s = 0; s < 16; ++s)
        EXPECT_EQ(image[static_cast<std::size_t>(7325 + 10 * s + 8)], 0xFC) << s;   // slots 1-2 stay (inverted)
}

TEST(H5ToneDecodeDialog, TonePlayPlaysTheSampleOfTheBeepTone)
{
    Scope scope;
    QStringList played;
    // The hook takes the place of real playback and notes the file name, so the test needs no
    // sound device.
    HPlatform::SetSoundHook([&played](const QString& path) {
        played << QFileInfo(path).fileName();
        return TRUE;
    });
    const QString strFolder = HPlatform::ProgramDirectory() + QStringLiteral("Tone_sample");
    QDir().mkpath(strFolder);
    QFile sample(strFolder + QStringLiteral("/C.wav"));
    ASSERT_TRUE(sample.open(QIODevice::WriteOnly));
    // The length is given because the text contains zero bytes, at which a plain string would end.
    sample.write("RIFF\x24\x00\x00\x00WAVE", 12);
    sample.close();

    Image image = Radio();
    // The beep tone is in bits 0-2 of the first byte, counted from 0 for A, so 2 is C and 3 is D.
    // The default 7 is no tone.
    image[DecodeBase(0)] = static_cast<BYTE>((image[DecodeBase(0)] & 0xF8) | 2);   // beep tone C
    image[DecodeBase(1)] = static_cast<BYTE>((image[DecodeBase(1)] & 0xF8) | 3);   // beep tone D: no file
    D dlg(image.data());
    // Collects the messages the dialog puts up, so that the one about the missing sample can be
    // counted and read below.
    HTestMessages messages;
    RunDialog(dlg, [&] {
        HQdFlexgrid& g = *dlg.GetGrid();
        Step(dlg, kRow, COL_PLAY);
        g.SetRow(kRow);
        g.SetCol(COL_PLAY);
        // Return has to play the sample just as Space does, which is why C.wav is expected twice.
        QTest::keyClick(&g, Qt::Key_Return);
        Step(dlg, kRow + 2, COL_PLAY);   // "-": nothing
        // No D.wav exists, so this must end in a message that names the file and not in a call of
        // the hook.
        Step(dlg, kRow + 1, COL_PLAY);
        EXPECT_FALSE(g.IsEditing());
    }, false);
    // The hook refers to the local list, so it is taken out before the checks, one of which can
    // leave the test early.
    HPlatform::SetSoundHook({});
    EXPECT_EQ(played, (QStringList{"C.wav", "C.wav"}));
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_TRUE(messages.Texts().value(0).contains(QStringLiteral("Tone_sample/D.wav"))) << messages.Texts().value(0).toStdString();
}

// An entry is printed only if it has a code, so entry 0 and the group are given one; the image is
// saved before the dialog is built, since the dialog reads its entries from there.
TEST(H5ToneDecodeDialog, PrintedRowOfAnEntryInUse)
{
    Scope scope;
    g_nFirmwareVersion = 130;
    Image image = Radio();
    H5ToneDecodeData data;
    data.Load(image.data());
    data.SetText(0, R::TEXT_CODE, QStringLiteral("12345"));
    data.SetData(0, R::ID, 1);
    data.SetText(0, R::TEXT_TAG, QStringLiteral("BASE"));
    data.SetData(0, R::BEEP_TONE, 2);
    data.SetData(0, R::ACC_CONTROL1, 2);
    data.SetText(8, R::TEXT_CODE, QStringLiteral("9"));
    data.Save(image.data());
    D dlg(image.data());
    ASSERT_TRUE(dlg.Create());
    // In print an on value, blank in the grid, becomes "v", and on/off cells are padded to three
    // characters. The play column has only a picture and prints nothing.
    EXPECT_EQ(dlg.GetReportValueCell(kRow, COL_EMG), "v  ");
    EXPECT_EQ(dlg.GetReportValueCell(kRow, COL_TX_LED), "-  ");
    EXPECT_EQ(dlg.GetReportValueCell(kRow, COL_PLAY), "");
    // No, code, tag (behind a blank), transpond, TX LED, ID, blink, colour, display, mute, scan,
    // beep tone, beep mode, stun, auto TX, emergency, emergency off, ACC 1 and 2.
    EXPECT_EQ(dlg.GetReportLineRow(kRow).toStdString(),
              " 1 12345     BASE    ENC - 1        -  ID Tag  ----  ----   ----- ----- ---- C  Single ------ -  v  -  "
              "ON  --- ");
    // The blanks keep the columns aligned: 9 for the tag, empty while ID is off, then 15 and 3 for
    // transpond and TX LED, which the group entry does not have.
    EXPECT_EQ(dlg.GetReportLineRow(kGroupRow).toStdString(),
              "Grp9        " + std::string(9 + 15 + 3, ' ') + "------- ----  ----   ----- ----- ---- -  Single ------    "
              "v  -  --- --- ");
}
