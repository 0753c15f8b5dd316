#pragma once
// The voting parameters of radios with the voting function (image bytes 742-745): the two
// signal thresholds, the two re-vote times, the display while voting, the LET time and two
// options.
#include "HFieldRecord.h"

class HVoteMenuData : public HFieldRecord<8, 5> {
public:
    enum Field : int {
        FAST_VOTE_THRESHOLD = 0,   // byte 742 bits 4-7
        REVOTE_THRESHOLD = 1,      // byte 742 bits 0-3
        REVOTE_RESUME_TIME = 2,    // byte 743 bits 4-7
        FORCED_REVOTE_TIME = 3,    // byte 743 bits 0-3
        VOTING_DISPLAY = 4,        // byte 745 bits 0-1
        LET_TIME = 5,              // byte 744, 10 ms units
        REVOTE_AFTER_TX = 6,       // byte 745 bit 2
        VOTING_WITHOUT_CTCSS = 7,  // byte 745 bit 3
    };

    HVoteMenuData();
    ~HVoteMenuData() override;

    void SetDefault();
    void Load(const BYTE* pImage);
    // Rewrites the fields' bits only: bits 4-7 of byte 745 stay.
    void Save(BYTE* pImage);

    void InitItemTable() override;
};
