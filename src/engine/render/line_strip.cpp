/*
 * Turns a list of points into a ribbon of triangles that faces the current camera. Draw brings the
 * points to world space, places two vertices across the line at each, joins neighbouring pairs
 * with two triangles and hands the result to the draw list for projection.
 */
#include "engine/render/line_strip.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace vh {

VH_REGISTER_COMPONENT(LineStrip);

void LineStrip::SetPoint(std::size_t index, const glm::vec3& point) {
    if (index >= _points.size()) {
        // Any gap is filled with the new point too: with one point stored, setting index 3 makes
        // points 1, 2 and 3 equal.
        _points.resize(index + 1, point);
    }
    _points[index] = point;
}

int LineStrip::SortingLayer() const {
    return SortingLayers::Index(_sortingLayer);
}

glm::vec3 LineStrip::SortPoint() const {
    glm::vec3 sum{0.0f};
    for (const auto& p : _points) {
        sum += _worldSpace ? p : GetNode().TransformPoint(p);
    }
    // The mean of the points in world space; without points the node's position avoids dividing by
    // zero.
    return _points.empty() ? GetNode().WorldPosition() : sum / static_cast<float>(_points.size());
}

void LineStrip::Draw(DrawList& list) const {
    const CameraView* camera = list.Camera();
    // Two points are the minimum, as the loop below reads world[1] while handling the first.
    if (!camera || _points.size() < 2) {
        return;
    }
    std::vector<glm::vec3> world;
    world.reserve(_points.size());
    for (const auto& p : _points) {
        world.push_back(_worldSpace ? p : GetNode().TransformPoint(p));
    }
    TextureHandle texture;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    if (!_sprite.empty()) {
        const auto sprite = SpriteLibrary::Instance().Get(_sprite);
        texture = sprite->Texture();
        uv = sprite->uv;
    }
    // The whole length is needed first, so that each point's u can be its share of it.
    float total = 0.0f;
    for (std::size_t i = 1; i < world.size(); ++i) {
        total += glm::length(world[i] - world[i - 1]);
    }
    const Color32 color = Color32::From(_color);
    std::vector<WorldVertex> vertices;
    std::vector<uint32_t> indices;
    float along = 0.0f;
    for (std::size_t i = 0; i < world.size(); ++i) {
        // The strip's side at each point is across both the line and the view, averaged at joints.
        const glm::vec3 before = i > 0 ? world[i] - world[i - 1] : world[i + 1] - world[i];
        const glm::vec3 after = i + 1 < world.size() ? world[i + 1] - world[i] : before;
        // The segments are summed unnormalised, so the longer one pulls the joint's direction
        // more; an end point just counts its only segment twice.
        const glm::vec3 direction = before + after;
        const glm::vec3 toEye = camera->orthographic ? -camera->Forward() : camera->position - world[i];
        glm::vec3 side = glm::cross(direction, toEye);
        const float length = glm::length(side);
        // The cross product vanishes when the line runs along the view or doubles back on itself;
        // world up then stands in, avoiding a division by nearly zero.
        side = length > 1e-6f ? side / length * (_width * 0.5f) : glm::vec3(0.0f, _width * 0.5f, 0.0f);
        if (i > 0) {
            along += glm::length(world[i] - world[i - 1]);
        }
        // For points at x = 0, 1 and 4 the shares are 0, 0.25 and 1; a strip of zero length keeps
        // u at the left edge.
        const float u = uv.x + uv.width * (total > 0.0f ? along / total : 0.0f);
        vertices.push_back({world[i] - side, color, {u, uv.y + uv.height}});
        vertices.push_back({world[i] + side, color, {u, uv.y}});
        if (i > 0) {
            // Each point owns vertices 2i and 2i + 1, so for i = 2 the triangles are 2, 4, 5 and
            // 2, 5, 3.
            const auto a = static_cast<uint32_t>(2 * (i - 1));
            indices.insert(indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
        }
    }
    list.AddWorldTriangles(texture, _blend, vertices, indices);
}

}  // namespace vh
