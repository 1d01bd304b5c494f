#include "school_client/views/units/health_bar_ui.h"

#include <cmath>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_progress_bar.h"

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
    if (closeWhenFull) {
        GetNode().SetActive(std::abs(amount - 1.0f) > kFullEpsilon);
    }
}

}  // namespace vh
