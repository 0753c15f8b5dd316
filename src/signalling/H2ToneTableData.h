#pragma once
// The 2-tone tone table: the frequency of each tone number 0-E as entered (tone table 13, in
// 0.1 Hz) and the tone words and decode windows the radio works with (tone table 12), derived
// from the frequencies on every save. The decode band width is the tolerance of the common
// tone values; the tone groups are published presets the dialog can copy in.
#include <array>

#include "HComboItemTable.h"
#include "HDataObject.h"
#include "HToneTableRecord.h"
#include "HTypes.h"

class H2ToneTableData : public HDataObject {
public:
    enum Record : int { RECORD_WORDS = 0, RECORD_FREQUENCIES = 1 };
    static constexpr int RECORD_COUNT = 2;
    // Tone tables 12 and 13 of the image.
    static constexpr int FIRST_TABLE = 12;
    static constexpr int SHOWN_TONES = 15;   // 0-E; F is kept as it is
    static constexpr double MIN_HZ = 288.5;
    static constexpr double MAX_HZ = 3000.0;

    // Item tables.
    enum List : int { LIST_TONE_GROUP = 0, LIST_BAND_WIDTH = 1 };
    static constexpr int LIST_COUNT = 2;
    static constexpr int GROUP_COUNT = 17;
    static constexpr int PRESET_COUNT = 11;
    // Band width position 0-25 stands for a tolerance of 5-30 (0.5 % - 3.0 %).
    static constexpr int BAND_WIDTH_BASE = 5;

    H2ToneTableData();
    ~H2ToneTableData() override;

    void SetDefault();
    void Load(const BYTE* pImage);
    // The common values and the frequencies always; the tone words and decode windows only
    // while the reference is not 0 (they are left as they were otherwise).
    void Save(BYTE* pImage);

    // Record 1 tones 0-15: Hz; other indexes: the stored value.
    double GetFrequency(int nRecord, int nTone) const;
    // Record 1 tones: Hz x 10 with the fraction cut off; record 0 tones: the tone word of the
    // frequency; other indexes: the value with the fraction cut off.
    void SetFrequency(int nRecord, int nTone, double dHz);

    // The common values: reference, tolerance, count unit.
    int GetData(int nIndex) const;
    void SetData(int nIndex, int nValue);
    const HToneTableRecord& GetRecord(int nRecord) const { return m_aRecord[nRecord == 0 ? 0 : 1]; }

    void InitItemTable() override;
    const HComboItemTable* GetItemTable(int nIndex) const;
    const HComboItem* GetItemList(int nIndex) const;

    // Preset tone i (0-10) of a tone group in Hz; 0 = no tone.
    static double GetPreset(int nGroup, int nTone);
    // Hz limited to the table's range; 0 stays 0.
    static double LimitFrequency(double dHz);

private:
    std::array<HToneTableRecord, RECORD_COUNT> m_aRecord;
    std::array<int, HToneTableRecord::COMMON_COUNT> m_aCommon{};
    std::array<const HComboItemTable*, LIST_COUNT> m_apItemTable{};
    std::array<const HComboItem*, LIST_COUNT> m_apItemList{};
};
