#pragma once
// Common > Hardware: the radio's hardware values (band, product and display types, channel
// step set, squelch timings, oscillator and IF, frequency range). The values are shown, not
// edited; OK stores the record back. A change of band, product type or display type replaces
// the image with a new one of that model. Constructed without a window, the class also reads
// the model from the image and writes the display type for the main frame and the document.
#include "HDialog.h"
#include "HHardwareData.h"

class HHardwareDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 138 };
    enum {
        IDC_EDIT_FIRST = 2000,        // 2000-2005, see the edit run
        IDC_COMBO_FIRST = 2010,       // 2010-2022, combo k shows hardware value k
        IDC_COMBO_LABEL_FIRST = 2025, // 2025-2037
        IDC_EDIT_LABEL_FIRST = 2040,  // 2040-2045
    };
    static constexpr int COMBO_COUNT = HHardwareData::COMBO_FIELD_COUNT;
    static constexpr int EDIT_COUNT = 6;
    static constexpr int REPORT_COUNT = 19;

    explicit HHardwareDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    // Without a window, on the image given at construction.
    int ReadBand();
    int ReadProductType();
    // Value 3 on a handheld (product type above 1), else value 4.
    int ReadDisplayType();
    void WriteDisplayType(int nType);

    // After IDOK: band, product type or display type changed, so the image was replaced.
    BOOL IsChanged() const { return m_bChanged; }

    // The two range edits are reported as "Frequency Range From" and "Frequency Range To".
    QString GetReportLabelEdit(int k) override;

protected:
    void AcquireData() override;
    BOOL InitCombo() override;
    BOOL InitEdit() override;
    void SetDataCombo() override;
    void SetDataEdit() override;
    void SaveDataCombo() override;
    void SaveDataEdit() override;
    void StoreData() override;
    // Stays open when the user keeps the old image at the save question.
    void OnOK() override;

    // Shows the combos and their labels that the product type uses.
    void ShowCombosByType();

private:
    BOOL IsModelChanged() const;

    HHardwareData m_data;
    int m_nLoadedBand = -1;
    int m_nLoadedProductType = -1;
    int m_nLoadedDisplayHandheld = -1;
    int m_nLoadedDisplayMobile = -1;
    BOOL m_bChanged = FALSE;
    BOOL m_bImageKept = FALSE;
};
