/*
 * Checks the rules that follow from the school's level and the clock: which balance rows and caps
 * apply, how experience turns into levels and soft, whether a price can be paid, and when a daily
 * reward is due. The level and currency helpers are not handed the player; they look the data up
 * in the Models registry, so the root has to be started and registered before they are asked. The
 * clock is moved by hand, and the expected dates are counted from the fixture's starting time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/events/app_events_provider.h"
#include "school_model/meta/global_model.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "school_model/tools/enum_tools.h"
#include "core/tools/game_clock.h"
#include "school_model/building/building_logic.h"
#include "school_model/building/building_model_base.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_model_base.h"
#include "support/rules/school_balance.h"

namespace vh {
namespace {

/// A registered school root over the fixture balance (school levels 1-3: ticket caps 5, 7, 9; soft boosts 0, 20,
/// 30; 40 and 60 experience to reach levels 2 and 3), on a fixed clock.
class SchoolLevelsTest : public ::testing::Test {
protected:
    // The registry and the other static state outlive a test, so they are cleared before a new
    // root is built. The balance member already exists when this body runs, because members are
    // constructed first.
    SchoolLevelsTest() {
        ResetStaticState();
        GameClock::SetFixed(start);
        root = std::make_shared<MetaModelBase>();
        root->Start();
        Models::Add<MetaModelBase>(root);
    }
    // Runs before the members are destroyed, so the registry lets go of the root while the balance
    // still exists.
    ~SchoolLevelsTest() override { ResetStaticState(); }

    GameData& Data() { return root->Data(); }

    const DateTime start = DateTime::FromCivil(2019, 1, 1, 12);
    test::SchoolBalance balance;
    std::shared_ptr<MetaModelBase> root;
};

TEST_F(SchoolLevelsTest, TheRegisteredSchoolLevelPicksTheRowsAndTheTicketCap) {
    // The cap follows 3 + 2 * level, giving 5, 7 and 9, and `true` asks for the cap of the next
    // level. At level 3 there is no next row, so GetNext answers with the row of level 3 again.
    for (const uint8_t level : {1, 2, 3}) {
        Data().SchoolLevel = level;
        EXPECT_EQ(SchoolLevelConfig::GetCurrent(), &balance.Global().SchoolLevels[level]);
        EXPECT_EQ(SchoolLevelConfig::GetNext(), &balance.Global().SchoolLevels[std::min(level + 1, 3)]);
        EXPECT_EQ(root->GetResourceCap(CurrencyType::BattleTickets, false), 3 + 2 * level);
        EXPECT_EQ(root->GetResourceCap(CurrencyType::BattleTickets, true), 3 + 2 * std::min(level + 1, 3));
    }
    // A level without a row gives a null config, and the ticket cap then becomes INT32_MAX,
    // meaning no limit, rather than zero.
    Data().SchoolLevel = 7;  // beyond the balance
    EXPECT_EQ(SchoolLevelConfig::GetCurrent(), nullptr);
    EXPECT_EQ(root->GetResourceCap(CurrencyType::BattleTickets, false), INT32_MAX);
    // With the player data gone from the registry there is no level to look up: the config is null
    // and currencies count as locked, without a crash.
    Models::Remove(Models::Get<GameData>());
    EXPECT_EQ(SchoolLevelConfig::GetNext(), nullptr);
    EXPECT_FALSE(EnumTools::IsUnlocked(CurrencyType::Soft));
}

TEST_F(SchoolLevelsTest, SchoolExperienceRaisesTheLevelAndPaysItsBoostUpToTheTop) {
    // The boosts of 20 and 30 add up to 50, below the bank's cap, so the cap cannot hide a boost
    // that was not paid.
    root->Building().BuildRoom(RoomType::Bank, 0, 2, RoomSize::Medium, 1, false);  // soft up to 100
    int raised = 0;
    const ScopedConnection watch = Data().SchoolLevelIncreasedEvent.Connect([&] { ++raised; });
    auto global = std::make_shared<GlobalModel>();  // takes the player data and the balance's list at start
    global->Start();
    AppEventsProvider::TriggerEvent(MetaEvents::RoomBuilt);  // 25 of 40
    EXPECT_EQ(Data().SchoolLevel, 1);
    AppEventsProvider::TriggerEvent(MetaEvents::RoomBuilt);  // 50: level 2, 10 left over
    EXPECT_EQ(Data().SchoolLevel, 2);
    EXPECT_EQ(Data().GetCurrency(CurrencyType::SchoolExp), 10);
    EXPECT_EQ(Data().GetCurrency(CurrencyType::Soft), 20);
    // Six more rooms bring 150 experience on top of the 10 left over, far more than the 60 that
    // level 3 asks for. What remains must not raise the level, pay a boost or fire the event
    // again.
    for (int i = 0; i < 6; ++i) {
        AppEventsProvider::TriggerEvent(MetaEvents::RoomBuilt);
    }
    EXPECT_EQ(Data().SchoolLevel, 3);
    EXPECT_EQ(Data().GetCurrency(CurrencyType::Soft), 50);
    EXPECT_EQ(raised, 2);
    Data().IncreaseSchoolLevel();  // already at the top
    EXPECT_EQ(Data().SchoolLevel, 3);
    EXPECT_EQ(raised, 2);
}

TEST_F(SchoolLevelsTest, CurrencyAnswersComeFromThePlayerData) {
    EXPECT_TRUE(EnumTools::IsUnlocked(CurrencyType::Soft));
    EXPECT_FALSE(EnumTools::IsUnlocked(CurrencyType::BattleTickets));

    Data().GetCurrencyObj(CurrencyType::Soft).Add(100, CurrencySource::Earned);
    PossibleRoom room(RoomType::Rest);
    struct Case {
        int price;
        int hard;
        NeededCurrencyResult result;
    };
    // The hard added in one case stays for the next ones, so the only case that adds any must come
    // last. There the price of 160 lacks 60 soft, which the 100 hard cover; at 101 a single soft
    // is missing and there is no hard to replace it.
    for (const Case& c :
         {Case{80, 0, NeededCurrencyResult::Enough}, Case{100, 0, NeededCurrencyResult::Enough},
          Case{101, 0, NeededCurrencyResult::EvenNoHard}, Case{160, 100, NeededCurrencyResult::CanPayWithHard}}) {
        Data().GetCurrencyObj(CurrencyType::Hard).Add(c.hard, CurrencySource::Earned);
        room.Price = c.price;
        EXPECT_EQ(room.CheckCurrencies(Data()), c.result) << c.price;
        EXPECT_EQ(room.CurrencyResult, c.result);
    }
}

TEST_F(SchoolLevelsTest, TheDailyRewardIsTakenOncePerDelayAndTheCalendarTurnsAfterDay28) {
    EXPECT_FALSE(root->GetPossibleDailyReward().has_value());  // the tutorial runs
    Data().SetFlag(GameData::Flag::TutorialFinished);          // the first reward an hour later
    EXPECT_EQ(Data().NextDailyRewardDate, start.AddSeconds(3600.0));
    GameClock::SetFixed(start.AddSeconds(3598.0));
    EXPECT_FALSE(root->GetPossibleDailyReward().has_value());
    GameClock::SetFixed(start.AddSeconds(3599.0));  // one second early counts
    auto reward = root->GetPossibleDailyReward();
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(reward->CurrencyType, CurrencyType::Soft);
    EXPECT_EQ(reward->Value, 10);

    // The reward handed in must match the one that is due. A wrong amount is refused and changes
    // nothing, so the right one can still be taken on the next line.
    EXPECT_FALSE(root->OnReceiveDailyReward(Reward(CurrencyType::Soft, 20)));
    EXPECT_TRUE(root->OnReceiveDailyReward(*reward));
    EXPECT_EQ(Data().DailyRewardDay, 2);
    // The next date counts from the moment of taking, 3599 seconds after the start, and not from
    // the 3600 at which the reward was due; 1440 minutes are added to it.
    EXPECT_EQ(Data().NextDailyRewardDate, start.AddSeconds(3599.0 + 1440 * 60.0));
    EXPECT_FALSE(root->OnReceiveDailyReward(*reward));  // taken: the next one waits a day
    EXPECT_FALSE(root->GetPossibleDailyReward().has_value());

    Data().DailyRewardDay = 5;  // a custom day: the month's first custom reward
    GameClock::SetFixed(Data().NextDailyRewardDate);
    reward = root->GetPossibleDailyReward();
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(reward->CurrencyType, CurrencyType::Food);
    EXPECT_EQ(reward->Value, 30);

    // The reward of day 5 was only looked at, never taken, so one is still due and the clock need
    // not move again. Taking that of day 28 wraps the day to 1 and raises the month.
    Data().DailyRewardDay = 28;
    reward = root->GetPossibleDailyReward();
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(reward->Value, 50);
    EXPECT_TRUE(root->OnReceiveDailyReward(*reward));
    EXPECT_EQ(Data().DailyRewardDay, 1);
    EXPECT_EQ(Data().DailyRewardMonth, 2);
}

}  // namespace
}  // namespace vh
