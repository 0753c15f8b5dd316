#pragma once
// One of the 128 channels: 75 values addressed by item id (0-54 and the tag live in the
// channel's 42-byte record, 56-62 in arrays elsewhere in the image, 63-74 are derived on load
// and split back on save) and the rules that turn the synthesizer fields into frequencies,
// snap typed frequencies to the channel steps, set the clock-shift flags, the tone fields and
// the per-channel tuning values, and advance an item on a grid click.
#include <QString>
#include <array>

#include "HFieldDesc.h"
#include "HTypes.h"

class HChannels;
class HChannelAccessor;
class HFieldAccessor;
class HFieldPlan;

// Channel item ids.
enum HChannelItem : int {
    CH_ANI_MONITOR = 0,
    CH_TX_OFF = 1,             // 1: the channel does not transmit
    CH_VOTE_A = 2,
    CH_POWER_HIGH = 3,         // 0 high, 1 low
    CH_BANDWIDTH = 4,          // 0 narrow, 1 and 2 wide
    CH_POWER_LOW = 5,          // 0-2
    CH_SHIFT_OPT = 6,
    CH_SHIFT_TX = 7,
    CH_SHIFT_RX = 8,
    CH_ARTS = 9,
    CH_TOT = 10,
    CH_BUSY_LOCKOUT = 11,      // 0-2
    CH_RX_STEP = 12,           // step code
    CH_TX_STEP = 13,
    CH_FIELD_14 = 14,
    CH_FLAT_AF = 15,
    CH_EXT_MIC = 16,
    CH_ENC_ON = 17,
    CH_DEC_ON = 18,
    CH_ANI = 19,
    CH_SIG_TYPE = 20,          // 0 none, 1 option, 2 signal, 3 page
    CH_SIG_CODE = 21,
    CH_ENC_DCS = 22,
    CH_ENC_DCS_INV = 23,
    CH_ENC_CODE = 24,          // CTCSS in 0.1 Hz, or the DCS code
    CH_DEC_DCS = 25,
    CH_DEC_DCS_BOTH = 26,
    CH_DEC_DCS_INV = 27,
    CH_DEC_CODE = 28,
    CH_RX_SYNTH_A = 29,        // always written as 1
    CH_RX_COARSE = 30,         // N / 64
    CH_RX_FINE = 31,           // N mod 64
    CH_RX_SYNTH_B = 32,        // always written as 1
    CH_RX_CONTROL = 33,
    CH_RX_TUNING = 34,
    CH_RX_WORD = 35,
    CH_TX_SYNTH_A = 36,
    CH_TX_COARSE = 37,
    CH_TX_FINE = 38,
    CH_TX_SYNTH_B = 39,
    CH_TX_CONTROL = 40,
    CH_TX_TUNING = 41,
    CH_TX_WORD = 42,
    CH_RX_TUNE = 43,
    CH_TX_LOCK = 44,           // tuning values fixed by hand
    CH_RX_TUNE_LOCK = 45,      // receiver-tune value fixed by hand
    CH_ENCRYPTION = 46,        // 0-3
    CH_SQUELCH = 47,
    CH_TX_TUNING_48 = 48,
    CH_TX_TUNING_49 = 49,
    CH_TX_POWER_TUNING = 50,
    CH_TX_DEVIATION_TUNING = 51,
    CH_TX_TUNING_52 = 52,
    CH_TUNING_53 = 53,
    CH_VOTE_B = 54,
    CH_TAG = 55,               // text, 8 characters
    CH_SCAN_B = 56,
    CH_IN_USE = 57,
    CH_SCAN = 58,
    CH_TABLE_DCS = 59,
    CH_TABLE_NUMBER = 60,      // 1-based into the tone tables; 0 none
    CH_TONE_DIVIDER = 61,
    CH_TONE_COUNT = 62,
    CH_RX_FREQUENCY = 63,      // Hz
    CH_TX_FREQUENCY = 64,      // Hz
    CH_RX_CONTROL_A = 65,      // item 33 bits 7-9
    CH_RX_CONTROL_B = 66,      // item 33 bits 10-12
    CH_RX_CONTROL_C = 67,      // item 33 bits 3-6
    CH_TX_CONTROL_A = 68,
    CH_TX_CONTROL_B = 69,
    CH_TX_CONTROL_C = 70,
    CH_ENC_KIND = 71,          // 0 none, 1 CTCSS, 2 DCS
    CH_DEC_KIND = 72,
    CH_TABLE_KIND = 73,
    CH_SIG_NUMBER = 74,        // signalling number shown to the user
    CH_ITEM_COUNT = 75,
};

// Tone kinds of items 71-73.
enum : int {
    TONE_NONE = 0,
    TONE_CTCSS = 1,
    TONE_DCS = 2,
};

// Which side a frequency operation works on.
enum : int {
    FREQ_RX = 0,
    FREQ_TX = 1,
};

class HChannelRecord {
public:
    static constexpr int RECORD_ITEM_COUNT = 55;  // items 0-54 in the 42-byte record
    static constexpr int TABLE_ROWS = 65;         // rows of the channel descriptor table
    static constexpr int DEFAULT_ROWS = 63;       // rows that carry the defaults of items 0-62

    // The channel descriptor table: rows 0-62 are items 0-62 (59 and 60 for even channels),
    // rows 63 and 64 items 59 and 60 of odd channels.
    static const HFieldDesc* DescTable();
    // The descriptor table decoded once, for the accessors that walk all 128 channels.
    static const HFieldPlan& Plan();

    // The number a typed text starts with (blanks skipped; with bCommaAsPoint a comma is read as
    // the decimal point); 0 and *pbNumber false when it starts with none.
    static double ParseDecimal(const QString& strText, bool* pbNumber, bool bCommaAsPoint = true);
    // The octal digits at the start of the first nMaxChars characters (blanks skipped), up to
    // the first other character; nMaxChars below 0 reads the whole text.
    static int ParseOctal(const QString& strText, int nMaxChars);
    // Which tone prefix a typed tone starts with: 0 "-----", 1 "C-", 2 "D-", -1 none. The
    // leading run of the prefix's characters must be the prefix itself.
    static int MatchTonePrefix(const QString& strText);
    // nWidth image bytes through the accessor's character set into strText, reusing its
    // storage: what GetText gives, without building a new string on every load.
    static void DecodeText(const HFieldAccessor& accessor, const BYTE* p, int nWidth, QString& strText);

    HChannelRecord();
    virtual ~HChannelRecord();

    // Items 0-62 from the descriptor defaults (the accessor needs no image), the tag "-Orvane-"
    // for channel 0 and "Chan-%03d" of index + 1 for the others.
    void SetDefault(const HChannelAccessor& accessor, int nIndex, HChannels* pOwner);
    // With the accessor on the channel's record: items 0-54 and the tag, then CalcDerived.
    // Given the tag's bytes, the tag is decoded into the string the record already holds.
    void Load(const HChannelAccessor& accessor, const BYTE* pTag = nullptr);
    // CalcRxTune, CalcTuningValues, CalcToneFields, SplitDerived, then items 0-54 and the tag;
    // the control words and the fixed synthesizer fields go out in their forced form.
    void Save(HChannelAccessor& accessor);

    // The per-channel arrays, through an accessor the channel table has positioned on this
    // channel's element: one bit (items 56, 57, 58), the byte record (59, 60; even channels use
    // the rows after their slot, odd ones the rows before it) and the word record (61, 62).
    void LoadBit(const HChannelAccessor& accessor, int nItem);
    void SaveBit(HChannelAccessor& accessor, int nItem) const;
    void LoadByteRecord(const HChannelAccessor& accessor);
    void SaveByteRecord(HChannelAccessor& accessor) const;
    void LoadWordRecord(const HChannelAccessor& accessor);
    void SaveWordRecord(HChannelAccessor& accessor) const;

    // Copy of the hardware's mobile TX power (0 high, 1 middle), taken on load.
    void SetTxPower(int nTxPower) { m_nTxPower = nTxPower; }
    int GetTxPower() const { return m_nTxPower; }

    // Items 0-74; another item reads -1 and is ignored.
    int GetData(int nItem) const;
    void SetData(int nItem, int nValue);
    // Item 55 only.
    QString GetText(int nItem) const;
    void SetText(int nItem, const QString& strText);
    int GetIndex() const { return m_nIndex; }
    HChannels* GetOwner() const { return m_pOwner; }
    void SetOwner(HChannels* pOwner) { m_pOwner = pOwner; }
    bool IsEnable() const { return m_aValues[CH_IN_USE] != 0; }

    // All 75 values and the tag.
    void CopyFrom(const HChannelRecord& other);
    void ClearAdjustLocks();
    bool IsWide() const;
    bool IsNarrowRequired() const;

    // Stored fields to the values the user sees, and back.
    void CalcDerived();
    void SplitDerived();
    // Hz from the synthesizer fields (the band's default when the side's word is 0).
    int GetFrequency(int nWhich) const;
    // Synthesizer fields from Hz.
    void SetFrequency(int nWhich, int nHz);
    // A typed frequency limited to the range and moved onto a channel step; sets the side's
    // step code and frequency item and returns the frequency.
    int SnapFrequency(int nWhich, int nHz);
    int SetClockShiftOpt(int nHz);
    int SetClockShiftRx(int nHz);
    int SetClockShiftTx(int nHz);
    // Typed tone code for item 24 (encode) or 28 (decode) by the side's tone kind; a decode tone
    // is copied to the encode side.
    void SetToneText(int nCodeItem, const QString& strText);
    // nWhich 1: flips the encode DCS inversion; 0: cycles the decode DCS polarity.
    void ToggleToneOption(int nWhich);
    void CalcRxTune();
    void CalcTuningValues();
    void CalcToneFields();
    // One grid click on the item; false when the item has no rule.
    bool ToggleData(int nItem);
    // The item is fixed on the AUS CB model's group 0.
    bool IsAusCbLocked(int nItem, int nMode) const;

private:
    int Common(int nId) const;
    int Hardware(int nId) const;
    static int StepOf(int nCode, int nStepSet);
    int StepOf(int nCodeItem) const;
    // SetFrequency from the side's frequency item, keeping fields that give it when the new
    // ones would not.
    void StoreFrequency(int nWhich);
    bool NarrowbandForced() const;
    void ApplyNarrowband(bool bNeedWide);
    int& V(int nItem) { return m_aValues[static_cast<std::size_t>(nItem)]; }
    int V(int nItem) const { return m_aValues[static_cast<std::size_t>(nItem)]; }

    HChannels* m_pOwner = nullptr;
    int m_nIndex = 0;
    std::array<int, CH_ITEM_COUNT> m_aValues{};
    QString m_strTag;
    int m_nTxPower = 0;
};
