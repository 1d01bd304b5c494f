// The portal opponents and the random arena teams of the opponent generator. Nothing in play asks for them: the
// portal and the arena have no screens that open.

#include <algorithm>

#include <fmt/format.h>

#include "balance/battle/battle_balance.h"
#include "balance/battle/battle_rows.h"
#include "balance/battle/campaign_rows.h"
#include "base/logging/debug.h"
#include "battle/battle_data.h"
#include "battle/pvp_player_generator.h"
#include "core/tools/random.h"
#include "school_model/units/meta_unit_model_base.h"

namespace vh::battle {

// Builds one opponent per portal level, in level order, stopping at whichever runs out first:
// PORTAL_LEVELS_COUNT or the difficulty table. The level's UnitCount sets the main units and
// monsters are asked to fill the rest. With MaxUnitsInTeam 5 and UnitCount 3, the call asks for 3
// main units and 2 monsters.
std::vector<std::shared_ptr<PVPPlayerData>> PVPPlayerGenerator::GetPortalPlayers() {
    std::vector<std::shared_ptr<PVPPlayerData>> players;
    const BattleBalance& balance = BattleData::Balance();
    for (int i = 0; i < PORTAL_LEVELS_COUNT && static_cast<std::size_t>(i) < balance.PortalDifficulty.size(); ++i) {
        const int main = balance.PortalDifficulty[static_cast<std::size_t>(i)].UnitCount;
        players.push_back(GetPortalPlayer({GetUnlockedPrototypes(), main},
                                          {GetAvailableMonsters(BattleData::PVELocation()),
                                           balance.MaxUnitsInTeam - main}));
    }
    return players;
}

std::shared_ptr<PVPPlayerData> PVPPlayerGenerator::GetPortalPlayer(std::pair<Prototypes, int> mainUnits,
                                                                  std::pair<std::vector<Prototype>, int> secondaryUnits) {
    auto player = std::make_shared<PVPPlayerData>();
    player->Nickname = "PortalPlayer";
    player->ID = 777;
    // With no main units asked for, the team starts empty and consists of monsters alone.
    if (mainUnits.second > 0) {
        player->Units = GetPVEAssaultTeamByPrototypes(mainUnits.first, mainUnits.second);
    }
    for (auto& unit : GetPVEAssaultTeamUnitPrototype(secondaryUnits.first, secondaryUnits.second)) {
        player->Units.push_back(std::move(unit));
    }
    // Positions, power and rewards are worked out from the whole team, so both calls have to come
    // after the monsters are appended.
    SetUnitPositions(player->Units);
    SetPowerAndRewards(*player);
    return player;
}

// Collects the monsters of a location's campaign rows, each once, in order of first appearance;
// None and the three bosses are left out. Entries A, B, A, Boss_1 give A, B.
// GetPVEAssaultTeamUnitPrototype relies on the list having no repeats.
std::vector<Prototype> PVPPlayerGenerator::GetAvailableMonsters(int location) {
    std::vector<Prototype> monsters;
    for (const PVEProgress& row : BattleData::Balance().PVE) {
        if (row.Location != location) {
            continue;
        }
        for (const PVEUnit& entry : row.Units) {
            const Prototype name = entry.Prototype;
            if (name == Prototype::None || name == Prototype::Boss_1 || name == Prototype::Boss_2 ||
                name == Prototype::Boss_3 || std::ranges::find(monsters, name) != monsters.end()) {
                continue;
            }
            monsters.push_back(name);
        }
    }
    return monsters;
}

// Draws distinct monsters at random, has BattleData build their units from a made-up row, then
// overwrites skill, role, health and stars. A count below 1 is raised to 1.
PVPPlayerGenerator::Units PVPPlayerGenerator::GetPVEAssaultTeamUnitPrototype(const std::vector<Prototype>& prototypes,
                                                                             int count) {
    std::vector<Prototype> selection;
    // The clamp comes before the cast: a negative limit turned into size_t would become a huge
    // one.
    const auto most = static_cast<std::size_t>(std::max(0, BattleData::Balance().MaxUnitsInTeam));
    const auto wanted = static_cast<std::size_t>(std::max(1, count));
    // Repeated picks are thrown away and drawn again, so the loop ends only if `prototypes` has
    // enough distinct entries. A count of 3 with two monsters to choose from stops at 2, and an
    // empty list is never drawn from.
    while (selection.size() < wanted && selection.size() < most && selection.size() < prototypes.size()) {
        const Prototype pick = Random::RandomValue(prototypes);
        if (std::ranges::find(selection, pick) == selection.end()) {
            selection.push_back(pick);
        }
    }
    // Built as a campaign enemy is, from a one-off level row of these monsters with no location name.
    PVEProgress row;
    for (const Prototype name : selection) {
        row.Units.push_back(PVEUnit{name, 1});
    }
    BattleData::LevelData level = BattleData::CacheLevelData(row);
    const int skill = GetMaxFighterSkill();
    // Units and Monsters are read by the same index, so they must run in parallel. The skill is
    // shared by the team, while the stars are drawn anew for each unit.
    for (std::size_t i = 0; i < level.Units.size(); ++i) {
        MetaUnitModelBase& unit = *level.Units[i];
        unit.Params[UnitParam::FighterSkill] = static_cast<float>(skill);
        unit.Params[UnitParam::Role] = static_cast<float>(level.Monsters[i]->Role());
        unit.Params[UnitParam::Health] = BattleData::Balance().GetHealthValue(unit);
        unit.Params[UnitParam::StarsLevel] = static_cast<float>(GetStar());
    }
    return level.Units;
}

// Makes `count` kids whose type, role, skill and gender are drawn independently, so repeats can
// occur. A count of 0 or less gives an empty team.
PVPPlayerGenerator::Units PVPPlayerGenerator::GetRandomUnitsTeam(int count, std::pair<int, int> skill,
                                                                 const std::vector<UnitType>& types,
                                                                 const std::vector<BattleRole>& roles) {
    Units units;
    for (int i = 0; i < count; ++i) {
        auto unit = std::make_shared<MetaUnitModelBase>(Random::RandomValue(types), UnitClass::Kid);
        unit->Params[UnitParam::FighterSkill] = static_cast<float>(Random::Range(skill.first, skill.second));
        unit->Params[UnitParam::Role] = static_cast<float>(Random::RandomValue(roles));
        unit->FieldPos = static_cast<uint8_t>(i);
        // Ids start at 244 and must fit in a byte: the twelfth unit gets 255, and a thirteenth
        // would wrap to 0.
        unit->SetId(static_cast<uint8_t>(244 + i), false);
        unit->SetGender(Random::Range(0, 2) == 0 ? UnitGender::Boy : UnitGender::Girl);
        // Health is computed from the unit itself, so it follows the skill and role written above.
        unit->Params[UnitParam::Health] = BattleData::Balance().GetHealthValue(*unit);
        unit->SetFlag(UnitFlag::IsAi);
        units.push_back(std::move(unit));
    }
    return units;
}

}  // namespace vh::battle
