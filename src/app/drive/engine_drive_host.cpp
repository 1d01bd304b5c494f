/*
 * Carries driver commands to a running EngineRuntime and reads its state back for `look`. The
 * input commands hand their events to the runtime's input and run no frame themselves; RunFrames
 * does that. The driver measures y from the top of the screen and the engine from the bottom, so
 * positions and rectangles are flipped on the way in and on the way out. The display may be
 * absent: waits are then skipped and a shot is refused with a reason.
 */
#include "app/drive/engine_drive_host.h"

#include <SDL.h>

#include "engine/app/engine_runtime.h"
#include "engine/audio/audio.h"
#include "base/logging/error_sink.h"
#include "engine/input/input_collector.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_look.h"
#include "engine/ui/ui_system.h"

namespace vh {
namespace {

/// An SDL key by the names the driver takes ("Return", "F9", "Left Shift", "S"); SDLK_UNKNOWN when none.
SDL_Keycode KeyByName(const std::string& name) {
    return SDL_GetKeyFromName(name.c_str());
}

}  // namespace

EngineDriveHost::EngineDriveHost(EngineRuntime& runtime) : _runtime(runtime) {
    if (Display* display = _runtime.GetDisplay()) {
        display->WaitUntilShown();
    }
}

// Asked of the runtime at each call, not cached, so flips after a Resize use the size the runtime
// then reports.
float EngineDriveHost::Height() const {
    return static_cast<float>(_runtime.ScreenSize().y);
}

// A negative count runs as 0; cast to uint64_t unclamped, -1 would become an enormous number of
// frames.
void EngineDriveHost::RunFrames(int frames) {
    _runtime.RunFrames(static_cast<uint64_t>(std::max(0, frames)));
    if (Display* display = _runtime.GetDisplay(); display && frames > 0) {
        display->WaitUntilShown();  // the first answer after frames comes after a picture on screen
    }
}

void EngineDriveHost::FingerDown(int finger, float x, float y) {
    _runtime.Input().TouchDown(finger, InputCollector::FromTopLeft({x, y}, Height()));
}

void EngineDriveHost::FingerMove(int finger, float x, float y) {
    _runtime.Input().TouchMove(finger, InputCollector::FromTopLeft({x, y}, Height()));
}

void EngineDriveHost::FingerUp(int finger) {
    _runtime.Input().TouchUp(finger);
}

void EngineDriveHost::Wheel(int steps) {
    _runtime.Input().MouseWheel(static_cast<float>(steps));
}

// False means the name is no SDL key, and then no input is sent.
bool EngineDriveHost::KeyTap(const std::string& name) {
    const SDL_Keycode key = KeyByName(name);
    if (key == SDLK_UNKNOWN) {
        return false;
    }
    // The release waits for the next frame, so the press is seen.
    _runtime.Input().KeyDown(key);
    _runtime.Input().KeyUp(key);
    return true;
}

// Sends the press alone, so the key can be held over several RunFrames until KeyRelease names it
// again.
bool EngineDriveHost::KeyPress(const std::string& name) {
    const SDL_Keycode key = KeyByName(name);
    if (key == SDLK_UNKNOWN) {
        return false;
    }
    _runtime.Input().KeyDown(key);
    return true;
}

bool EngineDriveHost::KeyRelease(const std::string& name) {
    const SDL_Keycode key = KeyByName(name);
    if (key == SDLK_UNKNOWN) {
        return false;
    }
    _runtime.Input().KeyUp(key);
    return true;
}

void EngineDriveHost::Text(const std::string& text) {
    _runtime.Input().TypeText(text);
}

void EngineDriveHost::Resize(int width, int height) {
    _runtime.Resize({width, height});
}

void EngineDriveHost::SafeArea(float x, float y, float width, float height) {
    // The engine wants the bottom-left corner. On a screen 1000 high, an area with y 100 and
    // height 850 ends 950 from the top, so its corner is at 1000 - 950 = 50.
    _runtime.SetSafeArea({x, Height() - (y + height)}, {width, height});
}

void EngineDriveHost::Away(double seconds) {
    _runtime.Away(seconds);
}

// An empty answer means success; any other text is the reason for the failure.
std::string EngineDriveHost::Shot(const std::string& path) {
    Display* display = _runtime.GetDisplay();
    if (!display) {
        return "there is no display to draw a shot";
    }
    if (!display->Screenshot(path)) {
        return "the shot could not be written to " + path;
    }
    return {};
}

LookReport EngineDriveHost::Look() {
    LookReport look;
    World& world = _runtime.GetWorld();
    const float height = Height();
    // The top edge, max.y, becomes the driver's y: on a screen 1000 high, a rect from y 100 to 150
    // is reported at 850 with height 50.
    auto flip = [height](const UiRect& rect) {
        return DriveRect{rect.min.x, height - rect.max.y, rect.Width(), rect.Height()};
    };
    if (const UiSystem* ui = UiSystem::Of(world)) {
        for (const ReachableControl& control : ReachableControls(*ui)) {
            look.buttons.push_back({control.path, flip(control.rect)});
        }
        for (const VisibleLabel& label : VisibleLabels(*ui)) {
            look.labels.push_back({label.path, label.text, flip(label.rect), label.overflow});
        }
    }
    look.objects = world.NodeCount();
    const FrameTime& time = world.Time();
    look.time = {time.timeScale, time.time, time.realTime, time.frame};
    // The first perspective camera found is reported; with none, look.camera keeps its initial
    // value.
    for (Camera* camera : world.FindObjectsOfType<Camera>()) {
        if (!camera->Orthographic()) {  // the world camera shown, not a UI camera
            const glm::vec3 position = camera->GetNode().WorldPosition();
            look.camera = {position.x, position.y, position.z, camera->FieldOfView()};
            break;
        }
    }
    const MusicState music = _runtime.GetAudio().Music();
    look.audio.music = music.clip;
    look.audio.looping = music.looping;
    look.audio.volume = music.volume;
    look.audio.sounds = _runtime.GetAudio().TakeStarted();
    OutsideCalls calls = _runtime.Calls().Take();
    look.opened.links = std::move(calls.links);
    look.opened.shares = std::move(calls.shares);
    look.opened.purchases = std::move(calls.purchases);
    look.opened.ads = std::move(calls.ads);
    look.errors = _runtime.Errors().Take();
    // Must stay last: an override may replace what is filled above, as GameDriveHost does with the
    // camera and the errors.
    LookAtGame(look);
    return look;
}

void EngineDriveHost::Quit() {
    _runtime.Quit();
    _runtime.RunFrames(1);  // The quit is delivered in the next frame, as a closed window's is.
    // Flushed after the quit frame, so preferences set during that frame are included.
    _runtime.Prefs().Flush();
}

}  // namespace vh
