#pragma once
// The identification sent on keying: its type, when and how fast a DTMF ANI goes out, and
// the ANI code (byte 678 and the 8 bytes from 770).
#include <QString>

#include "HComboItemTable.h"
#include "HDataObject.h"
#include "HTypes.h"

class HDtmfAniData : public HDataObject {
public:
    enum Field : int {
        ANI_TYPE = 0,       // 678 bit 5: 0 DTMF, 1 MDC1200
        ANI_TRANSMIT = 1,   // 678 bit 4
        ANI_DELAY = 2,      // 678 bits 2-3
        ANI_SPEED = 3,      // 678 bits 0-1
        CODE_LENGTH = 4,    // 770 bits 4-7, follows the code on Save
    };
    static constexpr int VALUE_COUNT = 5;
    static constexpr int TEXT_COUNT = 1;   // text 0: the ANI code
    static constexpr int LIST_COUNT = 4;   // values 0-3

    HDtmfAniData();
    ~HDtmfAniData() override;

    void SetDefault();
    // The code is cut to the stored length.
    void Load(const BYTE* pImage);
    // The length from the storable digits of the code (at most 15), then every field.
    void Save(BYTE* pImage);

    // Outside the ids: -1 / an empty text, and ignored by the setters.
    int GetData(int nId) const;
    void SetData(int nId, int nValue);
    QString GetText(int nIndex) const;
    void SetText(int nIndex, const QString& strText);

    void InitItemTable() override;
    // Values 0-3; null otherwise.
    const HComboItemTable* GetItemTable(int nId) const;
    const HComboItem* GetItemList(int nId) const;

private:
    int m_aValue[VALUE_COUNT] = {};
    QString m_astrText[TEXT_COUNT];
    const HComboItemTable* m_apItemTable[LIST_COUNT] = {};
    const HComboItem* m_apItemList[LIST_COUNT] = {};
};
