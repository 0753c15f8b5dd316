#pragma once
// Signalling > DTMF Code: the ten DTMF code memories. Without the keypad microphone only the
// first code can be changed.
#include "HDialog.h"
#include "HDtmfCodeTable.h"
#include "HOptionData.h"

class HDtmfCodeDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 164 };
    enum {
        IDC_FIRST_CODE = 3201,        // 3201-3210 codes 1-10
        IDC_FIRST_CODE_LABEL = 3221,  // 3221-3230
    };
    static constexpr int CODE_COUNT = HDtmfCodeTable::ENTRY_COUNT;

    explicit HDtmfCodeDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

protected:
    void AcquireData() override;
    BOOL InitEdit() override;
    void SetDataEdit() override;
    void SaveDataEdit() override;
    void StoreData() override;

private:
    HDtmfCodeTable m_table;
    HOptionData m_option;   // only read: the keypad microphone
};
