#pragma once

#include <memory>
#include <vector>

#include "balance/battle/ability_data.h"
#include "balance/battle/battle_enums.h"
#include "core/enums/unit_enums.h"

namespace vh {
class MetaUnitModelBase;
class MonsterPrototype;
}  // namespace vh

namespace vh::battle {

/// The school unit behind a fighter, as the fight sees it: its battle values, its health and its place.
class IBattleFighter {
public:
    virtual ~IBattleFighter() = default;

    /// The unit's battle value of a spec, for a campaign fight.
    [[nodiscard]] virtual float GetBattleValue(BattleSpecs spec, bool useDmgK) const = 0;
    [[nodiscard]] virtual float Health() const = 0;
    [[nodiscard]] virtual float MaxHealth() const = 0;
    /// Health has reached 0.
    [[nodiscard]] virtual bool IsDisabled() const = 0;
    /// Applies a negative change to a fighting unit; at 0 or below the unit is disabled.
    virtual void TakeDamage(float delta) = 0;
    /// A heal, clamped to the maximum health.
    virtual void ChangeHealth(float delta) = 0;
    /// Health raised by the maximum health and the disabled state cleared.
    virtual void FullHeal() = 0;
    virtual void SetBattling(bool value) = 0;

    [[nodiscard]] virtual std::string Name() const = 0;
    [[nodiscard]] virtual ::vh::UnitType Type() const = 0;
    [[nodiscard]] virtual ::vh::UnitClass Class() const = 0;
    /// 0 to the team size less 1.
    [[nodiscard]] virtual int FieldPos() const = 0;
    [[nodiscard]] virtual bool IsMelee() const = 0;
    /// The unit prototype's delay between attacks; 0 for a monster, which takes the balance's delay.
    [[nodiscard]] virtual float AttackDelay() const = 0;
    [[nodiscard]] virtual BattleRole Role() const = 0;
    [[nodiscard]] virtual int Stars() const = 0;
    [[nodiscard]] virtual int FighterSkill() const = 0;
    [[nodiscard]] virtual float GetAbilityK(AbilityGroup group) const = 0;
    /// The unit's ability rows in their order.
    [[nodiscard]] virtual std::vector<const AbilityData*> Abilities() const = 0;
};

/// A school unit in a fight: a player's student, or a monster with its monster prototype.
class SchoolFighter final : public IBattleFighter {
public:
    SchoolFighter(std::shared_ptr<MetaUnitModelBase> unit, const MonsterPrototype* monster = nullptr);

    [[nodiscard]] float GetBattleValue(BattleSpecs spec, bool useDmgK) const override;
    [[nodiscard]] float Health() const override;
    [[nodiscard]] float MaxHealth() const override;
    [[nodiscard]] bool IsDisabled() const override;
    void TakeDamage(float delta) override;
    void ChangeHealth(float delta) override;
    void FullHeal() override;
    void SetBattling(bool value) override;
    [[nodiscard]] std::string Name() const override;
    [[nodiscard]] ::vh::UnitType Type() const override;
    [[nodiscard]] ::vh::UnitClass Class() const override;
    [[nodiscard]] int FieldPos() const override;
    [[nodiscard]] bool IsMelee() const override;
    [[nodiscard]] float AttackDelay() const override;
    [[nodiscard]] BattleRole Role() const override;
    [[nodiscard]] int Stars() const override;
    [[nodiscard]] int FighterSkill() const override;
    [[nodiscard]] float GetAbilityK(AbilityGroup group) const override;
    [[nodiscard]] std::vector<const AbilityData*> Abilities() const override;

    [[nodiscard]] const std::shared_ptr<MetaUnitModelBase>& Unit() const { return _unit; }
    /// The monster row of a computer's fighter; none for a student.
    [[nodiscard]] const MonsterPrototype* Monster() const { return _monster; }

private:
    std::shared_ptr<MetaUnitModelBase> _unit;
    const MonsterPrototype* _monster;
};

}  // namespace vh::battle
