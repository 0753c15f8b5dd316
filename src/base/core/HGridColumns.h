#pragma once
// What the column-width helpers need of a grid: its columns and their widths, and the
// grid's own properties set by dispatch id. The grid wrapper implements it.

class HGridColumns {
public:
    virtual ~HGridColumns() = default;

    virtual int GetColumnCount() const = 0;
    // Widths in the grid's own units, as stored in the settings file; 0 = hidden.
    virtual int GetColumnWidth(int nCol) const = 0;
    virtual void SetColumnWidth(int nCol, int nWidth) = 0;

    // Sets one of the grid control's own integer properties by its dispatch id.
    virtual void SetPropertyById(int nDispId, int nValue) = 0;
};

// The two properties LoadGridWidth sets before it applies any width.
constexpr int GRID_DISPID_66 = 66;    // set to 1
constexpr int GRID_DISPID_173 = 173;  // set to 300

// One row per grid column; a row whose current width is -1 ends the table.
struct HGridColumnRow {
    int nGroup;      // column group 0-19
    int nCurWidth;   // the column's width now; 0 = hidden, -1 = end of table
    int nNewWidth;   // width to apply; 0 or less = keep the current one
};
