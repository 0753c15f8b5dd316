#pragma once
// Signalling > Paging Code: the ten paging codes in rows of code, status and decode action.
// The action matters only to a code that is also decoded.
#include <QStringList>

#include "HDialog.h"
#include "HPagingCodeData.h"

class HPagingCodeDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 165 };
    enum {
        IDC_FIRST_LABEL = 3301,    // 3301-3310 "Page  1" .. "Page  10"
        IDC_FIRST_CODE = 3311,     // 3311-3320
        IDC_FIRST_STATUS = 3321,   // 3321-3330 ENC Only / ENC & DEC
        IDC_FIRST_ACTION = 3331,   // 3331-3340 Normal / Alarm / Stun / Kill
    };
    static constexpr int ROW_COUNT = HPagingCodeData::ENTRY_COUNT;

    explicit HPagingCodeDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    // Report of row n (0-9); outside the rows an empty text (list).
    QString GetReportLabelCode(int n);
    // Code "%-3s", status "%-9s", action "%-6s", two blanks between, as the controls show them.
    QString GetReportValueCode(int n);
    QString GetReportLineCode(int n);
    // Code, status and action texts unformatted.
    QStringList GetReportColumnsCode(int n);

protected:
    void AcquireData() override;
    BOOL InitCombo() override;
    BOOL InitEdit() override;
    void SetDataCombo() override;
    void SetDataEdit() override;
    void SaveDataCombo() override;
    void SaveDataEdit() override;
    void StoreData() override;
    void OnComboSelChange(int nId) override;

private:
    static bool IsRow(int n) { return n >= 0 && n < ROW_COUNT; }
    // The row's action only while its code is also decoded.
    void UpdateAction(int n);

    HPagingCodeData m_data;
};
