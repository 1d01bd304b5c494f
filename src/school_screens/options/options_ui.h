#pragma once

#include <functional>
#include <string>

#include "balance/localization/language.h"
#include "base/ref.h"
#include "base/signal.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_window.h"
#include "presentation/settings/options_events.h"

namespace vh {

/// The school's options window: the player's name, music and sound volume sliders with their mute switches, the
/// choice between the two interface languages, the application version, a hidden developer button and, in
/// developer builds, extra developer buttons. It changes nothing itself but the player's name: every other choice
/// goes out through the options events, which the player's options and the school listen to.
class OptionsUI final : public ComponentOf<OptionsUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "OptionsUI";

    OptionsUI() = default;
    OptionsUI(const OptionsUI& other);

    /// The options events, under the screen's own names.
    static inline Signal<bool>& MusicMuteChanged = OptionsEvents::MusicMuteChanged;
    static inline Signal<bool>& SoundMuteChanged = OptionsEvents::SoundMuteChanged;
    static inline Signal<float>& MusicVolumeChanged = OptionsEvents::MusicVolumeChanged;
    static inline Signal<float>& SoundVolumeChanged = OptionsEvents::SoundVolumeChanged;
    static inline Signal<Language>& LanguageChanged = OptionsEvents::LanguageChanged;
    /// Raised at the end of every options screen's Init.
    static inline Signal<>& InitializedEvent = OptionsEvents::Initialized;

    /// The application's version string, shown behind the "app_version" text; set by the application.
    static inline std::string AppVersion;
    /// What the hidden button's presses reach (the developer tools); set by the application.
    static inline std::function<void()> HiddenPressed;
    static inline std::function<void()> HiddenPressesReset;
    /// Suspends (true) or resumes the developer keyboard shortcuts while the window is open; set by the
    /// application.
    static inline std::function<void(bool)> SuspendShortcuts;

    /// Closes the options window when one is open; makes none.
    static void CloseIfOpened();

    void Init() override;
    OptionsUI& Open() override;
    void Close() override;
    void UpdateLocalization() override;

    /// "en" or "ru", as the language toggles give them; any other code does nothing.
    void SetToggle(const std::string& code);
    /// While the window is open: announces the language, marks it, and reopens the window so that every text is
    /// drawn again.
    void SetLanguage(Language language);
    /// Shows the tick of exactly that language.
    void SetTick(Language language);
    /// The name as the field shows it while not edited: the stored name, cut to its first 10 characters and "..."
    /// when it is longer; nothing changes for an empty name.
    void NameFormat();
    /// The field is being edited: it shows the whole stored name with the caret at its end.
    void OnSelectInput(const std::string& text);
    /// The edit ended: the typed text becomes the player's name, and the HUD shows it.
    void EndEdit(const std::string& input);
    [[nodiscard]] InputField* NameField() const { return _nameInputField.Get(); }

    /// How many characters of the name the field shows while it is not edited.
    static constexpr std::size_t kShownNameLength = 10;

    /// Shows the developer buttons and adds one; its press closes the window, then runs `callback`.
    OptionsUI& AddDevBtn(const std::string& text, std::function<void()> callback);

    [[nodiscard]] Slider* MusicSlider() const { return _sliderMusic.Get(); }
    [[nodiscard]] Slider* SoundSlider() const { return _sliderSound.Get(); }
    [[nodiscard]] Toggle* MusicMuteToggle() const { return _toggleMusicMute.Get(); }
    [[nodiscard]] Toggle* SoundMuteToggle() const { return _toggleSoundMute.Get(); }

private:
    void Show(const Ref<Label>& label, std::string_view token) const;
    void EndEditName();

    Ref<Slider> _sliderMusic;
    Ref<Slider> _sliderSound;
    Ref<Toggle> _toggleMusicMute;
    Ref<Toggle> _toggleSoundMute;
    Ref<BaseButton> _toggleRu;
    Ref<BaseButton> _toggleEng;
    Ref<Node> _tickRu;
    Ref<Node> _tickEng;
    Ref<Label> _title;
    Ref<Label> _musicCaption;
    Ref<Label> _soundCaption;
    Ref<Label> _musicMuteCaption;
    Ref<Label> _soundMuteCaption;
    Ref<Label> _languageCaption;
    Ref<Label> _appVersion;
    Ref<Node> _devButtonsContainer;
    Ref<BaseButton> _devButton;
    Ref<BaseButton> _hiddenSendLog;
    Ref<InputField> _nameInputField;
    Ref<Label> _nameMenuLocal;
    VH_FIELDS_DERIVED(OptionsUI, BaseWindow, _sliderMusic, _sliderSound, _toggleMusicMute, _toggleSoundMute, _toggleRu,
                      _toggleEng, _tickRu, _tickEng, _title, _musicCaption, _soundCaption, _musicMuteCaption,
                      _soundMuteCaption, _languageCaption, _appVersion, _devButtonsContainer, _devButton,
                      _hiddenSendLog, _nameInputField, _nameMenuLocal);
};

}  // namespace vh
