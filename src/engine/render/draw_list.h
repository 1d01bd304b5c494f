#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/camera_view.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"

namespace vh {

/// A corner of world geometry before projection.
struct WorldVertex {
    glm::vec3 position{0.0f};
    Color32 color{};
    glm::vec2 uv{0.0f};
};

/// A run of triangles that share a texture, a blend mode and a clip rectangle: one draw call.
struct DrawBatch {
    TextureHandle texture;  ///< nullptr draws plain colour
    BlendMode blend = BlendMode::Alpha;
    std::optional<Rect> clip;  ///< in screen pixels, bottom-left origin
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// What one camera's pass draws, in submission order: triangles in screen pixels grouped into batches.
///
/// Drawables add geometry either in screen pixels or in world positions, which the list projects with its current
/// camera. An addition joins the latest batch of its texture, blend mode and clip when nothing added since that
/// batch reaches into its screen rectangle (what it would be drawn over stays under it, what it would be drawn
/// under does not touch it), so a sorted crowd of figures and rooms on a few atlas pages costs a few draw calls,
/// and the picture is the one drawing in order gives. A batch knows where it draws by a few rectangles rather
/// than one round all of it, so a grid of cells, each a back, an icon and a text, costs a draw call per page and
/// not per cell: the next cell's parts pass over the earlier cells' batches, which lie beside them. Geometry wholly off the target, or wholly outside the clip
/// it is added under, is left out. Clip rectangles nest (the intersection applies) and serve masks.
///
/// A plain opaque rectangle over the whole screen, outside any clip, hides everything added before it: that is
/// dropped, and the rectangle becomes the colour the target is cleared to, which costs a software rasteriser far
/// less than blending a full-screen quad over layers nobody sees (a loading screen over the screens it covers).
class DrawList final {
public:
    explicit DrawList(glm::vec2 screenSize = {1280.0f, 720.0f});

    void Clear();
    [[nodiscard]] glm::vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(glm::vec2 size) { _screenSize = size; }

    /// The camera that projects world positions; it must outlive its use here.
    void SetCamera(const CameraView* camera) { _camera = camera; }
    [[nodiscard]] const CameraView* Camera() const { return _camera; }

    /// Limits what follows to a screen rectangle, intersected with any clip already pushed.
    void PushClip(const Rect& screenRect);
    void PopClip();
    [[nodiscard]] std::optional<Rect> CurrentClip() const;

    /// Indexed triangles in screen pixels.
    void AddTriangles(const TextureHandle& texture, BlendMode blend, std::span<const Vertex> vertices,
                      std::span<const uint32_t> indices);
    /// A quad in screen pixels, corners in order round the edge (bottom left, bottom right, top right, top left).
    void AddQuad(const TextureHandle& texture, BlendMode blend, const std::array<Vertex, 4>& corners);

    /// Indexed triangles in world space, projected by the current camera. A triangle with a corner outside the
    /// near..far range is dropped whole.
    void AddWorldTriangles(const TextureHandle& texture, BlendMode blend, std::span<const WorldVertex> vertices,
                           std::span<const uint32_t> indices);
    /// A quad in world space, corners round the edge. When the quad spans depths enough for the affine texture
    /// mapping to show (a tilted background), it is split into a grid first, so textures stay straight.
    void AddWorldQuad(const TextureHandle& texture, BlendMode blend, const std::array<WorldVertex, 4>& corners);

    /// How many cells a side the world quad would be split into (1: not split). Exposed for tests.
    [[nodiscard]] int GridSplitFor(const std::array<glm::vec3, 4>& corners) const;

    /// The batches laid end to end: each batch's vertices and indices follow the previous batch's.
    [[nodiscard]] const std::vector<Vertex>& Vertices() const;
    [[nodiscard]] const std::vector<uint32_t>& Indices() const;
    [[nodiscard]] const std::vector<DrawBatch>& Batches() const;
    /// The number of draw calls this list costs.
    [[nodiscard]] std::size_t DrawCalls() const { return _batches.size(); }
    /// The colour to clear the target to before the batches, when a plain opaque rectangle covered the screen.
    [[nodiscard]] std::optional<Color32> Cover() const { return _cover; }

private:
    /// The same from the corners already projected (screen x, y and view depth).
    [[nodiscard]] int GridSplitForProjected(const std::array<glm::vec3, 4>& screens) const;

    /// One batch's own geometry while the list is built.
    struct Run {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;  // into the run's own vertices
        Rect bounds;                    // the screen rectangle its triangles lie in
        std::vector<Rect> pieces;       // rectangles within the bounds that hold all its triangles between them

        /// Whether anything of the run may touch the rectangle.
        [[nodiscard]] bool Touches(const Rect& area) const;
        /// Takes in the rectangle of an addition.
        void Cover(const Rect& area);
    };

    std::size_t BatchFor(const TextureHandle& texture, BlendMode blend, const Rect& bounds);
    void LayOut() const;

    glm::vec2 _screenSize;
    const CameraView* _camera = nullptr;
    std::vector<Rect> _clips;
    std::vector<Run> _runs;  // one per batch; those past the batches keep their memory for the next frame
    mutable std::vector<DrawBatch> _batches;  // their index ranges are set when laid out
    mutable std::vector<Vertex> _vertices;
    mutable std::vector<uint32_t> _indices;
    mutable bool _laidOut = true;
    std::optional<Color32> _cover;
};

}  // namespace vh
