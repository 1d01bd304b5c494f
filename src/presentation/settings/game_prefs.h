#pragma once

#include <stdexcept>

#include "engine/platform/preferences.h"

namespace vh {

/// Where the game's preference store is reached from: the application opens it and installs it here for the run,
/// tests install one on a temporary folder.
class GamePrefs final {
public:
    GamePrefs() = delete;

    static void Install(Preferences* preferences) { _current = preferences; }
    [[nodiscard]] static bool Installed() { return _current != nullptr; }

    /// The store; asking before one is installed is a programming error and throws.
    [[nodiscard]] static Preferences& Get() {
        if (!_current) {
            throw std::logic_error("the preference store is used before it is opened");
        }
        return *_current;
    }

private:
    static inline Preferences* _current = nullptr;
};

}  // namespace vh
