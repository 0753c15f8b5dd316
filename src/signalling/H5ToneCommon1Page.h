#pragma once
// First page of the "5-Tone Common Parameters" sheet: the tones of a code, the call keys'
// encode entries, side tones, and which digits of a received code are shown and compared.
// Items the radio's firmware does not know yet are hidden but keep their values.
#include "H5ToneCommon1Data.h"
#include "HHardwareData.h"
#include "HMarketingData.h"
#include "HPropertyPage.h"

class H5ToneCommon1Page : public HPropertyPage {
    Q_OBJECT
public:
    enum { IDD = 166 };
    enum {
        IDC_TAG_DISPLAY = 4021,     // 4021-4038: check i shows value 14 + i
        IDC_ANI_DISPLAY = 4022,
        IDC_DISPLAY_DIGIT1 = 4023,  // 4023-4030
        IDC_COMPARE_DIGIT1 = 4031,  // 4031-4038
        IDC_COMBO_FIRST = 4040,     // 4040-4053: combo i shows value i
        IDC_UNMUTE_MUTE = 4049,
        IDC_WITH_CTCSS_DCS = 4050,
        IDC_ANI_SIDE_TONE = 4051,
        IDC_LABEL_FIRST = 4001,     // 4001-4014: label of combo i
    };
    static constexpr int COMBO_COUNT = H5ToneCommon1Data::COMBO_COUNT;
    static constexpr int CHECK_COUNT = H5ToneCommon1Data::CHECK_COUNT;
    static constexpr int REPORT_COUNT = 32;
    // Firmware that first knows the CTCSS/DCS item, and the side tones.
    static constexpr int CTCSS_DCS_FIRMWARE = 117;
    static constexpr int SIDE_TONE_FIRMWARE = 118;

    explicit H5ToneCommon1Page(BYTE* pMainMemory, HPropertySheet* pSheet = nullptr);

    // Saves the record as it stands; on a page never opened, its defaults.
    void WriteDefaultData();

    // Call 4, Call 5 and Unmute/Mute never reach a report: their value is empty.
    QString GetReportValueCombo(int k) override;
    QString GetReportLabelCheck(int k) override;

protected:
    void AcquireData() override;
    BOOL InitCombo() override;
    void SetDataCombo() override;
    void SetDataCheck() override;
    void SaveDataCombo() override;
    void SaveDataCheck() override;
    void StoreData() override;
    // OK and Cancel both clear the sheet's prompt.
    void OnSheetButtonFocus(UINT nId) override;

    // Items hidden by the firmware rule still report their texts: the reports apply the
    // thresholds themselves.
    BOOL IsReportItemHidden(int nKind, int k) override;
    QString FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue) override;

private:
    void HideCombo(int nCombo);

    H5ToneCommon1Data m_data;
    HHardwareData m_hardware;
    HMarketingData m_marketing;
};
