// The school in play as a model: its components, its flags, what a frame runs in battle mode and the offline
// catch-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "characters/skins/unit_skins_container.h"
#include "characters/visual/unit_visualization_component.h"
#include "school_client/building/building_model.h"
#include "school_client/components/assault_component.h"
#include "school_client/components/badges_component.h"
#include "school_client/components/collision_component.h"
#include "school_client/components/currency_component.h"
#include "school_client/components/items_component.h"
#include "school_client/components/missions_component.h"
#include "school_client/components/room_building_component.h"
#include "school_client/components/scene_interaction_component.h"
#include "school_client/components/shop_component.h"
#include "school_client/components/timings_component.h"
#include "school_client/components/unit_dragging_component.h"
#include "school_client/components/unit_interaction_component.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_client_fixture.h"
#include "school_model/building/room_model_base.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/global_model.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

using test::AlwaysCountingComponent;
using test::CountingComponent;

class SchoolModel : public test::SchoolClientTest {};

// The whole list is compared, so an added, missing or swapped component fails here; components are
// stepped and looked up through this same set.
TEST_F(SchoolModel, StartsTheTwelveComponentsInTheirOrder) {
    StartSchool();
    EXPECT_EQ(ComponentNames(*meta),
              (std::vector<std::string>{
                  ReadableTypeName<SceneInteractionComponent>(), ReadableTypeName<RoomBuildingComponent>(),
                  ReadableTypeName<CollisionComponent>(), ReadableTypeName<UnitDraggingComponent>(),
                  ReadableTypeName<UnitInteractionComponent>(), ReadableTypeName<CurrencyComponent>(),
                  ReadableTypeName<ItemsComponent>(), ReadableTypeName<TimingsComponent>(),
                  ReadableTypeName<MissionsComponent>(), ReadableTypeName<ShopComponent>(),
                  ReadableTypeName<AssaultComponent>(), ReadableTypeName<BadgesComponent>()}));
    // Found by exact type only.
    EXPECT_NE(meta->Get<ItemsComponent>(), nullptr);
    EXPECT_EQ(meta->Get<ItemsComponentBase>(), nullptr);
}

TEST_F(SchoolModel, BattleModeStepsRoomsAndUnitsButOnlyTheAlwaysUpdatedComponentsAndTheClock) {
    StartSchool();
    // Both counters join after the start, so their steps begin at zero and count just the updates
    // made below.
    const auto plain = meta->AddComponent(std::make_shared<CountingComponent>(*meta));
    const auto always = meta->AddComponent(std::make_shared<AlwaysCountingComponent>(*meta));
    const auto room = meta->Building().BuildRoom(RoomType::Bank, 1, 8, RoomSize::Small, 1, false);
    room->WaitDuration(100.0f, 100.0f);
    const auto timings = meta->Get<TimingsComponent>();

    meta->Update(1.0f);
    EXPECT_EQ(plain->steps, 1);
    EXPECT_EQ(always->steps, 1);

    // The one ordinary update above is the baseline: from here the plain counter must stay at 1
    // while the other goes from 1 to 11.
    meta->SetFlag(MetaFlag::BattleMode);
    const double played = timings->PlayTime();
    for (int frame = 0; frame < 10; ++frame) {
        meta->Update(1.0f);
    }
    EXPECT_EQ(plain->steps, 1) << "other components wait for the battle";
    EXPECT_EQ(always->steps, 11);
    // The room has lost 1 second before the battle and 10 during it: 100 - 1 - 10 = 89.
    EXPECT_FLOAT_EQ(room->UpgradeLeftTime(), 89.0f) << "rooms go on";
    EXPECT_DOUBLE_EQ(timings->PlayTime() - played, 10.0) << "the clock goes on";
}

// SetFlag acts when at least one bit of the mask is missing, ClearFlag only when all of its bits
// are set. Either way the event carries the mask as it was passed, not the bits that really
// changed.
TEST_F(SchoolModel, AFlagMaskChangesWithOneEventAndOnlyWhenItMust) {
    StartSchool();
    std::vector<std::pair<MetaFlag, bool>> changes;
    meta->FlagChanged.Connect([&](MetaFlag flag, bool active) { changes.emplace_back(flag, active); });
    const MetaFlag both = MetaFlag::IgnoreSceneDrag | MetaFlag::IgnoreSceneTaps;

    meta->SetFlag(MetaFlag::IgnoreSceneDrag);
    changes.clear();
    // IgnoreSceneDrag is already on, yet the single event names both flags, so a listener can't
    // take the mask for the difference.
    meta->SetFlag(both);
    EXPECT_EQ(changes, (std::vector<std::pair<MetaFlag, bool>>{{both, true}}));
    meta->SetFlag(both);
    EXPECT_EQ(changes.size(), 1u) << "all bits set: nothing to do";

    changes.clear();
    // IgnoreSceneTaps is set and IgnoreRoomTaps is not, so the call does nothing at all: even the
    // bit that is set stays, which the next clear relies on to find both.
    meta->ClearFlag(MetaFlag::IgnoreSceneTaps | MetaFlag::IgnoreRoomTaps);
    EXPECT_TRUE(changes.empty()) << "one bit of the mask is missing";
    meta->ClearFlag(both);
    EXPECT_EQ(changes, (std::vector<std::pair<MetaFlag, bool>>{{both, false}}));
    EXPECT_EQ(meta->FlagsText(), "None");
}

TEST_F(SchoolModel, TheHardTutorialSetsItsIgnoresOneByOneAfterItsOwnChange) {
    StartSchool();
    // Set before listening, so that the hard tutorial finds this ignore already on and raises no
    // event for it: four changes follow instead of five.
    meta->SetFlag(MetaFlag::IgnoreRoomTaps);
    std::vector<std::pair<MetaFlag, bool>> changes;
    meta->FlagChanged.Connect([&](MetaFlag flag, bool active) { changes.emplace_back(flag, active); });

    meta->SetFlag(MetaFlag::HardTutorial);
    EXPECT_EQ(changes, (std::vector<std::pair<MetaFlag, bool>>{{MetaFlag::HardTutorial, true},
                                                               {MetaFlag::IgnoreSceneDrag, true},
                                                               {MetaFlag::IgnoreUnitTaps, true},
                                                               {MetaFlag::IgnoreUnitDrag, true}}));
    EXPECT_TRUE(meta->IsHardTutorial());
    changes.clear();
    meta->ClearFlag(MetaFlag::HardTutorial);
    // Clearing takes all four ignores away with the tutorial flag, 1 + 4 = 5 events. That includes
    // IgnoreRoomTaps, which was on before the tutorial began: the earlier state is not restored.
    EXPECT_EQ(changes.size(), 5u);
    EXPECT_FALSE(meta->HasAnyFlag(MetaFlag::IgnoreSceneDrag | MetaFlag::IgnoreRoomTaps | MetaFlag::IgnoreUnitTaps |
                                  MetaFlag::IgnoreUnitDrag));
}

TEST_F(SchoolModel, AnAbsenceUnderTwentySecondsChangesNothing) {
    StartSchool();
    const auto always = meta->AddComponent(std::make_shared<AlwaysCountingComponent>(*meta));
    // Just below the limit the call returns false, and neither a step nor a flag is left behind,
    // so the caller can tell that no catch-up took place.
    EXPECT_FALSE(meta->CalculateOffline(19.9));
    EXPECT_EQ(always->steps, 0);
    EXPECT_EQ(meta->Flags, MetaFlag::None);
}

// The last 10 seconds of an absence are cut into 500 steps of 0.02 seconds and the rest goes in
// one step before them: 3600 = 3590 + 500 * 0.02.
TEST_F(SchoolModel, AnHourAwayIsOneLargeStepThenExactlyFiveHundredSmallOnes) {
    StartSchool();
    const auto always = meta->AddComponent(std::make_shared<AlwaysCountingComponent>(*meta));
    const auto plain = meta->AddComponent(std::make_shared<CountingComponent>(*meta));
    const auto room = meta->Building().BuildRoom(RoomType::Bank, 1, 8, RoomSize::Small, 1, false);
    // Longer than the absence, so the room is still counting down at the end and its remaining
    // time shows every second it was given.
    room->WaitDuration(5000.0f, 5000.0f);
    std::vector<MetaFlag> seen;
    meta->FlagChanged.Connect([&](MetaFlag flag, bool active) {
        // Only flags being switched on are recorded; that they are switched off again is checked
        // by the empty Flags at the end.
        if (active) {
            seen.push_back(flag);
        }
    });

    EXPECT_TRUE(meta->CalculateOffline(3600.0));
    // 500 and not 501: the large step does not reach even the always-updated components, so they
    // see 10 seconds of the hour.
    EXPECT_EQ(always->steps, 500);
    EXPECT_NEAR(always->seconds, 10.0, 1e-3);
    EXPECT_EQ(plain->steps, 0) << "the small steps run only the always-updated components";
    // Unlike the components, the room gets both parts: 5000 - 3590 - 10 = 1400 seconds left.
    EXPECT_NEAR(room->UpgradeLeftTime(), 5000.0f - 3590.0f - 10.0f, 1e-2);
    EXPECT_EQ(seen, (std::vector<MetaFlag>{MetaFlag::CalculatingOfflineCore, MetaFlag::CalculatingOfflineView}));
    EXPECT_EQ(meta->Flags, MetaFlag::None);
}

TEST_F(SchoolModel, AStudentTakesItsClassAndSkinFromItsPrototypesLookAndGetsTheSkinBackWhenRead) {
    using characters::UnitSkinsContainer;
    using characters::UnitVisualizationComponent;
    // The path and the cleared instance come before any unit is spawned, because spawning already
    // sets the skin hash from the unit's look.
    UnitSkinsContainer::SetDefaultPath(std::string(VH_SOURCE_DIR) + "/assets/figures/skins.xml");
    UnitSkinsContainer::SetInstance(nullptr);
    StartSchool();
    struct Case {
        const char* prototype;
        const char* look;
        UnitClass unitClass;
    };
    // A hero's look is its own rig and skin; a first student's look is a kid's.
    for (const Case& c : {Case{"rurik", "Hero_Rick", UnitClass::Rick}, Case{"dana", "Kid_Bully", UnitClass::Kid}}) {
        const auto* prototype = UnitPrototype::Get(c.prototype);
        ASSERT_NE(prototype, nullptr) << c.prototype;
        ASSERT_EQ(prototype->Visual, c.look);
        const auto unit = std::dynamic_pointer_cast<MetaUnitModel>(meta->Units().SpawnUnit(*prototype));
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->UnitClass, c.unitClass) << c.prototype;
        const int32_t hash = UnitVisualizationComponent::GetSkinHashByName(c.look);
        // -1 is the hash of a look that was not found. Without this check a missing skin could
        // give -1 on both sides and the comparison below would pass.
        EXPECT_NE(hash, -1);
        EXPECT_EQ(unit->UnitSkinHash, hash) << c.prototype;
        // The records do not keep the skin: a unit read back takes it from its look again.
        unit->UnitSkinHash = -1;
        unit->OnDeserialized();
        EXPECT_EQ(unit->UnitSkinHash, hash) << c.prototype;
    }
}

// The prestige is worked out from the unit's fighter skill, so the skill is set by hand to make
// the expected sum independent of what a fresh student starts with.
TEST_F(SchoolModel, AnAnnihilatedStudentLeavesTheSchoolForItsPrestigeAndSaysSo) {
    StartSchool();
    const auto* prototype = UnitPrototype::Get("dana");
    ASSERT_NE(prototype, nullptr);
    const auto unit = std::dynamic_pointer_cast<MetaUnitModel>(meta->Units().SpawnUnit(*prototype));
    ASSERT_NE(unit, nullptr);
    unit->Params[UnitParam::FighterSkill] = 5.0f;
    // The text is taken before the unit is removed, as the log line must name it as it was in the
    // school. The local pointer keeps the unit alive afterwards, so it can still be searched for.
    const std::string name = unit->ToString();
    const auto global = Models::Get<GlobalModel>();
    ASSERT_NE(global, nullptr);
    const int before = meta->Data().GetCurrency(CurrencyType::Prestige);
    const int prestige = GlobalModel::AnnihilationPrestige(GameBalance::Units()->ProfK, 5);
    // With a prestige of zero the currency check below would hold even if nothing were paid.
    ASSERT_GT(prestige, 0) << "the shipped balance pays prestige for a level-5 student";
    test::LogCapture log;
    global->AnnihilateUnit(*unit);
    EXPECT_TRUE(std::ranges::none_of(meta->Units().All(), [&](const auto& held) { return held == unit; }));
    EXPECT_EQ(meta->Data().GetCurrency(CurrencyType::Prestige), before + prestige);
    // The search is for this exact text, including the space before the comma, anywhere within a
    // line.
    const std::string line = fmt::format("{} annihilated , gained {} prestige ({} total)", name, prestige,
                                         before + prestige);
    EXPECT_TRUE(std::ranges::any_of(log.Lines(), [&](const std::string& l) { return l.find(line) != std::string::npos; }))
        << line;
}

// A unit standing in a room whose build ends during the large step is advanced only as far as that
// end; units in other rooms get the whole step.
TEST_F(SchoolModel, UnitsInARoomThatFinishesAwayAreHeldBackToItsFinish) {
    StartSchool();
    const auto finishing = std::dynamic_pointer_cast<RoomModel>(
        meta->Building().BuildRoom(RoomType::Bank, 1, 8, RoomSize::Small, 1, false));
    finishing->WaitDuration(100.0f, 100.0f);
    const auto* prototype = UnitPrototype::Get("dana");
    ASSERT_NE(prototype, nullptr);
    const auto inside = std::dynamic_pointer_cast<MetaUnitModel>(meta->Units().SpawnUnit(*prototype));
    const auto elsewhere = std::dynamic_pointer_cast<MetaUnitModel>(meta->Units().SpawnUnit(*prototype));
    inside->SetCurrentRoom(finishing);
    elsewhere->SetCurrentRoom(meta->Building().Entrance());
    // The counters hang on the units, not on the school, so their seconds are the time each unit
    // itself was given.
    const auto insideClock = inside->AddComponent(std::make_shared<CountingComponent>(*inside));
    const auto elsewhereClock = elsewhere->AddComponent(std::make_shared<CountingComponent>(*elsewhere));

    // Called directly, so the whole 1000 seconds are one step. The room needs 100 of them, which
    // is all that the unit inside receives, while the one at the entrance receives 1000.
    meta->UpdateOffline(1000.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(insideClock->seconds), 100.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(elsewhereClock->seconds), 1000.0f);
    EXPECT_TRUE(finishing->IsReady());
}

}  // namespace
}  // namespace vh
