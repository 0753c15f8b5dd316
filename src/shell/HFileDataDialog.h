#pragma once
// "File Data": the memory image as a hexadecimal dump, 16 bytes a row, labelled with the
// addresses the radio uses for them (EEPROM words, then FLASH). It works on the caller's copy of
// the image; the dump takes edits only while the customising path runs.
#include "HDialog.h"

class HQdFlexgrid;

class HFileDataDialog : public HDialog {
    Q_OBJECT
public:
    static constexpr UINT IDD = 171;
    static constexpr int IDC_GRID = 7802;
    // The tail from here on belongs to the program, not to the radio, and is not shown.
    static constexpr int SHOWN_SIZE = 12672;
    static constexpr int BYTES_PER_ROW = 16;
    static constexpr int EEPROM_ROWS = 32;
    static constexpr int FLASH_ADDRESS = 0x1C880;

    HFileDataDialog(BYTE* pImageCopy, QWidget* pParent = nullptr);

    HQdFlexgrid* GetGrid() const { return m_pGrid; }
    int GetDataRows() const { return m_nDataRows; }
    // The label of data row nRow (1-based as in the grid); empty for the second row of each
    // EEPROM pair.
    static QString RowLabel(int nRow);

protected:
    BOOL InitGrid() override;
    BOOL InitOther() override { return TRUE; }

private:
    void SetDataGrid();
    void SetRowLabels();
    void SetCellData();
    void OnBeforeEditGrid(int nRow, int nCol, bool* pCancel);
    void OnKeyPressEditGrid(int nRow, int nCol, int* pKey);
    void OnValidateEditGrid(int nRow, int nCol, bool* pCancel);

    HQdFlexgrid* m_pGrid = nullptr;  // owned by the form
    int m_nDataRows = 0;
};
