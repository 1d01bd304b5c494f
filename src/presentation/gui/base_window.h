#pragma once

#include <string_view>
#include <vector>

#include "base/ref.h"
#include "presentation/gui/base_gui.h"

namespace vh {

class AlphaGroup;
class CloseWindowButton;
class WindowBack;

/// A modal screen. Stacked windows form one stack for every scene: the top one takes input, and the one below is
/// told when a window opens or closes above it. A window's input group decides whether its subtree takes part in
/// hit-testing: off while it animates and while another window is above it.
class BaseWindow : public BaseGUI {
public:
    static constexpr std::string_view INNER_WINDOW = "Window";

    /// When set (the hard tutorial), windows open and close at once unless they insist on their animation.
    static inline bool ForceWindowAnims = false;

    BaseWindow() = default;
    BaseWindow(const BaseWindow& other) : BaseGUI(other), _addToOpenedStack(other._addToOpenedStack) {}

    [[nodiscard]] bool IsTop() const;
    [[nodiscard]] CloseWindowButton* CloseButton() const;
    [[nodiscard]] WindowBack* Back() const;
    [[nodiscard]] AlphaGroup* CanvasGroup() const;
    [[nodiscard]] bool AddToOpenedStack() const { return _addToOpenedStack; }
    void SetAddToOpenedStack(bool add) { _addToOpenedStack = add; }

    void Init() override;
    BaseWindow& Open() override;
    void Close() override;
    void UpdateMe(float deltaTime) override;
    void PlayAnim(GuiAnimType animType, std::function<void()> callback, float delay) override;
    void OnAnimStarted() override;
    void OnOpened() override;

    /// True for windows that keep their animation even when animations are forced off.
    [[nodiscard]] virtual bool DontSkipAnims() const { return false; }
    virtual void OnAboveWindowOpened(BaseWindow& window);
    virtual void OnAboveWindowClosed(BaseWindow& window);
    /// The close button's listener; a window may ask before closing, or refuse.
    virtual void OnPressedClose() { Close(); }

    void SetBlockRaycasts(bool block);

    /// Closes the top window until `window` is top or the stack is empty; nothing while `window` is not opened.
    static void CloseAllAbove(BaseWindow* window);
    static void CloseAllInStack();
    /// Closes the highest stacked window that is not `except`.
    static void CloseWindowBefore(BaseWindow* except);
    [[nodiscard]] static std::vector<BaseWindow*> Stack();
    [[nodiscard]] static BaseWindow* TopWindow() { return _topWindow.Get(); }
    /// Empties the stack, for a new run.
    static void ResetStack();

    /// True while the back still ignores taps after `HoldBackFor`.
    [[nodiscard]] bool BackHeld() const { return _backHeldFor >= 0.0f; }

protected:
    /// The back ignores taps for `seconds` from now, so a window whose opening must be seen is not tapped away;
    /// the time runs in `UpdateMe`, also while another window is above.
    void HoldBackFor(float seconds);
    /// The back takes taps again at once.
    void ReleaseBack();

    bool _addToOpenedStack = true;
    VH_FIELDS_DERIVED(BaseWindow, BaseGUI, _addToOpenedStack);

private:
    void CheckCustomGuiAnims();
    void AddToStackIfNeeded();
    void RemoveFromStackIfNeeded();
    [[nodiscard]] bool InStack() const;

    static inline std::vector<Ref<BaseWindow>> _windowsStack;
    static inline Ref<BaseWindow> _topWindow;

    Ref<CloseWindowButton> _closeButton;
    Ref<WindowBack> _windowBack;
    Ref<AlphaGroup> _canvasGroup;
    float _backHeldFor = -1.0f;
};

}  // namespace vh
