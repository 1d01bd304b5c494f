#pragma once

#include <string>

#include "app/drive/drive_host.h"

namespace vh {

class EngineRuntime;

/// The driver's commands carried out on a running engine: input injected into the frame's input state, frames at
/// the fixed step, and `look` read from the world, the UI, the sound and the outside calls.
class EngineDriveHost : public DriveHost {
public:
    /// The runtime has drawn its first frame; nothing is answered before that picture is on screen.
    explicit EngineDriveHost(EngineRuntime& runtime);

    void RunFrames(int frames) override;
    void FingerDown(int finger, float x, float y) override;
    void FingerMove(int finger, float x, float y) override;
    void FingerUp(int finger) override;
    void Wheel(int steps) override;
    bool KeyTap(const std::string& name) override;
    bool KeyPress(const std::string& name) override;
    bool KeyRelease(const std::string& name) override;
    void Text(const std::string& text) override;
    void Resize(int width, int height) override;
    void SafeArea(float x, float y, float width, float height) override;
    void Away(double seconds) override;
    std::string Shot(const std::string& path) override;
    LookReport Look() override;
    void Quit() override;

protected:
    /// Called after the engine's part of `look` is filled; a game adds its own members (screens, rooms, units,
    /// fighters, hint) and its own error lines.
    virtual void LookAtGame(LookReport& /*look*/) {}
    [[nodiscard]] EngineRuntime& Runtime() { return _runtime; }

private:
    [[nodiscard]] float Height() const;

    EngineRuntime& _runtime;
};

}  // namespace vh
