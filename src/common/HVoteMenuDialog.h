#pragma once
// Common > Vote Menu: the voting thresholds, re-vote times, LET time, display and options of
// radios with the voting function. The menu offers it only for such radios.
#include <QString>

#include "HDialog.h"
#include "HVoteMenuData.h"

class HVoteMenuDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 206 };
    enum {
        IDC_COMBO_FIRST = 7782,        // 7782-7786: fields 0-4
        IDC_COMBO_LABEL_FIRST = 7770,  // 7770-7774
        IDC_LET = 7790,                // field 5
        IDC_LET_LABEL = 7775,
        IDC_CHECK_FIRST = 7777,        // 7777-7778: fields 6-7
    };
    static constexpr int COMBO_COUNT = 5;
    static constexpr int CHECK_COUNT = 2;
    static constexpr int REPORT_ITEMS = 8;

    explicit HVoteMenuDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    // The CSV form of item i: its label and value; both left as they are for an unknown item.
    void GetReportItem(int i, QString& strLabel, QString& strValue);

protected:
    void AcquireData() override;
    BOOL InitCombo() override;
    BOOL InitEdit() override;
    void SetDataCombo() override;
    void SetDataEdit() override;
    void SetDataCheck() override;
    void SaveDataCombo() override;
    void SaveDataEdit() override;
    void SaveDataCheck() override;
    void StoreData() override;

    // An item without a value prints no line.
    QString FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue) override;

private:
    HVoteMenuData m_data;
};
