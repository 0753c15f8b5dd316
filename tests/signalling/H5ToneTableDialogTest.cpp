// 5-Tone Table: entering tones and periods with their limits, the decode bounds recomputed
// on OK for every table, the User table's check for a frequency used twice, TP40 on extended
// firmware, the table copy into the User table, single values pasted over a row, and the
// report labels.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "H5ToneTableDialog.h"
#include "H5ToneTestKit.h"
#include "HFormTestSupport.h"
#include "HGlobals.h"
#include "HRecordAccessor.h"
#include "HTestMessages.h"

namespace {

using namespace H5ToneTestKit;
using HCommonTestKit::Differences;
using HCommonTestKit::MakeImage;
using D = H5ToneTableDialog;
using T = HToneTableRecord;

// Grid rows 0 and 1 are headings, so digit t sits in row t + 2: digit 5 is row 7. The selection
// model leaves the fixed rows out, which is why direct index() calls below use the grid row minus
// 2.
constexpr int kToneRow = 2;   // + digit
constexpr int kUser = D::USER_COLUMN;

// Words are stored high byte first: bytes 0x12 0xD8 read as 4824. PutWord writes the same order,
// and both take the absolute offset in the image.
int Word(const Image& im, int nOffset) { return (im[static_cast<std::size_t>(nOffset)] << 8) | im[static_cast<std::size_t>(nOffset) + 1]; }
void PutWord(Image& im, int nOffset, int v)
{
    im[static_cast<std::size_t>(nOffset)] = static_cast<BYTE>(v >> 8);
    im[static_cast<std::size_t>(nOffset) + 1] = static_cast<BYTE>(v);
}

// Twelve tables of tone words, periods 70 ms and 105 ms, the shipped common values; table k
// has digit 15 unused, the User table digits 14 and 15.
Image Radio()
{
    // The three values from 9053 on are the ones passed to ComputeBounds below as 2197, 2712 and
    // 30. The two must agree, or the expected bounds no longer match the saved ones.
    Image im = MakeImage(120);
    PutWord(im, 9053, 2197);
    PutWord(im, 9055, 2712);
    im[9057] = 30;
    // Table k starts at 8576 + 32 * k with two bytes per digit, so digit 1 of table 6 is word 5226
    // at 8770. The 17 * k step gives the same digit a different word in each table, so a tone
    // taken from the wrong table shows up. 0xFFFF marks an unused digit.
    for (int k = 0; k < 12; ++k) {
        for (int t = 0; t < 16; ++t)
            PutWord(im, 8576 + 32 * k + 2 * t, (t == 15 || (k == 11 && t == 14)) ? 0xFFFF : 4824 + 300 * t + 17 * k);
        im[static_cast<std::size_t>(9024 + k)] = 70;
        // The gap period is stored in steps of 5 ms, so 21 means 105 ms, while the tone period one
        // line up is stored in plain ms.
        im[static_cast<std::size_t>(9038 + k)] = 21;
    }
    return im;
}

// Runs the dialog with the user's actions and then closes it by OK or Cancel. The actions may
// already have closed it, as in the duplicate test, so the button is clicked only while the dialog
// is still visible.
int RunDialog(D& dlg, const std::function<void()>& user, bool bOk = true)
{
    return RunModal(dlg, [&, bOk] {
        user();
        if (dlg.isVisible())
            dlg.GetButton(bOk ? IDOK : IDCANCEL)->click();
    });
}

}  // namespace

// Items 0-15 are the digits, 16 is the tone period and 17 the gap period. Each case starts from a
// fresh image, so a gap changed by one case can't leak into the next.
TEST(H5ToneTableData, EnteredValuesAreLimited)
{
    struct Case {
        int nItem;
        const char* pszText;
        int nShown;
        int nGapShown;   // item 17 afterwards
    };
    // A new tone period also sets the gap to one and a half times its value, rounded down to 5 ms:
    // 71 gives 106.5, stored as 21 steps, shown as 105. An entry of 300 is first cut to 255, which
    // gives 382.5 and so 380. A gap typed directly ends at 1275, which is 255 steps.
    const Case aCases[] = {
        {3, "250", 300, 105},  {3, "0", 0, 105},      {3, "3500", 3000, 105}, {3, "1060Hz", 1060, 105},
        {3, "abc", 0, 105},    {16, "70", 70, 105},   {16, "71", 71, 105},    {16, "300", 255, 380},
        {16, "2", 5, 5},       {17, "3", 5, 5},       {17, "107", 105, 105},  {17, "2000", 1275, 1275},
    };
    for (const Case& c : aCases) {
        Image image = Radio();
        H5ToneTableData data;
        data.Load(image.data());
        // SetText reports success even when it had to limit the text or found no number in it; the
        // corrected value is what shows.
        EXPECT_TRUE(data.SetText(4, c.nItem, QString::fromLatin1(c.pszText)));
        EXPECT_EQ(data.GetDisplayValue(4, c.nItem), c.nShown) << c.nItem << " " << c.pszText;
        EXPECT_EQ(data.GetDisplayValue(4, 17), c.nGapShown) << c.nItem << " " << c.pszText;
    }
    // Without a reference a frequency has no tone word: the stored word stays, and saving
    // leaves the bounds as they were.
    Image image = Radio();
    PutWord(image, 9053, 0);
    const Image before = image;
    H5ToneTableData data;
    data.Load(image.data());
    data.SetText(0, 2, QStringLiteral("1500"));
    // Item 2 of table 0 is the word at 8576 + 4. GetData returns the stored word, whereas
    // GetDisplayValue gives the value as shown.
    EXPECT_EQ(data.GetData(0, 2), Word(before, 8576 + 4));
    data.Save(image.data());
    EXPECT_EQ(Differences(image, before), "");
}

// Cancel is tried first on the same image, so the OK run starts from unchanged bytes. Grid column
// c belongs to table c - 1, hence column 3 is checked at offset + 2.
TEST(H5ToneTableDialog, OkRecomputesEveryBoundAndCancelWritesNothing)
{
    Scope scope;
    Image image = Radio();
    const Image before = image;
    {
        // The dialog lives in its own block so that it is destroyed before the image is compared;
        // a write from its destructor would be caught too.
        D dlg(image.data());
        RunDialog(dlg, [&] { EXPECT_TRUE(TypeInto(*dlg.GetGrid(), D::TONE_PERIOD_ROW, 3, "50")); }, false);
    }
    EXPECT_EQ(Differences(image, before), "");

    D dlg(image.data());
    QStringList shown;
    RunDialog(dlg, [&] {
        HQdFlexgrid& g = *dlg.GetGrid();
        shown << g.GetTextMatrix(kToneRow, 1) << g.GetTextMatrix(kToneRow + 15, 1) << g.GetTextMatrix(D::GAP_PERIOD_ROW, 1);
        EXPECT_TRUE(TypeInto(g, D::TONE_PERIOD_ROW, 3, "80"));
        shown << g.GetTextMatrix(D::TONE_PERIOD_ROW, 3) << g.GetTextMatrix(D::GAP_PERIOD_ROW, 3);
        // 2400 goes into digit 2 of the User table, the word at 8576 + 32 * 11 + 4, which must be
        // 10924 after OK.
        EXPECT_TRUE(TypeInto(g, kToneRow + 2, kUser, "2400"));
        shown << g.GetTextMatrix(kToneRow + 2, kUser);
    });
    EXPECT_EQ(shown, (QStringList{"1060", "0", "105", "80", "120", "2400"}));
    // 80 ms is stored as it is, and the gap that follows it, 120 ms, as 24 steps of 5 ms.
    EXPECT_EQ(image[9024 + 2], 80);
    EXPECT_EQ(image[9038 + 2], 24);
    EXPECT_EQ(Word(image, 8576 + 32 * 11 + 4), 10924);
    // Every table's bounds follow its tone words; unused digits have none.
    for (int k = 0; k < 12; ++k) {
        // The expected bounds are computed from the tone words now in the image, so the changed
        // User digit is included. Only two columns were edited, yet the bounds of the other tables
        // must be filled as well.
        HToneTableRecord want;
        HRecordAccessor acc(T::GetFieldTable(), T::FIELD_COUNT, image.data());
        acc.SetBase(T::TONE_BASE);
        acc.SetRecordSize(T::TONE_RECORD_SIZE);
        acc.SelectRecord(k);
        want.LoadTones(acc);
        ASSERT_TRUE(want.ComputeBounds(2197, 2712, 30));
        for (int b = 0; b < 32; ++b) {
            const int v = want.GetData(T::BOUND_FIRST + b);
            // Each digit has two bounds, 32 words or 64 bytes per table. A bound of 0 in the
            // record is stored as 0xFFFF.
            EXPECT_EQ(Word(image, 9088 + 64 * k + 2 * b), v == 0 ? 0xFFFF : v) << k << " " << b;
        }
    }
    // The loop takes its expectation from ComputeBounds itself and would miss an error in that
    // formula. These two fixed numbers for digit 0 of the first table guard against it.
    EXPECT_EQ(Word(image, 9088 + 64 * 0), 3377);   // 1060 Hz
    EXPECT_EQ(Word(image, 9088 + 64 * 0 + 2), 3586);
}

// TypeInto returns false when the cell opens no editor, which is how a locked cell is recognised.
// Firmware 147 locks the tones of the last column but leaves its period open.
TEST(H5ToneTableDialog, OnlyPeriodsAndTheUserTonesAreTyped)
{
    Scope scope;
    struct Case {
        int nMarket, nFirmware;
        int nRow, nCol;
        bool bEditable;
    };
    const Case aCases[] = {
        {8, 120, kToneRow, 1, false},        {8, 120, kToneRow + 5, kUser, true},
        {8, 147, kToneRow + 5, kUser, false}, {8, 147, D::TONE_PERIOD_ROW, kUser, true},
        {8, 120, D::GAP_PERIOD_ROW, 4, true}, {8, 120, D::GAP_PERIOD_ROW, 0, false},
    };
    for (const Case& c : aCases) {
        // Market and firmware are set before the dialog is built, since title and locked cells
        // depend on them. Scope holds the guard for these program-wide values.
        g_nMarketType = c.nMarket;
        g_nFirmwareVersion = c.nFirmware;
        Image image = Radio();
        D dlg(image.data());
        bool bOpened = false;
        QString strTitle;
        RunDialog(dlg, [&] {
            bOpened = TypeInto(*dlg.GetGrid(), c.nRow, c.nCol, "5x0");
            strTitle = dlg.GetGrid()->GetTextMatrix(1, kUser);
        }, false);
        EXPECT_EQ(bOpened, c.bEditable) << c.nFirmware << " " << c.nRow << "," << c.nCol;
        EXPECT_EQ(strTitle, c.nFirmware == 147 ? "TP40" : "User");
    }
}

// On firmware 147 the last column is TP40, whose tones can't be typed, so the same duplicate must
// not stop OK there.
TEST(H5ToneTableDialog, AUserFrequencyUsedTwiceBlocksOk)
{
    Scope scope;
    struct Case {
        int nFirmware;
        bool bBlocked;
    };
    for (const Case& c : {Case{120, true}, Case{147, false}}) {
        g_nMarketType = 8;
        g_nFirmwareVersion = c.nFirmware;
        Image image = Radio();
        // The duplicate is put into the image, not typed, so the check has to cover loaded values
        // as well. Offset 6 is digit 3, which receives 5011, the word of digit 0.
        PutWord(image, 8576 + 32 * 11 + 6, Word(image, 8576 + 32 * 11));   // digit 3 = digit 0
        D dlg(image.data());
        HTestMessages messages;
        int nResult = -1;
        bool bOpenAfterOk = false;
        nResult = RunDialog(dlg, [&] {
            dlg.GetButton(IDOK)->click();
            bOpenAfterOk = dlg.isVisible();
            if (bOpenAfterOk) {
                // Making it unused lets OK through; so do two unused digits (14 and 15).
                EXPECT_TRUE(TypeInto(*dlg.GetGrid(), kToneRow + 3, kUser, "0"));
                dlg.GetButton(IDOK)->click();
            }
        });
        EXPECT_EQ(nResult, IDOK);
        EXPECT_EQ(bOpenAfterOk, c.bBlocked) << c.nFirmware;
        // One message in total also proves that the second OK, with digits 3, 14 and 15 unused,
        // raised no further complaint.
        EXPECT_EQ(messages.Count(), c.bBlocked ? 1 : 0);
        if (c.bBlocked) {
            EXPECT_EQ(messages.Texts().value(0), "Do not use same frequency in table.");
        }
    }
}

// Column 7 is table 6. Its periods equal those of the User table in this image, so any difference
// between the columns can come only from the tones.
TEST(H5ToneTableDialog, TableCopyIntoTheUserTableButNeverOverTp40)
{
    Scope scope;
    for (int nFirmware : {120, 147}) {
        g_nMarketType = 8;
        g_nFirmwareVersion = nFirmware;
        Image image = Radio();
        D dlg(image.data());
        QStringList user, source;
        RunDialog(dlg, [&] {
            HQdFlexgrid& g = *dlg.GetGrid();
            Select(g, kToneRow, 7, D::GAP_PERIOD_ROW, 7);   // CCIR1 as a whole
            QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
            // Bottom-up, so the current row is a period row, which pastes on any firmware.
            Select(g, D::GAP_PERIOD_ROW, kUser, D::GAP_PERIOD_ROW, kUser);
            g.selectionModel()->select(QItemSelection(g.model()->index(0, kUser), g.model()->index(D::GAP_PERIOD_ROW - 2, kUser)),
                                       QItemSelectionModel::ClearAndSelect);
            QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
            for (int r = kToneRow; r <= D::GAP_PERIOD_ROW; ++r) {
                user << g.GetTextMatrix(r, kUser);
                source << g.GetTextMatrix(r, 7);
            }
        });
        const Image stored = image;
        if (nFirmware == 120) {
            EXPECT_EQ(user, source);
            // The unused digit 15 must arrive as 0xFFFF, not as a tone word for 0 Hz.
            EXPECT_EQ(Word(stored, 8576 + 32 * 11 + 30), 0xFFFF);
            EXPECT_EQ(Word(stored, 8576 + 32 * 11), Word(stored, 8576 + 32 * 6));
        } else {
            // A fresh Radio() supplies the old tone word, because the dialog has already saved
            // into image by now.
            EXPECT_NE(user, source);
            EXPECT_EQ(Word(stored, 8576 + 32 * 11), Word(Radio(), 8576 + 32 * 11));
        }
    }
}

// The same row paste is tried with no text on the clipboard, on a period row and on a tone row,
// using both paste keys. OK then has to store the pasted periods.
TEST(H5ToneTableDialog, SingleValuesPasteOverARowsEditableCellsOnly)
{
    Scope scope;
    Image image = Radio();
    D dlg(image.data());
    QStringList periods, tones, untouched;
    RunDialog(dlg, [&] {
        HQdFlexgrid& g = *dlg.GetGrid();
        ClipboardWithoutText();
        Select(g, D::TONE_PERIOD_ROW, 1, D::TONE_PERIOD_ROW, kUser);
        QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
        for (int c = 1; c <= kUser; ++c)
            untouched << g.GetTextMatrix(D::TONE_PERIOD_ROW, c);
        D::CopyToClipboard(QStringLiteral("90"));
        QTest::keyClick(&g, Qt::Key_Insert, Qt::ShiftModifier);
        for (int c = 1; c <= kUser; ++c)
            periods << g.GetTextMatrix(D::TONE_PERIOD_ROW, c);
        // A tone row: only the User column is the user's; the standards stay as they are.
        D::CopyToClipboard(QStringLiteral("1500"));
        Select(g, kToneRow + 1, kUser, kToneRow + 1, kUser);
        // Model row 1 is grid row 3, digit 1. The current cell was first put in the User column,
        // which is editable, and the selection is then widened to the whole row.
        g.selectionModel()->select(QItemSelection(g.model()->index(1, 1), g.model()->index(1, kUser)),
                                   QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
        for (int c = 1; c <= kUser; ++c)
            tones << g.GetTextMatrix(kToneRow + 1, c);
        // The paste leaves the current cell at the first column of the selection, even though that
        // cell itself was not changed.
        EXPECT_EQ(g.GetRow(), kToneRow + 1);
        EXPECT_EQ(g.GetCol(), 1);
    });
    EXPECT_EQ(untouched, QStringList(12, QStringLiteral("70")));
    EXPECT_EQ(periods, QStringList(12, QStringLiteral("90")));
    for (int c = 0; c < 11; ++c)
        EXPECT_NE(tones[c], "1500") << c;
    EXPECT_EQ(tones[11], "1500");
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(image[static_cast<std::size_t>(9024 + k)], 90) << k;
        // Pasting a tone period pulls the gap along as typing does: 90 ms gives 135 ms, 27 steps.
        EXPECT_EQ(image[static_cast<std::size_t>(9038 + k)], 27) << k;   // 135 ms
    }
}

// Create() alone is enough for the report functions; the dialog is never run here. The digit
// appears in hexadecimal, so row 17 is Tone F.
TEST(H5ToneTableDialog, ReportLabelsAndLines)
{
    Scope scope;
    Image image = Radio();
    D dlg(image.data());
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetReportLabelColumn(1), "ZVEI1");
    EXPECT_EQ(dlg.GetReportLabelColumn(kUser), "User");
    EXPECT_EQ(dlg.GetReportLabelRow(kToneRow), "Tone 0 Frequency");
    EXPECT_EQ(dlg.GetReportLabelRow(kToneRow + 15), "Tone F Frequency");
    EXPECT_EQ(dlg.GetReportLabelRow(D::GAP_PERIOD_ROW), "Gap Prd(ms)");
    EXPECT_EQ(dlg.GetReportValueCell(kToneRow, 1), "1060");
    // A report line has five spaces, the label filled up to 23 characters, a colon and the value
    // filled up to 20.
    EXPECT_EQ(dlg.GetReportLineCell(D::TONE_PERIOD_ROW, 2), "     Tone Prd(ms)           :70                  ");
}
