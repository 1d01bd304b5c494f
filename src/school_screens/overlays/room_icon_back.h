#pragma once

#include <string_view>

#include <glm/vec4.hpp>

#include "base/ref.h"
#include "base/reflection.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

class UiImage;

/// The plate behind a room's icon: its frame, and a cap mark tinted when the room's currency is at its cap.
class RoomIconBack final : public ComponentOf<RoomIconBack, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "RoomIconBack";

    RoomIconBack() = default;
    RoomIconBack(const RoomIconBack& other) = default;

    /// Shows the plate with its frame and the cap mark in its normal colour.
    RoomIconBack& Show();
    void Hide();
    RoomIconBack& SetFrameState(bool active);
    RoomIconBack& SetCapState(bool capReached);
    [[nodiscard]] bool CapReached() const { return _capReached; }
    [[nodiscard]] bool FrameShown() const;

private:
    void Tint(const glm::vec4& colour);

    glm::vec4 _normalColor{1.0f};
    glm::vec4 _reachedCapColor{1.0f, 0.3f, 0.3f, 1.0f};
    Ref<UiImage> _capIndicator;
    Ref<UiImage> _frame;
    VH_FIELDS(RoomIconBack, _normalColor, _reachedCapColor, _capIndicator, _frame);

    bool _capReached = false;
};

}  // namespace vh
