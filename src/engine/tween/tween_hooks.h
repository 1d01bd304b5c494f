/*
 * Builds tweens that carry one property of an object from the value it has to a given end value.
 * Each concept checks at compile time that a type has the getter and setter, and the matching
 * function wraps those two in closures and hands them to a Tween factory with the target as owner.
 * The returned handle is not started yet in the sense of settings, so a caller can still chain
 * ease, delay or loops. No function here itself ends an earlier tween of the same property.
 */
#pragma once

// Tweens of properties that other parts of the engine own. A class takes part by having the getter and setter
// named in the concept; the tween is owned by the object and lapses with it.

#include <glm/glm.hpp>

#include <concepts>

#include "base/ref.h"
#include "engine/tween/tween.h"

namespace vh {

// Deriving from Owned is required because the target is passed to Tween as the owner.
template <typename T>
concept HasAlpha = std::derived_from<T, Owned> && requires(T& t, float a) {
    { t.Alpha() } -> std::convertible_to<float>;
    // Only has to compile; what the setter returns is not constrained.
    t.SetAlpha(a);
};
template <typename T>
concept HasColor = std::derived_from<T, Owned> && requires(T& t, glm::vec4 c) {
    { t.ColorRgba() } -> std::convertible_to<glm::vec4>;
    t.SetColorRgba(c);
};
template <typename T>
concept HasFill = std::derived_from<T, Owned> && requires(T& t, float f) {
    { t.FillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(f);
};
template <typename T>
concept HasVisibleCharacters = std::derived_from<T, Owned> && requires(T& t, int n) {
    { t.MaxVisibleCharacters() } -> std::convertible_to<int>;
    t.SetMaxVisibleCharacters(n);
};
template <typename T>
concept HasVolume = std::derived_from<T, Owned> && requires(T& t, float v) {
    { t.Volume() } -> std::convertible_to<float>;
    t.SetVolume(v);
};
template <typename T>
concept HasAnchoredPosition = std::derived_from<T, Owned> && requires(T& t, glm::vec2 p) {
    { t.AnchoredPosition() } -> std::convertible_to<glm::vec2>;
    t.SetAnchoredPosition(p);
};

template <HasAlpha T>
Tween FadeTo(T& target, float alpha, float seconds) {
    // The closures outlive this call, so they copy a Ref instead of capturing the reference
    // parameter.
    Ref<T> ref = target;
    // The concept accepts a getter whose result merely converts to float, hence the cast.
    return Tween::Float(
        target, [ref] { return static_cast<float>(ref->Alpha()); }, [ref](float a) { ref->SetAlpha(a); }, alpha,
        seconds);
}

template <HasColor T>
Tween ColorTo(T& target, glm::vec4 color, float seconds) {
    // Alpha travels with the colour: pass the present alpha in the fourth component to keep it.
    Ref<T> ref = target;
    return Tween::Color(
        target, [ref] { return glm::vec4(ref->ColorRgba()); }, [ref](glm::vec4 c) { ref->SetColorRgba(c); }, color,
        seconds);
}

template <HasFill T>
Tween FillTo(T& target, float amount, float seconds) {
    Ref<T> ref = target;
    return Tween::Float(
        target, [ref] { return static_cast<float>(ref->FillAmount()); }, [ref](float f) { ref->SetFillAmount(f); },
        amount, seconds);
}

/// Types text out by raising the visible-character limit.
template <HasVisibleCharacters T>
Tween VisibleCharactersTo(T& target, int count, float seconds) {
    // Counting starts from the present limit: with 0 set beforehand and a count of 20 it rises
    // from 0 to 20, while a limit above count shrinks towards it.
    Ref<T> ref = target;
    return Tween::Int(
        target, [ref] { return static_cast<int>(ref->MaxVisibleCharacters()); },
        [ref](int n) { ref->SetMaxVisibleCharacters(n); }, count, seconds);
}

template <HasVolume T>
Tween VolumeTo(T& target, float volume, float seconds) {
    Ref<T> ref = target;
    return Tween::Float(
        target, [ref] { return static_cast<float>(ref->Volume()); }, [ref](float v) { ref->SetVolume(v); }, volume,
        seconds);
}

template <HasAnchoredPosition T>
Tween AnchoredMoveTo(T& target, glm::vec2 position, float seconds) {
    // Both axes are written together, so separate simultaneous moves for x and y would overwrite
    // each other.
    Ref<T> ref = target;
    return Tween::Vec2(
        target, [ref] { return glm::vec2(ref->AnchoredPosition()); },
        [ref](glm::vec2 p) { ref->SetAnchoredPosition(p); }, position, seconds);
}

}  // namespace vh
