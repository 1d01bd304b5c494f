#pragma once

#include <string>
#include <string_view>

#include "base/ref.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "school_screens/battle_view/flow/base_panel.h"

namespace vh {
class Button;
}  // namespace vh

namespace vh::battle {
class BattleUnitModel;
}

namespace vh::battle_view {

/// The fight's developer read-out: one line for each fighter of both sides, the player's in green and the enemy's
/// in red, with its name, level, stars, damage and maximum health. Left Shift with S shows and hides it in a fight.
class DebugUnitInfoPanel final : public ComponentOf<DebugUnitInfoPanel, BasePanel> {
public:
    static constexpr std::string_view kTypeName = "DebugUnitInfoPanel";

    DebugUnitInfoPanel() = default;
    DebugUnitInfoPanel(const DebugUnitInfoPanel& other)
        : ComponentOf<DebugUnitInfoPanel, BasePanel>(other),
          _unitInfoItem(other._unitInfoItem),
          _itemsParent(other._itemsParent),
          _closeBtn(other._closeBtn) {}

    void Init() override;
    /// Lists the fighters of the running fight afresh each time it is shown.
    DebugUnitInfoPanel& Open() override;

    /// A fighter's line: "name |  FighterSkill: 3 |  StarsLevel: 1 |  Damage: 12.5 |  MaxHP: 140".
    [[nodiscard]] static std::string InfoText(const battle::BattleUnitModel& unit);
    [[nodiscard]] Node* ItemsParent() const { return _itemsParent.Get(); }

private:
    void InitInfoItem(const battle::BattleUnitModel& unit, const Color& color);

    Ref<Node> _unitInfoItem;
    Ref<Node> _itemsParent;
    Ref<Button> _closeBtn;
    VH_FIELDS_DERIVED(DebugUnitInfoPanel, BaseWindow, _unitInfoItem, _itemsParent, _closeBtn);
};

}  // namespace vh::battle_view
