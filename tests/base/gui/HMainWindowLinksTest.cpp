// The main window links: answered by the registered frame, and "none" without one.
#include <gtest/gtest.h>

#include <QWidget>

#include "HMainWindowLinks.h"

namespace {

// Stands in for the main window: it gives fixed answers and records what it is asked, so a test
// can tell that a call was passed through with its arguments.
class FakeFrame : public HMainWindowLinks {
public:
    BYTE image[4] = {};
    QWidget view;
    int nSignalling = 0;
    int nTagRequests = 0;
    int nUpdates = 0;
    std::pair<int, int> lastNew{-1, -1};
    BYTE* GetMainMemory() override { return image; }
    QWidget* GetMainView() override { return &view; }
    BOOL IsAusCbModel() override { return TRUE; }
    int GetSignallingType() override { return nSignalling; }
    void UpdateSignallingType() override
    {
        ++nUpdates;
        // Changes the later answer from 0 to 1, which makes the update visible through the links
        // themselves.
        nSignalling = 1;
    }
    void SetTagColumnRequest(int n) override { nTagRequests += n; }
    BOOL NewImage(int nBand, int nType) override
    {
        lastNew = {nBand, nType};
        return TRUE;
    }
};

}  // namespace

TEST(HMainLinks, WithoutAFrameEveryQuestionIsAnsweredNone)
{
    // The registration is static and shared by all tests, so the empty state is set explicitly.
    HMainLinks::Register(nullptr);
    EXPECT_EQ(HMainLinks::Get(), nullptr);
    EXPECT_EQ(HMainLinks::GetMainMemory(), nullptr);
    EXPECT_EQ(HMainLinks::GetMainView(), nullptr);
    EXPECT_FALSE(HMainLinks::IsAusCbModel());
    // "None" is -1 because 0 is a real answer, as the fake frame gives below.
    EXPECT_EQ(HMainLinks::GetSignallingType(), -1);
    EXPECT_FALSE(HMainLinks::NewImage(2, 0));
    // These two return nothing; without a frame they simply have to come back.
    HMainLinks::UpdateSignallingType();
    HMainLinks::SetTagColumnRequest(TRUE);
}

TEST(HMainLinks, TheRegisteredFrameAnswersUntilItLeaves)
{
    FakeFrame frame;
    HMainLinks::Register(&frame);
    EXPECT_EQ(HMainLinks::GetMainMemory(), frame.image);
    EXPECT_EQ(HMainLinks::GetMainView(), &frame.view);
    EXPECT_TRUE(HMainLinks::IsAusCbModel());
    EXPECT_EQ(HMainLinks::GetSignallingType(), 0);
    HMainLinks::UpdateSignallingType();
    EXPECT_EQ(HMainLinks::GetSignallingType(), 1);
    HMainLinks::SetTagColumnRequest(TRUE);
    EXPECT_EQ(frame.nTagRequests, 1);
    EXPECT_TRUE(HMainLinks::NewImage(3, 1));
    EXPECT_EQ(frame.lastNew, std::make_pair(3, 1));
    // Withdrawn before the frame goes out of scope, so the links do not keep the address of a
    // destroyed object.
    HMainLinks::Register(nullptr);
    EXPECT_FALSE(HMainLinks::IsAusCbModel());
    EXPECT_EQ(frame.nUpdates, 1);
}
