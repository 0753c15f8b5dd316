#pragma once
// Accessor of the channel table: 42-byte records three to a FLASH page, per-channel bit and byte
// arrays kept in EEPROM words (word-swapped), sign-magnitude offsets and the tag character set.
#include "HRecordAccessor.h"

class HChannelAccessor : public HRecordAccessor {
public:
    HChannelAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage);

    // Transform 5: sign-magnitude (the field's top bit is the sign).
    int GetValue(int nIndex) const override;
    void SetValue(int nIndex, int nValue) override;
    // With a plan, the bit-encoded rows are taken straight from their decoded spans.
    void GetValues(int nFirst, int nCount, int* pOut) const override;
    void SetValues(int nFirst, int nCount, const int* pValues) override;
    // Upper-cased; control characters, bytes 0x80-0xFF and the blanked punctuation read as
    // blanks, so a tag always reads as its full width.
    QChar DecodeChar(BYTE byte) const override;
    // The same blanking, case kept.
    BYTE EncodeChar(QChar ch) const override;
    // Plus (record div period) * gap bytes when a gap is set.
    void SelectRecord(int nRecord) override;
    // With word swap the byte found is exchanged with the other byte of its 16-bit word.
    void SelectBitRecord(int nRecord) override;

    // After every nPeriod records the next one starts nGap bytes further; (0, 0) = no gap.
    void SetGap(int nPeriod, int nGap);
    // 1: bit records address the other byte of each 16-bit word; 0: plain.
    void SetWordSwap(int nMode);

protected:
    int m_nGapSize;
    int m_nGapPeriod;
    int m_nWordSwap;
};
