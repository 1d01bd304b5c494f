/*
 * Fills the window shown before an assault and turns the attack press into a single call of the
 * caller's callback. Init sets the fixed texts and the button listener; each Open then stores the
 * callback and redraws power, rewards and cards from the given player data. Label, button and card
 * references may be empty, so each is tested before use. PowerText and RewardsText read back from
 * the labels, so they report what is drawn and not the data behind it.
 */
#include "school_screens/assault/assault_preview_ui.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "balance/localization/localization.h"
#include "balance/localization/text_icons.h"
#include "battle/pvp_player_data.h"
#include "engine/scene/component_registry.h"
#include "school_client/units/meta_unit_model.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_screens/cards/unit_card_ui.h"

namespace vh {

VH_REGISTER_COMPONENT(AssaultPreviewUI);

void AssaultPreviewUI::Init() {
    BaseWindow::Init();
    if (Label* title = _title.Get()) {
        title->SetText(Localization::Localized("assault"));
    }
    if (Label* caption = _attackCaption.Get()) {
        caption->SetText(Localization::Localized("battle_start_battle"));
    }
    if (BaseButton* attack = _attack.Get()) {
        attack->SetListener([this] { Attack(); });
    }
}

void AssaultPreviewUI::Attack() {
    // Moved to a local and cleared before closing, so a second press finds nothing to run, and a
    // callback that opens this window again does not have its new callback wiped.
    auto onAttack = std::move(_onAttack);
    _onAttack = nullptr;
    Close();
    if (onAttack) {
        onAttack();
    }
}

std::string AssaultPreviewUI::FormatRewards(const battle::PVPPlayerData& player) {
    std::string text;
    for (const Reward& reward : player.Rewards) {
        if (reward.Type != RewardType::Currency || reward.Value <= 0) {
            continue;  // the assault's rows pay currencies only
        }
        // Three spaces separate the entries and none lead the first: rewards of 50 and 10 give
        // icon, 50, three spaces, icon, 10.
        text += fmt::format("{}{} {}", text.empty() ? "" : "   ", TextIcons::GetTextIcon(reward.CurrencyType),
                            reward.Value);
    }
    return text;
}

AssaultPreviewUI& AssaultPreviewUI::Open(const battle::PVPPlayerData& player, std::function<void()> onAttack) {
    if (IsNotInitialized()) {
        Init();
    }
    _onAttack = std::move(onAttack);
    if (Label* power = _power.Get()) {
        power->SetText(fmt::format("{}: {}", Localization::Localized("team_power"), player.Power));
    }
    if (Label* rewards = _rewards.Get()) {
        rewards->SetText(FormatRewards(player));
    }
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        UnitCardUI* card = _cards[i].Get();
        if (card == nullptr) {
            continue;
        }
        // A card is hidden when the list has no unit for it or the unit is not a MetaUnitModel.
        // With 5 cards and 3 such units, the cards at indexes 3 and 4 go inactive; units beyond
        // the last card are not drawn.
        auto* unit = i < player.Units.size() ? dynamic_cast<MetaUnitModel*>(player.Units[i].get()) : nullptr;
        card->GetNode().SetActive(unit != nullptr);
        if (unit != nullptr) {
            card->Draw(unit);
        }
    }
    // A window that is already open has been redrawn above and skips only the base opening.
    if (!IsOpened()) {
        BaseWindow::Open();
    }
    return *this;
}

std::string AssaultPreviewUI::PowerText() const {
    return _power.Get() != nullptr ? _power->Text() : std::string{};
}

std::string AssaultPreviewUI::RewardsText() const {
    return _rewards.Get() != nullptr ? _rewards->Text() : std::string{};
}

int AssaultPreviewUI::ShownCards() const {
    return static_cast<int>(std::ranges::count_if(
        _cards, [](const Ref<UnitCardUI>& card) { return card.Get() != nullptr && card->GetNode().ActiveSelf(); }));
}

}  // namespace vh
