#pragma once
// Which selective-calling system the radio runs: both keep their data in the same image
// areas, so one bit decides which of them is in force.
#include "HFieldRecord.h"
#include "HTypes.h"

class HSignallingTypeData : public HFieldRecord<1, 1> {
public:
    enum Field : int {
        SIGNALLING_TYPE = 0,   // byte 676 bit 4
    };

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

    void InitItemTable() override;
};
