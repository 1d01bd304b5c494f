/*
 * Sends touches through GameInput and checks when a tap, a button press or a camera drag ends the
 * selection of a room. The fixture starts a school, takes the interaction component from the model
 * and uses the building's entrance as the room to select. Each test selects it, sets the flags of
 * its case on the school and reads the selection right after the touch. GameInput keeps its state
 * between tests, so it is reset after each one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/world.h"
#include "presentation/gui/close_window_button.h"
#include "presentation/input/game_input.h"
#include "school_client/building/building_model.h"
#include "school_client/components/scene_interaction_component.h"
#include "school_client/rooms/room_model.h"
#include "school_client_fixture.h"

namespace vh {
namespace {

/// A started school with a room selected; taps land on empty scene (no scene, so nothing is under the finger).
class SceneTaps : public test::SchoolClientTest {
protected:
    void SetUp() override {
        StartSchool();
        interaction = meta->Get<SceneInteractionComponent>();
        ASSERT_NE(interaction, nullptr);
        room = meta->Building().Entrance();
        ASSERT_NE(room, nullptr);
    }
    void TearDown() override { GameInput::Reset(); }

    std::shared_ptr<SceneInteractionComponent> interaction;
    std::shared_ptr<RoomModelBase> room;
};

TEST_F(SceneTaps, AnEmptyTapEndsTheSelectionAndTheIgnoresUnlessTheSceneIgnoresIt) {
    const struct {
        const char* why;
        MetaFlag flags;
        bool ends;
    } cases[] = {
        {"a plain tap", MetaFlag::IgnoreRoomTaps | MetaFlag::IgnoreUnitDrag, true},
        {"taps are ignored", MetaFlag::IgnoreSceneTaps, false},
        {"in battle", MetaFlag::BattleMode | MetaFlag::IgnoreRoomTaps, false},
        {"in the hard tutorial", MetaFlag::HardTutorial | MetaFlag::IgnoreRoomTaps, false},
    };
    for (const auto& c : cases) {
        // Flags left by the row before would decide this row too, and the selection has to start
        // with none set.
        meta->ClearAllFlags();
        interaction->Select(*room);
        ASSERT_EQ(interaction->Selected(), room.get());
        meta->SetFlag(c.flags);
        GameInput::TouchAction(TouchActionType::Tapped);
        EXPECT_EQ(interaction->Selected() == nullptr, c.ends) << c.why;
        // A tap that ends the selection must take the ignore flags with it; otherwise they must
        // stay. The battle and tutorial rows carry IgnoreRoomTaps for this check: with the
        // selection kept, HasAnyFlag has to be true.
        EXPECT_EQ(meta->HasAnyFlag(MetaFlag::IgnoreRoomTaps | MetaFlag::IgnoreUnitDrag | MetaFlag::IgnoreSceneTaps),
                  !c.ends)
            << c.why;
    }
}

TEST_F(SceneTaps, ATouchThatPressedAButtonInItsFrameSelectsNothingAndTheNextFrameHearsTouchesAgain) {
    World world;
    Node& root = world.CreateRoot("Meta");
    meta->ViewRoot = &root;  // the scene's frames count
    auto& button = world.CreateRoot("Button").AddComponent<ScreenSpaceButton>();
    interaction->Select(*room);
    world.Tick(1.0 / 60.0);
    // The press and the tap come with no Tick between them, so they share a frame.
    BaseButton::ButtonPressed(button);
    GameInput::TouchAction(TouchActionType::Tapped);
    EXPECT_EQ(interaction->Selected(), room.get()) << "the press took the tap";
    world.Tick(1.0 / 60.0);
    GameInput::TouchAction(TouchActionType::Tapped);
    EXPECT_EQ(interaction->Selected(), nullptr) << "a tap of a later frame on empty scene";
    // The root lives in the local world, which is destroyed before the school, so the model must
    // not keep pointing at it.
    meta->ViewRoot = nullptr;
}

TEST_F(SceneTaps, ACameraDragEndsTheSelectionButNotWhileAUnitIsCarried) {
    interaction->Select(*room);
    // Only the flag is set, no unit is picked up: the flag alone has to hold the selection.
    meta->SetFlag(MetaFlag::DraggingUnit);
    GameInput::TouchAction(TouchActionType::Dragged);
    EXPECT_EQ(interaction->Selected(), room.get());
    meta->ClearFlag(MetaFlag::DraggingUnit);
    GameInput::TouchAction(TouchActionType::Dragged);
    EXPECT_EQ(interaction->Selected(), nullptr);
}

}  // namespace
}  // namespace vh
