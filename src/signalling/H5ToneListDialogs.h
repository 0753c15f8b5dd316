#pragma once
// The list pickers of the 5-tone grids: a tone table for a system's repeater or call tone, an
// encode entry in use for a system's tones, and the transpond answer of a decode entry. The
// caller sets the value to preselect and reads the value picked after IDOK; Cancel, or OK on
// a list with nothing to pick, leaves the value as it was set.
#include "HPickerDialog.h"

class H5ToneEncodeData;

// The twelve 5-tone tone tables; the twelfth is "TP40" on extended firmware, else "User".
class HToneNoListDialog : public HPickerDialog {
    Q_OBJECT
public:
    static constexpr UINT IDD = 191;
    static constexpr int IDC_LIST = 1025;

    explicit HToneNoListDialog(QWidget* pParent = nullptr);

    // The table names in index order.
    static QString TableName(int nTable);

protected:
    BOOL InitOther() override;
};

// The numbers of the encode entries that have a code.
class H5ToneEncodeListDialog : public HPickerDialog {
    Q_OBJECT
public:
    static constexpr UINT IDD = 192;
    static constexpr int IDC_LIST = 1026;

    explicit H5ToneEncodeListDialog(QWidget* pParent = nullptr);
    // Not owned.
    void SetSource(const H5ToneEncodeData* pSource) { m_pSource = pSource; }

protected:
    BOOL InitOther() override;

private:
    const H5ToneEncodeData* m_pSource = nullptr;
};

// What a decode entry answers with: nothing (0), the system ID code (1), the caller ID (3), an
// encode entry in use (4 + entry) and, from firmware 128 on, one of twelve alert tones
// (count + 4 onwards, where count is the number of encode entries).
class HDecodeListDialog : public HPickerDialog {
    Q_OBJECT
public:
    static constexpr UINT IDD = 193;
    static constexpr int IDC_LIST = 1027;
    static constexpr int ALERT_FIRMWARE = 128;
    static constexpr int FIRST_ENCODE_VALUE = 4;

    explicit HDecodeListDialog(QWidget* pParent = nullptr);
    // Not owned.
    void SetSource(const H5ToneEncodeData* pSource) { m_pSource = pSource; }

protected:
    BOOL InitOther() override;

private:
    const H5ToneEncodeData* m_pSource = nullptr;
};
