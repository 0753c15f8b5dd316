#pragma once
// What the grid dialogs of the 5-tone system share: the grid in the form's grid place, its
// column widths under "Grid_Width" of the dialog's own section of the settings file, the
// window size kept there as "CX" and "CY" by the resizable ones (the opening size is the
// least size), the prompt of the current column, the copy and paste keys, and the column
// labels of the reports.
#include <QRect>
#include <QSize>
#include <QString>

#include "HDialog.h"

class HQdFlexgrid;

class H5ToneGridDialog : public HDialog {
    Q_OBJECT
public:
    // The code and tag columns of the decode and encode grids.
    static constexpr int CODE_COLUMN = 1;
    static constexpr int TAG_COLUMN = 2;

    H5ToneGridDialog(const HDialogTemplate& tpl, BYTE* pMainMemory, QWidget* pParent, int nGridId,
                     const QString& strSection, bool bResizable);

    HQdFlexgrid* GetGrid() const { return m_pGrid; }
    const QString& GetSection() const { return m_strSection; }
    // The size the dialog opened with, before a saved size was applied.
    QSize GetOpeningSize() const { return m_openingSize; }
    // "CX" and "CY" of the dialog's section := the current window size.
    void SaveWindowSize();

    // Title rows of the grid, the row count with them.
    int GetGridRows() const;
    int GetGridFixedRows() const;
    // The title texts of column c, each followed by a blank, trailing blanks removed.
    QString GetReportLabelColumn(int c) const;

    // The clipboard's plain text; FALSE when the clipboard holds no text at all.
    static BOOL GetClipboardText(QString& strText);
    static void CopyToClipboard(const QString& strText);

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;

    // The entry of a data row; -1 for a title row or a row outside the grid.
    int EntryOfRow(int nRow) const;
    // Two title rows (merged where neighbours are equal), the columns with their template
    // widths and the saved widths over them, the data rows; column 0, the entry numbers,
    // shaded like a header.
    void SetUpGrid(int nColumns, int nDataRows, const char* const* pTitles0, const char* const* pTitles1,
                   const int* pTemplateTwips);
    // The row of an entry written again; the current cell stays where it is.
    virtual void FillRow(int nEntry) { (void)nEntry; }
    // The row refilled without flicker, with (nRow, nCol) as the current cell.
    void RefillRow(int nRow, int nCol);

    // Grids with a code in column 1 and a tag in column 2: a key typed into the editor, and
    // the editor's whole text (its own paste included) checked by the same rule: TRUE with
    // the text upper-cased (and shown so), FALSE when a character cannot be stored.
    static void FilterCodeTagKey(int nCol, int* pKey);
    BOOL TakeCodeTagText(int nCol, QString& strText);

    // Every cell of the selection is offered the whole text; then the current cell is the
    // selection's last row and first column.
    void PasteText(const QString& strText);
    // One cell takes the text by the rule of its column; TRUE when it did.
    virtual BOOL PasteCell(int nRow, int nCol, const QString& strText);
    // OK: the window size (resizable dialogs) and the column widths.
    void SaveGridLayout();

    // Every key and mouse message to the grid before the grid acts on it; TRUE consumes it.
    // The copy and paste keys have been taken out before.
    virtual bool PreTranslateGrid(QObject* pWatched, QEvent* pEvent);
    // The prompt of the grid's current cell; 0 clears.
    virtual UINT GetCurrentPrompt() const { return 0; }
    void ShowCurrentPrompt();
    // The copy and paste keys reach OnEditCopy and OnEditPaste (on unless switched off).
    void SetClipboardKeys(bool bOn) { m_bClipboardKeys = bOn; }
    // The copy and paste commands, while the grid has the focus.
    virtual void OnEditCopy();
    // The clipboard's text pasted over the selection; a clipboard without text changes nothing.
    virtual void OnEditPaste();

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    bool TranslateAccelerator(QObject* pWatched, QEvent* pEvent);
    void LayOutControls();

    int m_nGridId;
    QString m_strSection;
    bool m_bResizable;
    bool m_bClipboardKeys = true;
    HQdFlexgrid* m_pGrid = nullptr;
    QSize m_openingSize;
    QSize m_formSize;
    QRect m_gridRect;
    QRect m_okRect;
    QRect m_cancelRect;
};

// The report form of a check cell: a set check (" ") as "v", a clear one as it stands.
QString CheckReportText(const QString& strCell);
