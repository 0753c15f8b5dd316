#pragma once
// The 5-tone encode entries: 32 codes of up to eight tone digits (30 on the AUS CB model),
// each with its tag, mute mode and flags. An entry lives in two places: an 18-byte record
// from image byte 7485, and a 6-byte copy of its code with the number of digits from byte 242
// (on the AUS CB model the bytes behind entry 30 hold channel data).
#include "H5ToneEntrySet.h"
#include "HFieldDesc.h"
#include "HTypes.h"

class HToneCodeItemTable;

class H5ToneEncodeRecord : public H5ToneEntryValues<19, 3> {
public:
    enum Value : int {
        SEL = 0,
        MUTE_MODE = 1,        // 0 "-----", 1 "Open ", 2 "Close"
        FIRST_EXT = 2,
        OVER_WRITE = 3,
        TRAN_DEC = 4,
        TRAN_BEEP = 5,
        GROUP_DIGIT = 6,
        INPUT_DIGIT1 = 7,     // 7-14: input digits 1-8
        INPUT_DIGIT8 = 14,
        CODE_ITEM = 15,       // 15-17 name the texts
        TAG_ITEM = 16,
        DIGIT_COUNT = 18,     // the number of code digits, written with the copy
    };
    enum Text : int { TEXT_CODE = 0, TEXT_TAG = 1, TEXT_COPY = 2 };
    static constexpr int ROW_COUNT = 19;
    static constexpr int RECORD_SIZE = 18;
    static constexpr int SUB_RECORD_SIZE = 6;
    static constexpr int CODE_LENGTH = 8;

    ~H5ToneEncodeRecord() override;

    void SetDefault(const HToneCodeItemTable& acc);
    void Load(const HToneCodeItemTable& acc);
    void Save(HToneCodeItemTable& acc);
    // The copy of the code and its length into the second area.
    void SaveSub(HToneCodeItemTable& acc);
    // An entry without a code cannot be selected.
    void ClearUnused();

    // Mute mode steps 0-2, the flags toggle; the texts do not step.
    BOOL StepValue(int nIndex);

    static const HFieldDesc* Descriptors();
};

class H5ToneEncodeData : public H5ToneEntrySet<H5ToneEncodeRecord, 32> {
public:
    static constexpr int MAX_ENTRIES = 32;
    static constexpr int AUS_CB_ENTRIES = 30;
    static constexpr int FIRST_RECORD = 7485;
    static constexpr int FIRST_SUB_RECORD = 242;

    // The number of entries follows the model of the image last loaded into the view.
    H5ToneEncodeData();
    ~H5ToneEncodeData() override;

    void SetDefault();
    void Load(const BYTE* pImage);
    void Save(BYTE* pImage);
    void ClearUnused();

    // Item 15 the code, 16 the tag.
    BOOL SetItemText(int nEntry, int nItem, const QString& strText);

    // GetEntryCount: 30 on the AUS CB model, else 32.
    BOOL IsEntryUsed(int nEntry) const;
};
