#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "balance/battle/battle_enums.h"
#include "balance/import/sheet_marks.h"
#include "balance/rewards/reward.h"
#include "core/enums/unit_enums.h"

namespace vh {

/// What every kind of unit row answers, school units and enemies alike.
class IUnitPrototype {
public:
    virtual ~IUnitPrototype() = default;
    [[nodiscard]] virtual std::string SkinName() const = 0;
    [[nodiscard]] virtual BattleRole Role() const = 0;
    [[nodiscard]] virtual bool Enabled() const = 0;
    /// How the row names itself in a log line; its look unless the row has a name of its own.
    [[nodiscard]] virtual std::string ToString() const { return SkinName(); }
};

struct PVEUnit final {
    ::vh::Prototype Prototype = ::vh::Prototype::None;
    int32_t Value = 0;
    VH_FIELDS(PVEUnit, Prototype, Value);
};

/// One campaign level: its location, enemies (prototype/value pairs), leader and price.
struct PVEProgress final {
    int32_t Arena = 0;
    int32_t Location = 0;
    std::string LocationName;
    std::vector<std::string> _values;
    std::string LeaderName;
    int32_t Price = 0;
    std::vector<PVEUnit> Units;
    VH_FIELDS(PVEProgress, Arena, Location, LocationName, _values, LeaderName, Price, Units);
    VH_FIELD_MARKS(PVEProgress, sheet::Repeat("_values", 30), sheet::NoColumn("Units"));

    [[nodiscard]] bool IsEmpty() const;
    void OnParsed();
};

/// An enemy row.
class MonsterPrototype final : public IUnitPrototype {
public:
    int32_t ID = 0;
    Prototype Name = Prototype::None;
    UnitType Type = UnitType::None;
    BattleRole _role = BattleRole::Common;
    BattleTarget Target = BattleTarget::MaxHP;
    std::string _visual;
    UnitClass PlayerVisualClass = UnitClass::None;
    bool Melee = false;
    float MP = 0.0f;
    AbilityType Ability = AbilityType::None;
    float Scale = 0.0f;
    UnitGender Gender = UnitGender::None;
    VH_FIELDS(MonsterPrototype, ID, Name, Type, _role, Target, _visual, PlayerVisualClass, Melee, MP, Ability, Scale,
              Gender);

    [[nodiscard]] std::string SkinName() const override { return _visual; }
    [[nodiscard]] std::string ToString() const override;
    [[nodiscard]] BattleRole Role() const override { return _role; }
    [[nodiscard]] bool Enabled() const override { return true; }
    [[nodiscard]] const std::string& Visual() const { return _visual; }
    /// Changing an enemy's look at run time is a fault worth seeing in the log.
    void SetVisual(std::string value);
};

/// The reward of a campaign level (first win or replay).
class PveReward final {
public:
    int32_t Experience = 0;
    int32_t SkillPoints = 0;
    std::vector<std::string> _rewardsStrs;
    int32_t SoftPremium = 0;
    std::vector<Reward> _rewards;
    VH_FIELDS(PveReward, Experience, SkillPoints, _rewardsStrs, SoftPremium, _rewards);
    VH_FIELD_MARKS(PveReward, sheet::Repeat("_rewardsStrs", 10), sheet::NoColumn("SoftPremium"),
                   sheet::NoColumn("_rewards"));

    PveReward() = default;
    explicit PveReward(std::vector<Reward> rewards) : _rewards(std::move(rewards)) {}

    [[nodiscard]] std::vector<Reward> Rewards() const;
    /// A copy whose unit and item rewards are replaced by one item and one unit drawn by weight.
    [[nodiscard]] PveReward GetCopyWithRandomizedRewards() const;
    [[nodiscard]] std::optional<Reward> GetRandomItem() const;
    [[nodiscard]] std::optional<Reward> GetRandomUnit() const;
    void OnParsed();
};

struct AssaultReward final {
    int32_t ID = 0;
    float TeamPower = 0.0f;
    int32_t Rating = 0;
    std::vector<std::string> _rewards;
    std::vector<Reward> Rewards;
    VH_FIELDS(AssaultReward, ID, TeamPower, Rating, _rewards, Rewards);
    VH_FIELD_MARKS(AssaultReward, sheet::Repeat("_rewards", 5), sheet::NoColumn("Rewards"));

    void OnParsed();
    /// The first row whose power reaches `teamPower`, else the last row; null when there are no rows.
    static const AssaultReward* GetByTeamPower(float teamPower);
};

struct PVPNames final {
    std::string Name;
    VH_FIELDS(PVPNames, Name);
    VH_FIELD_MARKS(PVPNames, sheet::SkipPrevious("Name"));
    void OnParsed() {}
};

}  // namespace vh
