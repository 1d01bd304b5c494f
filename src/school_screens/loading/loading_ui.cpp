/*
 * Runs the loading screen in two ways: a loader can push progress through UpdateProgress(), or
 * EmulateLoading() can play a made-up progress that UpdateMe() advances and ends by closing the
 * window. Open() resets the emulation, so EmulateLoading() has to come after it. Errors go to a
 * label that Init() hides, and the hidden button calls a static hook that the application may set.
 */
#include "school_screens/loading/loading_ui.h"

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "base/static_reset.h"
#include "engine/particles/effect_random.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/game_gui.h"

namespace vh {

VH_REGISTER_COMPONENT(LoadingUI);

// Takes over the template fields and leaves the emulation's length, time and curve at their
// defaults, so a copy does not continue a running emulation.
LoadingUI::LoadingUI(const LoadingUI& other)
    : ComponentOf<LoadingUI, BaseWindow>(other),
      ILoadingScreen(other),
      _errorText(other._errorText),
      _loadingText(other._loadingText),
      _slider(other._slider),
      _back(other._back),
      _emulateCurves(other._emulateCurves),
      _hiddenSendLog(other._hiddenSendLog) {}

void LoadingUI::Init() {
    if (Label* error = _errorText.Get()) {
        error->GetNode().SetActive(false);
    }
    if (BaseButton* hidden = _hiddenSendLog.Get()) {
        hidden->SetListener([] {
            // The hook is looked up at the moment of the press, so it may be set or cleared after
            // Init().
            if (HiddenPressed) {
                HiddenPressed();
            }
        });
    }
    BaseWindow::Init();
}

LoadingUI& LoadingUI::Open() {
    // A negative length means that no emulation is running; a loader's own progress then stays as
    // it was set.
    _emulateLoading = -1.0f;
    _openedTime = 0.0f;
    if (HiddenPressesReset) {
        HiddenPressesReset();
    }
    BaseWindow::Open();
    return *this;
}

void LoadingUI::Open(float progress) {
    if (IsNotInitialized()) {
        Init();
    }
    Open();
    // Comes after Open() so that the slider already has its value when this call returns.
    UpdateProgress(progress);
}

void LoadingUI::UpdateProgress(float progress) {
    if (Slider* slider = _slider.Get()) {
        slider->SetValue(progress, false);
    }
}

float LoadingUI::Progress() const {
    const Slider* slider = _slider.Get();
    return slider ? slider->Value() : 0.0f;
}

void LoadingUI::SetLoadingText(const std::string& text) {
    if (Label* label = _loadingText.Get()) {
        label->SetText(text);
    }
}

std::string LoadingUI::LoadingText() const {
    const Label* label = _loadingText.Get();
    return label ? label->Text() : std::string();
}

// Without a label the message goes to the log, so the reason for the stop is not lost.
void LoadingUI::ShowError(const std::string& text) {
    Label* error = _errorText.Get();
    if (!error) {
        Debug::LogError("Loading stopped: " + text);
        return;
    }
    error->SetText(text);
    error->GetNode().SetActive(true);
}

std::string LoadingUI::ErrorText() const {
    const Label* label = _errorText.Get();
    return label ? label->Text() : std::string();
}

bool LoadingUI::ErrorShown() const {
    const Label* label = _errorText.Get();
    return label && label->GetNode().ActiveSelf();
}

// Time runs on from _openedTime, which Open() sets to zero; this method does not reset it.
void LoadingUI::EmulateLoading(float seconds) {
    _emulateLoading = seconds;
    if (!_emulateCurves.empty()) {
        const int count = static_cast<int>(_emulateCurves.size());
        // The curve is a look, so it comes from the effects' stream: a fake loading never moves a rule's roll.
        const int picked = PickCurve ? PickCurve(count) : EffectRandom::Range(0, count);
        const std::string& text = _emulateCurves[static_cast<std::size_t>(picked)];
        std::string error;
        const auto curve = Curve::Parse(text, &error);
        if (curve) {
            _emulateCurve = *curve;
        } else {
            // The curve in use stays as it was: the linear default, or the last one that could be
            // read.
            Debug::LogError("LoadingUI: an emulation curve cannot be read: " + error);
        }
    }
    UpdateProgress(0.0f);
}

void LoadingUI::UpdateMe(float deltaTime) {
    if (_emulateLoading <= 0.0f) {
        return;
    }
    _openedTime += deltaTime;
    // With a length of 2 seconds, 0.5 seconds elapsed evaluates the curve at 0.25. Exactly 2
    // seconds still draws the curve's end, and the first update past that closes the window.
    if (_openedTime > _emulateLoading) {
        _emulateLoading = -1.0f;
        Close();
        return;
    }
    UpdateProgress(_emulateCurve.Evaluate(_openedTime / _emulateLoading));
    BaseWindow::UpdateMe(deltaTime);
}

void LoadingUI::OpenError(const std::string& condition, const std::string& stacktrace, LogType type) {
    if (type != LogType::Error && type != LogType::Exception) {
        return;
    }
    Label* error = _errorText.Get();
    // A missing label ends the call here, before ShowError() could write another error to the log.
    if (!error || error->GetNode().ActiveSelf()) {
        return;  // the first error stays readable
    }
    ShowError(fmt::format("{}\n{}\n{}", EnumName(type), condition, stacktrace));
}

void LoadingUI::PlayAnim(GuiAnimType animType, std::function<void()> callback, float delay) {
    if (animType != GuiAnimType::Open) {
        BaseWindow::PlayAnim(animType, std::move(callback), delay);
        return;
    }
    // The loading screen shows at once: it covers the start, before anything could animate.
    GetNode().SetActive(true);
    if (callback) {
        callback();
    }
    // The node is already active and the callback has run, so an empty one is passed here to keep
    // it from running twice.
    ForceAnim(GuiAnimType::Open, {});
}

namespace {

// Registered during static initialization. Clearing the hooks on a reset drops whatever their
// closures had captured.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] {
    LoadingUI::HiddenPressed = nullptr;
    LoadingUI::HiddenPressesReset = nullptr;
});

}  // namespace

}  // namespace vh
