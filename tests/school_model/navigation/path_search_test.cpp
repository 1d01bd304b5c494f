/*
 * Searches paths on graphs wired by hand with AddConnection and on rooms placed in a school.
 * GetPath returns the nodes from start to end and writes the total into its cost argument, so most
 * tests check the joined names or the length together with that total. Search state such as
 * Visited lives in the nodes themselves, which is why some tests search the same nodes again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school_model/navigation/navigation_logic.h"
#include "support/rules/school_fixture.h"

namespace vh {
namespace {

std::string Names(const std::vector<GraphNode*>& path) { return NavigationLogic::ToStr(path); }

TEST(PathSearch, EqualCostsKeepTheFirstParentFound) {
    GraphNode a("A"), b("B"), c("C"), d("D");
    a.AddConnection(b, 2);
    a.AddConnection(c, 2);
    b.AddConnection(d, 2);
    c.AddConnection(d, 2);
    int32_t cost = 0;
    EXPECT_EQ(Names(NavigationLogic::GetPath(a, d, cost)), "A>B>D");
    EXPECT_EQ(cost, 4);
    // A start that is also the end gives an empty path and cost 0, so an empty result alone does
    // not mean the end is unreachable.
    EXPECT_TRUE(NavigationLogic::GetPath(a, a, cost).empty());
    EXPECT_EQ(cost, 0);
}

TEST(PathSearch, ACheaperRouteFoundLaterWins) {
    GraphNode a("A"), b("B"), c("C"), d("D");
    a.AddConnection(b, 1);
    // C is first priced at 5 straight from A and must be lowered to 1 + 1 = 2 through B, which
    // makes the total to D 3 instead of 6.
    a.AddConnection(c, 5);
    b.AddConnection(c, 1);
    c.AddConnection(d, 1);
    int32_t cost = 0;
    EXPECT_EQ(Names(NavigationLogic::GetPath(a, d, cost)), "A>B>C>D");
    EXPECT_EQ(cost, 3);
}

TEST(PathSearch, AnUnreachableEndGivesNoPathEvenAfterAnEarlierSearchReachedIt) {
    GraphNode x("X"), p("P"), e("E"), y("Y"), z("Z");
    x.AddConnection(p, 1);
    p.AddConnection(e, 1);
    y.AddConnection(z, 1);
    EXPECT_EQ(Names(NavigationLogic::GetPath(x, e)), "X>P>E");
    // Starting at 7 shows that a failed search overwrites the caller's value with 0.
    int32_t cost = 7;
    EXPECT_TRUE(NavigationLogic::GetPath(y, e, cost).empty());
    EXPECT_EQ(cost, 0);
}

TEST(PathSearch, SkippedEdgesAreNotFollowedButTheirNodesAreStillReset) {
    GraphNode a("A"), b("B"), c("C");
    a.AddConnection(b, 1);
    b.AddConnection(c, 1);
    EXPECT_EQ(Names(NavigationLogic::GetPath(a, c)), "A>B>C");
    b.UpdateAllConnectionsState(true);
    EXPECT_TRUE(NavigationLogic::GetPath(a, c).empty());
    EXPECT_FALSE(c.Visited);  // reset by the start's walk through the skipped edge
    b.UpdateAllConnectionsState(false);
    EXPECT_EQ(Names(NavigationLogic::GetPath(a, c)), "A>B>C");
}

TEST(PathSearch, ManyStairColumnsResetInLinearTime) {
    // A grid of 12 floors by 10 stair columns has far more simple paths than nodes.
    std::vector<std::unique_ptr<GraphNode>> nodes;
    for (int i = 0; i < 120; ++i) {
        nodes.push_back(std::make_unique<GraphNode>(std::to_string(i)));
    }
    for (int floor = 0; floor < 12; ++floor) {
        for (int column = 0; column < 10; ++column) {
            GraphNode& node = *nodes[static_cast<std::size_t>(floor * 10 + column)];
            if (column + 1 < 10) {
                node.AddConnection(*nodes[static_cast<std::size_t>(floor * 10 + column + 1)], 2);
            }
            if (floor + 1 < 12) {
                node.AddConnection(*nodes[static_cast<std::size_t>((floor + 1) * 10 + column)], 1);
            }
        }
    }
    int32_t cost = 0;
    // Nine steps sideways at 2 and eleven up at 1 make 20 edges, so 21 nodes and a cost of 18 + 11
    // = 29.
    EXPECT_EQ(NavigationLogic::GetPath(*nodes.front(), *nodes.back(), cost).size(), 21u);
    EXPECT_EQ(cost, 29);
}

class RoomPathTest : public test::SchoolTest {};

TEST_F(RoomPathTest, StepsCostHalfTheWidthsAndAlignedStairsOne) {
    Place(RoomType::Entrance, 0, 0, RoomSize::Small);
    const auto small = Place(RoomType::Rest, 0, 2, RoomSize::Small);
    Place(RoomType::Bank, 0, 4, RoomSize::Medium);
    const auto far = Place(RoomType::Rest, 0, 8, RoomSize::Small);
    const auto stairs = Place(RoomType::Stairs, 0, 10, RoomSize::Small);
    const auto upper = Place(RoomType::Stairs, 1, 10, RoomSize::Small);
    const auto offset = Place(RoomType::Stairs, 1, 12, RoomSize::Small);
    int32_t cost = 0;
    // The rooms are 2, 4 and 2 cells wide, so the steps cost (2 + 4) / 2 + (4 + 2) / 2 = 6.
    EXPECT_EQ(NavigationLogic::GetPath<RoomModelBase>(*small, *far, cost).size(), 3u);
    EXPECT_EQ(cost, 6);
    NavigationLogic::GetPath<RoomModelBase>(*small, *upper, cost);
    EXPECT_EQ(cost, 6 + 2 + 1);
    // These stairs stand on neighbouring floors but at cells 10 and 12, so they are not joined;
    // the 0 means no link, not a free step.
    EXPECT_EQ(RoomModelBase::GetNavigationCost(stairs.get(), offset.get()), 0);
    EXPECT_EQ(Names(NavigationLogic::GetPath(*upper->Node(), *offset->Node())), "Stairs(1,10)>Stairs(1,12)");
    EXPECT_FALSE(stairs->Node()->HasConnectionTo(*offset->Node()));
}

}  // namespace
}  // namespace vh
