#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace vh {

/// A picture the renderer can draw from: an atlas page, a plain image, or a render target.
///
/// Textures exist without a window: the pixels stay on the CPU (pixel alpha is read there, for hit tests that skip
/// transparent parts), and the renderer uploads them the first time it draws one. A render target has no CPU pixels
/// until it is read back.
class Texture final {
public:
    /// A texture from RGBA8 pixels, rows top to bottom.
    Texture(std::string name, int width, int height, std::vector<uint8_t> rgba);
    /// A texture whose pixels are read the first time anything needs them, so that pages nobody draws cost
    /// nothing at start. `load` answers RGBA8 of the given size, or nothing when it fails (logged by it).
    using PixelSource = std::function<std::optional<std::vector<uint8_t>>()>;
    static std::shared_ptr<Texture> Deferred(std::string name, int width, int height, PixelSource load);
    /// A render target of the given size (no CPU pixels).
    static std::shared_ptr<Texture> CreateTarget(std::string name, int width, int height);
    /// The window itself as a render target of its size: drawing into it draws to the screen. It has no GPU copy
    /// of its own, so it cannot be drawn from.
    static std::shared_ptr<Texture> Screen(int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] bool IsTarget() const { return _target; }
    [[nodiscard]] bool IsScreen() const { return _screen; }
    /// RGBA8, rows top to bottom; empty for a target that was never read back.
    [[nodiscard]] const std::vector<uint8_t>& Pixels() const {
        Realize();
        return _pixels;
    }
    /// Alpha 0..1 of a pixel (x right, y down from the top-left); 0 outside or without CPU pixels.
    [[nodiscard]] float AlphaAt(int x, int y) const;

    /// The GPU copy for this renderer, uploaded on first use; nullptr when it cannot be made.
    SDL_Texture* Native(SDL_Renderer* renderer) const;
    /// Replaces the CPU pixels (after a read-back of a target).
    void SetPixels(std::vector<uint8_t> rgba) {
        _source = nullptr;
        _pixels = std::move(rgba);
        _changedTop = _changedBottom = 0;
        Touch();
    }
    /// The CPU pixels to write into in place (a glyph page growing); say which rows changed with MarkRowsChanged.
    [[nodiscard]] std::vector<uint8_t>& EditPixels() {
        Realize();
        return _pixels;
    }
    /// Rows [top, bottom) of the CPU pixels changed: the GPU copy takes just those rows before its next draw,
    /// rather than the whole picture again.
    void MarkRowsChanged(int top, int bottom);
    /// Starts reading a deferred texture's pixels on a worker thread, so that the read overlaps other start-up
    /// work; the first use waits for it. Does nothing for a texture whose pixels are already there.
    void Prefetch() const;
    /// Drops the GPU copy.
    void ReleaseNative() const;
    /// Answers a number that no other texture has ever had and that changes whenever this one's pictured content
    /// may have: new pixels, changed rows, a camera drawing into it. Two frames that draw the same geometry from
    /// textures of the same stamps show the same picture.
    [[nodiscard]] uint64_t Stamp() const { return _stamp; }
    /// Whether every pixel is fully opaque, so that drawing it with opaque vertex colours may replace what is under
    /// it rather than blend over it. Always false for a render target. Worked out from the CPU pixels once per
    /// change of content.
    [[nodiscard]] bool IsOpaque() const;
    /// Whether the CPU pixels are there already, so that reading them starts no read or decode.
    [[nodiscard]] bool PixelsReady() const { return !_pending && !_source; }
    /// Says that the content changed by a way the texture does not see itself (a render into it).
    void Touch() const;
    /// Drops every texture's GPU copy made for a renderer; call it before the renderer is destroyed, since SDL
    /// frees those copies with it.
    static void ReleaseAllFor(SDL_Renderer* renderer);

private:
    Texture(std::string name, int width, int height, bool target);

    std::string _name;
    int _width = 0;
    int _height = 0;
    bool _target = false;
    bool _screen = false;
    mutable std::vector<uint8_t> _pixels;
    mutable PixelSource _source;  // pixels still to read
    struct PendingRead;
    mutable std::shared_ptr<PendingRead> _pending;  // a read started by Prefetch
    mutable int _changedTop = 0;                    // rows of _pixels the GPU copy still lacks
    mutable int _changedBottom = 0;

    void Realize() const;
    mutable uint64_t _stamp = 0;
    mutable uint64_t _opaqueStamp = 0;  // the stamp _opaque was worked out for
    mutable bool _opaque = false;
    mutable SDL_Texture* _native = nullptr;
    mutable SDL_Renderer* _nativeOwner = nullptr;
};

using TextureHandle = std::shared_ptr<Texture>;

}  // namespace vh
