/*
 * Keeps one lazily loaded options object in step with the options screen and the preference store.
 * Load reads the stored JSON and subscribes to the OptionsEvents signals; each handler changes the
 * object and saves it, and the sound handlers then raise SoundSettingsChanged so that listeners
 * can reread the values. A store must be installed in GamePrefs before the first use.
 */
#include "presentation/settings/player_settings.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/logging/debug.h"
#include "base/static_reset.h"
#include "presentation/settings/game_prefs.h"
#include "presentation/settings/options_events.h"

namespace vh {
namespace {

float ClampVolume(float volume) {
    return std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

PlayerSettings& PlayerSettings::Instance() {
    if (!_instance) {
        Load();
    }
    return *_instance;
}

void PlayerSettings::Load() {
    auto settings = std::make_unique<PlayerSettings>();
    Preferences& prefs = GamePrefs::Get();
    if (prefs.Has(PREFS_KEY) && !settings->FromJson(prefs.GetText(PREFS_KEY))) {
        // The damaged text stays as it is until the player changes something.
        Debug::LogWarning("PlayerSettings could not be read; the defaults are used");
    }
    _instance = std::move(settings);

    // A repeated Load only replaces the object. The handlers look up Instance() at each call, so
    // the existing subscriptions reach the new object and none is added twice.
    if (_callbacksInitialized) {
        return;
    }
    _callbacksInitialized = true;
    OptionsEvents::MusicMuteChanged.Connect([](bool mute) {
        Instance()._isMuteMusic = mute;
        OnSoundChanged();
    });
    OptionsEvents::SoundMuteChanged.Connect([](bool mute) {
        Instance()._isMuteSound = mute;
        OnSoundChanged();
    });
    OptionsEvents::MusicVolumeChanged.Connect([](float volume) {
        Instance()._volumeMusic = ClampVolume(volume);
        OnSoundChanged();
    });
    OptionsEvents::SoundVolumeChanged.Connect([](float volume) {
        Instance()._volumeSound = ClampVolume(volume);
        OnSoundChanged();
    });
    OptionsEvents::LanguageChanged.Connect([](vh::Language language) {
        Instance()._language = (language == Language::Ru || language == Language::En) ? language : _systemLanguage;
        Save();
    });
}

void PlayerSettings::Save() {
    Preferences& prefs = GamePrefs::Get();
    prefs.SetText(PREFS_KEY, Instance().ToJson());
    prefs.Flush();
}

void PlayerSettings::OnSoundChanged() {
    Save();
    SoundSettingsChanged();
}

void PlayerSettings::SetSystemLanguage(std::string_view code) {
    _systemLanguage = (code == "ru" || code == "RU" || code == "Ru") ? Language::Ru : Language::En;
}

void PlayerSettings::Reset() {
    _instance.reset();
    // The signals are static and outlive the object, so the flag and the subscriptions must be
    // cleared together. With the handlers left in place, the next Load would add a second set and
    // every change would be saved twice.
    _callbacksInitialized = false;
    OptionsEvents::MusicMuteChanged.DisconnectAll();
    OptionsEvents::SoundMuteChanged.DisconnectAll();
    OptionsEvents::MusicVolumeChanged.DisconnectAll();
    OptionsEvents::SoundVolumeChanged.DisconnectAll();
    OptionsEvents::LanguageChanged.DisconnectAll();
    SoundSettingsChanged.DisconnectAll();
}

std::string PlayerSettings::ToJson() const {
    // Written by hand: the stored form keeps whole numbers without a fraction ("1", not "1.0").
    return fmt::format(R"({{"_volumeMusic":{},"_volumeSound":{},"_isMuteMusic":{},"_isMuteSound":{},"_language":{}}})",
                       _volumeMusic, _volumeSound, _isMuteMusic, _isMuteSound, static_cast<int>(_language));
}

bool PlayerSettings::FromJson(const std::string& text) {
    // The last argument turns exceptions off: damaged text gives a discarded value instead of a
    // throw.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return false;
    }
    // Values are gathered in a separate object and copied over this one only at the end, so a
    // failure half-way changes nothing.
    PlayerSettings read;
    read._language = _systemLanguage;
    // A missing key keeps the default and counts as success, while a value of the wrong type, such
    // as "0.5" in quotes, fails the whole read.
    const auto number = [&](const char* key, float& out) {
        const auto it = json.find(key);
        if (it == json.end()) {
            return true;
        }
        if (!it->is_number()) {
            return false;
        }
        out = ClampVolume(it->get<float>());
        return true;
    };
    const auto flag = [&](const char* key, bool& out) {
        const auto it = json.find(key);
        if (it == json.end()) {
            return true;
        }
        if (!it->is_boolean()) {
            return false;
        }
        out = it->get<bool>();
        return true;
    };
    if (!number("_volumeMusic", read._volumeMusic) || !number("_volumeSound", read._volumeSound) ||
        !flag("_isMuteMusic", read._isMuteMusic) || !flag("_isMuteSound", read._isMuteSound)) {
        return false;
    }
    if (const auto it = json.find("_language"); it != json.end()) {
        if (!it->is_number()) {
            return false;
        }
        // Compared as a double, so that 0.5 is not cut down to 0 and taken for Ru.
        const double value = it->get<double>();
        // Only the two languages there are: anything else falls back to the device's.
        read._language = value == 0.0 ? Language::Ru : value == 1.0 ? Language::En : _systemLanguage;
    }
    *this = read;
    return true;
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { PlayerSettings::Reset(); });

}  // namespace

}  // namespace vh
