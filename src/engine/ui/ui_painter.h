#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"

namespace vh {

class Canvas;
class DrawList;
class Node;
struct CanvasScreenMap;

/// A corner of UI geometry in its node's own space (the rectangle's space, relative to the pivot).
struct UiVertex {
    glm::vec2 position{0.0f};
    Color color{};
    glm::vec2 uv{0.0f};
};

/// Takes a graphic's geometry in its node's space and adds it to the draw list where its canvas puts it: screen
/// pixels for screen canvases, world positions for world canvases (which the list projects).
class UiPainter final {
public:
    /// `screenMap` is the canvas's mapping to screen pixels worked out once for a whole draw (the canvas passes
    /// it); without it every corner asks the canvas afresh.
    UiPainter(DrawList& list, const Canvas& canvas, const Node& node, float alpha,
              const CanvasScreenMap* screenMap = nullptr)
        : _list(list), _canvas(canvas), _node(node), _alpha(alpha), _screenMap(screenMap) {}

    /// The alpha groups' product above the graphic; painters multiply vertex colours by it.
    [[nodiscard]] float Alpha() const { return _alpha; }
    void AddTriangles(const TextureHandle& texture, BlendMode blend, std::span<const UiVertex> vertices,
                      std::span<const uint32_t> indices);
    /// Geometry already in world space (a particle effect under the canvas): screen canvases map it to pixels as
    /// they map their own graphics, world canvases hand it to the camera.
    void AddWorldTriangles(const TextureHandle& texture, BlendMode blend, std::span<const WorldVertex> vertices,
                           std::span<const uint32_t> indices);

private:
    DrawList& _list;
    const Canvas& _canvas;
    const Node& _node;
    float _alpha;
    const CanvasScreenMap* _screenMap;

    [[nodiscard]] glm::vec2 ToScreen(const glm::vec3& world) const;
};

}  // namespace vh
