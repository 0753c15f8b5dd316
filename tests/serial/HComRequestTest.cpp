/*
 * Checks the request object on its own, without opening a port: its starting values, its memory of
 * the previous speed, the block ranges it carries and its deletion through the base type. The
 * range test works on HBlockRanges directly, the type of the request's four read and write lists.
 */
#include <gtest/gtest.h>
#include "HComRequest.h"

namespace {

TEST(HComRequestTest, AFreshRequestCarriesTheRadioLineAndTheConfiguredPortType)
{
    // The port type is taken at construction. Setting the global back to 0 before the checks shows
    // that the request keeps its own value, and leaves the default for later tests.
    g_nPortType = 1;
    HComRequest request;
    g_nPortType = 0;
    EXPECT_EQ(request.m_nObjectType, EVENT_OBJECT_COM_REQUEST);
    EXPECT_EQ(request.m_nEvent, 0);
    EXPECT_EQ(request.m_nPortType, 1);
    EXPECT_EQ(request.m_nByteSize, 8);
    EXPECT_EQ(request.m_nStopBits, 2);
    EXPECT_EQ(request.m_nParity, 0);
    EXPECT_EQ(request.m_nBaudRate, 9600);
    EXPECT_EQ(request.m_nSavedBaudRate, 9600);
    EXPECT_EQ(request.m_nPortNo, 1);
    EXPECT_EQ(request.m_nNoEcho, 0);
    EXPECT_EQ(request.m_pWorkBuffer, nullptr);
    EXPECT_EQ(request.m_pImage, nullptr);
    EXPECT_TRUE(request.m_strStatus.isEmpty());
    for (const HBlockRanges* pList : {&request.m_aEepromRead, &request.m_aFlashRead, &request.m_aEepromWrite, &request.m_aFlashWrite})
        EXPECT_EQ(pList->GetCount(), 0);
    EXPECT_EQ(HEventData().m_nObjectType, EVENT_OBJECT_PLAIN);
}

TEST(HComRequestTest, SetBaudRateKeepsTheSpeedBefore)
{
    HComRequest request;
    request.SetBaudRate(19200);
    EXPECT_EQ(request.m_nBaudRate, 19200);
    EXPECT_EQ(request.m_nSavedBaudRate, 9600);
    // Only one earlier speed is kept: after 9600, 19200 and 38400 the saved one is 19200.
    request.SetBaudRate(38400);
    EXPECT_EQ(request.m_nBaudRate, 38400);
    EXPECT_EQ(request.m_nSavedBaudRate, 19200);
}

TEST(HComRequestTest, AnOpenFlashEndReachesTheLastChannelPage)
{
    struct Range {
        BYTE nStart;
        BYTE nEnd;
    };
    struct Case {
        const char* pszWhat;
        std::vector<Range> aRanges;
        int nChannelPages;
        int nMinimumEnd;
        std::vector<Range> aResolved;
        int nBlocks;
    };
    // An end of 255 is open and becomes 8 plus the channel pages, or the minimum if that is
    // higher: 2 pages give 10, while 3 pages with minimum 13 give 13, not 11. Ends are inclusive,
    // so the first case has 8 + 3 + 44 = 55 blocks. Overlapping ranges are counted twice, and a
    // range that ends before it starts counts as 0.
    const Case cases[] = {
        {"upload lists, 7 channels", {{0, 7}, {8, 255}, {51, 94}}, 2, 0, {{0, 7}, {8, 10}, {51, 94}}, 55},
        {"4 channels", {{8, 255}}, 1, 0, {{8, 9}}, 2},
        {"no channel", {{8, 255}}, 0, 0, {{8, 8}}, 1},
        {"128 channels", {{8, 255}}, 42, 0, {{8, 50}}, 43},
        {"alignment minimum", {{8, 255}}, 0, 13, {{8, 13}}, 6},
        {"minimum only for open ends", {{8, 9}, {8, 255}}, 3, 13, {{8, 9}, {8, 13}}, 8},
        {"end before start moves nothing", {{10, 5}, {0, 0}}, 0, 0, {{10, 5}, {0, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        HBlockRanges ranges;
        for (const Range& r : c.aRanges)
            ranges.Add(r.nStart, r.nEnd);
        ranges.ResolveLastChannelPage(c.nChannelPages, c.nMinimumEnd);
        ASSERT_EQ(ranges.GetCount(), static_cast<int>(c.aResolved.size()));
        for (int k = 0; k < ranges.GetCount(); ++k) {
            EXPECT_EQ(ranges.GetStart(k), c.aResolved[static_cast<size_t>(k)].nStart) << "range " << k;
            EXPECT_EQ(ranges.GetEnd(k), c.aResolved[static_cast<size_t>(k)].nEnd) << "range " << k;
        }
        EXPECT_EQ(ranges.GetBlockCount(), c.nBlocks);
    }
}

TEST(HComRequestTest, DeletingThroughTheEventViewRunsTheRequestsDestructor)
{
    // The status text shares its data with our copy until the request's destructor runs.
    const QString strStatus = QStringLiteral("Upload Complete!%1").arg(1);
    std::vector<BYTE> aWork(MEMORY_IMAGE_SIZE, 0x5A);
    auto* pRequest = new HComRequest;
    pRequest->m_strStatus = strStatus;
    pRequest->m_pWorkBuffer = aWork.data();
    // Proves that the text is shared at this point. Without it, the check after the deletion could
    // pass even if the destructor never ran.
    ASSERT_FALSE(strStatus.isDetached());
    HEventData* pEvent = pRequest;
    DeleteEventData(pEvent);
    EXPECT_TRUE(strStatus.isDetached());
    EXPECT_EQ(aWork[MEMORY_IMAGE_SIZE - 1], 0x5A);  // the caller's buffer is left alone
    // A plain event and a null pointer must be accepted too; these calls pass by returning
    // normally.
    DeleteEventData(new HEventData);
    DeleteEventData(nullptr);
}

}  // namespace
