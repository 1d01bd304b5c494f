/*
 * Draws the rewards of a level or a fight as pooled cells and pops them in one after another.
 * UpdateData picks the source of the rewards and hands them to DrawRewards, which clears the panel
 * and refills it with units, then items, then currencies. PlayAnims makes a tween for each cell,
 * and the tweens can then be paused, continued, completed or killed together. Cells and tweens are
 * held in two lists; Clear kills the tweens before it gives the cells back to the pool.
 */
#include "school_screens/rewards/level_rewards.h"

#include "balance/battle/campaign_rows.h"
#include "base/static_reset.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_types.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/pool.h"
#include "school_client/model/meta_model.h"
#include "school_screens/rewards/reward_container.h"

namespace vh {

VH_REGISTER_COMPONENT(LevelRewards);

Signal<>& LevelRewards::RewardAnimPlayed() {
    // Built on the first call, so code that runs during static initialisation can reach the signal
    // whatever the order of the source files.
    static Signal<> signal;
    return signal;
}

// The static event outlives every panel; each run starts without the last run's listeners.
[[maybe_unused]] const bool kLevelRewardsResetRegistered =
    StaticReset::Register([] { LevelRewards::RewardAnimPlayed().DisconnectAll(); });

namespace {

[[nodiscard]] bool IsHardTutorial() {
    // Without a meta model the answer is false, so tooltips stay allowed.
    const auto meta = Models::Get<MetaModel>();
    return meta && meta->IsHardTutorial();
}

}  // namespace

void LevelRewards::Init() {
    // Read before the base Init so that it tells the first call from later ones; a repeated Init
    // must not push cells that are in use back to the pool.
    const bool first = IsNotInitialized();
    BaseGUI::Init();
    if (!first) {
        return;
    }
    // Inactive ones too: a panel inside a card that is still hidden (a mission card being made) would otherwise
    // keep its placeholder as a blank cell beside the drawn rewards.
    for (RewardContainer* cell : GetNode().GetComponentsInChildren<RewardContainer>(true)) {
        Pool::PushToPool(cell);
    }
}

LevelRewards& LevelRewards::UpdateData(bool isLevelInfo, int level) {
    // -1 stands for the level the campaign is on now.
    if (level == -1) {
        level = battle::BattleData::PVELevel();
    }
    const auto fight = Models::Get<battle::BattleModel>();
    std::optional<std::vector<Reward>> rewards;
    // With no battle model, or in a campaign fight, the campaign pays: the fight's LastLevelReward
    // comes first, then the reward looked up by `level`. When no source has one, `rewards` stays
    // unset and the panel is emptied, yet still opened.
    if (!fight || fight->Type == battle::BattleType::Campaign) {
        if (fight && fight->LastLevelReward) {
            rewards = fight->LastLevelReward->Rewards();
        } else if (const PveReward* reward = battle::BattleData::GetReward(level)) {
            rewards = reward->Rewards();
        }
    } else if (battle::BattleData::PVPReward) {
        // A fight against another school pays what its opponent was worth, whatever level the campaign stands on.
        rewards = battle::BattleData::PVPReward->Rewards();
    }
    BaseGUI::Init();
    if (rewards) {
        // A level's popup has room for a few cells only, as the level map's do; the result window shows them all.
        DrawRewards(*rewards, isLevelInfo);
    } else {
        Clear();
    }
    if (!IsOpened()) {
        Open();
    }
    return *this;
}

RewardContainer& LevelRewards::AddContainer(const Reward& reward) {
    auto* cell = Pool::Pop<RewardContainer>(_layout.Get() != nullptr ? _layout.Get() : &GetNode());
    // A zero _containerSize leaves the cell the size it came with.
    if (glm::length(_containerSize) > 0.0f) {
        if (auto* rect = cell->GetNode().GetComponent<RectTransform>()) {
            rect->SetSizeDelta(_containerSize);
        }
    }
    cell->Init(reward);
    _containers.emplace_back(cell);
    return *cell;
}

LevelRewards& LevelRewards::DrawRewards(const std::vector<Reward>& rewards, bool isLevelSelect) {
    Clear();
    if (!IsOpened()) {
        BaseGUI::Init();
        Open();
    }
    // Separate passes over the same list fix the order of the cells, whatever order the rewards
    // come in.
    for (const Reward& reward : rewards) {
        if (reward.Type == RewardType::Unit && !reward.IsNothing()) {
            AddContainer(reward);
        }
    }
    const bool withTooltips = isLevelSelect && !IsHardTutorial();
    for (const Reward& reward : rewards) {
        if (reward.Type != RewardType::Item) {
            continue;
        }
        const ItemData* item = reward.Item();
        if (item != nullptr && item->IsNothing()) {
            continue;
        }
        RewardContainer& cell = AddContainer(reward);
        if (withTooltips) {
            cell.InitInfoPopup();
        }
    }
    // In the level select view a count above 3 leaves the currencies out altogether. Otherwise
    // they are added until the count reaches MAX_REWARDS_COUNT; the test follows the add, so the
    // first currency is drawn in any case.
    if (isLevelSelect && RewardsCount() > 3) {
        return *this;
    }
    for (const Reward& reward : rewards) {
        if (reward.Type != RewardType::Currency) {
            continue;
        }
        AddContainer(reward);
        if (isLevelSelect && RewardsCount() >= MAX_REWARDS_COUNT) {
            break;
        }
    }
    return *this;
}

LevelRewards& LevelRewards::PlayAnims(float startDelay, std::function<void()> onPlayed) {
    // Earlier tweens go first, or two of them would drive the scale of the same cell.
    KillTweens();
    for (std::size_t i = 0; i < _containers.size(); ++i) {
        RewardContainer* cell = _containers[i].Get();
        if (cell == nullptr) {
            continue;
        }
        Node& node = cell->GetNode();
        // Set at once, because the tween starts only after its delay and the cell would stand at
        // full size until then.
        node.SetLocalScale(glm::vec3(0.0f));
        const Ref<Node> target(&node);
        Tween tween =
            Tween::Float(*cell, 0.0f, 1.0f, _animDuration,
                         [target](float scale) {
                             if (Node* popped = target.Get()) {
                                 popped->SetLocalScale(glm::vec3(scale, scale, 1.0f));
                             }
                         })
                .SetEase(GameResources::BouncingAnimCurve())
                .SetDelay(_animDelay * static_cast<float>(i) + startDelay);
        tween.OnComplete([this, i, onPlayed] {
            // The signal is raised for each finished cell, while onPlayed runs from the last index
            // only, judged by the list's size at that moment.
            RewardAnimPlayed()();
            if (i + 1 == _containers.size() && onPlayed) {
                onPlayed();
            }
        });
        _tweens.push_back(std::move(tween));
    }
    return *this;
}

void LevelRewards::ScaleRewardsToZero() {
    // The cells stay active and listed; PlayAnims grows them back, and Clear restores their scale.
    for (const Ref<RewardContainer>& cell : _containers) {
        if (RewardContainer* found = cell.Get()) {
            found->GetNode().SetLocalScale(glm::vec3(0.0f));
        }
    }
}

void LevelRewards::PauseAnims() {
    for (Tween& tween : _tweens) {
        tween.Pause();
    }
}

void LevelRewards::ContinueAnims() {
    for (Tween& tween : _tweens) {
        tween.Play();
    }
}

void LevelRewards::CompleteAnims() {
    // A copy: a completion may redraw the panel, which replaces the list under the loop.
    std::vector<Tween> running = _tweens;
    for (Tween& tween : running) {
        // A redraw from one completion kills the remaining tweens through Clear, and this test
        // passes over those.
        if (tween.IsActive()) {
            tween.Complete();
        }
    }
}

void LevelRewards::KillTweens() {
    for (Tween& tween : _tweens) {
        tween.Kill();
    }
    _tweens.clear();
}

void LevelRewards::Clear() {
    // Done first, so that no tween goes on scaling a cell that is already back in the pool.
    KillTweens();
    for (const Ref<RewardContainer>& cell : _containers) {
        if (RewardContainer* found = cell.Get()) {
            // The cell may be at zero or part-way through its pop, and AddContainer does not set
            // the scale, so its next user would get it shrunken.
            found->GetNode().SetLocalScale(glm::vec3(1.0f));
            Pool::PushToPool(found);
        }
    }
    _containers.clear();
}

}  // namespace vh
