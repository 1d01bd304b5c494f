#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/reflection.h"
#include "engine/tween/curve.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_window.h"
#include "presentation/gui/loading_screen.h"

namespace vh {

/// The kind of a log entry handed to `LoadingUI::OpenError`.
enum class LogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
VH_ENUM(LogType, Error, Assert, Warning, Log, Exception);

/// The school scene's full-screen loading screen: a progress slider with a caption, shown at once while the game
/// starts and for a short emulated loading around battle switches. A hidden button on it leads to the developer
/// log sender.
class LoadingUI final : public ComponentOf<LoadingUI, BaseWindow>, public ILoadingScreen {
public:
    LoadingUI() { _updatable = true; }
    LoadingUI(const LoadingUI& other);

    /// What the hidden button's presses reach (the developer tools); set by the application.
    static inline std::function<void()> HiddenPressed;
    static inline std::function<void()> HiddenPressesReset;
    /// How an emulation curve is picked: an index below the count; the injected random by default.
    static inline std::function<int(int count)> PickCurve;

    void Init() override;
    LoadingUI& Open() override;
    void UpdateMe(float deltaTime) override;
    void PlayAnim(GuiAnimType animType, std::function<void()> callback, float delay) override;
    [[nodiscard]] bool DontSkipAnims() const override { return true; }

    // What the loader asks of it.
    void Open(float progress) override;
    void SetText(const std::string& text) override { SetLoadingText(text); }
    void UpdateProgress(float progress) override;
    void ShowError(const std::string& text) override;
    void Close() override { BaseWindow::Close(); }

    void SetLoadingText(const std::string& text);
    /// Runs an emulated progress over `seconds`, then closes.
    void EmulateLoading(float seconds);
    /// Shows an error or exception entry of the log ("type\ncondition\nstack trace"), once: while an error is
    /// shown, later entries leave it as it is. Other kinds of entry are ignored.
    void OpenError(const std::string& condition, const std::string& stacktrace, LogType type);
    [[nodiscard]] float Progress() const;
    [[nodiscard]] std::string LoadingText() const;
    [[nodiscard]] std::string ErrorText() const;
    [[nodiscard]] bool ErrorShown() const;

private:
    Ref<Label> _errorText;
    Ref<Label> _loadingText;
    Ref<Slider> _slider;
    Ref<Node> _back;
    std::vector<std::string> _emulateCurves;
    Ref<BaseButton> _hiddenSendLog;
    VH_FIELDS_DERIVED(LoadingUI, BaseWindow, _errorText, _loadingText, _slider, _back, _emulateCurves, _hiddenSendLog);

    float _emulateLoading = -1.0f;
    float _openedTime = 0.0f;
    Curve _emulateCurve = Curve::Linear();
};

}  // namespace vh
