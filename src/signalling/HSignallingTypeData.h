#pragma once
// Which selective-calling system the radio runs: both keep their data in the same image
// areas, so one bit decides which of them is in force.
#include "HComboItemTable.h"
#include "HDataObject.h"
#include "HTypes.h"

class HSignallingTypeData : public HDataObject {
public:
    enum Field : int {
        SIGNALLING_TYPE = 0,   // byte 676 bit 4
    };
    static constexpr int FIELD_COUNT = 1;

    // Values of the signalling type.
    enum Type : int {
        TYPE_5TONE = 0,
        TYPE_2TONE = 1,
    };

    HSignallingTypeData();
    ~HSignallingTypeData() override;

    // The descriptor's default: two-tone.
    void SetDefault();
    void Load(const BYTE* pImage);
    // Writes bit 4 of byte 676 only.
    void Save(BYTE* pImage);

    // Id 0; another id reads -1 and is ignored.
    int GetData(int nId) const;
    void SetData(int nId, int nValue);

    void InitItemTable() override;
    // Id 0; null otherwise.
    const HComboItemTable* GetItemTable(int nId) const;
    const HComboItem* GetItemList(int nId) const;

private:
    int m_aValue[FIELD_COUNT] = {};
    const HComboItemTable* m_apItemTable[FIELD_COUNT] = {};
    const HComboItem* m_apItemList[FIELD_COUNT] = {};
};
