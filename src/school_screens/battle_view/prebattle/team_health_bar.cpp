/*
 * Sums the health of one side's units and shows it as text and as a slider. Init stores the units
 * and draws them once; Update then repeats the sum each frame while the node is active in the
 * hierarchy.
 */
#include "school_screens/battle_view/prebattle/team_health_bar.h"

#include <fmt/format.h>

#include "battle/battle_fighter.h"
#include "battle/battle_player_model.h"
#include "battle/battle_unit_model.h"
#include "engine/scene/component_registry.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(TeamHealthBar);

void TeamHealthBar::Init(const battle::BattlePlayerModel& player) {
    // The bar is used again for other sides, so the former units must go first.
    _units.clear();
    for (const auto& unit : player.Units) {
        _units.push_back(unit->MetaUnit);
    }
    _hasSide = true;
    if (IsNotInitialized()) {
        BaseGUI::Init();
    }
    UpdateValues();
}

void TeamHealthBar::UpdateValues() {
    if (!_hasSide) {
        return;
    }
    float value = 0.0f;
    float max = 0.0f;
    for (const auto& unit : _units) {
        // A unit that no longer exists drops out of both sums, so the maximum shrinks along with
        // the value.
        if (const auto fighter = unit.lock()) {
            value += fighter->Health();
            max += fighter->GetBattleValue(BattleSpecs::MaxHP, true);
        }
    }
    SetValue(value, max);
}

void TeamHealthBar::SetValue(float value, float max) {
    if (Label* text = _valueText.Get()) {
        // The casts cut off fractions: 99.6 of 250 reads 99/250, while the slider gets the exact
        // share.
        text->SetText(fmt::format("{}/{}", static_cast<int>(value), static_cast<int>(max)));
    }
    if (Slider* slider = _slider.Get()) {
        // A side with no living references has a maximum of zero, which gives an empty bar instead
        // of a division by zero.
        slider->SetValue(max > 0.0f ? value / max : 0.0f, false);
    }
}

void TeamHealthBar::Update(const FrameTime&) {
    if (GetNode().ActiveInHierarchy()) {
        UpdateValues();
    }
}

std::string TeamHealthBar::ValueText() const {
    const Label* text = _valueText.Get();
    return text != nullptr ? text->Text() : std::string();
}

float TeamHealthBar::Fill() const {
    const Slider* slider = _slider.Get();
    return slider != nullptr ? slider->Value() : 0.0f;
}

}  // namespace vh::battle_view
