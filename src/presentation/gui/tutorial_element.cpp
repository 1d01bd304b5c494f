/*
 * Both components show and hide themselves by switching their own node. Activate and Deactivate
 * also return the element, so calls can be chained.
 */
#include "presentation/gui/tutorial_element.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace vh {

VH_REGISTER_COMPONENT(TutorialElement);
VH_REGISTER_COMPONENT(TutorialTarget);

TutorialElement& TutorialElement::Activate() {
    _isActive = true;
    GetNode().SetActive(true);
    return *this;
}

TutorialElement& TutorialElement::Deactivate() {
    // The flag is kept apart from the node's state, so hiding a parent does not change what
    // IsActive reports.
    _isActive = false;
    GetNode().SetActive(false);
    return *this;
}

void TutorialTarget::Init() {
    _parent = Ref<Node>(GetNode().Parent());
    GetNode().SetActive(false);
}

void TutorialTarget::Close() {
    _target = Ref<Node>();
    GetNode().SetActive(false);
}

void TutorialTarget::HideArrow() {
    if (Node* arrow = _arrow.Get()) {
        arrow->SetActive(false);
    }
}

}  // namespace vh
