#pragma once
// The radio's programming password: whether it is asked for, and its 6 characters of 0-9, A-D,
// "*" and "#". The password a new record starts with comes from the settings file.
#include <QString>
#include <array>

#include "HComboItemTable.h"
#include "HDataObject.h"
#include "HTypes.h"

class HProgPasswordData : public HDataObject {
public:
    enum Field : int {
        ENABLED = 0,     // byte 708 bit 2
        PASSWORD = 1,    // 715-720; text index 0 of GetText/SetText
    };
    static constexpr int FIELD_COUNT = 2;
    static constexpr int TEXT_COUNT = 1;
    static constexpr int PASSWORD_LENGTH = 6;
    // Where the settings file can set the password of new records ("Initialize" section).
    static const char* const DEFAULT_PASSWORD_KEY;

    HProgPasswordData();
    ~HProgPasswordData() override;

    // Enabled, and the password of the settings file (the factory password when it sets none).
    void SetDefault();
    void Load(const BYTE* pImage);
    void Save(BYTE* pImage);

    // Id 0; another id reads -1 and is ignored.
    int GetData(int nId) const;
    void SetData(int nId, int nValue);
    // Index 0 is the password; another index gives an empty text and is ignored.
    QString GetText(int nIndex) const;
    void SetText(int nIndex, const QString& strText);

    void InitItemTable() override;
    // Id 0; null otherwise.
    const HComboItemTable* GetItemTable(int nId) const;
    const HComboItem* GetItemList(int nId) const;

    // The password a new record starts with.
    static QString GetDefaultPassword();

private:
    int m_nEnabled = 0;
    std::array<QString, TEXT_COUNT> m_astrText;
    const HComboItemTable* m_pItemTable = nullptr;
    const HComboItem* m_pItemList = nullptr;
};
