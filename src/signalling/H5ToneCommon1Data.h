#pragma once
// The 5-tone settings that belong to no single entry: the group, repeat and last-gap tones,
// the encode entries of the call keys and the emergency call, side tones, and which digits
// of a received code are shown and compared (bytes 7296-7307 and 7323 of the signalling
// area, meaningful only while the signalling type is 5-tone).
#include "HFieldRecord.h"
#include "HTypes.h"

// 32 fields; lists for values 0-13.
class H5ToneCommon1Data : public HFieldRecord<32, 14> {
public:
    enum Field : int {
        GROUP_TONE = 0,          // 7300 bits 4-7
        REPEAT_TONE = 1,         // 7300 bits 0-3
        LAST_GAP_TONE = 2,       // 7301 bits 4-7, 15 = no tone
        CALL1_ENCODE = 3,        // 7302-7307: encode entry of Call 1-5 and Call EMG
        CALL5_ENCODE = 7,
        EMG_ENCODE = 8,
        UNMUTE_MUTE = 9,         // 7323 bit 1
        WITH_CTCSS_DCS = 10,     // 7323 bit 0
        ANI_SIDE_TONE = 11,      // 7323 bit 4
        CALL_SIDE_TONE = 12,     // 7323 bit 3
        EMERGENCY_SIDE_TONE = 13,  // 7323 bit 2
        TAG_DISPLAY = 14,        // 7296 bit 7, stored inverted
        ANI_DISPLAY = 15,        // 7298 bit 7, stored inverted
        DISPLAY_DIGIT1 = 16,     // 7297 bits 0-7, stored inverted
        COMPARE_DIGIT1 = 24,     // 7299 bits 0-7, stored inverted
    };
    static constexpr int COMBO_COUNT = LIST_COUNT;
    static constexpr int CHECK_COUNT = FIELD_COUNT - COMBO_COUNT;
    static constexpr int ENCODE_ENTRIES = 32;
    // The AUS CB model has 30 encode entries: the last two would lie on channel bytes there.
    static constexpr int AUS_CB_ENCODE_ENTRIES = 30;

    H5ToneCommon1Data();
    ~H5ToneCommon1Data() override;
    // The lists point into the record itself.
    H5ToneCommon1Data(const H5ToneCommon1Data&) = delete;
    H5ToneCommon1Data& operator=(const H5ToneCommon1Data&) = delete;

    void SetDefault();
    void Load(const BYTE* pImage);
    void Save(BYTE* pImage);

    // The encode-entry lists hold 30 entries on the AUS CB model, else 32.
    void InitItemTable() override;

private:
    HComboItemTable m_encodeTable;
};
