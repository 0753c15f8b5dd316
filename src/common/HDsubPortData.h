#pragma once
// Functions of the six ACC ports of the DSUB-15 accessory connector: one input and one
// output function per port, one byte each.
#include "HFieldRecord.h"

// Values 0-5 the inputs of ports 1-6 (685-690), 6-11 their outputs (679-684).
class HDsubPortData : public HFieldRecord<12, 12> {
public:
    static constexpr int PORT_COUNT = 6;
    static constexpr int FIRST_OUTPUT = PORT_COUNT;
    static constexpr int FUNCTION_NONE = 0;

    HDsubPortData();
    ~HDsubPortData() override;

    void SetDefault();
    void Load(const BYTE* pImage);
    void Save(BYTE* pImage);

    void InitItemTable() override;
};
