#pragma once
// One of the 16 tone system entries (10 bytes each from image byte 7325) that the 2-tone and
// the 5-tone systems share: monitor and channel switches, PTT, repeater and call tones, call
// back, ID tone, flow, ANI timing, reset, duty, compander, status, and which of the eight decode
// entries belong to the system. The two systems read the entry through tables that differ in
// three rows only (the call table's default and the LIT bit).
#include <array>

#include "HFieldDesc.h"
#include "HRecordAccessor.h"
#include "HTypes.h"

// The system data that holds the records: it knows which decode entries are in use.
class HToneSystemOwner {
public:
    virtual ~HToneSystemOwner() = default;
    virtual BOOL IsDecodeEntryUsed(int nEntry) const = 0;
};

class HToneSystemRecord {
public:
    static constexpr int FIELD_COUNT = 28;
    static constexpr int ENTRY_COUNT = 16;
    static constexpr int DECODE_SLOTS = 8;
    enum Field : int {
        AUTO_RESET = 0,
        STATUS_MODE = 1,
        REP_ENC = 2,
        PTT_SW = 3,
        STATUS_DIGIT = 4,
        MONI_SW = 5,
        CH_SW = 6,
        FLOW = 7,
        ANI_TRANS = 8,
        DUTY = 9,
        COMP = 10,
        REP_TABLE = 11,
        REP_TONE = 12,      // encode entry, 0-based
        CALL_TABLE = 13,
        CALL_BACK = 14,
        CALL_TONE = 15,     // encode entry, 0-based
        CALL_TABLE_COPY = 16,
        ID_TONE = 17,       // encode entry, 0-based
        DECODE_FIRST = 18,  // 18-25: decode entry (value - 18) belongs to the system
        LIT = 26,           // 5-tone only
        SUB = 27,
    };
    // Owner kinds.
    static constexpr int OWNER_5TONE = 0;
    static constexpr int OWNER_2TONE = 1;

    // Where the owners point the accessor.
    static constexpr int ENTRY_BASE = 7325;
    static constexpr int ENTRY_SIZE = 10;
    static constexpr int SUB_BASE = 226;
    static constexpr int SUB_SIZE = 1;

    HToneSystemRecord();
    virtual ~HToneSystemRecord();
    // The owner pointer must never outlive the owner in a copy.
    HToneSystemRecord(const HToneSystemRecord&) = delete;
    HToneSystemRecord& operator=(const HToneSystemRecord&) = delete;

    // The two owners' tables, FIELD_COUNT rows each.
    static const HFieldDesc* GetTwoToneTable();
    static const HFieldDesc* GetFiveToneTable();

    // Keeps the owner; every value its row's default.
    void SetDefault(const HRecordAccessor& acc, const HToneSystemOwner* pOwner, int nOwnerKind);
    // Values 0-26 (value 27 is not stored).
    void Load(const HRecordAccessor& acc);
    // Rows 0-26, then the call table's copy from the call table as the image now holds it.
    void Save(HRecordAccessor& acc) const;
    // The byte at 226 + entry: the tables describe no bits there, so nothing changes.
    void SaveSub(HRecordAccessor& acc);

    // Index 0-27; another index reads -1 and is ignored.
    int GetData(int nIndex) const;
    void SetData(int nIndex, int nValue);
    int GetOwnerKind() const { return m_nOwnerKind; }

    // The next value of a grid cell; TRUE when the value changed. A decode slot changes only
    // while its decode entry is in use; the tables and tones are picked, not stepped.
    BOOL StepValue(int nIndex);

private:
    std::array<int, FIELD_COUNT> m_aValue{};
    const HToneSystemOwner* m_pOwner = nullptr;
    int m_nOwnerKind = OWNER_5TONE;
};
