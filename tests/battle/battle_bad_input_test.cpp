/*
 * Loads the balance from disk for each test, takes rows out of it where the case needs a fault,
 * and fights a whole campaign battle without a screen. Students are made from the balance's
 * prototypes and enemies from a campaign level, and FightToEnd drives the timers and the model
 * frame by frame until the fight is over. The error lines captured on the way decide the result.
 * The current balance, the battle data and the random seed are shared static state, so the fixture
 * sets them before each test and clears the fight state after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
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

// Broken content meets the fight: each fault is told in one error line, and the fight still ends by a wipe-out or
// the round's time-out, with nothing thrown.

namespace vh::battle {
namespace {

class BattleBadInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A balance of this test's own, which the cases break.
        _balance = BalanceLoader::LoadBalance(std::filesystem::path(VH_SOURCE_DIR) / "assets" / "balance");
        // The balance has to be current before Battle, Fighters or a level is asked for, as they
        // read it through GameBalance.
        _balance->SetAsCurrent();
        test::ResetFightState();
        Data = std::make_shared<GameData>();
        Data->PveLevel = 6;  // level 7: the team may fall
        BattleData::SetSchool(Data);
        // A fixed seed gives each run of a test the same rolls.
        Random::Seed(5);
    }
    void TearDown() override { test::ClearFightState(); }

    // GameBalance hands out the battle balance as const, and the cast lets a test erase rows. What
    // it erases is missing for this test alone, since the next SetUp loads the files again.
    BattleBalance& Battle() { return const_cast<BattleBalance&>(*GameBalance::Battle()); }

    /// A student of a fighting prototype, as strong as `skill`.
    std::shared_ptr<IBattleFighter> Student(const UnitPrototype& prototype, int slot, float skill) {
        const auto unit = _school.SpawnUnit(prototype);
        unit->Params[UnitParam::FighterSkill] = skill;
        unit->FieldPos = static_cast<uint8_t>(slot);
        auto fighter = std::make_shared<SchoolFighter>(unit);
        fighter->FullHeal();
        return fighter;
    }

    /// The fighting prototypes, shown ones with an attack delay and an ultimate row.
    std::vector<const UnitPrototype*> Fighters() {
        // The pointers lead into the balance's own list, so that list must not grow or shrink
        // while they are in use. Erasing monsters or abilities leaves them valid.
        std::vector<const UnitPrototype*> found;
        for (const UnitPrototype& prototype : GameBalance::Units()->Prototypes) {
            // The check for abilities also guards the callers: one of them reads the first ability
            // without asking whether there is one.
            if (!prototype.Hide && prototype.AttackDelay > 0.0f && !prototype.Abilities.empty()) {
                found.push_back(&prototype);
            }
        }
        return found;
    }

    /// Fights to the end, or fails after the round's time and some; the number of frames fought.
    int FightToEnd(const std::vector<std::shared_ptr<IBattleFighter>>& team,
                   const std::vector<std::shared_ptr<IBattleFighter>>& enemies, bool castOften) {
        // The fight keeps a pointer to the views, so they are declared first and destroyed last.
        HeadlessBattleViews views;
        BattleModel fight;
        fight.SetViews(&views);
        fight.Play(BattleType::Campaign, team, enemies);
        // With a round of 90 s, for instance, the limit is (90 + 10) * 60 = 6000 frames. The ten
        // spare seconds leave the time-out room to end the fight before the loop gives up.
        const int limit = static_cast<int>((GameBalance::Battle()->RoundTime + 10.0f) * 60.0f);
        int frames = 0;
        while (!fight.Finished() && frames < limit) {
            ++frames;
            // Nothing else advances the timers here. Without this call, actions waiting on a timer
            // would never come due and the fight could hang.
            TimerManager::Update(1.0f / 60.0f);
            fight.Update(1.0f / 60.0f);
            // Every 120 frames, which is every 2 s, the energy is filled and each unit not led by
            // the computer is told to cast.
            if (castOften && frames % 120 == 0) {
                fight.AddFullEnergy();
                for (BattleUnitModel* unit : fight.Units()) {
                    if (!unit->IsAi) {
                        unit->UseActiveSkill(true);
                    }
                }
            }
        }
        // An ASSERT cannot be used in a function that returns a value, and the fight has to be
        // left through ReturnToMeta even when it froze.
        EXPECT_TRUE(fight.Finished()) << "the fight froze";
        fight.ReturnToMeta();
        return frames;
    }

    /// The error lines, leaving out the one a fight's end writes by design.
    static std::vector<std::string> Errors(const ::vh::test::LogCapture& log) {
        std::vector<std::string> errors;
        for (const std::string& line : log.Lines()) {
            // The excluded line is matched by its exact text, so a change to that text would make
            // these tests fail.
            if (line.starts_with("[Error]") && line.find("Target dont found!") == std::string::npos) {
                errors.push_back(line);
            }
        }
        return errors;
    }

    std::shared_ptr<GameData> Data;
    UnitsContainerModelBase _school;

private:
    // Owns the rows that the prototypes, monsters and abilities of a test point to, so it has to
    // last as long as the fight.
    std::unique_ptr<GameBalance> _balance;
};

TEST_F(BattleBadInputTest, ALevelNamingAMissingMonsterFightsWithTheRestAndSaysSoOnce) {
    BattleBalance& balance = Battle();
    ASSERT_GE(balance.PVE.size(), 8u);
    // This is a copy of the row for level 7, and it still names the monster after the prototype is
    // erased.
    PVEProgress row = balance.PVE[7];
    ASSERT_GE(row.Units.size(), 2u);
    const Prototype missing = row.Units[0].Prototype;
    std::erase_if(balance.MonsterPrototypes, [&](const MonsterPrototype& monster) { return monster.Name == missing; });
    ::vh::test::LogCapture log;
    // The missing monster is noticed here, while the level is built, and not later in the fight.
    const BattleData::LevelData level = BattleData::CacheLevelData(row);
    ASSERT_EQ(Errors(log).size(), 1u);
    EXPECT_NE(Errors(log)[0].find("don't found"), std::string::npos) << Errors(log)[0];
    ASSERT_FALSE(level.Units.empty());

    std::vector<std::shared_ptr<IBattleFighter>> enemies;
    for (std::size_t i = 0; i < level.Units.size(); ++i) {
        // Units and Monsters run in parallel: index i is the same enemy in both.
        enemies.push_back(std::make_shared<SchoolFighter>(level.Units[i], level.Monsters[i]));
    }
    const auto fighters = Fighters();
    ASSERT_GE(fighters.size(), 3u);
    // The one expected line has been counted, so the fight starts with an empty log and any line
    // after this is its own.
    log.Clear();
    FightToEnd({Student(*fighters[0], 0, 20), Student(*fighters[1], 1, 20), Student(*fighters[2], 2, 20)}, enemies,
               false);
    // The message is built only when the check fails, so front is not asked of an empty list.
    EXPECT_TRUE(Errors(log).empty()) << Errors(log).front();
}

TEST_F(BattleBadInputTest, AStudentWhoseAbilityHasNoRowFightsWithoutItAndItIsToldOnce) {
    const auto fighters = Fighters();
    ASSERT_GE(fighters.size(), 2u);
    // The reference stays valid below, because the rows erased are abilities and not unit
    // prototypes.
    const UnitPrototype& broken = *fighters[0];
    BattleBalance& balance = Battle();
    const std::size_t before = balance.Abilities.size();
    std::erase_if(balance.Abilities,
                  [&](const AbilityData& row) { return row.AbilityType == broken.Abilities.front(); });
    // Proves that a row was really removed; otherwise the fight would run on whole content and
    // show nothing about the fault.
    ASSERT_LT(balance.Abilities.size(), before) << "the prototype's first ability had a row";

    std::vector<std::shared_ptr<IBattleFighter>> enemies;
    // The levels are built after the rows are gone and before the capture starts, so lines written
    // by the building are not counted.
    BattleData::Init();
    const BattleData::LevelData* level = BattleData::GetLevelData(7);
    ASSERT_NE(level, nullptr);
    for (std::size_t i = 0; i < level->Units.size(); ++i) {
        enemies.push_back(std::make_shared<SchoolFighter>(level->Units[i], level->Monsters[i]));
    }
    ::vh::test::LogCapture log;
    // The capture is already running, so a line written while the students are made counts as
    // well. Making them, fighting and casting every 2 s must together give a single line.
    const auto team =
        std::vector<std::shared_ptr<IBattleFighter>>{Student(broken, 0, 20), Student(*fighters[1], 1, 20)};
    FightToEnd(team, enemies, true);  // the broken student's card is tapped too, and does nothing
    const auto errors = Errors(log);
    ASSERT_EQ(errors.size(), 1u) << errors.back();
    EXPECT_NE(errors[0].find("AbilityData don't found"), std::string::npos) << errors[0];
}

// The counterpart of the broken cases: the same kind of fight with casts on untouched content. Its
// silence shows that the lines found above come from the faults and not from fighting as such.
TEST_F(BattleBadInputTest, AFightOnShippedContentWritesNoErrorLine) {
    const auto fighters = Fighters();
    ASSERT_GE(fighters.size(), 3u);
    BattleData::Init();
    const BattleData::LevelData* level = BattleData::GetLevelData(7);
    ASSERT_NE(level, nullptr);
    std::vector<std::shared_ptr<IBattleFighter>> enemies;
    for (std::size_t i = 0; i < level->Units.size(); ++i) {
        enemies.push_back(std::make_shared<SchoolFighter>(level->Units[i], level->Monsters[i]));
    }
    ::vh::test::LogCapture log;
    FightToEnd({Student(*fighters[0], 0, 20), Student(*fighters[1], 1, 20), Student(*fighters[2], 2, 20)}, enemies,
               true);
    EXPECT_TRUE(Errors(log).empty()) << Errors(log).front();
}

}  // namespace
}  // namespace vh::battle
