#pragma once

#include <limits>
#include <string>

#include <glm/vec2.hpp>

namespace vh {

/// A float rectangle given by its centre and size: the camera's areas and the focus areas of the school.
struct SRect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    SRect() = default;
    SRect(float x, float y, float width, float height) : X(x), Y(y), Width(width), Height(height) {}
    SRect(glm::vec2 position, glm::vec2 size) : X(position.x), Y(position.y), Width(size.x), Height(size.y) {}

    /// A rectangle of infinite size about the origin: nowhere is outside it.
    static SRect Infinite() {
        const float inf = std::numeric_limits<float>::infinity();
        return {0.0f, 0.0f, inf, inf};
    }

    [[nodiscard]] float XMin() const { return X - Width * 0.5f; }
    [[nodiscard]] float XMax() const { return X + Width * 0.5f; }
    [[nodiscard]] float YMin() const { return Y - Height * 0.5f; }
    [[nodiscard]] float YMax() const { return Y + Height * 0.5f; }
    [[nodiscard]] float HalfWidth() const { return Width * 0.5f; }
    [[nodiscard]] float HalfHeight() const { return Height * 0.5f; }
    /// The centre.
    [[nodiscard]] glm::vec2 Position() const { return {X, Y}; }
    void SetPosition(glm::vec2 position) {
        X = position.x;
        Y = position.y;
    }
    [[nodiscard]] glm::vec2 Size() const { return {Width, Height}; }
    void SetSize(glm::vec2 size) {
        Width = size.x;
        Height = size.y;
    }
    [[nodiscard]] glm::vec2 BottomLeft() const { return {XMin(), YMin()}; }
    [[nodiscard]] glm::vec2 BottomRight() const { return {XMax(), YMin()}; }
    [[nodiscard]] glm::vec2 TopLeft() const { return {XMin(), YMax()}; }
    [[nodiscard]] glm::vec2 TopRight() const { return {XMax(), YMax()}; }
    [[nodiscard]] bool IsFinite() const {
        return Width < std::numeric_limits<float>::infinity() && Height < std::numeric_limits<float>::infinity();
    }

    /// "Rect (x, y) (w, h)".
    [[nodiscard]] std::string ToString() const;
};

}  // namespace vh
