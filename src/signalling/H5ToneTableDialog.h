#pragma once
// Signalling > 5-Tone Table: the twelve tone tables side by side, one column each. The tone
// and gap periods of every table and the tones of the User table are typed; a table copied
// as a whole (a selection down a column) is pasted over the User table, a single copied value
// over the cells of a selection. OK refuses a User table with one frequency twice and saves
// every table with its decode bounds computed again.
#include "H5ToneGridDialog.h"
#include "H5ToneTableData.h"

class H5ToneTableDialog : public H5ToneGridDialog {
    Q_OBJECT
public:
    enum { IDD = 175, IDC_GRID = 5812 };
    static constexpr int COLUMN_COUNT = 13;
    static constexpr int FIXED_ROWS = 2;
    static constexpr int ROW_COUNT = 20;
    static constexpr int USER_COLUMN = 12;
    static constexpr int TONE_PERIOD_ROW = 18;
    static constexpr int GAP_PERIOD_ROW = 19;

    explicit H5ToneTableDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    H5ToneTableData& GetData() { return m_data; }

    // The cell may be typed into (and pasted into).
    BOOL IsCellEditable(int nRow, int nCol) const;
    // The User table has no frequency twice (always true on extended firmware).
    BOOL CheckUserTable() const;

    QString GetReportLabelColumn(int c) const;
    QString GetReportLabelRow(int r) const;
    QString GetReportValueCell(int r, int c) const;
    QString GetReportLineCell(int r, int c);

protected:
    void AcquireData() override;
    BOOL InitGrid() override;
    void StoreData() override;
    void OnOK() override;
    bool PreTranslateGrid(QObject* pWatched, QEvent* pEvent) override;
    UINT GetCurrentPrompt() const override;
    void OnEditCopy() override;
    void OnEditPaste() override;

private:
    void OnBeforeEdit(int nRow, int nCol, bool* pCancel);
    void OnKeyPressEdit(int nRow, int nCol, int* pKey);
    void OnValidateEdit(int nRow, int nCol, bool* pCancel);
    void OnAfterEdit(int nRow, int nCol);
    void FillColumn(int nCol);

    H5ToneTableData m_data;
    // The last copy: current cell and selection end.
    int m_nCopyRow = -1;
    int m_nCopyCol = -1;
    int m_nCopyEndRow = -1;
    int m_nCopyEndCol = -1;
    bool m_bTableCopy = false;
};
