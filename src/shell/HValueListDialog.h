#pragma once
// Signalling number picker: the option board (mode 1), a signal number 1-16 (mode 2) or one of
// the paging codes in use (mode 3); "OFF" (0) first in every mode.
#include "HPickerDialog.h"

class HPagingCodeData;

class HValueListDialog : public HPickerDialog {
    Q_OBJECT
public:
    static constexpr UINT IDD = IDD_LIST;
    static constexpr int IDC_LIST = IDC_LIST_1028;
    static constexpr int MODE_OPTION = 1;
    static constexpr int MODE_SIGNAL = 2;
    static constexpr int MODE_PAGING = 3;

    explicit HValueListDialog(QWidget* pParent = nullptr);

    // The paging codes mode 3 lists; not owned.
    void SetItemList(const HPagingCodeData* pPaging) { m_pPaging = pPaging; }

protected:
    BOOL InitOther() override;

private:
    const HPagingCodeData* m_pPaging = nullptr;
};
