/*
 * Declares a health bar that watches a side's units without owning them. Init takes the units from
 * a player model, and the values are read afresh from those units on each update, so the model
 * itself is not kept.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_gui.h"

namespace vh::battle {
class BattlePlayerModel;
class IBattleFighter;
}  // namespace vh::battle

namespace vh::battle_view {

/// A bar of one side's total health, following its units every frame while it shows.
class TeamHealthBar final : public ComponentOf<TeamHealthBar, BaseGUI> {
public:
    static constexpr std::string_view kTypeName = "TeamHealthBar";

    TeamHealthBar() = default;
    // Only the slider and label references are copied; the copy has no units and shows no side
    // until its own Init.
    TeamHealthBar(const TeamHealthBar& other)
        : ComponentOf<TeamHealthBar, BaseGUI>(other), _slider(other._slider), _valueText(other._valueText) {}

    void Init(const battle::BattlePlayerModel& player);
    void UpdateValues();
    void SetValue(float value, float max);
    void Update(const FrameTime& time) override;

    [[nodiscard]] std::string ValueText() const;
    [[nodiscard]] float Fill() const;

private:
    Ref<Slider> _slider;
    Ref<Label> _valueText;
    VH_FIELDS_DERIVED(TeamHealthBar, BaseGUI, _slider, _valueText);

    // Weak references, so the bar never prolongs a unit's life; each is locked before it is read.
    std::vector<std::weak_ptr<battle::IBattleFighter>> _units;
    // Stays false until Init, and UpdateValues leaves the text and slider alone until then.
    bool _hasSide = false;
};

}  // namespace vh::battle_view
