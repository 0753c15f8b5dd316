// Pages 4 and 5 of the printed report: the settings of the signalling system in force.
#include <iterator>

#include "H2ToneDecodePage.h"
#include "H2ToneEncTablePage.h"
#include "H2ToneOptionPages.h"
#include "H2ToneSystemDialog.h"
#include "H2ToneTableDialog.h"
#include "H5ToneCommon1Page.h"
#include "H5ToneCommon2Page.h"
#include "H5ToneDecodeDialog.h"
#include "H5ToneEncodeDialog.h"
#include "H5ToneSystemDialog.h"
#include "H5ToneTableDialog.h"
#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HReportPrinter.h"

namespace {

// HReportPrinter.cpp has a column width of its own with the same value. To keep all settings pages
// aligned, change both together.
constexpr int kColumn = 49;

QString Title(const char* pszTitle) { return QString::fromLatin1(pszTitle).leftJustified(kColumn); }
// Blanks rather than an empty string, since AddPairs also uses it to fill a missing left half.
QString Separator() { return QString(kColumn, QLatin1Char(' ')); }

// One item of a page by its control kind and index; kind -1 is no item.
struct HPageItem {
    // One of the HREPORT_ control kinds, which ItemLine uses to choose the report call. A negative
    // kind marks an empty place.
    int nKind;
    int k;
};
constexpr HPageItem kNone = {-1, 0};
// These three make the tables below readable and keep the kind and the index from being swapped.
constexpr HPageItem Check(int k) { return {HREPORT_CHECK, k}; }
constexpr HPageItem Combo(int k) { return {HREPORT_COMBO, k}; }
constexpr HPageItem Edit(int k) { return {HREPORT_EDIT, k}; }

// A line of two items side by side: the left one in its 49 characters (blank when there is
// none), the right one after it.
struct HItemPair {
    HPageItem left;
    HPageItem right;
};

// The form must offer all three report calls, even if its table uses just one kind, because every
// case is compiled for it. A kind without a case gives an empty string.
template <class Form>
QString ItemLine(Form& form, HPageItem item)
{
    switch (item.nKind) {
    case HREPORT_CHECK: return form.GetReportLineCheck(item.k);
    case HREPORT_COMBO: return form.GetReportLineCombo(item.k);
    case HREPORT_EDIT: return form.GetReportLineEdit(item.k);
    default: return QString();
    }
}

// The number of pairs is taken from the array type, so a row added to a table is printed without
// any count to update.
template <class Form, std::size_t N>
void AddPairs(QStringList& lines, Form& form, const HItemPair (&pairs)[N])
{
    // A missing left item becomes 49 blanks so that the right one keeps its column. A missing
    // right item adds nothing, as no text follows it.
    for (const HItemPair& pair : pairs)
        lines << (pair.left.nKind < 0 ? Separator() : ItemLine(form, pair.left)) + ItemLine(form, pair.right);
}

// Common1: the display and compare digits, the tones and the call keys. Combos 6, 7 and 9
// never have a value.
const HItemPair kCommon1[] = {
    {Check(0), Check(10)}, {Check(1), Check(11)}, {Check(2), Check(12)}, {Check(3), Check(13)},
    {Check(4), Check(14)}, {Check(5), Check(15)}, {Check(6), Check(16)}, {Check(7), Check(17)},
    {Check(8), Combo(3)},  {Check(9), Combo(4)},  {Combo(0), Combo(5)},  {Combo(1), Combo(8)},
};
// Combo 2 closes the common block in either case; what changes with the firmware is whether combo
// 10 stands beside it. Exactly one of this table and the next is printed.
const HItemPair kCommon1Before117[] = {{Combo(2), kNone}};
const HItemPair kCommon1From117[] = {{Combo(2), Combo(10)}};
// Printed in addition to the table above it, not instead of it.
const HItemPair kCommon1From118[] = {{Combo(11), Combo(13)}, {Combo(12), kNone}};

// Common2, laid out by whether the firmware knows the lead-in tone gap.
const HItemPair kCommon2[] = {
    {Check(0), Edit(3)},  {Check(1), Edit(4)},  {Check(2), Edit(5)},  {Check(3), Combo(2)}, {Check(4), Edit(6)},
    {Check(5), Combo(3)}, {kNone, Combo(4)},    {kNone, Combo(5)},    {Combo(0), Combo(6)}, {Combo(1), Edit(7)},
    {Edit(0), Edit(8)},   {Edit(1), Combo(7)},  {Edit(2), Combo(8)},
};
// Both layouts have 13 rows, but this one has ten edit fields instead of nine and only one blank
// place on the left. An index can mean a different place in each: Edit(3) opens the right column
// in the first layout and closes the left column here. Change them separately.
const HItemPair kCommon2Extended[] = {
    {Check(0), Edit(4)},  {Check(1), Edit(5)},  {Check(2), Edit(9)},  {Check(3), Combo(2)}, {Check(4), Edit(6)},
    {Check(5), Combo(3)}, {kNone, Combo(4)},    {Combo(0), Combo(5)}, {Combo(1), Combo(6)}, {Edit(0), Edit(7)},
    {Edit(1), Edit(8)},   {Edit(2), Combo(7)},  {Edit(3), Combo(8)},
};

// The printed rows of a grid from its first data row; empty ones left out where asked.
enum HEmptyRows : bool { ROWS_KEPT = false, ROWS_DROPPED = true };

// The rows before nFirstRow are skipped, as the column titles are printed from the tables below.
// The form is taken as const, so both calls made on it must be const too.
template <class Form>
void AddRows(QStringList& lines, const Form& form, int nFirstRow, HEmptyRows drop)
{
    for (int r = nFirstRow; r < form.GetGridRows(); ++r) {
        const QString strLine = form.GetReportLineRow(r);
        if (drop == ROWS_KEPT || !strLine.isEmpty())
            lines << strLine;
    }
}

// Titles are padded to 49 characters but not cut, so the wide grid headings go through whole.
template <std::size_t N>
void AddTitles(QStringList& lines, const char* const (&titles)[N])
{
    for (const char* pszTitle : titles)
        lines << Title(pszTitle);
}

// The column titles, written top down above their columns.
const char* const k2ToneSystemHeading[] = {
    "   Moni   CH    PTT  A Call        Decode 2-Tone Pair  ",
    "                     u  T  B D C                       ",
    "                     tR o  a u o                       ",
    "                     oS n  c t m                       ",
    "No  SW    SW     SW   T e  k y p 1  2  3  4  5  6  7  8",
};
// The section title is part of this table, whereas the two system headings rely on the caller to
// print theirs first.
const char* const k2ToneDecodeHeading[] = {
    "---2-Tone Decode---",
    "                                Mute CALL      LED        Beep    ",
    "No.   TAG    1st Tone 2nd Tone  Mode Disp  Blink Color  Tone Mode ",
};
const char* const k2ToneEncodeHeading[] = {
    "---2-Tone Encode---",
    "No.   TAG     1st Tone  2nd Tone  SEL  ",
};
// The extended table below adds a three-character column in front of Flow and moves everything to
// its right by three. A change to a shared column has to be made in both tables.
const char* const k5ToneSystemHeading[] = {
    "               P    Repeater     Call      ID                  A                     ",
    "               T           T          T  B T                   u  C D     Decode     ",
    "               T           o          o  a o                   tR o u                ",
    "   Moni    CH  S           n          n  c n             ANI   os m t                ",
    "No  SW     SW  W Enc Tbl   e   Tbl    e  k e   Flow     Trans   t p y 1 2 3 4 5 6 7 8",
};
// With the lead-in tone column of the newer firmware.
const char* const k5ToneSystemHeadingExtended[] = {
    "               P    Repeater     Call      ID                     A                     ",
    "               T           T          T  B T                      u  C D     Decode     ",
    "               T           o          o  a o  L                   tR o u                ",
    "   Moni    CH  S           n          n  c n  I             ANI   os m t                ",
    "No  SW     SW  W Enc Tbl   e   Tbl    e  k e  T   Flow     Trans   t p y 1 2 3 4 5 6 7 8",
};
// The section title shares its line with the first letters of the vertical column titles. Changing
// its length without adjusting the blanks after it would shift those letters off their columns.
const char* const k5ToneDecodeHeading[] = {
    "---5-Tone Decode---                                                          BT              A     E           ",
    "                                                                             eo              u   E mO          ",
    "                                    TX             LED      CALL  Mute       en              tT  m gf  ACC Ctrl",
    "No   Code      TAG   Transpond     LED ID      Blink Color  Disp  Mode  Scan pe Mode   Stun  oX  g  f   1   2  ",
};
// Here too the section title stands on the same line as column titles, so its length matters.
const char* const k5ToneEncodeHeading[] = {
    "---5-Tone Encode---   Mute      1st Over   Tran  Grp    Input Digit  ",
    "No  Code       TAG    Mode  SEL Ext Wrt Dec Beep Dgt 1 2 3 4 5 6 7 8 ",
};

}  // namespace

// Takes page 4, as Print2TonePage1 does. The step table in PrintReport runs only one of the two
// for an image.
void HReportPrinter::Print5TonePage1(QPainter* pDC, HPrintInfo* pInfo)
{
    PrintPage(4, pDC, pInfo, [this](QStringList& lines) { Build5TonePage1(lines); });
}

void HReportPrinter::Build5TonePage1(QStringList& lines)
{
    lines << Title("---5-Tone Common Paramerters---");
    {
        H5ToneCommon1Page page(m_pImage);
        page.Create();
        // Twelve rows that every firmware version prints.
        AddPairs(lines, page, kCommon1);
        // Below this limit combo 2 is printed alone, and from the limit on it has combo 10 at its
        // side, so the block has 13 rows either way.
        if (g_nFirmwareVersion < H5ToneCommon1Page::CTCSS_DCS_FIRMWARE)
            AddPairs(lines, page, kCommon1Before117);
        else
            AddPairs(lines, page, kCommon1From117);
        // Tested separately from the limit above, so a version that reaches both gets both
        // additions: 12 + 1 + 2 = 15 rows.
        if (g_nFirmwareVersion >= H5ToneCommon1Page::SIDE_TONE_FIRMWARE)
            AddPairs(lines, page, kCommon1From118);
        lines << Separator();
    }
    {
        H5ToneCommon2Page page(m_pImage);
        page.Create();
        // The layout must match the firmware, because the same edit index stands in different
        // places in the two tables.
        if (IsExtendedFirmware())
            AddPairs(lines, page, kCommon2Extended);
        else
            AddPairs(lines, page, kCommon2);
        lines << Separator();
    }
    {
        // The user table in two columns: rows 2-10 on the left, 11-19 on the right.
        H5ToneTableDialog table(m_pImage);
        table.Create();
        lines << Title("---5-Tone Table---");
        // Nine lines, each joining row r with row r + 9: the first holds rows 2 and 11, the last
        // rows 10 and 19.
        for (int r = 2; r <= 10; ++r) {
            // The left cell is pushed to the end of its 49 characters, so it ends right where the
            // right cell begins.
            lines << table.GetReportLineCell(r, H5ToneTableDialog::USER_COLUMN).rightJustified(kColumn) +
                         table.GetReportLineCell(r + 9, H5ToneTableDialog::USER_COLUMN);
        }
        lines << Separator();
    }
    {
        H5ToneSystemDialog system(m_pImage);
        system.Create();
        lines << Title("---5-Tone System---");
        // The heading has to be chosen by firmware, since the extended one is three characters
        // wider from the lead-in column on.
        if (IsExtendedFirmware())
            AddTitles(lines, k5ToneSystemHeadingExtended);
        else
            AddTitles(lines, k5ToneSystemHeading);
        // Data starts at grid row 2. Empty rows are kept, so the printed table has as many rows as
        // the grid has after its first two.
        AddRows(lines, system, 2, ROWS_KEPT);
        lines << Separator();
    }
}

void HReportPrinter::Print5TonePage2(QPainter* pDC, HPrintInfo* pInfo)
{
    PrintPage(5, pDC, pInfo, [this](QStringList& lines) { Build5TonePage2(lines); });
}

void HReportPrinter::Build5TonePage2(QStringList& lines)
{
    {
        // The block ends the decode dialog before the encode dialog is created.
        H5ToneDecodeDialog decode(m_pImage);
        decode.Create();
        AddTitles(lines, k5ToneDecodeHeading);
        // Empty rows are left out here, so the length of this page depends on how many entries are
        // filled in.
        AddRows(lines, decode, 2, ROWS_DROPPED);
        lines << Separator();
    }
    H5ToneEncodeDialog encode(m_pImage);
    encode.Create();
    AddTitles(lines, k5ToneEncodeHeading);
    // Last section of the page, so no separator follows it.
    AddRows(lines, encode, 2, ROWS_DROPPED);
}

void HReportPrinter::Print2TonePage1(QPainter* pDC, HPrintInfo* pInfo)
{
    PrintPage(4, pDC, pInfo, [this](QStringList& lines) { Build2TonePage1(lines); });
}

void HReportPrinter::Build2TonePage1(QStringList& lines)
{
    {
        H2ToneTableDialog table(m_pImage);
        table.Create();
        lines << Title("---2-Tone Table---");
        // The fifteen edit fields of the table print one below the other, in a single column.
        for (int k = 0; k < 15; ++k)
            lines << table.GetReportLineEdit(k);
        // Combo 1 belongs to the table section but is set off by a blank line on either side.
        lines << Separator() << table.GetReportLineCombo(1) << Separator();
    }
    {
        H2ToneSystemDialog system(m_pImage);
        system.Create();
        lines << Title("---2-Tone System---");
        AddTitles(lines, k2ToneSystemHeading);
        AddRows(lines, system, 2, ROWS_KEPT);
        lines << Separator();
    }
    // The decode section draws on two pages: the grid rows come from this one, the lines below
    // them from the option page. Both live until the end of the builder.
    H2ToneDecodePage decode(m_pImage);
    decode.Create();
    H2ToneDecOptPage option(m_pImage);
    option.Create();
    AddTitles(lines, k2ToneDecodeHeading);
    // Empty rows are kept here, unlike in the 2-tone encode table and the 5-tone decode and encode
    // tables.
    AddRows(lines, decode, 2, ROWS_KEPT);
    lines << Separator();
    // The same filter as AddLineRange with empty lines dropped; that helper sits in the unnamed
    // namespace of HReportPrinter.cpp and cannot be called from here.
    for (int i = 0; i < option.GetReportCount(); ++i) {
        const QString strLine = option.GetReportLine(i);
        if (!strLine.isEmpty())
            lines << strLine;
    }
    lines << Separator();
}

void HReportPrinter::Print2TonePage2(QPainter* pDC, HPrintInfo* pInfo)
{
    PrintPage(5, pDC, pInfo, [this](QStringList& lines) { Build2TonePage2(lines); });
}

void HReportPrinter::Build2TonePage2(QStringList& lines)
{
    // Grid and options are separate pages again, printed as one encode section.
    H2ToneEncTablePage table(m_pImage);
    table.Create();
    H2ToneEncOptPage option(m_pImage);
    option.Create();
    AddTitles(lines, k2ToneEncodeHeading);
    // Data starts at row 1 in this grid, where the other grids in the report start at row 2; using
    // 2 would lose the first entry.
    AddRows(lines, table, 1, ROWS_DROPPED);
    lines << Separator();
    // All edit fields of the option page come first, then its combos.
    for (int k = 0; k < H2ToneEncOptPage::EDIT_COUNT; ++k)
        lines << option.GetReportLineEdit(k);
    // Only these four combos are printed; 3 and 4 are passed over.
    for (int k : {0, 1, 2, 5})
        lines << option.GetReportLineCombo(k);
}
