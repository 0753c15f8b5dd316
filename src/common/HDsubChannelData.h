#pragma once
// The channel switch table of the DSUB-15 connector: the group it belongs to and, for each of
// the 16 values the CH SW inputs can present, a channel within that group.
#include "HFieldRecord.h"

class HDsubChannelData : public HFieldRecord<17, 0> {
public:
    enum Field : int {
        GROUP = 0,       // byte 691: GROUP_CURRENT or a group index
        ROW_FIRST = 1,   // rows 0-15 at 692-707: NOT_USED or a channel index within the group
    };
    static constexpr int ROW_COUNT = 16;
    static constexpr int GROUP_CURRENT = 255;
    static constexpr int NOT_USED = 255;

    HDsubChannelData();
    ~HDsubChannelData() override;

    void SetDefault();
    void Load(const BYTE* pImage);
    void Save(BYTE* pImage);
};
