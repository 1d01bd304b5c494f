#include "engine/render/display.h"

#include <SDL.h>

#include "base/logging/log.h"
#include "engine/platform/window_system.h"
#include "engine/scene/world.h"

namespace vh {
namespace {

/// A full-screen request that nothing answers (an X display without a window manager) leaves the window at its
/// first size while SDL lays out for the screen's; a plain window over the whole screen is what was asked.
void CoverScreenIfUnmanaged(SDL_Window* window) {
    if (WindowManagerRuns(window).value_or(true)) {
        return;
    }
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) {
        return;
    }
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowPosition(window, screen.x, screen.y);
    SDL_SetWindowSize(window, screen.w, screen.h);
    Log::Info("no window manager: covering the {}x{} screen with a window", screen.w, screen.h);
}

/// The window's drawable size in pixels, as SDL's renderer draws it.
glm::ivec2 PixelSize(SDL_Window* window) {
    glm::ivec2 pixels{0};
    SDL_GetWindowSizeInPixels(window, &pixels.x, &pixels.y);
    return pixels;
}

}  // namespace

std::unique_ptr<Display> Display::Open(const DisplayOptions& options,
                                       const std::function<void()>& whileRendererStarts) {
    std::unique_ptr<Display> display(new Display());
    bool started = false;
    auto startBeside = [&] {
        if (!started && whileRendererStarts) {
            whileRendererStarts();
        }
        started = true;
    };
    display->_size = options.size;
    // Sprites are scaled, so sample between texels; nearest sampling shimmers.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning("no video ({}): drawing nothing", SDL_GetError());
    } else {
        display->_videoStarted = true;
        Uint32 flags = options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
        if (options.resizable) {
            flags |= SDL_WINDOW_RESIZABLE;
        }
        if (options.fullscreen) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        }
        // A GL window loads the GL library as it opens, rather than inside the renderer's start.
        display->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            options.size.x, options.size.y, flags | SDL_WINDOW_OPENGL);
        if (!display->_window) {
            display->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags);
        }
        if (!display->_window) {
            Log::Warning("no window ({}): drawing nothing", SDL_GetError());
        } else {
            if (options.fullscreen) {
                CoverScreenIfUnmanaged(display->_window);
            }
            // Lay out for the pixels the window really has: a full-screen window's, a dense display's.
            if (const glm::ivec2 pixels = PixelSize(display->_window); pixels.x > 0 && pixels.y > 0) {
                display->_size = pixels;
            }
            startBeside();
            display->_sdl =
                SDL_CreateRenderer(display->_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
            if (!display->_sdl) {
                display->_sdl =
                    SDL_CreateRenderer(display->_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
            }
            if (!display->_sdl) {
                Log::Warning("no renderer ({}): drawing nothing", SDL_GetError());
            }
        }
    }
    startBeside();
    if (display->RendererName().starts_with("opengl")) {
        // A window's buffer swap hands the frame to the GL driver; an offscreen surface's does nothing, and its
        // frame would wait for the next frame's first call to be drawn at all.
        display->_glFlush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    }
    display->_renderer = std::make_unique<Renderer>(display->_sdl);
    display->MakeFrame();
    return display;
}

Display::~Display() {
    Detach();
    if (_frame) {
        _frame->ReleaseNative();
    }
    if (_sdl) {
        // Atlas pages outlive the display; their GPU copies die with the renderer, so drop them first.
        Texture::ReleaseAllFor(_sdl);
        SDL_DestroyRenderer(_sdl);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    if (_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Display::MakeFrame() {
    if (_frame) {
        _frame->ReleaseNative();
    }
    _shot.reset();
    if (OutputIsFrameSize()) {
        // Drawing straight into the window saves a full-screen copy a frame, and the wait for the texture's
        // drawing to finish before it is copied.
        _frame = Texture::Screen(_size.x, _size.y);
    } else {
        _frame = Texture::CreateTarget("frame", _size.x, _size.y);
    }
    _renderer->ForgetLastFrame();
}

void Display::Invalidate() {
    _renderer->ForgetLastFrame();
}

bool Display::OutputIsFrameSize() const {
    int width = 0;
    int height = 0;
    return _sdl && SDL_GetRendererOutputSize(_sdl, &width, &height) == 0 && width == _size.x && height == _size.y;
}

void Display::Resize(glm::ivec2 size) {
    if (size == _size || size.x <= 0 || size.y <= 0) {
        return;
    }
    _size = size;
    if (_window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
        SDL_SetWindowSize(_window, size.x, size.y);
    }
    MakeFrame();
}

void Display::FollowWindow() {
    if (!_window) {
        return;
    }
    const glm::ivec2 pixels = PixelSize(_window);
    if (pixels.x > 0 && pixels.y > 0 && pixels != _size) {
        _size = pixels;
        MakeFrame();
    } else if (!_frame->IsScreen() && OutputIsFrameSize()) {
        MakeFrame();  // a resized window whose pixels have caught up with it
    }
}

void Display::Attach(World& world) {
    Detach();
    _world = &world;
    _system = world.AddSystem(FrameStep::Draw, [this](const FrameTime&) { DrawFrame(*_world); });
}

void Display::Detach() {
    if (_world) {
        _world->RemoveSystem(_system);
    }
    _world = nullptr;
    _system = 0;
}

void Display::DrawFrame(World& world) {
    FollowWindow();
    // Until a scene brings something to show, the window waits for its first real picture rather than spend a
    // frame on a black one.
    // A frame that would draw just what the window shows already is not drawn again: a still screen costs its
    // frame's gathering and nothing of the GL driver's.
    if (!_renderer->DrawFrame(world, _frame, {.blank = !_drawnOnce, .unchanged = true})) {
        if (_drawnOnce) {
            ++_framesKept;
        }
        return;
    }
    ++_framesDrawn;
    _drawnOnce = true;
    if (!_sdl) {
        return;
    }
    SDL_SetRenderTarget(_sdl, nullptr);
    SDL_RenderSetClipRect(_sdl, nullptr);
    if (SDL_Texture* frame = _frame->Native(_sdl)) {  // none when the frame was drawn on the screen
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(frame, SDL_ScaleModeLinear);
        SDL_RenderCopy(_sdl, frame, nullptr, nullptr);
    }
    SDL_RenderPresent(_sdl);
    if (_glFlush) {
        _glFlush();  // drawing starts now, beside the next frame's update
    }
}

void Display::WaitUntilShown() {
    if (_shownOnce || !_drawnOnce || !_sdl) {
        return;
    }
    // Reading one pixel back waits for everything drawn before it.
    _shownOnce = true;
    uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(_sdl, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

Image Display::ReadFrame(World& world) {
    // What a window shows cannot be read back once it is presented, so the frame is drawn again: between frames
    // nothing moves, and the picture is the one on screen.
    if (!_drawnOnce) {
        // The black of a window that has shown nothing yet.
        Image black{_size.x, _size.y, std::vector<uint8_t>(static_cast<std::size_t>(_size.x * _size.y) * 4, 0)};
        for (std::size_t i = 3; i < black.rgba.size(); i += 4) {
            black.rgba[i] = 255;
        }
        return black;
    }
    if (!_shot || _shot->Width() != _size.x || _shot->Height() != _size.y) {
        _shot = Texture::CreateTarget("shot", _size.x, _size.y);
    }
    _renderer->DrawFrame(world, _shot);
    return _renderer->ReadBack(_shot);
}

bool Display::Screenshot(const std::string& path) {
    if (!_world) {
        return false;
    }
    Image image = ReadFrame(*_world);
    // The frame is opaque on screen whatever alpha the drawing left in it.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    return WritePng(path, image);
}

std::string Display::RendererName() const {
    SDL_RendererInfo info;
    if (!_sdl || SDL_GetRendererInfo(_sdl, &info) != 0) {
        return "none";
    }
    return info.name;
}

float Display::Dpi() const {
    float dpi = 0.0f;
    if (_window && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), nullptr, &dpi, nullptr) == 0 && dpi > 0.0f) {
        return dpi;
    }
    return 96.0f;
}

}  // namespace vh
