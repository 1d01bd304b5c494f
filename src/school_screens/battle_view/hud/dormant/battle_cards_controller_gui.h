#pragma once

#include <string_view>

#include "base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_gui.h"

namespace vh::battle_view {

/// The fan of item cards with its aim, from the item-card fight the game does not play: the HUD holds it, and
/// nothing deals it cards, so it stays empty.
class BattleCardsControllerGUI final : public ComponentOf<BattleCardsControllerGUI, BaseGUI> {
public:
    static constexpr std::string_view kTypeName = "BattleCardsControllerGUI";

    BattleCardsControllerGUI() = default;
    BattleCardsControllerGUI(const BattleCardsControllerGUI& other)
        : ComponentOf<BattleCardsControllerGUI, BaseGUI>(other),
          _angle(other._angle),
          _angleOffset(other._angleOffset),
          _aim(other._aim),
          _layoutGroup(other._layoutGroup) {}

    /// Deals nothing: the fight has no item cards.
    void Init() override {}
    /// Shows or hides the row of cards.
    void ShowCards(bool show);
    /// Whether the aim follows a finger.
    [[nodiscard]] bool Dragged() const;

private:
    float _angle = 15.0f;
    float _angleOffset = 15.0f;
    Ref<UiImage> _aim;
    Ref<Node> _layoutGroup;
    VH_FIELDS_DERIVED(BattleCardsControllerGUI, BaseGUI, _angle, _angleOffset, _aim, _layoutGroup);
};

}  // namespace vh::battle_view
