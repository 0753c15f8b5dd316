#pragma once
// Signalling > 2-Tone Table: the frequencies of the tone numbers 0-E and the decode band
// width, with presets of published tone groups to copy in. OK is refused while two decode
// windows overlap; it derives the radio's tone words and windows from the frequencies.
#include "H2ToneTableData.h"
#include "HDialog.h"

class H2ToneTableDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 181 };
    enum {
        IDC_TONE_FIRST = 3501,     // 3501-3515: tones 0-E
        IDC_TONE_GROUP = 3516,
        IDC_BAND_WIDTH = 3517,
        IDC_TONE_LABEL_FIRST = 3554,
        IDC_PREVIEW_FIRST = 6408,  // 6408-6418: presets of tones 0-10
        IDC_GROUP_LABEL = 6419,
        IDC_BAND_WIDTH_LABEL = 6420,
        IDC_COPY = 6421,
        IDC_COPY_ICON = 6422,
    };
    static constexpr int TONE_COUNT = H2ToneTableData::SHOWN_TONES;

    explicit H2ToneTableDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    // TRUE when no two decode windows overlap; the edits of a clash turn red.
    BOOL CheckToneOverlap();
    const H2ToneTableData& GetData() const { return m_data; }

    // "Tone 0 Frequency" to "Tone E Frequency".
    QString GetReportLabelEdit(int k) override;

protected:
    void AcquireData() override;
    BOOL InitCombo() override;
    BOOL InitEdit() override;
    BOOL InitOther() override;
    void SetDataCombo() override;
    void SetDataEdit() override;
    void SaveDataCombo() override;
    void SaveDataEdit() override;
    void StoreData() override;
    void OnOK() override;
    void OnComboSelChange(int nId) override;
    void OnButtonClicked(int nId) override;

private:
    void OnSelchangeGroup();
    void OnCopyGroup();
    void OnChangeTone(int nTone);

    H2ToneTableData m_data;
    int m_nToneGroup = 0;
};
