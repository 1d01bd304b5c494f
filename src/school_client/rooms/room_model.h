#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "base/signal.h"
#include "school_client/rooms/custom_room_logic.h"
#include "school_client/rooms/nodes_container_model.h"
#include "school_model/building/room_model_base.h"

namespace vh {

class MetaModel;
class TeacherModel;
class TeacherView;
class MetaUnitModelBase;
class Node;
class RoomOverlay;
class RoomView;
enum class MetaFlag : uint32_t;

/// One room of the school in play: the rules' room, plus its world position, the events its acceptance raises,
/// and the scene flags its bubbles and icons follow. The room view (its asset, doors, progress bubble, resource
/// icon, upgrade indicator and drag-to-train tip) subscribes to the signals below; a room without a view works
/// the same.
class RoomModel final : public RoomModelBase {
public:
    RoomModel() = default;
    RoomModel(RoomType type, int8_t floor, uint8_t cell, RoomSize size, uint8_t level);
    ~RoomModel() override;

    /// This room's own copy of its type's node graph, on which units stand and walk; never null once initialised.
    std::shared_ptr<NodesContainerModel> InnerNodes = std::make_shared<NodesContainerModel>();

    /// World position of the lower left corner, and of the centre (z 0).
    glm::vec3 Position{0.0f};
    glm::vec3 CenterPosition{0.0f};

    /// What the view shows follows these; each is raised with the state to show.
    Signal<bool> ProgressBubbleStateChanged;
    Signal<bool> ResourceIconStateChanged;
    Signal<bool> UpgradeIndicatorStateChanged;
    Signal<bool> TrainingTipStateChanged;
    Signal<bool> RoomStateChanged;
    Signal<int> DoorOpened;
    Signal<int> DoorClosed;
    Signal<> DoorsReset;

    void Start() override;
    void End() override;
    void CustomInit() override;
    bool AcceptUpgrade() override;
    /// The stairs piece's look depends on its place in the flight: its view wears the new one, and a piece still
    /// being built keeps one live progress bubble.
    void SetStairsLevel(bool isTop, bool isBottom) override;
    void OnFirstUnitAssigned() override;
    void OnProgressStateChanged() override;
    void OnCustomTimerStateChanged() override;
    bool HasFreePlaces(bool inQueueToo) override;

    /// Whether the progress bubble may show now: not ready, and none of the scene's battle, halls or tutorial flags.
    [[nodiscard]] bool ProgressBubbleShown() const;
    /// Whether a ready resource is shown over the room (never in the hard tutorial).
    [[nodiscard]] bool ResourceIconShown() const;
    /// The drag-to-train tip: a new, empty training room of level 1 that never had a unit.
    [[nodiscard]] bool TrainingTipShown() const;
    /// The type's text, and for rooms that have levels the level and its word.
    [[nodiscard]] std::string GetLocalizedName() const;
    [[nodiscard]] bool ResourceCapReached() const;

    /// The room's view, or none.
    [[nodiscard]] RoomView* View() const { return _view.Get(); }
    /// The overlay of the view's look, or none.
    [[nodiscard]] RoomOverlay* Gui() const;
    /// Makes the room's view under `parent` from the registered room view template, wearing its look and standing
    /// at the room's corner, and shows on it what the room shows now; none without the template.
    RoomView* InitView(vh::Node* parent);
    void DestroyView();
    /// The upgrade indicator shows while the ready room may be upgraded at the principal's level.
    void UpdatePossibleUpgradeIndicator();

    /// The player selects the room or leaves it; the room's own logic, if its type has one, hears of it.
    void Select();
    void Unselect();
    [[nodiscard]] CustomRoomLogic* CustomLogic() const { return _customLogic.get(); }

    void SetRoomState(bool showHalls) { RoomStateChanged(showHalls); }
    void OpenDoor(int doorIndex) { DoorOpened(doorIndex); }
    void CloseDoor(int doorIndex) { DoorClosed(doorIndex); }
    void ResetDoors() { DoorsReset(); }
    void UpdateProgressBubbleState();
    /// Takes the node layout of the room's type and size from its preset, a private copy when `clone` is set (the
    /// node editor edits the preset's own), and builds its connections; a type without a preset has no nodes.
    void UpdateNodes(bool clone);
    void UpdateTrainingTip(std::optional<bool> show);
    /// Gives the room a teacher when its view's template places a staff figure (none otherwise): the figure is
    /// animated by the teacher, which follows the room's environment places.
    void UpdateRoomStaff(TeacherView* staffFigure);
    /// The room's teacher while its view shows one.
    std::shared_ptr<TeacherModel> Teacher;
    /// The job place node of a free place of this room; null when every place is taken.
    [[nodiscard]] NodeModel* GetFreeEnvironmentNode() const;
    /// The job place node the unit holds in this room; null when it works elsewhere.
    [[nodiscard]] NodeModel* GetRentedNodeForUnit(const MetaUnitModelBase& unit) const;

private:
    void OnMetaFlagChanged(MetaFlag flag, bool active);
    /// The construction smoke over the view, made on the first build or upgrade it shows.
    void ShowBuildingSmoke(bool show);

    Ref<MetaModel> _meta;
    Ref<RoomView> _view;
    std::unique_ptr<CustomRoomLogic> _customLogic;
    Connection _flagConnection;
};

}  // namespace vh
