/*
 * Loads the balance and text folders under assets and checks that their tables agree with each
 * other and with what the game code looks up in them. ShippedBalance reloads the balance for each
 * test, makes it the current one and keeps the log lines of the load; ShippedTexts does the same
 * for the dictionaries, without a current instance. Tests are skipped when their folder is absent.
 * Most checks cross from one table to another, so a failure usually means that an edit in one
 * sheet needs a matching edit in a second one. ASSERT guards the lookups whose result is used
 * next, and EXPECT lets a loop report further bad rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <fmt/format.h>

#include "balance/balance_fixture.h"
#include "balance/building/building_balance.h"
#include "balance/data/enum_text.h"
#include "balance/items/items_balance.h"
#include "balance/rewards/rewards_filter.h"
#include "balance/units/unit_prototype.h"
#include "balance/units/units_balance.h"
#include "core/tools/text_case.h"
#include "support/rules/log_capture.h"

// The content the game ships: it must load without a single warning and hold a playable game.

namespace vh {
namespace {

namespace fs = std::filesystem;

// The root comes from a build definition, not from the working directory of the test run.
fs::path Assets() {
    return fs::path(VH_SOURCE_DIR) / "assets";
}

// GoogleTest builds a new fixture object for each test, so every test pays for a full load and
// none sees changes made by another.
class ShippedBalance : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(Assets() / "balance")) {
            // A skip in SetUp leaves the test body out, but TearDown still runs, so it has to cope
            // with no balance having been loaded.
            GTEST_SKIP() << "no shipped balance in " << Assets();
        }
        // The capture lives only as long as SetUp. Its lines are copied out, so messages logged
        // later by a test body do not mix with those of the load.
        test::LogCapture log;
        _balance = BalanceLoader::LoadBalance(Assets() / "balance");
        // UnitPrototype::Get and Reward::Item are handed no balance by the tests, so one must be
        // current before a test body runs.
        _balance->SetAsCurrent();
        _lines = log.Lines();
    }
    // Runs before the fixture's members are destroyed, so the current balance is cleared while the
    // object still exists.
    void TearDown() override { GameBalance::ClearCurrent(); }

    std::unique_ptr<GameBalance> _balance;
    std::vector<std::string> _lines;
};

// Joins at most `most` lines, one per row, and drops the rest without a note. Callers that need
// the full count print it themselves, as the text test does with missing.size().
std::string Joined(const std::vector<std::string>& lines, std::size_t most = 40) {
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < most; ++i) {
        text += lines[i] + "\n";
    }
    return text;
}

TEST_F(ShippedBalance, LoadsWithoutAWord) {
    EXPECT_TRUE(_lines.empty()) << Joined(_lines);
}

TEST_F(ShippedBalance, TheCampaignHasFourLocationsOfTwelveLevelsEndingInABoss) {
    const BattleBalance& battle = *_balance->_battle;
    EXPECT_EQ(battle.LevelsInLocationsCount, (std::vector<int32_t>{12, 12, 12, 12}));
    EXPECT_EQ(battle.LastLocation, 3);
    // Four locations of twelve levels make 48, and row 0 makes 49. With Arena equal to the row
    // index, a level number can be used directly as an index, as the reward loops of the next test
    // do.
    ASSERT_EQ(battle.PVE.size(), 49u);
    for (std::size_t i = 0; i < battle.PVE.size(); ++i) {
        EXPECT_EQ(battle.PVE[i].Arena, static_cast<int>(i)) << "PVE row " << i;
    }
    EXPECT_EQ(battle.PveReward.size(), 49u);
    EXPECT_EQ(battle.PveSubReward.size(), 49u);

    // Returns a pointer into MonsterPrototypes, or null when no row has the name. The first match
    // wins, so the answer is unambiguous only while names are unique, which the next test checks.
    const auto monster = [&](Prototype name) -> const MonsterPrototype* {
        for (const auto& row : battle.MonsterPrototypes) {
            if (row.Name == name) {
                return &row;
            }
        }
        return nullptr;
    };
    for (const PVEProgress& level : battle.PVE) {
        int enemies = 0;
        for (const PVEUnit& unit : level.Units) {
            // None marks an unused place in the line-up, so it is neither counted nor looked up.
            // Row 0 goes through this loop too and must also field one to five enemies.
            if (unit.Prototype != Prototype::None) {
                ++enemies;
                EXPECT_NE(monster(unit.Prototype), nullptr) << EnumText(unit.Prototype) << " at level " << level.Arena;
            }
        }
        EXPECT_GE(enemies, 1) << "level " << level.Arena;
        EXPECT_LE(enemies, 5) << "level " << level.Arena;
    }
    for (int location = 0; location < 4; ++location) {
        // Locations count from 0 and levels within a location from 1, so 12 names the last level
        // of each.
        const PVEProgress& last = battle.PVE[static_cast<std::size_t>(battle.GetAbsoluteLevel(location, 12))];
        const bool boss = std::any_of(last.Units.begin(), last.Units.end(), [&](const PVEUnit& unit) {
            const MonsterPrototype* row = monster(unit.Prototype);
            // A prototype without a row counts as no boss here; its absence has already been
            // reported by the loop above.
            return row != nullptr && row->Type == UnitType::Boss;
        });
        EXPECT_TRUE(boss) << "location " << location << " ends without a boss";
    }
}

TEST_F(ShippedBalance, EveryLevelPaysEverySchoolLevelRollsEnemyStarsAndTheBarracksReachTheLastLevel) {
    const BattleBalance& battle = *_balance->_battle;
    // The last running sum is the total, 12 + 12 + 12 + 12 = 48. An empty table gives 0, so the
    // assertion fails cleanly and back() is not called on an empty vector.
    const int levels = battle.LevelsInLocationsSum.empty() ? 0 : battle.LevelsInLocationsSum.back();
    ASSERT_EQ(levels, 48);
    // A first win pays experience and something to take home; a replay always has something to draw from.
    ASSERT_EQ(static_cast<int>(battle.PveReward.size()), levels + 1);
    ASSERT_EQ(static_cast<int>(battle.PveSubReward.size()), levels + 1);
    // Starts at 1 because row 0 belongs to no level; the size checks above make index 48 valid.
    for (int level = 1; level <= levels; ++level) {
        const PveReward& first = battle.PveReward[static_cast<std::size_t>(level)];
        EXPECT_GT(first.Experience, 0) << "level " << level;
        EXPECT_FALSE(first.Rewards().empty()) << "level " << level;
        EXPECT_FALSE(battle.PveSubReward[static_cast<std::size_t>(level)].Rewards().empty()) << "level " << level;
    }

    // Each monster prototype has one row, whatever level fields it.
    std::set<Prototype> monsters;
    for (const MonsterPrototype& row : battle.MonsterPrototypes) {
        // insert reports false in second when the name is already in the set, which is how a
        // duplicate row is noticed.
        EXPECT_TRUE(monsters.insert(row.Name).second) << "two rows for " << EnumText(row.Name);
    }

    // An attacker drawn at any school level the game reaches rolls its stars from that level's own row.
    const int schoolLevels = _balance->_global->MaxSchoolLevel();
    ASSERT_GE(schoolLevels, 1);
    for (int level = 1; level <= schoolLevels; ++level) {
        const auto& rows = _balance->_units->EnemyStars;
        // The search is by the SchoolLevel value and not by row index, so the rows may stand in
        // any order, but no level up to the maximum may be left out.
        const auto row = std::ranges::find(rows, level, &EnemyStars::SchoolLevel);
        ASSERT_NE(row, rows.end()) << "no enemy stars at school level " << level;
        // The weights need not add up to 1. None may be negative and at least one must be
        // positive: 0, 0, 3 passes, while 0, 0, 0 leaves nothing to draw.
        float weights = 0.0f;
        for (const float weight : row->Weights) {
            EXPECT_GE(weight, 0.0f) << "school level " << level;
            weights += weight;
        }
        EXPECT_GT(weights, 0.0f) << "school level " << level;
    }

    // The barracks' top level lets the last campaign level be fought, and each level lets as many or more.
    const RoomCustomValues* barracks = BuildingBalance::GetConfig(_balance->_building->CustomValues, RoomType::Barracks);
    ASSERT_NE(barracks, nullptr);
    int highest = 0;
    for (const int value : barracks->Values) {
        // A zero is not compared, and it does not lower the running maximum either: 0, 12, 0, 24
        // passes, while 12, 6 fails because 6 is below 12.
        if (value != 0) {
            EXPECT_GE(value, highest) << "a barracks level allows fewer levels than the one below it";
        }
        highest = std::max(highest, value);
    }
    EXPECT_GE(highest, levels);
    // Looks from the other side: asking which barracks level allows all 48 must name a real level,
    // 1 or higher.
    EXPECT_GE(_balance->_building->GetNeededLevelForCustomValue(RoomType::Barracks, levels), 1);
}

TEST_F(ShippedBalance, EveryRewardResolves) {
    // Holds pointers into the tables owned by _balance, not copies. The lists passed to add must
    // therefore be stored ones; a temporary list would leave dangling pointers behind.
    std::vector<const Reward*> rewards;
    const auto add = [&](const std::vector<Reward>& list) {
        for (const Reward& reward : list) {
            rewards.push_back(&reward);
        }
    };
    for (const auto* table : {&_balance->_battle->PveReward, &_balance->_battle->PveSubReward}) {
        for (const auto& row : *table) {
            add(row._rewards);
        }
    }
    for (const auto& row : _balance->_battle->AssaultReward) {
        add(row.Rewards);
    }
    for (const auto& row : _balance->_global->DailyRewards) {
        rewards.push_back(&row.Reward);
    }
    for (const auto& row : _balance->_global->CustomDaily) {
        add(row.Rewards);
    }
    for (const auto& row : _balance->_global->Offers) {
        add(row.Rewards);
    }
    for (const auto& row : _balance->_global->Missions) {
        add(row.Rewards);
    }
    for (const auto& row : _balance->_items->DropGroup) {
        add(row.Rewards);
    }
    for (const auto& row : _balance->_quests->Data) {
        add(row.Rewards);
    }
    // Only units and items refer to another table, so these two kinds are looked up; rewards of
    // other types pass without a check.
    for (const Reward* reward : rewards) {
        if (reward->Type == RewardType::Unit) {
            EXPECT_NE(UnitPrototype::Get(reward->StrValue), nullptr) << reward->ToString();
        } else if (reward->Type == RewardType::Item) {
            const ItemData* item = reward->Item();
            ASSERT_NE(item, nullptr) << reward->ToString();
            // An item that says it is nothing needs no config row; any other must have one.
            EXPECT_TRUE(item->IsNothing() || _balance->_items->GetConfig(*item) != nullptr) << reward->ToString();
        }
    }
    for (const auto& offer : _balance->_global->Offers) {
        EXPECT_TRUE(offer.DatesAreValid()) << offer.Name;
    }
}

TEST_F(ShippedBalance, TheTablesHoldAPlayableGame) {
    const auto& units = *_balance->_units;
    const auto& global = *_balance->_global;
    const auto& building = *_balance->_building;
    EXPECT_GE(units.Prototypes.size(), 20u);

    // Units train up to the highest training cap; every level up to it needs its spec row.
    int cap = 0;
    // Without a training row the cap stays 0, and the check after this block fails without a null
    // pointer being read.
    if (const RoomCustomValues* training =
            BuildingBalance::GetConfig(building.CustomValues, RoomType::BattleTraining)) {
        for (const int value : training->Values) {
            cap = std::max(cap, value);
        }
    }
    EXPECT_GT(cap, 0);
    // Strictly greater, because the rows are counted from index 0: a cap of 10 needs rows 0 to 10,
    // which is 11 of them.
    EXPECT_GT(static_cast<int>(_balance->_battle->LevelBasedSpecs.size()), cap);

    // Each of the three conversions needs at least one row whose K3 is not zero; further rows of
    // the same type may hold zero.
    for (const auto type : {HardCurrencyConversion::Conversion::Soft, HardCurrencyConversion::Conversion::BuildTime,
                            HardCurrencyConversion::Conversion::TrainTime}) {
        EXPECT_TRUE(std::any_of(global.Conversions.begin(), global.Conversions.end(), [&](const auto& row) {
            return row.Type == type && row.K3 != 0.0f;
        })) << EnumText(type);
    }
    EXPECT_EQ(global.DailyRewards.size(), 29u);  // 28 days after the placeholder
    // Runs through two years, so month numbers past 12 must resolve as well, and day 28 must bring
    // a unit in each of them.
    for (int month = 1; month <= 24; ++month) {
        const auto reward = global.GetDailyReward(28, month);
        ASSERT_TRUE(reward.has_value()) << month;
        EXPECT_EQ(reward->Type, RewardType::Unit) << "month " << month;
    }
    EXPECT_GE(global.GetStartCurrency(CurrencyType::Builder), 1);
    EXPECT_GE(global.Missions.size(), 8u);
    EXPECT_GE(global.MaxSchoolLevel(), 12);

    EXPECT_FALSE(building.AllowedToBuildRooms.empty());
    // A room on the build list is looked up in four separate tables, so adding a type to the list
    // means adding a row to each of them.
    for (const RoomType type : building.AllowedToBuildRooms) {
        EXPECT_NE(building.GetSizes(type), nullptr) << EnumText(type);
        EXPECT_NE(BuildingBalance::GetConfig(building.Prices, type), nullptr) << EnumText(type);
        EXPECT_NE(BuildingBalance::GetConfig(building.Durations, type), nullptr) << EnumText(type);
        EXPECT_NE(BuildingBalance::GetConfig(building.Order, type), nullptr) << EnumText(type);
    }
}

TEST_F(ShippedBalance, EveryCalendarDayResolvesWhicheverStudentsDropOutOfTheMonthsLists) {
    const auto& global = *_balance->_global;
    // Stops the test when the count is off, since index 28 is read directly below.
    ASSERT_EQ(global.DailyRewards.size(), 29u);
    EXPECT_EQ(global.DailyRewards[28].Reward.Type, RewardType::Unit);
    const UnitPrototype* grandPrize = UnitPrototype::Get(global.DailyRewards[28].Reward.StrValue);
    ASSERT_NE(grandPrize, nullptr);
    EXPECT_FALSE(grandPrize->Hide);
    EXPECT_GE(global.CustomDaily.size(), 13u) << "twelve months after the placeholder";
    // Starts at 1 to pass over the placeholder in row 0.
    for (std::size_t month = 1; month < global.CustomDaily.size(); ++month) {
        const auto& rewards = global.CustomDaily[month].Rewards;
        // A student at its top stars leaves the list; standing last, none moves an entry a day reads.
        const auto firstUnit = std::ranges::find(rewards, RewardType::Unit, &Reward::Type);
        // The number of entries before the first unit. Custom days read the list by index, so
        // their Value must stay below it: with five entries of which the last two are units,
        // others is 3 and a day may use 0, 1 or 2. If a list has no unit, the search ends at the
        // end and the whole list counts.
        const auto others = static_cast<int>(firstUnit - rewards.begin());
        EXPECT_TRUE(std::all_of(firstUnit, rewards.end(), [](const Reward& r) { return r.Type == RewardType::Unit; }))
            << "month " << month;
        for (const auto& day : global.DailyRewards) {
            // Other reward types carry their own content and do not read the month's list, so
            // their Value is not compared.
            if (day.Reward.Type == RewardType::Custom) {
                EXPECT_LT(day.Reward.Value, others) << "day " << day.Day << " in month " << month;
            }
        }
    }
}

TEST_F(ShippedBalance, EveryRankPieceAndEveryStudentWonInBattleIsSomeCampaignLevelsReward) {
    // Otherwise a piece could never be found and its window would list no level, and a student's locate button
    // would have nowhere to point.
    std::set<std::string> items;
    // Takes the StrValue of every reward that is not an item, so it may hold more than unit names.
    // It is only searched for prototype names, where extra entries matter only if they equal one.
    std::set<std::string> units;
    for (const auto* table : {&_balance->_battle->PveReward, &_balance->_battle->PveSubReward}) {
        for (const auto& row : *table) {
            for (const Reward& reward : row.Rewards()) {
                (reward.Type == RewardType::Item ? items : units).insert(reward.StrValue);
            }
        }
    }
    for (const UnitPrototype& prototype : _balance->_units->Prototypes) {
        // Hidden prototypes are left out of both checks below, the battle source and the rank
        // sets.
        if (prototype.Hide) {
            continue;
        }
        if (prototype.Source == UnitSource::Battle) {
            EXPECT_TRUE(std::ranges::any_of(units, [&](const std::string& name) {
                // Both sides are lowered, so the reward sheets and the prototype table may differ
                // in letter case. That is also why the set is scanned here and not asked with
                // contains.
                return TextCase::ToLower(name) == TextCase::ToLower(prototype.Name);
            })) << prototype.Name;
        }
        for (const int32_t setId : prototype.RankSets) {
            const auto set = std::ranges::find(_balance->_items->Sets, setId, &EquipSetConfig::Id);
            // The set must exist before its Equips are read. A wrong id ends the test here, so
            // later prototypes are not checked until it is corrected.
            ASSERT_NE(set, _balance->_items->Sets.end()) << prototype.Name << " wears set " << setId;
            for (const int32_t piece : set->Equips) {
                // Pieces are matched by the exact text a reward carries: piece 12 is looked for as
                // "item_equip_12", with letter case counting.
                EXPECT_TRUE(items.contains(fmt::format("item_equip_{}", piece)))
                    << "piece " << piece << " of set " << setId;
            }
        }
    }
}

TEST_F(ShippedBalance, TheMissionsOfferEveryKindOfTeam) {
    const auto& missions = _balance->_global->Missions;
    // Each call scans all missions for one that meets the whole predicate by itself; conditions
    // spread over several missions do not add up to a match.
    const auto any = [&](auto predicate) { return std::ranges::any_of(missions, predicate); };
    EXPECT_TRUE(any([](const MissionConfig& m) {
        return m.Type == MissionType::UniqueEvent && m.SchoolLevel <= 1 && m.RequiredUnitsCount == 1;
    })) << "the first card a new school sees";
    EXPECT_EQ(missions.front().RequiredUnitsCount, 1);
    // The two repeatable cases are told apart by MaxCount, 0 here and 2 in the next check. At
    // least one mission of each must exist.
    EXPECT_TRUE(any([](const MissionConfig& m) { return m.Type == MissionType::Repeatable && m.MaxCount == 0; }));
    EXPECT_TRUE(any([](const MissionConfig& m) { return m.Type == MissionType::Repeatable && m.MaxCount == 2; }));
    EXPECT_TRUE(any([](const MissionConfig& m) { return !m.RequiredPrototypes.empty(); }));
    EXPECT_TRUE(any([](const MissionConfig& m) { return !m.RequiredRoles.empty(); }));
    EXPECT_TRUE(any([](const MissionConfig& m) { return m.SchoolLevel > 1; }));
    EXPECT_TRUE(any([](const MissionConfig& m) { return m.RequiredUnitsCount == 4; }));
    // The checks above need only one matching mission each; from here on every mission must hold,
    // with a team of one to five and known names for its required prototypes.
    for (const MissionConfig& mission : missions) {
        // A card has five places.
        EXPECT_LE(mission.RequiredUnitsCount, 5) << mission.Name;
        EXPECT_GE(mission.RequiredUnitsCount, 1) << mission.Name;
        for (const std::string& name : mission.RequiredPrototypes) {
            EXPECT_NE(UnitPrototype::Get(name), nullptr) << mission.Name << " asks for " << name;
        }
    }
}

TEST_F(ShippedBalance, ANewSchoolStandsOnItsStartRoomsAndEveryJobRoomTakesAStudent) {
    const BuildingBalance& building = *_balance->_building;
    ASSERT_FALSE(building.StartRooms.empty());
    ASSERT_FALSE(building.StartRooms.front().RoomTypes.empty());
    EXPECT_EQ(building.StartRooms.front().Floor, 0) << "the ground floor is built first";
    EXPECT_EQ(building.StartRooms.front().RoomTypes.front(), RoomType::Entrance);

    // A start room is built as Small at its cell and fitted to its type's sizes; the cells it covers after its
    // first hold None, and every cell above the ground stands on one below.
    std::map<std::pair<int, std::size_t>, RoomType> taken;
    for (const StartRoom& row : building.StartRooms) {
        for (std::size_t cell = 0; cell < row.RoomTypes.size(); ++cell) {
            const RoomType type = row.RoomTypes[cell];
            // None is either a free cell or the continuation of a wider room to its left; the room
            // itself has already entered its continuation cells in the map.
            if (type == RoomType::None) {
                continue;
            }
            const RoomSizes* sizes = building.GetSizes(type);
            ASSERT_NE(sizes, nullptr) << EnumText(type);
            const int small = static_cast<int>(RoomSize::Small);
            const int least = static_cast<int>(sizes->MinSize);
            // Clamps Small into the type's range and uses the enum's number as a count of cells. A
            // type whose MinSize is above Small is as wide as MinSize, and one whose MaxSize is
            // below Small takes MaxSize.
            const auto width =
                static_cast<std::size_t>(small < least ? least : std::min(small, static_cast<int>(sizes->MaxSize)));
            for (std::size_t c = 0; c < width; ++c) {
                // The first cell holds the type itself, so only the following ones must be None.
                // The length is asserted before the cell is read, since a room may reach past the
                // end of its row.
                if (c > 0) {
                    ASSERT_LT(cell + c, row.RoomTypes.size()) << EnumText(type) << " runs off floor " << row.Floor;
                    EXPECT_EQ(row.RoomTypes[cell + c], RoomType::None)
                        << "floor " << row.Floor << " cell " << cell + c << " is under " << EnumText(type);
                }
                taken[{row.Floor, cell + c}] = type;
            }
            // Empty needs no unlocking, but its cells are in the map like those of any other room,
            // so it can carry a room above it.
            if (type != RoomType::Empty) {
                EXPECT_GE(building.GetMaxUnlockedLevel(type, 1), 1) << EnumText(type) << " is locked at the start";
            }
        }
    }
    for (const auto& [at, type] : taken) {
        // Floor 0 rests on the ground. A cell on floor 1 at position 3 needs an entry for floor 0
        // at position 3, whatever room that is.
        if (at.first > 0) {
            EXPECT_TRUE(taken.contains({at.first - 1, at.second}))
                << EnumText(type) << " hangs over nothing at floor " << at.first << " cell " << at.second;
        }
    }

    for (const RoomType type : building.AllowedToBuildRooms) {
        // A build asks for Small and positions take the minimum size: a one-cell type would overlap its neighbour.
        EXPECT_NE(building.GetSizes(type)->MinSize, RoomSize::Tiny) << EnumText(type);
        const RoomPurpose* purpose = building.GetPurpose(type);
        // A type without a purpose row has no job to check. Among those with one, only Trains and
        // Uses need room for at least one student at level 1.
        if (purpose != nullptr &&
            (purpose->PurposeType() == RoomPurposeType::Trains || purpose->PurposeType() == RoomPurposeType::Uses)) {
            EXPECT_GE(building.GetMaxPopulation(type, 1), 1) << EnumText(type) << " has no place for a student";
        }
    }
}

TEST_F(ShippedBalance, TheFirstMinutesAreBuildingNotWaiting) {
    const BuildingBalance& building = *_balance->_building;
    const GlobalBalance& global = *_balance->_global;
    int price = 0;
    // The prices are added up while the durations are checked one by one: the starting soft
    // currency must pay for all three, but each build is finished separately.
    for (const RoomType type : {RoomType::GoldMine, RoomType::DiningRoom, RoomType::BattleTraining}) {
        price += building.GetPrice(type, 1);
        // A level-1 build can be finished for free at school level 1.
        EXPECT_LE(building.GetDuration(type, 1), global.SchoolLevels.at(1)._freeUpgradeTime) << EnumText(type);
    }
    EXPECT_LE(price, global.GetStartCurrency(CurrencyType::Soft)) << "the first mine, canteen and gym at once";

    // Nothing heals in the school yet: a level-1 student's 100 health outlasts a week away.
    const auto& needs = _balance->_units->Needs;
    const auto health =
        std::find_if(needs.begin(), needs.end(), [](const Need& n) { return n.Param == UnitParam::Health; });
    ASSERT_NE(health, needs.end());
    // Idle is a change per second and must be negative, so health does fall while the player is
    // away.
    EXPECT_LT(health->Idle, 0.0f);
    // A week is 7 * 86400 = 604800 seconds, so the loss must stay under 100 / 604800, about
    // 0.000165 per second. At -0.0001 a student keeps 39.52 health; at -0.0002 the sum is -20.96
    // and the check fails.
    EXPECT_GT(100.0f + health->Idle * 7.0f * 86400.0f, 0.0f);
}

TEST_F(ShippedBalance, TheFirstRunBringsStudentsOfDifferentKindsWithTheirLooks) {
    std::vector<const UnitPrototype*> students;
    for (const TutorialStep& step : _balance->_tutorial->Steps) {
        // Ends the walk at the first ID of 1000 or more, so a first-run row placed after such a
        // row would not be seen.
        if (step.ID >= 1000) {
            break;  // the first-run rows come first
        }
        for (std::size_t i = 0; i < step.Actions.size(); ++i) {
            if (step.Actions[i] != TutorialCustomAction::SpawnUnit) {
                continue;
            }
            // Actions and ActionParams run in parallel, one parameter per action. If the
            // parameters are fewer, at throws and the test fails without reading past the end.
            std::string name = step.ActionParams.at(i);
            // Strips each "unit_" from the parameter, because prototypes are looked up by bare
            // name. After an erase the rest moves up, so the search resumes at the same place:
            // "unit_unit_x" becomes "unit_x" and then "x".
            for (auto at = name.find("unit_"); at != std::string::npos; at = name.find("unit_", at)) {
                name.erase(at, 5);
            }
            const UnitPrototype* prototype = UnitPrototype::Get(name);
            ASSERT_NE(prototype, nullptr) << step.ToString() << " spawns " << step.ActionParams[i];
            EXPECT_FALSE(prototype->Visual.empty()) << name;
            students.push_back(prototype);
        }
    }
    // A set drops repeats, so three students of two types pass the first count and fail the
    // second.
    std::set<UnitType> kinds;
    for (const UnitPrototype* student : students) {
        kinds.insert(student->Type);
    }
    EXPECT_GE(students.size(), 3u);
    EXPECT_GE(kinds.size(), 3u);
}

// Loads the dictionaries for each test and keeps the messages of that load. Nothing is made
// current here, so no TearDown is needed.
class ShippedTexts : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(Assets() / "texts")) {
            GTEST_SKIP() << "no shipped texts in " << Assets();
        }
        test::LogCapture log;
        _texts = BalanceLoader::LoadTexts(Assets() / "texts");
        _lines = log.Lines();
    }

    std::unique_ptr<LocalizationsContainer> _texts;
    std::vector<std::string> _lines;
};

// Appends prefix + enum name + suffix for each value that is not skipped: prefix "unit_" with
// suffixes "" and "_desc" turns Boss into "unit_Boss" and "unit_Boss_desc". New enum values are
// picked up without an edit here and then need texts. Callers name E themselves, since it cannot
// be deduced from a braced list.
template <ReflectedEnum E>
void AddNames(std::vector<std::string>& keys, const std::string& prefix, const std::vector<std::string>& suffixes,
              std::set<E> skipped = {}) {
    for (const E value : EnumValues<E>()) {
        if (skipped.contains(value)) {
            continue;
        }
        for (const auto& suffix : suffixes) {
            keys.push_back(prefix + std::string(EnumName(value)) + suffix);
        }
    }
}

TEST_F(ShippedTexts, EveryKeyHasATextInBothLanguages) {
    EXPECT_TRUE(_lines.empty()) << Joined(_lines);
    std::vector<std::string> keys;
    AddNames<Token>(keys, "", {""}, {Token::empty});
    AddNames<RoomType>(keys, "", {"_desc"}, {RoomType::None});
    AddNames<RoomType>(keys, "", {""}, {RoomType::None, RoomType::Empty});  // "empty" is the empty text itself
    AddNames<UnitType>(keys, "unit_", {"", "_desc"}, {UnitType::None});
    AddNames<Npc>(keys, "npc_", {"", "_desc", "_story"}, {Npc::DodgeWithCat});
    AddNames<AbilityType>(keys, "ability_", {"", "_desc"}, {AbilityType::None});
    AddNames<BattleSpecs>(keys, "", {""}, {BattleSpecs::None});
    AddNames<CurrencyType>(keys, "", {"", "_desc"}, {CurrencyType::None});
    AddNames<QuestType>(keys, "", {""}, {QuestType::None});
    AddNames<ActionType>(keys, "quest_", {""}, {ActionType::None});
    // UnitParam has members besides skills, so these six are listed by hand and a new skill has to
    // be added here to be checked.
    for (const UnitParam skill : {UnitParam::CrafterSkill, UnitParam::WorkerSkill, UnitParam::CollectorSkill,
                                  UnitParam::FighterSkill, UnitParam::CookSkill, UnitParam::PointsCollectorSkill}) {
        keys.push_back(std::string(EnumName(skill)));
        keys.push_back(std::string(EnumName(skill)) + "_desc");
    }
    // The room popup's options are drawn under their own names; the room windows' value rows and the mission
    // cards under these captions.
    for (const char* key : {"info",
                            "upgrade",
                            "destroy",
                            "stop",
                            "speedup",
                            "speedupads",
                            "total_capacity",
                            "team_power",
                            "max_level",
                            "mining_per_hour",
                            "room_exp_inc",
                            "room_exp_cycle",
                            "max_population",
                            "requirements",
                            "send_to_mission",
                            "complete",
                            "unit_already_in_mission_team",
                            "in_progress",
                            "unavailable",
                            "ready",
                            "team",
                            "mission_ready_to_start"}) {
        keys.emplace_back(key);
    }
    // Letter case in these keys does not matter, as with "Level": they are lowered before the
    // lookup.
    for (const char* key : {"loading",
                            "reward",
                            "possible_reward",
                            "Level",
                            "battle_critical",
                            "battle_avoid",
                            "battle_start_battle",
                            "restored_resources",
                            "drag_unit_to_train",
                            "drag_unit_to_collect_resources",
                            "unit_busy_on_mission",
                            "unit_busy_in_portal",
                            "lvl_needed",
                            "equipped_items_bonus",
                            "left_boxes",
                            "available_today",
                            "by_for",
                            "offer_profit",
                            "offer_default_name",
                            "offer_default_desc",
                            "max_builders_count_reached",
                            "ads_are_not_available",
                            "too_small_time_for_ads_speedup",
                            "watch_ad_short",
                            "speed_up",
                            "shop_dailybox",
                            "shop_hardbox",
                            "location1",
                            "location2",
                            "location3",
                            "location4"}) {
        keys.emplace_back(key);
    }
    // Content keys are added only when the balance folder exists; without it the fixed keys above
    // are still checked. The strings are copied into keys, so the balance may go away at the end
    // of this block.
    if (fs::exists(Assets() / "balance")) {
        const auto balance = BalanceLoader::LoadBalance(Assets() / "balance");
        for (const auto& row : balance->_units->Prototypes) {
            // Placeholder prototypes have no name to show and are passed over. Every other row
            // needs a text for both its Name and its Nickname.
            if (!row.IsNothing()) {
                keys.push_back(row.Name);
                keys.push_back(row.Nickname);
            }
        }
        for (const RoomType type : balance->_building->AllowedToBuildRooms) {
            keys.push_back(std::string(EnumName(type)) + "_desc2");  // the build menu's card
        }
        for (const auto& row : balance->_items->Equip) {
            keys.push_back(row.Token());
        }
        for (const auto& row : balance->_items->Boxes) {
            keys.push_back(row.Token());
        }
        for (const auto& row : balance->_items->DropGroup) {
            keys.push_back(row.Token);
        }
        for (const auto& row : balance->_global->Missions) {
            keys.push_back(row.Name);
            keys.push_back(row.Name + "_desc");
        }
        // Each offer needs its own name and description texts here, besides the shared default
        // ones in the list above.
        for (const auto& row : balance->_global->Offers) {
            keys.push_back("offer_" + row.Name);
            keys.push_back("offer_" + row.Name + "_desc");
        }
    }

    // Gathers the gaps of both languages before anything is reported, so one run shows the full
    // count and up to 400 entries.
    std::vector<std::string> missing;
    for (const Language language : {Language::Ru, Language::En}) {
        const auto dictionary = _texts->GetDictionary(language);
        for (const std::string& key : keys) {
            // Dictionary tokens are matched in lower case, while enum names and sheet names come
            // in mixed case.
            const std::string token = AsciiLowerText(key);
            const auto it = dictionary.find(token);
            // An empty key counts as missing, which exposes rows with a blank name. So does a text
            // equal to its own token: for "Level" the text "level" is reported, but "Level" passes
            // because the comparison heeds case. The end test must come before the iterator is
            // read.
            if (key.empty() || it == dictionary.end() || it->second.empty() || it->second == token) {
                missing.push_back(EnumText(language) + " " + key);
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts missing:\n" << Joined(missing, 400);
    const auto ru = _texts->GetDictionary(Language::Ru);
    // The token left out of the keys is checked on its own, in Ru alone. Its presence is asserted
    // first because at throws on an absent key.
    ASSERT_TRUE(ru.contains("empty"));
    EXPECT_EQ(ru.at("empty"), "");
}

}  // namespace
}  // namespace vh
