/*
 * Flies an icon across the screen in two tweened phases, first out to a scattered middle point and
 * then on to the target. When the second phase ends, the icon raises a shared signal, runs its
 * callbacks and switches itself off. Positions are kept in screen space and turned into the
 * parent's coordinates whenever the icon is placed. Call SetPositions before SetRange, then Play,
 * and SetDelay after Play.
 */
#include "school_screens/icons/resource_bubble_ui.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "base/static_reset.h"
#include "engine/particles/effect_random.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace vh {

VH_REGISTER_COMPONENT(ResourceBubbleUI);

namespace {

// Built on first use, so it is ready even for code that runs during static initialisation.
Signal<>& AnimPlayedEvent() {
    static Signal<> event;
    return event;
}

// Nothing reads this constant; it exists for its initialiser, which registers the clean-up of the
// signal's listeners.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { AnimPlayedEvent().DisconnectAll(); });

/// A uniform point of the unit disc, from the effects' stream so that a flying coin never moves a rule's roll.
glm::vec2 RandomInUnitDisc() {
    static EffectGenerator generator(EffectRandom::NextSeed());
    const float angle = generator.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The square root spreads points evenly over the area. A roll of 0.25 gives radius 0.5, and
    // that inner disc holds just a quarter of the area; the bare roll would crowd the centre.
    const float radius = std::sqrt(generator.Unit());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace

Signal<>& ResourceBubbleUI::AnimPlayed() {
    return AnimPlayedEvent();
}

ResourceBubbleUI& ResourceBubbleUI::Init() {
    if (!_image) {
        _image = Ref<UiImage>(GetNode().GetComponent<UiImage>());
    }
    return *this;
}

ResourceBubbleUI& ResourceBubbleUI::SetTimings(float firstPhaseDuration, float secondPhaseDuration,
                                               float secondPhaseDelay) {
    _firstPhaseDuration = firstPhaseDuration;
    _secondPhaseDuration = secondPhaseDuration;
    _secondPhaseDelay = secondPhaseDelay;
    return *this;
}

ResourceBubbleUI& ResourceBubbleUI::SetPositions(glm::vec2 start, glm::vec2 target) {
    _startPos = start;
    // With the middle at the start, an icon given no range has no distance to cover in its first
    // phase.
    _middlePos = start;
    _targetPos = target;
    _delta = glm::vec2(0.0f);
    _progress = 0.0f;
    GetNode().SetLocalScale(glm::vec3(1.0f));
    Place();
    GetNode().SetActive(false);
    return *this;
}

ResourceBubbleUI& ResourceBubbleUI::SetRange(int range) {
    // Reads the start, so SetPositions must come first and would undo the scatter if called later.
    // Start (100, 200), range 50 and disc point (0.6, -0.4) give the middle (130, 180) and a delta
    // of (30, -20).
    _middlePos = _startPos + RandomInUnitDisc() * static_cast<float>(range);
    _delta = _middlePos - _startPos;
    return *this;
}

ResourceBubbleUI& ResourceBubbleUI::SetSprite(const std::string& sprite) {
    Init();
    if (UiImage* image = _image.Get()) {
        image->SetSpriteName(sprite);
    }
    return *this;
}

std::string ResourceBubbleUI::SpriteName() const {
    const UiImage* image = _image.Get();
    return image ? image->SpriteName() : std::string();
}

ResourceBubbleUI& ResourceBubbleUI::SetDelay(float delay) {
    // Play starts a tween with no delay, so a stagger set before Play would have nothing to act
    // on.
    if (_tween.IsActive()) {
        _tween.SetDelay(delay);
    }
    return *this;
}

ResourceBubbleUI& ResourceBubbleUI::AddCallback(std::function<void()> callback) {
    _callback.push_back(std::move(callback));
    return *this;
}

ResourceBubbleUI& ResourceBubbleUI::Play() {
    StartPhase(Phase::First, 0.0f);
    return *this;
}

void ResourceBubbleUI::StartPhase(Phase phase, float delay) {
    _phase = phase;
    _progress = 0.0f;
    const bool first = phase == Phase::First;
    _tween.Kill();
    // Duration is read as the phase starts, so SetTimings during the first flight still affects
    // the second.
    _tween = Tween::Float(*this, 0.0f, 1.0f, first ? _firstPhaseDuration : _secondPhaseDuration,
                          [this](float progress) {
                              _progress = progress;
                              // Hidden through the stagger: the icon shows once its flight has begun.
                              if (!GetNode().ActiveSelf()) {
                                  GetNode().SetActive(true);
                              }
                              Place();
                          })
                 .SetEase(first ? Ease::OutCubic : Ease::InCubic)
                 .SetDelay(delay)
                 .SetClock(TweenClock::Manual())
                 .OnComplete([this] { OnPhaseEnded(); });
}

void ResourceBubbleUI::OnPhaseEnded() {
    if (_phase == Phase::First) {
        // The second leg starts where the first ended: middle (130, 180) and target (400, 600)
        // give a delta of (270, 420).
        _startPos = _middlePos;
        _delta = _targetPos - _middlePos;
        StartPhase(Phase::Second, _secondPhaseDelay);
        return;
    }
    Land();
}

void ResourceBubbleUI::Land() {
    AnimPlayed()();
    // A callback may free this icon (the container's removal does): run a copy, in the order they were added.
    const auto callbacks = std::exchange(_callback, {});
    for (const auto& callback : callbacks) {
        if (callback) {
            callback();
        }
    }
    Free();
}

// Also stops a flight midway, in which case neither the signal nor the callbacks run.
void ResourceBubbleUI::Free() {
    _callback.clear();
    _tween.Kill();
    GetNode().SetActive(false);
}

void ResourceBubbleUI::Place() {
    RectTransform* rect = GetNode().GetComponent<RectTransform>();
    RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!rect || !parent || !canvas) {
        return;
    }
    const auto local = canvas->ScreenToLocal(parent->GetNode(), ScreenPosition());
    if (!local) {
        return;
    }
    const UiRect area = parent->Rect();
    // An anchored position counts from the anchor, not from the parent's origin. With area minimum
    // (-100, -50) and anchor (0, 0), the local point (20, 10) becomes (120, 60).
    const glm::vec2 anchor = area.min + area.Size() * rect->AnchorMin();
    rect->SetAnchoredPosition(local->point - anchor);
}

}  // namespace vh
