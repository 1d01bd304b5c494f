// Units walking the school: placement on nodes, the reached rule, doors between rooms, arriving at work, free
// units wandering over shared spots, and putting loaded units back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "presentation/input/game_input.h"
#include "school_client/building/building_model.h"
#include "school_client/components/scene_interaction_component.h"
#include "school_client/components/unit_dragging_component.h"
#include "school_client/rooms/node_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/free_unit_component.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/mission_unit_component.h"
#include "school_client/units/unit_movement_component.h"
#include "school_client/units/units_container_model.h"
#include "school_client_fixture.h"
#include "school_model/units/job_rooms.h"
#include "support/rules/equipment_balance.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

using T = RoomObjectType;

// Node ids of the layout every room of these tests gets.
constexpr uint8_t FRONT = 0, LEFT = 1, RIGHT = 2, FREE_A = 3, FREE_B = 4, DOOR_UP = 5, SPAWN = 6, DOOR = 7;
// Ids and indices differ: the place with index i has id ENV + i, so job place 1 is node 11. The
// fourth node, 13, gives the tests a place that can lie beyond a room's population.
constexpr uint8_t ENV = 10;  // Environment nodes 10 to 13 with indices 0 to 3

/// A school whose every room has a small layout along its floor: edges left and right, three work places between
/// them, two wandering spots and an upward door in the hall, and in the entrance a spawn point and the door.
class UnitWalking : public test::SchoolClientTest {
protected:
    void SetUp() override {
        StartSchool();
        // Built before the loop below so that it gets a layout too. A room built later, inside a
        // test, has none of these nodes unless the test gives it some.
        training = Build(RoomType::BattleTraining, 10);  // next to the last start room
        for (const auto& room : meta->Building().Rooms()) {
            GiveLayout(*std::dynamic_pointer_cast<RoomModel>(room));
        }
        entrance = Room(0, 0);
        next = Room(0, 2);
        ASSERT_EQ(entrance->Type(), RoomType::Entrance);
    }

    std::shared_ptr<RoomModel> Room(int floor, int cell) {
        return std::dynamic_pointer_cast<RoomModel>(meta->Building().GetRoom(floor, cell));
    }

    // Builds on the ground floor and finishes the work at once: zero waiting time, then the
    // upgrade is accepted. A test that needs a room still under construction calls BuildRoom
    // itself and sets a real duration.
    std::shared_ptr<RoomModel> Build(RoomType type, uint8_t cell) {
        auto room =
            std::dynamic_pointer_cast<RoomModel>(meta->Building().BuildRoom(type, 0, cell, RoomSize::Small, 1, false));
        room->WaitDuration(0.0f, 0.0f);
        room->AcceptUpgrade();
        return room;
    }

    // Replaces the room's nodes with a small hand-made graph, so that routes and step counts do
    // not depend on shipped layouts. With a Size() of 2 the width is 2.6, RIGHT stands at x 2.5
    // and the four Environment nodes at 0.5, 1.0, 1.5 and 2.0.
    static void GiveLayout(RoomModel& room) {
        const float width = 1.3f * static_cast<float>(room.Size());
        auto nodes = std::make_shared<NodesContainerModel>(room.SizeType(), room.Level());
        const auto add = [&](uint8_t id, float x, float z, T type, Direction direction, uint8_t index,
                             std::vector<uint8_t> links) {
            auto node = std::make_shared<NodeModel>(id, glm::vec3(x, 0.0f, z), type, direction,
                                                    characters::AnimationType::None, index);
            // Each link of the layout is written on one side only, yet units walk it in both
            // directions: the way from LEFT to RIGHT ends over the link that RIGHT holds to ENV +
            // 3.
            for (uint8_t link : links) {
                node->AddLink(link);
            }
            nodes->Add(std::move(node));
        };
        add(FRONT, width * 0.5f, 2.5f, T::FrontFace, Direction::None, 0, {LEFT, RIGHT});
        add(LEFT, 0.1f, 1.0f, T::Navigation, Direction::Left, 0, {ENV, FREE_A});
        add(RIGHT, width - 0.1f, 1.0f, T::Navigation, Direction::Right, 1, {ENV + 3, FREE_B});
        for (uint8_t i = 0; i < 4; ++i) {
            // The places form a chain, 10 to 11 to 12 to 13. The last has no link of its own
            // because RIGHT already names it.
            add(static_cast<uint8_t>(ENV + i), 0.5f + 0.5f * i, 1.0f, T::Environment, Direction::Up, i,
                i < 3 ? std::vector<uint8_t>{static_cast<uint8_t>(ENV + i + 1)} : std::vector<uint8_t>{});
        }
        add(FREE_A, 0.8f, 2.0f, T::Free, Direction::None, 0, {FREE_B, DOOR_UP});
        add(FREE_B, width - 0.8f, 2.0f, T::Free, Direction::None, 1, {});
        add(DOOR_UP, width * 0.5f, 2.2f, T::Door, Direction::Up, 2, {FREE_B});
        // SPAWN and DOOR exist in the entrance alone, so asking another room for these ids finds
        // no node.
        if (room.Type() == RoomType::Entrance) {
            add(SPAWN, 0.3f, 3.0f, T::UnitSpawn, Direction::None, 0, {DOOR});
            add(DOOR, 0.4f, 2.0f, T::Door, Direction::Right, 0, {FREE_A});
        }
        // Connections are worked out after the last node is added, then the nodes learn their room
        // and its position. A node added later needs the same three calls again, as the mission
        // test does for OUT.
        nodes->UpdateConnections();
        nodes->SetRoom(&room);
        nodes->SetRoomPosition(room.Position);
        room.InnerNodes = nodes;
    }

    // The unit is in the school but its Spawn is not called, so it does not start running in; the
    // test decides where it stands.
    std::shared_ptr<MetaUnitModel> NewUnit() {
        const auto* prototype = UnitPrototype::Get("dana");
        return std::dynamic_pointer_cast<MetaUnitModel>(meta->Units().SpawnUnit(*prototype));
    }

    /// Steps the school's units until the unit stops walking (or the time runs out).
    static int WalkUntilStopped(MetaUnitModel& unit, float step, int maxSteps = 20000) {
        // Only the given unit is updated, so other units stand still meanwhile. The limit ends a
        // walk that would not stop: 20000 steps of 1/60 s are about 333 s, and the caller's check
        // of the node then fails.
        int steps = 0;
        while (unit.HasFlag(UnitFlag::Moving) && steps < maxSteps) {
            unit.Update(step);
            ++steps;
        }
        return steps;
    }

    // Looks the node up by id, not by its index among nodes of the same type.
    static NodeModel& N(RoomModel& room, uint8_t id) { return *(*room.InnerNodes)[id]; }

    std::shared_ptr<RoomModel> training;
    std::shared_ptr<RoomModel> entrance;
    std::shared_ptr<RoomModel> next;
};

TEST_F(UnitWalking, WalksIntoTheNextRoomOpeningAndClosingTheDoorBetweenThemBothWays) {
    const auto unit = NewUnit();
    unit->PlaceAtNode(&N(*entrance, LEFT), false);
    std::vector<std::string> doors;
    entrance->DoorOpened.Connect([&](int index) { doors.push_back("open " + std::to_string(index)); });
    entrance->DoorClosed.Connect([&](int index) { doors.push_back("close " + std::to_string(index)); });
    // The door between two rooms belongs to the left one. If the right room raised its own signal,
    // this entry would spoil the lists compared below.
    next->DoorOpened.Connect([&](int) { doors.emplace_back("next room's door"); });
    int finished = 0;
    unit->Movement()->Finished.Connect([&] { ++finished; });

    unit->GoToNode(N(*next, FREE_A));
    EXPECT_TRUE(unit->HasFlag(UnitFlag::Moving));
    // The door opens when the unit sets off from the entrance's right edge, not before.
    while (unit->CurrentNode() != &N(*entrance, RIGHT)) {
        // Fatal on purpose: a door that opens too early ends the test here, on the step where it
        // happened.
        ASSERT_TRUE(doors.empty());
        unit->Update(1.0f / 60.0f);
    }
    // The 1 is the index GiveLayout gives to the RIGHT node; LEFT has 0.
    EXPECT_EQ(doors, std::vector<std::string>({"open 1"}));
    EXPECT_EQ(unit->Direction(), Direction::Right);
    WalkUntilStopped(*unit, 1.0f / 60.0f);
    EXPECT_EQ(doors, std::vector<std::string>({"open 1", "close 1"}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(unit->CurrentNode(), &N(*next, FREE_A));
    EXPECT_EQ(unit->CurrentRoom(), next);
    EXPECT_EQ(unit->Position(), N(*next, FREE_A).GlobalPosition());
    // A node keeps a list of the units on it, so the walk must take the unit off the start as well
    // as enter it at the end.
    EXPECT_TRUE(N(*next, FREE_A).CurrentUnits().size() == 1 && N(*entrance, LEFT).CurrentUnits().empty());

    // Walking back addresses the same door, the left room's.
    doors.clear();
    // The unit now comes from the right, yet the same pair of signals is expected from the
    // entrance, and still none from the next room.
    unit->GoToNode(N(*entrance, ENV));
    WalkUntilStopped(*unit, 1.0f / 60.0f);
    EXPECT_EQ(doors, std::vector<std::string>({"open 1", "close 1"}));
    EXPECT_EQ(unit->CurrentRoom(), entrance);
    EXPECT_EQ(finished, 2);
}

TEST_F(UnitWalking, TwoUnitsPassingOneDoorKeepItOpenUntilTheLastHasPassed) {
    int count = 0;
    std::vector<int> counts;
    // Both signals are raised once per unit, and the listener keeps the balance: the door may
    // close when the count is back at zero.
    entrance->DoorOpened.Connect([&](int) { counts.push_back(++count); });
    entrance->DoorClosed.Connect([&](int) { counts.push_back(--count); });
    const auto first = NewUnit();
    const auto second = NewUnit();
    // The second sets off from the same place two frames later, close enough to reach the door before the first
    // has passed it.
    first->PlaceAtNode(&N(*entrance, ENV + 2), false);
    second->PlaceAtNode(&N(*entrance, ENV + 2), false);
    first->GoToNode(N(*next, ENV));
    // Two updates give the first unit a lead of 2/60 s, far less than it takes to pass the door.
    first->Update(1.0f / 60.0f);
    first->Update(1.0f / 60.0f);
    second->GoToNode(N(*next, ENV));
    for (int i = 0; i < 2000 && (first->HasFlag(UnitFlag::Moving) || second->HasFlag(UnitFlag::Moving)); ++i) {
        first->Update(1.0f / 60.0f);
        second->Update(1.0f / 60.0f);
    }
    // First arrives (1), second arrives (2), first has passed (1), second has passed (0). A
    // sequence of 1, 0, 1, 0 would mean the two never overlapped and the case was not tested.
    EXPECT_EQ(counts, std::vector<int>({1, 2, 1, 0}));
}

TEST_F(UnitWalking, ANodeIsReachedOnceAStepWouldNotBringTheUnitCloserWhateverTheStep) {
    // From one edge across the three work places to the other.
    for (const float step : {1.0f / 60.0f, 0.5f, 3600.0f}) {
        const auto unit = NewUnit();
        unit->PlaceAtNode(&N(*next, LEFT), false);
        unit->GoToNode(N(*next, RIGHT));
        const float stride = unit->Speed() * step;
        int steps = 0;
        while (unit->HasFlag(UnitFlag::Moving) && steps < 10000) {
            const float before = unit->Position().x;
            unit->Update(step);
            ++steps;
            // Guards against a direction computed from a zero distance, which would give NaN and
            // make the comparisons below meaningless.
            ASSERT_FALSE(std::isnan(unit->Position().x)) << step;
            // A step goes at most its stride, and one too long for the node ahead is not taken at all.
            EXPECT_LE(unit->Position().x - before, stride + 1e-4f) << step;
            // The unit may pass the last node by at most one stride; the checks after the loop
            // then want it exactly on the node, so arrival has to set the position.
            EXPECT_LE(unit->Position().x, N(*next, RIGHT).GlobalPosition().x + stride) << step;
        }
        EXPECT_EQ(unit->CurrentNode(), &N(*next, RIGHT)) << step;
        EXPECT_EQ(unit->Position(), N(*next, RIGHT).GlobalPosition()) << step;
        EXPECT_FALSE(unit->HasFlag(UnitFlag::Moving)) << step;
        if (step > 100.0f) {
            // An hour's step reaches one node per step: five steps for the five nodes ahead, no loop inside.
            EXPECT_EQ(steps, 5) << step;
        }
        // Takes the unit out of the school, so the next step size starts without one left standing
        // on RIGHT.
        meta->Units().RemoveUnit(*unit);
    }
}

TEST_F(UnitWalking, PlacingAWalkingUnitBooksTheNodeAndOnlyAnInterruptionMovesIt) {
    const auto unit = NewUnit();
    unit->PlaceAtNode(&N(*training, LEFT), false);
    unit->GoToNode(N(*training, RIGHT));
    // A short step brings the unit between two nodes, so that a jump to a node's position would be
    // noticed.
    unit->Update(0.1f);
    const glm::vec3 walkedTo = unit->Position();

    // With false, placing changes only the booking: the current node is the new one, but the
    // position and the Moving flag stay as the walk left them.
    unit->PlaceAtNode(&N(*training, ENV), false);
    EXPECT_EQ(unit->CurrentNode(), &N(*training, ENV));
    EXPECT_EQ(unit->Position(), walkedTo);
    EXPECT_FALSE(unit->HasFlag(UnitFlag::DoingEnvironmentAction)) << "a place passed on the way starts nothing";
    EXPECT_TRUE(unit->HasFlag(UnitFlag::Moving));

    // With true the walk is broken off, the unit is set on the node and takes the node's
    // direction, Up for Environment nodes. The place booked before is released.
    unit->PlaceAtNode(&N(*training, ENV + 1), true);
    EXPECT_FALSE(unit->HasFlag(UnitFlag::Moving));
    EXPECT_EQ(unit->Position(), N(*training, ENV + 1).GlobalPosition());
    EXPECT_EQ(unit->Direction(), Direction::Up);
    EXPECT_TRUE(N(*training, ENV).CurrentUnits().empty());

    // Created only here, so the counts cover nothing but the call with null. That call must log
    // one error and leave the unit on its node.
    test::LogCapture log;
    unit->PlaceAtNode(nullptr, false);
    EXPECT_EQ(unit->CurrentNode(), &N(*training, ENV + 1));
    EXPECT_EQ(log.CountStartingWith("[Error]: Cant place at null node"), 1u);
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u);
}

TEST_F(UnitWalking, ADroppedUnitRunsToAWorkPlaceAndStartsTrainingOnlyOnAnOpenPlace) {
    const auto unit = NewUnit();
    unit->PlaceAtNode(&N(*entrance, FREE_A), false);
    auto dragging = meta->Get<UnitDraggingComponent>();
    // The drag is played by hand: a resting finger, the pick-up, half a second of holding, then
    // the room under the finger written straight into the component, as no scene is there to find
    // it. Raising Ended makes the drop.
    GameInput::TouchState = TouchState::Stationary;
    dragging->StartDraggingUnit(*unit);
    dragging->Update(0.5f);
    dragging->OverlappedRoom = training.get();
    dragging->OverlappedRoomIsCorrect = true;
    GameInput::TouchAction(TouchActionType::Ended);
    GameInput::Reset();

    // The job is given on the drop itself, while the unit still has to run there. Training may
    // start only on arrival, which the checks after the walk confirm.
    EXPECT_EQ(unit->JobRoom(), training);
    EXPECT_TRUE(unit->HasFlag(UnitFlag::RunningToDest));
    EXPECT_TRUE(unit->HasFlag(UnitFlag::MovingToNewEnvironment));
    EXPECT_EQ(unit->SpeedType(), UnitSpeed::Fast);
    EXPECT_EQ(unit->MovementDestRoom(), training.get());
    WalkUntilStopped(*unit, 1.0f / 60.0f);
    // The place number from the job is the node's index, so adding it to ENV gives the id.
    EXPECT_EQ(unit->CurrentNode(), &N(*training, ENV + unit->JobRoomPlace()));
    EXPECT_TRUE(unit->HasFlag(UnitFlag::DoingEnvironmentAction));
    EXPECT_TRUE(unit->HasFlag(UnitFlag::IsOnTrainingNode));
    EXPECT_FALSE(unit->HasFlag(UnitFlag::RunningToDest) || unit->HasFlag(UnitFlag::MovingToNewEnvironment));

    // A place beyond the room's population at its level starts nothing.
    const int closed = training->GetMaxPopulation();
    ASSERT_LE(closed, 3);
    unit->PlaceAtNode(&N(*training, static_cast<uint8_t>(ENV + closed)), false);
    EXPECT_FALSE(unit->HasFlag(UnitFlag::DoingEnvironmentAction));
    EXPECT_FALSE(unit->HasFlag(UnitFlag::IsOnTrainingNode));
}

TEST_F(UnitWalking, ANewcomerRunsToTheDoorThenWandersAmongTheEntrancesSpots) {
    const auto unit = NewUnit();
    unit->Spawn(nullptr);
    EXPECT_EQ(unit->CurrentNode(), &N(*entrance, SPAWN));
    EXPECT_EQ(unit->SpeedType(), UnitSpeed::Fast);
    WalkUntilStopped(*unit, 1.0f / 60.0f);
    EXPECT_EQ(unit->CurrentNode(), &N(*entrance, DOOR));
    const auto free = unit->Get<FreeUnitComponent>();
    EXPECT_TRUE(unit->IsFree());
    EXPECT_TRUE(unit->HasFlag(UnitFlag::StayInRoom));
    EXPECT_EQ(free->GetState(), FreeUnitComponent::State::Waiting);
    // It set off almost at once: the wait left is what remains of 0.02 s after this frame.
    EXPECT_GT(free->LeftDelay(), 0.0f);
    EXPECT_LT(free->LeftDelay(), 0.02f);

    // 0.03 s is longer than any wait still possible here, so this single update has to start the
    // stroll.
    unit->Update(0.03f);
    EXPECT_EQ(free->GetState(), FreeUnitComponent::State::Moving);
    EXPECT_EQ(unit->SpeedType(), UnitSpeed::Slow);
    ASSERT_NE(free->RentedNode(), nullptr);
    EXPECT_EQ(free->RentedNode()->Room().Get(), entrance.get()) << "a newcomer stays in rooms of the entrance's type";
    WalkUntilStopped(*unit, 1.0f / 60.0f);
    // The rented spot is the goal of the walk and stays rented on arrival, when a new wait of 3 to
    // 8 s begins.
    EXPECT_EQ(unit->CurrentNode(), free->RentedNode());
    EXPECT_EQ(free->GetState(), FreeUnitComponent::State::Waiting);
    EXPECT_GE(free->LeftDelay(), 3.0f);
    EXPECT_LE(free->LeftDelay(), 8.0f);
}

TEST_F(UnitWalking, ARentedSpotIsOfferedAgainWhenItsUnitMovesOnOrLeavesTheSchool) {
    // Counts instead of merely finding, so a spot given back twice would show up as 2.
    const auto offered = [](const NodeModel* node) {
        const auto nodes = FreeUnitComponent::FreeNodes();
        return std::ranges::count(nodes, node);
    };
    const auto unit = NewUnit();
    unit->PlaceAtNode(&N(*entrance, FREE_A), false);
    const auto free = unit->Get<FreeUnitComponent>();
    const std::size_t spots = FreeUnitComponent::FreeNodes().size();
    // Two spots per room, FREE_A and FREE_B, and none is missing although the unit stands on one:
    // standing on a spot does not rent it.
    ASSERT_EQ(spots, 2 * meta->Building().Rooms().size());
    const std::size_t doors = FreeUnitComponent::DoorNodes().size();

    // With these arguments the unit is put on its rented spot at once, without a walk.
    free->MakeFree(next.get(), true, true);
    NodeModel* first = free->RentedNode();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(offered(first), 0);
    EXPECT_EQ(unit->CurrentNode(), first);
    EXPECT_EQ(FreeUnitComponent::FreeNodes().size(), spots - 1);

    // The new spot is taken and the old one given back, so the number on offer stays one below the
    // total.
    free->ChangePlace(nullptr);
    EXPECT_NE(free->RentedNode(), first);
    EXPECT_EQ(offered(first), 1);
    EXPECT_EQ(FreeUnitComponent::FreeNodes().size(), spots - 1);

    // Removed from the school, the unit's spot is offered again and its component hears nothing more.
    NodeModel* last = free->RentedNode();
    meta->Units().RemoveUnit(*unit);
    EXPECT_EQ(offered(last), 1);
    EXPECT_EQ(FreeUnitComponent::FreeNodes().size(), spots);
    EXPECT_EQ(FreeUnitComponent::DoorNodes().size(), doors);
    // The test still holds the unit, so the signal can be raised by hand after the removal. A
    // component that still listened would go over to Waiting, as on a real arrival.
    unit->Movement()->Finished();
    EXPECT_EQ(free->GetState(), FreeUnitComponent::State::Moving);
}

TEST_F(UnitWalking, AFreeUnitIsSavedInTheRoomOfItsSpotAndComesBackOnAFreeSpotThere) {
    const auto unit = NewUnit();
    unit->PlaceAtNode(&N(*entrance, FREE_A), false);
    const auto free = unit->Get<FreeUnitComponent>();
    unit->ClearFlag(UnitFlag::StayInRoom);
    free->MakeFree(training.get(), false, false);
    // Cleared again after MakeFree, so ChangePlace runs with the flag off and has to take the room
    // from its argument.
    unit->ClearFlag(UnitFlag::StayInRoom);
    free->ChangePlace(training.get());
    ASSERT_EQ(free->RentedNode()->Room().Get(), training.get());
    unit->PrepareForSerialization();
    // No update has run since the spot was rented, so the saved cell comes from the spot's room
    // and not from a finished walk.
    EXPECT_EQ(unit->SavedRoomPos.Cell, training->FirstCell());

    // Read back as the loader does: a record of a free unit in that room starts on one of its spots.
    meta->Units().RemoveUnit(*unit);
    const auto loaded = std::make_shared<MetaUnitModel>();
    // The flag and the room stand in for the saved record and must be set before InitComponents
    // and Start, which choose the spot from them.
    loaded->Flags = UnitFlag::IsFree;
    loaded->SetCurrentRoom(training);
    loaded->InitComponents();
    loaded->Start();
    ASSERT_NE(loaded->CurrentNode(), nullptr);
    EXPECT_EQ(loaded->CurrentNode()->Type(), T::Free);
    EXPECT_EQ(loaded->CurrentNode()->Room().Get(), training.get());
    EXPECT_EQ(loaded->Get<FreeUnitComponent>()->GetState(), FreeUnitComponent::State::Waiting);
}

TEST_F(UnitWalking, LoadedUnitsGoBackOnTheirJobNodesAndOneWithoutANodeNextToTheDoor) {
    const auto worker = NewUnit();
    const auto jobs = Models::Get<JobRooms>();
    // Place 1 in the room means node ENV + 1, where the worker is expected after loading. Only the
    // room is set on the next line, as the node has to be found by FinishLoading.
    jobs->Assign(training, worker->SharedUnit(), 1);
    worker->SetCurrentRoom(training);
    const auto lost = NewUnit();
    lost->SetCurrentRoom(training);
    lost->QueuePlace = 3;  // a queue place the room has no node for
    const auto newcomer = NewUnit();
    newcomer->SetCurrentRoom(entrance);

    test::LogCapture log;
    // Three cases in one call: a unit with a job, one whose place has no node, and one in the
    // entrance with neither.
    meta->Units().FinishLoading();
    EXPECT_TRUE(meta->Units().Loaded());
    EXPECT_EQ(worker->CurrentNode(), &N(*training, ENV + 1));
    EXPECT_TRUE(worker->HasFlag(UnitFlag::DoingEnvironmentAction));
    EXPECT_EQ(lost->CurrentNode(), &N(*entrance, DOOR));
    // Saved on its way in from the spawn point: it goes on as a free unit of the entrance.
    EXPECT_TRUE(newcomer->IsFree());
    ASSERT_NE(newcomer->CurrentNode(), nullptr);
    EXPECT_EQ(newcomer->CurrentNode()->Room().Get(), entrance.get());
    // The lost unit accounts for the one error; the other two have to be placed without a
    // complaint.
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u);
    EXPECT_EQ(log.CountStartingWith("[Warning]"), 0u);
    const auto& lines = log.Lines();
    EXPECT_EQ(std::ranges::count_if(lines,
                                    [](const std::string& line) {
                                        return line.find("next to entrance doors doors because of null node") !=
                                               std::string::npos;
                                    }),
              1);
}

TEST_F(UnitWalking, ATouchStartedOnAUnitReachesItOnceMoreAndATapSelectsIt) {
    const auto unit = NewUnit();
    unit->PlaceAtNode(&N(*entrance, FREE_A), false);
    // Touches on hidden units are ignored, so the unit is made visible first and that is asserted
    // as a condition of the test.
    unit->UpdateViewStateByShowingHalls(false);
    ASSERT_TRUE(unit->IsVisible());
    const auto interaction = meta->Get<SceneInteractionComponent>();
    // The school may have handlers of its own, so the test compares with this number and not with
    // zero.
    const std::size_t listeners = GameInput::TouchAction.Count();

    // Starting a touch makes the unit add its own handler to the shared signal; the tap that
    // follows is raised there, not on the unit.
    unit->OnTouchAction(TouchActionType::Started);
    EXPECT_EQ(GameInput::TouchAction.Count(), listeners + 1);
    // The unit takes its handler off before acting, so one raise reaches it once.
    GameInput::TouchAction(TouchActionType::Tapped);
    EXPECT_EQ(interaction->Selected(), unit.get());
    EXPECT_EQ(GameInput::TouchAction.Count(), listeners);

    // Busy or hidden units and assault members' pick-ups are left alone.
    interaction->Interrupt(false, false);
    unit->SetFlag(UnitFlag::OnMission);
    unit->OnTouchAction(TouchActionType::Started);
    unit->OnTouchAction(TouchActionType::Tapped);
    EXPECT_EQ(interaction->Selected(), nullptr);
    // An ignored touch must not leave a handler behind either.
    EXPECT_EQ(GameInput::TouchAction.Count(), listeners);
    unit->ClearFlag(UnitFlag::OnMission);
    unit->SetFlag(UnitFlag::AssaultTeam);
    unit->OnTouchAction(TouchActionType::PickedUp);
    EXPECT_FALSE(meta->HasFlag(MetaFlag::DraggingUnit));
}

TEST_F(UnitWalking, AwayAUnitInARoomFinishingMeanwhileAdvancesOnlyFromItsEnd) {
    const auto upgrading = std::dynamic_pointer_cast<RoomModel>(
        meta->Building().BuildRoom(RoomType::Bank, 0, 14, RoomSize::Small, 1, false));
    // 100 s of work lie well inside the 1010 s away, so the room finishes in the middle of the
    // large step.
    upgrading->WaitDuration(100.0f, 100.0f);
    const auto inside = NewUnit();
    const auto elsewhere = NewUnit();
    // This room was built after the layouts were given, so the unit is put in it by room alone,
    // without a node.
    inside->SetCurrentRoom(upgrading);
    elsewhere->PlaceAtNode(&N(*training, ENV), false);
    // The counting components note how often and for how many seconds in total their unit was
    // advanced, which shows how the time away was divided.
    const auto insideSteps = inside->AddComponent(std::make_shared<test::CountingComponent>(*inside));
    const auto elsewhereSteps = elsewhere->AddComponent(std::make_shared<test::CountingComponent>(*elsewhere));

    ASSERT_TRUE(meta->CalculateOffline(1010.0));
    // One large step (1000 s, held back by the 900 s after the room's end for the unit inside), then 500 of 0.02 s.
    EXPECT_EQ(insideSteps->steps, 501);
    // 1000 less 900 is 100, and 500 steps of 0.02 s add 10, which makes 110. The unit elsewhere
    // gets the full 1000 plus 10. The tolerance absorbs rounding over the many small steps.
    EXPECT_NEAR(insideSteps->seconds, 110.0, 0.01);
    EXPECT_NEAR(elsewhereSteps->seconds, 1010.0, 0.01);
    EXPECT_TRUE(upgrading->IsReady());
}

TEST_F(UnitWalking, BattleValuesComeFromTheBalanceAndAssaultMembersAreScaled) {
    test::AddEquipmentRows(balance);  // a level table whose MaxHP is 100 + level
    const auto unit = NewUnit();
    const float health = (*unit)[CalculatedUnitParam::MaxHP];
    // A unit of level 1, for example, gets 101. MaxHealth has to give exactly the same number as
    // the calculated parameter.
    EXPECT_FLOAT_EQ(health, 100.0f + unit->Level());
    EXPECT_EQ(unit->MaxHealth(), health);
    EXPECT_EQ((*unit)[CalculatedUnitParam::None], 0.0f);
    // The factor is set before the unit joins the assault team, so the next check shows that the
    // flag, not the factor, switches the scaling on.
    meta->TempValues().Set(static_cast<int>(GameValue::AssaultStatsK), 1.5f);
    EXPECT_EQ((*unit)[CalculatedUnitParam::MaxHP], health) << "only assault members are scaled";
    unit->SetFlag(UnitFlag::AssaultTeam);
    // The value follows the flag without any refresh in between: 101 would become 151.5.
    EXPECT_FLOAT_EQ((*unit)[CalculatedUnitParam::MaxHP], health * 1.5f);
}

TEST_F(UnitWalking, AStudentWhoWalksOffOnAMissionIsHiddenThereAndHasNoViewToMakeMeanwhile) {
    // The entrance's way off the screen, past its door.
    constexpr uint8_t OUT = 20;
    auto out = std::make_shared<NodeModel>(OUT, glm::vec3(-0.6f, 0.0f, 2.0f), T::OutOfScreen, Direction::None,
                                           characters::AnimationType::None, 0);
    out->AddLink(DOOR);
    // The link is added on the DOOR side as well, because that node was already connected when OUT
    // came in.
    N(*entrance, DOOR).AddLink(OUT);
    entrance->InnerNodes->Add(std::move(out));
    entrance->InnerNodes->UpdateConnections();
    entrance->InnerNodes->SetRoom(entrance.get());
    entrance->InnerNodes->SetRoomPosition(entrance->Position);

    const auto sent = NewUnit();
    const auto stroller = NewUnit();
    const auto mission = sent->Get<MissionUnitComponent>();
    ASSERT_NE(mission, nullptr);
    EXPECT_TRUE(mission->ViewCanBeInitialized());
    sent->SetFlag(UnitFlag::OnMission);
    EXPECT_FALSE(mission->ViewCanBeInitialized()) << "no view while away";
    // Both units make the same walk from the same door, so the mission flag is the only difference
    // that can explain the result.
    for (const auto& unit : {sent, stroller}) {
        unit->InterruptMovement();
        unit->PlaceAtNode(&N(*entrance, DOOR), false);
        unit->GoToNode(N(*entrance, OUT));
        WalkUntilStopped(*unit, 1.0f / 60.0f);
        ASSERT_EQ(unit->CurrentNode(), &N(*entrance, OUT));
    }
    EXPECT_TRUE(sent->HasFlag(UnitFlag::Hidden));
    EXPECT_FALSE(stroller->HasFlag(UnitFlag::Hidden)) << "only a walk on a mission ends out of sight";

    // Back from it, the student walks in again and stays in sight.
    sent->ClearFlag(UnitFlag::OnMission);
    sent->ClearFlag(UnitFlag::Hidden);
    EXPECT_TRUE(mission->ViewCanBeInitialized());
    // The walk inside and out again repeats the arrival at OUT with the mission flag cleared, so a
    // state left over from the first walk would show as Hidden.
    sent->GoToNode(N(*entrance, FREE_A));
    WalkUntilStopped(*sent, 1.0f / 60.0f);
    sent->GoToNode(N(*entrance, OUT));
    WalkUntilStopped(*sent, 1.0f / 60.0f);
    EXPECT_FALSE(sent->HasFlag(UnitFlag::Hidden));
}

}  // namespace
}  // namespace vh
