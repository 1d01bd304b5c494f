#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "base/ref.h"
#include "base/signal.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_button.h"
#include "school_screens/screen_bubbles/screen_bubble_ui.h"

namespace vh {

class Animator;

/// An arrow at the border of the screen that points at a unit out of view, and points down at it, jumping, once it
/// is in view. Once the unit has been in view and leaves the screen again, the arrow hides itself.
class OutOfScreenPointer final : public ComponentOf<OutOfScreenPointer, ScreenBubbleUI> {
public:
    static constexpr std::string_view kTypeName = "OutOfScreenPointer";
    /// The animator bool of the arrow's jumping.
    static constexpr std::string_view JUMPING = "jumping";
    static constexpr float RAD_TO_DEG = 57.29578f;

    enum class State : int32_t { JustStarted = 0, OutOffScreen = 1, OutOffRect = 2, InRect = 3 };
    VH_ENUM_MEMBER(State, JustStarted, OutOffScreen, OutOffRect, InRect);

    OutOfScreenPointer() = default;
    OutOfScreenPointer(const OutOfScreenPointer& other)
        : ComponentOf<OutOfScreenPointer, ScreenBubbleUI>(other),
          _rect(other._rect),
          _sprite(other._sprite),
          _defaultSprite(other._defaultSprite),
          _assaultSprite(other._assaultSprite),
          _angleK(other._angleK),
          _btn(other._btn) {}

    /// Raised when the arrow is pressed.
    Signal<> ClickListener;
    /// Keeps the arrow when its unit leaves the screen again.
    bool Permanent = false;

    void Init() override;
    void OnShown() override;
    /// The arrow of an assault's attacker.
    void ShowAssault();
    void LateUpdateMe() override;
    void OnHidden() override;
    void PushToPool() override;

    /// Turns the arrow towards an angle in degrees: it snaps within a degree, and otherwise closes part of the gap
    /// each frame.
    void SetAngle(float angle);

    [[nodiscard]] State CurrentState() const { return _state; }
    [[nodiscard]] std::optional<float> CurrentAngle() const { return _currentAngle; }
    [[nodiscard]] bool WasInRect() const { return _wasInRect; }
    [[nodiscard]] std::string SpriteName() const { return _spriteName; }

private:
    void UpdateState(bool inScreen, bool inRect);
    void SetSprite(const std::string& name);

public:
    // Authored in the template.
    glm::vec2 _rect{1.0f, 1.0f};
    Ref<UiImage> _sprite;
    std::string _defaultSprite;
    std::string _assaultSprite;
    float _angleK = 0.3f;
    Ref<BaseButton> _btn;
    VH_FIELDS_DERIVED(OutOfScreenPointer, ScreenBubbleUI, _rect, _sprite, _defaultSprite, _assaultSprite, _angleK,
                      _btn);

private:
    State _state = State::JustStarted;
    bool _wasInRect = false;
    Ref<Animator> _animator;
    Ref<Node> _spriteTransform;
    std::optional<float> _currentAngle;
    std::string _spriteName;

    friend class ScreenBubblesContainer;
};

}  // namespace vh
