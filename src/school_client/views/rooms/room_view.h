#pragma once

#include <string_view>

#include "base/ref.h"
#include "presentation/framework/base_view.h"
#include "school_client/views/rooms/room_overlay.h"

namespace vh {

class RoomAsset;
class RoomModel;
class Room_Building_VFX;

/// A room in the scene: it wears the look its preset gives the room's type, size and level, stands at the room's
/// corner, takes the taps its colliders catch and shows on its overlay and doors what the room model signals.
class RoomView : public ComponentOf<RoomView, BaseView<RoomModel>> {
public:
    static constexpr std::string_view kTypeName = "RoomView";

    RoomView() = default;
    RoomView(const RoomView& other) : ComponentOf<RoomView, BaseView<RoomModel>>(other) {}

    void SetModel(std::shared_ptr<RoomModel> model) override;
    /// Stands the view at the room's lower left corner.
    RoomView& Place();
    /// Wears the template that the room's preset gives its size and level.
    RoomView& LoadAsset();
    /// Replaces the current look by a copy of `asset`; nothing without one.
    virtual void SetAsset(const RoomAsset* asset);
    void OnTouchAction(TouchActionType touchAction) override;

    void ShowSelectionFrame(RoomOverlay::Frame frame);
    void HideSelectionFrame();
    /// The frame shown round the room now.
    [[nodiscard]] RoomOverlay::Frame ShownFrame() const { return _frame; }

    [[nodiscard]] RoomAsset* Asset() const { return _asset.Get(); }
    [[nodiscard]] RoomOverlay* Gui() const;

    /// The construction smoke, made by the room the first time it is built or upgraded with this view.
    Ref<Room_Building_VFX> buildingVfx;

protected:
    void ForgetAsset() { _asset = nullptr; }

private:
    void ConnectToModel(RoomModel& room);
    void OpenDoors(int index, bool open);
    void ShowResourceIcon(bool shown);

    Ref<RoomAsset> _asset;
    RoomOverlay::Frame _frame = RoomOverlay::Frame::None;
};

}  // namespace vh
