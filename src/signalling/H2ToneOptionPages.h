#pragma once
// The second pages of the 2-tone sheets: "Decode Option" (auto reset and call beep) and
// "Encode Option" (tone periods, delays, the call keys' encode entries and PTT call). Each
// also writes its defaults for the main frame without a window.
#include "H2ToneOptionData.h"
#include "HPropertyPage.h"

class H2ToneDecOptPage : public HPropertyPage {
    Q_OBJECT
public:
    enum { IDD = 170 };
    enum {
        IDC_COMBO_FIRST = 6001,   // 6001-6004: values 0-3
        IDC_RESET_TIME = 6005,    // value 4
        IDC_LABEL_FIRST = 5921,   // 5921-5924 the combos', 5925 the edit's
        IDC_RESET_TIME_LABEL = 5925,
    };
    static constexpr int COMBO_COUNT = 4;
    static constexpr int REPORT_COUNT = 5;

    explicit H2ToneDecOptPage(BYTE* pMainMemory, HPropertySheet* pSheet = nullptr);

    void WriteDefaultData();
    const H2ToneDecOptData& GetData() const { return m_data; }

protected:
    void AcquireData() override;
    BOOL InitCombo() override;
    BOOL InitEdit() override;
    void SetDataCombo() override;
    void SetDataEdit() override;
    void SaveDataCombo() override;
    void SaveDataEdit() override;
    void StoreData() override;
    // An item without a value prints no line.
    QString FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue) override;

private:
    H2ToneDecOptData m_data;
};

class H2ToneEncOptPage : public HPropertyPage {
    Q_OBJECT
public:
    enum { IDD = 173 };
    enum {
        IDC_EDIT_FIRST = 6212,        // 6212-6216: values 6-10
        IDC_COMBO_FIRST = 6217,       // 6217-6222: values 0-5
        IDC_EDIT_LABEL_FIRST = 6201,
        IDC_COMBO_LABEL_FIRST = 6206,
    };
    static constexpr int COMBO_COUNT = 6;
    static constexpr int EDIT_COUNT = 5;

    explicit H2ToneEncOptPage(BYTE* pMainMemory, HPropertySheet* pSheet = nullptr);

    void WriteDefaultData();
    const H2ToneEncOptData& GetData() const { return m_data; }

protected:
    void AcquireData() override;
    BOOL InitCombo() override;
    BOOL InitEdit() override;
    void SetDataCombo() override;
    void SetDataEdit() override;
    void SaveDataCombo() override;
    void SaveDataEdit() override;
    void StoreData() override;

private:
    H2ToneEncOptData m_data;
};
