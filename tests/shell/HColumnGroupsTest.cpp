// The column groups of the channel grid: the user's choice, then the radio's rules over it.
#include <gtest/gtest.h>
#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "HColumnGroups.h"
#include "HGlobals.h"
#include "HGridTestImage.h"
#include "HQdFlexgrid.h"

namespace {

// Works on a bare grid with the channel grid's columns. The outcome of each call is read from two
// places that must agree: the hidden columns of the grid and the global g_aItemVisible, which
// keeps the choice for each group.
class HColumnGroupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_grid.SetFixedRows(2);
        m_grid.SetCols(HColumnGroups::COLUMN_COUNT);
        m_grid.SetRows(4);
        // A vote mode left over from another test would make AdjustColumns show the vote column.
        std::fill(std::begin(g_aGroupVoteMode), std::end(g_aGroupVoteMode), 0);
    }

    // Returns the hidden columns as a set, so one comparison catches both a column hidden by
    // mistake and one left visible.
    std::set<int> Hidden() const
    {
        std::set<int> hidden;
        for (int c = 0; c < HColumnGroups::COLUMN_COUNT; ++c)
            if (m_grid.GetColHidden(c))
                hidden.insert(c);
        return hidden;
    }
    void ShowAll()
    {
        for (int c = 0; c < HColumnGroups::COLUMN_COUNT; ++c)
            m_grid.SetColHidden(c, FALSE);
    }

    HGridTestImage::HSavedGlobals m_globals;
    HQdFlexgrid m_grid;
};

}  // namespace

TEST_F(HColumnGroupsTest, EveryColumnButTheFirstBelongsToOneGroup)
{
    EXPECT_EQ(HColumnGroups::GroupOfColumn(0), -1);
    EXPECT_EQ(HColumnGroups::GroupOfColumn(27), -1);
    std::vector<int> columns;
    for (int g = 0; g < HColumnGroups::GROUP_COUNT; ++g) {
        const HColumnGroup* p = HColumnGroups::GetGroup(g);
        for (int c = p->nFirstColumn; c < p->nFirstColumn + p->nColumnCount; ++c) {
            columns.push_back(c);
            EXPECT_EQ(HColumnGroups::GroupOfColumn(c), g);
        }
    }
    std::vector<int> expected(26);
    std::iota(expected.begin(), expected.end(), 1);
    // The columns were gathered in group order, so equality with 1 to 26 proves that the groups
    // follow each other with no gap, overlap or change of order.
    EXPECT_EQ(columns, expected);
    EXPECT_STREQ(HColumnGroups::GetGroup(13)->pszMenuText, "Page/Signal");
    EXPECT_EQ(HColumnGroups::GetGroup(19), nullptr);
}

TEST_F(HColumnGroupsTest, ShowColumnGroupsFollowsTheUserThenVoteAndAusCb)
{
    struct Case {
        const char* name;
        std::vector<int> userHidden;  // groups
        BOOL vote;
        BOOL ausCb;
        std::set<int> hidden;
        int autoVote;
    };
    // Column 12 is shown only with vote, and column 8 only in an AUS CB group, which loses 6, 7, 9
    // and 10 instead. The user's choices add to that: group 3 takes away 4 and 5, group 14 takes
    // away 20 to 22. With group 4 off, an AUS CB group loses column 8 too. The choice for group 7
    // is overwritten by the vote rule, so hiding it has no effect while vote is allowed.
    const Case cases[] = {
        {"plain", {}, FALSE, FALSE, {8, 12}, 0},
        {"vote", {}, TRUE, FALSE, {8}, 1},
        {"vote over the user", {7}, TRUE, FALSE, {8}, 1},
        {"aus cb", {}, FALSE, TRUE, {6, 7, 9, 10, 12}, 0},
        {"no frequency, no clock shift", {3, 14}, FALSE, FALSE, {4, 5, 8, 12, 20, 21, 22}, 0},
        {"aus cb without sub audio", {4}, FALSE, TRUE, {6, 7, 8, 9, 10, 12}, 0},
    };
    for (const Case& c : cases) {
        // ShowColumnGroups writes to item 7 itself, so the choices are reset for each case, and
        // ShowAll does the same for the columns.
        std::fill(std::begin(g_aItemVisible), std::end(g_aItemVisible), 1);
        for (int g : c.userHidden)
            g_aItemVisible[g] = 0;
        HColumnModel model;
        model.bVoteAllowed = c.vote;
        model.bAusCbGroup = c.ausCb;
        ShowAll();
        HColumnGroups::ShowColumnGroups(m_grid, model);
        EXPECT_EQ(Hidden(), c.hidden) << c.name;
        EXPECT_EQ(g_aItemVisible[7], c.autoVote) << c.name;
    }
}

TEST_F(HColumnGroupsTest, ItemMenuFlipsAGroup)
{
    HColumnModel model;
    HColumnGroups::ShowColumnGroups(m_grid, model);
    // The last argument is the state before the click and the result is the state after it: 1
    // hides the group and returns 0, 0 shows it and returns 1.
    EXPECT_EQ(HColumnGroups::SetColumnGroup(m_grid, model, 3, 1), 0);
    EXPECT_TRUE(m_grid.GetColHidden(4));
    EXPECT_TRUE(m_grid.GetColHidden(5));
    EXPECT_EQ(HColumnGroups::SetColumnGroup(m_grid, model, 3, 0), 1);
    EXPECT_FALSE(m_grid.GetColHidden(4));
    EXPECT_FALSE(m_grid.GetColHidden(5));

    // Showing Sub Audio again on the AUS CB group brings back only its Table column.
    model.bAusCbGroup = TRUE;
    EXPECT_EQ(HColumnGroups::SetColumnGroup(m_grid, model, 4, 0), 1);
    EXPECT_EQ(Hidden(), (std::set<int>{6, 7, 9, 10, 12}));
    // A vote not allowed leaves the Auto Vote choice as it was; an allowed one sets it.
    g_aItemVisible[7] = 1;
    // Flipping group 0 applies the vote rule to the whole grid: column 12 goes because vote is not
    // allowed, yet item 7 keeps its 1.
    HColumnGroups::SetColumnGroup(m_grid, model, 0, 1);
    EXPECT_EQ(g_aItemVisible[7], 1);
    EXPECT_TRUE(m_grid.GetColHidden(12));
    g_aItemVisible[7] = 0;
    model.bVoteAllowed = TRUE;
    HColumnGroups::SetColumnGroup(m_grid, model, 0, 0);
    EXPECT_EQ(g_aItemVisible[7], 1);
    EXPECT_FALSE(m_grid.GetColHidden(12));
}

TEST_F(HColumnGroupsTest, AdjustColumnsOnEachModel)
{
    struct Case {
        const char* name;
        int display, unit, product, request;
        std::set<int> hidden;     // among 3, 16, 18, 19, 25, 26
        int tag, encr, moni;      // g_aItemVisible 2, 11, 18 afterwards
        int requestAfter;
    };
    // Column 25 is hidden in each case. Column 16 and item 11 need unit 1, 3, 6 or 777. Column 26
    // and item 18 need unit 1, 3 or 777, or product type 1, so unit 265 with product type 1 still
    // shows column 26. Unit 265 also takes away columns 18 and 19. Without a display TAG stays
    // hidden and the request stays pending at 1.
    const Case cases[] = {
        {"plain", 1, 0, 0, 0, {16, 25, 26}, 1, 0, 0, 0},
        {"no display", 0, 0, 0, 1, {3, 16, 25, 26}, 0, 0, 0, 1},
        {"tag request", 1, 0, 0, 1, {16, 25, 26}, 1, 0, 0, 0},
        {"unit 1", 1, 1, 0, 0, {25}, 1, 1, 1, 0},
        {"unit 3", 1, 3, 0, 0, {25}, 1, 1, 1, 0},
        {"unit 777", 1, 777, 0, 0, {25}, 1, 1, 1, 0},
        {"unit 6", 1, 6, 0, 0, {25, 26}, 1, 1, 0, 0},
        {"unit 265", 1, 265, 0, 0, {16, 18, 19, 25, 26}, 1, 0, 0, 0},
        {"unit 265 with dtmf mobile", 1, 265, 1, 0, {16, 18, 19, 25}, 1, 0, 1, 0},
        {"dtmf mobile", 1, 2, 1, 0, {16, 25}, 1, 0, 1, 0},
        {"handheld", 1, 0, 2, 0, {16, 25, 26}, 1, 0, 0, 0},
    };
    const int watched[] = {3, 16, 18, 19, 25, 26};
    for (const Case& c : cases) {
        std::fill(std::begin(g_aItemVisible), std::end(g_aItemVisible), 1);
        ShowAll();
        m_grid.SetColHidden(3, TRUE);  // the user had hidden TAG
        g_aItemVisible[2] = 0;
        // Only cases with a request or without a display start with TAG hidden. The "tag request"
        // case must therefore bring the column back and use up the request, taking it from 1 to 0.
        if (c.request == 0 && c.display != 0) {
            m_grid.SetColHidden(3, FALSE);
            g_aItemVisible[2] = 1;
        }
        HColumnModel model;
        model.nDisplay = c.display;
        model.nOptionUnit = c.unit;
        model.nProductType = c.product;
        // A copy, because AdjustColumns takes the request by reference and clears it when it has
        // been met.
        int request = c.request;
        HColumnGroups::AdjustColumns(m_grid, model, request);
        std::set<int> hidden;
        for (int col : watched)
            if (m_grid.GetColHidden(col))
                hidden.insert(col);
        EXPECT_EQ(hidden, c.hidden) << c.name;
        EXPECT_EQ(g_aItemVisible[2], c.tag) << c.name;
        EXPECT_EQ(g_aItemVisible[11], c.encr) << c.name;
        EXPECT_EQ(g_aItemVisible[18], c.moni) << c.name;
        EXPECT_EQ(g_aItemVisible[17], 0) << c.name;
        EXPECT_EQ(request, c.requestAfter) << c.name;
    }
}

TEST_F(HColumnGroupsTest, AdjustColumnsShowsTheVoteColumnOfAVoteGroupOnce)
{
    HColumnModel model;
    model.nGroup = 2;
    model.bVoteAllowed = TRUE;
    int request = 0;
    // This mode asks once for the vote column. The first adjustment shows column 12, sets item 7
    // and puts the mode back to 0.
    g_aGroupVoteMode[2] = GROUP_VOTE_MODE_ON;
    g_aItemVisible[7] = 0;
    m_grid.SetColHidden(12, TRUE);
    HColumnGroups::AdjustColumns(m_grid, model, request);
    EXPECT_FALSE(m_grid.GetColHidden(12));
    EXPECT_EQ(g_aItemVisible[7], 1);
    EXPECT_EQ(g_aGroupVoteMode[2], 0);

    // Once shown, the user's choice stands.
    m_grid.SetColHidden(12, TRUE);
    g_aItemVisible[7] = 0;
    // The mode is now 0, so a second adjustment must leave the column hidden even though vote is
    // still allowed.
    HColumnGroups::AdjustColumns(m_grid, model, request);
    EXPECT_TRUE(m_grid.GetColHidden(12));
    EXPECT_EQ(g_aItemVisible[7], 0);

    // Without vote the column goes, whatever the group was loaded as.
    g_aGroupVoteMode[2] = GROUP_VOTE_MODE_ON;
    model.bVoteAllowed = FALSE;
    m_grid.SetColHidden(12, FALSE);
    g_aItemVisible[7] = 1;
    HColumnGroups::AdjustColumns(m_grid, model, request);
    EXPECT_TRUE(m_grid.GetColHidden(12));
    EXPECT_EQ(g_aItemVisible[7], 0);
    // The mode is not used up while vote is refused, so it is still set for a later adjustment.
    EXPECT_EQ(g_aGroupVoteMode[2], GROUP_VOTE_MODE_ON);
}

TEST_F(HColumnGroupsTest, ItemMenuStates)
{
    struct Case { int display, unit, product; std::set<int> disabled; };
    // Items 7 and 17 are disabled in each case. Item 2 needs a display, item 11 is enabled here
    // for units 3, 6 and 777, and item 18 for units 3 and 777 or product type 1. Unit 265 also
    // disables item 13.
    const Case cases[] = {
        {1, 0, 0, {7, 11, 17, 18}},
        {0, 0, 0, {2, 7, 11, 17, 18}},
        {1, 3, 0, {7, 17}},
        {1, 6, 0, {7, 17, 18}},
        {1, 265, 0, {7, 11, 13, 17, 18}},
        {1, 265, 1, {7, 11, 13, 17}},
        {1, 777, 2, {7, 17}},
    };
    for (const Case& c : cases) {
        HColumnModel model;
        model.nDisplay = c.display;
        model.nOptionUnit = c.unit;
        model.nProductType = c.product;
        std::set<int> disabled;
        for (int g = 0; g < HColumnGroups::GROUP_COUNT; ++g)
            if (!HColumnGroups::IsItemEnabled(model, g))
                disabled.insert(g);
        EXPECT_EQ(disabled, c.disabled) << c.display << "/" << c.unit << "/" << c.product;
    }
    g_aItemVisible[5] = 0;
    EXPECT_FALSE(HColumnGroups::IsItemChecked(5));
    EXPECT_TRUE(HColumnGroups::IsItemChecked(6));
    // An index that belongs to no group counts as not checked.
    EXPECT_FALSE(HColumnGroups::IsItemChecked(19));
}
