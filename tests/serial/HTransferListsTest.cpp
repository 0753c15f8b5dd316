/*
 * Pins the block ranges that each kind of session puts in an HComRequest: EEPROM words and FLASH
 * pages, to read and to write. Each test fills a request through HTransferLists, under chosen
 * conditions or page counts, and compares the four lists with literal tables or checks their
 * bounds. No port or radio takes part. Ranges include both ends, and the comparisons are sensitive
 * to order, so merging, splitting or reordering ranges fails a test even where the same blocks
 * would move.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "HTransferLists.h"

namespace {

using Ranges = std::vector<std::pair<int, int>>;

// Copies the list into a vector of pairs, so that EXPECT_EQ can compare it in order and print both
// sides when they differ. An empty list gives an empty vector.
Ranges RangesOf(const HBlockRanges& ranges)
{
    Ranges out;
    for (int k = 0; k < ranges.GetCount(); ++k)
        out.emplace_back(ranges.GetStart(k), ranges.GetEnd(k));
    return out;
}

TEST(HTransferListsTest, UploadReadsEverythingAndWritesNothing)
{
    for (const BOOL bAusCb : {FALSE, TRUE}) {
        HComRequest request;
        request.m_aEepromWrite.Add(1, 1);  // earlier ranges are replaced
        HTransferLists::FillRequest(HTransferLists::UPLOAD, {bAusCb, TRUE}, request);
        EXPECT_EQ(RangesOf(request.m_aEepromRead), (Ranges{{0, 255}}));
        // FillRequest leaves the end 255 of the channel pages as it stands, so the lists are
        // compared before a session puts the last channel page in its place.
        EXPECT_EQ(RangesOf(request.m_aFlashRead), (Ranges{{0, 7}, {8, 255}, {51, 94}}));
        EXPECT_EQ(request.m_aEepromWrite.GetCount(), 0);
        EXPECT_EQ(request.m_aFlashWrite.GetCount(), 0);
    }
}

TEST(HTransferListsTest, DownloadListsFollowTheModelAndThePowerOnMessage)
{
    struct Case {
        BOOL bAusCb;
        BOOL bOverWrite;
        Ranges flashRead;
        Ranges eepromWriteTail;  // after the seven common ranges
    };
    // Over-write only drops the read of FLASH page 4. The AUS CB flag only changes how words 112
    // to 233 are written: without it words 232 and 233 are left out, with it the ranges 112-210
    // and 211-233 cover them.
    const Case cases[] = {
        {FALSE, FALSE, {{0, 0}, {4, 4}, {92, 94}}, {{112, 216}, {217, 231}, {234, 234}, {252, 252}}},
        {FALSE, TRUE, {{0, 0}, {92, 94}}, {{112, 216}, {217, 231}, {234, 234}, {252, 252}}},
        {TRUE, FALSE, {{0, 0}, {4, 4}, {92, 94}}, {{112, 210}, {211, 233}, {234, 234}, {252, 252}}},
        {TRUE, TRUE, {{0, 0}, {92, 94}}, {{112, 210}, {211, 233}, {234, 234}, {252, 252}}},
    };
    const Ranges common = {{17, 28}, {41, 44}, {57, 60}, {73, 74}, {76, 78}, {80, 87}, {88, 111}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "AUS CB " << c.bAusCb << " over-write " << c.bOverWrite);
        HComRequest request;
        HTransferLists::FillRequest(HTransferLists::DOWNLOAD, {c.bAusCb, c.bOverWrite}, request);
        EXPECT_EQ(RangesOf(request.m_aEepromRead), (Ranges{{0, 255}}));
        EXPECT_EQ(RangesOf(request.m_aFlashRead), c.flashRead);
        Ranges eepromWrite = common;
        eepromWrite.insert(eepromWrite.end(), c.eepromWriteTail.begin(), c.eepromWriteTail.end());
        EXPECT_EQ(RangesOf(request.m_aEepromWrite), eepromWrite);
        // The same in all four cases: page 4 is written even when over-write leaves it out of the
        // reads.
        EXPECT_EQ(RangesOf(request.m_aFlashWrite), (Ranges{{1, 4}, {8, 255}, {53, 89}}));
    }
}

TEST(HTransferListsTest, DownloadNeverWritesTheAdjustmentBlockOrTheMarkerWord)
{
    // The radio keeps its own words 0-16; word 255 is the session's own marker.
    for (const BOOL bAusCb : {FALSE, TRUE}) {
        HComRequest request;
        HTransferLists::FillRequest(HTransferLists::DOWNLOAD, {bAusCb, FALSE}, request);
        for (int k = 0; k < request.m_aEepromWrite.GetCount(); ++k) {
            // Checking the two ends of a range is enough because its words lie between them. The
            // lowest start is 17 and the highest end 252, so both limits hold for either model.
            EXPECT_GT(request.m_aEepromWrite.GetStart(k), 16);
            EXPECT_LT(request.m_aEepromWrite.GetEnd(k), 255);
        }
    }
}

TEST(HTransferListsTest, TheServiceSessionsMoveTheirOwnBlocks)
{
    struct Case {
        const HTransferLists::HTransfer* pTransfer;
        Ranges eepromRead;
        Ranges flashRead;
        Ranges eepromWrite;
        Ranges flashWrite;
    };
    // Empty braces mean that the session must leave that list empty. ALIGN_END and
    // ALIGN_START_FAIL expect the same lists, and CH_FINE_ALIGN_CANCEL moves no block at all.
    const Case cases[] = {
        {&HTransferLists::ALIGN_START,
         {{0, 19}, {22, 28}, {41, 44}, {57, 60}, {74, 74}, {76, 76}, {78, 78}, {80, 111}, {112, 254}},
         {{0, 7}, {8, 255}, {51, 85}, {92, 94}}, {}, {{1, 1}, {3, 3}, {8, 255}}},
        {&HTransferLists::ALIGN_END, {}, {}, {{2, 2}, {3, 17}}, {{1, 1}, {3, 3}, {8, 255}}},
        {&HTransferLists::ALIGN_START_FAIL, {}, {}, {{2, 2}, {3, 17}}, {{1, 1}, {3, 3}, {8, 255}}},
        {&HTransferLists::CH_FINE_ALIGN_START, {{0, 17}, {25, 28}, {41, 44}, {57, 60}, {76, 76}},
         {{0, 1}, {3, 3}, {8, 255}, {92, 94}}, {}, {}},
        {&HTransferLists::CH_FINE_ALIGN_END, {}, {}, {}, {{8, 255}}},
        {&HTransferLists::CH_FINE_ALIGN_CANCEL, {}, {}, {}, {}},
        {&HTransferLists::ADJ_RECOVERY_START, {{0, 28}, {235, 254}}, {{0, 1}, {8, 255}, {92, 94}}, {}, {}},
        {&HTransferLists::MAINTENANCE, {{252, 252}}, {}, {{252, 252}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pTransfer->pszName);
        HComRequest request;
        // A leftover range shows that FillRequest also clears a list for which the transfer has no
        // ranges, as with MAINTENANCE.
        request.m_aFlashWrite.Add(1, 1);
        HTransferLists::FillRequest(*c.pTransfer, {FALSE, FALSE}, request);
        EXPECT_EQ(RangesOf(request.m_aEepromRead), c.eepromRead);
        EXPECT_EQ(RangesOf(request.m_aFlashRead), c.flashRead);
        EXPECT_EQ(RangesOf(request.m_aEepromWrite), c.eepromWrite);
        EXPECT_EQ(RangesOf(request.m_aFlashWrite), c.flashWrite);
    }
}

TEST(HTransferListsTest, TheAusCbUpdateWritesTheDownloadsWordsButNeitherMarkerNorNarrowbandWord)
{
    const Ranges common = {{17, 28}, {41, 44}, {57, 60}, {73, 74}, {76, 78}, {80, 87}, {88, 111}};
    for (const BOOL bAusCb : {FALSE, TRUE}) {
        SCOPED_TRACE(bAusCb);
        HComRequest request;
        HTransferLists::FillRequest(HTransferLists::AUS_CB_UPDATE, {bAusCb, FALSE}, request);
        EXPECT_EQ(RangesOf(request.m_aEepromRead), (Ranges{{0, 255}}));
        EXPECT_EQ(RangesOf(request.m_aFlashRead), (Ranges{{0, 0}, {92, 94}}));
        Ranges words = common;
        // The download's tail without word 252. Both branches name Ranges because a bare braced
        // list can't be an operand of the conditional operator.
        const Ranges tail = bAusCb ? Ranges{{112, 210}, {211, 233}, {234, 234}} : Ranges{{112, 216}, {217, 231}, {234, 234}};
        words.insert(words.end(), tail.begin(), tail.end());
        EXPECT_EQ(RangesOf(request.m_aEepromWrite), words);
        // Here the pages from 8 on have the fixed end 89, where the download has 8-255 and 53-89
        // as separate ranges.
        EXPECT_EQ(RangesOf(request.m_aFlashWrite), (Ranges{{1, 4}, {8, 89}}));
    }
}

TEST(HTransferListsTest, AChannelAllocationReadsOnlyThePagesItAdds)
{
    struct Case {
        int nOldChannels;
        int nNewChannels;
        Ranges flashRead;
    };
    // Three channels share a page and the first page is 8, so the pages read run from 8 + old
    // count to 8 + new count - 1. From 1 to 128 channels the count goes from 1 page to 43, which
    // gives 9 to 50.
    const Case cases[] = {
        {9, 10, {{11, 11}}},     // 3 pages in use, then 4
        {10, 12, {}},            // both 4 pages
        {1, 128, {{9, 50}}},
        {0, 3, {{8, 8}}},
        {40, 20, {}},            // fewer channels read nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nOldChannels << " -> " << c.nNewChannels);
        HComRequest request;
        // This must be gone afterwards: the allocation replaces the whole request, not just its
        // FLASH reads.
        request.m_aEepromRead.Add(0, 255);
        HTransferLists::FillChannelAllocation(HTransferLists::ChannelPagesInUse(c.nOldChannels),
                                              HTransferLists::ChannelPagesInUse(c.nNewChannels), request);
        EXPECT_EQ(RangesOf(request.m_aFlashRead), c.flashRead);
        // Counts can't be negative, so a sum of 0 means that each of the three lists is empty.
        EXPECT_EQ(request.m_aEepromRead.GetCount() + request.m_aEepromWrite.GetCount() + request.m_aFlashWrite.GetCount(), 0);
    }
}

}  // namespace
