#include "app/test_scene/counting_label.h"

#include <fmt/format.h>

#include "engine/scene/component_registry.h"

namespace vh {

VH_REGISTER_COMPONENT(CountingLabel);

void CountingLabel::Awake() { _shown = _start; }

void CountingLabel::Start() { Show(_shown); }

void CountingLabel::Animate(int target) {
    _count.Kill();  // Go on from the number on screen, not from the old target.
    _count = Tween::Int(*this, _shown, target, _seconds, [this](int value) { Show(value); });
}

void CountingLabel::Show(int value) {
    _shown = value;
    _label->SetText(fmt::format(fmt::runtime(_format), value));
}

}  // namespace vh
