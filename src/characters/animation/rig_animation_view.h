#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "characters/animation/base_animation_view.h"

namespace vh {
class Figure;
}

namespace vh::characters {

/// The view of a skeletal animation model: finds the figure among its node's children and scales it.
class RigAnimationView final : public ComponentOf<RigAnimationView, BaseAnimationView> {
public:
    RigAnimationView() = default;
    /// A copy has the authored scales and no model.
    RigAnimationView(const RigAnimationView& other);

    Ref<Figure> ThisSkeleton;

    void Init() override;
    void SetSortingOrder(int order);
    /// The figure's local scale: the special scale for boss visuals, else the base one, times factor; z is 0.
    void UpdateScale(float factor, std::string_view visual);
    /// Swaps the animator's controller for a battle visual's (case ignored), else the Default one.
    void SetAnimationController(std::string_view visual);

private:
    glm::vec2 _baseUnitScale{6.0f, 6.0f};
    glm::vec2 _specialUnitScale{1.0f, 1.0f};
    VH_FIELDS(RigAnimationView, _baseUnitScale, _specialUnitScale);
};

}  // namespace vh::characters
