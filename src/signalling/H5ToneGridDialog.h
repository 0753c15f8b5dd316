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
    // Applies the saved widths over the template's (twips, one per column).
    void LoadGridWidths(const int* pTemplateTwips, int nColumns);
    // OK: the window size (resizable dialogs) and the column widths.
    void SaveGridLayout();

    // Every key and mouse message to the grid before the grid acts on it; TRUE consumes it.
    // The copy and paste keys have been taken out before.
    virtual bool PreTranslateGrid(QObject* pWatched, QEvent* pEvent);
    // The prompt of the grid's current cell; 0 clears.
    virtual UINT GetCurrentPrompt() const { return 0; }
    void ShowCurrentPrompt();
    // The copy and paste commands, while the grid has the focus.
    virtual void OnEditCopy();
    virtual void OnEditPaste() {}

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    bool TranslateAccelerator(QObject* pWatched, QEvent* pEvent);
    void LayOutControls();

    int m_nGridId;
    QString m_strSection;
    bool m_bResizable;
    HQdFlexgrid* m_pGrid = nullptr;
    QSize m_openingSize;
    QSize m_formSize;
    QRect m_gridRect;
    QRect m_okRect;
    QRect m_cancelRect;
};

// The report form of a check cell: a set check (" ") as "v", a clear one as it stands.
QString CheckReportText(const QString& strCell);
