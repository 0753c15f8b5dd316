#pragma once
// First page of the "2-Tone Encode" sheet: the encode entries as grid rows, their tones
// picked from the 2-tone table, the tag typed in its cell and the selection toggled (both on
// LCD radios only). The same class writes the defaults and normalises the entries for the
// main frame, without a window.
#include "H2ToneEncodeData.h"
#include "H2ToneTableData.h"
#include "HHardwareData.h"
#include "HPropertyPage.h"

class HQdFlexgrid;

class H2ToneEncTablePage : public HPropertyPage {
    Q_OBJECT
public:
    enum { IDD = 185 };
    enum { IDC_GRID = 5965 };
    static constexpr int COLUMN_COUNT = 5;
    static constexpr int TITLE_ROWS = 1;
    enum Column : int { COL_NO = 0, COL_TAG = 1, COL_FIRST_TONE = 2, COL_SECOND_TONE = 3, COL_SEL = 4 };

    explicit H2ToneEncTablePage(BYTE* pMainMemory, HPropertySheet* pSheet = nullptr);

    // The entries as constructed, into the image (no load first).
    void WriteDefaultData();
    // Load, unselect the entries without a 1st tone, save.
    void NormalizeData();

    void FillRow(int nRow, int nEntry);
    // TRUE when the row was redrawn.
    BOOL EditCell(int nRow, int nCol);

    HQdFlexgrid* GetGrid() const { return m_pGrid; }
    const H2ToneEncodeData& GetData() const { return m_encode; }
    int GetCurrentEntry() const { return m_nCurrentEntry; }

    int GetGridRows() const;
    int GetGridFixedRows() const;
    QString GetReportLabelColumn(int nCol) const;
    QString GetReportValueCell(int nRow, int nCol) const;
    // Empty for an entry not in use.
    QString GetReportLineRow(int nRow) const;

    void OnShowInitialHelp() override;

protected:
    void AcquireData() override;
    BOOL InitGrid() override;
    void StoreData() override;

private:
    bool IsLcd() const;
    QString ToneText(int nDigit) const;
    BOOL PickTone(int nEntry, int nIndex, const QString& strTitle);
    void OnRowColChange();
    void ShowColumnPrompt();

    HQdFlexgrid* m_pGrid = nullptr;  // owned by the page
    H2ToneEncodeData m_encode;
    H2ToneTableData m_table;
    int m_nCurrentEntry = 0;
    HHardwareData m_hardware;
};
