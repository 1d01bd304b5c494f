/*
 * Shows a row of stars and pops some of them in with scale tweens. Redraw sets the count and
 * activates that many nodes; PlayAnim relies on this count and changes scale alone, so Redraw
 * comes first. StopTweens backs both Redraw and ForceAnims, leaving the row at full scale.
 */
#include "school_screens/cards/stars_container.h"

#include "base/static_reset.h"
#include "engine/scene/component_registry.h"

namespace vh {

VH_REGISTER_COMPONENT(StarsContainer);

// The function-local static is built on first use, so the registration below can refer to it
// whatever the order of static initialization.
Signal<>& StarsContainer::StarAnimPlayed() {
    static Signal<> signal;
    return signal;
}

// The static event outlives every row; each run starts without the last run's listeners.
[[maybe_unused]] const bool kResetRegistered =
    StaticReset::Register([] { StarsContainer::StarAnimPlayed().DisconnectAll(); });

void StarsContainer::StopTweens() {
    for (Tween& tween : _tweens) {
        tween.Kill();
    }
    _tweens.clear();
    // A killed pop-in leaves its star at a partial scale, so the scale is put back to 1.
    for (const Ref<Node>& star : _stars) {
        if (Node* node = star.Get()) {
            node->SetLocalScale(glm::vec3(1.0f));
        }
    }
}

StarsContainer& StarsContainer::Redraw(int count) {
    _currentCount = count;
    _isPlayingAnim = false;
    GetNode().SetActive(true);
    StopTweens();
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        if (Node* node = _stars[i].Get()) {
            node->SetActive(static_cast<int>(i) < count);
        }
    }
    return *this;
}

// The count is kept, and PlayAnim does not activate nodes, so stars hidden here need Redraw to
// return.
StarsContainer& StarsContainer::HideActiveStars() {
    for (const Ref<Node>& star : _stars) {
        if (Node* node = star.Get()) {
            node->SetActive(false);
        }
    }
    return *this;
}

StarsContainer& StarsContainer::ForceAnims() {
    StopTweens();
    _isPlayingAnim = false;
    return *this;
}

StarsContainer& StarsContainer::PlayAnim(int forStar, std::function<void()> onPlayed) {
    // Also catches PlayAnimForLastStar on an empty row, where forStar is -1. On this early return
    // onPlayed is not called.
    if (forStar >= _currentCount || forStar < 0) {
        return *this;
    }
    const int last = _currentCount - 1;
    for (int i = forStar; i <= last && i < static_cast<int>(_stars.size()); ++i) {
        Node* node = _stars[static_cast<std::size_t>(i)].Get();
        if (node == nullptr) {
            continue;
        }
        _isPlayingAnim = true;
        // Zeroed at once, not when the tween starts, so a star waiting for its delay is not seen
        // at full size.
        node->SetLocalScale(glm::vec3(0.0f));
        const Ref<Node> star(node);
        // With the default timings and forStar 2, star 4 waits 0.2 * 2 = 0.4 seconds and ends at
        // 0.7. Each star takes 0.3 seconds, so neighbours overlap by 0.1.
        Tween tween = Tween::Float(*this, 0.0f, 1.0f, _animDuration,
                                   [star](float scale) {
                                       if (Node* popped = star.Get()) {
                                           popped->SetLocalScale(glm::vec3(scale, scale, 1.0f));
                                       }
                                   })
                          .SetEase(Ease::OutBack)  // the stars overshoot a little and settle
                          .SetDelay(StarDelay(i, forStar));
        const bool isLast = i == last;
        tween.OnComplete([this, isLast, onPlayed] {
            StarAnimPlayed()();
            if (isLast) {
                // Cleared before the callback, so an animation started inside onPlayed keeps its
                // own playing flag.
                _isPlayingAnim = false;
                if (onPlayed) {
                    onPlayed();
                }
            }
        });
        _tweens.push_back(std::move(tween));
    }
    return *this;
}

}  // namespace vh
