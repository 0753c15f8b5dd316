#pragma once
// Signalling > 5-Tone Encode: the encode entries as the rows of a resizable grid. Code and
// tag are typed in their cells (the tag only with an LCD display), the other cells step on
// a double-click or Space, and single values are copied and pasted. Never shown, the class
// also writes the defaults of the entries and cleans them up before a Download.
#include "H5ToneEncodeData.h"
#include "H5ToneGridDialog.h"
#include "HHardwareData.h"

class H5ToneEncodeDialog : public H5ToneGridDialog {
    Q_OBJECT
public:
    enum { IDD = 177, IDC_GRID = 4441 };
    static constexpr int COLUMN_COUNT = 18;
    static constexpr int FIXED_ROWS = 2;

    explicit H5ToneEncodeDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    // The entries as constructed (their defaults) into the image.
    void WriteDefaultData();
    // Load, take SEL from the entries without a code, save: the second areas follow the codes.
    void NormalizeData();

    H5ToneEncodeData& GetData() { return m_data; }

    // Space or a double-click on a data cell; TRUE when a value changed.
    BOOL StepCell(int nRow, int nCol);
    BOOL PasteCell(int nRow, int nCol, const QString& strText) override;

    // Reports: the printed row (empty for an entry not in use) and the cell texts.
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
    void OnBeforeEdit(int nRow, int nCol, bool* pCancel);
    void OnKeyPressEdit(int nRow, int nCol, int* pKey);
    void OnValidateEdit(int nRow, int nCol, bool* pCancel);
    BOOL IsLcd() const;

    H5ToneEncodeData m_data;
    HHardwareData m_hardware;
};
