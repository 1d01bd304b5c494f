/*
 * Fills a campaign level's card and keeps its lock and passed marks in step with the player's
 * level. Init writes the texts and rewards, calls SetLocked and subscribes to the end of battles,
 * after which OnBattleEnded updates the locks. All cards share the static _current, through which
 * one card can reach the card that was current before it.
 */
#include "school_screens/battle_view/map/dormant/level_card.h"

#include <fmt/format.h>

#include "balance/battle/campaign_rows.h"
#include "balance/localization/localization.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "engine/scene/component_registry.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(LevelCard);

using battle::BattleData;

void LevelCard::Init(int level, int location, std::function<void()> play) {
    if (IsNotInitialized()) {
        BaseGUI::Init();
    }
    if (BaseButton* button = _play.Get()) {
        button->SetListener(std::move(play));
    }
    // SetLocked compares _level with the player's level, so it has to be stored first.
    _level = level;
    SetLocked();
    if (Label* title = _title.Get()) {
        // Locations count from 0 but are shown from 1: level 3 of location 0 reads "1 - 3".
        title->SetText(fmt::format("{} - {}", location + 1, level));
    }
    if (Label* name = _name.Get()) {
        name->SetText(fmt::format("{} {}", Localization::Localized("level"), level));
    }
    if (Label* description = _description.Get()) {
        description->SetText(fmt::format("{} {}", Localization::Localized("level_description"), level));
    }
    if (!_rewards.empty()) {
        if (RewardContainer* soft = _rewards.front().Get()) {
            soft->Init(CurrencyType::Soft, 0);
        }
    }
    if (!_rewardsPremium.empty()) {
        if (RewardContainer* premium = _rewardsPremium.front().Get()) {
            const PveReward* reward = BattleData::GetReward(level);
            // A level without a reward row shows a premium amount of 0.
            premium->Init(CurrencyType::Soft, reward != nullptr ? reward->SoftPremium : 0);
        }
    }
    GetNode().SetName(GetNode().Name() + fmt::format("_{}", level));
    _battleEnded = battle::BattleModel::OnEnd().Connect(*this, [this] { OnBattleEnded(); });
}

// With the player at level 5, card 3 shows both locked and passed, card 5 neither and card 7 only
// locked. Only card 5 returns true and becomes the current one; the others leave _current as it
// was.
bool LevelCard::SetLocked() {
    const int current = BattleData::PVELevel();
    if (Node* locked = _locked.Get()) {
        locked->SetActive(_level != current);
    }
    if (Node* passed = _passed.Get()) {
        passed->SetActive(_level < current);
    }
    if (_level != current) {
        return false;
    }
    _current = Ref<LevelCard>(this);
    return true;
}

void LevelCard::OnBattleEnded() {
    // The player's level is read afresh, so a card whose level has come up since Init opens here.
    if (_level == BattleData::PVELevel()) {
        if (Node* locked = _locked.Get()) {
            locked->SetActive(false);
        }
    }
    LevelCard* previous = _current.Get();
    // Without the check against this, a card that was already current would shut the lock it has
    // just opened.
    if (previous != nullptr && previous != this) {
        if (Node* locked = previous->_locked.Get()) {
            locked->SetActive(true);
        }
    }
    _current = Ref<LevelCard>(this);
}

bool LevelCard::LockedShown() const {
    return _locked.Get() != nullptr && _locked->ActiveSelf();
}
bool LevelCard::PassedShown() const {
    return _passed.Get() != nullptr && _passed->ActiveSelf();
}
std::string LevelCard::Title() const {
    return _title.Get() != nullptr ? _title->Text() : std::string();
}
std::string LevelCard::Name() const {
    return _name.Get() != nullptr ? _name->Text() : std::string();
}
std::string LevelCard::Description() const {
    return _description.Get() != nullptr ? _description->Text() : std::string();
}

}  // namespace vh::battle_view
