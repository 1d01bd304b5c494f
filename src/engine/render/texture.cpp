#include "engine/render/texture.h"

#include <SDL.h>

#include <unordered_set>
#include <vector>

#include "engine/core/log.h"

namespace vh {
namespace {

// The textures that hold a GPU copy, so that a renderer going away can take its copies back first.
std::unordered_set<const Texture*>& Uploaded() {
    static std::unordered_set<const Texture*> uploaded;
    return uploaded;
}

}  // namespace

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : _name(std::move(name)), _width(width), _height(height), _pixels(std::move(rgba)) {
    if (_pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("texture '{}': {} bytes for {}x{} pixels", _name, _pixels.size(), width, height);
        _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    }
}

Texture::Texture(std::string name, int width, int height, bool target)
    : _name(std::move(name)), _width(width), _height(height), _target(target) {}

std::shared_ptr<Texture> Texture::Deferred(std::string name, int width, int height, PixelSource load) {
    auto texture = std::shared_ptr<Texture>(new Texture(std::move(name), width, height, false));
    texture->_source = std::move(load);
    return texture;
}

void Texture::Realize() const {
    if (!_source) {
        return;
    }
    PixelSource source = std::move(_source);
    _source = nullptr;
    auto pixels = source();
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

Texture::~Texture() {
    ReleaseNative();
}

float Texture::AlphaAt(int x, int y) const {
    Realize();
    if (x < 0 || y < 0 || x >= _width || y >= _height || _pixels.empty()) {
        return 0.0f;
    }
    const std::size_t index =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4 + 3;
    return _pixels[index] / 255.0f;
}

SDL_Texture* Texture::Native(SDL_Renderer* renderer) const {
    if (!renderer) {
        return nullptr;
    }
    if (_native && _nativeOwner == renderer) {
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
    }
    if (!_native) {
        Log::ErrorOnce(fmt::format("texture '{}' could not be made: {}", _name, SDL_GetError()));
        return nullptr;
    }
    _nativeOwner = renderer;
    Uploaded().insert(this);
    return _native;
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
    for (const Texture* texture : owned) {
        texture->ReleaseNative();
    }
}

}  // namespace vh
