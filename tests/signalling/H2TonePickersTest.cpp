// The tone picker and the encode-entry picker: what they list, what they preselect, and what
// OK and Cancel hand back, an empty list included.
#include <gtest/gtest.h>

#include <QListWidget>

#include "H2ToneEncodeData.h"
#include "H2TonePickers.h"
#include "H2ToneTableData.h"
#include "H2ToneTestKit.h"
#include "HFormTestSupport.h"

using namespace H2ToneTestKit;

namespace {

int RunPicker(HPickerDialog& dlg, int nValue, bool bOk, const std::function<void()>& user = {})
{
    dlg.SetValue(nValue);
    return RunModal(dlg, [&dlg, bOk, user] {
        if (user)
            user();
        if (bOk)
            qobject_cast<QPushButton*>(dlg.GetControl(IDOK))->click();
        else
            qobject_cast<QPushButton*>(dlg.GetControl(IDCANCEL))->click();
    });
}

}  // namespace

TEST(H2TonePickers, ToneListOffersOffAndTheFifteenTones)
{
    Image im = Patterned();
    for (int t = 0; t < 16; ++t)
        Put16(im, 8992 + 2 * t, t == 4 ? 0xFFFF : 3000 + 100 * t);
    H2ToneTableData table;
    table.Load(im.data());
    struct Case { int nValue; int nSelected; };
    for (const Case& c : {Case{15, 0}, Case{0, 1}, Case{14, 15}, Case{9, 10}}) {
        H2ToneListDialog dlg;
        dlg.SetSource(&table);
        dlg.SetTitle(QStringLiteral("2Tone Decode"));
        const int nResult = RunPicker(dlg, c.nValue, true, [&] {
            EXPECT_EQ(dlg.windowTitle(), QStringLiteral("2Tone Decode"));
            EXPECT_EQ(dlg.GetSelectedEntry(), c.nSelected) << c.nValue;
        });
        EXPECT_EQ(nResult, IDOK);
        EXPECT_EQ(dlg.GetValue(), c.nValue);
        ASSERT_EQ(dlg.GetEntryCount(), 16);
        EXPECT_EQ(dlg.GetEntryText(0), QStringLiteral("Off"));
        EXPECT_EQ(dlg.GetEntryValue(0), 15);
        EXPECT_EQ(dlg.GetEntryText(1), QStringLiteral("0 : 300.0"));
        EXPECT_EQ(dlg.GetEntryText(5), QStringLiteral("4 :   0.0"));   // an empty tone is listed
        EXPECT_EQ(dlg.GetEntryText(15), QStringLiteral("E : 440.0"));
    }
    // Another entry picked, then a double-click confirms it.
    H2ToneListDialog dlg;
    dlg.SetSource(&table);
    dlg.SetValue(15);
    const int nResult = RunModal(dlg, [&] {
        QListWidget* pList = dlg.GetList();
        pList->setCurrentRow(3);
        emit pList->itemDoubleClicked(pList->item(3));
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(dlg.GetValue(), 2);
}

TEST(H2TonePickers, EncodeListOffersTheEntriesInUse)
{
    ModelScope model;
    H2ToneEncodeData encode;   // defaults: only entry 0 has tones
    encode.SetData(6, H2ToneEncodeRecord::SECOND_TONE, 4);
    encode.SetData(31, H2ToneEncodeRecord::FIRST_TONE, 1);
    {
        H2ToneEncodeListDialog dlg;
        dlg.SetSource(&encode);
        const int nResult = RunPicker(dlg, 12, true, [&] { EXPECT_EQ(dlg.GetSelectedEntry(), 0); });
        EXPECT_EQ(nResult, IDOK);
        EXPECT_EQ(dlg.GetEntryCount(), 3);
        EXPECT_EQ(dlg.GetEntryText(1), QStringLiteral("7"));
        EXPECT_EQ(dlg.GetEntryValue(2), 31);
        EXPECT_EQ(dlg.GetValue(), 0);   // an entry not in use preselects the first listed
    }
    {
        H2ToneEncodeListDialog dlg;
        dlg.SetSource(&encode);
        EXPECT_EQ(RunPicker(dlg, 6, false), IDCANCEL);
        EXPECT_EQ(dlg.GetValue(), 6);
    }
    // Nothing in use: the list is empty and OK keeps the value it was given.
    H2ToneEncodeData none;
    none.SetData(0, H2ToneEncodeRecord::FIRST_TONE, 15);
    none.SetData(0, H2ToneEncodeRecord::SECOND_TONE, 15);
    H2ToneEncodeListDialog dlg;
    dlg.SetSource(&none);
    EXPECT_EQ(RunPicker(dlg, 9, true, [&] { EXPECT_EQ(dlg.GetSelectedEntry(), -1); }), IDOK);
    EXPECT_EQ(dlg.GetEntryCount(), 0);
    EXPECT_EQ(dlg.GetValue(), 9);
}
