#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace vh {
namespace {

// The largest texture error, in pixels, that an affinely mapped cell may show.
constexpr float kMaxAffineErrorPixels = 1.0f;
constexpr int kMaxGridSplit = 16;
// How far back an addition looks for a batch to join; a frame of thousands of parts in sorted order needs few.
constexpr std::size_t kBatchLookBack = 48;
// Bounds grow by this many pixels, so triangles that only share an edge count as touching.
constexpr float kBoundsMargin = 1.0f;
// How far the scissor of a clip may reach past its rectangle once the renderer rounds it out to whole pixels.
constexpr float kClipSlack = 2.0f;
// How many rectangles a batch keeps of where it draws; beyond them, an addition widens the one it grows least.
constexpr std::size_t kMostPieces = 16;

bool Touch(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

Rect Union(const Rect& a, const Rect& b) {
    const glm::vec2 from = glm::min(glm::vec2(a.x, a.y), glm::vec2(b.x, b.y));
    const glm::vec2 to = glm::max(glm::vec2(a.x + a.width, a.y + a.height), glm::vec2(b.x + b.width, b.y + b.height));
    return Rect{from.x, from.y, to.x - from.x, to.y - from.y};
}

float Area(const Rect& r) {
    return r.width * r.height;
}

Color ToColor(Color32 c) {
    return Color::FromBytes(c.r, c.g, c.b, c.a);
}

WorldVertex Bilinear(const std::array<WorldVertex, 4>& q, float s, float t) {
    // Corners go round the edge: 0 bottom left, 1 bottom right, 2 top right, 3 top left.
    auto mix3 = [&](auto get) {
        const auto bottom = get(q[0]) + (get(q[1]) - get(q[0])) * s;
        const auto top = get(q[3]) + (get(q[2]) - get(q[3])) * s;
        return bottom + (top - bottom) * t;
    };
    WorldVertex v;
    v.position = mix3([](const WorldVertex& w) { return w.position; });
    v.uv = mix3([](const WorldVertex& w) { return w.uv; });
    const Color bottom = Color::Lerp(ToColor(q[0].color), ToColor(q[1].color), s);
    const Color top = Color::Lerp(ToColor(q[3].color), ToColor(q[2].color), s);
    v.color = Color32::From(Color::Lerp(bottom, top, t));
    return v;
}

/// True when the triangles are one opaque plain rectangle, axis-aligned, that covers the screen whole.
bool CoversScreen(std::span<const Vertex> vertices, std::span<const uint32_t> indices, glm::vec2 screen) {
    if (vertices.size() != 4 || indices.size() != 6) {
        return false;
    }
    glm::vec2 low{INFINITY};
    glm::vec2 high{-INFINITY};
    for (const Vertex& v : vertices) {
        if (v.color.a != 255 || v.color.r != vertices[0].color.r || v.color.g != vertices[0].color.g ||
            v.color.b != vertices[0].color.b) {
            return false;
        }
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    if (low.x > 0.0f || low.y > 0.0f || high.x < screen.x || high.y < screen.y) {
        return false;
    }
    // Four distinct corners of the box, and two triangles whose areas add up to the box's: nothing is left open.
    unsigned corners = 0;
    for (const Vertex& v : vertices) {
        const bool left = v.position.x == low.x;
        const bool bottom = v.position.y == low.y;
        if ((!left && v.position.x != high.x) || (!bottom && v.position.y != high.y)) {
            return false;
        }
        corners |= 1u << ((left ? 0 : 1) + (bottom ? 0 : 2));
    }
    float area = 0.0f;
    for (std::size_t i = 0; i < 6; i += 3) {
        if (indices[i] >= 4 || indices[i + 1] >= 4 || indices[i + 2] >= 4) {
            return false;
        }
        const glm::vec2 a = vertices[indices[i]].position;
        const glm::vec2 b = vertices[indices[i + 1]].position;
        const glm::vec2 c = vertices[indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    const glm::vec2 size = high - low;
    return corners == 0b1111 && std::abs(area - size.x * size.y) <= 1e-3f * size.x * size.y;
}

}  // namespace

DrawList::DrawList(glm::vec2 screenSize) : _screenSize(screenSize) {}

void DrawList::Clear() {
    _clips.clear();
    _batches.clear();
    _vertices.clear();
    _indices.clear();
    _laidOut = true;
    _cover.reset();
}

void DrawList::LayOut() const {
    if (_laidOut) {
        return;
    }
    _vertices.clear();
    _indices.clear();
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        const Run& run = _runs[i];
        const auto base = static_cast<uint32_t>(_vertices.size());
        _batches[i].firstIndex = static_cast<uint32_t>(_indices.size());
        _batches[i].indexCount = static_cast<uint32_t>(run.indices.size());
        _vertices.insert(_vertices.end(), run.vertices.begin(), run.vertices.end());
        for (const uint32_t index : run.indices) {
            _indices.push_back(base + index);
        }
    }
    _laidOut = true;
}

const std::vector<Vertex>& DrawList::Vertices() const {
    LayOut();
    return _vertices;
}

const std::vector<uint32_t>& DrawList::Indices() const {
    LayOut();
    return _indices;
}

const std::vector<DrawBatch>& DrawList::Batches() const {
    LayOut();
    return _batches;
}

void DrawList::PushClip(const Rect& screenRect) {
    _clips.push_back(_clips.empty() ? screenRect : _clips.back().Intersect(screenRect));
}

void DrawList::PopClip() {
    if (!_clips.empty()) {
        _clips.pop_back();
    }
}

std::optional<Rect> DrawList::CurrentClip() const {
    if (_clips.empty()) {
        return std::nullopt;
    }
    return _clips.back();
}

bool DrawList::Run::Touches(const Rect& area) const {
    if (!Touch(bounds, area)) {
        return false;
    }
    return std::any_of(pieces.begin(), pieces.end(), [&](const Rect& piece) { return Touch(piece, area); });
}

void DrawList::Run::Cover(const Rect& area) {
    bounds = pieces.empty() ? area : Union(bounds, area);
    // The parts of one thing come one after another, and a text's glyphs or a sliced frame's cells touch: they
    // widen the last piece. What stands apart gets a piece of its own while there is room.
    if (!pieces.empty() && Touch(pieces.back(), area)) {
        pieces.back() = Union(pieces.back(), area);
        return;
    }
    if (pieces.size() < kMostPieces) {
        pieces.push_back(area);
        return;
    }
    Rect* least = &pieces.front();
    float growth = INFINITY;
    for (Rect& piece : pieces) {
        const float grows = Area(Union(piece, area)) - Area(piece);
        if (grows < growth) {
            growth = grows;
            least = &piece;
        }
    }
    *least = Union(*least, area);
}

std::size_t DrawList::BatchFor(const TextureHandle& texture, BlendMode blend, const Rect& bounds) {
    const auto clip = CurrentClip();
    const std::size_t count = _batches.size();
    const std::size_t oldest = count > kBatchLookBack ? count - kBatchLookBack : 0;
    for (std::size_t i = count; i-- > oldest;) {
        const DrawBatch& batch = _batches[i];
        if (batch.texture == texture && batch.blend == blend && batch.clip == clip) {
            return i;
        }
        if (_runs[i].Touches(bounds)) {
            break;  // this batch must stay under the new triangles, so nothing before it may take them
        }
    }
    if (texture) {
        texture->Prefetch();  // A page not read yet is read while the rest of the frame is gathered.
    }
    _batches.push_back({texture, blend, clip, 0, 0});
    if (_runs.size() < _batches.size()) {
        _runs.emplace_back();
    }
    Run& run = _runs[_batches.size() - 1];
    run.vertices.clear();
    run.indices.clear();
    run.pieces.clear();
    return _batches.size() - 1;
}

void DrawList::AddTriangles(const TextureHandle& texture, BlendMode blend, std::span<const Vertex> vertices,
                            std::span<const uint32_t> indices) {
    if (indices.size() < 3) {
        return;
    }
    const auto clip = CurrentClip();
    if (clip && clip->Empty()) {
        return;  // masked away entirely
    }
    if (!texture && !clip && blend == BlendMode::Alpha && CoversScreen(vertices, indices, _screenSize)) {
        _batches.clear();
        _laidOut = false;
        _cover = vertices[0].color;
        return;
    }
    glm::vec2 low{INFINITY};
    glm::vec2 high{-INFINITY};
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    if (high.x < 0.0f || high.y < 0.0f || low.x > _screenSize.x || low.y > _screenSize.y) {
        return;  // wholly off the target
    }
    if (clip && (high.x < clip->x - kClipSlack || high.y < clip->y - kClipSlack ||
                 low.x > clip->Right() + kClipSlack || low.y > clip->Top() + kClipSlack)) {
        return;  // wholly outside its mask, which would cut all of it away
    }
    const Rect bounds{low.x - kBoundsMargin, low.y - kBoundsMargin, high.x - low.x + 2.0f * kBoundsMargin,
                      high.y - low.y + 2.0f * kBoundsMargin};
    const std::size_t batch = BatchFor(texture, blend, bounds);
    Run& run = _runs[batch];
    run.Cover(bounds);
    const auto base = static_cast<uint32_t>(run.vertices.size());
    run.vertices.insert(run.vertices.end(), vertices.begin(), vertices.end());
    const std::size_t whole = indices.size() - indices.size() % 3;
    for (std::size_t i = 0; i < whole; ++i) {
        run.indices.push_back(base + indices[i]);
    }
    _laidOut = false;
}

void DrawList::AddQuad(const TextureHandle& texture, BlendMode blend, const std::array<Vertex, 4>& corners) {
    static constexpr std::array<uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};
    AddTriangles(texture, blend, corners, kQuad);
}

void DrawList::AddWorldTriangles(const TextureHandle& texture, BlendMode blend, std::span<const WorldVertex> vertices,
                                 std::span<const uint32_t> indices) {
    if (!_camera) {
        return;
    }
    const CameraView& view = *_camera;
    // Kept between calls (every world-space image and text comes through here); each corner is taken into camera
    // space once, for its depth tests and its projection alike.
    thread_local std::vector<Vertex> projected;
    thread_local std::vector<uint32_t> kept;
    thread_local std::vector<glm::vec3> inView;
    thread_local std::vector<uint32_t> shared;  // unclipped corners are projected once
    projected.clear();
    kept.clear();
    inView.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        inView[i] = view.ToView(vertices[i].position);
    }
    shared.assign(vertices.size(), UINT32_MAX);
    auto emit = [&](const WorldVertex& vertex, const glm::vec3& screen) {
        projected.push_back({{screen.x, screen.y}, vertex.color, vertex.uv});
        return static_cast<uint32_t>(projected.size() - 1);
    };
    auto project = [&](const WorldVertex& vertex) { return emit(vertex, view.WorldToScreen(vertex.position)); };
    // The point where an edge meets the near plane; depth is linear along an edge, so the world position, the
    // texture coordinates and the colour interpolate with the same fraction.
    auto onNearPlane = [&](const WorldVertex& a, float depthA, const WorldVertex& b, float depthB) {
        const float t = (view.nearPlane - depthA) / (depthB - depthA);
        WorldVertex v;
        v.position = a.position + (b.position - a.position) * t;
        v.uv = a.uv + (b.uv - a.uv) * t;
        v.color = Color32::From(Color::Lerp(ToColor(a.color), ToColor(b.color), t));
        return v;
    };
    auto corner = [&](uint32_t index) {
        if (shared[index] == UINT32_MAX) {
            shared[index] = emit(vertices[index], view.ViewToScreen(inView[index]));
        }
        return shared[index];
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::array<uint32_t, 3> tri{indices[i], indices[i + 1], indices[i + 2]};
        if (tri[0] >= vertices.size() || tri[1] >= vertices.size() || tri[2] >= vertices.size()) {
            continue;
        }
        std::array<float, 3> depth{};
        int inFront = 0;
        bool beyondFar = false;
        for (std::size_t k = 0; k < 3; ++k) {
            depth[k] = inView[tri[k]].z;
            inFront += depth[k] >= view.nearPlane ? 1 : 0;
            beyondFar = beyondFar || depth[k] > view.farPlane;
        }
        if (inFront == 0 || beyondFar) {
            continue;  // wholly behind the near plane, or reaching past the far one
        }
        if (inFront == 3) {
            kept.insert(kept.end(), {corner(tri[0]), corner(tri[1]), corner(tri[2])});
            continue;
        }
        // Crossing the near plane (a ground strip running under the camera): keep the part in front of it, a
        // triangle or a quad, rather than losing the whole triangle.
        std::vector<uint32_t> polygon;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t next = (k + 1) % 3;
            const bool here = depth[k] >= view.nearPlane;
            const bool there = depth[next] >= view.nearPlane;
            if (here) {
                polygon.push_back(corner(tri[k]));
            }
            if (here != there) {
                polygon.push_back(project(onNearPlane(vertices[tri[k]], depth[k], vertices[tri[next]], depth[next])));
            }
        }
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
            kept.insert(kept.end(), {polygon[0], polygon[k], polygon[k + 1]});
        }
    }
    AddTriangles(texture, blend, projected, kept);
}

int DrawList::GridSplitFor(const std::array<glm::vec3, 4>& corners) const {
    if (!_camera || _camera->orthographic) {
        return 1;  // an orthographic projection is affine, so the mapping is exact
    }
    std::array<glm::vec3, 4> screens;
    for (std::size_t i = 0; i < 4; ++i) {
        screens[i] = _camera->WorldToScreen(corners[i]);
    }
    return GridSplitForProjected(screens);
}

int DrawList::GridSplitForProjected(const std::array<glm::vec3, 4>& screens) const {
    if (!_camera || _camera->orthographic) {
        return 1;
    }
    float nearest = INFINITY;
    float farthest = 0.0f;
    glm::vec2 low{INFINITY};
    glm::vec2 high{-INFINITY};
    for (const auto& screen : screens) {
        if (screen.z < _camera->nearPlane) {
            // Part of it is behind the near plane, where the screen spans mean nothing: the part in front runs
            // from the plane outwards, the widest depth ratio there is, so split it finest.
            return kMaxGridSplit;
        }
        nearest = std::min(nearest, screen.z);
        farthest = std::max(farthest, screen.z);
        low = glm::min(low, glm::vec2(screen));
        high = glm::max(high, glm::vec2(screen));
    }
    // An affine mapping across a span E whose ends lie at depths in ratio r strays by about E (r - 1) / 8 pixels;
    // n cells a side cut both the span and the ratio's excess by n.
    const float extent = std::max(high.x - low.x, high.y - low.y);
    const float error = extent * (farthest / nearest - 1.0f) / 8.0f;
    if (error <= kMaxAffineErrorPixels) {
        return 1;
    }
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(error / kMaxAffineErrorPixels))), 2, kMaxGridSplit);
}

void DrawList::AddWorldQuad(const TextureHandle& texture, BlendMode blend, const std::array<WorldVertex, 4>& corners) {
    // Each corner is projected once, for both the split and the common case's two triangles.
    std::array<glm::vec3, 4> screens;
    if (_camera) {
        for (std::size_t i = 0; i < 4; ++i) {
            screens[i] = _camera->WorldToScreen(corners[i].position);
        }
    }
    const int n = GridSplitForProjected(screens);
    if (n == 1 && _camera) {
        // The common case (every figure part, most sprites): two triangles, projected without building a grid.
        std::array<Vertex, 4> projected;
        std::array<bool, 4> inRange{};
        for (std::size_t i = 0; i < 4; ++i) {
            projected[i] = {{screens[i].x, screens[i].y}, corners[i].color, corners[i].uv};
            inRange[i] = _camera->InDepthRange(screens[i].z);
        }
        if (inRange[0] && inRange[1] && inRange[2] && inRange[3]) {
            AddQuad(texture, blend, projected);
        } else if (inRange[0] && inRange[2] && (inRange[1] || inRange[3])) {
            // One half survives (both share the diagonal 0-2): a triangle with a corner out of range goes whole.
            static constexpr std::array<uint32_t, 3> kLower{0, 1, 2};
            static constexpr std::array<uint32_t, 3> kUpper{0, 2, 3};
            AddTriangles(texture, blend, projected, inRange[1] ? std::span<const uint32_t>(kLower) : kUpper);
        }
        return;
    }
    std::vector<WorldVertex> grid;
    grid.reserve(static_cast<std::size_t>((n + 1) * (n + 1)));
    for (int row = 0; row <= n; ++row) {
        for (int column = 0; column <= n; ++column) {
            grid.push_back(Bilinear(corners, static_cast<float>(column) / static_cast<float>(n),
                                    static_cast<float>(row) / static_cast<float>(n)));
        }
    }
    std::vector<uint32_t> indices;
    indices.reserve(static_cast<std::size_t>(n * n * 6));
    const auto stride = static_cast<uint32_t>(n + 1);
    for (uint32_t row = 0; row < static_cast<uint32_t>(n); ++row) {
        for (uint32_t column = 0; column < static_cast<uint32_t>(n); ++column) {
            const uint32_t a = row * stride + column;
            indices.insert(indices.end(), {a, a + 1, a + stride + 1, a, a + stride + 1, a + stride});
        }
    }
    AddWorldTriangles(texture, blend, grid, indices);
}

}  // namespace vh
