#pragma once
// First page of the DSUB-15 sheet: the function of each ACC port, as an input or as an
// output. A function other than "None" can be given to one port only in each column, and a
// port 1-4 that takes a function in one column gives up its function in the other.
#include "HDsubPortData.h"
#include "HPropertyPage.h"

class HDsubPortPage : public HPropertyPage {
    Q_OBJECT
public:
    enum { IDD = 148 };
    enum {
        IDC_INPUT_FIRST = 5611,    // 5611-5616: inputs of ports 1-6 (5615 is kept hidden)
        IDC_OUTPUT_FIRST = 5617,   // 5617-5622: outputs of ports 1-6 (5622 is kept hidden)
        IDC_PORT_LABEL_FIRST = 5601,  // 5601-5606
    };
    static constexpr int COMBO_COUNT = HDsubPortData::FIELD_COUNT;
    static constexpr int PORT_COUNT = HDsubPortData::PORT_COUNT;
    // The reports know the count: one item per port.
    static constexpr int REPORT_COUNT = PORT_COUNT;

    explicit HDsubPortPage(BYTE* pMainMemory, HPropertySheet* pSheet = nullptr);

    // Applies the one-port-per-function rule of combo k's column after combo k changed.
    void UpdateExclusiveItems(int k);

    // Port p: "Input/<function>", else "Output/<function>", else the input's text.
    QString GetReportValueCombo(int p) override;

    void OnShowInitialHelp() override;

protected:
    void AcquireData() override;
    BOOL InitCombo() override;
    void SetDataCombo() override;
    void SaveDataCombo() override;
    void StoreData() override;
    void OnComboSelChange(int nId) override;

private:
    // The value the combo shows (a stored value its list cannot show reads as what is shown).
    int ShownValue(int k) const;
    // Offers nValue again in the six combos of the column that starts at nFirst.
    void OfferAgain(int nFirst, int nValue);

    HDsubPortData m_data;
    int m_anPrevious[COMBO_COUNT] = {};
};
