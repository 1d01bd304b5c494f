#pragma once

#include "base/ref.h"
#include "base/signal.h"
#include "core/framework/model_base.h"
#include "presentation/input/touch_action_type.h"
#include "school_client/model/meta_flag.h"

namespace vh {

class CollisionComponent;
class DragContainer;
class MetaModel;
class MetaUnitModel;
class NodeModel;
class RoomModel;
class SceneInteractionComponent;

/// Carrying a unit under the finger to a room: the copy that swings, the framed target and the drop.
class UnitDraggingComponent final : public ComponentBaseOf<MetaModel> {
public:
    explicit UnitDraggingComponent(MetaModel& model) : ComponentBaseOf(model) {}
    ~UnitDraggingComponent() override;

    Signal<> DragStarted;
    Signal<> MovingBack;
    Signal<> DragFinished;

    Ref<DragContainer> Container;
    Ref<MetaUnitModel> DraggingUnit;
    Ref<RoomModel> OverlappedRoom;
    bool OverlappedRoomIsCorrect = false;
    /// When set, the only room a unit may be dropped on.
    Ref<RoomModel> AllowedRoom;
    /// While the hard tutorial runs, the only unit that may be picked up.
    Ref<MetaUnitModel> AllowedUnit;

    void Start() override;
    void Update(float deltaTime) override;

    /// Picks a unit up; refused without any effect while the touch already drags the camera, while drags are
    /// ignored, while a unit is carried, for a unit busy elsewhere, and in the hard tutorial for any but the allowed
    /// unit.
    void StartDraggingUnit(MetaUnitModel& unit);
    void OnTouchAction(TouchActionType action);
    /// Whether a carried unit may be dropped on the room.
    [[nodiscard]] bool CheckIfOverlappedRoomIsCorrect(const RoomModel& room) const;

    [[nodiscard]] float DragTime() const { return _dragTime; }

private:
    void StopDragging();
    /// Ends a carry whose touch was lost without a release: the unit stays where it was.
    void CancelDragging();
    void EndCarry();
    void FinishDrag();
    /// The room under the finger hides its green or red frame.
    void HideOverlappedFrame();
    void MoveUnitBack();
    void MoveUnitToOverlappedRoom();
    void MoveToJobRoom(MetaUnitModel& unit, RoomModel& room);
    void ReplaceUnit(MetaUnitModel& unit, MetaUnitModel& replaced);
    void MakeUnitFree(MetaUnitModel& unit);
    /// Sends the unit running to a work node (at once in the hard tutorial); a need being restored is kept when
    /// `dontInterruptNeed` is set.
    void MoveUnitToNode(MetaUnitModel& unit, NodeModel& node, bool dontInterruptNeed);
    void OnFlagChanged(MetaFlag flag, bool active);

    SceneInteractionComponent* _sceneInteractionComponent = nullptr;
    CollisionComponent* _collisionComponent = nullptr;
    ScopedConnection _touchConnection;
    ScopedConnection _flagConnection;
    float _dragTime = 0.0f;
    bool _started = false;
};

}  // namespace vh
