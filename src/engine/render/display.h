#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace vh {

class World;

struct DisplayOptions {
    std::string title = "Varnhold";
    glm::ivec2 size{1280, 720};
    bool visible = true;  ///< false: a hidden window, for the driver and tests
    bool resizable = true;
    bool fullscreen = false;
};

/// The window and its renderer. Each frame's Draw step draws every camera straight into the window and presents
/// it; only a window whose pixels differ in size from its frame draws into a frame texture first and scales that
/// copy. A screenshot draws the same frame into a texture of its own and reads that back, with or without a
/// visible window.
///
/// It asks for an accelerated renderer first (under SDL_VIDEODRIVER=offscreen, Mesa's EGL gives real OpenGL frames
/// headless) and falls back to SDL's software renderer. When there is no video at all, Open still succeeds with
/// no renderer: the frame runs, and pictures come out blank but valid.
class Display final {
public:
    /// `whileRendererStarts` runs once, when the window and its GL library are loaded and before the renderer
    /// starts (or at once when there is no video): start-up work begun there overlaps the GL driver's own start
    /// rather than the loading of its libraries, which other threads' work slows.
    static std::unique_ptr<Display> Open(const DisplayOptions& options,
                                         const std::function<void()>& whileRendererStarts = {});
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// Registers the Draw step with the world; the display must outlive the world's frames, or Detach first.
    void Attach(World& world);
    void Detach();

    /// Draws all cameras now and presents. Frames before the first that has anything to show draw nothing, and so
    /// does a frame that would draw exactly what the last one drew: the window keeps showing it.
    void DrawFrame(World& world);
    /// The world's frame as it stands, drawn into a texture and read back (black before anything has been shown).
    [[nodiscard]] Image ReadFrame(World& world);
    /// Writes the attached world's frame to a PNG, opaque.
    bool Screenshot(const std::string& path);
    /// Waits until the frames drawn so far are really finished, not merely queued: whatever follows (the driver's
    /// first answer, a start-up measurement) then comes after a picture that is on screen. Only the first call
    /// after a frame has been drawn waits; the frames before it overlap the drawing of the next, as a game's
    /// frames do.
    void WaitUntilShown();

    /// Makes the next frame draw whatever it holds: the window system lost what it showed (exposed, restored).
    void Invalidate();
    /// Frames drawn and presented, and frames left undrawn because nothing in them had changed.
    [[nodiscard]] uint64_t FramesDrawn() const { return _framesDrawn; }
    [[nodiscard]] uint64_t FramesKept() const { return _framesKept; }

    /// The frame's size in pixels; follows the window.
    [[nodiscard]] glm::ivec2 Size() const { return _size; }
    void Resize(glm::ivec2 size);
    /// Takes the size in pixels the window has now (after the player or the window system resized it).
    void FollowWindow();
    [[nodiscard]] Renderer& GetRenderer() { return *_renderer; }
    [[nodiscard]] SDL_Window* Window() const { return _window; }
    /// The SDL renderer's name ("opengl", "software"), or "none".
    [[nodiscard]] std::string RendererName() const;
    /// Dots per inch of the window's display, or 96 when unknown.
    [[nodiscard]] float Dpi() const;

private:
    Display() = default;
    void MakeFrame();
    [[nodiscard]] bool OutputIsFrameSize() const;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdl = nullptr;
    std::unique_ptr<Renderer> _renderer;
    TextureHandle _frame;  // the screen itself, or a texture copied to it
    TextureHandle _shot;   // what ReadFrame draws into
    glm::ivec2 _size{0};
    World* _world = nullptr;
    int _system = 0;
    bool _videoStarted = false;
    void (*_glFlush)() = nullptr;
    bool _drawnOnce = false;
    uint64_t _framesDrawn = 0;
    uint64_t _framesKept = 0;
    bool _shownOnce = false;
};

}  // namespace vh
