// Rooms in the scene: their looks chosen by type, size and level, the doors units walk through, the node layout a
// look authors, and a school whose rooms stand, take taps and let go of their views.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/template_library.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/prefabs.h"
#include "school_client/building/building_model.h"
#include "school_client/components/scene_interaction_component.h"
#include "school_client/rooms/room_model.h"
#include "school_client/staff/staff_model.h"
#include "school_client/views/building/building_view.h"
#include "school_client/views/rooms/dormant/editing_room_view.h"
#include "school_client/views/rooms/dormant/node_view.h"
#include "school_client/views/rooms/room_asset.h"
#include "school_client/views/rooms/room_building_vfx.h"
#include "school_client/views/rooms/room_view.h"
#include "school_client/views/scene_layers.h"
#include "school_client_fixture.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

// Checks the room views against fixture templates, with no running game. The base fixture
// registers looks and views as prefabs, then has the room presets read them; tests ask a preset
// for a look, copy one into the scene, or compare what it authored. The derived fixture also
// starts a school model under a scene root, so a room added through the building gets a view
// wearing a look, and the tests follow signals from model to view and back. Doors move only when a
// test advances the manual tween clock, and node markers pass on their places when the world
// ticks.
constexpr const char* kRoomTemplates[] = {"rooms/X_Small_Stairs_lvl3", "rooms/X_Small_GoldMine",
                                          "rooms/X_Medium_GoldMine", "rooms/X_Small_Stairs_lvl1",
                                          "rooms/X_Small_Stairs_lvl2", "rooms/X_Small_FoodTraining"};

/// The room looks of the fixtures in the catalogue, with the room and building views.
class RoomLooks : public test::SchoolClientTest {
protected:
    RoomLooks() {
        DefineSceneLayers();
        Prefabs::Install(&world, &templates);
        // The presets first meet the looks in this array's order. It lists the stairs as levels 3,
        // 1, 2, so a list sorted by level can be told from one left as it was read.
        for (const char* name : kRoomTemplates) {
            Prefabs::Add("RoomAsset", name);
        }
        Prefabs::Add("RoomView", "views/room_view");
        Prefabs::Add("BuildingView", "views/building_view");
        Prefabs::Add("Room_Building_VFX", "views/room_building_vfx");
        auto resources = std::make_unique<GameResources>();
        // Reading must follow the registrations above, since the presets collect their looks from
        // the catalogue, and come before the resources are handed over.
        resources->roomPresets.ReadTemplates();
        GameResources::Use(std::move(resources));
    }
    // The clock, the resources and the prefab catalogue are static and would carry over into the
    // next test. They are reset in this body because the world and templates members, which
    // Prefabs was given pointers to, are destroyed only after it ends.
    ~RoomLooks() override {
        TweenClock::ResetAll();
        GameResources::Reset();
        Prefabs::Reset();
    }

    // The reference points into the presets held by GameResources, so it must not be kept past the
    // reset in the destructor.
    static RoomModelPreset& Preset(RoomType type) {
        auto preset = GameResources::Me().roomPresets.GetRoomPreset(type);
        EXPECT_NE(preset, nullptr);
        return *preset;
    }
    // No real time passes in these tests, so a check can be placed at an exact point of a tween.
    static void Advance(float seconds) { TweenClock::Manual().Advance(seconds, seconds); }

    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/tests/school_client/fixtures/templates"};
    // Constructed before the fixture's constructor body runs, so it may already hold messages from
    // the setup. Tests clear it before they count.
    test::LogCapture log;
};

TEST_F(RoomLooks, OnlyStairsChooseByLevelAndAMissingSizeFallsBackToTheFirstLook) {
    // The gold mine asked for at level 3 still gets its one small look without an error, while the
    // stairs must match their level. No large gold mine is registered, so that request gets
    // X_Small_GoldMine, the first gold mine in the array, and logs one error.
    const struct {
        RoomType type;
        RoomSize size;
        uint8_t level;
        const char* look;
        bool logged;
    } cases[] = {
        {RoomType::GoldMine, RoomSize::Small, 3, "X_Small_GoldMine", false},
        {RoomType::GoldMine, RoomSize::Medium, 1, "X_Medium_GoldMine", false},
        {RoomType::Stairs, RoomSize::Small, 3, "X_Small_Stairs_lvl3", false},
        {RoomType::Stairs, RoomSize::Small, 2, "X_Small_Stairs_lvl2", false},
        {RoomType::GoldMine, RoomSize::Large, 1, "X_Small_GoldMine", true},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the count below is 0 or 1 for this request and not a running
        // total.
        log.Clear();
        const RoomAsset* asset = Preset(c.type).GetAsset(c.size, c.level);
        ASSERT_NE(asset, nullptr) << c.look;
        EXPECT_EQ(asset->GetNode().Name(), c.look);
        EXPECT_EQ(log.CountStartingWith("[Error]"), c.logged ? 1u : 0u) << c.look;
    }
    // With no looks at all there is no first one to fall back to: the result is null, still with
    // one error.
    RoomModelPreset empty(RoomType::Medical);
    log.Clear();
    EXPECT_EQ(empty.GetAsset(RoomSize::Small, 1), nullptr);
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u);
}

TEST_F(RoomLooks, APresetWithAMissingLookTakesEveryLookOfItsTypeSortedByLevel) {
    // The stairs were read in catalogue order: 3, 1, 2; the repair at start has sorted them.
    std::vector<int> levels;
    for (const RoomAsset* asset : Preset(RoomType::Stairs).Assets()) {
        levels.push_back(asset->Level());
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));

    RoomModelPreset broken(RoomType::Stairs);
    // The null entry plays a look whose prefab is gone.
    broken.AddAsset(nullptr);
    log.Clear();
    // One null entry makes the preset drop its list and collect the looks of its own type again:
    // one broken entry goes in, three stairs come out, and the repair logs a single warning.
    broken.FixNullPrefabs();
    EXPECT_EQ(log.CountStartingWith("[Warning]"), 1u);
    ASSERT_EQ(broken.Assets().size(), 3u) << "the stairs' looks and no gold mine";
    EXPECT_EQ(broken.Assets().front()->Level(), 1);
    EXPECT_EQ(broken.Assets().back()->Level(), 3);
}

TEST_F(RoomLooks, ALookAuthorsTheNodeLayoutOfItsSize) {
    const auto nodes = Preset(RoomType::GoldMine).GetNodes(RoomSize::Small, 4, true);
    ASSERT_EQ(nodes->Nodes().size(), 3u);
    EXPECT_EQ(nodes->GetRoomSize(), RoomSize::Small);
    NodeModel* left = nodes->Find(RoomObjectType::Navigation, Direction::Left);
    NodeModel* work = nodes->Find(RoomObjectType::Environment, 0);
    ASSERT_TRUE(left && work);
    EXPECT_EQ(work->Animation(), characters::AnimationType::Learning);
    EXPECT_EQ(work->Position(), glm::vec3(1.9f, 0.0f, 0.0f));
    // The path counts both of its ends, so 2 means left to work with nothing between. A detour
    // through the third node would give 3.
    EXPECT_EQ(nodes->GetPath(*left, *work).size(), 2u) << "linked directly, not through the front spot";
    // The medium look yields an empty layout, neither null nor the small room's three nodes.
    EXPECT_TRUE(Preset(RoomType::GoldMine).GetNodes(RoomSize::Medium, 1, true)->Nodes().empty());
}

TEST(RoomLookNames, GiveTypeSizeAndLevelAsTheAuthoringToolsRead) {
    // Names are matched without regard to case, and a name with type and size but no level suffix
    // means level 1.
    const struct {
        const char* name;
        RoomType type;
        RoomSize size;
        int level;
    } cases[] = {
        {"X_medium_goldmine", RoomType::GoldMine, RoomSize::Medium, 1},
        {"X_Small_Stairs_lvl2", RoomType::Stairs, RoomSize::Small, 2},
        {"X_Small_Stairs_lvlTop", RoomType::Stairs, RoomSize::Small, 5},
        {"X_Huge_Bank", RoomType::Bank, RoomSize::Large, 1},
        {"X_Bank", RoomType::Medical, RoomSize::Large, 5},
    };
    for (const auto& c : cases) {
        World world;
        RoomAsset& asset = world.CreateRoot("Look").AddComponent<RoomAsset>();
        // This first name sets Medical, Large and 5, so whatever the second name leaves alone
        // shows up. "lvlTop" holds no number and keeps level 5; "Huge" is no known size and keeps
        // Large, though the type becomes Bank and the level 1; "X_Bank" has too few parts and
        // changes nothing.
        asset.ApplyName("X_Large_Medical_lvl5");
        asset.ApplyName(c.name);
        EXPECT_EQ(asset.Type(), c.type) << c.name;
        EXPECT_EQ(asset.Size(), c.size) << c.name;
        EXPECT_EQ(asset.Level(), c.level) << c.name;
    }
}

TEST_F(RoomLooks, ADoorMovesForTheFirstUnitInAndTheLastUnitOut) {
    Node& root = world.CreateRoot("Rooms");
    // Copies the look that the predicate accepts and puts the copy under the root, so the doors
    // moved below are not the template's.
    RoomAsset* asset = Prefabs::CopyPrefab<RoomAsset>(
        [](const RoomAsset& look) { return look.Type() == RoomType::GoldMine && look.Size() == RoomSize::Small; },
        &root);
    ASSERT_NE(asset, nullptr);
    ASSERT_EQ(asset->Doors.size(), 2u);
    for (const Ref<DoorView>& door : asset->Doors) {
        door->Init();
    }
    // The order comes from the look: index 0 turns and index 1 slides, and each kind has its own
    // duration.
    DoorView& turning = *asset->Doors[0];
    DoorView& sliding = *asset->Doors[1];
    const glm::vec3 slidingClosed = sliding.Moving()->LocalPosition();

    // Two units through each door: 1, 2, 1, 0; only the first open and the last close move a door.
    const int counts[] = {1, 2, 1, 0};
    // States are read right after the call, before the clock moves. At step 1 the first opening
    // has already finished, so the second unit finds the door Opened and starts no tween; at step
    // 2 one unit is still inside, so the door stays Opened.
    const DoorView::State states[] = {DoorView::State::Opening, DoorView::State::Opened, DoorView::State::Opened,
                                      DoorView::State::Closing};
    for (int step = 0; step < 4; ++step) {
        for (DoorView* door : {&turning, &sliding}) {
            step < 2 ? door->Open() : door->Close();
            EXPECT_EQ(door->UnitsCount(), counts[step]) << "step " << step;
            EXPECT_EQ(door->GetState(), states[step]) << "step " << step;
        }
        // This brings the step to 0.21 s, past the end of the turning door's 0.2 s but only about
        // halfway through the sliding door's 0.4 s. The second advance takes it to 0.61 s, past
        // both, so each step starts with the doors at rest.
        Advance(DoorView::CLASSIC_SECONDS + 0.01f);
        if (step == 0) {
            EXPECT_EQ(turning.GetState(), DoorView::State::Opened) << "a turning door opens in 0.2 s";
            EXPECT_EQ(sliding.GetState(), DoorView::State::Opening) << "a sliding one takes 0.4 s";
            // The engine's angles are in radians, hence the conversion: the door has made a
            // quarter turn about the vertical axis.
            EXPECT_NEAR(glm::degrees(glm::eulerAngles(turning.Moving()->LocalRotation()).y), 90.0f, 0.1f);
        }
        Advance(DoorView::SLIDING_SECONDS);
        if (step == 0) {
            EXPECT_NEAR(sliding.Moving()->LocalPosition().x, slidingClosed.x + 0.4f, 1e-4f);
        }
    }
    // A door that has finished closing rests in None; there is no lasting closed state to test
    // for.
    EXPECT_EQ(turning.GetState(), DoorView::State::None);
    EXPECT_NEAR(glm::eulerAngles(turning.Moving()->LocalRotation()).y, 0.0f, 1e-3f);
    EXPECT_NEAR(sliding.Moving()->LocalPosition().x, slidingClosed.x, 1e-4f);

    // A walk cut short leaves a door open; the reset shuts it at once, mid-tween too.
    sliding.Open();
    Advance(0.1f);
    sliding.Reset();
    // Ten times the slide's progress so far, and well past its end. Had the reset only moved the
    // door and left the tween alive, this would carry it open again.
    Advance(1.0f);
    EXPECT_EQ(sliding.UnitsCount(), 0);
    EXPECT_EQ(sliding.Moving()->LocalPosition(), slidingClosed);
}

/// A started school whose views stand in a scene.
class SchoolRooms : public RoomLooks {
protected:
    SchoolRooms() {
        meta = Models::Add<MetaModel>(std::make_shared<MetaModel>());
        // The root must be set before Start, which makes the rooms and hangs their views under it.
        // The looks are ready by then, because the base fixture's constructor has already run.
        meta->ViewRoot = &world.CreateRoot("Meta");
        meta->Reset();
        meta->Start();
    }
    RoomView* ViewOf(RoomType type) const {
        auto room = std::dynamic_pointer_cast<RoomModel>(meta->Building().GetRoom(type));
        return room != nullptr ? room->View() : nullptr;
    }
};

TEST_F(SchoolRooms, EveryRoomStandsAtItsCornerUnderTheBuilding) {
    std::size_t rooms = 0;
    for (const auto& base : meta->Building().Rooms()) {
        auto* room = dynamic_cast<RoomModel*>(base.get());
        ASSERT_NE(room, nullptr);
        RoomView* view = room->View();
        ASSERT_NE(view, nullptr) << EnumName(room->Type());
        EXPECT_EQ(view->Model().get(), room);
        EXPECT_NE(view->GetNode().Parent()->GetComponent<BuildingView>(), nullptr);
        // A cell is 1.3 wide and a floor 1.96 high, so a room on floor 1 starting at cell 8 stands
        // at (10.4, 1.96, 0).
        EXPECT_EQ(view->GetNode().WorldPosition(), glm::vec3(1.3f * room->FirstCell(), 1.96f * room->Floor(), 0.0f));
        ++rooms;
    }
    // Without this the test would pass on a building with no rooms, as the loop would check
    // nothing.
    EXPECT_GT(rooms, 1u);
}

TEST_F(SchoolRooms, ATrainingRoomsTeacherStandsOnItsLooksSpotAndGoesWithTheView) {
    auto training = std::dynamic_pointer_cast<RoomModel>(
        meta->Building().AddRoom(RoomType::FoodTraining, 1, 8, RoomSize::Small, 1, true));
    auto mine = std::dynamic_pointer_cast<RoomModel>(
        meta->Building().AddRoom(RoomType::GoldMine, 2, 8, RoomSize::Small, 1, true));
    ASSERT_NE(training, nullptr);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(training->View(), nullptr);
    ASSERT_NE(training->View()->Asset(), nullptr);
    TeacherView* spot = training->View()->Asset()->RoomStaff();
    ASSERT_NE(spot, nullptr) << "the training look places a teacher";
    ASSERT_NE(training->Teacher, nullptr);
    ASSERT_NE(training->Teacher->View(), nullptr);
    // Either arrangement is accepted: the teacher's view may be the look's spot itself or a figure
    // placed beneath it.
    EXPECT_TRUE(training->Teacher->View()->GetNode().IsDescendantOf(spot->GetNode()) || training->Teacher->View() == spot)
        << "the teacher's figure stands on the look's spot";
    EXPECT_EQ(mine->Teacher, nullptr) << "a room that trains nobody has no teacher";
    // Only the view is destroyed; the room model stays and must drop its teacher itself. The spot
    // belongs to the destroyed look and is not used after this.
    training->DestroyView();
    EXPECT_EQ(training->Teacher, nullptr) << "no teacher outlives its room's view";
}

TEST_F(SchoolRooms, ABuiltRoomWearsItsLookAndATapOnItSelectsIt) {
    auto room = std::dynamic_pointer_cast<RoomModel>(
        meta->Building().AddRoom(RoomType::GoldMine, 1, 8, RoomSize::Small, 1, true));
    ASSERT_NE(room, nullptr);
    RoomView* view = room->View();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Asset(), nullptr);
    EXPECT_EQ(view->Asset()->Type(), RoomType::GoldMine);
    ASSERT_EQ(view->Asset()->TouchTargets().size(), 1u) << "collected from the look's children";
    TouchTarget& target = *view->Asset()->TouchTargets().front();
    EXPECT_EQ(target.GetNode().Layer(), ROOMS_LAYER_INDEX);
    // The target leads back to the room model, which is how a tap on the look ends up selecting
    // the room.
    EXPECT_EQ(target.Model.Get(), room.get());
    ASSERT_NE(view->Asset()->RoomObj(), nullptr);
    ASSERT_NE(view->Asset()->DecorObj(), nullptr);
    EXPECT_FALSE(view->Asset()->DecorObj()->ActiveSelf()) << "the default skin shows no seasonal decoration";

    const auto interaction = meta->Get<SceneInteractionComponent>();
    target.Touchable->OnTouchAction(TouchActionType::DragStarted);
    EXPECT_EQ(interaction->Selected(), nullptr) << "a drag over a room does not select it";
    target.Touchable->OnTouchAction(TouchActionType::Tapped);
    EXPECT_EQ(interaction->Selected(), room.get());

    // The room's door signals reach its look; a room that lets go of its view clears its targets.
    room->OpenDoor(1);
    // The index given to the room is the index in the look's door list, so door 0 must stay
    // untouched.
    EXPECT_EQ(view->Asset()->Doors[1]->UnitsCount(), 1);
    EXPECT_EQ(view->Asset()->Doors[0]->UnitsCount(), 0);
    room->ResetDoors();
    EXPECT_EQ(view->Asset()->Doors[1]->UnitsCount(), 0);
    meta->Building().DestroyRoom(room);
    EXPECT_EQ(room->View(), nullptr);
    EXPECT_EQ(target.Touchable, nullptr);
    // The test's own shared pointer still keeps the room alive, so null here means the link was
    // cut, not that the model had expired.
    EXPECT_EQ(target.Model.Get(), nullptr);
}

TEST_F(SchoolRooms, TheHallsViewHidesTheInteriorAndANewLookReplacesTheOld) {
    auto room = std::dynamic_pointer_cast<RoomModel>(
        meta->Building().AddRoom(RoomType::GoldMine, 1, 8, RoomSize::Small, 1, true));
    RoomView* view = room->View();
    ASSERT_TRUE(view && view->Asset());
    // The flag says whether the halls are showing, so true hides the interiors and false brings
    // them back.
    meta->Building().SetRoomsState(true);
    EXPECT_FALSE(view->Asset()->RoomObj()->ActiveSelf());
    meta->Building().SetRoomsState(false);
    EXPECT_TRUE(view->Asset()->RoomObj()->ActiveSelf());

    RoomAsset* old = view->Asset();
    view->SetAsset(Preset(RoomType::GoldMine).GetAsset(RoomSize::Medium, 1));
    // The replaced look is only marked for destruction at this point, which is why the old pointer
    // can still be asked about it.
    EXPECT_TRUE(old->GetNode().IsDestroying());
    EXPECT_EQ(view->Asset()->Size(), RoomSize::Medium);
    view->SetAsset(nullptr);
    EXPECT_EQ(view->Asset()->Size(), RoomSize::Medium) << "no look keeps the one worn";
}

TEST_F(SchoolRooms, ARoomUnderConstructionSmokesByItsSize) {
    const struct {
        RoomSize size;
        float rate;
        float radius;
    } cases[] = {
        {RoomSize::Small, Room_Building_VFX::SMALL_RATE, Room_Building_VFX::SMALL_RADIUS},
        {RoomSize::Medium, Room_Building_VFX::MEDIUM_RATE, Room_Building_VFX::MEDIUM_RADIUS},
        {RoomSize::Large, 0.0f, 0.0f},  // the template's own
    };
    uint8_t cell = 8;
    for (const auto& c : cases) {
        auto room = std::dynamic_pointer_cast<RoomModel>(
            meta->Building().AddRoom(RoomType::GoldMine, 1, cell, c.size, 1, true));
        // The size's value is the room's width in cells, so the rooms stand side by side: small at
        // 8, medium at 10, large at 14.
        cell += static_cast<uint8_t>(c.size);
        room->WaitDuration(100.0f, 100.0f);
        ASSERT_NE(room->View(), nullptr);
        Room_Building_VFX* smoke = room->View()->buildingVfx.Get();
        ASSERT_NE(smoke, nullptr) << EnumName(c.size);
        EXPECT_TRUE(smoke->GetNode().ActiveSelf());
        EXPECT_EQ(smoke->Smoke()->EmissionRate(), c.rate) << EnumName(c.size);
        EXPECT_EQ(smoke->Smoke()->ShapeRadius(), c.radius) << EnumName(c.size);
        const float width = 1.3f * static_cast<float>(c.size);
        // A small room is 2 cells or 2.6 wide, which puts the smoke at x 1.3; 0.98 is half of a
        // floor's 1.96.
        EXPECT_EQ(smoke->GetNode().LocalPosition(), glm::vec3(width * 0.5f, 0.98f, 0.0f)) << "over the room's middle";

        room->WaitDuration(0.0f, 0.0f);
        room->Update(0.1f);
        EXPECT_TRUE(room->IsReady());
        EXPECT_FALSE(smoke->GetNode().ActiveSelf()) << "a finished room stops smoking";
    }
}

TEST_F(SchoolRooms, TheNodeEditorMarksEveryNodeAndMovingAMarkerMovesItsNode) {
    auto room = std::dynamic_pointer_cast<RoomModel>(
        meta->Building().AddRoom(RoomType::GoldMine, 1, 8, RoomSize::Small, 1, true));
    Node& holder = world.CreateRoot("Editor");
    auto& editor = holder.AddComponent<EditingRoomView>();
    editor.SetModel(room);
    EXPECT_EQ(editor.Type(), RoomType::GoldMine);
    EXPECT_EQ(editor.Asset(), nullptr) << "a running game makes no look in the editor";
    editor.SwitchNodesEditor();
    ASSERT_TRUE(editor.IsEditingNodes());
    const auto& nodes = room->InnerNodes->Nodes();
    ASSERT_EQ(nodes.size(), 3u);
    // These are compared as pointers: the room and the preset hold the same node objects, so an
    // edit made through this room's markers changes the preset's layout too.
    EXPECT_EQ(nodes.front(), Preset(RoomType::GoldMine).GetNodes(RoomSize::Small, 1, false)->Nodes().front())
        << "the editor edits the preset's own layout";
    NodeView* marker = nodes[2]->View();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetNode().Name(), "Environment");
    EXPECT_EQ(marker->GetNode().LocalPosition(), nodes[2]->Position());
    editor.SwitchNodesEditor();
    EXPECT_FALSE(editor.IsEditingNodes());
    // The editor's node is switched off during a tick, not when editing ends, so one frame has to
    // pass first.
    world.Tick(1.0 / 60.0);
    EXPECT_FALSE(holder.ActiveSelf()) << "the editor switches itself off in a running game";

    auto queue = std::make_shared<NodeModel>(9, glm::vec3(0.0f), RoomObjectType::QueuePlace, Direction::None,
                                             characters::AnimationType::None, 2);
    NodeView& loose = world.CreateRoot("Loose").AddComponent<NodeView>();
    EXPECT_EQ(loose.ToString(), "Node");
    loose.SetNode(*queue);
    // The number in the name is the constructor's last argument, 2, and not the 9 given first.
    EXPECT_EQ(loose.GetNode().Name(), "QueuePlace 2");
    loose.GetNode().SetLocalPosition({2.0f, 0.1f, 0.0f});
    // Setting the position moves only the scene node; the marker hands the new place to its model
    // during the tick.
    world.Tick(1.0 / 60.0);
    EXPECT_EQ(queue->Position(), glm::vec3(2.0f, 0.1f, 0.0f)) << "moving a marker moves its node";
}

}  // namespace
}  // namespace vh
