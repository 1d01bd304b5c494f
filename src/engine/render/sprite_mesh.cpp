#include "engine/render/sprite_mesh.h"

#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vh {
namespace {

// One axis-aligned cell: where it sits and which part of the page it shows.
struct Cell {
    glm::vec2 low;
    glm::vec2 high;
    glm::vec2 uvLow;   // uv at `low` (bottom left)
    glm::vec2 uvHigh;  // uv at `high` (top right)
};

// The sprite's uv at a point given 0..1 from its bottom left (v runs down the page).
glm::vec2 SpriteUv(const Sprite& sprite, glm::vec2 t) {
    return {sprite.uv.x + t.x * sprite.uv.width, sprite.uv.y + (1.0f - t.y) * sprite.uv.height};
}

void Slices(const SpriteShape& shape, float borderLow, float borderHigh, float spriteSize, int axis,
            std::array<float, 4>& positions, std::array<float, 4>& fractions) {
    float low = borderLow * shape.unitsPerPixel;
    float high = borderHigh * shape.unitsPerPixel;
    const float extent = shape.size[axis];
    if (low + high > extent && low + high > 0.0f) {
        // Too small for its borders: shrink them in proportion rather than let them cross.
        const float k = extent / (low + high);
        low *= k;
        high *= k;
    }
    positions = {shape.origin[axis], shape.origin[axis] + low, shape.origin[axis] + extent - high,
                 shape.origin[axis] + extent};
    const float safeSize = spriteSize > 0.0f ? spriteSize : 1.0f;
    fractions = {0.0f, borderLow / safeSize, 1.0f - borderHigh / safeSize, 1.0f};
}

// At most nine cells (a sliced sprite), kept on the stack: a sprite is cut into cells for every draw.
struct Cells {
    std::array<Cell, 9> items{};
    std::size_t count = 0;
    void push_back(const Cell& cell) { items[count++] = cell; }
    [[nodiscard]] const Cell* begin() const { return items.data(); }
    [[nodiscard]] const Cell* end() const { return items.data() + count; }
};

Cells MakeCells(const Sprite& sprite, const SpriteShape& shape) {
    Cells cells;
    if (shape.mode == SpriteDrawMode::Simple || !sprite.borders.Any()) {
        // A trimmed sprite covers only its kept part of the rectangle; the rest would be clear anyway.
        const Rect& c = sprite.content;
        const glm::vec2 low = shape.origin + glm::vec2(c.x, c.y) * shape.size;
        const glm::vec2 high = shape.origin + glm::vec2(c.Right(), c.Top()) * shape.size;
        cells.push_back({low, high, SpriteUv(sprite, {0, 0}), SpriteUv(sprite, {1, 1})});
        return cells;
    }
    std::array<float, 4> xs{};
    std::array<float, 4> ys{};
    std::array<float, 4> fx{};
    std::array<float, 4> fy{};
    Slices(shape, sprite.borders.left, sprite.borders.right, sprite.size.x, 0, xs, fx);
    Slices(shape, sprite.borders.bottom, sprite.borders.top, sprite.size.y, 1, ys, fy);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) {
                continue;  // a border of zero width
            }
            cells.push_back({{xs[column], ys[row]},
                             {xs[column + 1], ys[row + 1]},
                             SpriteUv(sprite, {fx[column], fy[row]}),
                             SpriteUv(sprite, {fx[column + 1], fy[row + 1]})});
        }
    }
    return cells;
}

// Cuts a cell to [low, high] on one axis, moving its uv in proportion.
bool CutCell(Cell& cell, int axis, float low, float high) {
    const float a = std::max(cell.low[axis], low);
    const float b = std::min(cell.high[axis], high);
    if (b <= a) {
        return false;
    }
    const float span = cell.high[axis] - cell.low[axis];
    const float uvSpan = cell.uvHigh[axis] - cell.uvLow[axis];
    const float uvA = cell.uvLow[axis] + uvSpan * (a - cell.low[axis]) / span;
    const float uvB = cell.uvLow[axis] + uvSpan * (b - cell.low[axis]) / span;
    cell.low[axis] = a;
    cell.high[axis] = b;
    cell.uvLow[axis] = uvA;
    cell.uvHigh[axis] = uvB;
    return true;
}

void EmitCell(const Cell& cell, std::vector<SpriteMeshVertex>& vertices, std::vector<uint32_t>& indices) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({cell.low, cell.uvLow});
    vertices.push_back({{cell.high.x, cell.low.y}, {cell.uvHigh.x, cell.uvLow.y}});
    vertices.push_back({cell.high, cell.uvHigh});
    vertices.push_back({{cell.low.x, cell.high.y}, {cell.uvLow.x, cell.uvHigh.y}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A point on the rectangle's edge in the direction of an angle measured clockwise from straight up.
glm::vec2 EdgePoint(glm::vec2 low, glm::vec2 high, float clockwiseFromTop) {
    const glm::vec2 centre = (low + high) * 0.5f;
    const glm::vec2 half = (high - low) * 0.5f;
    const glm::vec2 direction{std::sin(clockwiseFromTop), std::cos(clockwiseFromTop)};
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : INFINITY;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : INFINITY;
    return centre + direction * std::min(tx, ty);
}

void EmitRadial(const Sprite& sprite, const SpriteShape& shape, std::vector<SpriteMeshVertex>& vertices,
                std::vector<uint32_t>& indices) {
    const float amount = std::clamp(shape.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) {
        return;
    }
    const glm::vec2 low = shape.origin;
    const glm::vec2 high = shape.origin + shape.size;
    // A trimmed sprite's fan still spans the whole rectangle; outside the kept part it repeats the part's edge
    // texels, which the trim left nearly clear.
    const Rect& c = sprite.content;
    auto uvAt = [&](glm::vec2 p) {
        const glm::vec2 t = ((p - low) / shape.size - glm::vec2(c.x, c.y)) / glm::vec2(c.width, c.height);
        return SpriteUv(sprite, glm::clamp(t, glm::vec2(0.0f), glm::vec2(1.0f)));
    };
    constexpr float kTau = 6.28318530718f;
    const float sweep = amount * kTau;
    const float sign = shape.fillReversed ? -1.0f : 1.0f;
    // Walk the edge from the top, stopping at every corner the sweep passes, so the fan follows the rectangle.
    const glm::vec2 half = shape.size * 0.5f;
    const float cornerAngle = std::atan2(half.x, half.y);  // from the top to the top-right corner
    std::vector<float> angles{0.0f};
    for (float corner : {cornerAngle, kTau * 0.5f - cornerAngle, kTau * 0.5f + cornerAngle, kTau - cornerAngle}) {
        if (corner < sweep) {
            angles.push_back(corner);
        }
    }
    angles.push_back(sweep);
    const glm::vec2 centre = (low + high) * 0.5f;
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({centre, uvAt(centre)});
    for (float angle : angles) {
        const glm::vec2 p = EdgePoint(low, high, sign * angle);
        vertices.push_back({p, uvAt(p)});
    }
    for (uint32_t i = 1; i + 1 < static_cast<uint32_t>(angles.size() + 1); ++i) {
        indices.insert(indices.end(), {base, base + i, base + i + 1});
    }
}

}  // namespace

void BuildSpriteMesh(const Sprite& sprite, const SpriteShape& shape, std::vector<SpriteMeshVertex>& vertices,
                     std::vector<uint32_t>& indices) {
    if (shape.size.x <= 0.0f || shape.size.y <= 0.0f) {
        return;
    }
    if (shape.fill == FillMethod::Radial) {
        EmitRadial(sprite, shape, vertices, indices);
        return;
    }
    const float amount = shape.fill == FillMethod::None ? 1.0f : std::clamp(shape.fillAmount, 0.0f, 1.0f);
    const int axis = shape.fill == FillMethod::Vertical ? 1 : 0;
    const float start = shape.origin[axis];
    const float extent = shape.size[axis];
    const float low = shape.fillReversed ? start + extent * (1.0f - amount) : start;
    const float high = shape.fillReversed ? start + extent : start + extent * amount;
    for (Cell cell : MakeCells(sprite, shape)) {
        if (shape.fill == FillMethod::None || CutCell(cell, axis, low, high)) {
            EmitCell(cell, vertices, indices);
        }
    }
}

void DrawSpriteOnScreen(DrawList& list, const Sprite& sprite, const SpriteShape& shape, Color tint,
                        SpriteVariant variant, BlendMode blend) {
    std::vector<SpriteMeshVertex> mesh;
    std::vector<uint32_t> indices;
    BuildSpriteMesh(sprite, shape, mesh, indices);
    if (mesh.empty()) {
        return;
    }
    const Color32 color = Color32::From(tint);
    std::vector<Vertex> vertices(mesh.size());
    for (std::size_t i = 0; i < mesh.size(); ++i) {
        vertices[i] = {mesh[i].position, color, mesh[i].uv};
    }
    list.AddTriangles(sprite.Texture(variant), sprite.BlendFor(blend), vertices, indices);
}

}  // namespace vh
