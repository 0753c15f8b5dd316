// The list pickers of the grid: what each mode lists, which entry a value selects, and what OK,
// a double-click and Cancel give back.
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

#include "HListSelectDialog.h"
#include "HPagingCodeData.h"
#include "HToneSelectDialog.h"
#include "HValueListDialog.h"

namespace {

// Drives the tone, value and list pickers through their common base HPickerDialog, without a grid
// around them. Tests of the contents set a mode, call Create and read the entries back. Tests of a
// choice go through RunPicker, which queues the user's action and then stays in DoModal until that
// action ends the dialog. Mode, title and item list are set before either step.
std::vector<QString> Entries(const HPickerDialog& dlg)
{
    std::vector<QString> texts;
    for (int i = 0; i < dlg.GetEntryCount(); ++i)
        texts.push_back(dlg.GetEntryText(i));
    return texts;
}

// Runs the dialog; the user acts once it is up.
int RunPicker(HPickerDialog& dlg, const std::function<void()>& user)
{
    // Queued first, because DoModal does not return until the dialog ends; the timer then fires
    // inside the dialog's event loop. The action has to close the dialog, or the test hangs.
    QTimer::singleShot(0, &dlg, user);
    return dlg.DoModal();
}

// Paging codes 2 and 10 in use, the others empty.
HPagingCodeData PagingTwoAndTen()
{
    HPagingCodeData paging;
    // Emptied one by one, so that the result does not depend on what a new HPagingCodeData holds.
    for (int n = 0; n < HPagingCodeData::ENTRY_COUNT; ++n)
        paging.SetText(n, 0, QString());
    // Indexes count from 0: index 1 is paging code 2 and index 9 is paging code 10.
    paging.SetText(1, 0, QStringLiteral("123"));
    paging.SetText(9, 0, QStringLiteral("456"));
    return paging;
}

// Clicks the real button, so that its connection to the dialog is tested along with the result.
void ClickOk(HPickerDialog& dlg) { qobject_cast<QPushButton*>(dlg.GetButton(IDOK))->click(); }

}  // namespace

TEST(HGridPickersTest, ToneListsByMode)
{
    struct Case {
        int mode;
        const char* title;
        int count;
        std::vector<std::pair<int, const char*>> entries;  // position, text
        std::vector<std::pair<int, int>> values;           // position, value
    };
    // Tone values are tenths of a hertz, 670 for "67.0". DCS values are the code read as octal:
    // "023" is 2 * 8 + 3 = 19. Mode 4 lists tones under the DCS title, in ascending order, so
    // 159.8 is at 26 there but at 39 in mode 1. Mode 3 has a title and no entries.
    const Case cases[] = {
        {1, "CTCSS frequency", 50, {{0, "67.0"}, {26, "162.2"}, {38, "250.3"}, {39, "159.8"}, {49, "254.1"}},
         {{0, 670}, {39, 1598}, {49, 2541}}},
        {4, "DCS code", 50, {{0, "67.0"}, {26, "159.8"}, {49, "254.1"}}, {{8, 885}, {26, 1598}}},
        {2, "DCS code", 106, {{0, "023"}, {1, "025"}, {105, "754"}}, {{0, 19}, {105, 0754}}},
        {3, "DCS code", 0, {}, {}},
    };
    for (const Case& c : cases) {
        HToneSelectDialog dlg;
        dlg.SetListMode(c.mode);
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.windowTitle(), QString::fromLatin1(c.title)) << c.mode;
        EXPECT_EQ(dlg.GetEntryCount(), c.count) << c.mode;
        for (const auto& [i, text] : c.entries)
            EXPECT_EQ(dlg.GetEntryText(i), QString::fromLatin1(text)) << c.mode << " " << i;
        for (const auto& [i, value] : c.values)
            EXPECT_EQ(dlg.GetEntryValue(i), value) << c.mode << " " << i;
    }
    // Every mode-1 tone is a different tone of the ascending list.
    HToneSelectDialog listed, ascending;
    listed.SetListMode(1);
    ascending.SetListMode(4);
    listed.Create();
    ascending.Create();
    std::vector<QString> a = Entries(listed), b = Entries(ascending);
    // Compared as numbers, since as text "100.0" would come before "67.0". Only the mode-1 list is
    // sorted, so equality also proves that mode 4 is already ascending.
    std::sort(a.begin(), a.end(), [](const QString& x, const QString& y) { return x.toDouble() < y.toDouble(); });
    EXPECT_EQ(a, b);
}

TEST(HGridPickersTest, CallerTitleIsTheCaption)
{
    HToneSelectDialog tone;
    tone.SetListMode(2);
    tone.SetTitle(QStringLiteral("DCS Code Table"));
    tone.Create();
    EXPECT_EQ(tone.windowTitle(), QStringLiteral("DCS Code Table"));

    // Unlike the tone picker, this one has no title of its own for a mode.
    HValueListDialog none;
    none.SetListMode(2);
    none.Create();
    EXPECT_EQ(none.windowTitle(), QString());
    HValueListDialog named;
    named.SetTitle(QStringLiteral("Signaling Number"));
    named.Create();
    EXPECT_EQ(named.windowTitle(), QStringLiteral("Signaling Number"));
}

TEST(HGridPickersTest, ValueListsByMode)
{
    const HPagingCodeData paging = PagingTwoAndTen();

    struct Case { int mode; std::vector<const char*> texts; std::vector<int> values; };
    // In mode 3 the value is the paging code and not the position: "10" is entry 2 with value 10.
    // Mode 5 lists nothing, even with paging codes given.
    const Case cases[] = {
        {1, {"OFF", "1: GE Star", "2: MDC-1200", "3: DTMF"}, {0, 1, 2, 3}},
        {3, {"OFF", "2", "10"}, {0, 2, 10}},
        {5, {}, {}},
    };
    for (const Case& c : cases) {
        HValueListDialog dlg;
        dlg.SetListMode(c.mode);
        dlg.SetItemList(&paging);
        dlg.Create();
        // Asserted, because the loop below indexes texts and values by the dialog's entry count.
        ASSERT_EQ(dlg.GetEntryCount(), static_cast<int>(c.texts.size())) << c.mode;
        for (int i = 0; i < dlg.GetEntryCount(); ++i) {
            EXPECT_EQ(dlg.GetEntryText(i), QString::fromLatin1(c.texts[i])) << c.mode;
            EXPECT_EQ(dlg.GetEntryValue(i), c.values[i]) << c.mode;
        }
    }
    HValueListDialog numbers;
    numbers.SetListMode(2);
    numbers.Create();
    // "OFF" and the numbers 1 to 16, so position and value are the same here.
    ASSERT_EQ(numbers.GetEntryCount(), 17);
    EXPECT_EQ(numbers.GetEntryText(0), QStringLiteral("OFF"));
    EXPECT_EQ(numbers.GetEntryText(16), QStringLiteral("16"));
    EXPECT_EQ(numbers.GetEntryValue(16), 16);

    // Paging mode without paging codes lists only "OFF".
    HValueListDialog bare;
    bare.SetListMode(3);
    bare.Create();
    EXPECT_EQ(Entries(bare), std::vector<QString>{QStringLiteral("OFF")});
}

TEST(HGridPickersTest, TheValueSelectsItsEntryAndOkGivesTheSelection)
{
    const HPagingCodeData paging = PagingTwoAndTen();

    struct Case { const char* name; std::function<HPickerDialog*()> make; int value; int selected; int result; };
    // A value that is not listed selects the first entry, and OK then returns that entry's value:
    // tone 1234 opens at position 0 and comes back as 670.
    const Case cases[] = {
        {"sql", [] { return new HListSelectDialog; }, 7, 7, 7},
        {"sql past the list", [] { return new HListSelectDialog; }, 13, 0, 0},
        {"ctcss", [] { auto* p = new HToneSelectDialog; p->SetListMode(1); return p; }, 1598, 39, 1598},
        {"ctcss not listed", [] { auto* p = new HToneSelectDialog; p->SetListMode(1); return p; }, 1234, 0, 670},
        {"dcs", [] { auto* p = new HToneSelectDialog; p->SetListMode(2); return p; }, 0754, 105, 0754},
        {"dcs 000 is not offered", [] { auto* p = new HToneSelectDialog; p->SetListMode(2); return p; }, 0, 0, 19},
        {"paging 10", [&paging] { auto* p = new HValueListDialog; p->SetListMode(3); p->SetItemList(&paging); return p; }, 10, 2, 10},
        {"paging 5 unused", [&paging] { auto* p = new HValueListDialog; p->SetListMode(3); p->SetItemList(&paging); return p; }, 5, 0, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<HPickerDialog> pDlg(c.make());
        pDlg->SetValue(c.value);
        // No list position, so the check below fails if the user's action never ran.
        int nSelected = -2;
        const int nResult = RunPicker(*pDlg, [&] {
            // Read before the click, to see what the value alone had selected.
            nSelected = pDlg->GetSelectedEntry();
            ClickOk(*pDlg);
        });
        EXPECT_EQ(nResult, IDOK) << c.name;
        EXPECT_EQ(nSelected, c.selected) << c.name;
        EXPECT_EQ(pDlg->GetValue(), c.result) << c.name;
    }
}

TEST(HGridPickersTest, DoubleClickIsOkAndCancelKeepsTheValue)
{
    HListSelectDialog sql;
    sql.SetValue(3);
    const int nResult = RunPicker(sql, [&] {
        QListWidget* pList = sql.GetList();
        QListWidgetItem* pItem = pList->item(9);
        // The mouse goes to viewport coordinates, so the entry has to be scrolled into view before
        // its rectangle is taken.
        pList->scrollToItem(pItem);
        QTest::qWait(20);
        const QPoint at = pList->visualItemRect(pItem).center();
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(pList->viewport(), Qt::LeftButton, {}, at);
        // Without this a double-click that does nothing would leave DoModal waiting forever; now
        // the result check fails instead. The call goes through QDialog, where reject is public.
        if (sql.isVisible())
            static_cast<QDialog&>(sql).reject();  // the double-click did not end it
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(sql.GetValue(), 9);

    HToneSelectDialog tone;
    tone.SetListMode(1);
    tone.SetValue(885);
    const int nCancel = RunPicker(tone, [&] {
        // Moves the selection only; the value must stay at 885 because Cancel does not take the
        // selection over.
        tone.GetList()->setCurrentRow(20);
        qobject_cast<QPushButton*>(tone.GetButton(IDCANCEL))->click();
    });
    EXPECT_EQ(nCancel, IDCANCEL);
    EXPECT_EQ(tone.GetValue(), 885);
}
