#pragma once

#include <string>
#include <utility>

namespace vh {

/// The common base of the game's settings assets.
class BaseSettingsAsset {
public:
    virtual ~BaseSettingsAsset() = default;
    virtual void Save() {}
    virtual void Clear() {}

    /// The folder the settings assets are read from ("assets/settings" of the game's content); set at start.
    static void SetSettingsFolder(std::string folder) { _settingsFolder = std::move(folder); }
    [[nodiscard]] static const std::string& SettingsFolder() { return _settingsFolder; }

private:
    static inline std::string _settingsFolder;
};

}  // namespace vh
