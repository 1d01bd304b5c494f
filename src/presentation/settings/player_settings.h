#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "balance/localization/language.h"
#include "base/signal.h"

namespace vh {

/// The player's own choices: music and sound volumes, their mute switches and the language. They are kept as JSON
/// under one preference key, written in full at every change and never before the first.
class PlayerSettings final {
public:
    static constexpr std::string_view PREFS_KEY = "PlayerSettings";

    /// Raised after every change of a volume or a mute switch, once the change is saved.
    static inline Signal<> SoundSettingsChanged;

    /// The loaded options; loads them on first use.
    [[nodiscard]] static PlayerSettings& Instance();
    /// Reads the options from the preference store (the defaults when the key is absent or its text is damaged) and
    /// listens to the options screen, once per run.
    static void Load();
    /// Writes the options under PREFS_KEY and flushes the store.
    static void Save();

    /// The language of a device whose system language is this two-letter code: Ru for "ru", else En.
    static void SetSystemLanguage(std::string_view code);
    [[nodiscard]] static vh::Language SystemLanguage() { return _systemLanguage; }

    /// Forgets the loaded options and the subscriptions, for a new run.
    static void Reset();

    [[nodiscard]] float VolumeMusic() const { return _volumeMusic; }
    [[nodiscard]] float VolumeSound() const { return _volumeSound; }
    [[nodiscard]] bool IsMuteMusic() const { return _isMuteMusic; }
    [[nodiscard]] bool IsMuteSound() const { return _isMuteSound; }
    [[nodiscard]] vh::Language Language() const { return _language; }

    /// The stored form: the five members in order, numbers in their shortest form.
    [[nodiscard]] std::string ToJson() const;
    /// Reads a stored text over the defaults. False, leaving the defaults, when the text is not such an object.
    bool FromJson(const std::string& text);

private:
    static void OnSoundChanged();

    float _volumeMusic = 1.0f;
    float _volumeSound = 1.0f;
    bool _isMuteMusic = false;
    bool _isMuteSound = false;
    vh::Language _language = _systemLanguage;

    static inline std::unique_ptr<PlayerSettings> _instance;
    static inline bool _callbacksInitialized = false;
    static inline vh::Language _systemLanguage = vh::Language::En;
};

}  // namespace vh
