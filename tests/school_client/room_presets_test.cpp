// Room presets as rooms read them: which node layout a room of a size gets, and that every room walks a copy of
// its own.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/room_models_presets.h"
#include "presentation/settings/game_settings.h"
#include "presentation/settings/meta_settings.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client_fixture.h"

namespace vh {
namespace {

std::shared_ptr<NodesContainerModel> Layout(RoomSize size, uint8_t level, uint8_t nodeCount) {
    auto nodes = std::make_shared<NodesContainerModel>(size, level);
    for (uint8_t id = 0; id < nodeCount; ++id) {
        auto node = std::make_shared<NodeModel>(id, glm::vec3(0.5f * id, 0.0f, 0.0f), RoomObjectType::Environment,
                                                Direction::None, characters::AnimationType::None, id);
        if (id > 0) {
            node->AddLink(id - 1);
        }
        nodes->Add(std::move(node));
    }
    return nodes;
}

TEST(RoomPresetLayouts, ChooseBySizeAndFallBackToACopyOrAnEmptyLayout) {
    RoomModelPreset preset(RoomType::Bank);
    const auto small = Layout(RoomSize::Small, 1, 3);
    const auto medium0 = Layout(RoomSize::Medium, 0, 2);
    const auto large4 = Layout(RoomSize::Large, 4, 4);
    for (const auto& layout : {small, medium0, large4}) {
        preset.AddNodes(layout);
    }

    // Every level walks the level-1 layout; uncloned, it is the preset's own.
    EXPECT_EQ(preset.GetNodes(RoomSize::Small, 3, false), small);
    const auto smallCopy = preset.GetNodes(RoomSize::Small, 1, true);
    EXPECT_NE(smallCopy, small);
    EXPECT_EQ(smallCopy->Nodes().size(), 3u);

    // No level-1 layout: a copy of the level-0 one, or else of any of the size, tagged for level 1.
    const auto medium = preset.GetNodes(RoomSize::Medium, 2, true);
    EXPECT_NE(medium, medium0);
    EXPECT_EQ(medium->Nodes().size(), 2u);
    EXPECT_EQ(medium->RoomLevel(), 1);
    EXPECT_EQ(medium->GetRoomSize(), RoomSize::Medium);
    EXPECT_EQ(preset.NodesContainers().size(), 3u) << "a cloned request leaves the preset as it was";
    const auto large = preset.GetNodes(RoomSize::Large, 1, false);
    EXPECT_EQ(large->Nodes().size(), 4u);
    EXPECT_EQ(preset.NodesContainers().size(), 4u) << "an uncloned request keeps the copy as the size's layout";
    EXPECT_EQ(preset.GetNodes(RoomSize::Large, 1, false), large);

    // A size with no layout at all gets an empty one, kept in the preset.
    const auto tiny = preset.GetNodes(RoomSize::Tiny, 1, true);
    EXPECT_TRUE(tiny->Nodes().empty());
    EXPECT_EQ(preset.NodesContainers().size(), 5u);
    EXPECT_EQ(preset.NodesContainers().back()->GetRoomSize(), RoomSize::Tiny);
}

class RoomNodes : public test::SchoolClientTest {
protected:
    ~RoomNodes() override { GameResources::Reset(); }
};

TEST_F(RoomNodes, TwoRoomsOfOneTypeAndSizeWalkCopiesOfTheirOwn) {
    auto resources = std::make_unique<GameResources>();
    bool created = false;
    // The balance clamps a room to its type's sizes, so every size has the layout.
    const auto bank = resources->roomPresets.GetRoomPreset(RoomType::Bank, true, created);
    for (RoomSize size : {RoomSize::Small, RoomSize::Medium, RoomSize::Large}) {
        bank->AddNodes(Layout(size, 1, 3));
    }
    GameResources::Use(std::move(resources));

    RoomModel first(RoomType::Bank, 1, 2, RoomSize::Small, 1);
    RoomModel second(RoomType::Bank, 2, 4, RoomSize::Small, 2);
    ASSERT_EQ(first.InnerNodes->Nodes().size(), 3u);
    ASSERT_EQ(second.InnerNodes->Nodes().size(), 3u);
    NodeModel& node = *(*first.InnerNodes)[1];
    EXPECT_EQ(node.Room().Get(), &first);
    EXPECT_EQ(node.GlobalPosition(), first.Position + glm::vec3(0.5f, 0.0f, 0.0f));
    EXPECT_EQ(first.InnerNodes->EnvironmentNodes().size(), 3u) << "connections are built at once";
    EXPECT_EQ(first.InnerNodes->GetPath(*(*first.InnerNodes)[0], *(*first.InnerNodes)[2]).size(), 3u);

    MetaUnitModel unit;
    node.AddUnit(unit);
    EXPECT_TRUE((*second.InnerNodes)[1]->CurrentUnits().empty());
    EXPECT_EQ((*second.InnerNodes)[1]->Room().Get(), &second);

    // A type without a preset has no nodes.
    RoomModel stairs(RoomType::Stairs, 0, 0, RoomSize::Small, 1);
    EXPECT_TRUE(stairs.InnerNodes->Nodes().empty());
}

}  // namespace
}  // namespace vh
