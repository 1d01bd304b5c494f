/*
 * Follows a carried unit from the pick-up to its end: refused, released, lost, or held over a room
 * that may or may not take it. StartDraggingUnit begins the carry, Update passes the time held,
 * and touch events or school flags end it. The fixture writes a word to log for each signal of the
 * component, so comparing one string checks which signals came, how often and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "presentation/input/game_input.h"
#include "school_client/building/building_model.h"
#include "school_client/components/unit_dragging_component.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_client_fixture.h"
#include "school_model/building/building_model_base.h"

namespace vh {
namespace {

/// A started school with one student, and the dragging component's events counted.
class UnitDragging : public test::SchoolClientTest {
protected:
    void SetUp() override {
        StartSchool();
        dragging = meta->Get<UnitDraggingComponent>();
        ASSERT_NE(dragging, nullptr);
        const auto* prototype = UnitPrototype::Get("dana");
        ASSERT_NE(prototype, nullptr);
        unit = std::dynamic_pointer_cast<MetaUnitModel>(meta->Units().SpawnUnit(*prototype));
        ASSERT_NE(unit, nullptr);
        dragging->DragStarted.Connect([this] { log += "started "; });
        dragging->MovingBack.Connect([this] { log += "back "; });
        dragging->DragFinished.Connect([this] { log += "finished "; });
        // A finger is resting on the screen. With TouchState::None an update would take the touch
        // as lost and void the carry.
        GameInput::TouchState = TouchState::Stationary;
    }
    void TearDown() override { GameInput::Reset(); }

    /// Holds the carried unit for the given seconds, one update.
    void Hold(float seconds) { dragging->Update(seconds); }

    std::shared_ptr<UnitDraggingComponent> dragging;
    std::shared_ptr<MetaUnitModel> unit;
    std::string log;
};

TEST_F(UnitDragging, APickUpIsRefusedWithoutEffect) {
    // Each row sets up one reason for a refusal; a refused pick-up may leave no flag, no carried
    // unit and no signal.
    const struct {
        const char* why;
        std::function<void()> arrange;
    } cases[] = {
        {"the touch drags the camera", [] { GameInput::IsDragging = true; }},
        {"unit drags are ignored", [this] { meta->SetFlag(MetaFlag::IgnoreUnitDrag); }},
        {"the unit is on a mission", [this] { unit->SetFlag(UnitFlag::OnMission); }},
        {"the unit is in the portal", [this] { unit->SetFlag(UnitFlag::InPortal); }},
        {"the hard tutorial allows another unit", [this] { meta->SetFlag(MetaFlag::HardTutorial); }},
    };
    for (const auto& c : cases) {
        c.arrange();
        dragging->StartDraggingUnit(*unit);
        EXPECT_FALSE(meta->HasFlag(MetaFlag::DraggingUnit)) << c.why;
        EXPECT_EQ(dragging->DraggingUnit.Get(), nullptr) << c.why;
        EXPECT_EQ(log, "") << c.why;
        // Takes back what any of the rows may have set, so the next one is refused for its own
        // reason alone.
        GameInput::IsDragging = false;
        meta->ClearFlag(MetaFlag::IgnoreUnitDrag);
        meta->ClearFlag(MetaFlag::HardTutorial);
        unit->ClearFlag(UnitFlag::OnMission);
        unit->ClearFlag(UnitFlag::InPortal);
    }
}

TEST_F(UnitDragging, ASecondPickUpWhileCarryingIsRefused) {
    const auto* prototype = UnitPrototype::Get("dana");
    const auto other = std::dynamic_pointer_cast<MetaUnitModel>(meta->Units().SpawnUnit(*prototype));
    dragging->StartDraggingUnit(*unit);
    dragging->StartDraggingUnit(*other);
    // The first unit stays in hand, and the single "started" shows that the second call raised no
    // signal.
    EXPECT_EQ(dragging->DraggingUnit.Get(), unit.get());
    EXPECT_EQ(log, "started ");
}

TEST_F(UnitDragging, AReleaseWithinTheClickTimeChangesNothingButFinishes) {
    dragging->StartDraggingUnit(*unit);
    EXPECT_TRUE(meta->HasFlag(MetaFlag::DraggingUnit));
    // 0.05 seconds still counts as a click, so the release gives no "back". The tests below hold
    // for 0.5 seconds, which is past the click time, and do get one.
    Hold(0.05f);
    GameInput::TouchAction(TouchActionType::Ended);
    EXPECT_EQ(log, "started finished ");
    EXPECT_FALSE(meta->HasFlag(MetaFlag::DraggingUnit));
    EXPECT_EQ(dragging->DraggingUnit.Get(), nullptr);
    // The handler is gone with the drop.
    GameInput::TouchAction(TouchActionType::Ended);
    EXPECT_EQ(log, "started finished ");
}

TEST_F(UnitDragging, AReleaseOverNoRoomIsVoidAndLeavesTheUnitAsItWas) {
    // Noted before the pick-up, so the checks compare with the unit's own state and hold whether
    // or not it was in a room.
    const auto room = unit->CurrentRoom();
    const bool wasFree = unit->IsFree();
    dragging->StartDraggingUnit(*unit);
    Hold(0.5f);
    GameInput::TouchAction(TouchActionType::Ended);
    // A normal release: the drag end that follows in the same update finds nothing carried.
    GameInput::TouchAction(TouchActionType::DragEnded);
    EXPECT_EQ(log, "started back finished ");
    EXPECT_EQ(unit->CurrentRoom(), room);
    EXPECT_EQ(unit->IsFree(), wasFree);
}

TEST_F(UnitDragging, ALostTouchVoidsTheCarrySoTheNextTouchDropsNothing) {
    const struct {
        const char* why;
        std::function<void()> lose;
    } cases[] = {
        {"the platform cancels the drag", [] { GameInput::TouchAction(TouchActionType::DragEnded); }},
        {"the game goes to the background", [this] { meta->SetFlag(MetaFlag::Background); }},
        {"the touch vanishes before the drag dead zone",
         [this] {
             GameInput::TouchState = TouchState::None;
             // No event tells of this loss: the component has to find it in its next update, by
             // reading TouchState.
             Hold(0.02f);
         }},
    };
    for (const auto& c : cases) {
        log.clear();
        // The rows before may have left the touch gone or the game in the background, and either
        // could end the new carry for the wrong reason.
        GameInput::TouchState = TouchState::Stationary;
        meta->ClearFlag(MetaFlag::Background);
        dragging->StartDraggingUnit(*unit);
        Hold(0.5f);
        c.lose();
        EXPECT_EQ(log, "started back finished ") << c.why;
        EXPECT_FALSE(meta->HasFlag(MetaFlag::DraggingUnit)) << c.why;
        EXPECT_EQ(dragging->DraggingUnit.Get(), nullptr) << c.why;
        // Stands for the release of the next touch. If the carry were still listening, the log
        // would get another "finished".
        GameInput::TouchAction(TouchActionType::Ended);
        EXPECT_EQ(log, "started back finished ") << c.why;
    }
}

TEST_F(UnitDragging, OnlyAReadyRoomThatRestoresNoNeedsAndIsAllowedTakesAUnit) {
    auto& building = meta->Building();
    const auto ready =
        std::dynamic_pointer_cast<RoomModel>(building.BuildRoom(RoomType::Bank, 1, 8, RoomSize::Small, 1, false));
    // Without a wait the upgrade can be accepted at once, which makes the room ready. The second
    // bank gets a wait of 100 and is not accepted, so it stays under construction.
    ready->WaitDuration(0.0f, 0.0f);
    ready->AcceptUpgrade();
    const auto building_ =
        std::dynamic_pointer_cast<RoomModel>(building.BuildRoom(RoomType::Bank, 2, 8, RoomSize::Small, 1, false));
    building_->WaitDuration(100.0f, 100.0f);
    // Made ready just like the first bank, so only its being a room for needs can be the reason it
    // is refused.
    const auto needs =
        std::dynamic_pointer_cast<RoomModel>(building.BuildRoom(RoomType::Rest, 3, 8, RoomSize::Small, 1, false));
    needs->WaitDuration(0.0f, 0.0f);
    needs->AcceptUpgrade();
    ASSERT_TRUE(ready->IsReady());
    ASSERT_TRUE(needs->IsReady());

    // No AllowedRoom is set yet, so these three answers depend on the rooms alone.
    EXPECT_TRUE(dragging->CheckIfOverlappedRoomIsCorrect(*ready));
    EXPECT_FALSE(dragging->CheckIfOverlappedRoomIsCorrect(*building_));
    EXPECT_FALSE(dragging->CheckIfOverlappedRoomIsCorrect(*needs));
    // Once set, AllowedRoom shuts out every other room: the ready bank, accepted a moment ago, is
    // now refused until it is the allowed one itself.
    dragging->AllowedRoom = building_.get();
    EXPECT_FALSE(dragging->CheckIfOverlappedRoomIsCorrect(*ready));
    dragging->AllowedRoom = ready.get();
    EXPECT_TRUE(dragging->CheckIfOverlappedRoomIsCorrect(*ready));
}

}  // namespace
}  // namespace vh
