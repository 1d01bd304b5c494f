// The missions room's list of cards: which missions get a card and in what order, where a card seats its team,
// and a saved mission whose row has left the balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "balance/data/game_balance.h"
#include "balance/units/unit_prototype.h"
#include "balance/units/units_balance.h"
#include "engine/assets/template_library.h"
#include "engine/scene/world.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "school_client/building/building_model.h"
#include "school_client/components/missions_component.h"
#include "school_client/rooms/room_model.h"
#include "school_client/school_client_fixture.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_byte_snapshot.h"
#include "school_screens/missions/mission_card_ui.h"
#include "school_screens/missions/missions_room_info_widget.h"
#include "school_screens/room_windows/room_info_ui.h"
#include "support/game/school_screens_fixture.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

constexpr int kBakeSale = 2;  // three students
constexpr int kBandTour = 6;  // four students

/// A started school on the shipped balance with a ready missions room and the school's screens.
class MissionCards : public test::SchoolScreensTest {
protected:
    void SetUp() override {
        SchoolScreensTest::SetUp();
        BuildMissionsRoom(*meta);
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            GameGUI::UpdateMe(1.0f / 60.0f);
            world.Tick(1.0 / 60.0);
        }
    }
    static void BuildMissionsRoom(MetaModel& school) {
        school.Building().DestroyRoom(0, 6, true);
        ASSERT_NE(school.Building().BuildRoom(RoomType::Missions, 0, 6, RoomSize::Medium, 1, false), nullptr);
    }
    static std::shared_ptr<RoomModelBase> MissionsRoom(const MetaModel& school) {
        for (const auto& room : school.Building().Rooms()) {
            if (room->Type() == RoomType::Missions) {
                return room;
            }
        }
        return nullptr;
    }
    MissionStatus& Status(int id) {
        auto& missions = meta->Data().Missions;
        const auto found = std::ranges::find(missions, id, &MissionStatus::Id);
        EXPECT_NE(found, missions.end()) << id;
        return *found;
    }
    /// The room's window opened on the missions room, and its list.
    MissionsRoomInfoWidget& Open() {
        RoomInfoUI* window = GameGUI::Get<RoomInfoUI>();
        EXPECT_NE(window, nullptr);
        const auto room = MissionsRoom(*meta);
        EXPECT_NE(room, nullptr);
        window->Open(*room);
        Run(0.1);
        auto* widget = window->GetWidget<MissionsRoomInfoWidget>();
        EXPECT_NE(widget, nullptr);
        return *widget;
    }
    static std::vector<int> Listed(const MissionsRoomInfoWidget& widget) {
        std::vector<int> ids;
        for (const MissionCardUI* card : widget.Cards()) {
            ids.push_back(card->MissionId());
        }
        return ids;
    }
};

TEST_F(MissionCards, ReadyComeFirstThenStartableThenAwayThenUpcomingInThePlayersOrder) {
    auto& missions = meta->Data().Missions;
    ASSERT_GE(missions.size(), 8u);
    for (MissionStatus& mission : missions) {
        mission.State = MissionState::Locked;
    }
    // The player's data holds the band tour before the bake sale: that order, not the ids', settles the tie.
    const auto at = [&](int id) { return std::ranges::find(missions, id, &MissionStatus::Id); };
    std::iter_swap(at(kBakeSale), at(kBandTour));
    using enum MissionState;
    struct Case {
        int id;
        MissionState state;
    };
    for (const Case c : {Case{kBandTour, Upcoming}, Case{3, InProgress}, Case{1, Completed}, Case{kBakeSale, Upcoming},
                         Case{4, UpcomingReadyToStart}, Case{5, WaitingForComplete}}) {
        Status(c.id).State = c.state;
    }
    // A status read from a save whose row has left the balance draws nothing.
    MissionStatus gone;
    gone.Id = 99;
    gone.State = Upcoming;
    missions.push_back(gone);

    MissionsRoomInfoWidget& widget = Open();
    EXPECT_EQ(Listed(widget), (std::vector<int>{5, 4, 3, kBandTour, kBakeSale}));
    MissionCardUI* ready = widget.GetMissionCard(5);
    ASSERT_NE(ready, nullptr);
    EXPECT_TRUE(ready->ActionButtonShown()) << "a finished mission is completed from its card";
    EXPECT_EQ(widget.GetMissionCard(-1), ready);
    EXPECT_EQ(widget.GetMissionCard(99), nullptr);

    // Four students fill the team row from its top; three sit lower, in the middle of the card.
    MissionCardUI* four = widget.GetMissionCard(kBandTour);
    MissionCardUI* three = widget.GetMissionCard(kBakeSale);
    ASSERT_NE(four, nullptr);
    ASSERT_NE(three, nullptr);
    ASSERT_EQ(four->Config()->RequiredUnitsCount, 4);
    ASSERT_EQ(three->Config()->RequiredUnitsCount, 3);
    ASSERT_NE(three->_smallTeamPos, 0) << "the card's template seats small teams apart";
    EXPECT_EQ(four->TeamRowY(), 0.0f);
    EXPECT_EQ(three->TeamRowY(), static_cast<float>(three->_smallTeamPos));
}

TEST_F(MissionCards, ASavedMissionWhoseRowIsGoneSendsItsTeamHomeWithOneErrorLine) {
    auto missions = meta->Get<MissionsComponent>();
    ASSERT_NE(missions, nullptr);
    for (const UnitPrototype& prototype : GameBalance::Units()->Prototypes) {
        if (!prototype.Hide && missions->GetReadyForMissionUnits().size() < 3) {
            meta->Units().SpawnUnit(prototype)->ClearFlag(UnitFlag::WaitingForDestiny);
        }
    }
    std::vector<std::shared_ptr<MetaUnitModelBase>> team;
    for (const auto& unit : missions->GetReadyForMissionUnits()) {
        if (team.size() < 3) {
            team.push_back(unit);
        }
    }
    ASSERT_EQ(team.size(), 3u);
    ASSERT_TRUE(missions->RunMission(kBakeSale, team));
    missions->Update(Status(kBakeSale).Config->Duration + 1.0f);
    ASSERT_EQ(Status(kBakeSale).State, MissionState::WaitingForComplete);
    ASSERT_TRUE(missions->HasAnyMissionWaitingForComplete());
    const std::vector<uint8_t> ids = Status(kBakeSale).Units;
    Status(kBakeSale).Id = 99;  // saved under an id the balance does not have
    const MetaByteSnapshot saved = meta->Serialize();

    test::LogCapture log;
    const auto read = std::make_shared<MetaModel>();
    Models::Add<MetaModel>(read, true);
    read->Deserialize(saved);
    read->SetLoadingFlag();
    read->FinishLoading();
    read->Start();
    read->OnLoaded();
    meta = read;
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(std::ranges::count(read->Data().Missions, 99, &MissionStatus::Id), 0);
    const auto component = read->Get<MissionsComponent>();
    ASSERT_NE(component, nullptr);
    EXPECT_FALSE(component->HasAnyMissionWaitingForComplete()) << "the room's ready mark goes with it";

    // Each is back in the school, seen and free for another mission.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto* unit = dynamic_cast<MetaUnitModel*>(read->Units().GetUnit(ids[i]).get());
        ASSERT_NE(unit, nullptr) << i;
        EXPECT_FALSE(unit->HasFlag(UnitFlag::OnMission)) << i;
        EXPECT_FALSE(unit->HasFlag(UnitFlag::Hidden)) << i;
        EXPECT_FALSE(unit->IsBusy()) << i;
    }
    const std::vector<int> listed = Listed(Open());
    EXPECT_EQ(std::ranges::count(listed, 99), 0);
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u) << ::testing::PrintToString(log.Lines());
}

}  // namespace
}  // namespace vh
