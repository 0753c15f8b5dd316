#pragma once
// First page of the "2-Tone Decode" sheet: the eight decode entries as grid rows. Tones are
// picked from the 2-tone table, the settings step by double-click or Space, the tag is typed
// in its cell (LCD radios only), and the Tone Play cell plays the entry's call beep.
#include "H2ToneDecodeData.h"
#include "H2ToneTableData.h"
#include "HHardwareData.h"
#include "HPropertyPage.h"

class HQdFlexgrid;

class H2ToneDecodePage : public HPropertyPage {
    Q_OBJECT
public:
    enum { IDD = 187 };
    enum { IDC_GRID = 6101 };
    static constexpr int COLUMN_COUNT = 11;
    static constexpr int TITLE_ROWS = 2;
    enum Column : int {
        COL_NO = 0,
        COL_TAG = 1,
        COL_FIRST_TONE = 2,
        COL_SECOND_TONE = 3,
        COL_MUTE = 4,
        COL_CALL_DISP = 5,
        COL_LED_BLINK = 6,
        COL_LED_COLOR = 7,
        COL_BEEP_TONE = 8,
        COL_TONE_PLAY = 9,
        COL_BEEP_MODE = 10,
    };

    explicit H2ToneDecodePage(BYTE* pMainMemory, HPropertySheet* pSheet = nullptr);

    // The entries as constructed, into the image (no load first).
    void WriteDefaultData();

    void FillRow(int nRow, int nEntry);
    // TRUE when the row was redrawn.
    BOOL EditCell(int nRow, int nCol);
    // The call beep of the row's entry; nothing for a title row or an entry without a beep.
    BOOL PlayToneSample(int nRow);

    HQdFlexgrid* GetGrid() const { return m_pGrid; }
    const H2ToneDecodeData& GetData() const { return m_decode; }
    int GetCurrentEntry() const { return m_nCurrentEntry; }

    int GetGridRows() const;
    QString GetReportLabelColumn(int nCol) const;
    QString GetReportValueCell(int nRow, int nCol) const;
    QString GetReportLineRow(int nRow) const;

    void OnShowInitialHelp() override;

protected:
    void AcquireData() override;
    BOOL InitGrid() override;
    void StoreData() override;

private:
    bool IsLcd() const;
    QString ToneText(int nDigit) const;
    void OnRowColChange();
    void ShowColumnPrompt();
    void OnAfterEdit(int nRow, int nCol);

    HQdFlexgrid* m_pGrid = nullptr;  // owned by the page
    H2ToneDecodeData m_decode;
    H2ToneTableData m_table;
    int m_nCurrentEntry = 0;
    HHardwareData m_hardware;
};
