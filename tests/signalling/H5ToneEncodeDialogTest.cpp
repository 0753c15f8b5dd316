// 5-Tone Encode: the entries and their two image areas, the defaults and the clean-up before
// a Download, the grid from open to OK with the bytes compared, typing and the editor's own
// paste, stepping with LED and LCD displays, the paste rules of every column, the window
// size kept in the settings file, and the printed rows.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "H5ToneEncodeData.h"
#include "H5ToneEncodeDialog.h"
#include "H5ToneTestKit.h"
#include "HFormTestSupport.h"
#include "HGlobals.h"
#include "HProfile.h"
#include "HQdFlexgrid.h"

namespace {

using namespace H5ToneTestKit;
using HCommonTestKit::Differences;
using HCommonTestKit::MakeImage;
using HCommonTestKit::SetBits;
using D = H5ToneEncodeDialog;
using R = H5ToneEncodeRecord;

constexpr int kMain = 7485;   // + 18 n
constexpr int kSub = 242;     // + 6 n
constexpr int kRow = 2;       // + entry

Image Radio(int nDisplay)
{
    Image im = MakeImage(120);
    SetBits(im, 34, 3, 1, nDisplay);
    return im;
}

// Entry n's main area: flags, input digits, code, tag.
void PutEntry(Image& im, int n, BYTE flags, BYTE digits, const char* pszCodeBytes, const char* pszTag)
{
    const std::size_t b = static_cast<std::size_t>(kMain + 18 * n);
    im[b] = flags;
    im[b + 1] = digits;
    for (std::size_t i = 0; i < 4; ++i)
        im[b + 2 + i] = static_cast<BYTE>(pszCodeBytes[i]);
    for (std::size_t i = 0; i < 8; ++i)
        im[b + 6 + i] = static_cast<BYTE>(i < std::strlen(pszTag) ? pszTag[i] : 0);
}

int RunDialog(D& dlg, const std::function<void()>& user, bool bOk = true)
{
    return RunModal(dlg, [&, bOk] {
        user();
        dlg.GetButton(bOk ? IDOK : IDCANCEL)->click();
    });
}

}  // namespace

TEST(H5ToneEncodeData, CodesGoToBothAreasAndTheAusCbModelKeepsItsChannelBytes)
{
    Scope scope;
    struct Case {
        int nRegion;
        int nCount;
    };
    for (const Case& c : {Case{0, 32}, Case{10, 30}}) {
        g_nFirmwareType = c.nRegion;
        Image image = Radio(1);
        const Image before = image;
        H5ToneEncodeData data;
        ASSERT_EQ(data.GetEntryCount(), c.nCount);
        EXPECT_EQ(data.GetText(0, R::TEXT_CODE), "12345");
        EXPECT_EQ(data.GetText(c.nCount - 1, R::TEXT_TAG), QString::asprintf("ENC-%02d", c.nCount));
        EXPECT_EQ(data.GetText(c.nCount, R::TEXT_TAG), "");   // beyond the count: nothing
        data.SetText(1, R::TEXT_CODE, QStringLiteral("123"));
        data.Save(image.data());
        // Defaults: SEL off, flags off, group digit on; every input digit off (inverted).
        EXPECT_EQ(Hex(image, kMain, 14), "9E FF 12 34 5F FF 45 4E 43 2D 30 31 00 00");
        EXPECT_EQ(Hex(image, kMain + 18 + 2, 4), "12 3F FF FF");
        EXPECT_EQ(Hex(image, kSub, 4), "51 23 45 FF");
        EXPECT_EQ(image[kSub + 4] >> 4, 0xF);
        EXPECT_EQ(Hex(image, kSub + 6, 4), "31 23 FF FF");
        EXPECT_EQ(image[static_cast<std::size_t>(kSub + 6 + 4)] >> 4, 0xF);
        EXPECT_EQ(image[static_cast<std::size_t>(kSub + 6 + 4)] & 0x0F, before[static_cast<std::size_t>(kSub + 6 + 4)] & 0x0F);
        EXPECT_EQ(Hex(image, kSub + 2 * 6, 1), "0F");   // no code: count 0, first digit the end mark
        // Bytes 14-17 of a record and the last byte of a second area are nobody's.
        for (int n = 0; n < c.nCount; ++n) {
            for (int b = 14; b < 18; ++b)
                EXPECT_EQ(image[static_cast<std::size_t>(kMain + 18 * n + b)], before[static_cast<std::size_t>(kMain + 18 * n + b)]);
            EXPECT_EQ(image[static_cast<std::size_t>(kSub + 6 * n + 5)], before[static_cast<std::size_t>(kSub + 6 * n + 5)]);
        }
        // Past the count nothing is written: on the AUS CB model bytes 422-466 are channels.
        for (int b = kMain + 18 * c.nCount; b < kMain + 18 * 32; ++b)
            ASSERT_EQ(image[static_cast<std::size_t>(b)], before[static_cast<std::size_t>(b)]) << b;
        for (int b = kSub + 6 * c.nCount; b < kSub + 6 * 32; ++b)
            ASSERT_EQ(image[static_cast<std::size_t>(b)], before[static_cast<std::size_t>(b)]) << b;
    }
}

TEST(H5ToneEncodeDialog, NormalizeClearsSelOfEntriesWithoutCodeAndRewritesTheCopies)
{
    Scope scope;
    Image image = Radio(1);
    D(image.data()).WriteDefaultData();
    // The second areas hold anything: they follow the codes afterwards.
    for (int b = kSub; b < kSub + 6 * 32; ++b)
        image[static_cast<std::size_t>(b)] = static_cast<BYTE>(b * 7);
    PutEntry(image, 0, 0x1E, 0xF0, "\x12\x3F\xFF\xFF", "A");   // SEL on (inverted bit clear), code 123
    PutEntry(image, 1, 0x1E, 0x0F, "\xFF\xFF\xFF\xFF", "B");   // SEL on, no code
    Image want = image;
    D(image.data()).NormalizeData();
    want[kMain + 18] |= 0x80;   // SEL off
    // Every second area follows its code.
    for (int n = 0; n < 32; ++n) {
        const std::size_t b = static_cast<std::size_t>(kSub + 6 * n);
        H5ToneEncodeData data;
        data.Load(want.data());
        const QString strCode = data.GetText(n, R::TEXT_CODE);
        int aNibble[10];
        for (int k = 0; k < 10; ++k)
            aNibble[k] = -1;
        aNibble[0] = static_cast<int>(strCode.size());
        for (int k = 0; k < 8; ++k)
            aNibble[k + 1] = k < strCode.size() ? QString(strCode[k]).toInt(nullptr, 16) : 15;
        for (int k = 0; k < 9; ++k) {
            BYTE& v = want[b + static_cast<std::size_t>(k / 2)];
            v = (k % 2 == 0) ? static_cast<BYTE>((v & 0x0F) | (aNibble[k] << 4)) : static_cast<BYTE>((v & 0xF0) | aNibble[k]);
        }
    }
    EXPECT_EQ(Differences(image, want), "");
    EXPECT_EQ(Hex(image, kSub, 5), "31 23 FF FF F" + Hex(image, kSub + 4, 1).substr(1));
}

TEST(H5ToneEncodeDialog, TypingTakesOnlyToneDigitsAndTagsNeedAnLcd)
{
    Scope scope;
    for (int nDisplay : {1, 0}) {
        Image image = Radio(nDisplay);
        D(image.data()).WriteDefaultData();
        D dlg(image.data());
        QString strCode, strPasted, strLong, strTag, strTagPasted;
        bool bTagOpened = true;
        RunDialog(dlg, [&] {
            HQdFlexgrid& g = *dlg.GetGrid();
            EXPECT_TRUE(TypeInto(g, kRow + 1, 1, "12ab5fg9"));
            strCode = dlg.GetData().GetText(1, R::TEXT_CODE);
            // Emptying entry 1's code takes SEL with it; the cell typed into stays current.
            dlg.GetData().SetData(0, R::SEL, 1);
            EXPECT_TRUE(TypeInto(g, kRow, 1, ""));
            EXPECT_EQ(dlg.GetData().GetData(0, R::SEL), 0);
            EXPECT_EQ(g.GetTextMatrix(kRow, 4), "-");
            EXPECT_EQ(g.GetCol(), 1);
            // The editor's own paste meets the same rules: lower case raised, a text with a
            // character the code cannot hold refused whole.
            EXPECT_TRUE(EditorPaste(g, kRow + 2, 1, QStringLiteral("c9e")));
            EditorPaste(g, kRow + 2, 1, QStringLiteral("9-c x12"));
            strPasted = dlg.GetData().GetText(2, R::TEXT_CODE);
            EXPECT_TRUE(EditorPaste(g, kRow + 4, 1, QStringLiteral("123456789ABC")));
            strLong = dlg.GetData().GetText(4, R::TEXT_CODE);
            bTagOpened = TypeInto(g, kRow + 1, 2, "ab c[1]~");
            strTag = dlg.GetData().GetText(1, R::TEXT_TAG);
            if (bTagOpened) {
                EXPECT_TRUE(EditorPaste(g, kRow + 3, 2, QStringLiteral("ta-b")));
                EditorPaste(g, kRow + 3, 2, QStringLiteral("\u00e9t\u0131#"));
                strTagPasted = dlg.GetData().GetText(3, R::TEXT_TAG);
            }
        });
        EXPECT_EQ(strCode, "12AB59") << nDisplay;
        EXPECT_EQ(strPasted, "C9E") << nDisplay;
        EXPECT_EQ(strLong, "12345678") << nDisplay;
        EXPECT_EQ(bTagOpened, nDisplay == 1);
        EXPECT_EQ(strTag, nDisplay == 1 ? "AB C[1]" : "ENC-02");
        if (nDisplay == 1) {
            EXPECT_EQ(strTagPasted, "TA-B");
        }
        H5ToneEncodeData stored;
        stored.Load(image.data());
        EXPECT_EQ(stored.GetText(1, R::TEXT_CODE), "12AB59");
        EXPECT_EQ(Hex(image, kSub + 6, 4), "61 2A B5 9F");
    }
}

TEST(H5ToneEncodeDialog, StepsFollowTheDisplayAndTheCode)
{
    Scope scope;
    struct Case {
        int nDisplay;
        int nCol;
        int nEntry;
        bool bSteps;
    };
    const Case aCases[] = {
        {1, 3, 1, true},  {0, 3, 1, true},    // mute mode: any display
        {0, 5, 1, true},  {0, 8, 1, true},    // 1st Ext .. Tran Beep: any display
        {0, 4, 0, false}, {1, 4, 0, true},    // SEL: LCD only, and only with a code
        {1, 4, 1, false},
        {0, 9, 1, false}, {1, 9, 1, true},    // group digit and input digits: LCD only
        {0, 17, 1, false}, {1, 17, 1, true},
        {1, 0, 1, false}, {1, 1, 1, false}, {1, 2, 1, false},
    };
    for (const Case& c : aCases) {
        Image image = Radio(c.nDisplay);
        D(image.data()).WriteDefaultData();
        const Image before = image;
        D dlg(image.data());
        bool bChanged = false;
        QString strBefore, strAfter;
        RunDialog(dlg, [&] {
            HQdFlexgrid& g = *dlg.GetGrid();
            g.SetRow(kRow + c.nEntry);
            g.SetCol(c.nCol);
            strBefore = g.GetTextMatrix(kRow + c.nEntry, c.nCol);
            QTest::keyClick(&g, Qt::Key_Space);
            strAfter = g.GetTextMatrix(kRow + c.nEntry, c.nCol);
            bChanged = strAfter != strBefore;
        });
        EXPECT_EQ(bChanged, c.bSteps) << c.nDisplay << " col " << c.nCol << " entry " << c.nEntry;
        EXPECT_EQ(image != before, c.bSteps) << c.nDisplay << " col " << c.nCol;
    }

    // Mute mode goes round its three texts; a double-click steps like Space.
    Image image = Radio(1);
    D(image.data()).WriteDefaultData();
    D dlg(image.data());
    QStringList texts;
    RunDialog(dlg, [&] {
        HQdFlexgrid& g = *dlg.GetGrid();
        g.SetRow(kRow);
        g.SetCol(3);
        for (int i = 0; i < 3; ++i) {
            texts << g.GetTextMatrix(kRow, 3);
            QTest::keyClick(&g, Qt::Key_Space);
        }
        texts << g.GetTextMatrix(kRow, 3);
        const QRect cell = g.visualItemRect(g.item(0, 3));
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, cell.center());
        texts << g.GetTextMatrix(kRow, 3);
        EXPECT_FALSE(g.IsEditing());
    }, false);
    EXPECT_EQ(texts, (QStringList{"-----", "Open ", "Close", "-----", "Open "}));
}

TEST(H5ToneEncodeDialog, PasteRulesOfEveryColumn)
{
    Scope scope;
    struct Case {
        int nCol;
        const char* pszText;
        bool bTaken;
        const char* pszCell;   // the cell afterwards
    };
    const Case aCases[] = {
        {0, "5", false, "1"},
        {1, "12ab5", true, "12AB5"},
        {1, "123456789", false, ""},       // nine characters
        {1, "12F", false, ""},
        {1, "1\t2", false, ""},            // a multi-cell copy
        {2, "tag *1", true, "TAG *1"},
        {2, "ta~g", false, "ENC-01"},
        {2, "123456789", false, "ENC-01"},
        {3, "Close", true, "Close"},
        {3, "Open", false, "-----"},        // "Open " has its blank
        {3, "close", false, "-----"},
        {5, " ", true, " "},
        {5, "v", false, "-"},
        {17, " ", true, " "},
    };
    for (const Case& c : aCases) {
        Image image = Radio(1);
        D(image.data()).WriteDefaultData();
        D dlg(image.data());
        ASSERT_TRUE(dlg.Create());
        // Entry 1 has no code; the selected cell is the one of entry 0 but for the code cases.
        const int nRow = c.nCol == 1 ? kRow + 1 : kRow;
        EXPECT_EQ(dlg.PasteCell(nRow, c.nCol, QString::fromLatin1(c.pszText)) != FALSE, c.bTaken) << c.nCol << c.pszText;
        EXPECT_EQ(dlg.GetGrid()->GetTextMatrix(nRow, c.nCol), QString::fromLatin1(c.pszCell)) << c.nCol << c.pszText;
    }
}

TEST(H5ToneEncodeDialog, PasteFillsTheSelectionAndAClipboardWithoutTextChangesNothing)
{
    Scope scope;
    Image image = Radio(1);
    D(image.data()).WriteDefaultData();
    // Entries 0-2 with codes and SEL on.
    for (int n = 0; n < 3; ++n) {
        const std::size_t b = static_cast<std::size_t>(kMain + 18 * n);
        image[b] &= 0x7F;
        image[b + 2] = static_cast<BYTE>(0x10 + n);
        image[b + 3] = 0xFF;
    }
    {
        D dlg(image.data());
        QStringList before, after;
        RunDialog(dlg, [&] {
            HQdFlexgrid& g = *dlg.GetGrid();
            for (int r = kRow; r < kRow + 3; ++r)
                for (int c = 0; c < D::COLUMN_COUNT; ++c)
                    before << g.GetTextMatrix(r, c);
            ClipboardWithoutText();
            Select(g, kRow, 0, kRow + 2, D::COLUMN_COUNT - 1);
            QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(&g, Qt::Key_Insert, Qt::ShiftModifier);
            for (int r = kRow; r < kRow + 3; ++r)
                for (int c = 0; c < D::COLUMN_COUNT; ++c)
                    after << g.GetTextMatrix(r, c);
        }, false);
        EXPECT_EQ(after, before);
    }

    D dlg(image.data());
    QString strCurrent;
    RunDialog(dlg, [&] {
        HQdFlexgrid& g = *dlg.GetGrid();
        // Copy an empty tag cell, paste it over the codes and tags of entries 0-1: the codes
        // empty, so SEL goes too; the tags empty.
        g.SetRow(kRow + 5);
        g.SetCol(1);
        QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
        Select(g, kRow, 1, kRow + 1, 2);
        QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
        strCurrent = QStringLiteral("%1,%2").arg(g.GetRow()).arg(g.GetCol());
        // One value over a column of several rows.
        g.SetRow(kRow + 2);
        g.SetCol(3);
        QTest::keyClick(&g, Qt::Key_Space);   // "Open "
        QTest::keyClick(&g, Qt::Key_Insert, Qt::ControlModifier);
        Select(g, kRow + 3, 3, kRow + 6, 3);
        QTest::keyClick(&g, Qt::Key_Insert, Qt::ShiftModifier);
    });
    EXPECT_EQ(strCurrent, "3,1");
    H5ToneEncodeData stored;
    stored.Load(image.data());
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(stored.GetText(n, R::TEXT_CODE), "") << n;
        EXPECT_EQ(stored.GetText(n, R::TEXT_TAG), "") << n;
        EXPECT_EQ(stored.GetData(n, R::SEL), 0) << n;
    }
    EXPECT_EQ(stored.GetData(2, R::SEL), 1);
    for (int n = 2; n <= 6; ++n)
        EXPECT_EQ(stored.GetData(n, R::MUTE_MODE), 1) << n;
    EXPECT_EQ(stored.GetData(7, R::MUTE_MODE), 0);
}

TEST(H5ToneEncodeDialog, WindowSizeIsKeptAndNeverBelowTheOpeningSize)
{
    Scope scope;
    Image image = Radio(1);
    QSize opening;
    {
        D dlg(image.data());
        RunDialog(dlg, [&] {
            opening = dlg.size();
            EXPECT_EQ(dlg.minimumSize(), opening);
            dlg.resize(opening + QSize(120, 80));
        }, false);
    }
    const Image before = image;
    EXPECT_EQ(HProfile::GetProfileInt(QStringLiteral("5-Tone Encode"), QStringLiteral("CX"), 0), opening.width() + 120);
    EXPECT_EQ(HProfile::GetProfileInt(QStringLiteral("5-Tone Encode"), QStringLiteral("CY"), 0), opening.height() + 80);
    QSize reopened;
    QRect grid, ok;
    {
        D dlg(image.data());
        RunDialog(dlg, [&] {
            reopened = dlg.size();
            grid = dlg.GetGrid()->geometry();
            ok = dlg.GetControl(IDOK)->geometry();
        }, false);
    }
    EXPECT_EQ(reopened, opening + QSize(120, 80));
    EXPECT_EQ(Differences(image, before), "");   // Cancel wrote nothing

    // Grid and buttons kept their distances to the right and bottom edges.
    D fresh(image.data());
    ASSERT_TRUE(fresh.Create());
    HProfile::WriteProfileInt(QStringLiteral("5-Tone Encode"), QStringLiteral("CX"), 10);
    HProfile::WriteProfileInt(QStringLiteral("5-Tone Encode"), QStringLiteral("CY"), 10);
    D small(image.data());
    QRect smallGrid, smallOk;
    QSize smallSize;
    RunDialog(small, [&] {
        smallSize = small.size();
        smallGrid = small.GetGrid()->geometry();
        smallOk = small.GetControl(IDOK)->geometry();
    }, false);
    EXPECT_EQ(smallSize, opening);
    EXPECT_EQ(grid.width() - smallGrid.width(), 120);
    EXPECT_EQ(grid.height() - smallGrid.height(), 80);
    EXPECT_EQ(ok.topLeft() - smallOk.topLeft(), QPoint(120, 80));
    EXPECT_EQ(ok.size(), smallOk.size());
}

TEST(H5ToneEncodeDialog, OkWritesTheGridWidthsAndTheReportsReadTheRows)
{
    Scope scope;
    Image image = Radio(1);
    D(image.data()).WriteDefaultData();
    SetBits(image, kMain, 0, 1, 0);         // entry 0: group digit on
    SetBits(image, kMain + 1, 1, 1, 0);     // input digit 2 on
    SetBits(image, kMain, 5, 2, 2);         // "Close"
    {
        D dlg(image.data());
        RunDialog(dlg, [&] { dlg.GetGrid()->SetColWidth(2, 2000); });
    }
    const QString strWidths = HProfile::GetProfileString(QStringLiteral("5-Tone Encode"), QStringLiteral("Grid_Width"));
    EXPECT_TRUE(strWidths.startsWith(QStringLiteral("480,1155,2000,1080,480,"))) << strWidths.toStdString();

    D dlg(image.data());
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetGrid()->GetColWidth(2), 2000);
    EXPECT_EQ(dlg.GetGridRows(), 34);
    EXPECT_EQ(dlg.GetGridFixedRows(), 2);
    EXPECT_EQ(dlg.GetReportLabelColumn(0), " No");
    EXPECT_EQ(dlg.GetReportLabelColumn(5), "1st Ext");
    EXPECT_EQ(dlg.GetReportLabelColumn(11), "Input Digit 2");
    EXPECT_EQ(dlg.GetReportValueCell(kRow, 9), "v");
    EXPECT_EQ(dlg.GetReportValueCell(kRow, 10), "-");
    EXPECT_EQ(dlg.GetReportValueCell(kRow, 3), "Close");
    EXPECT_EQ(dlg.GetReportLineRow(kRow).toStdString(),
              "  1 12345    ENC-01   Close  -   -   -   -    -   v  - v - - - - - - ");
    EXPECT_EQ(dlg.GetReportLineRow(kRow + 1), "");   // no code
    EXPECT_EQ(dlg.GetReportLineRow(1), "");          // a title row
}
