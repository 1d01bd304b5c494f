#pragma once

#include "balance/localization/language.h"
#include "base/signal.h"

namespace vh {

/// The options screen's changes, raised by its controls. They live apart from the screen so that the player's
/// options can listen without knowing it.
struct OptionsEvents final {
    static inline Signal<bool> MusicMuteChanged;
    static inline Signal<bool> SoundMuteChanged;
    static inline Signal<float> MusicVolumeChanged;
    static inline Signal<float> SoundVolumeChanged;
    static inline Signal<Language> LanguageChanged;
    /// Raised when an options screen has initialised (the developer tools add their buttons then).
    static inline Signal<> Initialized;
};

}  // namespace vh
