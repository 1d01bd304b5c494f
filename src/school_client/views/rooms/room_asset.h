#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/reflection.h"
#include "core/enums/room_enums.h"
#include "presentation/catalogue/resource_enums.h"
#include "presentation/framework/base_behaviour.h"
#include "presentation/framework/bubble_anchor.h"
#include "school_client/views/rooms/door_view.h"
#include "school_client/staff/staff_view.h"
#include "school_client/views/rooms/room_overlay.h"
#include "school_client/views/touch_target.h"

namespace vh {

class ITouchable;
class ModelBase;
class NodesContainerModel;

/// The look of one room type at one size and level: its interior, hall part and seasonal decoration, the colliders
/// that take touches, the overlay, the teacher's spot, the doors and the bubble anchors. Its template also carries
/// the node layout of its size (the `NodeRecord`s among its children).
class RoomAsset final : public ComponentOf<RoomAsset, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "RoomAsset";

    /// What a copy does as it is made: it collects its touch targets when none are listed and shows its decoration
    /// only for a skin above the default one. Safe to call again.
    void Created();
    void Awake() override { Created(); }

    /// Every touch target of the room gets the view that takes its touches and the model behind it (none for both
    /// when the room lets go of its view).
    void SetTouchTargetViewAndModel(ITouchable* view, ModelBase* model);

    /// The node layout its template authors, tagged with the template's size and level.
    [[nodiscard]] std::shared_ptr<NodesContainerModel> ReadNodes() const;

    /// The authoring tools' naming rule: "X_{Size}_{Type}" is level 1, "X_{Size}_{Type}_lvl{N}" level N; a part
    /// that names nothing leaves its value, and names of fewer than three parts change nothing.
    void ApplyName(std::string_view name);

    [[nodiscard]] RoomType Type() const { return _type; }
    [[nodiscard]] RoomSize Size() const { return _size; }
    [[nodiscard]] uint8_t Level() const { return _level; }
    [[nodiscard]] DecorationAssetSkin Skin() const { return _skin; }
    [[nodiscard]] RoomOverlay* Gui() const { return _gui.Get(); }
    /// The room's teacher spot and figure (training rooms), or none.
    [[nodiscard]] TeacherView* RoomStaff() const { return _roomStaff.Get(); }
    [[nodiscard]] Node* RoomObj() const { return _roomObj.Get(); }
    [[nodiscard]] Node* DecorObj() const { return _decorObj.Get(); }
    [[nodiscard]] const std::vector<Ref<TouchTarget>>& TouchTargets() const { return _touchTargets; }

    std::vector<Ref<DoorView>> Doors;
    std::vector<Ref<BubbleAnchor>> BubbleAnchors;

private:
    DecorationAssetSkin _skin = DecorationAssetSkin::Default;
    RoomType _type = RoomType::None;
    RoomSize _size = RoomSize::Small;
    uint8_t _level = 1;
    Ref<Node> _roomObj;
    Ref<Node> _hallObj;
    Ref<Node> _decorObj;
    std::vector<Ref<TouchTarget>> _touchTargets;
    Ref<RoomOverlay> _gui;
    Ref<TeacherView> _roomStaff;
    Ref<Node> LeftHallWall;
    Ref<Node> ClosedRightDoorSign;
    VH_FIELDS(RoomAsset, _type, _size, _level, _roomObj, _hallObj, _decorObj, _touchTargets, _gui, _roomStaff, Doors,
              BubbleAnchors, LeftHallWall, ClosedRightDoorSign);
};

}  // namespace vh
