// 2-Tone System: the grid's cells stepped by Space and double-click, decode slots only for
// decode entries in use, the call tone through the encode-entry picker, title rows inert,
// what OK, Cancel and a hidden report run write, and the report texts.
#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <vector>

#include "H2ToneDecodeData.h"
#include "H2ToneEncodeData.h"
#include "H2TonePickers.h"
#include "H2ToneSystemDialog.h"
#include "H2ToneTestKit.h"
#include "HFormTestSupport.h"
#include "HProfile.h"
#include "HTempDir.h"

using namespace H2ToneTestKit;

namespace {

using D = H2ToneSystemDialog;
constexpr int kSystem = 7325;

// Default systems; decode entry 0 in use, the others not; encode entries 0 and 2 in use.
Image SystemImage()
{
    ModelScope model;
    Image im = Patterned();
    D(im.data()).WriteDefaultData();
    H2ToneDecodeData decode;
    decode.SetData(0, H2ToneDecodeRecord::FIRST_TONE, 1);
    decode.Save(im.data());
    H2ToneEncodeData encode;
    encode.SetData(2, H2ToneEncodeRecord::FIRST_TONE, 5);
    encode.Save(im.data());
    return im;
}

class H2ToneSystemDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_strOldProfile = HProfile::GetProfileName();
        HProfile::SetProfileName(m_dir.File(QStringLiteral("QD71Win.ini")));
    }
    void TearDown() override { HProfile::SetProfileName(m_strOldProfile); }
    QString IniText() const
    {
        QFile file(m_dir.File(QStringLiteral("QD71Win.ini")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    HTempProgramDir m_dir;
    QString m_strOldProfile;
    ModelScope m_model;
};

QStringList Row(D& dlg, int nRow)
{
    QStringList cells;
    for (int c = 0; c < D::COLUMN_COUNT; ++c)
        cells << dlg.GetGrid()->GetTextMatrix(nRow, c);
    return cells;
}

}  // namespace

TEST_F(H2ToneSystemDialogTest, CellsStepAndOkStoresThem)
{
    Image im = SystemImage();
    const Image before = im;
    D dlg(im.data());
    const int nResult = RunModal(dlg, [&] {
        HQdFlexgrid& grid = *dlg.GetGrid();
        ASSERT_EQ(grid.GetRows(), 18);
        EXPECT_EQ(Row(dlg, 2), (QStringList{"1", "Both", "-----", "-", "-", "1", "-", "-", "-", "-", "-", "-", "-",
                                            "-", "-", "-", "-"}));
        EXPECT_EQ(Row(dlg, 17).value(0), QStringLiteral("16"));
        Space(grid, 2, 1);                  // Both -> -----
        Space(grid, 2, 2);                  // ----- -> Open
        Space(grid, 3, 2);
        Space(grid, 3, 2);
        Space(grid, 3, 2);                  // Close -> -----
        DoubleClick(grid, 2, 3);            // PTT SW
        DoubleClick(grid, 2, 9);            // decode entry 0 is in use
        DoubleClick(grid, 2, 10);           // decode entry 1 is not
        EXPECT_EQ(dlg.GetCurrentPromptId(), 6161u);
        // A title row does nothing, also where the current cell could step.
        grid.SetRow(2);
        grid.SetCol(1);
        DoubleClickTitle(grid, 0, 1);
        DoubleClickTitle(grid, 1, 4);
        EXPECT_EQ(Row(dlg, 2), (QStringList{"1", "-----", "Open", " ", "-", "1", "-", "-", "-", " ", "-", "-", "-",
                                            "-", "-", "-", "-"}));
        EXPECT_EQ(Row(dlg, 3).value(2), QStringLiteral("-----"));
        EXPECT_EQ(dlg.GetCurrentPromptId(), 6152u);
        qobject_cast<QPushButton*>(dlg.GetControl(IDOK))->click();
    });
    ASSERT_EQ(nResult, IDOK);
    Image want = before;
    want[kSystem + 0] = 0x94;   // moni 0, PTT on (inverted), the rest default
    want[kSystem + 1] = 0x4F;   // CH SW open
    want[kSystem + 8] = 0xFE;   // decode 1
    EXPECT_EQ(Differences(im, want), "");
    // The widths go to the settings file under the grid's own section, as written there.
    EXPECT_TRUE(IniText().contains(QStringLiteral("[2-Tone System]")));
    EXPECT_TRUE(IniText().contains(QStringLiteral("Grid_Width=480,780,780,570,570,600,570,570,570,480,480,480,480,480,480,480,480,")));
}

TEST_F(H2ToneSystemDialogTest, CallToneComesFromTheEncodeEntriesInUse)
{
    Image im = SystemImage();
    const Image before = im;
    D dlg(im.data());
    QStringList listed;
    const int nResult = RunModal(dlg, [&] {
        HQdFlexgrid& grid = *dlg.GetGrid();
        WhenModal([&](QWidget* p) {
            auto* pPicker = dynamic_cast<H2ToneEncodeListDialog*>(p);
            ASSERT_NE(pPicker, nullptr);
            EXPECT_EQ(pPicker->windowTitle(), QStringLiteral("2Tone Encode"));
            for (int i = 0; i < pPicker->GetEntryCount(); ++i)
                listed << pPicker->GetEntryText(i);
            pPicker->GetList()->setCurrentRow(1);
            ClickButton(p, "OK");
        });
        DoubleClick(grid, 4, D::COLUMN_CALL_TONE);
        EXPECT_EQ(grid.GetTextMatrix(4, D::COLUMN_CALL_TONE), QStringLiteral("3"));
        WhenModal([&](QWidget* p) {
            dynamic_cast<HPickerDialog*>(p)->GetList()->setCurrentRow(0);
            ClickButton(p, "Cancel");
        });
        Space(grid, 4, D::COLUMN_CALL_TONE);
        EXPECT_EQ(grid.GetTextMatrix(4, D::COLUMN_CALL_TONE), QStringLiteral("3"));
        qobject_cast<QPushButton*>(dlg.GetControl(IDCANCEL))->click();
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(listed, (QStringList{"1", "3"}));
    EXPECT_EQ(Differences(im, before), "");
    EXPECT_FALSE(IniText().contains(QStringLiteral("2-Tone System")));
}

TEST_F(H2ToneSystemDialogTest, EditCellKeepsToItsRows)
{
    Image im = SystemImage();
    D dlg(im.data());
    dlg.Create();
    // Title rows and rows past the entries are no entry at all.
    for (int nRow : {-1, 0, 1, 18, 40}) {
        EXPECT_FALSE(dlg.EditCell(nRow, 1)) << nRow;
    }
    EXPECT_FALSE(dlg.EditCell(2, 0));
    EXPECT_FALSE(dlg.EditCell(2, 17));
    EXPECT_TRUE(dlg.EditCell(17, 4));
    EXPECT_EQ(dlg.GetCurrentEntry(), 15);
    EXPECT_EQ(dlg.GetData().GetData(15, HToneSystemRecord::AUTO_RESET), 1);
}

TEST_F(H2ToneSystemDialogTest, HiddenReportRunReadsTheGridAndWritesNothing)
{
    Image im = SystemImage();
    im[kSystem + 10 + 0] &= 0xF7;   // entry 1: PTT SW on
    const Image before = im;
    D dlg(im.data());
    dlg.Create();
    EXPECT_EQ(dlg.GetGridRows(), 18);
    EXPECT_EQ(dlg.GetReportLabelColumn(0), QStringLiteral(" No"));
    EXPECT_EQ(dlg.GetReportLabelColumn(1), QStringLiteral("Moni SW"));
    EXPECT_EQ(dlg.GetReportLabelColumn(7), QStringLiteral(" Duty"));
    EXPECT_EQ(dlg.GetReportLabelColumn(9), QStringLiteral("Decode 2-Tone Pair 1"));
    EXPECT_EQ(dlg.GetReportValueCell(3, 3), QStringLiteral("v"));
    EXPECT_EQ(dlg.GetReportValueCell(2, 3), QStringLiteral("-"));
    EXPECT_EQ(dlg.GetReportValueCell(2, 1), QStringLiteral("Both"));
    EXPECT_EQ(dlg.GetReportLineRow(3),
              QStringLiteral("  2 Both  ----- ") + QStringLiteral(" v   ") + QStringLiteral("- ") +
                  QStringLiteral(" 1  ") + QStringLiteral("- - - ") + QStringLiteral("-  ").repeated(8));
    EXPECT_EQ(dlg.GetReportLineRow(2).mid(16, 5), QStringLiteral(" -   "));
    EXPECT_EQ(Differences(im, before), "");
}

TEST_F(H2ToneSystemDialogTest, SavedWidthsAreAppliedOverTheFormsOwn)
{
    // A width of 0 or one that does not read as a number keeps the form's width.
    HProfile::WriteProfileString(QStringLiteral("2-Tone System"), QStringLiteral("Grid_Width"),
                                 QStringLiteral("500,900,0,x,1,1,1,1,1,1,1,1,1,1,1,1,610,"));
    Image im = SystemImage();
    D dlg(im.data());
    dlg.Create();
    HQdFlexgrid& grid = *dlg.GetGrid();
    const std::vector<int> widths = {grid.GetColWidth(0), grid.GetColWidth(1), grid.GetColWidth(2), grid.GetColWidth(3),
                                     grid.GetColWidth(16)};
    EXPECT_EQ(widths, (std::vector<int>{500, 900, 780, 570, 610}));
}
