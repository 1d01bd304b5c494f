/*
 * Plays whole campaign fights on the shipped balance and compares their results with rules worked
 * out again in the test. Each pass rebuilds the state, draws a level, a team and old progress from
 * its own generator, runs the fight frame by frame to its end, gathers an Outcome, returns to the
 * school and only then judges. The fight reports through three channels: the event handler, the
 * log capture and RewardCatcher. The balance is loaded once for the suite, while GameData is new
 * for every fight, so no progress passes from one to the next.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "balance/battle/battle_balance.h"
#include "balance/battle/campaign_rows.h"
#include "balance/data/game_balance.h"
#include "balance/import/balance_loader.h"
#include "balance/units/units_balance.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_unit_model.h"
#include "battle_fixture.h"
#include "core/events/app_events_provider.h"
#include "core/framework/timer_manager.h"
#include "core/tools/random.h"
#include "school_model/meta/game_data.h"
#include "school_model/units/units_container_model_base.h"
#include "support/rules/log_capture.h"

// Many campaign fights of seeded random teams and levels on the shipped balance, each judged by a few plain rules
// written here apart from the fight's own code: every fight ends, its winner follows who is standing, its stars follow
// the dead, the campaign moves on only for a first win, and only a win brings a reward home. The default run is a
// short pass; VH_SOAK_FIGHTS sets how many fights a longer one plays.

namespace vh::battle {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

int SoakFights() {
    const char* value = std::getenv("VH_SOAK_FIGHTS");
    // Unset gives 10 fights. Text that is not a number reads as 0 and is raised to 1, as are 0 and
    // negative values, so at least one fight is played.
    return value != nullptr ? std::max(1, std::atoi(value)) : 10;
}

/// The school as the fight hands it the reward on the way back.
class RewardCatcher final : public IBattleSchool {
public:
    void SwitchToBattleMode(BattleType, bool) override {}
    void ReturnFromBattle() override { ++Returns; }
    void OnBattleFinished(const PveReward* reward) override {
        ++Finishes;
        // Copies the reward, so it can be read after the call. A null pointer becomes an empty
        // optional, which the test reads as no reward.
        Reward = reward != nullptr ? std::optional<PveReward>(*reward) : std::nullopt;
    }
    void OnBattleResourcesRestored(const std::string&) override {}

    int Returns = 0;
    int Finishes = 0;
    std::optional<PveReward> Reward;
};

/// What one fight looked like from outside: the trace's counts and the sides at the end.
struct Outcome {
    int ends = 0;
    int roundFrames = 0;
    int playerDead = 0;
    int enemyDead = 0;
    int playerDeaths = 0;  // UnitDie events per side
    int enemyDeaths = 0;
    bool healthsInRange = true;
    PlayerType winner = PlayerType::None;
    // Starts at -1 to differ from 0, a real result for a fight that was not won.
    int stars = -1;
};

class BattleSoakTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // release() hands the balance over to the raw static pointer, so TearDownTestSuite has to
        // delete it.
        Shipped = BalanceLoader::LoadBalance(std::filesystem::path(VH_SOURCE_DIR) / "assets" / "balance").release();
    }
    static void TearDownTestSuite() {
        delete Shipped;
        Shipped = nullptr;
    }
    void SetUp() override {
        Shipped->SetAsCurrent();
        // The shipped settings asset's values; the rules library does not read settings files.
        test::ResetFightState();
        // Set after the reset, so that the reset cannot undo them. The level is also the border
        // for the easy mode check at the end: levels 1 to 5 lie below it.
        BattleData::Config.AIAutoCastLevelEnabled = 6;
        BattleData::Config.SHOW_BATTLE_WINER_DELAY = 1.5f;
        Data = std::make_shared<GameData>();
        BattleData::SetSchool(Data);
        BattleData::Init();
    }
    void TearDown() override { test::ClearFightState(); }

    static inline GameBalance* Shipped = nullptr;
    std::shared_ptr<GameData> Data;
};

/// The fighting prototypes a student can have: shown ones with an attack delay.
std::vector<const UnitPrototype*> Fighters() {
    std::vector<const UnitPrototype*> fighters;
    for (const UnitPrototype& prototype : GameBalance::Units()->Prototypes) {
        if (!prototype.Hide && prototype.AttackDelay > 0.0f && prototype.Name.find('_') == std::string::npos) {
            fighters.push_back(&prototype);
        }
    }
    return fighters;
}

TEST_F(BattleSoakTest, SeededRandomFightsEndAsThePlainRulesSay) {
    const auto prototypes = Fighters();
    ASSERT_GE(prototypes.size(), 5u);
    const BattleBalance& balance = *GameBalance::Battle();
    const int fights = SoakFights();
    // Levels index the balance's lists directly and are drawn from 1, so entry 0 is not played and
    // the last index is the size less one.
    const int lastLevel = static_cast<int>(balance.PVE.size()) - 1;
    int wins = 0;
    int timeOuts = 0;
    for (int fight = 0; fight < fights; ++fight) {
        SCOPED_TRACE(testing::Message() << "fight " << fight);
        TearDown();
        SetUp();
        // Two separate generators keep a change in the fight's draws from altering the level or
        // the team. The standard distributions may give other values with another standard
        // library, so a fight's number names the same fight only within one.
        std::mt19937 draw(static_cast<uint32_t>(1000 + fight));  // the test's own choices, apart from the fight's
        Random::Seed(static_cast<uint32_t>(fight));
        const int level = std::uniform_int_distribution<int>(1, lastLevel)(draw);
        // About one fight in four above level 1 is a replay. On level 1 the second draw is
        // skipped, which shifts the draws after it.
        const bool replay = level > 1 && std::uniform_int_distribution<int>(0, 3)(draw) == 0;
        // PveLevel is the last level won. For a first try at level 7 it is 6; for a replay of 7 it
        // is 10, held to the last level, and the replayed level is named separately.
        Data->PveLevel = static_cast<uint8_t>(replay ? std::min(lastLevel, level + 3) : level - 1);
        if (replay) {
            BattleData::SetReplayingPVELevel(static_cast<uint8_t>(level));
        }
        // Must follow the two settings above, because PVELevel() answers from them.
        Data->PveLocation = static_cast<uint8_t>(BattleData::GetLocation(BattleData::PVELevel()));
        const int oldStars = std::uniform_int_distribution<int>(0, 3)(draw);
        Data->SetLevelStars(level, oldStars);
        const int oldPveLevel = Data->PveLevel;
        ASSERT_EQ(BattleData::PVELevel(), level);

        UnitsContainerModelBase school;
        std::vector<std::shared_ptr<IBattleFighter>> team;
        const int size = std::uniform_int_distribution<int>(1, 5)(draw);
        for (int i = 0; i < size; ++i) {
            const UnitPrototype& prototype =
                *prototypes[std::uniform_int_distribution<std::size_t>(0, prototypes.size() - 1)(draw)];
            const auto unit = school.SpawnUnit(prototype);
            ASSERT_NE(unit, nullptr);
            // The skill's upper bound grows with the level: 15 on level 5, 99 on level 33, and 100
            // from level 34 on.
            unit->Params[UnitParam::FighterSkill] =
                static_cast<float>(std::uniform_int_distribution<int>(1, std::min(100, level * 3))(draw));
            unit->FieldPos = static_cast<uint8_t>(i);
            auto fighter = std::make_shared<SchoolFighter>(unit);
            fighter->FullHeal();
            team.push_back(std::move(fighter));
        }
        const BattleData::LevelData* data = BattleData::GetLevelData(level);
        ASSERT_NE(data, nullptr);
        std::vector<std::shared_ptr<IBattleFighter>> enemies;
        // Units and Monsters are parallel lists: entry i of one belongs to entry i of the other.
        for (std::size_t i = 0; i < data->Units.size(); ++i) {
            enemies.push_back(std::make_shared<SchoolFighter>(data->Units[i], data->Monsters[i]));
        }

        Outcome seen;
        int frame = 0;
        int roundStart = -1;
        int endFrame = -1;
        // Connected before Play so that the start event is not missed. The handler writes to the
        // locals above by reference, so they have to be declared before it.
        const Connection trace =
            AppEventsProvider::Action().Connect([&](const EventValue& type, const EventArgs& arguments) {
                if (type.Is(BattleEvents::BattleStageStarted)) {
                    roundStart = frame;
                } else if (type.Is(BattleEvents::End)) {
                    ++seen.ends;
                    endFrame = frame;
                } else if (type.Is(BattleEvents::UnitDie)) {
                    // A death counts for the player only when the event carries a unit that is not
                    // IsAi; everything else goes to the enemy.
                    const auto* unit = arguments.at(0).Object<BattleUnitModel>();
                    (unit != nullptr && !unit->IsAi ? seen.playerDeaths : seen.enemyDeaths) += 1;
                }
            });
        ::vh::test::LogCapture log;
        RewardCatcher home;
        HeadlessBattleViews views;
        // Declared after home and views, whose addresses it is given, so it is destroyed before
        // them.
        BattleModel battle;
        battle.SetViews(&views);
        battle.SetSchool(&home);
        battle.Play(BattleType::Campaign, team, enemies);
        // The delay, the round and 10 s to spare, in frames. A fight that never ends fails the
        // check after the loop instead of hanging the run.
        const int limit = static_cast<int>((balance.StartDelay + balance.RoundTime + 10.0f) * 60.0f);
        while (!battle.Finished() && frame < limit) {
            // Counted before the updates, so an event carries the number of the frame that raised
            // it, and one raised inside Play carries 0.
            ++frame;
            TimerManager::Update(kFrame);
            battle.Update(kFrame);
        }
        ASSERT_TRUE(battle.Finished()) << "level " << level << " never ended";
        ASSERT_GE(roundStart, 0);
        seen.roundFrames = endFrame - roundStart;
        for (BattleUnitModel* unit : battle.Units()) {
            const float health = unit->MetaUnit->Health();
            // Health may pass the maximum by 0.01 for rounding. The &= keeps a single bad unit
            // from being hidden by good ones after it.
            seen.healthsInRange &= health >= 0.0f && health <= unit->MetaUnit->MaxHealth() + 0.01f;
            seen.healthsInRange &= unit->IsDead() == (health <= 0.0f);
        }
        for (const auto& fighter : team) {
            seen.playerDead += fighter->IsDisabled() ? 1 : 0;
        }
        for (const auto& fighter : enemies) {
            seen.enemyDead += fighter->IsDisabled() ? 1 : 0;
        }
        seen.winner = battle.Winner();
        seen.stars = battle.StarsResult.Stars;
        battle.ReturnToMeta();

        for (const std::string& line : log.Lines()) {
            // The one error line a fight's end writes by design.
            if (line.find("Target dont found!") == std::string::npos) {
                EXPECT_FALSE(line.starts_with("[Error]") || line.starts_with("[Warning]")) << line;
            }
        }

        // The plain rules.
        const bool playerWiped = seen.playerDead == size;
        const bool enemyWiped = seen.enemyDead == static_cast<int>(enemies.size());
        // Neither side wiped out means the clock ended the fight; such a fight is no win and earns
        // no stars.
        const bool timeOut = !playerWiped && !enemyWiped;
        const bool won = !playerWiped && enemyWiped;  // a wipe-out of both sides at once is a loss
        EXPECT_EQ(seen.ends, 1);
        EXPECT_TRUE(seen.healthsInRange);
        EXPECT_EQ(seen.playerDeaths, seen.playerDead) << "each unit dies once";
        // An enemy's death may go without an event, but there must not be more events than dead
        // enemies.
        EXPECT_LE(seen.enemyDeaths, seen.enemyDead);
        if (timeOut) {
            EXPECT_NEAR(seen.roundFrames, static_cast<int>(balance.RoundTime * 60.0f), 2);
        } else {
            EXPECT_LT(seen.roundFrames, static_cast<int>(balance.RoundTime * 60.0f) + 2);
        }
        EXPECT_EQ(seen.winner, won ? PlayerType::Player : (playerWiped ? PlayerType::Enemy : PlayerType::None));
        const int stars = !won ? 0 : (seen.playerDead == 0 ? 3 : (seen.playerDead == 1 ? 2 : 1));
        EXPECT_EQ(seen.stars, stars);
        if (level < BattleData::Config.AIAutoCastLevelEnabled) {
            EXPECT_EQ(seen.playerDead, 0) << "easy mode keeps the team standing";
        }
        // The better result stays: 3 old stars and a win with 2 leave 3, and a loss takes none
        // away.
        EXPECT_EQ(Data->GetLevelStars(level), std::max(oldStars, stars));
        // Only a first win moves the campaign, by one: winning level 7 takes PveLevel from 6 to 7.
        // A replay leaves it alone even when won.
        EXPECT_EQ(Data->PveLevel, won && !replay ? oldPveLevel + 1 : oldPveLevel);
        if (replay) {
            // The attempt is counted whether the replay is won or lost.
            EXPECT_EQ(Data->GetBattleReplayAttemptsCount(level), 1);
        }
        EXPECT_EQ(home.Finishes, 1);
        // An assert, because the reward is dereferenced below when the fight was won.
        ASSERT_EQ(home.Reward.has_value(), won);
        if (won) {
            // A first win pays the level's own list; a replay the lesser list, its units and items drawn anew.
            const PveReward& expected = replay ? balance.PveSubReward.at(static_cast<std::size_t>(level))
                                               : balance.PveReward.at(static_cast<std::size_t>(level));
            // Picks out the currency entries in list order, the part of a reward that the balance
            // fixes. Units and items are drawn, so for a first win only the number of entries is
            // compared with the list.
            const auto currencies = [](const PveReward& reward) {
                std::vector<std::pair<CurrencyType, int>> found;
                for (const Reward& entry : reward.Rewards()) {
                    if (entry.Type == RewardType::Currency) {
                        found.emplace_back(entry.CurrencyType, entry.Value);
                    }
                }
                return found;
            };
            EXPECT_EQ(currencies(*home.Reward), currencies(expected));
            if (!replay) {
                EXPECT_EQ(home.Reward->Rewards().size(), expected.Rewards().size());
            }
        }
        // The timers are static, so one left over would go on running in the next fight.
        EXPECT_TRUE(TimerManager::Timers().empty()) << "the return leaves no timer";
        wins += won ? 1 : 0;
        timeOuts += timeOut ? 1 : 0;
    }
    // A soak that only ever saw one kind of end would prove little.
    if (fights >= 10) {
        // At least one win and one fight not won are required. Shorter runs are spared this, since
        // a few fights may well all end the same way.
        EXPECT_GT(wins, 0);
        EXPECT_LT(wins, fights);
    }
    std::printf("wins %d time-outs %d of %d\n", wins, timeOuts, fights);
}

}  // namespace
}  // namespace vh::battle
