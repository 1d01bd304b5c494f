#include "engine/render/display.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace vh {

std::unique_ptr<Display> Display::Open(const DisplayOptions& options) {
    std::unique_ptr<Display> display(new Display());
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
        display->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            options.size.x, options.size.y, flags);
        if (!display->_window) {
            Log::Warning("no window ({}): drawing nothing", SDL_GetError());
        } else {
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
    _frame = Texture::CreateTarget("frame", _size.x, _size.y);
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
    if (_window) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(_window, &w, &h);
        if (w > 0 && h > 0 && (w != _size.x || h != _size.y)) {
            _size = {w, h};
            MakeFrame();
        }
    }
    _renderer->DrawFrame(world, _frame);
    if (!_sdl) {
        return;
    }
    SDL_SetRenderTarget(_sdl, nullptr);
    SDL_RenderSetClipRect(_sdl, nullptr);
    if (SDL_Texture* frame = _frame->Native(_sdl)) {
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        // A copy pixel for pixel needs no filtering, which would only cost a software rasteriser time.
        int outputWidth = 0;
        int outputHeight = 0;
        SDL_GetRendererOutputSize(_sdl, &outputWidth, &outputHeight);
        const bool exact = outputWidth == _size.x && outputHeight == _size.y;
        SDL_SetTextureScaleMode(frame, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderCopy(_sdl, frame, nullptr, nullptr);
    }
    SDL_RenderPresent(_sdl);
}

void Display::WaitUntilShown() {
    if (_shownOnce || !_sdl) {
        return;
    }
    // Reading one pixel back waits for everything drawn before it.
    _shownOnce = true;
    uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(_sdl, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

bool Display::Screenshot(const std::string& path) {
    Image image = _renderer->ReadBack(_frame);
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
