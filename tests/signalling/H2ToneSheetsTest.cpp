// The "2-Tone Decode" and "2-Tone Encode" sheets: the entry grids with their pickers, steps,
// tag typing and pasting, the Tone Play cells, the option pages, what OK and Cancel write, and
// the report texts of pages that were never shown.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

#include "H2ToneFrameSteps.h"
#include "H2TonePickers.h"
#include "H2ToneSheets.h"
#include "H2ToneTestKit.h"
#include "HBeepTones.h"
#include "HFormTestSupport.h"
#include "HFormatEdit.h"
#include "HItemCombo.h"
#include "HProfile.h"
#include "HProgramPath.h"
#include "HSoundService.h"
#include "HTempDir.h"
#include "HTestMessages.h"

using namespace H2ToneTestKit;

namespace {

using DP = H2ToneDecodePage;
using EP = H2ToneEncTablePage;
using DR = H2ToneDecodeRecord;
using ER = H2ToneEncodeRecord;

constexpr int kDisplayByte = 34;   // bit 3: LCD on mobiles

// A 2-tone image with its defaults, tone 0 at 1060.0 Hz and tone 2 at 1234.5 Hz.
Image TwoToneImage(bool bLcd)
{
    // The 2-tone defaults leave the tone table alone, so the frequencies have to be put in
    // separately. Tones other than 0 and 2 stay empty and are listed as 0.0.
    Image im = Patterned();
    Write2ToneDefaults(im.data());
    for (int t = 0; t < 16; ++t)
        Put16(im, 8992 + 2 * t, t == 0 ? 10600 : (t == 2 ? 12345 : 0xFFFF));
    // Only bit 3 is set or cleared, so the other settings in this byte stay as the pattern had
    // them.
    im[kDisplayByte] = static_cast<BYTE>(bLcd ? (im[kDisplayByte] | 0x08) : (im[kDisplayByte] & ~0x08));
    return im;
}

// Gives null while no cell is being edited. Ask again for each edit instead of keeping the pointer
// from an earlier one.
QLineEdit* Editor(HQdFlexgrid& grid) { return grid.viewport()->findChild<QLineEdit*>(); }

// Picks list row nRow of the picker that the next action opens, with OK or Cancel.
void PickNext(int nRow, bool bOk = true, QString* pTitle = nullptr)
{
    // This only arranges the answer, so call it before the action that opens the picker. A row is
    // not a tone: row 0 is Off and row 3 is tone 2. The title is stored while the picker is up, so
    // pTitle must still be valid then.
    WhenModal([nRow, bOk, pTitle](QWidget* p) {
        auto* pPicker = dynamic_cast<HPickerDialog*>(p);
        ASSERT_NE(pPicker, nullptr);
        if (pTitle)
            *pTitle = pPicker->windowTitle();
        pPicker->GetList()->setCurrentRow(nRow);
        ClickButton(p, bOk ? "OK" : "Cancel");
    });
}

// No picker may come up during an action: one that does is closed and counted.
struct NoPicker {
    int nOpened = 0;
    void During(const std::function<void()>& action)
    {
        // The timer may fire after the action has returned. The shared flag outlives this call and
        // tells such a late shot to do nothing, so it cannot cancel a picker that a later step
        // opens on purpose.
        auto pDone = std::make_shared<bool>(false);
        QTimer::singleShot(0, [this, pDone] {
            if (*pDone)
                return;
            // During these tests the sheet itself is a modal widget, so the cast is needed to tell
            // a picker from the sheet.
            if (QWidget* p = QApplication::activeModalWidget(); dynamic_cast<HPickerDialog*>(p)) {
                ++nOpened;
                ClickButton(p, "Cancel");
            }
        });
        action();
        *pDone = true;
    }
};

// An edit ends once the grid has taken the editor's text.
void EndEdit(HQdFlexgrid& grid, QLineEdit* pEdit)
{
    // Return may not end the edit at once, so the loop lets events run for up to 200 * 5 ms, one
    // second. If the grid is still editing after that, the caller's check of the cell has to show
    // it.
    QTest::keyClick(pEdit, Qt::Key_Return);
    for (int i = 0; i < 200 && grid.IsEditing(); ++i)
        QTest::qWait(5);
}

template <class Sheet>
int RunSheet(Sheet& sheet, bool bOk, const std::function<void()>& user)
{
    // The user's steps run while the sheet is modal. A failed ASSERT inside them leaves only the
    // inner function, so the button is still clicked and the sheet closes instead of waiting
    // forever.
    return RunModal(sheet.Sheet(), [&sheet, bOk, user] {
        user();
        if (bOk)
            sheet.Sheet().GetOkButton()->click();
        else
            sheet.Sheet().GetCancelButton()->click();
    });
}

class H2ToneSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The profile name is shared by the whole process. It is pointed at a temporary file for
        // each test and put back in TearDown, so grid widths saved here do not reach another test.
        m_strOldProfile = HProfile::GetProfileName();
        HProfile::SetProfileName(m_dir.File(QStringLiteral("QD71Win.ini")));
    }
    void TearDown() override
    {
        HProfile::SetProfileName(m_strOldProfile);
        // A test's hook may refer to its local variables, which are gone by now, so it has to be
        // removed before the next test can play a sound.
        HPlatform::SetSoundHook({});
    }
    QString IniText() const
    {
        QFile file(m_dir.File(QStringLiteral("QD71Win.ini")));
        // A settings file that was never written reads as an empty text; the Cancel test relies on
        // this.
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    // The settings file only: the samples are looked for beside the test program.
    struct {
        QTemporaryDir dir;
        QString File(const QString& strName) const { return dir.filePath(strName); }
    } m_dir;
    QString m_strOldProfile;
    ModelScope m_model;
};

QStringList Row(HQdFlexgrid& grid, int nRow)
{
    QStringList cells;
    for (int c = 0; c < grid.GetCols(); ++c)
        cells << grid.GetTextMatrix(nRow, c);
    return cells;
}

}  // namespace

TEST_F(H2ToneSheetTest, DecodeEntriesChangeByPickerAndStepAndOkStoresThem)
{
    Image im = TwoToneImage(true);
    const Image before = im;
    H2ToneDecodeSheet sheet(im.data());
    NoPicker none;
    const int nResult = RunSheet(sheet, true, [&] {
        HQdFlexgrid& grid = *sheet.First().GetGrid();
        // Two title rows and eight entries, so grid row r is entry r - 2 in the decode tests.
        ASSERT_EQ(grid.GetRows(), 10);
        EXPECT_EQ(Row(grid, 2), (QStringList{"1", "DEC-01", "-", "-", "-----", "-----", "----", "----", "-", "", "Single"}));
        EXPECT_FALSE(grid.GetCellPicture(2, DP::COL_TONE_PLAY).isNull());
        QString strTitle;
        PickNext(3, true, &strTitle);                       // tone 2
        DoubleClick(grid, 2, DP::COL_FIRST_TONE);
        EXPECT_EQ(strTitle, QStringLiteral("2Tone Decode"));
        PickNext(1);                                        // tone 0
        Space(grid, 2, DP::COL_SECOND_TONE);
        EXPECT_EQ(grid.GetTextMatrix(2, DP::COL_FIRST_TONE), QStringLiteral("2:1234.5"));
        EXPECT_EQ(grid.GetTextMatrix(2, DP::COL_SECOND_TONE), QStringLiteral("0:1060.0"));
        PickNext(5, false);                                 // Cancel keeps the tone
        Space(grid, 3, DP::COL_FIRST_TONE);
        PickNext(0);                                        // Off for the 1st tone clears the 2nd
        Space(grid, 4, DP::COL_FIRST_TONE);
        // Row 5 first gets tone 1 in both places, so that choosing Off for its 1st tone has a 2nd
        // tone to clear. On row 4 both tones were Off from the start.
        PickNext(2);
        Space(grid, 5, DP::COL_FIRST_TONE);
        PickNext(2);
        Space(grid, 5, DP::COL_SECOND_TONE);
        PickNext(0);
        Space(grid, 5, DP::COL_FIRST_TONE);
        EXPECT_EQ(grid.GetTextMatrix(5, DP::COL_SECOND_TONE), QStringLiteral("-"));
        none.During([&] { Space(grid, 5, DP::COL_SECOND_TONE); });   // no 1st tone: the 2nd does not react
        // LED colour leaves "----" for good; mute and beep tone wrap.
        QStringList colours;
        for (int i = 0; i < 4; ++i) {
            Space(grid, 2, DP::COL_LED_COLOR);
            colours << grid.GetTextMatrix(2, DP::COL_LED_COLOR);
        }
        EXPECT_EQ(colours, (QStringList{"Yellow", "Green", "Red", "Yellow"}));
        Space(grid, 2, DP::COL_MUTE);
        Space(grid, 2, DP::COL_BEEP_TONE);
        DoubleClick(grid, 2, DP::COL_BEEP_MODE);
        DoubleClick(grid, 2, DP::COL_CALL_DISP);
        DoubleClick(grid, 2, DP::COL_LED_BLINK);
        // A double-click on a title row must not step a value: the mute mode below still shows the
        // single step made by Space.
        DoubleClickTitle(grid, 1, DP::COL_MUTE);
        // Each value moved one step from its default. The beep tone went from 7, shown as "-",
        // round to 0, shown as "A", and the beep mode from 1, "Single", to 0, "Repeat".
        EXPECT_EQ(Row(grid, 2), (QStringList{"1", "DEC-01", "2:1234.5", "0:1060.0", "Open ", "ON", "Mode1", "Yellow", "A",
                                             "", "Repeat"}));
    });
    ASSERT_EQ(nResult, IDOK);
    EXPECT_EQ(none.nOpened, 0);
    H2ToneDecodeData d;
    d.Load(im.data());
    // Entry 0 holds the changes. Entry 1 was cancelled, entry 2 was set to Off and entry 3 was
    // filled and then cleared, so all three must be back at the defaults.
    const int aWant[][8] = {
        // 1st, 2nd, mute, call display, LED blink, LED colour, beep tone, beep mode
        {2, 0, 1, 1, 1, 1, 0, 0},
        {15, 15, 0, 0, 0, 0, 7, 1},
        {15, 15, 0, 0, 0, 0, 7, 1},
        {15, 15, 0, 0, 0, 0, 7, 1},
    };
    const int aIndex[8] = {DR::FIRST_TONE, DR::SECOND_TONE, DR::MUTE_MODE, DR::CALL_DISPLAY,
                           DR::LED_BLINK,  DR::LED_COLOR,   DR::BEEP_TONE, DR::BEEP_MODE};
    for (int n = 0; n < 4; ++n)
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(d.GetData(n, aIndex[i]), aWant[n][i]) << "entry " << n << " value " << aIndex[i];
    // Only the decode entries changed: the options page was never opened.
    for (std::size_t i = 0; i < im.size(); ++i) {
        if (i < 8061 || i >= 8061 + 8 * 23) {
            EXPECT_EQ(im[i], before[i]) << i;
        }
    }
    EXPECT_TRUE(IniText().contains(QStringLiteral("[2-Tone Decode]")));
    // One width for each of the eleven columns, stored when the sheet closes with OK.
    EXPECT_TRUE(IniText().contains(QStringLiteral("Grid_Width=435,1455,930,930,825,825,825,825,825,480,840,")));
}

TEST_F(H2ToneSheetTest, TagsAreTypedAndPastedInCapitalsOnLcdRadiosOnly)
{
    Image im = TwoToneImage(true);
    H2ToneDecodeSheet sheet(im.data());
    const int nResult = RunSheet(sheet, true, [&] {
        HQdFlexgrid& grid = *sheet.First().GetGrid();
        grid.SetRow(3);
        grid.SetCol(DP::COL_TAG);
        // Typing a character on the tag cell opens the editor with that character already in it,
        // so the text starts with "A" and the default tag is replaced.
        QTest::keyClick(&grid, 'a');
        QLineEdit* pEdit = Editor(grid);
        ASSERT_NE(pEdit, nullptr);
        QTest::keyClicks(pEdit, "b!c?/9x12");
        EXPECT_EQ(pEdit->text(), QStringLiteral("ABC/9X12"));   // "!" and "?" refused, 8 at most
        EndEdit(grid, pEdit);
        EXPECT_EQ(grid.GetTextMatrix(3, DP::COL_TAG), QStringLiteral("ABC/9X12"));
        // The editor's own paste: a text the radio cannot show is refused whole, another one
        // goes in capitals.
        QApplication::clipboard()->setText(QStringLiteral("z\xe9!"));
        QTest::keyClick(&grid, 'q');
        QTest::keyClick(Editor(grid), Qt::Key_V, Qt::ControlModifier);
        EndEdit(grid, Editor(grid));
        EXPECT_EQ(grid.GetTextMatrix(3, DP::COL_TAG), QStringLiteral("ABC/9X12"));
        QApplication::clipboard()->setText(QStringLiteral("ab-1"));
        grid.SetRow(4);
        grid.SetCol(DP::COL_TAG);
        // The "q" opens the editor and stays in front of the pasted text, which gives "QAB-1".
        QTest::keyClick(&grid, 'q');
        QTest::keyClick(Editor(grid), Qt::Key_V, Qt::ControlModifier);
        EndEdit(grid, Editor(grid));
        EXPECT_EQ(grid.GetTextMatrix(4, DP::COL_TAG), QStringLiteral("QAB-1"));
    });
    ASSERT_EQ(nResult, IDOK);
    H2ToneDecodeData d;
    d.Load(im.data());
    // Grid rows 3 and 4 are entries 1 and 2.
    EXPECT_EQ(d.GetText(1, 0), QStringLiteral("ABC/9X12"));
    EXPECT_EQ(d.GetText(2, 0), QStringLiteral("QAB-1"));

    // An LED radio shows no tags and no call display: neither can be changed.
    Image led = TwoToneImage(false);
    const Image ledBefore = led;
    H2ToneDecodeSheet ledSheet(led.data());
    RunSheet(ledSheet, true, [&] {
        HQdFlexgrid& grid = *ledSheet.First().GetGrid();
        grid.SetRow(2);
        grid.SetCol(DP::COL_TAG);
        QTest::keyClick(&grid, 'a');
        EXPECT_FALSE(grid.IsEditing());
        DoubleClick(grid, 2, DP::COL_TAG);
        EXPECT_FALSE(grid.IsEditing());
        Space(grid, 2, DP::COL_CALL_DISP);
        DoubleClick(grid, 2, DP::COL_CALL_DISP);
        EXPECT_EQ(grid.GetTextMatrix(2, DP::COL_CALL_DISP), QStringLiteral("-----"));
    });
    // OK was pressed, so the entries were stored again; the image being equal shows that neither
    // the attempts nor the storing changed a byte.
    EXPECT_EQ(Differences(led, ledBefore), "");
}

TEST_F(H2ToneSheetTest, EverySampleIsBesideTheProgramAndTonePlayPlaysIt)
{
    // The build puts one wave file per beep tone beside the program.
    for (int v = 0; v < HBeepTones::COUNT; ++v) {
        // Not every beep tone has a wave file: the value NONE, shown as "-", has none and is
        // skipped.
        if (!HBeepTones::HasSample(v))
            continue;
        const QString strPath = HPlatform::ProgramDirectory() + QStringLiteral("/Tone_sample/") +
                                HBeepTones::TEXTS.Text(v) + QStringLiteral(".wav");
        EXPECT_TRUE(HPlatform::IsWaveFile(strPath)) << strPath.toStdString();
    }
    EXPECT_FALSE(HBeepTones::HasSample(HBeepTones::NONE));

    QStringList played;
    // The hook takes the place of the sound output: it notes the path and reports success. It
    // holds a reference to the local list, so it must not be called once this test has ended.
    HPlatform::SetSoundHook([&played](const QString& strPath) {
        played << strPath;
        return TRUE;
    });
    Image im = TwoToneImage(true);
    H2ToneDecodeSheet sheet(im.data());
    HTestMessages boxes;
    RunSheet(sheet, false, [&] {
        HQdFlexgrid& grid = *sheet.First().GetGrid();
        Space(grid, 2, DP::COL_TONE_PLAY);                 // "-": nothing to play
        // The tone starts at NONE, which is 7, and each step comes before its playing. The seven
        // rounds therefore play 0 to 6, by Space and double-click in turn, and Return plays the
        // last one again, making eight.
        for (int v = 0; v < HBeepTones::NONE; ++v) {
            Space(grid, 2, DP::COL_BEEP_TONE);
            if (v % 2)
                DoubleClick(grid, 2, DP::COL_TONE_PLAY);
            else
                Space(grid, 2, DP::COL_TONE_PLAY);
        }
        grid.SetCol(DP::COL_TONE_PLAY);
        QTest::keyClick(&grid, Qt::Key_Return);
    });
    ASSERT_EQ(played.size(), 8);
    for (int v = 0; v < HBeepTones::NONE; ++v)
        EXPECT_TRUE(played[v].endsWith(QStringLiteral("/Tone_sample/") + HBeepTones::TEXTS.Text(v) + ".wav"))
            << played[v].toStdString();
    EXPECT_TRUE(QFile::exists(played[0]));
    EXPECT_EQ(boxes.Count(), 0);

    // Without the samples the path is named.
    played.clear();
    // From here on the program directory is an empty temporary one, so the same lookup finds no
    // wave file.
    HTempProgramDir empty;
    H2ToneDecodePage page(im.data());
    page.Create();
    // The sheet above was cancelled, so the image still has no beep tone in entry 0 and one step
    // gives "A". The page needs Create but need not be shown.
    page.EditCell(2, DP::COL_BEEP_TONE);   // "-" -> "A"
    EXPECT_FALSE(page.PlayToneSample(2));
    EXPECT_FALSE(page.PlayToneSample(1));  // a title row plays nothing
    // The single message comes from row 2; the title row returns false without one.
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Texts().value(0),
              QStringLiteral("File not found\nFile path : \n") + empty.Path() + QStringLiteral("Tone_sample/A.wav"));
    EXPECT_TRUE(played.isEmpty());
}

TEST_F(H2ToneSheetTest, DecodeReportOfAHiddenPage)
{
    Image im = TwoToneImage(true);
    const Image before = im;
    H2ToneDecodePage page(im.data());
    page.Create();
    EXPECT_EQ(page.GetGridRows(), 10);
    const QStringList labels = {" No", " TAG", " 1st Tone", " 2nd Tone", "Mute Mode", "CALL Disp",
                                "LED Blink", "LED Color", "Beep Tone", "Tone Play", "Beep Mode"};
    for (int c = 0; c < DP::COLUMN_COUNT; ++c)
        EXPECT_EQ(page.GetReportLabelColumn(c), labels[c]) << c;
    // On the grid this cell shows a picture, which a text report cannot carry, so its value is
    // empty.
    EXPECT_EQ(page.GetReportValueCell(2, DP::COL_TONE_PLAY), QString());
    EXPECT_EQ(page.GetReportValueCell(2, DP::COL_BEEP_MODE), QStringLiteral("Single"));
    const QString strLine = page.GetReportLineRow(2);
    // Columns have fixed widths: a tone takes eight characters, as "2:1234.5" does, and a space,
    // so "-" is padded to nine. A tag of up to eight characters is padded the same way.
    EXPECT_EQ(strLine, QStringLiteral("  1 DEC-01   -        -        ----- ----- ----  ----   -    Single "));
    EXPECT_EQ(strLine.size(), 68);
    EXPECT_EQ(Differences(im, before), "");
}

TEST_F(H2ToneSheetTest, DecodeOptionsShowAndStoreTheirValues)
{
    Image im = TwoToneImage(true);
    im[7322] = 9;   // a level the list does not have
    const Image before = im;
    H2ToneDecodeSheet sheet(im.data());
    const int nResult = RunSheet(sheet, true, [&] {
        // Opening the tab matters: a page that was never opened stores nothing on OK.
        sheet.Sheet().findChild<QTabWidget*>()->setCurrentIndex(1);
        H2ToneDecOptPage& page = sheet.Second();
        EXPECT_EQ(page.GetControlText(6001), QStringLiteral("Enable "));
        EXPECT_EQ(page.GetControlText(6002), QStringLiteral("No Limited"));
        EXPECT_EQ(page.GetControlText(6003), QStringLiteral("2.5   sec"));
        EXPECT_EQ(page.GetControlText(6004), QStringLiteral("0"));
        // The byte counts half seconds, so the default 6 is shown as 3.0.
        EXPECT_EQ(page.GetControlText(6005), QStringLiteral("3.0sec"));
        HItemCombo* pRepeat = page.GetCombo(6002);
        EXPECT_EQ(pRepeat->itemText(15), QStringLiteral("75  time"));
        const int nIndex = pRepeat->FindItemData(3);
        pRepeat->setCurrentIndex(nIndex);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // test has to send it for the page to take the value.
        emit pRepeat->activated(nIndex);
        QLineEdit* pEdit = page.GetLineEdit(6005);
        pEdit->setFocus();
        pEdit->selectAll();
        // 3.3 is 6.6 half seconds and is cut to 6, which is 3.0 again. 200 is past what a byte can
        // hold and is limited to 255, which is 127.5.
        QTest::keyClicks(pEdit, "3.3");
        QTest::keyClick(pEdit, Qt::Key_Return);
        EXPECT_EQ(pEdit->text(), QStringLiteral("3.0sec"));
        pEdit->selectAll();
        QTest::keyClicks(pEdit, "200");
        QTest::keyClick(pEdit, Qt::Key_Return);
        EXPECT_EQ(pEdit->text(), QStringLiteral("127.5sec"));
        EXPECT_EQ(page.GetReportCount(), 5);
        EXPECT_EQ(page.GetReportLabel(1), QStringLiteral("Auto Reset Time"));
        EXPECT_EQ(page.GetReportLabel(4), QStringLiteral("CALL BEEP Level"));
        EXPECT_EQ(page.GetReportLine(1), page.FormatPrintLine(QStringLiteral("Auto Reset Time"), QStringLiteral("127.5sec")));
    });
    ASSERT_EQ(nResult, IDOK);
    Image want = before;
    // The repeat value 3 goes into the high half of this byte; the low half keeps the default 1.
    want[7316] = 0x31;
    want[7315] = 255;
    want[7322] = 0;   // stored as shown
    // The decode entries are left out of the comparison, since OK stores their page as well.
    for (std::size_t i = 0; i < im.size(); ++i) {
        if (i < 8061 || i >= 8061 + 8 * 23) {
            EXPECT_EQ(im[i], want[i]) << i;
        }
    }
}

TEST_F(H2ToneSheetTest, EncodeEntriesSelectionFollowsTheFirstTone)
{
    Image im = TwoToneImage(true);
    const Image before = im;
    H2ToneEncodeSheet sheet(im.data());
    NoPicker none;
    const int nResult = RunSheet(sheet, true, [&] {
        HQdFlexgrid& grid = *sheet.First().GetGrid();
        // One title row and 32 entries, so grid row r is entry r - 1 in the encode tests.
        ASSERT_EQ(grid.GetRows(), 33);
        // Selected in the image, but without a 1st tone: shown unselected.
        EXPECT_EQ(Row(grid, 1), (QStringList{"1", "ENC-01", "0: 1060.0", "1:   0.0", " "}));
        EXPECT_EQ(Row(grid, 2), (QStringList{"2", "ENC-02", "-", "-", "-"}));
        // Without a 1st tone neither the selection nor the 2nd tone reacts, so the picker must
        // stay away and the row must still be empty when the 1st tone is chosen next.
        none.During([&] {
            Space(grid, 2, EP::COL_SEL);
            DoubleClick(grid, 2, EP::COL_SECOND_TONE);
        });
        QString strTitle;
        PickNext(3, true, &strTitle);
        DoubleClick(grid, 2, EP::COL_FIRST_TONE);
        EXPECT_EQ(strTitle, QStringLiteral("1st Tone"));
        PickNext(1, true, &strTitle);
        Space(grid, 2, EP::COL_SECOND_TONE);
        EXPECT_EQ(strTitle, QStringLiteral("2nd Tone"));
        // A blank cell means selected and "-" unselected, so this step selects the entry now that
        // it has a 1st tone.
        Space(grid, 2, EP::COL_SEL);
        EXPECT_EQ(Row(grid, 2), (QStringList{"2", "ENC-02", "2: 1234.5", "0: 1060.0", " "}));
        // Off for the 1st tone takes the 2nd tone and the selection with it.
        PickNext(0);
        DoubleClick(grid, 1, EP::COL_FIRST_TONE);
        EXPECT_EQ(Row(grid, 1), (QStringList{"1", "ENC-01", "-", "-", "-"}));
        DoubleClickTitle(grid, 0, EP::COL_SEL);
    });
    ASSERT_EQ(nResult, IDOK);
    EXPECT_EQ(none.nOpened, 0);
    H2ToneEncodeData d;
    d.Load(im.data());
    EXPECT_EQ(d.GetData(0, ER::SEL), 0);
    EXPECT_EQ(d.GetData(0, ER::FIRST_TONE), 15);
    EXPECT_EQ(d.GetData(0, ER::SECOND_TONE), 15);
    EXPECT_EQ(d.GetData(1, ER::SEL), 1);
    EXPECT_EQ(d.GetData(1, ER::FIRST_TONE), 2);
    EXPECT_EQ(d.GetData(1, ER::SECOND_TONE), 0);
    // Entry 5 was never touched. Its default was 0x6E, selected, and OK stored it as 0xEE because
    // it has no 1st tone.
    EXPECT_EQ(im[7485 + 18 * 5], 0xEE);            // stored unselected
    EXPECT_EQ(im[242 + 6 * 1], 0x22);             // two digits, the first of them 2
    EXPECT_EQ(im[242 + 6 * 1 + 1], 0x0F);
    EXPECT_EQ(im[7309], before[7309]);            // the options page was not opened
    EXPECT_TRUE(IniText().contains(QStringLiteral("[2-Tone Encode]")));
    EXPECT_TRUE(IniText().contains(QStringLiteral("Grid_Width=420,1500,900,900,465,")));
}

TEST_F(H2ToneSheetTest, EncodeEntriesOnLedRadiosAndTheAusCbModel)
{
    Image im = TwoToneImage(false);
    H2ToneEncodeSheet sheet(im.data());
    RunSheet(sheet, false, [&] {
        HQdFlexgrid& grid = *sheet.First().GetGrid();
        Space(grid, 1, EP::COL_SEL);
        // Entry 1 was selected from the start and is still shown so: on an LED radio Space does
        // not change the selection.
        EXPECT_EQ(grid.GetTextMatrix(1, EP::COL_SEL), QStringLiteral(" "));
        grid.SetCol(EP::COL_TAG);
        QTest::keyClick(&grid, 'a');
        EXPECT_FALSE(grid.IsEditing());
        PickNext(3);
        Space(grid, 1, EP::COL_SECOND_TONE);       // the tone cells still work
        EXPECT_EQ(grid.GetTextMatrix(1, EP::COL_SECOND_TONE), QStringLiteral("2: 1234.5"));
    });
    ModelScope ausCb(10);
    Image aus = TwoToneImage(true);
    EP page(aus.data());
    page.Create();
    // One title row and the 30 entries of this model.
    EXPECT_EQ(page.GetGridRows(), 31);
    EXPECT_EQ(page.GetGridFixedRows(), 1);
}

TEST_F(H2ToneSheetTest, EncodeReportOfAHiddenPage)
{
    Image im = TwoToneImage(true);
    H2ToneEncodeData d;
    d.Load(im.data());
    d.SetData(3, ER::FIRST_TONE, 15);
    d.SetData(3, ER::SECOND_TONE, 2);   // in use without a 1st tone
    d.Save(im.data());
    const Image before = im;
    EP page(im.data());
    page.Create();
    const QStringList labels = {"No", "TAG", "1st Tone", "2nd Tone", "SEL"};
    for (int c = 0; c < EP::COLUMN_COUNT; ++c)
        EXPECT_EQ(page.GetReportLabelColumn(c), labels[c]) << c;
    EXPECT_EQ(page.GetReportValueCell(1, EP::COL_FIRST_TONE), QStringLiteral(" 0: 1060.0"));
    EXPECT_EQ(page.GetReportValueCell(1, EP::COL_SEL), QStringLiteral("v"));
    // The default selected entry 3 in the image, but without a 1st tone the page shows it as
    // unselected.
    EXPECT_EQ(page.GetReportValueCell(4, EP::COL_SEL), QStringLiteral("-"));
    const QString strLine = page.GetReportLineRow(1);
    EXPECT_EQ(strLine, QStringLiteral("  1 ENC-01   0: 1060.0  1:   0.0   v"));
    EXPECT_EQ(strLine.size(), 36);
    // An entry without tones gives an empty line. Row 4 is printed, because a 2nd tone alone puts
    // its entry in use.
    EXPECT_EQ(page.GetReportLineRow(2), QString());
    EXPECT_EQ(page.GetReportLineRow(4), QStringLiteral("  4 ENC-04           - 2: 1234.5   -"));
    EXPECT_EQ(Differences(im, before), "");
}

TEST_F(H2ToneSheetTest, EncodeOptionsShowAndStoreTheirValues)
{
    Image im = TwoToneImage(true);
    im[7303] = 40;   // a call the list does not have
    im[9052] = 0;    // below the least period
    H2ToneEncodeSheet sheet(im.data());
    const Image before = im;
    const int nResult = RunSheet(sheet, true, [&] {
        sheet.Sheet().findChild<QTabWidget*>()->setCurrentIndex(1);
        H2ToneEncOptPage& page = sheet.Second();
        EXPECT_EQ(page.GetControlText(6212), QStringLiteral("1.00sec"));
        EXPECT_EQ(page.GetControlText(6214), QStringLiteral("0.05sec"));   // 0 is shown as the least
        EXPECT_EQ(page.GetControlText(6215), QStringLiteral("100msec"));
        EXPECT_EQ(page.GetControlText(6216), QStringLiteral("50msec"));
        EXPECT_EQ(page.GetControlText(6218), QStringLiteral("ENC No.1"));
        EXPECT_EQ(page.GetCombo(6217)->count(), 32);
        EXPECT_EQ(page.GetControlText(6222), QStringLiteral("Enable "));
        const auto type = [&page](int nId, const char* pszText) {
            QLineEdit* pEdit = page.GetLineEdit(nId);
            pEdit->setFocus();
            pEdit->selectAll();
            QTest::keyClicks(pEdit, pszText);
            QTest::keyClick(pEdit, Qt::Key_Return);
            return pEdit->text();
        };
        // The edits cut to their step and then hold to their limits. 1.23 sec is 24.6 steps of
        // 0.05 and becomes 24, 1.20 sec. 13 sec would be 260 steps and is held at 255, 12.75 sec.
        // 105 msec falls to 100, and 5 msec is raised to 10.
        EXPECT_EQ(type(6212, "1.23"), QStringLiteral("1.20sec"));
        EXPECT_EQ(type(6213, "13"), QStringLiteral("12.75sec"));
        EXPECT_EQ(type(6215, "105"), QStringLiteral("100msec"));
        EXPECT_EQ(type(6216, "5"), QStringLiteral("10msec"));
        HItemCombo* pCall5 = page.GetCombo(6221);
        pCall5->setCurrentIndex(pCall5->FindItemData(31));
        emit pCall5->activated(pCall5->currentIndex());
        EXPECT_EQ(page.GetReportLabelCombo(5), QStringLiteral("PTT Call"));
        EXPECT_EQ(page.GetReportLabelEdit(3), QStringLiteral("Lead In Delay"));
        EXPECT_EQ(page.GetReportValueEdit(0), QStringLiteral("1.20sec"));
    });
    ASSERT_EQ(nResult, IDOK);
    Image want = before;
    // The bytes hold steps, not times: 24 and 255 of 0.05 sec, then 10 and 1 of 10 msec.
    want[7309] = 24;
    want[9036] = 255;
    want[7312] = 10;
    want[7313] = 1;
    want[7306] = 31;
    want[7303] = 0;   // the call was shown as ENC No.1
    // The period of 0 was shown as 0.05 sec and nobody changed it: it is stored as shown.
    want[9052] = 1;
    for (std::size_t i = 0; i < im.size(); ++i) {
        // Both the entry records and their copies are left out, because OK normalises the entry
        // page and so changes their selection bits.
        const bool bEntries = (i >= 7485 && i < 7485 + 32 * 18) || (i >= 242 && i < 242 + 32 * 6);
        if (!bEntries) {
            EXPECT_EQ(int{im[i]}, int{want[i]}) << i;
        }
    }
}

TEST_F(H2ToneSheetTest, CancelWritesNothing)
{
    Image im = TwoToneImage(true);
    const Image before = im;
    H2ToneDecodeSheet decode(im.data());
    RunSheet(decode, false, [&] {
        Space(*decode.First().GetGrid(), 2, DP::COL_MUTE);
        // The options page is opened as well, so that both pages exist and have something to store
        // when Cancel is clicked.
        decode.Sheet().findChild<QTabWidget*>()->setCurrentIndex(1);
    });
    H2ToneEncodeSheet encode(im.data());
    RunSheet(encode, false, [&] {
        Space(*encode.First().GetGrid(), 1, EP::COL_SEL);
        encode.Sheet().findChild<QTabWidget*>()->setCurrentIndex(1);
    });
    EXPECT_EQ(Differences(im, before), "");
    // Not even the grid widths are saved on Cancel, so the settings file has no text.
    EXPECT_EQ(IniText(), QString());
}
