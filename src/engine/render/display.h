#pragma once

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

/// The window and its renderer. Each frame's Draw step draws every camera into a frame texture and presents it, so
/// a screenshot reads exactly what the window shows, with or without a visible window.
///
/// It asks for an accelerated renderer first (under SDL_VIDEODRIVER=offscreen, Mesa's EGL gives real OpenGL frames
/// headless) and falls back to SDL's software renderer. When there is no video at all, Open still succeeds with
/// no renderer: the frame runs, and pictures come out blank but valid.
class Display final {
public:
    static std::unique_ptr<Display> Open(const DisplayOptions& options);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// Registers the Draw step with the world; the display must outlive the world's frames, or Detach first.
    void Attach(World& world);
    void Detach();

    /// Draws all cameras now and presents.
    void DrawFrame(World& world);
    /// Writes the last drawn frame to a PNG.
    bool Screenshot(const std::string& path);
    /// Waits until the frames drawn so far are really finished, not merely queued: whatever follows (the driver's
    /// first answer, a start-up measurement) then comes after a picture that is on screen. Only the first call
    /// waits; the frames before it overlap the drawing of the next, as a game's frames do.
    void WaitUntilShown();

    /// The frame's size in pixels; follows the window.
    [[nodiscard]] glm::ivec2 Size() const { return _size; }
    void Resize(glm::ivec2 size);
    [[nodiscard]] Renderer& GetRenderer() { return *_renderer; }
    [[nodiscard]] const TextureHandle& Frame() const { return _frame; }
    [[nodiscard]] SDL_Window* Window() const { return _window; }
    /// The SDL renderer's name ("opengl", "software"), or "none".
    [[nodiscard]] std::string RendererName() const;
    /// Dots per inch of the window's display, or 96 when unknown.
    [[nodiscard]] float Dpi() const;

private:
    Display() = default;
    void MakeFrame();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdl = nullptr;
    std::unique_ptr<Renderer> _renderer;
    TextureHandle _frame;
    glm::ivec2 _size{0};
    World* _world = nullptr;
    int _system = 0;
    bool _videoStarted = false;
    bool _shownOnce = false;
};

}  // namespace vh
