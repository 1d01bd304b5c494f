#pragma once

#include "balance/data/game_balance.h"
#include "balance/units/unit_prototype.h"
#include "balance/units/units_balance.h"
#include "battle/battle_data.h"
#include "core/framework/models.h"
#include "school_client/model/meta_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"

namespace vh::bench {

/// Puts five students as strong as the level into the battle team (once), rests them, and stands the campaign
/// before the first level of five monsters; answers that level, or 0 when the school cannot.
inline int StandBeforeFiveAgainstFive() {
    const auto meta = Models::Get<MetaModel>();
    if (meta == nullptr) {
        return 0;
    }
    int level = 0;
    for (int candidate = 6; candidate < static_cast<int>(battle::BattleData::Levels().size()); ++candidate) {
        const auto* enemies = battle::BattleData::GetLevelData(candidate);
        if (enemies != nullptr && enemies->Units.size() == 5) {
            level = candidate;
            break;
        }
    }
    if (level == 0) {
        return 0;
    }
    for (const UnitPrototype& prototype : GameBalance::Units()->Prototypes) {
        if (meta->Data().BattleTeam.size() >= 5) {
            break;
        }
        if (prototype.Hide || prototype.AttackDelay <= 0.0f) {
            continue;
        }
        const auto unit = meta->Units().SpawnUnit(prototype);
        unit->Params[UnitParam::FighterSkill] = static_cast<float>(level * 2);
        unit->Params[UnitParam::Health] = unit->MaxHealth();
        if (!battle::BattleData::AddToTeam(*unit)) {
            return 0;
        }
    }
    // Each fight meets the team rested, whatever the last one left of it.
    for (const auto& unit : battle::BattleData::Team()) {
        unit->ChangeHealth(unit->MaxHealth());
    }
    meta->Data().PveLevel = static_cast<uint8_t>(level - 1);
    return level;
}

}  // namespace vh::bench
