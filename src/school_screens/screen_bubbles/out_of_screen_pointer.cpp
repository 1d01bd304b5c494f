/*
 * Keeps an arrow on the line from the screen's centre to a followed object, held inside a border
 * rect, and turns it towards the object. Each LateUpdateMe measures the anchor's offset from the
 * centre, pulls it into the rect, updates the state, then places and turns the arrow. The state
 * drives the jumping and decides when the arrow hides itself, so it is settled before anything is
 * placed. OnShown resets what an earlier showing of the pooled arrow left behind.
 */
#include "school_screens/screen_bubbles/out_of_screen_pointer.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/pool.h"

namespace vh {

VH_REGISTER_COMPONENT(OutOfScreenPointer);

void OutOfScreenPointer::Init() {
    _animator = Ref<Animator>(GetNode().GetComponentInChildren<Animator>(true));
    _spriteTransform = Ref<Node>(_sprite.Get() != nullptr ? &_sprite->GetNode() : nullptr);
    _isInitialized = true;
}

void OutOfScreenPointer::OnShown() {
    _state = State::JustStarted;
    _wasInRect = false;
    SetSprite(_defaultSprite);
    if (Animator* animator = _animator.Get()) {
        animator->SetBool(JUMPING, false);
    }
    // With no current angle, the first SetAngle takes its target at once instead of swinging round
    // from the last showing's direction.
    _currentAngle.reset();
    if (BaseButton* button = _btn.Get()) {
        button->SetListener([this] { ClickListener(); });
    }
}

void OutOfScreenPointer::SetSprite(const std::string& name) {
    _spriteName = name;
    UiImage* image = _sprite.Get();
    if (image == nullptr || name.empty() || !GameResources::IsLoaded()) {
        return;
    }
    image->SetSprite(GameResources::Me().GetSprite(name));
}

void OutOfScreenPointer::ShowAssault() {
    SetSprite(_assaultSprite);
}

void OutOfScreenPointer::LateUpdateMe() {
    const glm::vec2 half = ScreenSize() * 0.5f;
    const glm::vec2 rectHalf{half.x * _rect.x, half.y * _rect.y};
    glm::vec2 d = AnchorScreenPos() - half;
    const bool inScreen = std::abs(d.x) < half.x && std::abs(d.y) < half.y;
    bool inRect = inScreen;
    // Pulled back along the ray from the centre onto the border of the rect.
    if (std::abs(d.x) > rectHalf.x) {
        // Dividing both axes by the same factor keeps the direction. With a rect half of (640,
        // 360), an offset of (1280, 1440) is halved to (640, 720) here, and the y step below
        // halves it again to (320, 360).
        d = d / (std::abs(d.x) / rectHalf.x);
        inRect = false;
    }
    if (std::abs(d.y) > rectHalf.y) {
        d = d / (std::abs(d.y) / rectHalf.y);
        inRect = false;
    }
    // UpdateState may hide the arrow, which ends this showing. The token is remembered so that the
    // change is noticed and a bubble already given back is not moved.
    const BubbleToken token = Token();
    UpdateState(inScreen, inRect);
    if (Token() != token) {
        return;  // it hid itself
    }
    PlaceAtScreen(half + d);
    SetAngle(_state == State::InRect ? -90.0f : std::atan2(d.y, d.x) * RAD_TO_DEG);
}

void OutOfScreenPointer::UpdateState(bool inScreen, bool inRect) {
    const State state = inRect ? State::InRect : inScreen ? State::OutOffRect : State::OutOffScreen;
    if (state == _state) {
        return;
    }
    // An arrow that has not yet been inside the rect stays, since pointing at something off screen
    // is its task. One that has been inside goes as soon as the object leaves the screen, unless
    // it is permanent.
    if (state == State::OutOffScreen && _wasInRect && !Permanent) {
        Hide();
        return;
    }
    if (state == State::InRect) {
        _wasInRect = true;
    }
    _state = state;
    if (Animator* animator = _animator.Get()) {
        animator->SetBool(JUMPING, inRect);
    }
}

void OutOfScreenPointer::SetAngle(float angle) {
    // Brings atan2's negative half into 0 to 360, so -90 becomes 270.
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    // A first angle or a gap of at most one degree is taken whole. Otherwise a fixed share of the
    // gap is closed per call: from 100 towards 200 with a factor of 0.3 gives 130.
    if (!_currentAngle || std::abs(angle - *_currentAngle) <= 1.0f) {
        _currentAngle = angle;
    } else {
        *_currentAngle += (angle - *_currentAngle) * _angleK;
    }
    GetNode().SetLocalEulerAngles({0.0f, 0.0f, *_currentAngle});
    if (Node* sprite = _spriteTransform.Get()) {
        // The arrow turns; the picture on it stays upright.
        sprite->SetLocalEulerAngles({0.0f, 0.0f, -*_currentAngle});
    }
}

void OutOfScreenPointer::OnHidden() {
    // The arrow is pooled, so listeners left connected would also fire for the next object it
    // follows.
    ClickListener.DisconnectAll();
    ScreenBubbleUI::OnHidden();
}

void OutOfScreenPointer::PushToPool() {
    Pool::PushToPool(this);
}

}  // namespace vh
