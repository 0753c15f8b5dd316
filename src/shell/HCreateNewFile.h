#pragma once
// File > New: the model of the new image (frequency band, product type, display type). OK
// makes the new image, after the save question, and writes the chosen display type into it.
#include "HDialog.h"
#include "HHardwareData.h"

class HCreateNewFile : public HDialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 219,
        IDC_BAND = 5911,
        IDC_PRODUCT_TYPE = 5912,
        IDC_LCD_HANDHELD = 5913,
        IDC_LCD_MOBILE = 5914,
        IDC_BAND_LABEL = 7803,
        IDC_PRODUCT_TYPE_LABEL = 7804,
        IDC_LCD_HANDHELD_LABEL = 7805,
        IDC_LCD_MOBILE_LABEL = 7806,
    };
    enum : UINT { IDS_CHANGE_BAND = 50, IDS_CHANGE_PRODUCT_TYPE = 51 };

    explicit HCreateNewFile(BYTE* pMainMemory, QWidget* pParent = nullptr);
    ~HCreateNewFile() override;

    int GetBand() const;
    int GetProductType() const;
    // The selection of the display combo that the record's product type shows.
    int GetLcdType() const;
    // Into the display-type field of the image's own product type.
    void SetLcdType(int nDisplayType);

protected:
    // Runs only for the OK button itself: the new image is made after the save question; when
    // the user cancels there, the dialog ends with IDCANCEL and nothing has changed.
    void OnOK() override;
    BOOL InitCombo() override;
    BOOL InitStatic() override;
    void SetDataCombo() override;
    void SaveDataCombo() override;
    void AcquireData() override;
    void StoreData() override {}

    void OnComboSelChange(int nId) override;

private:
    void OnSelChangeBand();
    void OnSelChangeProductType();
    // Shows the combos (or their labels) of the record's product type, hides the others.
    void ShowRows(bool bLabels);

    HHardwareData m_hardware;
};

// The name the shell's File New uses for the model dialog.
using HNewModelDialog = HCreateNewFile;
