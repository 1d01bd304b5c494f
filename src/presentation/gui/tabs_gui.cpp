/*
 * Pages and buttons are paired by their index in two lists that Init fills once. Each button's
 * listener calls OpenTab with its index, and OpenTab walks both lists to set one pair active and
 * the rest inactive.
 */
#include "presentation/gui/tabs_gui.h"

#include "base/logging/debug.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/node_copy.h"

namespace vh {

VH_REGISTER_COMPONENT(TabContentGUI);
VH_REGISTER_COMPONENT(TabButtonGUI);
VH_REGISTER_COMPONENT(TabsGUI);

void TabContentGUI::SetState(TabState state) {
    _state = state;
    GetNode().SetActive(state == TabState::Active);
}

void TabButtonGUI::SetState(TabState state) {
    // An unchanged state leaves the alpha alone, so a button that starts Active keeps its authored
    // alpha until it is first switched off.
    if (_state == state) {
        return;
    }
    _state = state;
    SetAlpha(state == TabState::Active ? 1.0f : 0.5f);
}

void TabsGUI::Init(bool includeInactive) {
    if (_isInitialized) {
        return;
    }
    _contents.clear();
    for (TabContentGUI* page : GetNode().GetComponentsInChildren<TabContentGUI>(includeInactive)) {
        _contents.emplace_back(page);
    }
    _buttons.clear();
    for (TabButtonGUI* button : GetNode().GetComponentsInChildren<TabButtonGUI>(false)) {
        _buttons.emplace_back(button);
    }
    if (!_contents.empty() && _buttons.empty()) {
        Debug::LogError("Tabs '" + GetNode().Path() + "' have pages but no tab button to copy");
    }
    // The empty check guards front(): with three pages and one button, the loop makes two copies.
    while (!_buttons.empty() && _buttons.size() < _contents.size()) {
        Node& first = _buttons.front()->GetNode();
        Node& copy = Instantiate(first, first.Parent());
        // With the first button at sibling 2, the copies go to 3, then 4, in page order.
        copy.SetSiblingIndex(first.SiblingIndex() + _buttons.size());
        copy.SetActive(true);
        _buttons.emplace_back(copy.GetComponent<TabButtonGUI>());
    }
    Ref<TabsGUI> self(this);
    for (std::size_t i = 0; i < _contents.size() && i < _buttons.size(); ++i) {
        _buttons[i]->SetCaption(_contents[i]->TabName());
        // The listener holds a Ref, not a bare pointer, so a click does nothing once that Ref is
        // empty.
        _buttons[i]->SetListener([self, index = static_cast<int>(i)] {
            if (TabsGUI* tabs = self.Get()) {
                tabs->OpenTab(index);
            }
        });
    }
    // Set before OpenTab, which would otherwise call Init again without end.
    _isInitialized = true;
    OpenTab(0);
}

void TabsGUI::OpenTab(int index) {
    if (!_isInitialized) {
        Init(true);  // opens the first page; the asked one follows
    }
    // An index outside the list matches no page, so every page ends up inactive.
    for (std::size_t i = 0; i < _contents.size(); ++i) {
        const TabState state = static_cast<int>(i) == index ? TabState::Active : TabState::Inactive;
        if (i < _buttons.size() && _buttons[i]) {
            _buttons[i]->SetState(state);
        }
        if (_contents[i]) {
            _contents[i]->SetState(state);
        }
    }
}

}  // namespace vh
