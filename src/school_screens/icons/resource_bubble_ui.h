#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "base/ref.h"
#include "base/reflection.h"
#include "base/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

/// One flying currency icon: it springs from the collection point to a spot near it, waits, then falls into its
/// counter on the HUD. Positions are screen pixels (origin bottom left). Set it up with the chained setters, then
/// `Play()`; it lands, runs its callbacks in the order they were added and frees itself.
class ResourceBubbleUI final : public ComponentOf<ResourceBubbleUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "ResourceBubbleUI";

    enum class Phase : int32_t { First = 0, Second = 1 };

    ResourceBubbleUI() = default;
    ResourceBubbleUI(const ResourceBubbleUI& other) : ComponentOf<ResourceBubbleUI, BaseGUIBehaviour>(other) {}

    /// Raised each time an icon lands.
    static Signal<>& AnimPlayed();

    ResourceBubbleUI& Init();
    ResourceBubbleUI& SetTimings(float firstPhaseDuration, float secondPhaseDuration, float secondPhaseDelay);
    /// Puts the icon at `start`, hidden, at scale 1; the spread point is the start itself until `SetRange`.
    ResourceBubbleUI& SetPositions(glm::vec2 start, glm::vec2 target);
    /// The spread point: a random point of the disc of `range` pixels round the start.
    ResourceBubbleUI& SetRange(int range);
    ResourceBubbleUI& SetSprite(const std::string& sprite);
    /// The delay of the running phase (the icon's stagger before it shows).
    ResourceBubbleUI& SetDelay(float delay);
    ResourceBubbleUI& AddCallback(std::function<void()> callback);
    /// Starts the spread phase with no delay.
    ResourceBubbleUI& Play();
    /// Drops the callbacks, stops the flight and hides the icon.
    void Free();

    [[nodiscard]] Phase CurrentPhase() const { return _phase; }
    [[nodiscard]] float Progress() const { return _progress; }
    [[nodiscard]] bool IsFlying() const { return _tween.IsActive(); }
    /// Where the icon is now, in screen pixels.
    [[nodiscard]] glm::vec2 ScreenPosition() const { return _startPos + _progress * _delta; }
    [[nodiscard]] glm::vec2 SpreadPosition() const { return _middlePos; }
    [[nodiscard]] glm::vec2 TargetPosition() const { return _targetPos; }
    [[nodiscard]] std::string SpriteName() const;

private:
    void StartPhase(Phase phase, float delay);
    void OnPhaseEnded();
    void Land();
    void Place();

    Ref<UiImage> _image;
    VH_FIELDS(ResourceBubbleUI, _image);

    glm::vec2 _startPos{0.0f};
    glm::vec2 _middlePos{0.0f};
    glm::vec2 _targetPos{0.0f};
    glm::vec2 _delta{0.0f};
    Phase _phase = Phase::First;
    float _progress = 0.0f;
    float _firstPhaseDuration = 0.2f;
    float _secondPhaseDelay = 0.2f;
    float _secondPhaseDuration = 0.4f;
    Tween _tween;
    std::vector<std::function<void()>> _callback;
};

}  // namespace vh
