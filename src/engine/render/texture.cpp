/*
 * Keeps a picture's pixels on the CPU and makes its GPU copy on demand. Deferred pixels pass from
 * a source, perhaps through a worker's pending read, into the pixel buffer, and Realize finishes
 * that step for whoever needs them. Native creates the copy for one renderer and later sends only
 * the rows marked as changed. Content stamps tell when cached answers are out of date, and a
 * shared set of uploaded textures lets a renderer's copies be dropped together.
 */
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "base/logging/log.h"

namespace vh {
namespace {

// The textures that hold a GPU copy, so that a renderer going away can take its copies back first.
std::unordered_set<const Texture*>& Uploaded() {
    static std::unordered_set<const Texture*> uploaded;
    return uploaded;
}

// Stamps are handed out from one counter for the whole program: atlas pages are made on a worker thread.
std::atomic<uint64_t> gStamps{0};

}  // namespace

void Texture::Touch() const {
    // The increment comes first, so the lowest stamp is 1 and an opacity stamp of 0 means not
    // worked out yet.
    _stamp = ++gStamps;
}

/// A pixel read running on a worker thread.
struct Texture::PendingRead {
    std::future<std::optional<std::vector<uint8_t>>> pixels;
};

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : _name(std::move(name)), _width(width), _height(height), _pixels(std::move(rgba)) {
    Touch();
    if (_pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("texture '{}': {} bytes for {}x{} pixels", _name, _pixels.size(), width, height);
        // Transparent pixels of the right size take the place of bad data, so that code indexing
        // by width and height stays within the buffer.
        _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    }
}

Texture::Texture(std::string name, int width, int height, bool target)
    : _name(std::move(name)), _width(width), _height(height), _target(target) {
    Touch();
}

std::shared_ptr<Texture> Texture::Deferred(std::string name, int width, int height, PixelSource load) {
    auto texture = std::shared_ptr<Texture>(new Texture(std::move(name), width, height, false));
    texture->_source = std::move(load);
    return texture;
}

void Texture::Prefetch() const {
    if (!_source || _pending) {
        return;
    }
    // The image loader sets itself up on first use; do that here, once, rather than from two workers at a time.
    static std::once_flag imageLoader;
    std::call_once(imageLoader, [] { IMG_Init(IMG_INIT_PNG); });
    _pending = std::make_shared<PendingRead>();
    // A future from std::async waits in its destructor, so dropping a texture in the middle of a
    // read blocks until the worker is done.
    _pending->pixels = std::async(std::launch::async, std::move(_source));
    _source = nullptr;
}

// Brings deferred pixels in, waiting for a running read or else calling the source on this thread.
// Does nothing once they are in, so readers call it freely. The stamp stays as it is, since the
// pictured content is not new.
void Texture::Realize() const {
    std::optional<std::vector<uint8_t>> pixels;
    if (_pending) {
        pixels = _pending->pixels.get();
        _pending.reset();
    } else if (_source) {
        PixelSource source = std::move(_source);
        // Cleared before the call, so a source runs once and a failed read is not tried again; the
        // texture stays transparent instead.
        _source = nullptr;
        pixels = source();
    } else {
        return;
    }
    const std::size_t expected = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4;
    if (!pixels || pixels->size() != expected) {
        if (pixels) {
            Log::Error("texture '{}': {} bytes for {}x{} pixels", _name, pixels->size(), _width, _height);
        }
        _pixels.assign(expected, 0);
        return;
    }
    _pixels = std::move(*pixels);
}

std::shared_ptr<Texture> Texture::CreateTarget(std::string name, int width, int height) {
    return std::shared_ptr<Texture>(new Texture(std::move(name), width, height, true));
}

std::shared_ptr<Texture> Texture::Screen(int width, int height) {
    auto screen = CreateTarget("screen", width, height);
    screen->_screen = true;
    return screen;
}

Texture::~Texture() {
    // Also takes this pointer out of the uploaded set, which would otherwise be left holding a
    // dead texture.
    ReleaseNative();
}

bool Texture::IsOpaque() const {
    if (_target) {
        return false;
    }
    // The scan is repeated only when the stamp has moved on since the last answer.
    if (_opaqueStamp != _stamp) {
        Realize();
        _opaque = !_pixels.empty();
        for (std::size_t i = 3; _opaque && i < _pixels.size(); i += 4) {
            _opaque = _pixels[i] == 255;
        }
        _opaqueStamp = _stamp;
    }
    return _opaque;
}

float Texture::AlphaAt(int x, int y) const {
    Realize();
    if (x < 0 || y < 0 || x >= _width || y >= _height || _pixels.empty()) {
        return 0.0f;
    }
    // Four bytes a pixel with alpha last: at width 4, pixel (1, 2) has its alpha at (2 * 4 + 1) *
    // 4 + 3 = 39.
    const std::size_t index =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4 + 3;
    return _pixels[index] / 255.0f;
}

SDL_Texture* Texture::Native(SDL_Renderer* renderer) const {
    if (!renderer || _screen) {
        return nullptr;
    }
    // A copy works only with the renderer that made it; a call with another one falls through,
    // releases it and uploads the whole picture anew.
    if (_native && _nativeOwner == renderer) {
        if (_changedBottom > _changedTop) {
            const SDL_Rect rows{0, _changedTop, _width, _changedBottom - _changedTop};
            // The source pointer starts at the first changed row, because SDL reads the data from
            // the rectangle's own corner and not from the top of the picture.
            SDL_UpdateTexture(_native, &rows, _pixels.data() + static_cast<std::size_t>(_changedTop) * _width * 4,
                              _width * 4);
            _changedTop = _changedBottom = 0;
        }
        return _native;
    }
    ReleaseNative();
    Realize();
    if (_target) {
        _native = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, _width, _height);
    } else {
        _native = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, _width, _height);
        if (_native && !_pixels.empty()) {
            SDL_UpdateTexture(_native, nullptr, _pixels.data(), _width * 4);
        }
        // The full upload already carried any rows marked before it.
        _changedTop = _changedBottom = 0;
    }
    if (!_native) {
        Log::ErrorOnce(fmt::format("texture '{}' could not be made: {}", _name, SDL_GetError()));
        return nullptr;
    }
    _nativeOwner = renderer;
    Uploaded().insert(this);
    return _native;
}

void Texture::MarkRowsChanged(int top, int bottom) {
    top = std::clamp(top, 0, _height);
    bottom = std::clamp(bottom, 0, _height);
    // An empty range, or one wholly outside the picture, leaves the stamp alone, so cached answers
    // stay valid.
    if (bottom <= top) {
        return;
    }
    Touch();
    if (_changedBottom <= _changedTop) {
        _changedTop = top;
        _changedBottom = bottom;
    } else {
        // One span covers all changes: marking [2, 5) and then [10, 12) uploads [2, 12), unchanged
        // rows between them included.
        _changedTop = std::min(_changedTop, top);
        _changedBottom = std::max(_changedBottom, bottom);
    }
}

void Texture::ReleaseNative() const {
    if (_native) {
        SDL_DestroyTexture(_native);
        Uploaded().erase(this);
    }
    _native = nullptr;
    _nativeOwner = nullptr;
}

void Texture::ReleaseAllFor(SDL_Renderer* renderer) {
    std::vector<const Texture*> owned;
    for (const Texture* texture : Uploaded()) {
        if (texture->_nativeOwner == renderer) {
            owned.push_back(texture);
        }
    }
    // Released in a second pass because ReleaseNative erases from the set, which would invalidate
    // the iterator of a loop over it.
    for (const Texture* texture : owned) {
        texture->ReleaseNative();
    }
}

}  // namespace vh
