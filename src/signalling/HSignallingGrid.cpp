/*
 * Builds and fills the grids shared by the signalling dialogs and adds the user's actions to them.
 * Create makes a grid with title rows only, FillEntries then adds one row per entry, and the
 * Install functions attach handlers for keys, double-clicks and tag editing. Title rows come first
 * in every grid, so the number of fixed rows is the offset between a grid row and its entry. Tags
 * are checked twice with the same character rule: key by key while typing and as a whole on
 * validation.
 */
#include "HSignallingGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <vector>

#include "HControlHost.h"
#include "HGlobalFunc.h"
#include "HQdFlexgrid.h"

namespace {

// Character codes as KeyPressEdit delivers them, not the Qt::Key values that InstallActions
// compares.
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyEsc = 27;

// Lower-case letters fail here, so callers convert with AsciiUpper first.
bool IsTagChar(QChar ch)
{
    const ushort u = ch.unicode();
    if (u < 32 || u > 127)
        return false;
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || QStringLiteral("[]_ %<>*+-/").contains(ch);
}

// Only a-z are changed. QChar::toUpper would also turn some letters outside ASCII, such as the
// dotless i, into plain capitals and let them pass.
QChar AsciiUpper(QChar ch)
{
    const ushort u = ch.unicode();
    return (u >= 'a' && u <= 'z') ? QChar(u - 'a' + 'A') : ch;
}

}  // namespace

namespace HSignallingGrid {

HQdFlexgrid* Create(HControlHost& host, int nId, const HSignallingColumn* pColumns, int nCols, int nTitleRows,
                    const QFont& font)
{
    auto* pGrid = new HQdFlexgrid;
    pGrid->setFont(font);
    host.Controls().Replace(nId, pGrid);
    pGrid->SetRedraw(FALSE);
    pGrid->SetCols(nCols);
    pGrid->SetFixedRows(nTitleRows);
    pGrid->SetFixedCols(0);
    // As many rows as titles: the grid starts without data rows.
    pGrid->SetRows(nTitleRows);
    for (int c = 0; c < nCols; ++c) {
        pGrid->SetColWidth(c, pColumns[c].nTwips);
        pGrid->SetTextMatrix(0, c, QString::fromLatin1(pColumns[c].pszTitle0));
        if (nTitleRows > 1)
            pGrid->SetTextMatrix(1, c, QString::fromLatin1(pColumns[c].pszTitle1 ? pColumns[c].pszTitle1 : ""));
    }
    pGrid->SetRedraw(TRUE);
    return pGrid;
}

void LoadWidths(HQdFlexgrid& grid, const QString& strSection)
{
    std::vector<HGridColumnRow> rows;
    // The present widths go in as the starting values, so LoadGridWidth has a width for every
    // column.
    for (int c = 0; c < grid.GetCols(); ++c)
        rows.push_back({0, grid.GetColWidth(c), 0});
    // Only a pointer is passed on, so this row of -1 marks the end.
    rows.push_back({-1, -1, -1});
    LoadGridWidth(grid, strSection, rows.data());
}

void FillEntries(HQdFlexgrid& grid, int nEntries, const QString& strSection,
                 const std::function<void(int nRow, int nEntry)>& fillRow)
{
    const int nTitleRows = grid.GetFixedRows();
    grid.SetRedraw(FALSE);
    // With 2 title rows and 10 entries the grid has 12 rows, and entry 0 is in row 2.
    grid.SetRows(nEntries + nTitleRows);
    LoadWidths(grid, strSection);
    for (int n = 0; n < nEntries; ++n)
        fillRow(nTitleRows + n, n);
    grid.SetRow(nTitleRows);
    grid.SetCol(0);
    grid.SetRedraw(TRUE);
}

void SaveWidths(const HQdFlexgrid& grid, const QString& strSection) { SaveGridWidth(grid, strSection); }

QString ReportLabelColumn(const HQdFlexgrid& grid, int nCol)
{
    QString strLabel;
    for (int r = 0; r < grid.GetFixedRows(); ++r)
        strLabel += grid.GetTextMatrix(r, nCol) + QLatin1Char(' ');
    // An empty second title leaves two blanks, so "Tone" and "" give "Tone", while "Tone" and
    // "Play" give "Tone Play".
    while (strLabel.endsWith(QLatin1Char(' ')))
        strLabel.chop(1);
    return strLabel;
}

int EntryOfRow(const HQdFlexgrid& grid, int nRow, int nEntryCount)
{
    // With 2 title rows and 10 entries, row 2 is entry 0, row 11 is entry 9 and row 12 gives -1. A
    // negative row fails the first test.
    const int nEntry = nRow - grid.GetFixedRows();
    return (nRow >= grid.GetFixedRows() && nEntry < nEntryCount) ? nEntry : -1;
}

int FilterTagKey(int nKey)
{
    // These codes lie below 32 and would be dropped by the range test.
    if (nKey == kKeyBackspace || nKey == kKeyEnter || nKey == kKeyEsc)
        return nKey;
    if (nKey < 32 || nKey > 127)
        return 0;
    const QChar ch = AsciiUpper(QChar(nKey));
    return IsTagChar(ch) ? ch.unicode() : 0;
}

// An empty text passes. After FALSE, strUpper holds just the part before the refused character and
// must not be used.
BOOL CheckTagText(const QString& strText, QString& strUpper)
{
    strUpper.clear();
    for (QChar ch : strText) {
        const QChar c = AsciiUpper(ch);
        if (!IsTagChar(c))
            return FALSE;
        strUpper.append(c);
    }
    return TRUE;
}

QPixmap PlayPicture()
{
    QPixmap picture(15, 14);
    picture.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter painter(&picture);
    // Light top and left edges with dark bottom and right ones make the button look raised.
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, 14, 0);
    painter.drawLine(0, 0, 0, 13);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawLine(0, 13, 14, 13);
    painter.drawLine(14, 0, 14, 13);
    // Without a pen the triangle is filled only, with no outline to widen it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygon({QPoint(5, 3), QPoint(10, 7), QPoint(5, 11)}));
    return picture;
}

void InstallActions(HQdFlexgrid& grid, HGridActions actions)
{
    HQdFlexgrid* pGrid = &grid;
    // The actions are copied into the handler, so the caller's set need not outlive this call.
    // Returning true uses the event up; false passes it on to the grid.
    grid.SetPreTranslate([pGrid, actions](QObject*, QEvent* pEvent) {
        if (actions.prompt)
            actions.prompt();
        if (pEvent->type() == QEvent::KeyPress) {
            const auto* pKey = static_cast<QKeyEvent*>(pEvent);
            const int nRow = pGrid->GetRow();
            const int nCol = pGrid->GetCol();
            // F1 is handled before the row test, so help works without a current row.
            if (pKey->key() == Qt::Key_F1) {
                if (actions.help)
                    actions.help(nCol);
                return true;
            }
            if (nRow < 0)
                return false;
            if (pKey->key() == Qt::Key_Space && pKey->modifiers() == Qt::NoModifier)
                return actions.act && actions.act(nRow, nCol) != FALSE;
            if ((pKey->key() == Qt::Key_Return || pKey->key() == Qt::Key_Enter) && actions.enter)
                return actions.enter(nRow, nCol) != FALSE;
            return false;
        }
        if (pEvent->type() == QEvent::MouseButtonDblClick) {
            if (static_cast<QMouseEvent*>(pEvent)->button() != Qt::LeftButton)
                return false;
            const int nMouseRow = pGrid->GetMouseRow();
            // The row under the mouse decides about title rows, as the current cell may still be a
            // data row. Negative mouse rows are used up here too.
            if (nMouseRow < pGrid->GetFixedRows())
                return true;
            const int nRow = pGrid->GetRow();
            return nRow >= 0 && actions.act && actions.act(nRow, pGrid->GetCol()) != FALSE;
        }
        return false;
    });
}

void InstallTagEditing(HQdFlexgrid& grid, HTagColumn tag)
{
    HQdFlexgrid* pGrid = &grid;
    // With the grid as context object, these connections end when it is destroyed. Without an
    // editable function the edit is refused.
    QObject::connect(pGrid, &HQdFlexgrid::BeforeEdit, pGrid, [pGrid, tag](int, int nCol, bool* pCancel) {
        if (nCol == tag.nCol && tag.editable && tag.editable()) {
            pGrid->SetEditMaxLength(tag.nLength);
            return;
        }
        *pCancel = true;
    });
    QObject::connect(pGrid, &HQdFlexgrid::KeyPressEdit, pGrid, [tag](int, int nCol, int* pKey) {
        if (nCol == tag.nCol)
            *pKey = FilterTagKey(*pKey);
    });
    QObject::connect(pGrid, &HQdFlexgrid::ValidateEdit, pGrid, [pGrid, tag](int nRow, int nCol, bool* pCancel) {
        const int nEntry = EntryOfRow(*pGrid, nRow, tag.nEntryCount);
        if (nCol != tag.nCol || nEntry < 0)
            return;
        // The editor's own paste bypasses the key filter: the whole text is checked again.
        QString strTag;
        // The text is cut before the check, so a bad character past the limit does not refuse the
        // tag. With length 6, "abcdefgh" is stored as "ABCDEF".
        if (!CheckTagText(pGrid->GetEditText().left(tag.nLength), strTag)) {
            *pCancel = true;
            return;
        }
        // The editor gets the capitals too, so the cell shows the same text that is stored.
        pGrid->SetEditText(strTag);
        if (tag.store)
            tag.store(nEntry, strTag);
    });
}

}  // namespace HSignallingGrid
