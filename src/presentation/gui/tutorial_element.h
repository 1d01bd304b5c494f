#pragma once

#include <cstdint>
#include <string_view>

#include "balance/data/balance_enums.h"
#include "base/ref.h"
#include "base/reflection.h"
#include "engine/scene/node.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

/// A part of the interface that the tutorial locks and unlocks, known to the screen registry by its type.
class TutorialElement final : public ComponentOf<TutorialElement, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "TutorialElement";
    [[nodiscard]] TutorialElementType Type() const { return _type; }
    void SetType(TutorialElementType type) { _type = type; }
    [[nodiscard]] bool IsActive() const { return _isActive; }

    /// Unlocks: shows the element's object.
    TutorialElement& Activate();
    /// Locks: hides the element's object; it stays registered.
    TutorialElement& Deactivate();

private:
    TutorialElementType _type = TutorialElementType::None;
    VH_FIELDS(TutorialElement, _type);

    bool _isActive = true;
};

/// The tutorial's highlight frame of one scene, with its arrow. The tutorial overlay places it over the element the
/// player must press.
class TutorialTarget final : public ComponentOf<TutorialTarget, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "TutorialTarget";
    /// Remembers its parent and hides itself; the screen registry calls it when the scene's root registers.
    void Init();
    /// Forgets the element followed and hides the frame.
    void Close();
    void HideArrow();

    // TODO(TutorialOverlay): placing the frame over an element, following it, and the frame's touch handling.

private:
    Ref<Node> _arrow;
    VH_FIELDS(TutorialTarget, _arrow);

    Ref<Node> _parent;
    Ref<Node> _target;
};

}  // namespace vh
