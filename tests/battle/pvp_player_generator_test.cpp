/*
 * Runs PVPPlayerGenerator on a balance cut down to a known handful of prototypes. The suite loads
 * the shipped balance once; before each test a copy of it is trimmed and made current, and a new
 * school is started and handed to BattleData. The tests then add school units, rewrite rows of the
 * copy and generate a team. Because the generator takes no balance or school as an argument, both
 * have to be in place in the static state before it is called, and they are taken out again after
 * each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "balance/battle/battle_balance.h"
#include "balance/battle/campaign_rows.h"
#include "balance/data/game_balance.h"
#include "balance/import/balance_loader.h"
#include "balance/units/unit_prototype.h"
#include "balance/units/units_balance.h"
#include "battle/battle_data.h"
#include "battle/pvp_player_generator.h"
#include "core/framework/static_state.h"
#include "core/tools/random.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_model_base.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_model/units/units_container_model_base.h"

// The opponents that attack the school: which prototypes they field and where, how strong they are, how many stars
// they carry and what beating them pays, all drawn on the seeded random of the rules.

namespace vh::battle {
namespace {

class OpponentGeneratorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Loading is done once for the suite, which owns the raw pointer until TearDownTestSuite
        // deletes it. Tests must treat it as read-only, since all of them start from it.
        Shipped = BalanceLoader::LoadBalance(std::filesystem::path(VH_SOURCE_DIR) / "assets" / "balance").release();
    }
    static void TearDownTestSuite() {
        delete Shipped;
        Shipped = nullptr;
    }

    void SetUp() override {
        ResetStaticState();
        Random::Seed(11);
        Balance = *Shipped;
        // Copying GameBalance copies only the pointers to its parts, so the two parts that tests
        // edit are cloned. Without this, a row cleared in one test would be missing from Shipped
        // in the next. A test that edits another part needs a clone of that part as well.
        Balance._units = std::make_shared<UnitsBalance>(*Shipped->_units);
        Balance._battle = std::make_shared<BattleBalance>(*Shipped->_battle);
        Balance._battle->MaxUnitsInTeam = 5;
        Balance._battle->PvpSkillFighterK = 0.8f;
        // Writes into Balance._units, so it has to come after the clone above.
        UseFieldOf(4, 6);
        Balance.SetAsCurrent();
        BattleData::SetBalance(Balance._battle.get());
        School = std::make_shared<MetaModelBase>();
        School->Start();
        // The first pointer shares ownership of the whole school while pointing at its Data, so
        // the data is never freed on its own and lives as long as either pointer does.
        BattleData::SetSchool(std::shared_ptr<GameData>(School, &School->Data()), School);
    }
    void TearDown() override {
        // BattleData was given a bare pointer into Balance, a member that dies with the fixture,
        // so the static state is cleared while the member still exists.
        BattleData::Reset();
        GameBalance::ClearCurrent();
        ResetStaticState();
    }

    /// The visible prototypes become `melee` melee ones and `others` ranged ones of the shipped list, with one
    /// hidden melee prototype behind them that must never be fielded.
    void UseFieldOf(int melee, int others) {
        std::vector<UnitPrototype> field;
        for (const UnitPrototype& prototype : Shipped->_units->Prototypes) {
            // Refers to the counter that fits the prototype, so the parameters themselves count
            // down as quotas. With 4 and 6 the first four melee and the first six ranged
            // prototypes are kept, in shipped order; a shipped list with fewer gives a smaller
            // field.
            int& left = prototype.IsMelee ? melee : others;
            if (left > 0) {
                --left;
                field.push_back(prototype);
            }
        }
        // Taken from the shipped list and not from the field, so that it exists even when no
        // visible melee prototype is wanted. The shipped list must hold at least one melee
        // prototype.
        UnitPrototype hidden = *std::ranges::find_if(Shipped->_units->Prototypes,
                                                     [](const UnitPrototype& p) { return p.IsMelee; });
        hidden.Hide = true;
        hidden.Name = "hidden_melee";
        field.push_back(hidden);
        Balance._units->Prototypes = std::move(field);
    }

    void AddSchoolUnit(int level, bool attacker) {
        auto unit = std::make_shared<MetaUnitModelBase>(UnitType::Bully, UnitClass::Kid);
        // Ids start at 1 and follow the number of units already there, which keeps them distinct
        // as long as units are only added and fit in a uint8_t.
        unit->SetId(static_cast<uint8_t>(School->Units().All().size() + 1), false);
        unit->Params[UnitParam::FighterSkill] = static_cast<float>(level);
        if (attacker) {
            unit->SetFlag(UnitFlag::AssaultTeam);
        }
        School->Units().Deserialized.push_back(unit);
    }

    static inline GameBalance* Shipped = nullptr;
    GameBalance Balance;
    std::shared_ptr<MetaModelBase> School;
};

TEST_F(OpponentGeneratorTest, TheAssaultTeamPutsTwoMeleePicksOnTheLastSlots) {
    AddSchoolUnit(12, false);
    // Twenty seeds are tried, because one lucky draw could put melee units on the last slots by
    // chance.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        const auto player = PVPPlayerGenerator::GetPVPPlayer();
        ASSERT_EQ(player->Units.size(), 5u) << "seed " << seed;
        EXPECT_EQ(player->ID, 777);
        EXPECT_EQ(player->Nickname, "PVPPlayer");
        std::set<std::string> names;
        for (std::size_t i = 0; i < player->Units.size(); ++i) {
            const MetaUnitModelBase& unit = *player->Units[i];
            EXPECT_EQ(unit.FieldPos, i);
            EXPECT_TRUE(unit.HasFlag(UnitFlag::AssaultTeam));
            ASSERT_NE(unit.Prototype(), nullptr);
            EXPECT_FALSE(unit.Prototype()->Hide) << "a hidden prototype was fielded";
            names.insert(unit.PrototypeName());
        }
        // The set drops repeated names, so five names for five units means that no prototype was
        // used twice.
        EXPECT_EQ(names.size(), 5u) << "a prototype was picked twice";
        // The two melee picks come first and are reversed onto the tank slots.
        EXPECT_TRUE(player->Units[3]->Prototype()->IsMelee);
        EXPECT_TRUE(player->Units[4]->Prototype()->IsMelee);
    }
}

TEST_F(OpponentGeneratorTest, SmallPrototypePoolsGiveSmallerTeams) {
    // With no melee and three others, a pick is made while 0 < 3 and again while 1 < 2, then 2
    // picks meet 1 candidate and the loop ends: two units. With two melee, 0 < 2 gives a pick, and
    // 1 pick against 1 candidate stops it.
    struct Case {
        int melee;
        int others;
        std::size_t units;
        int meleeUnits;  // at least this many melee units
    };
    // Each loop stops once the picks catch up with the shrinking candidate list: two melee prototypes give one
    // melee pick, and a short pool gives about half of itself.
    const Case cases[] = {{2, 6, 4, 1}, {1, 2, 2, 1}, {0, 3, 2, 0}, {0, 0, 0, 0}};
    AddSchoolUnit(5, false);
    for (const Case& c : cases) {
        UseFieldOf(c.melee, c.others);
        const auto units = PVPPlayerGenerator::GetPVEAssaultTeamByPrototypes(
            PVPPlayerGenerator::GetUnlockedPrototypes(), 0);
        EXPECT_EQ(units.size(), c.units) << c.melee << " melee, " << c.others << " others";
        if (!units.empty()) {
            // The first pick ends up last, so the last unit alone shows whether a melee pick was
            // made.
            EXPECT_EQ(units.back()->Prototype()->IsMelee, c.meleeUnits > 0);
        }
    }
    UseFieldOf(2, 6);
    const auto picks = PVPPlayerGenerator::GetPVEAssaultTeamPrototypes(PVPPlayerGenerator::GetUnlockedPrototypes(), 0);
    ASSERT_FALSE(picks.empty());
    EXPECT_TRUE(picks.back()->IsMelee);
}

TEST_F(OpponentGeneratorTest, FighterSkillFollowsTheBestSchoolUnit) {
    AddSchoolUnit(7, false);
    AddSchoolUnit(12, false);
    AddSchoolUnit(30, true);  // an attacker already in the school does not count
    // The other two units would give different results, 7 × 0.8 = 5.6 as 6 and 30 × 0.8 = 24, so
    // 10 can come only from the unit of level 12.
    EXPECT_EQ(PVPPlayerGenerator::GetMaxFighterSkill(), 10);  // 12 × 0.8 = 9.6
    const auto player = PVPPlayerGenerator::GetPVPPlayer();
    for (const auto& unit : player->Units) {
        EXPECT_EQ(unit->Level(), 10);
        EXPECT_FLOAT_EQ(unit->Params[UnitParam::Health], unit->GetBattleValue(BattleSpecs::MaxHP, true));
    }
    // 12 × 0.01 = 0.12 would round to 0, and the floor lifts it to 1.
    Balance._battle->PvpSkillFighterK = 0.01f;
    EXPECT_EQ(PVPPlayerGenerator::GetMaxFighterSkill(), 1);  // never below 1
}

TEST_F(OpponentGeneratorTest, StarsFollowTheSchoolLevelsWeights) {
    AddSchoolUnit(5, false);
    School->Data().SchoolLevel = 3;
    auto& rows = Balance._units->EnemyStars;
    rows.clear();
    // Putting the whole weight on one entry makes the draw certain whatever the seed: the first
    // entry stands for one star and the third for three. The leading number is the school level
    // the row belongs to.
    rows.push_back(EnemyStars{3, {1.0f, 0.0f, 0.0f}});
    rows.push_back(EnemyStars{4, {0.0f, 0.0f, 1.0f}});
    const auto low = PVPPlayerGenerator::GetPVPPlayer();
    ASSERT_FALSE(low->Units.empty());
    for (const auto& unit : low->Units) {
        EXPECT_EQ(unit->Stars(), 1);
    }
    School->Data().SchoolLevel = 4;
    const auto high = PVPPlayerGenerator::GetPVPPlayer();
    for (const auto& unit : high->Units) {
        EXPECT_EQ(unit->Stars(), 3);
    }
}

TEST_F(OpponentGeneratorTest, PowerPicksTheFirstRewardRowThatReachesIt) {
    AddSchoolUnit(12, false);
    School->TempValues().Set(static_cast<int>(GameValue::AssaultStatsK), 1.0f);
    auto player = PVPPlayerGenerator::GetPVPPlayer();
    float power = 0.0f;
    for (const auto& unit : player->Units) {
        power += BattleData::GetUnitPower(*unit);
    }
    // The unit powers are added up as floats and rounded once at the end; rounding each unit first
    // could give another total.
    EXPECT_EQ(player->Power, static_cast<int>(std::nearbyint(power)));
    EXPECT_GT(player->Power, 0);

    auto& rows = Balance._battle->AssaultReward;
    rows.clear();
    rows.push_back(AssaultReward{1, 1.0f, 0, {}, {Reward(CurrencyType::Soft, 10)}});
    rows.push_back(AssaultReward{2, 2.0f, 0, {}, {Reward(CurrencyType::Soft, 20)}});
    PVPPlayerGenerator::SetPowerAndRewards(*player);  // the power is far above both rows: the last one pays
    ASSERT_EQ(player->Rewards.size(), 1u);
    EXPECT_EQ(player->Rewards[0].Value, 20);
    // With no rows left the reward paid before has to disappear, so the call must replace the list
    // and not add to it.
    rows.clear();
    PVPPlayerGenerator::SetPowerAndRewards(*player);
    EXPECT_TRUE(player->Rewards.empty());
}

TEST_F(OpponentGeneratorTest, AttackersCarryTheAssaultFactorInPowerAndFight) {
    AddSchoolUnit(12, false);
    School->TempValues().Set(static_cast<int>(GameValue::AssaultStatsK), 1.0f);
    const auto plain = PVPPlayerGenerator::GetPVPPlayer();
    const MetaUnitModelBase& unit = *plain->Units[0];
    const float power = BattleData::GetUnitPower(unit);
    EXPECT_GT(power, 0.0f);
    School->TempValues().Set(static_cast<int>(GameValue::AssaultStatsK), 1.5f);
    // The same unit is measured again without being rebuilt, so the factor must be read from the
    // school at each call and not stored in the unit when it is generated.
    EXPECT_FLOAT_EQ(BattleData::GetUnitPower(unit), power * 1.5f);
    EXPECT_FLOAT_EQ(BattleData::AssaultStatsK(*School->Units().All()[0]), 1.0f);  // the school's own are not scaled
}

}  // namespace
}  // namespace vh::battle
