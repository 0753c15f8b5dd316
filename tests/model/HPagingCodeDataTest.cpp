/*
 * The tests check how paging codes are decoded from a record image and encoded back into it. Ten
 * two-byte entries start at byte 866, and the common value sits in the byte right after them, 886.
 * The image tests load an HPagingCodeData from a prepared image, some edit it, and they compare
 * its getters or the saved image with expected values. The remaining tests need no image and cover
 * defaults, item tables and the owner pointers of copied entries.
 */
#include <vector>

#include <gtest/gtest.h>

#include "HPagingCodeData.h"
#include "HRecordTestImage.h"

using namespace HRecordTestImage;

namespace {
constexpr int kCodes = 866;
} // namespace

TEST(PagingCodeData, LoadDecodesStatusActionAndCode)
{
    struct Case {
        BYTE b0, b1;
        int nStatus, nAction;
        const char* pszCode;
        bool bUsed;
    };
    // The first byte holds the status in bits 7-6, the action in bit 5 and the first digit in its
    // low nibble; the second byte holds the other two digits. 0xBE 0xF9 gives status 2, action 1
    // and the nibbles E, F, 9, read as "*#9".
    const Case cases[] = {
        {0xFF, 0xFF, 3, 1, "", false},       // "###" is no code
        {0x41, 0x23, 1, 0, "123", true},
        {0x00, 0x00, 0, 0, "000", true},
        {0xBE, 0xF9, 2, 1, "*#9", true},
        {0x1F, 0xFF, 0, 0, "", false},       // bit 4 belongs to no field
        {0x6F, 0xFE, 1, 1, "##*", true},
        {0x8A, 0xBC, 2, 0, "ABC", true},
    };
    for (const Case& c : cases) {
        // Entries 0 and 9 are the two ends of the table, so a wrong base or stride shows up at
        // byte 866 or at byte 884.
        for (int nEntry : {0, 9}) {
            Image image = Filled(0);
            image[kCodes + 2 * nEntry] = c.b0;
            image[kCodes + 2 * nEntry + 1] = c.b1;
            HPagingCodeData d;
            d.Load(image.data());
            // The cast makes a failure print the byte as a number instead of a character.
            EXPECT_EQ(d.GetData(nEntry, HPagingCodeEntry::STATUS), c.nStatus) << int(c.b0) << " entry " << nEntry;
            EXPECT_EQ(d.GetData(nEntry, HPagingCodeEntry::ACTION), c.nAction) << int(c.b0);
            EXPECT_EQ(d.GetText(nEntry, 0), QString::fromLatin1(c.pszCode)) << int(c.b0);
            EXPECT_EQ(d.IsEntryUsed(nEntry) != FALSE, c.bUsed) << int(c.b0);
            // The neighbouring entry reads its own zero bytes.
            const int nOther = nEntry == 0 ? 1 : 8;
            EXPECT_EQ(d.GetText(nOther, 0), QStringLiteral("000"));
        }
    }
}

TEST(PagingCodeData, SaveEncodesEntriesInPlace)
{
    struct Case {
        BYTE before0, before1;
        int nStatus, nAction;
        const char* pszCode;
        BYTE after0, after1;
    };
    // In the first case status 2 and action 1 give 0xA0, and the first digit 7 makes that 0xA7.
    const Case cases[] = {
        {0x00, 0x00, 2, 1, "7A", 0xA7, 0xA0},     // a short code is padded with digit 0
        {0x00, 0x00, 0, 0, "", 0x0F, 0xFF},       // no code is written as "###"
        {0x10, 0x00, 0, 0, "123", 0x11, 0x23},    // bit 4 is kept
        {0xFF, 0xFF, 1, 0, "*#", 0x5E, 0xF0},
        {0x00, 0x00, 3, 1, "12345", 0xE1, 0x23},  // only three digits are stored
    };
    for (const Case& c : cases) {
        Image image = Filled(0x5A);
        const int p = kCodes + 2 * 4;
        image[p] = c.before0;
        image[p + 1] = c.before1;
        HPagingCodeData d;
        d.Load(image.data());
        d.SetData(4, HPagingCodeEntry::STATUS, c.nStatus);
        d.SetData(4, HPagingCodeEntry::ACTION, c.nAction);
        // The record keeps the text as it was given, so "12345" still reads back in full after
        // Save although just "123" reaches the image.
        d.SetText(4, 0, QString::fromLatin1(c.pszCode));
        Image expected = image;
        expected[p] = c.after0;
        expected[p + 1] = c.after1;
        d.Save(image.data());
        // Comparing the whole image also catches a write outside the two bytes of entry 4.
        EXPECT_EQ(Differences(image, expected), std::vector<int>{}) << c.pszCode;
        // The record keeps the empty code as it was.
        EXPECT_EQ(d.GetText(4, 0), QString::fromLatin1(c.pszCode));
    }
}

// The common value is owned by the DTMF settings: read here, never written.
TEST(PagingCodeData, CommonValueGivesTheExtraDigitAndIsNotWritten)
{
    struct Case {
        BYTE nByte;
        QChar chExtra;
    };
    // Just the low nibble counts: 0xAE gives 14 and '*', 0x0F gives 15 and '#', while 0xFD gives
    // 13, which has no extra digit.
    const Case cases[] = {
        {0xAE, QLatin1Char('*')}, {0x0F, QLatin1Char('#')}, {0x5A, QChar()}, {0x00, QChar()}, {0xFD, QChar()},
    };
    for (const Case& c : cases) {
        Image image = Filled(0);
        image[886] = c.nByte;
        HPagingCodeData d;
        d.Load(image.data());
        EXPECT_EQ(d.GetCommonData(), c.nByte & 0x0F);
        EXPECT_EQ(d.GetExtraDigitChar(), c.chExtra) << int(c.nByte);
        // The byte changes between Load and Save, so a Save that wrote back the loaded value would
        // be noticed.
        image[886] = 0x33;
        d.Save(image.data());
        EXPECT_EQ(image[886], 0x33);
    }
}

TEST(PagingCodeData, DefaultsAndItemTables)
{
    HPagingCodeData d;
    EXPECT_EQ(d.GetCommonData(), 10);
    EXPECT_EQ(d.GetExtraDigitChar(), QChar());
    for (int n = 0; n < HPagingCodeData::ENTRY_COUNT; ++n) {
        EXPECT_EQ(d.GetData(n, HPagingCodeEntry::STATUS), 0);
        EXPECT_EQ(d.GetData(n, HPagingCodeEntry::ACTION), 0);
        // Before a Load the text is one blank, not an empty string.
        EXPECT_EQ(d.GetText(n, 0), QStringLiteral(" "));
        EXPECT_EQ(d.GetEntry(n)->GetOwner(), &d);
    }
    // Entry 10 and column 2 lie just past the end: numbers answer -1, texts an empty string and
    // GetEntry null.
    EXPECT_EQ(d.GetData(10, 0), -1);
    EXPECT_EQ(d.GetData(0, 2), -1);
    EXPECT_EQ(d.GetText(0, 1), QString());
    EXPECT_EQ(d.GetEntry(10), nullptr);
    EXPECT_FALSE(d.IsEntryUsed(-1));

    for (int slot = 0; slot < HPagingCodeData::ITEM_TABLE_COUNT; ++slot) {
        const HComboItemTable* t = d.GetItemTable(slot);
        const HComboItem* items = d.GetItemList(slot);
        ASSERT_NE(t, nullptr);
        ASSERT_NE(items, nullptr);
        EXPECT_EQ(t->nType, 6);
        // Slots below STATUS_ITEM_TABLE carry a two-item list; the slots from there on carry four
        // items whose values equal their index.
        if (slot < HPagingCodeData::STATUS_ITEM_TABLE) {
            ASSERT_EQ(t->nCount, 2) << slot;
            EXPECT_STREQ(items[0].szText, "ENC Only");
            EXPECT_STREQ(items[1].szText, "ENC & DEC");
        } else {
            ASSERT_EQ(t->nCount, 4) << slot;
            const char* texts[] = {"Normal", "Alarm", "Stun", "Kill"};
            for (int k = 0; k < 4; ++k) {
                EXPECT_STREQ(items[k].szText, texts[k]);
                EXPECT_EQ(items[k].nValue, k);
            }
        }
    }
    EXPECT_EQ(d.GetItemTable(20), nullptr);
    EXPECT_EQ(d.GetItemList(-1), nullptr);
}

TEST(PagingCodeData, CopiesOwnTheirEntries)
{
    HPagingCodeData a;
    a.SetText(2, 0, QStringLiteral("456"));
    HPagingCodeData b(a);
    EXPECT_EQ(b.GetText(2, 0), QStringLiteral("456"));
    // An entry points back at its record, so a copy has to redirect that pointer; a plain member
    // copy would leave it at a.
    EXPECT_EQ(b.GetEntry(2)->GetOwner(), &b);
    EXPECT_NE(b.GetItemTable(3), nullptr);
    HPagingCodeData c;
    // Assignment replaces entries that c already has, so it is checked apart from the copy
    // constructor.
    c = a;
    EXPECT_EQ(c.GetEntry(9)->GetOwner(), &c);
    EXPECT_EQ(c.GetText(2, 0), QStringLiteral("456"));
}

TEST(PagingCodeData, LoadSaveKeepsNoisyImages)
{
    for (unsigned nSeed : {31u, 32u, 33u}) {
        const Image original = Noisy(nSeed);
        Image image = original;
        // Nothing is edited between Load and Save, so any byte that differs afterwards was changed
        // by the round trip itself.
        HPagingCodeData d;
        d.Load(image.data());
        d.Save(image.data());
        EXPECT_EQ(Differences(image, original), std::vector<int>{}) << "seed " << nSeed;
    }
}
