#pragma once
// The 16 system entries of the 5-tone system (10 bytes each from image byte 7325) with the
// decode entries their decode slots refer to: a slot can be set only for a decode entry that
// has a code.
#include <array>

#include "H5ToneDecodeData.h"
#include "HToneSystemRecord.h"
#include "HTypes.h"

class H5ToneSystemData : public HToneSystemOwner {
public:
    static constexpr int ENTRY_COUNT = HToneSystemRecord::ENTRY_COUNT;

    H5ToneSystemData();
    ~H5ToneSystemData() override;
    // The records point back at their owner.
    H5ToneSystemData(const H5ToneSystemData&) = delete;
    H5ToneSystemData& operator=(const H5ToneSystemData&) = delete;

    void SetDefault();
    // The decode entries, then the 16 records.
    void Load(const BYTE* pImage);
    // The 16 records (and their second bytes); the decode entries are not written here.
    void Save(BYTE* pImage);

    // Entries 0-15; another entry reads -1 and is ignored.
    int GetData(int nEntry, int nIndex) const;
    void SetData(int nEntry, int nIndex, int nValue);
    BOOL StepValue(int nEntry, int nIndex);
    int GetEntryCount() const { return ENTRY_COUNT; }

    BOOL IsDecodeEntryUsed(int nEntry) const override;
    H5ToneDecodeData& GetDecodeData() { return m_decode; }

private:
    static bool IsEntry(int nEntry) { return nEntry >= 0 && nEntry < ENTRY_COUNT; }

    H5ToneDecodeData m_decode;
    std::array<HToneSystemRecord, ENTRY_COUNT> m_aEntry;
};
