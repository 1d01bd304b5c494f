#pragma once

#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_image.h"
#include "presentation/framework/base_behaviour.h"

namespace vh::battle_view {

/// A little figure that flies off a location button along three way points: it straightens and doubles in size on
/// the way to the first, waits and moves on to the second, then grows, fades and goes on the way to the third.
class PersonAnimationTween final : public ComponentOf<PersonAnimationTween, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "PersonAnimationTween";

    PersonAnimationTween() = default;
    PersonAnimationTween(const PersonAnimationTween& other)
        : ComponentOf<PersonAnimationTween, BaseBehaviour>(other),
          _stepDuration(other._stepDuration),
          _stepDelay(other._stepDelay),
          _targets(other._targets),
          _image(other._image) {}

    /// The next step of the flight; each step calls the next one as it ends.
    void PlayAnimation();

    [[nodiscard]] int Step() const { return _step; }

private:
    float _stepDuration = 0.5f;
    float _stepDelay = 0.2f;
    std::vector<Ref<Node>> _targets;
    Ref<UiImage> _image;
    VH_FIELDS(PersonAnimationTween, _stepDuration, _stepDelay, _targets, _image);

    int _step = 0;
    Ref<Node> _target;
};

}  // namespace vh::battle_view
