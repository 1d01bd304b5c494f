#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/signal.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

/// A unit's row of stars: it shows a count, and pops stars in one after another for a new star.
class StarsContainer final : public ComponentOf<StarsContainer, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "StarsContainer";

    StarsContainer() = default;
    StarsContainer(const StarsContainer& other)
        : ComponentOf<StarsContainer, BaseGUIBehaviour>(other),
          _stars(other._stars),
          _animDuration(other._animDuration),
          _animDelay(other._animDelay),
          _starAnimDelay(other._starAnimDelay) {}

    /// Raised each time one star has popped in.
    static Signal<>& StarAnimPlayed();

    /// Shows the first `count` stars at once.
    StarsContainer& Redraw(int count);
    StarsContainer& HideActiveStars();
    /// Puts every star where its animation ends, without its completion.
    StarsContainer& ForceAnims();
    /// Pops in the stars from `forStar` to the last shown, one after another; `onPlayed` when the last has popped.
    StarsContainer& PlayAnim(int forStar, std::function<void()> onPlayed);
    StarsContainer& PlayAnimForLastStar(std::function<void()> onPlayed) {
        return PlayAnim(_currentCount - 1, std::move(onPlayed));
    }
    [[nodiscard]] float OnStarDuration() const { return _animDuration + _starAnimDelay; }
    [[nodiscard]] int Count() const { return _currentCount; }
    [[nodiscard]] bool IsPlayingAnim() const { return _isPlayingAnim; }
    /// The start of star i's pop-in after PlayAnim(forStar), in seconds.
    [[nodiscard]] float StarDelay(int i, int forStar) const {
        return _starAnimDelay + _animDelay * static_cast<float>(i - forStar);
    }

    // Authored in the template.
    std::vector<Ref<Node>> _stars;
    float _animDuration = 0.3f;
    float _animDelay = 0.2f;
    float _starAnimDelay = 0.0f;
    VH_FIELDS(StarsContainer, _stars, _animDuration, _animDelay, _starAnimDelay);

private:
    void StopTweens();

    int _currentCount = 0;
    bool _isPlayingAnim = false;
    std::vector<Tween> _tweens;
};

}  // namespace vh
