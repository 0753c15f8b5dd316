#pragma once
// Second page of the DSUB-15 sheet: the channel switch table. Each of the 16 values of the
// CH SW inputs selects a channel of one group (or of the radio's current group). The lists
// are built from the channels in use, and each channel can stand in one row only.
#include "HChannels.h"
#include "HDsubChannelData.h"
#include "HPropertyPage.h"

class HDsubChannelPage : public HPropertyPage {
    Q_OBJECT
public:
    enum { IDD = 149 };
    enum {
        IDC_GROUP = 5651,
        IDC_ROW_FIRST = 5652,     // 5652-5667: rows 0-15
        IDC_LABEL_FIRST = 5623,   // 5623-5639: the group's label, then the rows'
    };
    static constexpr int COMBO_COUNT = HDsubChannelData::FIELD_COUNT;
    static constexpr int ROW_COUNT = HDsubChannelData::ROW_COUNT;
    // The reports know the count: the group, then the 16 rows.
    static constexpr int REPORT_COUNT = COMBO_COUNT;

    explicit HDsubChannelPage(BYTE* pMainMemory, HPropertySheet* pSheet = nullptr);

    void FillGroupCombo();
    void FillChannelCombo(int nGroup);
    // Rows whose channel is not in use are cleared, and a channel held by two rows stays in
    // the first of them.
    void CheckChannelTable(int nStartChannel);

    // The rows are reported as "Channel Tag <row>".
    QString GetReportLabelCombo(int k) override;

    void OnSetFocusControl(UINT nId) override;

protected:
    void AcquireData() override;
    BOOL InitCombo() override;
    void SetDataCombo() override;
    void SaveDataCombo() override;
    void StoreData() override;
    void OnComboSelChange(int nId) override;

private:
    // The group the rows belong to: the chosen one, or the radio's current group.
    int ShownGroup() const;
    int ShownGroupCount() const;

    HDsubChannelData m_data;
    HChannels m_channels;
    int m_anChoice[ROW_COUNT] = {};
    int m_nCurrentGroup = 0;  // byte 36 when the page opened
};
