#pragma once
// The 16 tone system entries as the 2-tone system reads them, with the 2-tone decode entries
// their decode slots refer to: a slot can be set only for a decode entry in use.
#include <array>

#include "H2ToneDecodeData.h"
#include "HDataObject.h"
#include "HToneSystemRecord.h"
#include "HTypes.h"

class H2ToneSystemData : public HDataObject, public HToneSystemOwner {
public:
    static constexpr int ENTRY_COUNT = HToneSystemRecord::ENTRY_COUNT;

    H2ToneSystemData();
    ~H2ToneSystemData() override;
    // The records point back at this object.
    H2ToneSystemData(const H2ToneSystemData&) = delete;
    H2ToneSystemData& operator=(const H2ToneSystemData&) = delete;

    void SetDefault();
    // The decode entries, then the 16 systems.
    void Load(const BYTE* pImage);
    // The 16 systems only.
    void Save(BYTE* pImage);

    int GetEntryCount() const { return ENTRY_COUNT; }
    // Entries outside 0-15 read -1 and are ignored.
    int GetData(int nEntry, int nIndex) const;
    void SetData(int nEntry, int nIndex, int nValue);
    BOOL StepValue(int nEntry, int nIndex);

    BOOL IsDecodeEntryUsed(int nEntry) const override;
    const H2ToneDecodeData& GetDecodeData() const { return m_decode; }

private:
    static bool IsEntry(int nEntry) { return nEntry >= 0 && nEntry < ENTRY_COUNT; }

    H2ToneDecodeData m_decode;
    std::array<HToneSystemRecord, ENTRY_COUNT> m_aEntry;
};
