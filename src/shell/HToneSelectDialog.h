#pragma once
// Tone picker: a CTCSS tone (mode 1 in the picker's own order, mode 4 ascending) or a DCS code
// (mode 2). The value is the tone in 0.1 Hz or the DCS code. Without a title the caption names
// the kind of list.
#include "HPickerDialog.h"

class HToneSelectDialog : public HPickerDialog {
    Q_OBJECT
public:
    static constexpr UINT IDD = IDD_LIST;
    static constexpr int IDC_LIST = IDC_LIST_1028;
    static constexpr int MODE_CTCSS = 1;
    static constexpr int MODE_DCS = 2;
    static constexpr int MODE_CTCSS_ASCENDING = 4;

    explicit HToneSelectDialog(QWidget* pParent = nullptr);

protected:
    BOOL InitOther() override;
};
