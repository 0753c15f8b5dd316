#pragma once
// Common > Scanning: dual watch, scan resume times, talk back, revert channel, scan beep and
// display. The scan edit and scan list settings stay hidden; OK writes them back as held.
#include "HDialog.h"
#include "HHardwareData.h"
#include "HScanData.h"

class HScanDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 133 };
    enum {
        IDC_COMBO_FIRST = 2101,        // 2101-2109, combo k shows field k
        IDC_COMBO_LABEL_FIRST = 2121,  // 2121-2129
    };
    // Items 0-8 are the fields; the reports leave out 5 and 7, which the form hides.
    static constexpr int REPORT_ITEMS = HScanData::FIELD_COUNT;

    explicit HScanDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

protected:
    void AcquireData() override;
    BOOL InitCombo() override;
    void SetDataCombo() override;
    void SaveDataCombo() override;
    void StoreData() override;

private:
    HHardwareData m_hardware;
    HScanData m_data;
};
