#pragma once
// View > Item > Visible: all 19 column groups of the channel grid shown or hidden at once. A
// group that the radio cannot have is offered disabled; OK takes every box into the column
// choices (g_aItemVisible), which the view then applies with the radio's own rules.
#include "HDialog.h"
#include "HHardwareData.h"
#include "HOptionData.h"

class HItemVisibleDialog : public HDialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 195,
        IDC_GROUP_BOX = 2700,
        IDC_CHECK_FIRST = 2701,  // 2701-2719: group 0-18
    };

    explicit HItemVisibleDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

protected:
    void AcquireData() override;
    void SetDataCheck() override;
    void SaveDataCheck() override;

private:
    HOptionData m_option;
    HHardwareData m_hardware;
};
