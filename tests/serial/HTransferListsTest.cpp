#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "HTransferLists.h"

namespace {

using Ranges = std::vector<std::pair<int, int>>;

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
            EXPECT_GT(request.m_aEepromWrite.GetStart(k), 16);
            EXPECT_LT(request.m_aEepromWrite.GetEnd(k), 255);
        }
    }
}

}  // namespace
