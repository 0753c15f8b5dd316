// 5-Tone System: the default systems, the normalising that keeps each call table's copy equal
// to the table, the grid's steps and their conditions (repeater, TP40 on extended firmware,
// decode slots of decode entries in use), the two pickers with OK, Cancel and an empty list,
// the prompts, the window size and the printed rows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QHeaderView>
#include <QListWidget>

#include "H5ToneDecodeData.h"
#include "H5ToneEncodeData.h"
#include "H5ToneListDialogs.h"
#include "H5ToneSystemDialog.h"
#include "H5ToneTestKit.h"
#include "HDialogStatusBar.h"
#include "HFormTestSupport.h"
#include "HGlobals.h"
#include "HProfile.h"

namespace {

using namespace H5ToneTestKit;
using HCommonTestKit::Differences;
using HCommonTestKit::MakeImage;
using D = H5ToneSystemDialog;
using S = HToneSystemRecord;

constexpr int kBase = 7325;   // + 10 n
constexpr int kRow = 2;       // + entry
enum { COL_MONI = 1, COL_REP_ENC = 4, COL_REP_TABLE = 5, COL_REP_TONE = 6, COL_CALL_TABLE = 7, COL_CALL_TONE = 8,
       COL_ID_TONE = 10, COL_LIT = 11, COL_FLOW = 12, COL_DECODE1 = 19 };

// An image with the 5-tone defaults, decode entry 2 with a code, encode entries 0 and 4 with codes.
Image Radio()
{
    Image im = MakeImage(120);
    H5ToneDecodeData decode;
    decode.Save(im.data());
    D(im.data()).WriteDefaultData();
    decode.SetText(2, H5ToneDecodeRecord::TEXT_CODE, QStringLiteral("123"));
    decode.Save(im.data());
    H5ToneEncodeData encode;
    encode.SetText(4, H5ToneEncodeRecord::TEXT_CODE, QStringLiteral("55"));
    encode.Save(im.data());
    return im;
}

int RunDialog(D& dlg, const std::function<void()>& user, bool bOk = true)
{
    return RunModal(dlg, [&, bOk] {
        user();
        dlg.GetButton(bOk ? IDOK : IDCANCEL)->click();
    });
}

// Space on a cell, as the user steps it.
QString Step(D& dlg, int nEntry, int nCol)
{
    HQdFlexgrid& g = *dlg.GetGrid();
    g.SetRow(kRow + nEntry);
    g.SetCol(nCol);
    QTest::keyClick(&g, Qt::Key_Space);
    return g.GetTextMatrix(kRow + nEntry, nCol);
}

}  // namespace

TEST(H5ToneSystemData, DefaultsAndTheCallTableCopy)
{
    Scope scope;
    Image image = MakeImage(120);
    const Image before = image;
    D(image.data()).WriteDefaultData();
    for (int n = 0; n < 16; ++n) {
        const int b = kBase + 10 * n;
        // Moni SW 3, Status Dgt 1, ANI Trans 3; the inverted flags off.
        EXPECT_EQ(image[static_cast<std::size_t>(b)], 0x9F) << n;
        EXPECT_EQ(image[static_cast<std::size_t>(b + 1)], 0x0F) << n;
        EXPECT_EQ(image[static_cast<std::size_t>(b + 2)] & 0x0F, 0) << n;
        EXPECT_EQ(image[static_cast<std::size_t>(b + 3)] & 0x1F, 0) << n;
        EXPECT_EQ(image[static_cast<std::size_t>(b + 4)] & 0x0F, 0) << n;
        EXPECT_EQ(image[static_cast<std::size_t>(b + 5)] & 0xDF, 0x80) << n;
        EXPECT_EQ(image[static_cast<std::size_t>(b + 6)] & 0x0F, 0) << n;
        EXPECT_EQ(image[static_cast<std::size_t>(b + 7)] & 0x1F, 0) << n;
        EXPECT_EQ(image[static_cast<std::size_t>(b + 8)], 0xFF) << n;
        EXPECT_EQ(image[static_cast<std::size_t>(b + 9)], before[static_cast<std::size_t>(b + 9)]) << n;
    }
    for (int b = 226; b < 242; ++b)
        EXPECT_EQ(image[static_cast<std::size_t>(b)], before[static_cast<std::size_t>(b)]);

    // Normalising a patterned image changes only the copies that differed from their tables.
    Image patterned = MakeImage(120, 0, 255, 53);
    Image want = patterned;
    int nDiffering = 0;
    for (int n = 0; n < 16; ++n) {
        BYTE& copy = want[static_cast<std::size_t>(kBase + 10 * n + 6)];
        const int nTable = want[static_cast<std::size_t>(kBase + 10 * n + 4)] & 0x0F;
        nDiffering += (copy & 0x0F) != nTable;
        copy = static_cast<BYTE>((copy & 0xF0) | nTable);
    }
    ASSERT_GT(nDiffering, 0);
    D(patterned.data()).NormalizeData();
    EXPECT_EQ(Differences(patterned, want), "");
}

TEST(H5ToneSystemDialog, StepsAndTheirConditions)
{
    Scope scope;
    Image image = Radio();
    D dlg(image.data());
    QStringList steps;
    bool bRepTableOpened = true;
    RunDialog(dlg, [&] {
        HQdFlexgrid& g = *dlg.GetGrid();
        EXPECT_EQ(g.GetTextMatrix(kRow, COL_MONI), "Both");
        steps << Step(dlg, 0, COL_MONI) << Step(dlg, 0, COL_MONI);
        // Without the repeater tone its table and tone show dashes and do not react.
        steps << g.GetTextMatrix(kRow, COL_REP_TABLE) << g.GetTextMatrix(kRow, COL_REP_TONE);
        g.SetRow(kRow);
        g.SetCol(COL_REP_TABLE);
        bRepTableOpened = dlg.EditCell(kRow, COL_REP_TABLE) != FALSE;
        steps << Step(dlg, 0, COL_REP_ENC) << g.GetTextMatrix(kRow, COL_REP_TABLE) << g.GetTextMatrix(kRow, COL_REP_TONE);
        // Decode slots: only decode entry 2 (slot 3) has a code.
        steps << Step(dlg, 1, COL_DECODE1) << Step(dlg, 1, COL_DECODE1 + 2);
        // A double-click on the titles does nothing; on a data cell it steps.
        const QRect title = g.horizontalHeader()->geometry();
        QTest::mouseDClick(g.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(title.width() / 30, 5));
        EXPECT_FALSE(g.IsEditing());
        g.SetRow(kRow + 3);
        g.SetCol(COL_FLOW);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, g.visualItemRect(g.item(3, COL_FLOW)).center());
        steps << g.GetTextMatrix(kRow + 3, COL_FLOW);
        EXPECT_FALSE(g.IsEditing());
    });
    EXPECT_FALSE(bRepTableOpened);
    EXPECT_EQ(steps, (QStringList{"-----", "Close", "-----", "--", "ON", "ZVEI1", "1", "-", " ", "ID + Call"}));
    EXPECT_EQ(image[kBase] & 0x03, 1);                       // Moni SW Close
    EXPECT_EQ(image[kBase] & 0x10, 0);                       // Rep Enc on (inverted)
    EXPECT_EQ(image[kBase + 10 + 8], 0xFB);                  // slot 3 of entry 1 (inverted)
    EXPECT_EQ((image[kBase + 30 + 1] >> 4) & 0x03, 1);       // flow of entry 3
}

TEST(H5ToneSystemDialog, Tp40FixesTheFlowAndFreesLitOnExtendedFirmware)
{
    Scope scope;
    struct Case {
        int nMarket, nFirmware;
        bool bExtended;
    };
    for (const Case& c : {Case{8, 147, true}, Case{8, 120, false}}) {
        g_nMarketType = c.nMarket;
        g_nFirmwareVersion = c.nFirmware;
        g_nFirmwareType = 0;
        Image image = Radio();
        image[kBase + 4] = static_cast<BYTE>((image[kBase + 4] & 0xF0) | 11);   // call table 11
        D dlg(image.data());
        QStringList texts;
        bool bLitHidden = false;
        RunDialog(dlg, [&] {
            HQdFlexgrid& g = *dlg.GetGrid();
            bLitHidden = g.GetColHidden(COL_LIT) != FALSE;
            texts << g.GetTextMatrix(kRow, COL_CALL_TABLE) << g.GetTextMatrix(kRow, COL_FLOW);
            texts << Step(dlg, 0, COL_FLOW) << Step(dlg, 0, COL_LIT) << Step(dlg, 1, COL_LIT);
        }, false);
        EXPECT_EQ(bLitHidden, !c.bExtended);
        if (c.bExtended)
            EXPECT_EQ(texts, (QStringList{"TP40", "Call + ID", "Call + ID", " ", "-"}));
        else
            EXPECT_EQ(texts, (QStringList{"User", "Call", "ID + Call", "-", "-"}));
    }
}

TEST(H5ToneSystemDialog, PickersSetTablesAndTonesAndAnEmptyListKeepsTheTone)
{
    Scope scope;
    Image image = Radio();
    image[kBase + 5] = static_cast<BYTE>((image[kBase + 5] & 0xE0) | 9);   // call tone 10, not in use
    D dlg(image.data());
    QStringList listed, titles;
    int nSelected = -1;
    RunDialog(dlg, [&] {
        HQdFlexgrid& g = *dlg.GetGrid();
        WhenModal<HToneNoListDialog>([&](HToneNoListDialog& p) {
            titles << p.windowTitle();
            for (int i = 0; i < p.GetEntryCount(); ++i)
                listed << p.GetEntryText(i);
            p.GetList()->setCurrentRow(6);   // CCIR1
            p.GetButton(IDOK)->click();
        });
        EXPECT_TRUE(dlg.EditCell(kRow, COL_CALL_TABLE));
        EXPECT_EQ(g.GetTextMatrix(kRow, COL_CALL_TABLE), "CCIR1");
        WhenModal<H5ToneEncodeListDialog>([&](H5ToneEncodeListDialog& p) {
            titles << p.windowTitle();
            for (int i = 0; i < p.GetEntryCount(); ++i)
                listed << p.GetEntryText(i);
            nSelected = p.GetSelectedEntry();
            p.GetList()->setCurrentRow(1);   // "5"
            p.GetButton(IDOK)->click();
        });
        EXPECT_TRUE(dlg.EditCell(kRow, COL_CALL_TONE));
        EXPECT_EQ(g.GetTextMatrix(kRow, COL_CALL_TONE), "5");
        // Cancel keeps the ID tone; the row is refilled all the same.
        WhenModal<H5ToneEncodeListDialog>([](H5ToneEncodeListDialog& p) {
            p.GetList()->setCurrentRow(1);
            p.GetButton(IDCANCEL)->click();
        });
        EXPECT_TRUE(dlg.EditCell(kRow + 1, COL_ID_TONE));
        EXPECT_EQ(g.GetTextMatrix(kRow + 1, COL_ID_TONE), "1");
    });
    EXPECT_EQ(titles, (QStringList{"Tone Table No.(No=1)", "Encode Tone NO.(No=1)"}));
    EXPECT_EQ(listed, (QStringList{"ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI", "PDZVEI", "CCIR1", "CCIR2", "PCCIR",
                                   "EEA", "EIA", "User", "1", "5"}));
    EXPECT_EQ(nSelected, 0);   // the stored tone 10 is not listed: the first entry
    EXPECT_EQ(image[kBase + 4] & 0x0F, 6);
    EXPECT_EQ(image[kBase + 6] & 0x0F, 6);   // the copy follows
    EXPECT_EQ(image[kBase + 5] & 0x1F, 4);

    // No encode entry in use: OK on the empty list keeps the stored tone.
    Image empty = Radio();
    H5ToneEncodeData none;
    for (int n = 0; n < 32; ++n)
        none.SetText(n, H5ToneEncodeRecord::TEXT_CODE, QString());
    none.Save(empty.data());
    empty[kBase + 7] = static_cast<BYTE>((empty[kBase + 7] & 0xE0) | 7);
    D dlgEmpty(empty.data());
    int nCount = -1;
    RunDialog(dlgEmpty, [&] {
        WhenModal<H5ToneEncodeListDialog>([&](H5ToneEncodeListDialog& p) {
            nCount = p.GetEntryCount();
            p.GetButton(IDOK)->click();
        });
        EXPECT_TRUE(dlgEmpty.EditCell(kRow, COL_ID_TONE));
    });
    EXPECT_EQ(nCount, 0);
    EXPECT_EQ(empty[kBase + 7] & 0x1F, 7);
}

TEST(H5ToneSystemDialog, PromptsFollowTheFirmwareAndTheModel)
{
    Scope scope;
    Image image = Radio();
    D dlg(image.data());
    ASSERT_TRUE(dlg.Create());
    struct Case {
        int nMarket, nFirmware, nCol;
        UINT nPrompt;
    };
    const Case aCases[] = {{8, 120, 1, 4203}, {8, 120, 5, 4207}, {8, 147, 5, 4229}, {8, 147, 7, 4229},
                           {8, 120, 19, 4221}, {8, 120, 6, 4208}};
    for (const Case& c : aCases) {
        g_nMarketType = c.nMarket;
        g_nFirmwareVersion = c.nFirmware;
        dlg.GetGrid()->SetRow(kRow);
        dlg.GetGrid()->SetCol(0);
        dlg.GetGrid()->SetCol(c.nCol);
        EXPECT_EQ(dlg.GetCurrentPromptId(), c.nPrompt) << c.nCol << " " << c.nFirmware;
    }
}

TEST(H5ToneSystemDialog, OpensNoSmallerThanItsOpeningSizeAndPrintsItsRows)
{
    Scope scope;
    Image image = Radio();
    HProfile::WriteProfileInt(QStringLiteral("5-Tone System"), QStringLiteral("CX"), 50);
    HProfile::WriteProfileInt(QStringLiteral("5-Tone System"), QStringLiteral("CY"), 50);
    D dlg(image.data());
    QSize size, minimum;
    RunDialog(dlg, [&] {
        size = dlg.size();
        minimum = dlg.minimumSize();
    }, false);
    EXPECT_EQ(size, dlg.GetOpeningSize());
    EXPECT_EQ(minimum, dlg.GetOpeningSize());
    EXPECT_EQ(HProfile::GetProfileInt(QStringLiteral("5-Tone System"), QStringLiteral("CX"), 0), size.width());

    D report(image.data());
    ASSERT_TRUE(report.Create());
    EXPECT_EQ(report.GetReportLabelColumn(1), "Moni SW");
    EXPECT_EQ(report.GetReportLabelColumn(26), "Decode 8");
    EXPECT_EQ(report.GetReportValueCell(kRow, 3), "-");
    EXPECT_EQ(report.GetReportValueCell(kRow, 4), "--");
    // No, Moni, CH, PTT, Rep Enc, Rep Tbl, Rep Tone, Call Tbl, Call Tone, Call Back, ID Tone,
    // Flow, ANI, Auto Rst, Comp, Duty, then the eight decode slots.
    EXPECT_EQ(report.GetReportLineRow(kRow + 9).toStdString(),
              "10 Both  ----- - -- -----  --  ZVEI1  1  - 1  Call      -------"
              " - - - - - - - - - - - ");
    EXPECT_EQ(report.GetReportLineRow(1), "");
}

TEST(H5ToneListDialogs, EnterInTheListTakesTheHighlightedEntry)
{
    Scope scope;
    HToneNoListDialog picker;
    picker.SetValue(3);
    int nResult = -1;
    nResult = RunModal(picker, [&] {
        picker.GetList()->setFocus();
        picker.GetList()->setCurrentRow(8);
        QTest::keyClick(picker.GetList(), Qt::Key_Return);
        if (picker.isVisible())
            picker.GetButton(IDCANCEL)->click();
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(picker.GetValue(), 8);
}
