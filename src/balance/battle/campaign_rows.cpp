/*
 * Turns the text cells of campaign and assault rows into typed values and answers reward queries
 * on them. OnParsed must run after a row's text fields are filled, since the enemy units and
 * reward lists are derived there. Draws use those lists with the item and unit balance, and a
 * randomised reward is a new object that leaves the stored row unchanged.
 */
#include "balance/battle/campaign_rows.h"

#include <algorithm>

#include "balance/data/enum_text.h"
#include "balance/data/game_balance.h"
#include "balance/rewards/rewards_filter.h"
#include "base/logging/debug.h"
#include "core/tools/random.h"

namespace vh {

bool PVEProgress::IsEmpty() const {
    return std::all_of(_values.begin(), _values.end(), [](const std::string& value) { return value.empty(); });
}

void PVEProgress::OnParsed() {
    Units.clear();
    for (std::size_t i = 0; i < _values.size(); i += 2) {
        PVEUnit unit;
        unit.Prototype = EnumParse<::vh::Prototype>(_values[i], true).value_or(::vh::Prototype::None);
        // Cells come in prototype/value pairs, so an odd last cell has no partner and gets 0, as
        // does a value that is not a whole decimal: cells "X", "4", "Y" give the values 4 and 0.
        unit.Value = i + 1 < _values.size() ? ParseDecimalInt(_values[i + 1]).value_or(0) : 0;
        Units.push_back(unit);
    }
}

std::string MonsterPrototype::ToString() const {
    return std::string(EnumName(Name));
}

void MonsterPrototype::SetVisual(std::string value) {
    _visual = std::move(value);
    Debug::LogError("Visual changed to " + _visual);
}

std::vector<Reward> PveReward::Rewards() const {
    return RewardsFilter::Filter(_rewards);
}

void PveReward::OnParsed() {
    for (const std::string& text : _rewardsStrs) {
        if (!text.empty()) {
            _rewards.emplace_back(std::string_view(text));
        }
    }
    if (SkillPoints > 0) {
        _rewards.emplace_back(CurrencyType::SkillPoints, SkillPoints);
    }
}

namespace {

/// Draws one reward of a kind by the weight of its row. A candidate whose row is missing is not eligible.
template <typename WeightOf>
std::optional<Reward> DrawByWeight(const std::vector<Reward>& rewards, RewardType type, WeightOf weightOf) {
    // Both lists grow together, so an index drawn from the weights also picks the matching
    // candidate.
    std::vector<const Reward*> candidates;
    std::vector<float> weights;
    for (const Reward& reward : rewards) {
        if (reward.Type != type) {
            continue;
        }
        if (const std::optional<float> weight = weightOf(reward)) {
            candidates.push_back(&reward);
            weights.push_back(*weight);
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    const int index = Random::GetRandomItemIndex(weights);
    if (index < 0) {
        return std::nullopt;
    }
    return *candidates[static_cast<std::size_t>(index)];
}

}  // namespace

std::optional<Reward> PveReward::GetRandomItem() const {
    const ItemsBalance* items = GameBalance::Items();
    return DrawByWeight(_rewards, RewardType::Item, [&](const Reward& reward) {
        const ItemData* item = reward.Item();
        const EquipItemConfig* row = items != nullptr && item != nullptr ? items->GetEquipConfig(item->Id) : nullptr;
        return row != nullptr ? std::optional(row->RandomWeight()) : std::nullopt;
    });
}

std::optional<Reward> PveReward::GetRandomUnit() const {
    return DrawByWeight(_rewards, RewardType::Unit, [](const Reward& reward) {
        const UnitPrototype* prototype = UnitPrototype::Get(reward.StrValue);
        return prototype != nullptr ? std::optional(prototype->RandomWeight()) : std::nullopt;
    });
}

PveReward PveReward::GetCopyWithRandomizedRewards() const {
    PveReward copy;
    copy.Experience = Experience;
    // Once OnParsed has run, the skill points are also in the list as a currency entry. The loop
    // below carries that entry over, and OnParsed is not run on the copy, so the points are not
    // added twice.
    copy.SkillPoints = SkillPoints;
    copy.SoftPremium = SoftPremium;
    for (const Reward& reward : _rewards) {
        if (reward.Type != RewardType::Unit && reward.Type != RewardType::Item) {
            copy._rewards.push_back(reward);
        }
    }
    if (copy._rewards.size() == _rewards.size()) {
        return copy;
    }
    // The draws read this row's full list, not the copy's. With one currency entry, two items and
    // three units, the copy ends up with at most three rewards.
    if (auto item = GetRandomItem(); item && !item->IsNothing()) {
        copy._rewards.push_back(*item);
    }
    if (auto unit = GetRandomUnit(); unit && !unit->IsNothing()) {
        copy._rewards.push_back(*unit);
    }
    return copy;
}

void AssaultReward::OnParsed() {
    Rewards.clear();
    for (const std::string& text : _rewards) {
        Rewards.emplace_back(std::string_view(text));
    }
}

const AssaultReward* AssaultReward::GetByTeamPower(float teamPower) {
    const BattleBalance* battle = GameBalance::Battle();
    if (battle == nullptr || battle->AssaultReward.empty()) {
        return nullptr;
    }
    // Rows need ascending TeamPower for the first match to be the nearest: with 100, 200 and 300,
    // a power of 150 gets the 200 row and 350 falls through to the 300 row. The pointer refers
    // into the balance's own vector and must not outlive it.
    for (const AssaultReward& row : battle->AssaultReward) {
        if (row.TeamPower >= teamPower) {
            return &row;
        }
    }
    return &battle->AssaultReward.back();
}

}  // namespace vh
