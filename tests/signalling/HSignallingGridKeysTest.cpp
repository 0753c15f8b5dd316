// A key that a signalling grid's cell refuses, typed on the cell and followed by a click on
// another cell (which ends any open edit by taking its text), changes nothing: every grid of
// the 2-tone and 5-tone dialogs stores on OK what it stores when no key was typed.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "H2ToneFrameSteps.h"
#include "H2ToneSheets.h"
#include "H2ToneSystemDialog.h"
#include "H5ToneDecodeData.h"
#include "H5ToneDecodeDialog.h"
#include "H5ToneEncodeDialog.h"
#include "H5ToneSystemDialog.h"
#include "H5ToneTableDialog.h"
#include "H5ToneTestKit.h"
#include "HFormTestSupport.h"
#include "HQdFlexgrid.h"

namespace {

using HCommonTestKit::Differences;
using HCommonTestKit::Image;
using H5ToneTestKit::Scope;
using User = std::function<void(HQdFlexgrid&)>;

constexpr int kDisplayByte = 34;   // bit 3: LCD on mobiles

// An LCD radio; the two systems share their image areas, so each has its own image.
Image LcdRadio()
{
    Image im = HCommonTestKit::MakeImage(120);
    HCommonTestKit::SetBits(im, kDisplayByte, 3, 1, 1);
    return im;
}

Image TwoToneRadio()
{
    Image im = LcdRadio();
    Write2ToneDefaults(im.data());
    return im;
}

// The 5-tone defaults; decode entry 1 has a code and an ID (so a tag), encode entry 1 keeps
// its default code and is selected.
Image FiveToneRadio()
{
    Image im = LcdRadio();
    H5ToneDecodeDialog(im.data()).WriteDefaultData();
    H5ToneEncodeDialog(im.data()).WriteDefaultData();
    H5ToneSystemDialog(im.data()).WriteDefaultData();
    H5ToneDecodeData decode;
    decode.Load(im.data());
    decode.SetText(0, H5ToneDecodeRecord::TEXT_CODE, QStringLiteral("123"));
    decode.SetData(0, H5ToneDecodeRecord::ID, 1);
    decode.Save(im.data());
    H5ToneEncodeData encode;
    encode.Load(im.data());
    encode.SetData(0, H5ToneEncodeRecord::SEL, 1);
    encode.Save(im.data());
    return im;
}

template <class TDialog>
void RunDialog(Image& im, const User& user)
{
    TDialog dlg(im.data());
    RunModal(dlg, [&] {
        user(*dlg.GetGrid());
        dlg.GetButton(IDOK)->click();
    });
}

template <class TSheet>
void RunSheet(Image& im, const User& user)
{
    TSheet sheet(im.data());
    RunModal(sheet.Sheet(), [&] {
        user(*sheet.First().GetGrid());
        sheet.Sheet().GetOkButton()->click();
    });
}

void ClickCell(HQdFlexgrid& grid, int nRow, int nCol)
{
    const QRect cell = grid.visualItemRect(grid.item(nRow - grid.GetFixedRows(), nCol));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
}

}  // namespace

TEST(HSignallingGridKeys, ARefusedKeyThenAClickElsewhereChangesNothing)
{
    Scope scope;
    struct Case {
        const char* name;
        Image (*image)();
        std::function<void(Image&, const User&)> run;
        int nRow, nCol;
        char key;
    };
    const Case aCases[] = {
        {"2-tone decode tag", TwoToneRadio, RunSheet<H2ToneDecodeSheet>, 2, H2ToneDecodePage::COL_TAG, '!'},
        {"2-tone encode tag", TwoToneRadio, RunSheet<H2ToneEncodeSheet>, 1, H2ToneEncTablePage::COL_TAG, '~'},
        {"2-tone system", TwoToneRadio, RunDialog<H2ToneSystemDialog>, 2, 1, 'x'},
        {"5-tone decode code", FiveToneRadio, RunDialog<H5ToneDecodeDialog>, 2, H5ToneGridDialog::CODE_COLUMN, 'x'},
        {"5-tone decode code, Space", FiveToneRadio, RunDialog<H5ToneDecodeDialog>, 2, H5ToneGridDialog::CODE_COLUMN, ' '},
        {"5-tone decode tag", FiveToneRadio, RunDialog<H5ToneDecodeDialog>, 2, H5ToneGridDialog::TAG_COLUMN, '~'},
        {"5-tone encode code", FiveToneRadio, RunDialog<H5ToneEncodeDialog>, 2, H5ToneGridDialog::CODE_COLUMN, 'g'},
        {"5-tone encode code, Space", FiveToneRadio, RunDialog<H5ToneEncodeDialog>, 2, H5ToneGridDialog::CODE_COLUMN, ' '},
        {"5-tone encode tag", FiveToneRadio, RunDialog<H5ToneEncodeDialog>, 2, H5ToneGridDialog::TAG_COLUMN, '!'},
        {"5-tone table period", FiveToneRadio, RunDialog<H5ToneTableDialog>, H5ToneTableDialog::TONE_PERIOD_ROW,
         H5ToneTableDialog::USER_COLUMN, 'a'},
        {"5-tone system", FiveToneRadio, RunDialog<H5ToneSystemDialog>, 2, 1, 'x'},
    };
    for (const Case& c : aCases) {
        Image plain = c.image();
        c.run(plain, [&](HQdFlexgrid& grid) { ClickCell(grid, c.nRow + 1, 0); });

        Image typed = c.image();
        QString strBefore, strAfter;
        bool bEditing = true;
        c.run(typed, [&](HQdFlexgrid& grid) {
            strBefore = grid.GetTextMatrix(c.nRow, c.nCol);
            grid.SetRow(c.nRow);
            grid.SetCol(c.nCol);
            QTest::keyClick(&grid, c.key);
            bEditing = grid.IsEditing();
            ClickCell(grid, c.nRow + 1, 0);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !grid.IsEditing(); }, 2000)) << c.name;
            strAfter = grid.GetTextMatrix(c.nRow, c.nCol);
        });
        EXPECT_FALSE(bEditing) << c.name;
        EXPECT_FALSE(strBefore.isEmpty()) << c.name;
        EXPECT_EQ(strAfter, strBefore) << c.name;
        EXPECT_EQ(Differences(typed, plain), "") << c.name;
    }
}
