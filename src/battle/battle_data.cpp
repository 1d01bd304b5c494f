/*
 * Keeps the static campaign state around a fight: the position reached or replayed, the enemy
 * teams, the rewards, the player's team and the power figures. Init builds the enemy teams from
 * the balance rows ahead of time, and GetLevelData then only searches that cache. The position is
 * derived from the saved game data on each read, so a win recorded by IncLevel shows at once in
 * PVELevel and PVELocation, unless a replay overrides them. Team edits go to the school or the
 * game data first and are then announced through TeamUpdated.
 */
#include "battle/battle_data.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "balance/battle/battle_balance.h"
#include "balance/battle/campaign_rows.h"
#include "balance/data/game_balance.h"
#include "base/logging/debug.h"
#include "base/static_reset.h"
#include "battle/battle_fighter.h"
#include "battle/battle_model.h"
#include "battle/battle_unit_model.h"
#include "core/events/app_events_provider.h"
#include "core/framework/models.h"
#include "core/tools/random.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_model_base.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_model/units/units_container_model_base.h"

namespace vh::battle {

BattleMainConfig BattleData::Config;
bool BattleData::TutorialIsNotFinished = false;
bool BattleData::HardTutorial = false;
BattleType BattleData::CurrentType = BattleType::None;
// Not owned. While it is null, Balance() asks GameBalance on each call.
const BattleBalance* BattleData::_balance = nullptr;
std::shared_ptr<GameData> BattleData::_data;
std::shared_ptr<MetaModelBase> BattleData::_school;
const IBattleLooks* BattleData::_looks = nullptr;
// When set, it overrides the saved position in PVELevel and PVELocation; empty means the campaign
// itself is being played.
std::optional<uint8_t> BattleData::_replayingLevel;
// One entry for each campaign row, in row order. Refilling it invalidates pointers handed out by
// GetLevelData.
std::vector<BattleData::LevelData> BattleData::_levels;
std::shared_ptr<PVPPlayerData> BattleData::_pvpPlayerData;
std::optional<PveReward> BattleData::PVPReward;

namespace {

// The campaign state and settings one game set are not the next one's.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { BattleData::Reset(); });

// Saturates instead of wrapping: 256 becomes 255, where a plain cast would send the progress back
// to 0.
uint8_t ToByte(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace

Signal<>& BattleData::TeamUpdated() {
    // Built on first use, so it can be reached at any point of static initialisation.
    static Signal<> signal;
    return signal;
}

void BattleData::Init() {
    // A balance already set is kept, while the levels are rebuilt on every call. With no balance
    // anywhere, CashLevels throws through Balance().
    if (_balance == nullptr) {
        _balance = GameBalance::Battle();
    }
    CashLevels();
}

const BattleBalance& BattleData::Balance() {
    if (_balance != nullptr) {
        return *_balance;
    }
    // The fallback is not stored, so a balance that appears or changes later is picked up by the
    // next call.
    const BattleBalance* game = GameBalance::Battle();
    if (game == nullptr) {
        throw std::logic_error("The fight has no battle balance");
    }
    return *game;
}

void BattleData::SetSchool(std::shared_ptr<GameData> data, std::shared_ptr<MetaModelBase> school) {
    _data = std::move(data);
    _school = std::move(school);
}

std::shared_ptr<GameData> BattleData::Data() {
    // Data set explicitly wins over the school's own, and the global model comes last. The result
    // can be null, which the callers here check for.
    if (_data != nullptr) {
        return _data;
    }
    if (_school != nullptr) {
        // The aliasing pointer shares ownership with the school: it points at the school's data
        // and keeps the whole school alive while it is held.
        return std::shared_ptr<GameData>(_school, &_school->Data());
    }
    return Models::Get<GameData>();
}

std::shared_ptr<MetaModelBase> BattleData::School() {
    return _school != nullptr ? _school : Models::Get<MetaModelBase>();
}

// ---------------------------------------------------------------------------------------------------------------
// The campaign position

void BattleData::SetIsReplay(bool value) {
    if (value) {
        throw std::logic_error("A replay is chosen by its level, not switched on");
    }
    _replayingLevel.reset();
}

int BattleData::MaxUnlockedPVELevel() {
    const auto data = Data();
    // PveLevel counts the levels passed, so the open one is the next: 7 saved gives 8, and no data
    // gives 1.
    return (data != nullptr ? data->PveLevel : 0) + 1;
}

int BattleData::PVELevel() {
    return _replayingLevel ? *_replayingLevel : MaxUnlockedPVELevel();
}

int BattleData::MaxUnlockedPVELocation() {
    const auto data = Data();
    return std::min<int>(data != nullptr ? data->PveLocation : 0, Balance().LastLocation);
}

int BattleData::PVELocation() {
    if (_replayingLevel) {
        // A replay takes the location of its own level, whatever location is saved.
        return Balance().GetLocationByAbsoluteLevel(*_replayingLevel);
    }
    const auto data = Data();
    // Past the last location the campaign stays in it, however far the saved location has run.
    return std::min<int>(data != nullptr ? data->PveLocation : 0, Balance().LastLocation);
}

int BattleData::PreviousPVELocation() {
    const auto data = Data();
    // Works from the saved location, ignoring a replay and the LastLocation limit. Saved 3 gives
    // 2, and saved 0 stays 0.
    return std::clamp((data != nullptr ? data->PveLocation : 0) - 1, 0, 255);
}

int BattleData::GetLevelsCountInLocation(int location) {
    const auto& rows = Balance().PVE;
    const int count = static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [&](const PVEProgress& row) { return row.Location == location; }));
    // Location 0 counts one less than its rows, so 6 rows there count as 5. IncLevel relies on
    // this total to decide when a location is complete.
    return location < 1 ? count - 1 : count;
}

int BattleData::GetLevelsCountInPreviousLocations() {
    int sum = 0;
    // The current location is part of the sum. With 6 rows in location 0 and 10 in location 1,
    // standing in location 1 gives 5 + 10 = 15.
    for (int location = PVELocation(); location >= 0; --location) {
        sum += GetLevelsCountInLocation(location);
    }
    return sum;
}

const PVEProgress* BattleData::GetCurrentPVELevel() {
    const int level = PVELevel();
    for (const PVEProgress& row : Balance().PVE) {
        if (row.Arena == level) {
            return &row;
        }
    }
    // Null once the level has run past the last row, or when the rows skip it; GetLocation throws
    // in the same case.
    return nullptr;
}

std::vector<const PVEProgress*> BattleData::GetLevelsInLocation(int location) {
    std::vector<const PVEProgress*> rows;
    for (const PVEProgress& row : Balance().PVE) {
        if (row.Location == location) {
            // These point into the balance and stay valid only as long as it does.
            rows.push_back(&row);
        }
    }
    return rows;
}

int BattleData::GetLocation(int level) {
    for (const PVEProgress& row : Balance().PVE) {
        if (row.Arena == level) {
            return row.Location;
        }
    }
    throw std::out_of_range(fmt::format("No campaign row for level {}", level));
}

void BattleData::IncLevel(PlayerType winner) {
    const auto data = Data();
    if (data == nullptr) {
        return;
    }
    // A replay is counted whoever won, and it leaves the campaign position alone.
    if (_replayingLevel) {
        data->IncBattleReplays(*_replayingLevel);
        return;
    }
    if (winner != PlayerType::Player) {
        return;
    }
    Log(fmt::format("{} level passed", data->PveLevel));
    data->PveLevel = ToByte(data->PveLevel + 1);
    // PveLevel has already been raised here. With a total of 15, winning at 14 makes it 15, which
    // is no longer below the total, so the location is complete; winning at 13 stops here.
    if (data->PveLevel < GetLevelsCountInPreviousLocations()) {
        return;
    }
    // The last location has nowhere to go on to: winning its levels again must not raise its completion again.
    if (data->PveLocation >= Balance().LastLocation) {
        return;
    }
    Log(fmt::format("Location completed: {}", data->PveLocation));
    // The event carries the location just completed, so it goes out before PveLocation moves on.
    AppEventsProvider::TriggerEvent(BattleEvents::LocationCompleted, {static_cast<uint8_t>(data->PveLocation)});
    data->PveLocation = ToByte(data->PveLocation + 1);
}

// ---------------------------------------------------------------------------------------------------------------
// The enemy teams

const BattleData::LevelData* BattleData::GetLevelData(int index) {
    // The index is compared with each entry's Level, which is the row's Arena, and is not a
    // position in the vector.
    for (const LevelData& level : _levels) {
        if (level.Level == index) {
            return &level;
        }
    }
    return nullptr;
}

// The visual decides where the looks know it; otherwise the gender is drawn at random. The draw
// happens while the cache is built, so an enemy keeps its gender until the levels are built again.
UnitGender BattleData::GetGender(const MonsterPrototype& monster) {
    if (_looks != nullptr) {
        if (const auto gender = _looks->GenderOfVisual(monster.Visual())) {
            return *gender;
        }
    }
    return Random::Range(0, 2) == 0 ? UnitGender::Boy : UnitGender::Girl;
}

// Builds one row's enemy team. Units and Monsters are filled in step, so the same index in both
// means the same enemy. Monsters points into the balance, which must outlive the cache.
BattleData::LevelData BattleData::CacheLevelData(const PVEProgress& data) {
    const BattleBalance& balance = Balance();
    LevelData level;
    level.Level = data.Arena;
    int slot = 0;
    uint8_t id = MONSTER_ID;
    for (const PVEUnit& entry : data.Units) {
        if (entry.Prototype == Prototype::None) {
            ++slot;  // That field slot stays empty.
            continue;
        }
        const auto found =
            std::find_if(balance.MonsterPrototypes.begin(), balance.MonsterPrototypes.end(),
                         [&](const MonsterPrototype& monster) { return monster.Name == entry.Prototype; });
        if (found == balance.MonsterPrototypes.end()) {
            Debug::LogError(fmt::format("MonsterPrototype: {} don't found", EnumName(entry.Prototype)));
            continue;
        }
        const MonsterPrototype& monster = *found;
        const UnitClass unitClass =
            monster.PlayerVisualClass == UnitClass::None ? UnitClass::Kid : monster.PlayerVisualClass;
        auto unit = std::make_shared<MetaUnitModelBase>(monster.Type, unitClass);
        unit->Params[UnitParam::FighterSkill] = static_cast<float>(entry.Value);
        unit->Params[UnitParam::Role] = static_cast<float>(monster.Role());
        unit->FieldPos = static_cast<uint8_t>(slot);
        unit->SetGender(GetGender(monster));
        // Raised before use, so the first enemy gets MONSTER_ID + 1. Empty slots use up no id:
        // entries A, None, B stand at field positions 0 and 2 with ids MONSTER_ID + 1 and + 2.
        // Each level starts over, so ids are unique only within a level.
        ++id;
        unit->SetId(id, false);
        int32_t skin = -1;
        if (_looks != nullptr) {
            skin = _looks->EnemySkinHash(unit->UnitGender, unit->UnitType, data.LocationName);
            // The location's skin is the default. A visual of its own replaces it, except for
            // "Default" and boss visuals, and a hash of -1 means no such skin, so the location's
            // one stays. Without looks the skin remains -1.
            if (monster.Visual() != "Default" && !IsBossVisual(monster.Visual())) {
                if (const int32_t own = _looks->SkinHash(monster.Visual()); own != -1) {
                    skin = own;
                }
            }
        }
        unit->SetSkinHash(skin);
        // The health is worked out from the unit itself, so this comes after its skill, role and
        // gender are set.
        unit->Params[UnitParam::Health] = balance.GetHealthValue(*unit);
        level.Units.push_back(std::move(unit));
        level.Monsters.push_back(&monster);
        ++slot;
    }
    return level;
}

void BattleData::CashLevels() {
    // The teams are copies made from the balance of this moment; after a change of balance they
    // stay as they were until this runs again. The PVP opponent and reward are dropped along with
    // them.
    _levels.clear();
    _pvpPlayerData.reset();
    PVPReward.reset();
    for (const PVEProgress& row : Balance().PVE) {
        _levels.push_back(CacheLevelData(row));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Rewards

const PveReward* BattleData::GetReward(int level) {
    const BattleBalance& balance = Balance();
    // Levels already passed, and any level during a replay, pay from the smaller-named sub list.
    // At current level 8, level 7 reads entry 7 of PveSubReward and level 8 reads entry 8 of
    // PveReward.
    const auto& list = IsReplay() || level < PVELevel() ? balance.PveSubReward : balance.PveReward;
    if (level < 0 || static_cast<std::size_t>(level) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(level)];
}

std::pair<bool, std::vector<Reward>> BattleData::PlayerCanCollectLevelReward() {
    std::vector<Reward> overflow;
    const PveReward* reward = CurrentReward();
    const auto data = Data();
    // With no reward or no data there is nothing that could overflow, so the answer is yes.
    if (reward == nullptr || data == nullptr) {
        return {true, overflow};
    }
    for (const Reward& entry : reward->Rewards()) {
        if (entry.Type != RewardType::Currency) {
            continue;
        }
        // Each entry is checked on its own against the current balance; entries of the same
        // currency are not added up first.
        const GameData::AddCheck check = data->CanAddCurrency(entry.CurrencyType, entry.Value);
        if (check.overflow != 0) {
            overflow.emplace_back(entry.CurrencyType, check.overflow);
        }
    }
    if (data->Premium) {
        const GameData::AddCheck check = data->CanAddCurrency(CurrencyType::Soft, reward->SoftPremium);
        if (check.overflow >= 1) {
            // The premium figure replaces the plain soft overflow and is not added to it: 20 from
            // the loop and 70 here leave a single Soft entry of 70. A premium overflow below 1
            // leaves the loop's result as it is.
            std::erase_if(overflow, [](const Reward& entry) { return entry.CurrencyType == CurrencyType::Soft; });
            overflow.emplace_back(CurrencyType::Soft, check.overflow);
        }
    }
    return {overflow.empty(), overflow};
}

// ---------------------------------------------------------------------------------------------------------------
// The team

std::vector<std::shared_ptr<MetaUnitModelBase>> BattleData::Team() {
    std::vector<std::shared_ptr<MetaUnitModelBase>> team;
    // A negative limit cast to size_t would become a huge size and make reserve throw, hence the
    // floor of 0.
    team.reserve(static_cast<std::size_t>(std::max(0, Balance().MaxUnitsInTeam)));
    const auto data = Data();
    const auto school = School();
    if (data == nullptr || school == nullptr) {
        return team;
    }
    // The team keeps the order of the saved ids. An id with no unit behind it is dropped, so the
    // result can be shorter than BattleTeam.
    for (const uint8_t id : data->BattleTeam) {
        if (auto unit = school->Units().GetUnit(id)) {
            team.push_back(std::move(unit));
        }
    }
    return team;
}

bool BattleData::IsFreePosition(int place) {
    // A place outside the field counts as taken, which lets AddToTeam refuse it with the same
    // check.
    if (place < 0 || place >= Balance().MaxUnitsInTeam) {
        return false;
    }
    const auto team = Team();
    return std::none_of(team.begin(), team.end(), [&](const auto& unit) { return unit->FieldPos == place; });
}

int BattleData::GetFreeTeamPosition() {
    // The lowest free place wins: with 0, 1 and 3 taken it is 2. A full team gives -1.
    for (int place = 0; place < Balance().MaxUnitsInTeam; ++place) {
        if (IsFreePosition(place)) {
            return place;
        }
    }
    return -1;
}

bool BattleData::AddToTeam(MetaUnitModelBase& unit, int position) {
    const auto school = School();
    if (!IsFreePosition(position) || school == nullptr) {
        return false;
    }
    // The position is written before the unit joins, so the school receives a unit that already
    // has its place. A refused unit keeps its old FieldPos.
    unit.FieldPos = static_cast<uint8_t>(position);
    school->AddToBattleTeam(unit);
    Log(fmt::format("AddUnit: {} on position: {}", unit.ToString(), position));
    TeamUpdated()();
    return true;
}

bool BattleData::AddToTeam(MetaUnitModelBase& unit) {
    const int position = GetFreeTeamPosition();
    return position != -1 && AddToTeam(unit, position);
}

void BattleData::RemoveUnit(MetaUnitModelBase& unit) {
    if (const auto data = Data()) {
        // FieldPos is left as it was; the place is free again because IsFreePosition looks only at
        // members of the team.
        data->RemoveFromBattleTeam(unit.Id);
    }
    TeamUpdated()();
    Log(fmt::format("RemoveUnit: {}", unit.ToString()));
}

void BattleData::AddUnit(MetaUnitModelBase& unit) {
    if (const auto school = School()) {
        // Unlike AddToTeam, this neither checks nor changes the unit's place, so FieldPos must
        // already be right. The signal goes out even without a school.
        school->AddToBattleTeam(unit);
    }
    TeamUpdated()();
    Log(fmt::format("AddUnit: {}", unit.ToString()));
}

std::vector<std::shared_ptr<MetaUnitModelBase>> BattleData::GetReadyToBattleUnits() {
    std::vector<std::shared_ptr<MetaUnitModelBase>> ready;
    if (const auto school = School()) {
        for (const auto& unit : school->Units().All()) {
            if (unit->IsReadyToBattle()) {
                ready.push_back(unit);
            }
        }
    }
    return ready;
}

int BattleData::GetAveragePlayerFighterSkill() {
    const auto team = Team();
    // Without this an empty team would divide 0 by 0.
    if (team.empty()) {
        return 0;
    }
    int sum = 0;
    for (const auto& unit : team) {
        sum += unit->GetParamInt(UnitParam::FighterSkill);
    }
    // Halves go to the even number in the default rounding mode: skills 2 and 3 average to 2,
    // skills 3 and 4 to 4.
    return static_cast<int>(std::nearbyint(static_cast<float>(sum) / static_cast<float>(team.size())));
}

// ---------------------------------------------------------------------------------------------------------------
// Power

BattleUnitModel* BattleData::GetBattleUnit(const MetaUnitModelBase& unit) {
    const auto battle = Models::Get<BattleModel>();
    if (battle == nullptr) {
        return nullptr;
    }
    for (BattleUnitModel* fighter : battle->Units()) {
        // Fighters that are not a SchoolFighter fail the cast and are passed over. The match is by
        // address, so another object with the same id is not found.
        const auto* school = dynamic_cast<const SchoolFighter*>(fighter->MetaUnit.get());
        if (school != nullptr && school->Unit().get() == &unit) {
            return fighter;
        }
    }
    return nullptr;
}

float BattleData::GetUnitPower(const MetaUnitModelBase& unit) {
    return Balance().GetBattleValue(unit, BattleSpecs::Power, true) * AssaultStatsK(unit);
}

float BattleData::AssaultStatsK(const MetaUnitModelBase& unit) {
    // Only units flagged for the assault are scaled; the others keep their plain power.
    if (!unit.HasFlag(UnitFlag::AssaultTeam)) {
        return 1.0f;
    }
    // As the school's own units read it: a missing value is 0, which the assault writes again before its fight.
    const auto school = School();
    return school != nullptr ? school->TempValues().Get(static_cast<int>(GameValue::AssaultStatsK)) : 1.0f;
}

int BattleData::GetTeamPower(const std::vector<std::shared_ptr<MetaUnitModelBase>>& units) {
    float sum = 0.0f;
    for (const auto& unit : units) {
        sum += GetUnitPower(*unit);
    }
    // Rounded once, after summing: 10.4 + 10.4 gives 21, where rounding each unit first would give
    // 20.
    return static_cast<int>(std::nearbyint(sum));
}

int BattleData::GetEnemyTeamPower() {
    const LevelData* level = GetCurrentLevelData();
    // Reads the cached enemy team, so a level missing from the cache has power 0.
    return level != nullptr ? GetTeamPower(level->Units) : 0;
}

void BattleData::Log(std::string_view message) {
    Debug::Log(fmt::format("[BattleData]: {}", message));
}

void BattleData::Reset() {
    Config = BattleMainConfig{};
    TutorialIsNotFinished = false;
    HardTutorial = false;
    CurrentType = BattleType::None;
    // With this cleared the next Init fetches the balance anew, and it must run before enemy teams
    // can be found again, as the levels are emptied too.
    _balance = nullptr;
    _data.reset();
    _school.reset();
    _looks = nullptr;
    _replayingLevel.reset();
    _levels.clear();
}

}  // namespace vh::battle
