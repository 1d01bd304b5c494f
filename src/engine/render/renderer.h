#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/image_file.h"
#include "engine/render/texture.h"

struct SDL_Renderer;

namespace vh {

class Camera;
class Drawable;
class World;

/// What a frame may leave undrawn.
struct FrameSkips {
    /// A frame that would be only black (no camera draws to the screen and the overlays draw nothing).
    bool blank = false;
    /// A frame that would draw exactly what the last frame drawn with this rule drew: the same triangles from
    /// textures of the same content into the same targets. What it left on screen is still right.
    bool unchanged = false;
};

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
    /// overlay drawables; the cameras that render into a texture each frame draw first. Counts draw calls from zero.
    /// Overlays that cover the screen in one opaque colour leave the cameras that draw into the frame unbuilt.
    /// A frame that `skips` allows to leave undrawn touches no target and answers false (the draw call count stays
    /// the last drawn frame's).
    bool DrawFrame(World& world, const TextureHandle& frame, FrameSkips skips = {});
    /// Forgets the last frame drawn, so that the next one is drawn whatever it holds (the window lost its pixels).
    void ForgetLastFrame() { _lastFrame.reset(); }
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
    /// One camera's pass: its list, built before anything of the frame is sent.
    struct Pass {
        const Camera* camera = nullptr;
        TextureHandle target;
        DrawList list;
        bool built = false;  // false: the target cannot be drawn into, and was given its background instead
    };

    void BuildPass(World& world, const Camera& camera, const TextureHandle& target, Pass& pass);
    void SubmitPass(const Pass& pass);
    Pass& NextPass(std::size_t& used);
    bool SetTarget(const TextureHandle& target);
    [[nodiscard]] uint64_t Signature(std::size_t passes, const TextureHandle& frame, bool blackClear) const;

    struct Scratch;

    SDL_Renderer* _sdl = nullptr;
    std::size_t _drawCalls = 0;
    std::vector<std::unique_ptr<Pass>> _passes;  // the frame's passes in submission order; kept for their memory
    std::unique_ptr<Pass> _single;               // a render asked for mid-frame
    DrawList _overlays;
    std::optional<uint64_t> _lastFrame;          // what the last frame drawn under the unchanged rule drew
    std::unique_ptr<Scratch> _scratch;  // vertex and index buffers kept from frame to frame
    TextureHandle _white;               // one white pixel that plain colours are drawn through
};

}  // namespace vh
