/*
 * Turns rewards into items, currency and units. A whole reward is split into single entries, and a
 * unit entry goes from its name to a prototype, then through the shard count, which decides
 * between a new unit, a shard notice and a star upgrade. What the player should see is put into
 * the delayed notice queue, except during the hard tutorial.
 */
#include <charconv>

#include <fmt/format.h>

#include "balance/battle/campaign_rows.h"
#include "balance/units/unit_prototype.h"
#include "school_client/components/badges_component.h"
#include "school_client/components/unit_interaction_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/meta_screens.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"

namespace vh {
namespace {

// The whole text has to be a number: "12" gives 12, while "12a", an empty text or a value too
// large for int gives nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void MetaModel::ReceiveReward(const PveReward* reward) {
    if (reward == nullptr) {
        return;
    }
    // The bubbles are switched off here, so currency from a fight is added without flying icons.
    ReceiveRewards(reward->Rewards(), false);
}

void MetaModel::ReceiveRewards(const std::vector<Reward>& rewards, bool playAnim) {
    for (const Reward& reward : rewards) {
        ReceiveReward(reward, playAnim);
    }
}

void MetaModel::ReceiveReward(const Reward& reward, bool playAnim) {
    switch (reward.Type) {
        case RewardType::Item:
            if (const ItemData* item = reward.Item()) {
                Data().AddItem(*item, false);
            }
            break;
        case RewardType::Unit:
            if (!reward.StrValue.empty()) {
                // The value serves as the shard count, and 0 stands for a whole unit. With no node
                // given, the unit is spawned on a null one.
                TrySpawnUnit(reward.StrValue, nullptr, reward.Value);
            }
            break;
        case RewardType::Currency:
            if (reward.CurrencyType != CurrencyType::None) {
                // The currency is added before any icons are shown and doesn't depend on them:
                // without the screen entry the player is still paid.
                Data().AddCurrency(reward.CurrencyType, reward.Value, CurrencySource::Earned);
                if (playAnim) {
                    if (const auto& show = MetaScreens::Current().showResourceBubbles) {
                        show(reward.CurrencyType, reward.Value, false);
                    }
                }
            }
            break;
        default:
            break;
    }
}

// Accepts a plain prototype name or a name with a shard count. "unit_knight_5" loses its prefix,
// "knight_5" matches no prototype, and so it is read as 5 shards of "knight". Null doesn't always
// mean failure: it is also returned when shards were merely added.
std::shared_ptr<MetaUnitModel> MetaModel::TrySpawnUnit(std::string param, NodeModel* node, int shardsCount) {
    Debug::Log("Spawn unit " + param);
    if (param.empty()) {
        return nullptr;
    }
    for (std::size_t at = param.find("unit_"); at != std::string::npos; at = param.find("unit_")) {
        param.erase(at, 5);
    }
    // The full name is tried first, so a prototype whose own name contains an underscore is found
    // before any splitting, and the caller's count then stands.
    const UnitPrototype* prototype = UnitPrototype::Get(param);
    if (prototype == nullptr) {
        const std::size_t split = param.rfind('_');
        if (split == std::string::npos) {
            Debug::LogError("There is no unit prototype for " + param);
            return nullptr;
        }
        const std::optional<int> count = ParseInt(std::string_view(param).substr(split + 1));
        if (!count) {
            return nullptr;
        }
        // A count written in the name replaces the one passed in.
        shardsCount = *count;
        prototype = UnitPrototype::Get(std::string_view(param).substr(0, param.find('_')));
        if (prototype == nullptr) {
            Debug::LogError("Cannot spawn " + param);
            return nullptr;
        }
    }
    auto unit = TrySpawnUnit(*prototype, shardsCount);
    if (unit != nullptr) {
        unit->Spawn(node);
    }
    return unit;
}

// The shards are booked first and the outcome picks the path. Only a newly created unit is
// returned; the notice and upgrade paths give null.
std::shared_ptr<MetaUnitModel> MetaModel::TrySpawnUnit(const UnitPrototype& prototype, int shards) {
    const AddShardsResult result = Units().AddUnitShards(prototype, shards);
    const auto shardNotice = [&] {
        // The hard tutorial suppresses only the notice; the badges are refreshed regardless.
        if (!IsHardTutorial()) {
            AddDelayedAction(DelayedActionType::UnitShardsAdded, {EventArg::Record(result)});
        }
        if (const auto badges = Get<BadgesComponent>()) {
            badges->Update(BadgeNotificationType::UnitsActions, true);
        }
    };
    switch (result.Result) {
        case AddShardsResult::ResultType::EnoughForSpawn:
            return result.Unit == nullptr ? SpawnUnit(prototype, result) : nullptr;
        case AddShardsResult::ResultType::EnoughForUpgrade:
        case AddShardsResult::ResultType::MaxLevelReached:
            shardNotice();
            return nullptr;
        case AddShardsResult::ResultType::NotEnough:
            // A non-zero amount that isn't enough is just reported. Zero means a whole unit, which
            // is spawned if the school has none.
            if (shards != 0) {
                shardNotice();
                return nullptr;
            }
            if (result.Unit == nullptr) {
                return SpawnUnit(prototype, result);
            }
            // A whole unit granted to a school that has it: it gets the shards of its next star, if any are missing.
            if (auto* owned = dynamic_cast<MetaUnitModel*>(result.Unit.get())) {
                const ShardsProgressResult progress = owned->GetStarProgress();
                // With 20 needed and 12 held, 8 are added, which fills the star's requirement
                // before the upgrade is asked for. If nothing is missing, the grant changes
                // nothing.
                if (const int missing = progress.Needs - progress.Current; missing > 0) {
                    owned->Params[UnitParam::Shards] += static_cast<float>(missing);
                    if (const auto interaction = Get<UnitInteractionComponent>()) {
                        interaction->UpgradeUnitStars(*owned);
                    }
                }
            }
            return nullptr;
        default:
            return nullptr;
    }
}

std::shared_ptr<MetaUnitModel> MetaModel::SpawnUnit(const UnitPrototype& prototype, const AddShardsResult& addResult) {
    if (prototype.IsNothing()) {
        return nullptr;
    }
    // The cast gives null if no unit was made or it is of another type; the stored shards are then
    // left untouched.
    auto unit = std::dynamic_pointer_cast<MetaUnitModel>(Units().SpawnUnit(prototype));
    if (unit == nullptr) {
        return nullptr;
    }
    Data().RemoveUnitShards(prototype);
    // Shards beyond the price of the unit move to the unit itself: 25 held with 20 needed leaves
    // it 5. This follows the removal of the stored ones, so they aren't counted twice.
    if (const int spare = addResult.ProgressAfter.Current - addResult.ProgressAfter.Needs; spare > 0) {
        unit->AddShards(spare);
    }
    if (!IsHardTutorial()) {
        // A unit that came without added shards gets the plain notice; otherwise one notice shows
        // both the shards and the unit.
        if (addResult.AddedShardsCount() <= 0) {
            AddDelayedAction(DelayedActionType::NewUnit, {unit});
        } else {
            AddDelayedAction(DelayedActionType::ShardsAndNewUnit, {EventArg::Record(addResult), unit});
        }
    }
    if (const auto interaction = Get<UnitInteractionComponent>()) {
        interaction->OnUnitAddedToSchool(*unit);
    }
    return unit;
}

}  // namespace vh
