#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_window.h"
#include "school_screens/cards/unit_card_ui.h"

namespace vh {

namespace battle {
struct PVPPlayerData;
}

/// The school's attackers before the fight: their team power, what beating them pays, a card for each of them
/// and the attack button that starts the assault fight.
class AssaultPreviewUI final : public ComponentOf<AssaultPreviewUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "AssaultPreviewUI";

    AssaultPreviewUI() = default;
    AssaultPreviewUI(const AssaultPreviewUI& other)
        : ComponentOf<AssaultPreviewUI, BaseWindow>(other),
          _title(other._title),
          _power(other._power),
          _rewards(other._rewards),
          _cards(other._cards),
          _attack(other._attack),
          _attackCaption(other._attackCaption) {}

    void Init() override;
    /// Draws the opponent; `onAttack` runs when the player attacks (the window closes first).
    AssaultPreviewUI& Open(const battle::PVPPlayerData& player, std::function<void()> onAttack);

    /// The attack button's press: the window closes and the assault fight starts.
    void Attack();

    [[nodiscard]] std::string PowerText() const;
    [[nodiscard]] std::string RewardsText() const;
    [[nodiscard]] int ShownCards() const;
    /// The rewards as inline icons and amounts, on one line.
    [[nodiscard]] static std::string FormatRewards(const battle::PVPPlayerData& player);

private:
    Ref<Label> _title;
    Ref<Label> _power;
    Ref<Label> _rewards;
    std::vector<Ref<UnitCardUI>> _cards;
    Ref<BaseButton> _attack;
    Ref<Label> _attackCaption;
    VH_FIELDS_DERIVED(AssaultPreviewUI, BaseWindow, _title, _power, _rewards, _cards, _attack, _attackCaption);

    std::function<void()> _onAttack;
};

}  // namespace vh
