/*
 * Draws health on a slider, either from a ready share or from a unit, whose numbers also go into a
 * caption. Both paths remember the share they show and skip a slider or label that is absent.
 */
#include "school_client/views/units/health_bar_ui.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "balance/battle/battle_balance.h"
#include "balance/data/game_balance.h"
#include "presentation/gui/base_progress_bar.h"
#include "school_client/units/meta_unit_model.h"

namespace vh {

VH_REGISTER_COMPONENT(HealthBarUI);

void HealthBarUI::Redraw(float amount, bool closeWhenFull) {
    _shown = amount;
    if (Label* text = _healthText.Get()) {
        text->GetNode().SetActive(false);
    }
    if (BaseProgressBar* bar = _healthSlider.Get()) {
        bar->SetValue(amount);
    }
    // With closeWhenFull, 1.0 hides the bar and 0.99 shows it; without it the active state stays
    // as it was.
    if (closeWhenFull) {
        GetNode().SetActive(std::abs(amount - 1.0f) > kFullEpsilon);
    }
}

void HealthBarUI::Redraw(MetaUnitModel& unit) {
    const BattleBalance* battle = GameBalance::Battle();
    const float health = unit.Health();
    const float maximum = battle != nullptr ? battle->GetHealthValue(unit) : 0.0f;
    // Health loses its fraction before the division, so that the bar agrees with the caption: 49.7
    // of 100 reads "49 / 100" and fills 0.49.
    const float whole = std::trunc(health);
    if (Label* text = _healthText.Get()) {
        text->GetNode().SetActive(true);
        text->SetText(fmt::format("{} / {}", static_cast<int>(whole), static_cast<int>(std::trunc(maximum))));
    }
    // A maximum of zero gives an empty bar instead of a division by zero, and health above the
    // maximum stops at 1.
    _shown = maximum > 0.0f ? std::min(whole / maximum, 1.0f) : 0.0f;
    if (BaseProgressBar* bar = _healthSlider.Get()) {
        bar->SetValue(_shown);
    }
    GetNode().SetActive(true);
}

}  // namespace vh
