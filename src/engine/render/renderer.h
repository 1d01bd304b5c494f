#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/image_file.h"
#include "engine/render/texture.h"

struct SDL_Renderer;

namespace vh {

class Camera;
class Drawable;
class World;

/// Draws the world's cameras through SDL_RenderGeometry, batch by batch.
///
/// Without an SDL renderer (no video at all) everything still runs: cameras collect and sort their drawables, and a
/// render into a texture leaves it blank in the camera's background colour, so read-backs stay valid.
class Renderer final {
public:
    /// Draws through an SDL renderer it does not own; nullptr draws nothing.
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    [[nodiscard]] SDL_Renderer* Native() const { return _sdl; }

    /// Draws every enabled camera without a target texture, lowest depth first, into the frame target, then the
    /// overlay drawables. Counts draw calls from zero.
    /// With `skipBlank`, a frame that would be only black (no camera draws to the screen and the overlays draw
    /// nothing) touches nothing and answers false.
    bool DrawFrame(World& world, const TextureHandle& frame, bool skipBlank = false);
    /// Renders one camera now into a texture (mid-frame: a snapshot, an avatar).
    void RenderCamera(World& world, const Camera& camera, const TextureHandle& target);

    /// The pixels of a render target, RGBA8 top to bottom; the texture keeps a CPU copy too.
    Image ReadBack(const TextureHandle& target);

    /// Sends one list to the current target: one SDL_RenderGeometry per batch.
    void Submit(const DrawList& list, int targetHeight);

    /// Draw calls since the start of the last DrawFrame (mid-frame renders included).
    [[nodiscard]] std::size_t DrawCalls() const { return _drawCalls; }

    /// The world drawables one camera draws, in draw order. Exposed for tests and the driver.
    static std::vector<const Drawable*> CollectFor(World& world, const Camera& camera, glm::vec2 screenSize);

private:
    void DrawCamera(World& world, const Camera& camera, const TextureHandle& target, bool clear);
    bool SetTarget(const TextureHandle& target);

    struct Scratch;

    SDL_Renderer* _sdl = nullptr;
    std::size_t _drawCalls = 0;
    DrawList _list;
    DrawList _overlays;  // built before the cameras draw, which reuse _list
    std::unique_ptr<Scratch> _scratch;  // vertex and index buffers kept from frame to frame
    TextureHandle _white;               // one white pixel that plain colours are drawn through
};

}  // namespace vh
