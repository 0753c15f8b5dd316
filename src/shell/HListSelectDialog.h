/*
 * Adds only a dialog template and the list filling to what HPickerDialog provides.
 */
#pragma once
// Squelch level picker: "0" to "12".
#include "HPickerDialog.h"

class HListSelectDialog : public HPickerDialog {
    Q_OBJECT
public:
    static constexpr UINT IDD = 231;
    static constexpr int IDC_LIST = 7807;

    explicit HListSelectDialog(QWidget* pParent = nullptr);

protected:
    BOOL InitOther() override;
};
