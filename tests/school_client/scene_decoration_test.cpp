// The building's shell follows its rooms: the shipped decoration template over a building of the rules, built and
// taken down room by room.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/template_library.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/settings/game_settings.h"
#include "school_client/views/decoration/scene_decoration_view.h"
#include "school_client/views/decoration/tower_clock.h"
#include "support/rules/log_capture.h"
#include "support/rules/school_fixture.h"

namespace vh {
namespace {

using Parts = std::vector<std::string>;

class SceneDecoration : public test::SchoolTest {
protected:
    SceneDecoration() {
        GameSettings::SetFolder(std::string(VH_SOURCE_DIR) + "/assets/settings");
        Prefabs::Install(&world, &templates);
        Prefabs::Init(std::string(VH_SOURCE_DIR) + "/assets/catalogue");
        root = &world.CreateRoot("Meta");
    }
    ~SceneDecoration() override {
        Prefabs::Reset();
        GameSettings::Reset();
    }

    /// Builds a room of a type that comes Small or Medium, as the build mode does, which the decoration hears of.
    void Build(int floor, int cell, RoomSize size = RoomSize::Small) {
        building.BuildRoom(RoomType::GoldMine, static_cast<int8_t>(floor), static_cast<uint8_t>(cell), size, 1, false);
    }
    void Remove(int floor, int cell) { building.DestroyRoom(floor, cell, true); }

    [[nodiscard]] Parts PartsAt(int floor, int cell) const {
        Parts names;
        const SceneDecorationCellView* view = decoration->GetCell(floor, cell);
        if (view == nullptr) {
            return {"no block"};
        }
        for (const auto& part : view->Parts()) {
            names.push_back(part ? part->Name() : "gone");
        }
        return names;
    }

    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
    test::LogCapture log;
    Node* root = nullptr;
    SceneDecorationView* decoration = nullptr;
};

const Parts kLone{"Roof", "LeftConnector", "LeftCorner", "RightWall", "RightConnector", "RightCorner"};

TEST_F(SceneDecoration, ALoneRoomAtTheOriginHasARoofARightWallAndBothEndsButNoLeftWall) {
    Build(0, 0);
    decoration = SceneDecorationView::ShowFor(*root, building);
    ASSERT_NE(decoration, nullptr);
    EXPECT_EQ(decoration->DecorationSkin(), DecorationAssetSkin::Default);
    ASSERT_EQ(decoration->Cells().size(), 1u);
    EXPECT_EQ(PartsAt(0, 0), kLone);
    EXPECT_EQ(decoration->GetCell(0, 0)->GetNode().Name(), "Decoration (0, 0)");
    // Each part is a live copy under its block, not the switched-off template.
    for (const auto& part : decoration->GetCell(0, 0)->Parts()) {
        EXPECT_TRUE(part->ActiveInHierarchy());
        EXPECT_EQ(part->Parent(), &decoration->GetCell(0, 0)->GetNode());
    }
    // A second showing redraws the same decoration.
    EXPECT_EQ(SceneDecorationView::ShowFor(*root, building), decoration);
    EXPECT_EQ(decoration->Cells().size(), 1u);
}

TEST_F(SceneDecoration, NeighboursTakeAwayTheWallsAndRoofsTheyCoverAndGiveThemBackWhenRemoved) {
    Build(0, 0);
    decoration = SceneDecorationView::ShowFor(*root, building);

    Build(0, 2);  // to the right: the first room's right end goes, the new block takes the building's right end
    EXPECT_EQ(PartsAt(0, 0), (Parts{"Roof", "LeftConnector", "LeftCorner", "RightConnector"}));
    EXPECT_EQ(PartsAt(0, 2), (Parts{"Roof", "LeftConnector", "RightWall", "RightConnector", "RightCorner"}));
    const glm::vec3 placed = decoration->GetCell(0, 2)->GetNode().LocalPosition();
    EXPECT_FLOAT_EQ(placed.x, 2.6f);
    EXPECT_FLOAT_EQ(placed.y, 0.0f);

    Build(1, 0);  // on top: the roof below goes, and the lower right block's connector with it
    EXPECT_EQ(PartsAt(0, 0), Parts{});
    EXPECT_EQ(PartsAt(0, 2), (Parts{"Roof", "RightWall", "RightConnector", "RightCorner"}));
    EXPECT_FLOAT_EQ(decoration->GetCell(1, 0)->GetNode().LocalPosition().y, 1.96f);

    Build(0, 4);
    EXPECT_EQ(PartsAt(0, 2), (Parts{"Roof", "RightConnector"}));
    Remove(0, 2);  // the room in the middle: both neighbours get their walls back
    EXPECT_EQ(PartsAt(0, 2), Parts{"no block"});
    EXPECT_EQ(PartsAt(0, 0), (Parts{"RightWall"}));
    EXPECT_EQ(PartsAt(0, 4),
              (Parts{"Roof", "LeftWall", "LeftConnector", "LeftCorner", "RightWall", "RightConnector", "RightCorner"}));
    EXPECT_EQ(log.CountStartingWith("[Error]") + log.CountStartingWith("[Warning]"), 0u);
}

TEST_F(SceneDecoration, AWideRoomHasABlockForEveryTwoCellsAndRefreshesAroundTheHalfItTouches) {
    Build(0, 0, RoomSize::Medium);
    decoration = SceneDecorationView::ShowFor(*root, building);
    EXPECT_EQ(decoration->Cells().size(), 2u);
    EXPECT_EQ(PartsAt(0, 0), (Parts{"Roof", "LeftConnector", "LeftCorner", "RightConnector"}));
    EXPECT_EQ(PartsAt(0, 2), (Parts{"Roof", "LeftConnector", "RightWall", "RightConnector", "RightCorner"}));
    Build(1, 2);  // above the right half only
    EXPECT_EQ(PartsAt(0, 0), (Parts{"Roof", "LeftConnector", "LeftCorner"}));
    EXPECT_EQ(PartsAt(0, 2), (Parts{"RightWall"}));
}

TEST_F(SceneDecoration, ARoomBuiltOverEmptyCellsStandsWithNoWallInsideIt) {
    // A new school's row of empty cells, two blocks of it taken by one wide room, as the build menu does.
    for (const int cell : {0, 2, 4}) {
        building.BuildRoom(RoomType::Empty, 0, static_cast<uint8_t>(cell), RoomSize::Small, 1, false);
    }
    decoration = SceneDecorationView::ShowFor(*root, building);
    building.BuildRoom(RoomType::GoldMine, 0, 0, RoomSize::Medium, 0, false);
    world.FlushDestroyed();

    EXPECT_EQ(PartsAt(0, 0), (Parts{"Roof", "LeftConnector", "LeftCorner", "RightConnector"}));
    EXPECT_EQ(PartsAt(0, 2), (Parts{"Roof", "LeftConnector", "RightConnector"}));
    EXPECT_EQ(PartsAt(0, 4), (Parts{"Roof", "LeftConnector", "RightWall", "RightConnector", "RightCorner"}));
    // Nothing of the blocks the empty cells had is left standing in the scene: the wall the right empty block grew
    // while its left neighbour went is gone with it.
    int walls = 0;
    const std::function<void(const Node&)> count = [&](const Node& node) {
        const bool wall = node.Name() == "LeftWall" || node.Name() == "RightWall";
        walls += wall && node.ActiveInHierarchy() ? 1 : 0;
        for (const Node* child : node.Children()) {
            count(*child);
        }
    };
    count(decoration->GetNode());
    EXPECT_EQ(walls, 1);
}

TEST_F(SceneDecoration, TheGroundAndRightSceneryFollowTheBuildingsLastCell) {
    Build(0, 0);
    decoration = SceneDecorationView::ShowFor(*root, building);
    Node& node = decoration->GetNode();
    Node* scenery = node.FindChild("RightScenery");
    auto* ground = node.FindChild("Ground")->GetComponent<SpriteRenderer>();
    ASSERT_NE(scenery, nullptr);
    EXPECT_FLOAT_EQ(scenery->LocalPosition().x, 1.3f * (building.MaxCell() + 1));

    Build(0, 10);  // cells 10 and 11
    ASSERT_EQ(building.MaxCell(), 11);
    EXPECT_FLOAT_EQ(scenery->LocalPosition().x, 15.6f);
    EXPECT_FLOAT_EQ(ground->DrawnSize().x, 35.6f);
    EXPECT_FLOAT_EQ(ground->DrawnSize().y, 1.0f);

    scenery->SetLocalPosition({0.0f, 0.0f, 0.0f});  // a build that keeps the last cell moves nothing
    Build(1, 0);
    EXPECT_EQ(scenery->LocalPosition().x, 0.0f);
}

TEST_F(SceneDecoration, TheClockTowerStandsOnTheTopRoofNearestTheMiddleAndItsHandsKeepTheTime) {
    for (const int cell : {0, 2, 4}) {
        Build(0, cell);
    }
    decoration = SceneDecorationView::ShowFor(*root, building);
    Node* tower = decoration->GetNode().FindChild("ClockTower");
    ASSERT_NE(tower, nullptr);
    const glm::vec3 offset = tower->LocalPosition() - decoration->ClockTowerBlock()->GetNode().LocalPosition();
    EXPECT_EQ(decoration->ClockTowerBlock(), decoration->GetCell(0, 2)) << "the middle block of three";

    Build(1, 4);  // a storey on the right end: the tower goes up onto its roof
    EXPECT_EQ(decoration->ClockTowerBlock(), decoration->GetCell(1, 4));
    const glm::vec3 placed = tower->LocalPosition() - decoration->GetCell(1, 4)->GetNode().LocalPosition();
    EXPECT_FLOAT_EQ(placed.x, offset.x);
    EXPECT_FLOAT_EQ(placed.y, offset.y);
    EXPECT_TRUE(tower->ActiveSelf());

    // Clockwise from twelve, the hour hand moving on with the minutes.
    const struct {
        int hour, minute;
        float hourAngle, minuteAngle;
    } times[] = {{3, 0, 90.0f, 0.0f}, {21, 30, 285.0f, 180.0f}, {12, 15, 7.5f, 90.0f}, {0, 45, 22.5f, 270.0f}};
    for (const auto& t : times) {
        const DateTime moment = DateTime::FromCivil(2027, 1, 31, t.hour, t.minute);
        EXPECT_FLOAT_EQ(TowerClock::HourAngle(moment), t.hourAngle) << t.hour << ":" << t.minute;
        EXPECT_FLOAT_EQ(TowerClock::MinuteAngle(moment), t.minuteAngle) << t.hour << ":" << t.minute;
    }
}

TEST_F(SceneDecoration, TheHallsViewPushesTheShellBackAndBringsItForward) {
    Build(0, 0);
    decoration = SceneDecorationView::ShowFor(*root, building);
    const struct {
        bool showing;
        float progress;
        float z;
    } cases[] = {{true, 0.0f, 0.0f}, {true, 0.5f, 0.9f}, {true, 1.0f, 1.8f}, {false, 0.0f, 1.8f}, {false, 1.0f, 0.0f}};
    for (const auto& c : cases) {
        decoration->MoveForHalls(c.showing, c.progress);
        EXPECT_FLOAT_EQ(decoration->GetNode().LocalPosition().z, c.z) << c.showing << " at " << c.progress;
    }
}

}  // namespace
}  // namespace vh
