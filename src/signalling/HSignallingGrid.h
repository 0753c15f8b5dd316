#pragma once
// What the grids of the signalling dialogs and pages share: the grid built from a column
// table (titles, widths in twips), the widths kept in the settings file under the grid's own
// section, the report label of a column, the tag characters the radio can show, the picture
// of the Tone Play cells, and the user's Space and double-click on a cell.
#include <QFont>
#include <QPixmap>
#include <QString>
#include <functional>

#include "HTypes.h"

class HControlHost;
class HQdFlexgrid;

struct HSignallingColumn {
    const char* pszTitle0;   // first title row
    const char* pszTitle1;   // second title row; null for a grid of one title row
    int nTwips;
};

namespace HSignallingGrid {

// Replaces the form's placeholder nId with a grid of the columns, every column centred.
HQdFlexgrid* Create(HControlHost& host, int nId, const HSignallingColumn* pColumns, int nCols, int nTitleRows,
                    const QFont& font);

// "Grid_Width" of the section: applied over the widths the grid has now / saved.
void LoadWidths(HQdFlexgrid& grid, const QString& strSection);
void SaveWidths(const HQdFlexgrid& grid, const QString& strSection);

// A row per entry after the title rows, the saved widths, every row filled, the first data
// cell made current.
void FillEntries(HQdFlexgrid& grid, int nEntries, const QString& strSection,
                 const std::function<void(int nRow, int nEntry)>& fillRow);

// The title texts of column c, each followed by one blank, joined, trailing blanks removed.
QString ReportLabelColumn(const HQdFlexgrid& grid, int nCol);

// The entry of a grid row: -1 for a title row or a row past the entries.
int EntryOfRow(const HQdFlexgrid& grid, int nRow, int nEntryCount);

// Tags take letters and digits of the 7-bit set and "[]_ %<>*+-/", in capitals.
// A typed key: upper-cased, or 0 when it cannot be stored; Backspace, Enter and Esc pass.
int FilterTagKey(int nKey);
// A whole text (typed or pasted into the editor): TRUE with the text in capitals, or FALSE
// when a character cannot be stored.
BOOL CheckTagText(const QString& strText, QString& strUpper);

// The Tone Play cell: a button face with a triangle pointing right.
QPixmap PlayPicture();

// The user's own actions on the grid. nAct runs for Space and for a left double-click on a
// data row, with the current cell; it answers TRUE when it acted (the key or click is then
// used up). A double-click on a title row is used up and does nothing. F1 asks for help with
// the current column. pPrompt runs first for every key and mouse message.
struct HGridActions {
    std::function<BOOL(int nRow, int nCol)> act;
    std::function<void(int nCol)> help;
    std::function<void()> prompt;
    std::function<BOOL(int nRow, int nCol)> enter;   // Enter on a cell; may be empty
};
void InstallActions(HQdFlexgrid& grid, HGridActions actions);

// The tag typed in its own cell: the edit starts only in that column and only while editable()
// holds, takes nLength characters that FilterTagKey passes, and on validation the whole text
// (the editor's own paste included) is checked with CheckTagText: refused, or stored in capitals
// for the row's entry.
struct HTagColumn {
    int nCol;
    int nLength;
    int nEntryCount;
    std::function<bool()> editable;
    std::function<void(int nEntry, const QString& strTag)> store;
};
void InstallTagEditing(HQdFlexgrid& grid, HTagColumn tag);

}  // namespace HSignallingGrid
