#pragma once

#include <array>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/color.h"
#include "presentation/camera/s_rect.h"
#include "presentation/framework/base_behaviour.h"

namespace vh {

/// A developer's gauge of the screen's size: a rectangle of a size in centimetres at the school camera's zoom,
/// drawn at the world's origin as a magenta outline with its diagonals.
class ScreenSizeTest final : public ComponentOf<ScreenSizeTest, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "ScreenSizeTest";
    static constexpr Color kGizmoColor{1.0f, 0.0f, 1.0f, 1.0f};

    using Segment = std::pair<glm::vec3, glm::vec3>;

    ScreenSizeTest() = default;
    ScreenSizeTest(const ScreenSizeTest& other)
        : ComponentOf<ScreenSizeTest, BaseBehaviour>(other), SizeInCm(other.SizeInCm) {}

    glm::vec2 SizeInCm{1.5f, 3.0f};
    VH_FIELDS(ScreenSizeTest, SizeInCm);

    /// The rectangle becomes `SizeInCm` times the camera's world units per centimetre, about the origin.
    void OnCmToWorldChanged(float k);
    [[nodiscard]] const SRect& WorldRect() const { return _worldRect; }
    /// The outline's four sides, then the two diagonals.
    [[nodiscard]] std::array<Segment, 6> GizmoLines() const;

    void Awake() override;
    void Update(const FrameTime& time) override;

private:
    void DrawGizmos();

    SRect _worldRect;
};

}  // namespace vh
