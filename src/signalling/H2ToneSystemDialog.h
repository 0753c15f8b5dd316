#pragma once
// Signalling > 2-Tone System: the 16 system entries as grid rows; every cell changes by
// double-click or Space (the call tone through the encode-entry picker). The same class
// writes the defaults and normalises the entries for the main frame, without a window.
#include "H2ToneEncodeData.h"
#include "H2ToneSystemData.h"
#include "HDialog.h"

class HQdFlexgrid;

class H2ToneSystemDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 189 };
    enum { IDC_GRID = 6151 };
    static constexpr int COLUMN_COUNT = 17;
    static constexpr int TITLE_ROWS = 2;
    static constexpr int COLUMN_CALL_TONE = 5;
    static constexpr int COLUMN_DECODE_FIRST = 9;

    explicit H2ToneSystemDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    // The entries as constructed, into the image (no load first).
    void WriteDefaultData();
    // Load and save: the call table's copy follows the call table.
    void NormalizeData();

    void FillRow(int nRow, int nEntry);
    // TRUE when the row was redrawn.
    BOOL EditCell(int nRow, int nCol);

    HQdFlexgrid* GetGrid() const { return m_pGrid; }
    const H2ToneSystemData& GetData() const { return m_system; }
    int GetCurrentEntry() const { return m_nCurrentEntry; }

    int GetGridRows() const;
    QString GetReportLabelColumn(int nCol) const;
    QString GetReportValueCell(int nRow, int nCol) const;
    QString GetReportLineRow(int nRow) const;

    // The value a column shows; -1 for the number column.
    static int ValueOfColumn(int nCol);

protected:
    void AcquireData() override;
    BOOL InitGrid() override;
    void StoreData() override;

private:
    void OnRowColChange();
    void ShowColumnPrompt();

    HQdFlexgrid* m_pGrid = nullptr;  // owned by the form
    H2ToneSystemData m_system;
    H2ToneEncodeData m_encode;       // only read: the picker's entries
    int m_nCurrentEntry = 0;
};
