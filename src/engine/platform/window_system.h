#pragma once

#include <optional>

struct SDL_Window;

namespace vh {

/// Whether a window manager looks after the window's screen, or nothing when the window system cannot be asked.
/// Without one, nothing answers a full-screen request: the window keeps the size it was made with, while SDL
/// takes it for the size of the screen.
[[nodiscard]] std::optional<bool> WindowManagerRuns(SDL_Window* window);

}  // namespace vh
