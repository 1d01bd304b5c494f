// A room's node graph: lookups, connection costs, the path search with its cache, units standing on nodes, and the
// scene layers templates name.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node_attributes.h"
#include "school_client/rooms/node_model.h"
#include "school_client/rooms/nodes_container_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/views/scene_layers.h"

namespace vh {
namespace {

using T = RoomObjectType;

std::vector<uint8_t> Ids(const std::vector<NodeModel*>& path) {
    std::vector<uint8_t> ids;
    for (const NodeModel* node : path) {
        ids.push_back(node->Id());
    }
    return ids;
}

int32_t CostBetween(const NodeModel& a, const NodeModel& b) {
    for (const Edge& edge : a.Node()->Connections) {
        if (edge.ConnectedNode.Get() == b.Node().get()) {
            return edge.Cost;
        }
    }
    return -1;
}

/// Left edge 1 - job place 3 - job place 4 - right edge 2 along the floor, the front spot 0 in front of the middle,
/// linked to both edges, and a queue place 5 hanging off the right edge.
class NodeGraph : public ::testing::Test {
protected:
    NodeGraph() {
        Add(0, {0.0f, 0.0f, -1.0f}, T::FrontFace, Direction::Up, 0, {1, 2});
        Add(1, {-1.0f, 0.0f, 0.0f}, T::Navigation, Direction::Left, 0, {3, 0});
        Add(2, {1.0f, 0.0f, 0.0f}, T::Navigation, Direction::Right, 1, {});
        Add(3, {-0.5f, 0.0f, 0.0f}, T::Environment, Direction::None, 0, {4});
        // 0.375 from its neighbours: 37.5 rounds to 38, the even neighbour.
        Add(4, {-0.125f, 0.0f, 0.0f}, T::Environment, Direction::None, 1, {2, 3});
        Add(5, {1.0f, 0.0f, 0.25f + 0.125f}, T::QueuePlace, Direction::None, 0, {2, 9});
    }

    void Add(uint8_t id, glm::vec3 position, T type, Direction direction, uint8_t index, std::vector<uint8_t> links) {
        auto node = std::make_shared<NodeModel>(id, position, type, direction, characters::AnimationType::None, index);
        for (uint8_t link : links) {
            node->AddLink(link);
        }
        nodes.Add(std::move(node));
    }
    NodeModel& N(uint8_t id) { return *nodes[id]; }

    NodesContainerModel nodes;
};

TEST_F(NodeGraph, FindsNodesByIdByDirectionAndByIndex) {
    EXPECT_EQ(nodes.Find(T::Navigation, Direction::Left), &N(1));
    EXPECT_EQ(nodes.Find(T::Navigation, Direction::Right), &N(2));
    // The front spot is looked up without a direction, whatever it was authored with.
    EXPECT_EQ(nodes.Find(T::FrontFace, Direction::None), &N(0));
    EXPECT_EQ(nodes.Find(T::Navigation, Direction::Up), nullptr);
    EXPECT_EQ(nodes.Find(T::Environment, 1), &N(4));
    EXPECT_EQ(nodes.Find(T::Environment, 2), nullptr);
    EXPECT_EQ(nodes[7], nullptr);
    EXPECT_EQ(N(2).Name(), "Navigation 1(Right) node");
}

TEST_F(NodeGraph, RefusesASecondNodeWithATakenId) {
    EXPECT_EQ(nodes.Add(std::make_shared<NodeModel>(3, glm::vec3(0.0f), T::Free, Direction::None,
                                                    characters::AnimationType::None, 0)),
              nullptr);
    EXPECT_EQ(nodes[3]->Type(), T::Environment);
    EXPECT_EQ(nodes.Nodes().size(), 6u);
}

TEST_F(NodeGraph, ConnectsBothWaysAtHundredthsOfTheDistanceAndAThousandThroughTheFront) {
    nodes.UpdateConnections();
    struct Case {
        uint8_t a, b;
        int32_t cost;
    };
    for (const Case& c : std::vector<Case>{
             {1, 3, 50},    // linked from 1 only, joined both ways
             {3, 4, 38},    // 37.5 to the even neighbour
             {4, 2, 112},   // 112.5 to the even neighbour
             {2, 5, 38},    // linked from 5 only
             {0, 1, 1000},  // anything touching the front spot
             {0, 2, 1000},
             {3, 2, -1},  // never linked
         }) {
        SCOPED_TRACE(::testing::Message() << int(c.a) << "-" << int(c.b));
        EXPECT_EQ(CostBetween(N(c.a), N(c.b)), c.cost);
        EXPECT_EQ(CostBetween(N(c.b), N(c.a)), c.cost);
    }
    // The link to id 9 names no node and is skipped; node 5 joins only the right edge.
    EXPECT_EQ(N(5).Node()->Connections.size(), 1u);
    EXPECT_EQ(nodes.EnvironmentNodes(), (std::vector<NodeModel*>{&N(3), &N(4)}));
}

TEST_F(NodeGraph, WalksAlongTheFloorAndThroughTheFrontOnlyWhenNothingElseLeadsOn) {
    EXPECT_EQ(Ids(nodes.GetPath(N(1), N(5))), (std::vector<uint8_t>{1, 3, 4, 2, 5}));

    const auto copy = nodes.Clone();
    NodesContainerModel& graph = *copy;
    graph.UpdateConnections();
    // With the job places cut off, the walk goes round by the front spot.
    graph[3]->Node()->UpdateAllConnectionsState(true);
    EXPECT_EQ(Ids(graph.GetPath(*graph[1], *graph[2])), (std::vector<uint8_t>{1, 0, 2}));
    graph[1]->Node()->UpdateAllConnectionsState(true);
    EXPECT_TRUE(graph.GetPath(*graph[1], *graph[5]).empty());
    EXPECT_EQ(graph.CachedPathsCount(), 2u) << "a walk that found nothing is not kept";
}

TEST_F(NodeGraph, KeepsEachFoundPathForBothDirections) {
    const auto there = nodes.GetPath(N(1), N(2));
    ASSERT_EQ(Ids(there), (std::vector<uint8_t>{1, 3, 4, 2}));
    EXPECT_EQ(nodes.CachedPathsCount(), 2u);
    // Cut the floor: a fresh search would now go round by the front; the way back is the kept one reversed.
    N(4).Node()->UpdateAllConnectionsState(true);
    EXPECT_EQ(Ids(nodes.GetPath(N(2), N(1))), (std::vector<uint8_t>{2, 4, 3, 1}));
    EXPECT_EQ(Ids(nodes.GetPath(N(1), N(2))), Ids(there));

    EXPECT_TRUE(nodes.GetPath(N(3), N(3)).empty());
    EXPECT_EQ(nodes.CachedPathsCount(), 2u);
}

TEST_F(NodeGraph, ClonesAreLayoutsOfTheirOwn) {
    nodes.UpdateConnections();
    MetaUnitModel unit;
    N(3).AddUnit(unit);

    const auto copy = nodes.Clone();
    ASSERT_EQ(copy->Nodes().size(), nodes.Nodes().size());
    for (std::size_t i = 0; i < copy->Nodes().size(); ++i) {
        const NodeModel& a = *nodes.Nodes()[i];
        const NodeModel& b = *copy->Nodes()[i];
        EXPECT_NE(&a, &b);
        EXPECT_EQ(b.Id(), a.Id());
        EXPECT_EQ(b.Position(), a.Position());
        EXPECT_EQ(b.LinkedNodes(), a.LinkedNodes());
        EXPECT_EQ(b.Node(), nullptr);
    }
    EXPECT_TRUE((*copy)[3]->CurrentUnits().empty());
    EXPECT_FALSE(copy->ConnectionsCreated());

    copy->SetRoomPosition({10.0f, 2.0f, 0.0f});
    EXPECT_EQ((*copy)[2]->GlobalPosition(), glm::vec3(11.0f, 2.0f, 0.0f));
    EXPECT_EQ(N(2).GlobalPosition(), glm::vec3(1.0f, 0.0f, 0.0f));
}

TEST_F(NodeGraph, RaisesItsEventsOnlyWhenTheUnitsOnItChange) {
    NodeModel& node = N(3);
    std::vector<std::string> events;
    node.UnitAdded.Connect([&] { events.push_back("added"); });
    node.BecameEmpty.Connect([&] { events.push_back("empty"); });
    node.StateChanged.Connect([&] { events.push_back("changed"); });
    MetaUnitModel first;
    MetaUnitModel second;

    node.AddUnit(first);
    node.AddUnit(first);
    node.AddUnit(second);
    EXPECT_EQ(events, (std::vector<std::string>{"added", "changed", "added", "changed"}));
    EXPECT_EQ(node.CurrentUnits().size(), 2u);

    events.clear();
    node.RemoveUnit(first);
    node.RemoveUnit(first);
    EXPECT_TRUE(events.empty());
    node.RemoveUnit(second);
    EXPECT_EQ(events, (std::vector<std::string>{"empty", "changed"}));
}

TEST(SceneLayers, TemplatesNameTheTouchLayers) {
    DefineSceneLayers();
    EXPECT_EQ(NodeAttributes::LayerByName("ROOMS_LAYER"), std::optional<uint8_t>(9));
    EXPECT_EQ(NodeAttributes::LayerByName("ITEMS_LAYER"), std::optional<uint8_t>(10));
    EXPECT_EQ(ROOMS_LAYER, 512u);
    EXPECT_EQ(ITEMS_LAYER, 1024u);
}

}  // namespace
}  // namespace vh
