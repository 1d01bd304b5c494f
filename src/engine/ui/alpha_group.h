#pragma once

#include "engine/scene/component.h"

namespace vh {

class Node;

/// Fades a whole subtree and can stop it taking touches or being interacted with.
class AlphaGroup final : public ComponentOf<AlphaGroup> {
public:
    [[nodiscard]] float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    [[nodiscard]] bool TakesInput() const { return _takesInput; }
    void SetTakesInput(bool takes) { _takesInput = takes; }
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    [[nodiscard]] bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    /// The product of the enabled groups' alphas at and above a node.
    [[nodiscard]] static float AlphaAt(const Node& node);
    /// False when an enabled group at or above the node stops touches.
    [[nodiscard]] static bool TakesInputAt(const Node& node);
    /// False when an enabled group at or above the node is not interactable.
    [[nodiscard]] static bool InteractableAt(const Node& node);

private:
    float _alpha = 1.0f;
    bool _takesInput = true;
    bool _interactable = true;
    bool _ignoreParentGroups = false;
    VH_FIELDS(AlphaGroup, _alpha, _takesInput, _interactable, _ignoreParentGroups);
};

}  // namespace vh
