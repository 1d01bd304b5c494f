#pragma once

#include <cstdint>
#include <string>

#include "base/ref.h"
#include "core/enums/currency_enums.h"
#include "presentation/gui/world_space_gui.h"

namespace vh {

class RoomView;

/// The room's overlay in the world as the room sees it: its selection frame, resource icon, tips and marks. The
/// overlay's screen class implements it; the room reaches it through its asset and never knows the screens.
class RoomOverlay : public ComponentKind<RoomOverlay, WorldSpaceGUI> {
public:
    /// The frame round a room: selected, or a fitting or unfitting target for a carried unit.
    enum class Frame : int32_t { None = 0, Selection = 1, Correct = 2, Wrong = 3 };
    VH_ENUM_MEMBER(Frame, None, Selection, Correct, Wrong);

    RoomOverlay() = default;
    RoomOverlay(const RoomOverlay& other) : ComponentKind<RoomOverlay, WorldSpaceGUI>(other) {}

    Ref<RoomView> OwnerView;

    virtual RoomOverlay& ShowSelectionFrame(Frame frame) = 0;
    virtual void HideSelectionFrame() = 0;
    /// `CurrencyType::None` hides the icon.
    virtual RoomOverlay& ShowResourceIcon(CurrencyType icon, bool capReached) = 0;
    [[nodiscard]] virtual bool IsShowingResourceIcon() const = 0;
    /// An empty text shows the default tip.
    virtual void ShowDragToTrainTip(const std::string& text) = 0;
    virtual void HideDragToTrainTip() = 0;
    virtual void ChangeUpgradeIndicatorState(bool active) = 0;
    virtual void ChangeReadyMarkState(bool active) = 0;
    virtual void ChangeArrowState(bool active) = 0;
};

}  // namespace vh
