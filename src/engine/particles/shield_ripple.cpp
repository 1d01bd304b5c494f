/*
 * Keeps a list of rings and draws each as one additive textured quad. Show appends a ring at age
 * zero, Advance ages the list and drops the finished ones, and Draw works out width and alpha from
 * each ring's age. Drawing changes no state, so the rings move only when Advance runs.
 */
#include "engine/particles/shield_ripple.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/ease.h"

namespace vh {

VH_REGISTER_COMPONENT(ShieldRipple);

void ShieldRipple::Show(glm::vec3 worldPoint, float size) {
    // A negative size becomes zero, so the quad can't turn inside out.
    _rings.push_back({worldPoint, std::max(0.0f, size), 0.0f});
}

float ShieldRipple::WidthOf(const Ring& ring) const {
    // A zero or negative duration counts as finished, which also avoids dividing by zero.
    const float progress = _duration > 0.0f ? ring.age / _duration : 1.0f;
    return ring.size * Evaluate(Ease::OutQuad, progress);
}

float ShieldRipple::AlphaOf(const Ring& ring) const {
    const float progress = _duration > 0.0f ? ring.age / _duration : 1.0f;
    // At age 0.1 of a 0.4 duration, progress is 0.25 and three quarters of the colour's own alpha
    // remain.
    return _color.a * (1.0f - std::clamp(progress, 0.0f, 1.0f));
}

void ShieldRipple::Advance(float seconds) {
    for (Ring& ring : _rings) {
        ring.age += seconds;
    }
    std::erase_if(_rings, [this](const Ring& ring) { return ring.age >= _duration; });
}

int ShieldRipple::SortingLayer() const {
    return SortingLayers::Index(_sortingLayer);
}

void ShieldRipple::Draw(DrawList& list) const {
    const SpriteHandle sprite = SpriteLibrary::Instance().Get(_sprite);
    const Rect uv = sprite->uv;
    // The quad's lower corners come first and take uv.Top(), so v runs against world y.
    const std::array<glm::vec2, 4> uvs = {glm::vec2(uv.x, uv.Top()), glm::vec2(uv.Right(), uv.Top()),
                                          glm::vec2(uv.Right(), uv.y), glm::vec2(uv.x, uv.y)};
    for (const Ring& ring : _rings) {
        const float half = WidthOf(ring) * 0.5f;
        const Color32 color = Color32::From(Color{_color.r, _color.g, _color.b, AlphaOf(ring)});
        const glm::vec3 c = ring.center;
        list.AddWorldQuad(sprite->Texture(), BlendMode::Additive,
                          {WorldVertex{c + glm::vec3(-half, -half, 0.0f), color, uvs[0]},
                           WorldVertex{c + glm::vec3(half, -half, 0.0f), color, uvs[1]},
                           WorldVertex{c + glm::vec3(half, half, 0.0f), color, uvs[2]},
                           WorldVertex{c + glm::vec3(-half, half, 0.0f), color, uvs[3]}});
    }
}

}  // namespace vh
