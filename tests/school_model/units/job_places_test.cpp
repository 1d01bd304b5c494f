/*
 * Covers the two ways a room holds units: numbered places handed out by Jobs() and waiting lines
 * kept by Queue(). Tests place rooms through the fixture, assign or queue units, then read the
 * result back from the service and from the unit, since an assignment changes both. Places are
 * counted from 0, and -1 stands for a gap in a line or for no place at all. Rooms and units are
 * shared by pointer, and several tests keep their units in a local vector while the services are
 * questioned.
 */
#include <gtest/gtest.h>

#include <vector>

#include "school_model/units/meta_unit_model_base.h"
#include "support/rules/school_fixture.h"

namespace vh {
namespace {

class JobPlacesTest : public test::SchoolTest {
protected:
    JobPlacesTest() { Place(RoomType::Entrance, 0, 0, RoomSize::Small); }

    // Builds a unit with a given id and fighter skill; ids must differ within a room because the
    // results are compared by id.
    std::shared_ptr<MetaUnitModelBase> Unit(uint8_t id, float fighter = 1.0f) {
        auto unit = std::make_shared<MetaUnitModelBase>(UnitType::Geek, UnitClass::Kid);
        unit->SetId(id, false);
        unit->Params[UnitParam::FighterSkill] = fighter;
        return unit;
    }
};

/// Records the queue places a unit is told about.
class TellingUnit final : public MetaUnitModelBase {
public:
    explicit TellingUnit(uint8_t id) { SetId(id, false); }
    void OnQueuePlaceChanged(int newPlace) override { told.push_back(newPlace); }
    std::vector<int> told;
};

TEST_F(JobPlacesTest, PlacesFollowThePopulationRowAndNeverShrink) {
    const auto training = Place(RoomType::BattleTraining, 0, 2, RoomSize::Small, 0);
    training->WaitDuration(std::nullopt, 0.0f);
    EXPECT_EQ(Jobs()->GetPlaces(*training)->size(), 2u);
    for (const std::size_t expected : {3u, 4u}) {
        ASSERT_TRUE(training->UpgradeRoom(0.0f));
        EXPECT_EQ(Jobs()->GetPlaces(*training)->size(), expected);
    }
    // Asking with the smaller argument 1 leaves the four places gained by the upgrades as they
    // are.
    Jobs()->UpdatePlacesCount(*training, 1);
    EXPECT_EQ(Jobs()->GetPlaces(*training)->size(), 4u);
    const auto bank = Place(RoomType::Bank, 0, 4, RoomSize::Medium);
    EXPECT_FALSE(Jobs()->IsRegisteredJobRoom(*bank));
    // A room that is not registered for jobs has no places to fill, and it reports not full rather
    // than full.
    EXPECT_FALSE(Jobs()->IsFullJobRoom(*bank));
}

TEST_F(JobPlacesTest, MovingAUnitFreesItsOldPlaceAndReportsTheChange) {
    const auto a = Place(RoomType::GoldMine, 0, 2, RoomSize::Small);
    const auto b = Place(RoomType::BattleTraining, 0, 4, RoomSize::Small);
    const auto unit = Unit(1);
    Jobs()->Assign(a, unit, 1);
    std::vector<std::pair<RoomType, RoomType>> changes;
    // Connected after the first assignment, so that one is not recorded. The vector is declared
    // before the connection and therefore outlives the handler that writes to it.
    const ScopedConnection watch = Jobs()->UnitAssignmentChanged.Connect(
        [&](MetaUnitModelBase&, RoomType from, RoomType to) { changes.emplace_back(from, to); });
    Jobs()->Assign(b, unit, 0);
    // Repeating the same room and place is no change, so the list below holds a single entry.
    Jobs()->Assign(b, unit, 0);
    EXPECT_EQ(changes, (std::vector<std::pair<RoomType, RoomType>>{{RoomType::GoldMine, RoomType::BattleTraining}}));
    EXPECT_EQ(Jobs()->GetCurrentUnit(*a, 1), nullptr);
    EXPECT_EQ(unit->JobRoom(), b);
    EXPECT_TRUE(b->HasFlag(RoomFlag::AnyUnitWasAssigned));
    EXPECT_FLOAT_EQ(unit->Params[UnitParam::LeftTrainingTime], 60.0f);

    const auto medical = Place(RoomType::Medical, 0, 6, RoomSize::Small);
    Jobs()->Assign(medical, unit, 0);
    EXPECT_EQ(Jobs()->GetCurrentPlace(*medical, *unit), 0);
    // A place in the infirmary is held beside the job: the job room stays b, and UnAssign later
    // clears the job but leaves place 0 here taken.
    EXPECT_EQ(Jobs()->GetCurrentJobRoomAndPlace(*unit).first, b);
    Jobs()->UnAssign(*unit);
    EXPECT_EQ(Jobs()->GetCurrentPlace(*medical, *unit), 0);
    EXPECT_EQ(unit->JobRoom(), nullptr);
}

TEST_F(JobPlacesTest, AFullRoomGivesUpItsBestTraineeOrItsWeakestWorker) {
    struct Case {
        RoomType type;
        std::vector<float> skills;
        uint8_t replaced;
    };
    // In training the highest skill goes, in the mine the lowest. Both cases have a tie between
    // units 2 and 3 (9 and 9, 1 and 1), and the earlier place, unit 2, is chosen.
    for (const Case& c : {Case{RoomType::BattleTraining, {5, 9, 9}, 2}, Case{RoomType::GoldMine, {3, 1, 1}, 2}}) {
        const auto room = Place(c.type, 0, 2, RoomSize::Small, 2);
        std::vector<std::shared_ptr<MetaUnitModelBase>> held;
        for (std::size_t i = 0; i < c.skills.size(); ++i) {
            held.push_back(Unit(static_cast<uint8_t>(i + 1)));
            const UnitParam param = c.type == RoomType::GoldMine ? UnitParam::CollectorSkill : UnitParam::FighterSkill;
            held.back()->Params[param] = c.skills[i];
            Jobs()->Assign(room, held.back(), static_cast<int>(i));
        }
        ASSERT_NE(Jobs()->GetUnitToReplace(*room), nullptr);
        EXPECT_EQ(Jobs()->GetUnitToReplace(*room)->Id, c.replaced) << EnumName(c.type);
        // The next case builds on the same cells, so the room has to go and the matrix be rebuilt
        // first.
        building.DestroyRoom(room);
        building.UpdateMatrixAndConnections();
    }
}

TEST_F(JobPlacesTest, QueuesCloseGapsOneUnitAtATime) {
    const auto medical = Place(RoomType::Medical, 0, 2, RoomSize::Small);
    std::vector<std::shared_ptr<TellingUnit>> line;
    for (uint8_t id = 1; id <= 3; ++id) {
        line.push_back(std::make_shared<TellingUnit>(id));
        EXPECT_EQ(Queue()->TryPlaceInQueue(*medical, line.back()), id - 1);
    }
    // The gap moves back one place at a time: unit 2 is told place 0 and the gap passes to place
    // 1. Unit 3 hears nothing until unit 2 reports that it has moved.
    Queue()->OnUnitLeavedQueue(*medical, *line[0]);
    EXPECT_EQ(Queues::QueueStr(*Queue()->GetQueue(*medical)), "[2, -1, 3]");
    EXPECT_EQ(line[1]->told, std::vector<int>({0}));
    Queue()->OnUnitMovedInQueue(*medical, *line[1]);
    EXPECT_EQ(Queues::QueueStr(*Queue()->GetQueue(*medical)), "[2, 3]");
    EXPECT_EQ(line[2]->told, std::vector<int>({1}));

    // The last unit leaves no one behind it, so the line just gets shorter without a gap.
    Queue()->OnUnitLeavedQueue(*medical, *line[2]);
    EXPECT_EQ(Queues::QueueStr(*Queue()->GetQueue(*medical)), "[2]");
    EXPECT_EQ(Queue()->GetPlaceInQueue(*Place(RoomType::GoldMine, 0, 4, RoomSize::Small), *line[1]), -1);
}

TEST_F(JobPlacesTest, AFullQueueRefusesAndSavedPlacesInsertInOrder) {
    const auto medical = Place(RoomType::Medical, 0, 2, RoomSize::Small);
    struct Case {
        std::vector<int> order;
        std::string queue;
    };
    // Each unit has id place + 1, and a place beyond the end of the line means its end. For 2, 1,
    // 0 the line grows as [3], [3, 2], [1, 3, 2]: unit 2 goes in at index 1, behind unit 3, so the
    // order of loading can show in the result.
    for (const Case& c : {Case{{2, 0, 1}, "[1, 2, 3]"}, Case{{2, 1, 0}, "[1, 3, 2]"}}) {
        for (const int place : c.order) {
            Queue()->PlaceInQueue(*medical, Unit(static_cast<uint8_t>(place + 1)), place);
        }
        EXPECT_EQ(Queues::QueueStr(*Queue()->GetQueue(*medical)), c.queue);
        // Unregistering drops the line, and registering again gives the next case an empty one.
        Queue()->UnregisterRoom(*medical);
        Queue()->RegisterRoom(medical);
    }
    for (uint8_t id = 1; id <= Queues::MAX_SIZE; ++id) {
        Queue()->TryPlaceInQueue(*medical, Unit(id));
    }
    EXPECT_FALSE(Queue()->HasFreePlaces(*medical));
    EXPECT_EQ(Queue()->TryPlaceInQueue(*medical, Unit(11)), -1);
    // Naming a place does not get round the limit: a full line refuses this call as well.
    EXPECT_FALSE(Queue()->PlaceInQueue(*medical, Unit(12), 0));
}

}  // namespace
}  // namespace vh
