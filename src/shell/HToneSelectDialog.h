#pragma once
// Tone picker: a CTCSS tone (mode 1 in the order the radio's documents list them, mode 4
// ascending) or a DCS code (mode 2). The value is the tone in 0.1 Hz or the DCS code.
#include "HPickerDialog.h"

class HToneSelectDialog : public HPickerDialog {
    Q_OBJECT
public:
    static constexpr UINT IDD = 199;
    static constexpr int IDC_LIST = 1028;
    static constexpr int MODE_CTCSS = 1;
    static constexpr int MODE_DCS = 2;
    static constexpr int MODE_CTCSS_ASCENDING = 4;

    explicit HToneSelectDialog(QWidget* pParent = nullptr);

    void SetTitle(const QString& strTitle) { m_strTitle = strTitle; }
    QString GetTitle() const { return m_strTitle; }
    void SetListMode(int nMode) { m_nListMode = nMode; }
    int GetListMode() const { return m_nListMode; }

protected:
    BOOL InitOther() override;

private:
    QString m_strTitle;
    int m_nListMode = MODE_CTCSS;
};
