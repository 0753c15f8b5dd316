#pragma once
// Signalling > Signalling Type: chooses between the 5-tone and the 2-tone system. The same
// class, never shown, reads the stored type for the main frame and the document.
#include "HDialog.h"
#include "HSignallingTypeData.h"

class HSignallingTypeDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 153 };
    enum {
        IDC_SIGNALLING_TYPE = 5901,
        IDC_SIGNALLING_TYPE_LABEL = 5902,
    };

    explicit HSignallingTypeDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    // The type chosen on OK (0 five-tone, 1 two-tone); meaningful after DoModal gave IDOK.
    int GetSignallingType() const { return m_nSelectedType; }
    // The type stored in the image; needs no window.
    int LoadSignallingType();

protected:
    void AcquireData() override;
    BOOL InitCombo() override;
    void SetDataCombo() override;
    void SaveDataCombo() override;
    void SaveDataOther() override;
    void StoreData() override;

private:
    HSignallingTypeData m_data;
    int m_nSelectedType = -1;
};
