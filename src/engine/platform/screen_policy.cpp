/*
 * Keeps the frame rate and the screen wish in class-wide state; KeepScreenOn also passes its wish
 * to SDL when video is up, while the others change stored values alone.
 */
#include "engine/platform/screen_policy.h"

#include <SDL.h>

#include <algorithm>

namespace vh {

void ScreenPolicy::SetTargetFrameRate(int framesPerSecond) {
    _frameRate = std::max(1, framesPerSecond);
}

void ScreenPolicy::KeepScreenOn(bool on) {
    _keptOn = on;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void ScreenPolicy::Reset() {
    _frameRate = kDefaultFrameRate;
    _keptOn = false;
}

}  // namespace vh
