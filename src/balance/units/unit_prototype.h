#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "balance/battle/battle_enums.h"
#include "balance/battle/campaign_rows.h"
#include "balance/data/balance_enums.h"
#include "balance/import/sheet_marks.h"
#include "core/enums/unit_enums.h"

namespace vh {

/// Shards owned, shards the next star needs, and their ratio.
struct ShardsProgressResult final {
    int Current = 0;
    int Needs = 0;
    float Relative = 1.0f;
    ShardsProgressResult(int current, int needs)
        : Current(current),
          Needs(needs),
          Relative(needs == 0 ? 1.0f : static_cast<float>(current) / static_cast<float>(needs)) {}
};

/// One kind of student the school can have.
class UnitPrototype final : public IUnitPrototype {
public:
    int32_t ID = 0;
    std::string Name;
    bool Hide = false;
    std::string Nickname;
    UnitType Type = UnitType::None;
    UnitGender Gender = UnitGender::None;
    bool IsMelee = false;
    float AttackDelay = 0.0f;
    float DMGK = 0.0f;
    BattleRole _role = BattleRole::Common;
    RarityType Rarity = RarityType::Common;
    UnitTag Tag = UnitTag::None;
    std::string CustomInfo;
    std::string Visual;
    int32_t Stars = 0;
    int32_t Rank = 0;
    int32_t FighterLvl = 0;
    int32_t CollectorLvl = 0;
    int32_t CrafterLvl = 0;
    int32_t CookLvl = 0;
    int32_t PointCollectorLvl = 0;
    std::vector<int32_t> RankSets;
    std::vector<AbilityType> Abilities;
    int32_t _randomWeight = 0;
    UnitSource Source = UnitSource::None;
    VH_FIELDS(UnitPrototype, ID, Name, Hide, Nickname, Type, Gender, IsMelee, AttackDelay, DMGK, _role, Rarity, Tag,
              CustomInfo, Visual, Stars, Rank, FighterLvl, CollectorLvl, CrafterLvl, CookLvl, PointCollectorLvl,
              RankSets, Abilities, _randomWeight, Source);
    VH_FIELD_MARKS(UnitPrototype, sheet::Repeat("Abilities", 5));

    [[nodiscard]] std::string SkinName() const override { return Visual; }
    [[nodiscard]] BattleRole Role() const override { return _role; }
    [[nodiscard]] bool Enabled() const override { return !Hide; }
    [[nodiscard]] float RandomWeight() const { return static_cast<float>(_randomWeight); }

    /// The prototype of a name in any case, with every "unit_" dropped; null when none has it.
    static const UnitPrototype* Get(std::string_view name);
    [[nodiscard]] bool IsNothing() const { return ID > 9999; }
    /// Shards that star `star` costs for this prototype's rarity; 0 outside 1..5. A rarity without a price row
    /// answers 0 and logs an error, since no unit of it could ever gain a star.
    [[nodiscard]] int GetShardsForNextStar(int star) const;
    [[nodiscard]] ShardsProgressResult GetShardsProgress(int current, int currentStar) const;
    [[nodiscard]] std::string ToString() const override { return "'" + Name + "' prototype"; }
    void OnParsed();
};

}  // namespace vh
