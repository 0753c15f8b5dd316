#pragma once
// Signalling > 5-Tone System: the 16 system entries as the rows of a resizable grid. Every cell
// changes on a double-click or Space: switches and flags step, tone tables and encode tones are
// picked from lists, a decode slot only for a decode entry that has a code. Never shown, the
// class writes the default systems and normalises them before a Download or a file save.
#include "H5ToneEncodeData.h"
#include "H5ToneGridDialog.h"
#include "H5ToneSystemData.h"

class H5ToneSystemDialog : public H5ToneGridDialog {
    Q_OBJECT
public:
    enum { IDD = 183, IDC_GRID = 4202 };
    static constexpr int COLUMN_COUNT = 27;
    static constexpr int FIXED_ROWS = 2;

    explicit H5ToneSystemDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    // The systems as constructed (their defaults) into the image.
    void WriteDefaultData();
    // Load and save: every entry's copy of its call table follows the call table.
    void NormalizeData();

    H5ToneSystemData& GetData() { return m_data; }

    // A double-click or Space on a cell; TRUE when the row was refilled.
    BOOL EditCell(int nRow, int nCol);

    QString GetReportLineRow(int r) const;
    QString GetReportValueCell(int r, int c) const;

protected:
    void AcquireData() override;
    BOOL InitGrid() override;
    void StoreData() override;
    bool PreTranslateGrid(QObject* pWatched, QEvent* pEvent) override;
    UINT GetCurrentPrompt() const override;
    void FillRow(int nEntry) override;

private:
    // TP40 as the call table fixes the flow and makes LIT changeable.
    BOOL IsTp40Call(int nEntry) const;

    H5ToneSystemData m_data;
    H5ToneEncodeData m_encode;
};
