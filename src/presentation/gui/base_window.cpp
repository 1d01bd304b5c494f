/*
 * Adds modal behaviour to a screen: a stack shared by all windows, input switched through the
 * window's AlphaGroup, and a back and close button. Open() puts the window on the stack before its
 * animation starts, and Close() takes it off once the closing animation has been started, not when
 * it ends. Between calls _topWindow mirrors the last stack entry, so code that changes one has to
 * update the other. UpdateMe() passes frames on to the buttons only while the window is top.
 */
#include "presentation/gui/base_window.h"

#include <algorithm>
#include <string>

#include "base/logging/debug.h"
#include "engine/scene/node.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/close_window_button.h"
#include "presentation/gui/custom_gui_anim.h"
#include "presentation/gui/game_gui.h"
#include "presentation/gui/window_back.h"
#include "presentation/input/game_input.h"

namespace vh {

bool BaseWindow::IsTop() const {
    return _topWindow.Get() == this;
}
CloseWindowButton* BaseWindow::CloseButton() const {
    return _closeButton.Get();
}
WindowBack* BaseWindow::Back() const {
    return _windowBack.Get();
}
AlphaGroup* BaseWindow::CanvasGroup() const {
    return _canvasGroup.Get();
}

void BaseWindow::Init() {
    if (State() != GUIState::NotInitialized) {
        Debug::LogError("Calling Init() for already initialized ui (" + std::string(TypeName()) + ")");
        return;
    }
    _closeButton = Ref<CloseWindowButton>(GetNode().GetComponentInChildren<CloseWindowButton>(true));
    _windowBack = Ref<WindowBack>(GetNode().GetComponentInChildren<WindowBack>(true));
    _canvasGroup = Ref<AlphaGroup>(GetNode().GetComponent<AlphaGroup>());
    if (CloseWindowButton* close = _closeButton.Get()) {
        // The listener holds a Ref instead of this, so a click after the window is destroyed does
        // nothing.
        Ref<BaseWindow> self(this);
        close->SetListener([self] {
            if (BaseWindow* window = self.Get()) {
                window->OnPressedClose();
            }
        });
    }
    if (WindowBack* back = _windowBack.Get()) {
        back->SetCloseButton(_closeButton.Get());
    }
    BaseGUI::Init();
    CheckCustomGuiAnims();
}

// Gives a window without an animation of its own a ScaleGuiAnim aimed at the first direct child
// named INNER_WINDOW; deeper nodes are not searched.
void BaseWindow::CheckCustomGuiAnims() {
    if (!CustomAnims().empty()) {
        return;
    }
    Node* inner = nullptr;
    for (Node* child : GetNode().Children()) {
        if (child->Name() == INNER_WINDOW) {
            inner = child;
            break;
        }
    }
    if (!inner) {
        return;  // opens and closes at once
    }
    const ScaleGuiAnim* setup = GameGUI::GetCustomGuiAnimSetup<ScaleGuiAnim>();
    auto& anim = GetNode().AddComponent<ScaleGuiAnim>();
    if (setup) {
        anim.CopyFrom(*setup);
    } else {
        Debug::LogWarning("No window animation template is registered; " + std::string(TypeName()) +
                          " uses the built-in one");
    }
    anim.SetTarget(*inner);
    // CustomAnims() above has already scanned the object, so a component added since then must be
    // listed by hand.
    AddCustomAnim(anim);
}

BaseWindow& BaseWindow::Open() {
    if (State() == GUIState::NotInitialized) {
        Debug::LogWarning("Trying to open not initialized " + std::string(TypeName()));
        Init();
    } else if (State() == GUIState::Opened) {
        Debug::LogWarning("Gui " + std::string(TypeName()) + " is already opened");
    }
    AddToStackIfNeeded();
    if (WindowBack* back = _windowBack.Get()) {
        back->GetNode().SetActive(true);
    }
    // Must come before BaseGUI::Open(): the animation's start turns input off and its end turns it
    // on, and a call after it would let taps in during the animation.
    SetBlockRaycasts(true);
    BaseGUI::Open();
    return *this;
}

void BaseWindow::Close() {
    if (State() == GUIState::Closed) {
        return;
    }
    // A touch in progress can no longer end in a tap on what lay under the window.
    GameInput::InterruptInput();
    if (WindowBack* back = _windowBack.Get()) {
        back->GetNode().SetActive(false);
    }
    // The window is still on the stack while Free() runs and the closing starts; the one below is
    // told only afterwards.
    BaseGUI::Close();
    RemoveFromStackIfNeeded();
}

void BaseWindow::PlayAnim(GuiAnimType animType, std::function<void()> callback, float delay) {
    if (!ForceWindowAnims || DontSkipAnims()) {
        BaseGUI::PlayAnim(animType, std::move(callback), delay);
    } else {
        ForceAnim(animType, std::move(callback));
    }
}

void BaseWindow::OnAnimStarted() {
    SetBlockRaycasts(false);
}

void BaseWindow::OnOpened() {
    BaseGUI::OnOpened();
    SetBlockRaycasts(true);
}

void BaseWindow::OnAboveWindowOpened(BaseWindow& /*window*/) {
    SetBlockRaycasts(false);
}
void BaseWindow::OnAboveWindowClosed(BaseWindow& /*window*/) {
    SetBlockRaycasts(true);
}

void BaseWindow::HoldBackFor(float seconds) {
    // A value of 0 or more means held. HoldBackFor(0.5) with updates of 0.2 leaves about 0.3, 0.1
    // and -0.1, so the third update releases the back.
    _backHeldFor = seconds;
    if (WindowBack* back = Back()) {
        back->SetEnabled(false);
    }
}

void BaseWindow::ReleaseBack() {
    _backHeldFor = -1.0f;
    if (WindowBack* back = Back()) {
        back->SetEnabled(true);
    }
}

void BaseWindow::UpdateMe(float deltaTime) {
    if (_backHeldFor >= 0.0f) {
        _backHeldFor -= deltaTime;
        if (_backHeldFor <= 0.0f) {
            ReleaseBack();
        }
    }
    if (!IsTop()) {
        return;
    }
    for (const Ref<BaseButton>& button : AllButtons()) {
        if (button) {
            button->UpdateMe(deltaTime);
        }
    }
}

void BaseWindow::SetBlockRaycasts(bool block) {
    // Without an AlphaGroup on the window's own object this does nothing.
    if (AlphaGroup* group = _canvasGroup.Get()) {
        group->SetTakesInput(block);
    }
}

bool BaseWindow::InStack() const {
    return std::ranges::any_of(_windowsStack, [this](const Ref<BaseWindow>& window) { return window.Get() == this; });
}

void BaseWindow::AddToStackIfNeeded() {
    // A window opened again while stacked keeps its place and is not moved to the top.
    if (!_addToOpenedStack || InStack()) {
        return;
    }
    // The old top hears of the new window before the new window is in the stack.
    if (BaseWindow* top = _topWindow.Get()) {
        top->OnAboveWindowOpened(*this);
    }
    _windowsStack.emplace_back(this);
    _topWindow = Ref<BaseWindow>(this);
}

void BaseWindow::RemoveFromStackIfNeeded() {
    if (!_addToOpenedStack) {
        return;
    }
    const auto it = std::ranges::find_if(_windowsStack, [this](const Ref<BaseWindow>& w) { return w.Get() == this; });
    if (it == _windowsStack.end()) {
        return;
    }
    const auto index = static_cast<std::size_t>(it - _windowsStack.begin());
    _windowsStack.erase(it);
    // With windows 1, 2 and 3 from the bottom, closing 3 makes 2 the top, and 2 is told. Closing 2
    // finds 1 below, but 3 stays top, so nobody is told.
    BaseWindow* below = index > 0 ? _windowsStack[index - 1].Get() : nullptr;
    _topWindow = _windowsStack.empty() ? Ref<BaseWindow>() : _windowsStack.back();
    // Only a window that became top hears of it: a close from the middle of the stack tells nobody.
    if (below && below == _topWindow.Get()) {
        below->OnAboveWindowClosed(*this);
    }
}

// Lists the windows from the bottom up, leaving out destroyed ones.
std::vector<BaseWindow*> BaseWindow::Stack() {
    std::vector<BaseWindow*> stack;
    for (const Ref<BaseWindow>& window : _windowsStack) {
        if (window) {
            stack.push_back(window.Get());
        }
    }
    return stack;
}

void BaseWindow::CloseAllAbove(BaseWindow* window) {
    if (!window || !window->IsOpened()) {
        return;
    }
    // The loop ends because Close() takes the top window off the stack and moves _topWindow down,
    // so an override has to call through to it. If the given window is opened but not stacked, the
    // whole stack is closed.
    while (!_windowsStack.empty() && _topWindow.Get() != window) {
        BaseWindow* top = _topWindow.Get();
        if (!top) {
            _windowsStack.pop_back();  // a destroyed window left its place
            _topWindow = _windowsStack.empty() ? Ref<BaseWindow>() : _windowsStack.back();
            continue;
        }
        top->Close();
    }
}

void BaseWindow::CloseAllInStack() {
    while (!_windowsStack.empty()) {
        BaseWindow* top = _windowsStack.back().Get();
        // Popped directly, since Close() returns early for a closed window and the loop would not
        // advance. This leaves _topWindow untouched, hence the reset after the loop.
        if (!top || !top->IsOpened()) {
            _windowsStack.pop_back();
            continue;
        }
        top->Close();
    }
    _topWindow = Ref<BaseWindow>();
}

void BaseWindow::CloseWindowBefore(BaseWindow* except) {
    for (auto it = _windowsStack.rbegin(); it != _windowsStack.rend(); ++it) {
        if (BaseWindow* window = it->Get(); window && window != except) {
            // Close() erases from the stack and invalidates the iterator, so the loop must stop
            // here.
            window->Close();
            return;
        }
    }
}

void BaseWindow::ResetStack() {
    // The windows are only forgotten: none is closed, and they keep their state and get no hook.
    _windowsStack.clear();
    _topWindow = Ref<BaseWindow>();
}

}  // namespace vh
