// The control-table builder: rows become widgets of their kind, placed by dialog units
// or laid out in label/control rows, and found again by id.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <iterator>

#include "HDialogTemplate.h"
#include "HFormatEdit.h"
#include "HItemCombo.h"

namespace {

// N is deduced from the array, so the row count cannot drift from the table. Leaving cx and cy at
// 0 gives a form without a size of its own, which the tests below use for rows that have no
// coordinates.
template <std::size_t N>
HDialogTemplate Table(const HControlDef (&rows)[N], int cx = 0, int cy = 0)
{
    return {300, "Test", cx, cy, rows, static_cast<int>(N)};
}

// A row holds id, kind, text, x, y, width, height and flags, with the coordinates in dialog units.
// Row order carries meaning: a radio button with HCS_GROUP starts a group that runs on to the next
// such flag, so 1006 and 1007 belong together, as do 1008 and 1009.
const HControlDef g_aPlaced[] = {
    {IDC_STATIC, HCTL_GROUPBOX, "Group", 4, 4, 150, 60, 0},
    {1001, HCTL_STATIC, "&Freq. Band", 10, 16, 40, 8, 0},
    {1002, HCTL_COMBO, nullptr, 60, 14, 80, 100, 0},
    {1003, HCTL_STATIC, "Time", 10, 32, 40, 8, 0},
    {1004, HCTL_EDIT, nullptr, 60, 30, 30, 12, HCS_DISABLED},
    {1005, HCTL_CHECK, "&Over Write", 10, 48, 60, 10, HCS_HIDDEN},
    {1006, HCTL_RADIO, "A", 160, 10, 30, 10, HCS_GROUP},
    {1007, HCTL_RADIO, "B", 160, 22, 30, 10, 0},
    {1008, HCTL_RADIO, "C", 160, 40, 30, 10, HCS_GROUP},
    {1009, HCTL_RADIO, "D", 160, 52, 30, 10, 0},
    {1010, HCTL_GRID, nullptr, 4, 70, 190, 40, 0},
    {IDOK, HCTL_BUTTON, "OK", 90, 116, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 144, 116, 50, 14, 0},
};

}  // namespace

// A horizontal unit is a quarter of the base width and a vertical unit an eighth of the base
// height, so x pixels are du * nBaseX / 4 and y pixels du * nBaseY / 8, each rounded to the
// nearest whole pixel.
TEST(HDialogUnits, ConvertsLikeTheWindowSystemWithRounding)
{
    struct Case {
        int nBaseX, nBaseY, du, px, py;
    };
    // Exact halves round away from zero on both sides: 5 units at base 6 are 7.5 and give 8, while
    // -5 units are -7.5 and give -8. Plain integer division would give 7 and -7. The last row
    // shows a fraction rounded down: 145 * 17 / 8 = 308.125 gives 308.
    const Case aCases[] = {
        {6, 13, 4, 6, 7},    {6, 13, 5, 8, 8},    {6, 13, 8, 12, 13}, {7, 16, 10, 18, 20},
        {6, 13, 1, 2, 2},    {6, 13, -5, -8, -8}, {6, 13, 0, 0, 0},   {8, 17, 145, 290, 308},
    };
    for (const Case& c : aCases) {
        const HDialogUnits u(c.nBaseX, c.nBaseY);
        EXPECT_EQ(u.ToPixelsX(c.du), c.px) << c.nBaseX << " " << c.du;
        EXPECT_EQ(u.ToPixelsY(c.du), c.py) << c.nBaseY << " " << c.du;
    }
    // Measured from the font: a larger font makes larger units.
    QFont small;
    // Pixel sizes rather than point sizes keep the comparison independent of the screen
    // resolution.
    small.setPixelSize(10);
    QFont large;
    large.setPixelSize(20);
    EXPECT_LT(HDialogUnits(small).BaseX(), HDialogUnits(large).BaseX());
    EXPECT_LT(HDialogUnits(small).BaseY(), HDialogUnits(large).BaseY());
}

TEST(HDialogBuilder, PlacedRowsBecomeControlsOfTheirKindAtTheirPlaces)
{
    QWidget host;
    HControlMap map;
    // Build returns the form size in pixels, converted from the 200 by 134 units of the template,
    // and fills the map with the controls that can be looked up by id.
    const QSize size = HDialogBuilder::Build(&host, Table(g_aPlaced, 200, 134), map);
    // The expected places are computed from the host's own font, so they hold for whatever font
    // the test machine supplies.
    const HDialogUnits u(host.font());
    EXPECT_EQ(size, QSize(u.ToPixelsX(200), u.ToPixelsY(134)));

    EXPECT_NE(qobject_cast<HItemCombo*>(map.Find(1002)), nullptr);
    EXPECT_NE(qobject_cast<HFilterEdit*>(map.Find(1004)), nullptr);
    EXPECT_NE(qobject_cast<QCheckBox*>(map.Find(1005)), nullptr);
    EXPECT_NE(qobject_cast<QRadioButton*>(map.Find(1006)), nullptr);
    // The group box in the table carries IDC_STATIC, yet the lookup gives null: that id is shared
    // by rows nobody needs to find. An id that is in no row gives null as well.
    EXPECT_EQ(map.Find(IDC_STATIC), nullptr);
    EXPECT_EQ(map.Find(4711), nullptr);

    EXPECT_EQ(map.Find(1004)->geometry(), u.ToPixels(60, 30, 30, 12));
    EXPECT_EQ(map.Find(IDOK)->geometry(), u.ToPixels(90, 116, 50, 14));
    // A combo's form height is its open list; shown, it keeps its own height.
    const QRect rcCombo = map.Find(1002)->geometry();
    EXPECT_EQ(rcCombo.topLeft(), QPoint(u.ToPixelsX(60), u.ToPixelsY(14)));
    EXPECT_EQ(rcCombo.width(), u.ToPixelsX(80));
    // The table gives this combo 100 units of height, none of which may end up in the closed
    // control.
    EXPECT_EQ(rcCombo.height(), map.Find(1002)->sizeHint().height());

    EXPECT_FALSE(map.Find(1004)->isEnabled());
    // The host is never shown, so isVisible would be false for every control. isHidden tells the
    // one hidden by its flag from those that merely wait for their parent.
    EXPECT_TRUE(map.Find(1005)->isHidden());
    EXPECT_FALSE(map.Find(1004)->isHidden());
    EXPECT_TRUE(qobject_cast<QPushButton*>(map.Find(IDOK))->isDefault());
    EXPECT_FALSE(qobject_cast<QPushButton*>(map.Find(IDCANCEL))->isDefault());
    // The "&" in the label's text ties it to the combo on its line, and the text keeps the "&" so
    // that Qt can draw and handle the mnemonic.
    EXPECT_EQ(qobject_cast<QLabel*>(map.Find(1001))->buddy(), map.Find(1002));
    EXPECT_EQ(qobject_cast<QLabel*>(map.Find(1001))->text(), "&Freq. Band");
}

// Qt makes radio buttons with a common parent exclusive by default, so without separate groups
// checking 1008 would clear 1006. The test checks one button in each group, then moves the choice
// inside the first group and expects the second to stay as it was.
TEST(HDialogBuilder, RadioButtonsAreExclusiveWithinTheirGroupOnly)
{
    QWidget host;
    HControlMap map;
    HDialogBuilder::Build(&host, Table(g_aPlaced, 200, 134), map);
    auto radio = [&](int id) { return qobject_cast<QRadioButton*>(map.Find(id)); };
    radio(1006)->setChecked(true);
    radio(1008)->setChecked(true);
    EXPECT_TRUE(radio(1006)->isChecked());
    radio(1007)->setChecked(true);
    EXPECT_FALSE(radio(1006)->isChecked());
    EXPECT_TRUE(radio(1008)->isChecked());
}

TEST(HDialogBuilder, AGridTakesThePlaceOfItsPlaceholder)
{
    QWidget host;
    HControlMap map;
    HDialogBuilder::Build(&host, Table(g_aPlaced, 200, 134), map);
    // Taken before Replace, because the placeholder's geometry is what the new widget must
    // inherit.
    const QRect rc = map.Find(1010)->geometry();
    auto* pGrid = new QTableWidget;
    EXPECT_EQ(map.Replace(1010, pGrid), pGrid);
    EXPECT_EQ(map.Find(1010), pGrid);
    EXPECT_EQ(pGrid->parentWidget(), &host);
    EXPECT_EQ(pGrid->geometry(), rc);
    // Qt::FindDirectChildrenOnly limits the search to the host's own children. No events run
    // between Replace and this check, so a removal left to a later event would still be found
    // here.
    EXPECT_EQ(host.findChildren<QFrame*>(QStringLiteral("1010"), Qt::FindDirectChildrenOnly).size(), 0);
    auto* pOther = new QTableWidget;
    // With no row of that id there is nothing to replace: the result is null and the widget stays
    // with the caller, who has to delete it.
    EXPECT_EQ(map.Replace(4711, pOther), nullptr);
    delete pOther;
}

TEST(HDialogBuilder, UnplacedTablesAreLaidOutInLabelRowsGroupsAndAButtonRow)
{
    // Zero coordinates throughout leave the placing to row order. A static followed by a control
    // makes one row, HCTL_GROUPBOX and HCTL_GROUPEND bracket the rows inside a box, and HCS_VALUE
    // marks a static that stands in the control's place, as "12" does beside "Start".
    const HControlDef aRows[] = {
        {2001, HCTL_STATIC, "&Name", 0, 0, 0, 0, 0},
        {2002, HCTL_TAGEDIT, nullptr, 0, 0, 0, 0, 0},
        {IDC_STATIC, HCTL_GROUPBOX, "Timing", 0, 0, 0, 0, 0},
        {2003, HCTL_STATIC, "Delay", 0, 0, 0, 0, 0},
        {2004, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
        {2005, HCTL_CHECK, "Beep", 0, 0, 0, 0, 0},
        {IDC_STATIC, HCTL_GROUPEND, nullptr, 0, 0, 0, 0, 0},
        {2006, HCTL_STATIC, "Start", 0, 0, 0, 0, 0},
        {2007, HCTL_STATIC, "12", 0, 0, 0, 0, HCS_VALUE},
        {IDOK, HCTL_BUTTON, "OK", 0, 0, 0, 0, HCS_DEFAULT},
        {IDCANCEL, HCTL_BUTTON, "Cancel", 0, 0, 0, 0, 0},
    };
    QWidget host;
    HControlMap map;
    const QSize size = HDialogBuilder::Build(&host, Table(aRows), map);
    ASSERT_NE(host.layout(), nullptr);
    host.resize(size);
    host.show();  // the group box lays out its rows once it has its size
    QCoreApplication::processEvents();
    auto rc = [&](int id) { return map.Find(id)->geometry(); };
    auto box = host.findChild<QGroupBox*>();
    ASSERT_NE(box, nullptr);
    // Geometry is relative to the parent, and the controls between the group rows have the box as
    // an ancestor. Mapping to the host puts controls inside and outside the box into one
    // coordinate system before they are compared.
    auto global = [&](int id) { return QRect(map.Find(id)->mapTo(&host, QPoint(0, 0)), rc(id).size()); };

    // Label and control share a row, the label first.
    EXPECT_LT(global(2001).right(), global(2002).left());
    // Controls of one row can differ in height, so their centres are compared, with less than 4
    // pixels of tolerance.
    EXPECT_LT(std::abs(global(2001).center().y() - global(2002).center().y()), 4);
    EXPECT_LT(global(2006).right(), global(2007).left());
    // The group box holds its rows; the rows after it come below it.
    EXPECT_TRUE(box->isAncestorOf(map.Find(2004)));
    EXPECT_TRUE(box->isAncestorOf(map.Find(2005)));
    EXPECT_FALSE(box->isAncestorOf(map.Find(2007)));
    EXPECT_GT(global(2006).top(), box->geometry().bottom());
    EXPECT_LT(global(2003).right(), global(2004).left());
    EXPECT_GT(global(2005).top(), global(2004).bottom());
    // OK and Cancel close the form, side by side on the right.
    EXPECT_GT(global(IDOK).top(), global(2007).bottom());
    EXPECT_EQ(global(IDOK).top(), global(IDCANCEL).top());
    EXPECT_LT(global(IDOK).right(), global(IDCANCEL).left());
    EXPECT_EQ(qobject_cast<QLabel*>(map.Find(2001))->buddy(), map.Find(2002));
    // "Start" has no "&", so it gets no buddy even though a value stands beside it.
    EXPECT_EQ(qobject_cast<QLabel*>(map.Find(2006))->buddy(), nullptr);
}

TEST(HDialogBuilder, UnplacedRowsTakeHeadingsSeveralControlsToARowAndColumnsOfRowsFromTheirFlags)
{
    // HCS_NEXTCOLUMN puts a further control into the current row, and HCS_NEWCOLUMN starts a
    // second stack of rows beside the first. The result is a heading row, two entry rows and the
    // check on the left, with two label and combo rows on the right.
    const HControlDef aRows[] = {
        {4001, HCTL_STATIC, "CH", 0, 0, 0, 0, HCS_HEADING},
        {4002, HCTL_STATIC, "Group", 0, 0, 0, 0, HCS_HEADING},
        {4003, HCTL_STATIC, "Entry &1", 0, 0, 0, 0, 0},
        {4004, HCTL_EDIT, nullptr, 0, 0, 0, 0, 0},
        {4005, HCTL_EDIT, nullptr, 0, 0, 0, 0, HCS_NEXTCOLUMN},
        {4006, HCTL_STATIC, "Entry &2", 0, 0, 0, 0, 0},
        {4007, HCTL_EDIT, nullptr, 0, 0, 0, 0, 0},
        {4008, HCTL_EDIT, nullptr, 0, 0, 0, 0, HCS_NEXTCOLUMN},
        {4009, HCTL_CHECK, "&Beep", 0, 0, 0, 0, 0},
        {4010, HCTL_STATIC, "&Mic", 0, 0, 0, 0, HCS_NEWCOLUMN},
        {4011, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
        {4012, HCTL_STATIC, "&Lock", 0, 0, 0, 0, 0},
        {4013, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
        {IDOK, HCTL_BUTTON, "OK", 0, 0, 0, 0, HCS_DEFAULT},
        {IDCANCEL, HCTL_BUTTON, "Cancel", 0, 0, 0, 0, 0},
    };
    QWidget host;
    HControlMap map;
    host.resize(HDialogBuilder::Build(&host, Table(aRows), map));
    host.show();
    QCoreApplication::processEvents();
    auto rc = [&](int id) { return map.Find(id)->geometry(); };
    auto level = [&](int a, int b) { return std::abs(rc(a).center().y() - rc(b).center().y()) < 4; };

    // The headings share a row above the entries, each over its column.
    EXPECT_TRUE(level(4001, 4002));
    EXPECT_LT(rc(4001).bottom(), rc(4004).top());
    // Headings start over the first control, not over the labels: "CH" lines up with edit 4004 and
    // "Group" with edit 4005.
    EXPECT_EQ(rc(4001).left(), rc(4004).left());
    EXPECT_EQ(rc(4002).left(), rc(4005).left());
    EXPECT_LT(rc(4001).right(), rc(4002).left());
    // Each entry is one row: its label, then its two controls side by side.
    for (const int nFirst : {4003, 4006}) {
        // nFirst is the label and the next two ids are its edits, so 4003 stands for the row 4003,
        // 4004, 4005.
        SCOPED_TRACE(nFirst);
        EXPECT_TRUE(level(nFirst, nFirst + 1));
        EXPECT_TRUE(level(nFirst + 1, nFirst + 2));
        EXPECT_LT(rc(nFirst).right(), rc(nFirst + 1).left());
        EXPECT_LT(rc(nFirst + 1).right(), rc(nFirst + 2).left());
    }
    EXPECT_GT(rc(4007).top(), rc(4004).bottom());
    EXPECT_EQ(rc(4007).left(), rc(4004).left());
    EXPECT_EQ(rc(4008).left(), rc(4005).left());
    // A check spanning its column of rows stays in it.
    EXPECT_GT(rc(4009).top(), rc(4007).bottom());
    EXPECT_EQ(rc(4009).left(), rc(4003).left());
    EXPECT_LT(rc(4009).right(), rc(4010).left());
    // The next column of rows starts at the top, beside the first.
    EXPECT_TRUE(level(4010, 4001));
    EXPECT_GT(rc(4010).left(), rc(4008).right());
    EXPECT_TRUE(level(4010, 4011));
    EXPECT_LT(rc(4010).right(), rc(4011).left());
    // Both stacks share their row lines: "Mic" is level with the headings, so "Lock" is level with
    // the first entry.
    EXPECT_TRUE(level(4012, 4004));
    EXPECT_EQ(rc(4012).left(), rc(4010).left());
    EXPECT_EQ(rc(4013).left(), rc(4011).left());
    // The left stack is the longer one, so its last row is the one the buttons have to clear.
    EXPECT_GT(rc(IDOK).top(), rc(4009).bottom());
    EXPECT_EQ(qobject_cast<QLabel*>(map.Find(4010))->buddy(), map.Find(4011));
    EXPECT_EQ(qobject_cast<QLabel*>(map.Find(4001))->buddy(), nullptr);
}

TEST(HDialogBuilder, EveryLabelWithAMnemonicGetsTheControlItNames)
{
    // Position, not table order, decides the pairing. Label 3003 at y 26 finds the combo at y 25
    // listed before it, and 3007 at y 52 finds the edit at y 51 although a button at y 66 is
    // listed in between.
    const HControlDef aRows[] = {
        {3001, HCTL_STATIC, "&Band", 10, 10, 40, 8, 0},          // before its combo
        {3002, HCTL_COMBO, nullptr, 60, 9, 80, 60, 0},
        {3004, HCTL_COMBO, nullptr, 60, 25, 80, 60, 0},          // listed before its label
        {3003, HCTL_STATIC, "&LCD Type", 10, 26, 40, 8, 0},
        {3005, HCTL_STATIC, "CH", 60, 40, 30, 8, 0},             // a heading without a mnemonic
        {3006, HCTL_STATIC, "&Group", 100, 40, 30, 8, 0},        // a heading on a line of its own
        {3007, HCTL_STATIC, "&Code", 10, 52, 40, 8, 0},          // its edit listed further down
        {3008, HCTL_BUTTON, "&Test", 10, 66, 40, 14, 0},
        {3009, HCTL_EDIT, nullptr, 60, 51, 30, 12, 0},
        {3012, HCTL_STATIC, "Tom && Jerry", 10, 80, 60, 8, 0},  // a plain "&", no mnemonic
        {IDOK, HCTL_BUTTON, "OK", 90, 96, 50, 14, HCS_DEFAULT},
    };
    QWidget host;
    HControlMap map;
    HDialogBuilder::Build(&host, Table(aRows, 150, 114), map);
    auto buddy = [&](int nId) { return qobject_cast<QLabel*>(map.Find(nId))->buddy(); };
    EXPECT_EQ(buddy(3001), map.Find(3002));
    EXPECT_EQ(buddy(3003), map.Find(3004));
    EXPECT_EQ(buddy(3007), map.Find(3009));
    EXPECT_EQ(buddy(3012), nullptr);
    EXPECT_EQ(buddy(3005), nullptr);
    // A heading names no control on its own line.
    EXPECT_EQ(buddy(3006), nullptr);
}
