#pragma once
// Common > Marketing, and the customising path: the market application, the serial number
// with its model prefix, the customize code (editable only on the customising path) and the
// FCC narrowband mark. A new customize code of 7 or 8, or leaving one, writes the tone and
// vote-menu presets of that code into the image.
#include "HDialog.h"
#include "HMarketingData.h"

class HMarketingDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 152 };
    enum {
        IDC_EDIT_FIRST = 2400,          // 2400-2403
        IDC_EDIT_LABEL_FIRST = 2451,    // 2451-2454
        IDC_MARKET_APPLICATION = 2400,
        IDC_SERIAL_NUMBER = 2401,
        IDC_CUSTOMIZE_CODE = 2402,
        IDC_MODEL_PREFIX = 2403,
        IDC_FCC_NARROW = 2404,
        IDC_FCC_NARROW_LABEL = 2455,
        IDC_SERIAL_WRITE_CHECK = 7809,
    };
    static constexpr int EDIT_COUNT = 4;

    explicit HMarketingDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    // Item 1 prints the model prefix and the serial number together.
    QString GetReportLineEdit(int k) override;

protected:
    void AcquireData() override;
    BOOL InitEdit() override;
    void SetDataEdit() override;
    void SaveDataEdit() override;
    void StoreData() override;
    void OnEditCommit(int nId) override;
    void OnCheckClicked(int nId) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    // 0 means no customize code: the field is left empty.
    void OnKillFocusCustomizeCode();

private:
    // The tone table and vote-menu bytes of customize codes 7 and 8, or the plain ones.
    void WritePresets();

    HMarketingData m_data;
    int m_nLoadedCustomizeCode = 0;
};
