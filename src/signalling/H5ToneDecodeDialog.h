#pragma once
// Signalling > 5-Tone Decode: the nine decode entries as the rows of a resizable grid. Codes
// and tags are typed in their cells (tags only with an LCD display and an ID), the transpond
// answer is picked from a list, every other cell steps on a double-click or Space, single
// values are copied and pasted, and the Tone Play column plays the beep tone of its row.
// Never shown, the class writes the default entries (taking every decode slot out of the
// tone systems).
#include "H5ToneDecodeData.h"
#include "H5ToneEncodeData.h"
#include "H5ToneGridDialog.h"
#include "HHardwareData.h"

class H5ToneDecodeDialog : public H5ToneGridDialog {
    Q_OBJECT
public:
    enum { IDD = 196, IDC_GRID = 4352 };
    static constexpr int COLUMN_COUNT = 24;
    static constexpr int FIXED_ROWS = 2;
    static constexpr int COL_PLAY = 12;

    explicit H5ToneDecodeDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    // The entries as constructed (their defaults) into the image.
    void WriteDefaultData();

    H5ToneDecodeData& GetData() { return m_data; }

    // A double-click or Space on a cell; TRUE when the row was refilled.
    BOOL EditCell(int nRow, int nCol);
    // The transpond answer of the entry from its picker; TRUE when the row was refilled.
    BOOL PickTranspond(int nRow);
    // The beep tone of the row through its sample file.
    void PlayToneSample(int nRow);
    BOOL PasteCell(int nRow, int nCol, const QString& strText) override;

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
    QString TranspondText(int nEntry) const;
    // The value the transpond picker opens on.
    int TranspondChoice(int nEntry) const;
    // Applies a kind of answer (0, 1 or 3) as the picker does.
    void SetTranspondKind(int nEntry, int nKind);
    BOOL IsLcd() const;
    // Space or a double-click on a data cell: TRUE when the grid must not act on it as well.
    bool OnStepKey(int nRow, int nCol);

    H5ToneDecodeData m_data;
    H5ToneEncodeData m_encode;
    HHardwareData m_hardware;
};
