#pragma once

namespace vh {

/// The common base of the game's settings assets.
class BaseSettingsAsset {
public:
    virtual ~BaseSettingsAsset() = default;
    virtual void Save() {}
    virtual void Clear() {}
};

}  // namespace vh
