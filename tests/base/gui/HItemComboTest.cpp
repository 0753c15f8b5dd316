// Item combos: the lists built from the static tables, selection by record value, the
// fallback rule and the entries that can be withheld.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QStringList>
#include <QTest>

#include "HItemCombo.h"

namespace {

QStringList Texts(const QComboBox& c)
{
    QStringList a;
    for (int i = 0; i < c.count(); ++i)
        a << c.itemText(i);
    return a;
}

QList<int> Data(const QComboBox& c)
{
    QList<int> a;
    for (int i = 0; i < c.count(); ++i)
        a << c.itemData(i).toInt();
    return a;
}

const HComboItem g_aRows[] = {
    {"Zero", 0, 1},
    {"Hidden", 1, 0},
    {"Two", 2, 1},
    {"Five", 5, 1},
};
const HComboItemTable g_explicit = {6, 4, "", 0, 0, "", 0};

}  // namespace

TEST(HItemCombo, TwoStateListsKeepTheirTextsAndTrailingBlanks)
{
    struct Case {
        int nType;
        const char* psz0;
        const char* psz1;
    };
    const Case aCases[] = {
        {0, "Disable", "Enable "}, {1, "Enable", "Disable "}, {2, "Off", "On "},
        {3, "On ", "Off"},         {4, "No", "Yes "},         {5, "Yes", "No "},
    };
    for (const Case& c : aCases) {
        const HComboItemTable t = {c.nType, 0, "", 0, 0, "", 0};
        HItemCombo combo;
        combo.SetItemTable(&t, nullptr);
        EXPECT_EQ(Texts(combo), QStringList({c.psz0, c.psz1})) << "type " << c.nType;
        EXPECT_EQ(Data(combo), QList<int>({0, 1})) << "type " << c.nType;
    }
}

TEST(HItemCombo, ExplicitListSkipsRowsThatAreNotOfferedAndOtherTypesStayEmpty)
{
    HItemCombo combo;
    combo.SetItemTable(&g_explicit, g_aRows);
    EXPECT_EQ(Texts(combo), QStringList({"Zero", "Two", "Five"}));
    EXPECT_EQ(Data(combo), QList<int>({0, 2, 5}));

    // The count limits the rows read.
    const HComboItemTable shortTable = {6, 2, "", 0, 0, "", 0};
    combo.SetItemTable(&shortTable, g_aRows);
    EXPECT_EQ(Texts(combo), QStringList({"Zero"}));

    // Any other type leaves the list to its owner: the rows are not read.
    const HComboItemTable other = {9, 4, "", 0, 0, "", 0};
    HItemCombo owned;
    owned.SetItemTable(&other, g_aRows);
    EXPECT_EQ(owned.count(), 0);
    owned.addItem("Own", 3);
    owned.SetItemTable(&other, g_aRows);
    EXPECT_EQ(Texts(owned), QStringList({"Own"}));
}

TEST(HItemCombo, NumericListsCountTheFirstEntryAndUsePositionsAsValues)
{
    struct Case {
        HComboItemTable table;
        QStringList expected;
    };
    const Case aCases[] = {
        {{7, 4, "Infinity", 100, 100, "min", 0}, {"Infinity", "10  min", "20  min", "30  min"}},
        {{7, 3, "", 0, 25, " sec", 1}, {"0.0   sec", "2.5   sec", "5.0   sec"}},
        // Integer lists drop the remainder of the tenths.
        {{7, 3, "", 55, 10, "msec", 0}, {"5  msec", "6  msec", "7  msec"}},
        {{7, 1, "OFF", 0, 10, "min", 0}, {"OFF"}},
        {{7, 0, "OFF", 0, 10, "min", 0}, {}},
    };
    for (const Case& c : aCases) {
        HItemCombo combo;
        combo.SetItemTable(&c.table, nullptr);
        EXPECT_EQ(Texts(combo), c.expected) << c.table.szFirstText << c.table.nCount;
        QList<int> positions;
        for (int i = 0; i < c.expected.size(); ++i)
            positions << i;
        EXPECT_EQ(Data(combo), positions);
    }
}

TEST(HItemCombo, SelectionByValueFallsBackButAnswersTheValueItCouldNotShow)
{
    struct Case {
        int nValue;
        int nFallback;
        QString shown;      // "" = nothing selected
        int nCurrent;
        int nAnswer;        // what OK takes when the user picks nothing
        int nShownAnswer;   // the same for the dialogs that store what is shown
    };
    const Case aCases[] = {
        {2, 0, "Two", 2, 2, 2},
        {7, 0, "Zero", 0, 7, 0},
        {1, 5, "Five", 5, 1, 5},  // a row that is not offered is not listed
        {7, 9, "", 7, 7, 7},
    };
    for (const Case& c : aCases) {
        HItemCombo combo;
        combo.SetItemTable(&g_explicit, g_aRows);
        combo.SelectByData(c.nValue, c.nFallback);
        EXPECT_EQ(combo.currentText(), c.shown) << c.nValue;
        EXPECT_EQ(combo.GetCurrentValue(), c.nCurrent) << c.nValue;
        EXPECT_EQ(combo.GetSelectedData(), c.nAnswer) << c.nValue;
        EXPECT_EQ(combo.GetShownData(), c.nShownAnswer) << c.nValue;
    }
}

TEST(HItemCombo, TheUsersChoiceReplacesTheLoadedValue)
{
    HItemCombo combo;
    combo.SetItemTable(&g_explicit, g_aRows);
    int nSeen = -1;
    QObject::connect(&combo, &HItemCombo::UserSelected, [&](int v) { nSeen = v; });

    combo.SelectByData(7, 0);
    QTest::keyClick(&combo, Qt::Key_Down);  // the user moves to "Two"
    EXPECT_EQ(combo.currentText(), "Two");
    EXPECT_EQ(nSeen, 2);
    EXPECT_EQ(combo.GetCurrentValue(), 2);
    EXPECT_EQ(combo.GetSelectedData(), 2);

    // Picking the fallback entry itself is a choice too.
    combo.SelectByData(7, 0);
    emit combo.activated(0);
    EXPECT_EQ(combo.GetSelectedData(), 0);

    // Loading again forgets the earlier choice; selections made by code raise nothing.
    nSeen = -1;
    combo.SelectByData(7, 0);
    combo.setCurrentIndex(2);
    EXPECT_EQ(nSeen, -1);
    EXPECT_EQ(combo.GetSelectedData(), 7);
}

TEST(HItemCombo, EnterOpensTheListInsteadOfGoingToTheDialog)
{
    HItemCombo combo;
    combo.SetItemTable(&g_explicit, g_aRows);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    press.ignore();
    QCoreApplication::sendEvent(&combo, &press);
    EXPECT_TRUE(press.isAccepted());
    combo.hidePopup();
}

TEST(HEnableItemCombo, WithheldEntriesComeBackInTableOrderAndTheCurrentOneStays)
{
    HEnableItemCombo combo;
    combo.SetItemTable(&g_explicit, g_aRows);
    combo.SelectByData(2, 0);

    combo.HideItem(2);  // the current entry cannot be withheld
    combo.HideItem(5);
    combo.RefreshItems();
    EXPECT_EQ(Texts(combo), QStringList({"Zero", "Two"}));
    EXPECT_EQ(combo.currentText(), "Two");

    combo.ShowItem(1);  // not offered by the table: stays out
    combo.ShowItem(5);
    EXPECT_EQ(Texts(combo), QStringList({"Zero", "Two"}));  // nothing changes before the refresh
    combo.RefreshItems();
    EXPECT_EQ(Texts(combo), QStringList({"Zero", "Two", "Five"}));
    EXPECT_EQ(combo.GetSelectedData(), 2);

    // After the user moved on, the old entry can be withheld and the new one cannot.
    QTest::keyClick(&combo, Qt::Key_Down);
    ASSERT_EQ(combo.GetCurrentValue(), 5);
    combo.HideItem(2);
    combo.HideItem(5);
    combo.RefreshItems();
    EXPECT_EQ(Texts(combo), QStringList({"Zero", "Five"}));
    EXPECT_EQ(combo.currentText(), "Five");
}
