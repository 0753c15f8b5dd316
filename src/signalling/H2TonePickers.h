#pragma once
// The two pickers of the 2-tone grids: a tone of the 2-tone table ("Off" or 0-E with its
// frequency) and an encode entry in use. The caller hands over its data, the current value
// and a title, and reads the value after OK.
#include "HPickerDialog.h"

class H2ToneEncodeData;
class H2ToneTableData;

class H2ToneListDialog : public HPickerDialog {
    Q_OBJECT
public:
    static constexpr UINT IDD = 198;
    static constexpr int IDC_LIST = 1064;
    static constexpr int TONE_OFF = 15;

    explicit H2ToneListDialog(QWidget* pParent = nullptr);

    // Not owned.
    void SetSource(const H2ToneTableData* pTable) { m_pTable = pTable; }

protected:
    BOOL InitOther() override;

private:
    const H2ToneTableData* m_pTable = nullptr;
};

class H2ToneEncodeListDialog : public HPickerDialog {
    Q_OBJECT
public:
    static constexpr UINT IDD = IDD_LIST;
    static constexpr int IDC_LIST = IDC_LIST_1028;

    explicit H2ToneEncodeListDialog(QWidget* pParent = nullptr);

    // Not owned.
    void SetSource(const H2ToneEncodeData* pEncode) { m_pEncode = pEncode; }

protected:
    BOOL InitOther() override;

private:
    const H2ToneEncodeData* m_pEncode = nullptr;
};
