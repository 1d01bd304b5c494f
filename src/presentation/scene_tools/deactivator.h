#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace vh {

/// Keeps an object that a template shows for layout work hidden in play: it switches the object off when it is
/// created, and again should something switch it on before its first frame.
class Deactivator final : public ComponentOf<Deactivator> {
public:
    static constexpr std::string_view kTypeName = "Deactivator";

    void Awake() override;
    void Start() override;
};

/// Switches its object off when the object is created.
class HideOnCreate final : public ComponentOf<HideOnCreate> {
public:
    static constexpr std::string_view kTypeName = "HideOnCreate";

    void Awake() override;
};

/// Destroys its object (at the end of the frame) when the object is created. A template keeps the object by
/// turning the component off (enabled="false"); code may clear the flag below instead.
class DestroyOnCreate final : public ComponentOf<DestroyOnCreate> {
public:
    static constexpr std::string_view kTypeName = "DestroyOnCreate";

    void SetDestroyEnabled(bool enabled) { _enabled = enabled; }
    void Awake() override;

private:
    bool _enabled = true;
};

}  // namespace vh
