#pragma once

#include "battle/battle_data.h"

namespace vh::battle_view {

/// The cast's looks as the battle's rules ask for them: the skins of the shipped cast.
class SkinLooks final : public battle::IBattleLooks {
public:
    [[nodiscard]] std::optional<UnitGender> GenderOfVisual(std::string_view visual) const override;
    [[nodiscard]] int32_t EnemySkinHash(UnitGender gender, UnitType type, std::string_view location) const override;
    [[nodiscard]] int32_t SkinHash(std::string_view visual) const override;
};

/// Readies the battle for a run: its settings asset, the cast's looks and the enemy teams of every campaign level.
/// The loader calls it once, before the avatars are made.
void InitBattleData();

}  // namespace vh::battle_view
