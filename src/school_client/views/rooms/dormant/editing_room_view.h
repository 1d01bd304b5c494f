#pragma once

#include <cstdint>
#include <string_view>

#include "base/ref.h"
#include "core/enums/room_enums.h"
#include "school_client/views/rooms/room_view.h"

namespace vh {

/// The view with which a room type's node layout is authored: it wears the look of its type, size and level, and
/// shows a marker per node that can be dragged. A running game switches it off after its first frame.
class EditingRoomView final : public ComponentOf<EditingRoomView, RoomView> {
public:
    static constexpr std::string_view kTypeName = "EditingRoomView";

    EditingRoomView() = default;
    EditingRoomView(const EditingRoomView& other)
        : ComponentOf<EditingRoomView, RoomView>(other),
          _type(other._type),
          _sizeType(other._sizeType),
          _level(other._level) {}

    void SetModel(std::shared_ptr<RoomModel> model) override;
    /// Wears the preset's look for the view's type, size and level when it differs from the current one.
    void ReloadAsset();
    /// Drops the look worn; the editor makes none of its own while the game runs.
    void SetAsset(const RoomAsset* asset) override;
    /// Shows the node markers, or drops them when they are shown.
    void SwitchNodesEditor();
    void Update(const FrameTime& time) override;

    [[nodiscard]] bool IsEditingNodes() const { return _nodesParentTransform.Get() != nullptr; }
    [[nodiscard]] RoomType Type() const { return _type; }
    void SetType(RoomType type) { _type = type; }
    [[nodiscard]] RoomSize SizeType() const { return _sizeType; }
    void SetSizeType(RoomSize size) { _sizeType = size; }
    [[nodiscard]] uint8_t Level() const { return _level; }
    void SetLevel(uint8_t level) { _level = level; }

private:
    Ref<Node> _nodesParentTransform;
    RoomType _type = RoomType::None;
    RoomSize _sizeType = RoomSize::Small;
    uint8_t _level = 1;
    VH_FIELDS(EditingRoomView, _type, _sizeType, _level);
};

}  // namespace vh
