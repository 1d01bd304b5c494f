#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "balance/battle/ability_data.h"
#include "core/framework/timer.h"

namespace vh {
class MetaUnitModelBase;
}

namespace vh::battle {

class BattleUnitModel;

/// A fighter's abilities: its rows at its stars and skill, their values, the strong roll and the cooldowns.
class AbilityComponent final {
public:
    static constexpr float TUTORIAL_ULTIMATE_DAMAGE = 99999.0f;
    static constexpr int ABILITY_EFFECT_INDEX = 1;

    explicit AbilityComponent(BattleUnitModel& unit);
    ~AbilityComponent();
    AbilityComponent(const AbilityComponent&) = delete;
    AbilityComponent& operator=(const AbilityComponent&) = delete;

    /// The rows of a group that the unit's stars and fighter skill reach, in their order.
    [[nodiscard]] std::vector<const AbilityData*> GetCurrentAbilitiesData(AbilityGroup abilityGroup) const;
    /// Strong and Ultimate: the cached row, else the first current row (cached); other groups log and give none.
    [[nodiscard]] const AbilityData* GetAbilityData(AbilityGroup abilityGroup);
    /// The cached strong row, else the unit's first Strong row whatever its stars and skill.
    [[nodiscard]] const AbilityData* GetStrongAbility();
    /// The ability's type and the value of one effect: factor × K1 × damage, 99999 on the tutorial level, and
    /// (None, 2 × damage) without a row.
    [[nodiscard]] std::pair<AbilityType, float> GetCurrentAbilityData(float damage, AbilityGroup abilityGroup,
                                                                      int effectNumber);
    [[nodiscard]] float GetStunDuration(int effectNumber, AbilityGroup abilityGroup);
    [[nodiscard]] int GetTickCount(int effectNumber, AbilityGroup abilityGroup);
    /// Effect 1's K2 and K3 of the current ultimate; (1, 0) without one.
    [[nodiscard]] std::pair<float, float> GetAbilityTickCount();

    [[nodiscard]] static bool IsHeal(AbilityType type);
    [[nodiscard]] static bool IsShield(AbilityType type);
    [[nodiscard]] static bool IsAvoid(AbilityType type);
    /// Whether an ability's value is a share of the fighter's damage (all but the dodge reflex, a chance).
    [[nodiscard]] static bool IsBasedOnDamage(AbilityType type) { return type != AbilityType::LightningReflex; }
    /// The unit's factor for the group of its first ability of that type times that ability's first effect value:
    /// what a fight makes of it, so the unit window and the battle agree. 0 without such an ability.
    [[nodiscard]] static float GetAbilityModifier(const MetaUnitModelBase& unit, AbilityType abilityType);

    /// The strong roll: stars and skill met and a draw at most the activation chance; success starts the cooldown.
    bool IsStrongTriggered();
    void PlayKDTimer(AbilityGroup abilityGroup);
    [[nodiscard]] bool IsStrongAbilityOnKD() const { return _strongAbilityTimer != nullptr; }
    [[nodiscard]] bool IsUltimateAbilityOnKD() const { return _ultimateAbilityTimer != nullptr; }
    [[nodiscard]] bool IsAlly(const BattleUnitModel& other) const;

    void End();

private:
    BattleUnitModel& _unit;
    std::vector<const AbilityData*> _unitTypeAbilities;
    const AbilityData* _ultimateAbilityData = nullptr;
    const AbilityData* _strongAbilityData = nullptr;
    std::shared_ptr<Timer> _ultimateAbilityTimer;
    std::shared_ptr<Timer> _strongAbilityTimer;
    uint32_t _ultimateGeneration = 0;
    uint32_t _strongGeneration = 0;
};

}  // namespace vh::battle
