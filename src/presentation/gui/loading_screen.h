#pragma once

#include <string>

namespace vh {

/// What the loader asks of the loading screen.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
    virtual void Open(float progress) = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void UpdateProgress(float progress) = 0;
    /// Shows why loading stopped.
    virtual void ShowError(const std::string& text) = 0;
    virtual void Close() = 0;
};

/// What the loader asks of the developer overlay.
class IDevOverlay {
public:
    virtual ~IDevOverlay() = default;
    virtual void SetInfoText(const std::string& text) = 0;
    /// Moves the overlay onto the loading screen.
    virtual void UpdateParent(ILoadingScreen& loadingScreen) = 0;
};

}  // namespace vh
