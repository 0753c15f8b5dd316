#pragma once
// The grid of the main view, the File Data view and the list grids: a table with fixed header
// rows (several, with equal neighbouring texts merged) and at most one fixed header column, cell
// texts and colours, check pictures, column widths in twips, and the edit cycle the program
// drives itself: BeforeEdit may refuse an edit, KeyPressEdit filters and replaces typed keys,
// ValidateEdit and AfterEdit follow the commit. Nothing is edited unless the grid's own start
// (typing, Enter, double-click) passes BeforeEdit; Qt's own edit keys are switched off.
//
// Rows and columns are counted as the program counts them: header rows first (0 to
// GetFixedRows() - 1), then the data rows; the header column (when there is one) is column 0.
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>
#include <QVector>
#include <functional>

#include "HGridColumns.h"
#include "HTypes.h"

class QComboBox;
class QLineEdit;
class HQdFlexHeader;
class HQdFlexDelegate;

class HQdFlexgrid : public QTableWidget, public HGridColumns {
    Q_OBJECT
public:
    // Cell range properties (SetCellRangeProperty).
    static constexpr int RANGE_BACKCOLOR = 6;
    static constexpr int RANGE_FORECOLOR = 7;
    // Picture alignment: centred in the cell.
    static constexpr int PICTURE_CENTER = 4;
    // Selection highlight (SetHighLight).
    static constexpr int HIGHLIGHT_NEVER = 0;
    static constexpr int HIGHLIGHT_ALWAYS = 1;
    static constexpr int HIGHLIGHT_WITH_FOCUS = 2;
    // Property that resets the scroll position (see SetPropertyById).
    static constexpr int PROPERTY_RESET_SCROLL = 176;
    static constexpr int TWIPS_PER_INCH = 1440;
    // Check pictures: index = 2 x (channel in use) + (value set).
    static constexpr int PICTURE_COUNT = 4;

    explicit HQdFlexgrid(QWidget* pParent = nullptr);
    ~HQdFlexgrid() override;

    // Colours are kept as the program writes them: 0x00BBGGRR.
    static QColor ToQColor(DWORD crColor);
    static DWORD FromQColor(const QColor& color);

    // ---- Layout ----
    void SetCols(int nCols);
    int GetCols() const;
    // Header rows plus data rows.
    void SetRows(int nRows);
    int GetRows() const;
    // Header rows: at least 1.
    void SetFixedRows(int nRows);
    int GetFixedRows() const { return m_nFixedRows; }
    // Header columns: 0 or 1.
    void SetFixedCols(int nCols);
    int GetFixedCols() const { return m_nFixedCols; }
    // Cells of equal text side by side in header row nRow are drawn as one.
    void SetMergeRow(int nRow, BOOL bMerge);
    BOOL GetMergeRow(int nRow) const;

    // ---- Current cell and selection ----
    // A header row or a row outside the grid never becomes current: FALSE, nothing changes.
    BOOL SetRow(int nRow);
    // -1 when no data row is current.
    int GetRow() const;
    BOOL SetCol(int nCol);
    int GetCol() const;
    // Extends the selection from the current cell to row nRow.
    void SetRowSel(int nRow);
    // The selected range (first row, first column, last row, last column); the current cell
    // alone when nothing else is selected.
    void GetSelection(int& nRow1, int& nCol1, int& nRow2, int& nCol2) const;
    // Text of the selected range: columns separated by a tab, rows by a line break.
    QString GetClip() const;
    // Row and column under the mouse at its last press or double-click; -1 outside the cells.
    int GetMouseRow() const { return m_nMouseRow; }
    int GetMouseCol() const { return m_nMouseCol; }

    // ---- Painting ----
    void SetRedraw(BOOL bRedraw);
    BOOL GetRedraw() const { return m_bRedraw ? TRUE : FALSE; }
    DWORD GetForeColor() const;
    // RANGE_BACKCOLOR or RANGE_FORECOLOR over the data cells of the range; other properties are
    // not kept by this grid.
    void SetCellRangeProperty(int nRow1, int nCol1, int nRow2, int nCol2, int nProperty, DWORD crValue);
    void SetCellBackColor(int nRow, int nCol, DWORD crColor);
    DWORD GetCellBackColor(int nRow, int nCol) const;
    DWORD GetCellForeColor(int nRow, int nCol) const;
    void SetHighLight(int nMode);
    int GetHighLight() const { return m_nHighLight; }

    // ---- Cell texts and pictures ----
    QString GetTextMatrix(int nRow, int nCol) const;
    void SetTextMatrix(int nRow, int nCol, const QString& strText);
    // A null pixmap clears the picture.
    void SetCellPicture(int nRow, int nCol, const QPixmap& picture, int nAlignment = PICTURE_CENTER);
    QPixmap GetCellPicture(int nRow, int nCol) const;
    // The picture holders of the check cells: 0 and 2 empty, 1 the check of a channel not in
    // use, 3 the check of a channel in use.
    void LoadCheckPictures();
    const QPixmap& GetCheckPicture(int nIndex) const;
    // Check cell: becomes the current cell; its picture by (enabled, set) and the text " " when
    // set, "-" when not. While redraw is off, the last check cell painted becomes current once,
    // when redraw is switched on or the current cell is next set, moved or read through the grid.
    void SetCellCheck(int nRow, int nCol, BOOL bEnabled, BOOL bSet);

    // ---- Columns ----
    // Twips; converted with the screen's logical resolution.
    void SetColWidth(int nCol, int nTwips);
    int GetColWidth(int nCol) const;
    void SetColHidden(int nCol, BOOL bHidden);
    BOOL GetColHidden(int nCol) const;
    // The drop-down list an edit of the column offers: "#data;text|#data;text|..."; empty = a
    // text edit.
    void SetColComboList(int nCol, const QString& strList);
    QString GetColComboList(int nCol) const;

    // ---- The cell being edited ----
    BOOL IsEditing() const;
    // The open editor (a text editor or a drop-down list); null when no cell is edited.
    QWidget* GetEditor() const { return m_pEditor.data(); }
    // The data of the entry chosen in the last drop-down edit, as text.
    QString GetComboData() const { return m_strComboData; }
    QString GetEditText() const;
    void SetEditText(const QString& strText);
    int GetEditSelStart() const;
    void SetEditSelStart(int nStart);
    int GetEditSelLength() const;
    void SetEditSelLength(int nLength);
    QString GetEditSelText() const;
    // Replaces the editor's selection.
    void SetEditSelText(const QString& strText);
    // Longest text the next editor takes; 0 = no limit.
    void SetEditMaxLength(int nLength);
    int GetEditMaxLength() const { return m_nEditMaxLength; }
    // Starts an edit of the cell as typing, Enter or a double-click would: BeforeEdit first; a
    // typed key (non-zero) replaces the text and goes through KeyPressEdit, and when that typed
    // nothing into the editor the edit ends at once, the cell unchanged. TRUE when an editor is
    // open afterwards.
    BOOL StartEdit(int nRow, int nCol, int nKey = 0);
    // Ends the edit as Enter would (bCommit) or as Esc would.
    void EndEdit(BOOL bCommit);
    // Pastes into the text editor (its paste keys, its context menu, the middle button) are
    // typed: TypeIntoEditor; drops are refused. Off by default: the editor pastes as any line
    // editor does.
    void SetTypedPaste(BOOL bTyped) { m_bTypedPaste = bTyped != FALSE; }
    BOOL GetTypedPaste() const { return m_bTypedPaste ? TRUE : FALSE; }
    // Types the text into the open text editor one character at a time, each through
    // KeyPressEdit as a typed key; control characters are left out.
    void TypeIntoEditor(QLineEdit* pEdit, const QString& strText);

    // ---- Messages to the grid before it acts on them ----
    // Called with every key and mouse message that reaches the grid, its cells or its header,
    // before the grid handles it; TRUE consumes it. A key the open editor did not take comes
    // once, with the editor as the watched object: it is no key on the grid's current cell.
    void SetPreTranslate(std::function<bool(QObject*, QEvent*)> hook) { m_preTranslate = std::move(hook); }

    // ---- HGridColumns ----
    int GetColumnCount() const override { return GetCols(); }
    // 0 while hidden.
    int GetColumnWidth(int nCol) const override;
    void SetColumnWidth(int nCol, int nWidth) override { SetColWidth(nCol, nWidth); }
    void SetPropertyById(int nDispId, int nValue) override;
    int GetPropertyById(int nDispId) const;

    // Header row height in pixels.
    int HeaderRowHeight() const;

signals:
    // Connected directly; a handler sets *pCancel to refuse.
    void BeforeEdit(int nRow, int nCol, bool* pCancel);
    void AfterEdit(int nRow, int nCol);
    void RowColChange();
    // *pKey may be replaced (another character) or set to 0 (dropped).
    void KeyPressEdit(int nRow, int nCol, int* pKey);
    void ValidateEdit(int nRow, int nCol, bool* pCancel);
    // nRow is -1: a column was resized by the user.
    void AfterUserResize(int nRow, int nCol);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void closeEditor(QWidget* pEditor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class HQdFlexDelegate;
    friend class HQdFlexHeader;

    struct ComboEntry {
        int nData;
        QString strText;
    };
    static QVector<ComboEntry> ParseComboList(const QString& strList);

    bool IsDataCell(int nRow, int nCol) const;
    QTableWidgetItem* CellItem(int nRow, int nCol) const;
    QTableWidgetItem* EnsureItem(int nRow, int nCol);
    // Gives every cell from data row nFirstRow on an item of its own.
    void FillItems(int nFirstRow = 0);
    // Makes the check cell painted while redraw was off the current cell.
    void ApplyPendingCurrent();
    int TwipsToPixels(int nTwips) const;
    int PixelsToTwips(int nPixels) const;
    void ResizeSection(int nCol, int nPixels);
    void UpdateHeaderHeight();
    void TrackMouse(QObject* pWatched, const QPoint& pos);

    // The editor's side of the edit cycle (from the delegate).
    QWidget* CreateEditor(QWidget* pParent, const QModelIndex& index);
    void SetEditorData(QWidget* pEditor, const QModelIndex& index);
    void CommitEditor(QWidget* pEditor, const QModelIndex& index);
    // The key event the open editor is being given, to know it again when it comes on to the
    // grid.
    void NoteEditorKey(const QObject* pObject, const QEvent* pEvent);
    // TRUE when the key was taken here (dropped or replaced).
    bool FilterEditKey(QLineEdit* pEdit, QKeyEvent* pEvent);
    QLineEdit* EditLine() const;

    HQdFlexHeader* m_pHeader;
    HQdFlexDelegate* m_pDelegate;
    int m_nFixedRows = 1;
    int m_nFixedCols = 0;
    QVector<QStringList> m_aHeaderText;   // [header row][column]
    QVector<bool> m_aMergeRow;
    QString m_strCorner;
    QVector<int> m_aTwips;                // the width last set per column, to read back exactly
    QVector<QString> m_aComboList;
    QPixmap m_aPicture[PICTURE_COUNT];
    bool m_bRedraw = true;
    // The check cell painted last while redraw is off (data-cell coordinates; -1: none).
    int m_nPendingRow = -1;
    int m_nPendingCol = -1;
    int m_nHighLight = HIGHLIGHT_WITH_FOCUS;
    int m_nMouseRow = -1;
    int m_nMouseCol = -1;
    int m_nResizing = 0;                  // our own width changes are not the user's
    int m_nEditMaxLength = 0;
    int m_nEditRow = -1;
    int m_nEditCol = -1;
    bool m_bEditCommitted = false;
    bool m_bTypedPaste = false;
    QPointer<QWidget> m_pEditor;
    const QEvent* m_pEditorKey = nullptr;  // compared, never read
    QString m_strComboData;
    QHash<int, int> m_properties;
    std::function<bool(QObject*, QEvent*)> m_preTranslate;
};
