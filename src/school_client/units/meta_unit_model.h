#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "base/ref.h"
#include "base/signal.h"
#include "characters/animation/animated_unit.h"
#include "core/enums/room_enums.h"
#include "presentation/framework/i_model_with_view.h"
#include "school_model/units/meta_unit_model_base.h"

namespace vh {

namespace characters {
class RigAnimationMetaModel;
struct VisualUnit;
}  // namespace characters
namespace presentation {
struct AvatarUnit;
}  // namespace presentation

class MetaModel;
class MetaUnitView;
class NodeModel;
class RoomModel;
class UnitMovementComponent;
enum class TouchActionType : int32_t;

/// A unit of the school in play: the rules' unit, plus its place and facing in the scene, the room node it stands
/// on, its walking speed, its animation model and the school events its growth raises. It walks over the rooms'
/// node graphs (`UnitMovementComponent`) and wanders while it is free (`FreeUnitComponent`). The same class is the
/// plain unit record of battles, rewards and previews; such units get only their visual component. Its view
/// follows it and never moves it; a unit without a view plays the same.
class MetaUnitModel final : public MetaUnitModelBase,
                            public characters::AnimatedUnit,
                            public IModelWithView<MetaUnitView> {
public:
    /// Raised when the unit's room changes and when it is put into a room.
    static Signal<MetaUnitModel&, RoomModel*>& PlacedInRoom();
    /// Raised when the unit steps out of a room's depth into the hall.
    static Signal<MetaUnitModel&>& OnHallEntered();
    /// Raised when a unit's view has been made and bound.
    static Signal<MetaUnitModel&>& ViewInitialized();

    /// The component that other parts of the client hang on a unit, added first by `InitComponents`. An empty
    /// slot is skipped.
    struct ComponentSlots {
        std::function<void(MetaUnitModel&)> visualization;
    };
    static ComponentSlots& Slots();

    /// An empty record, to be read from a save; it gets its components once read.
    MetaUnitModel();
    explicit MetaUnitModel(const UnitPrototype& prototype);
    MetaUnitModel(::vh::UnitType unitType, ::vh::UnitClass unitClass);
    ~MetaUnitModel() override;

    /// Adds the components once: the visual one, and for a unit of the school also walking, bubbles, wandering
    /// and missions. Copies, AI units and monsters only get the visual one.
    void InitComponents();
    [[nodiscard]] bool IsVisualOnly() const;

    /// The view moves with it; the depth decides whether the unit is inside a room.
    void SetPosition(glm::vec3 position);
    [[nodiscard]] glm::vec3 Position() const { return _position; }
    void SetDirection(Direction direction);
    [[nodiscard]] ::vh::Direction Direction() const { return _direction; }
    [[nodiscard]] bool IsVisible() const { return HasFlag(UnitFlag::IsVisible); }
    [[nodiscard]] std::string LocalizedName() const;

    /// Fast while running to a destination, slow while free, normal otherwise.
    void UpdateMovingSpeed();
    [[nodiscard]] UnitSpeed SpeedType() const { return _speedType; }
    [[nodiscard]] float Speed() const { return _speed; }

    // Where the unit stands and where it walks.
    /// The node the unit stands on or passed last; null off the node graph.
    [[nodiscard]] NodeModel* CurrentNode() const { return _currentNode.Get(); }
    /// Puts the unit on a node. While it walks (and `interruptMovement` is false) the unit is only booked there and
    /// stays where it is; standing, it moves onto the node, turns its way and starts what the node is for.
    void PlaceAtNode(NodeModel* node, bool interruptMovement);
    /// Brings a new unit into the scene at the node, or at the entrance's spawn point, and runs it to the door.
    void Spawn(NodeModel* node);
    /// After the save is read: the unit goes back onto its job node or its queue place.
    void FinishLoading();
    /// Walks to a node of the room (its front spot without one), over the given rooms or the room path.
    void GoToRoom(RoomModel& room, NodeModel* node, std::vector<std::shared_ptr<RoomModelBase>> path);
    /// Walks to the room's node of that type and index.
    void GoToRoom(RoomModel& room, RoomObjectType type, int index);
    void GoToNode(NodeModel& node);
    /// Stops a running walk where the unit is.
    void InterruptMovement();
    /// Takes the unit off the node it stands on.
    void RemoveFromNodes();
    /// The room the running walk ends in; null without one.
    [[nodiscard]] RoomModel* MovementDestRoom() const;
    [[nodiscard]] UnitMovementComponent* Movement() const { return _movement.get(); }

    /// While halls are shown only units out of rooms are visible.
    void UpdateViewStateByShowingHalls(std::optional<bool> showingHalls);
    void UpdateAnimationState();
    /// Developer tools: the need drops to 0 and the unit reacts to it.
    void ForceNeed(UnitParam need);
    [[nodiscard]] std::string GetBusinessStr() const;
    /// The record the visual component and the avatars read.
    [[nodiscard]] characters::VisualUnit ToVisualUnit() const;
    [[nodiscard]] presentation::AvatarUnit ToAvatarUnit() const;
    /// A new unit of the same type and class with this unit's information.
    [[nodiscard]] std::shared_ptr<MetaUnitModel> GetCopy() const;
    /// `MaxHP`, `Damage` and `Power` as battle values; anything else is 0.
    [[nodiscard]] float operator[](CalculatedUnitParam param) const;

    // The unit's view in the school scene, between InitView and DestroyView; the unit plays the same without one.
    [[nodiscard]] MetaUnitView* View() const override;
    void SetView(MetaUnitView* view) override;
    /// Copies `prefab` (the unit view template without one) under `parent` and binds it: body, touch target (not
    /// for a copy), animation and skin; `onCreated` then gets the view. None without a template.
    MetaUnitView* InitView(Node& parent, std::function<void(MetaUnitView&)> onCreated = {},
                           const MetaUnitView* prefab = nullptr) override;
    /// The view stops listening to the camera, its object goes and the unit is no longer visible.
    void DestroyView() override;

    /// A touch on the unit's view: the rest of a touch that starts on the unit comes here too.
    void OnTouchAction(TouchActionType action);

    // The animation model: made with the unit, bound to it once its view is made.
    std::shared_ptr<characters::RigAnimationMetaModel> AnimationModel;
    /// Lets the animation model read this unit and mark its transition clips; the view calls it once its figure is
    /// made.
    void BindAnimationModel();
    /// The view's animation re-evaluates itself on this.
    Signal<> AnimationStateChanged;

    // What the animation model reads.
    [[nodiscard]] bool HasFlag(UnitFlag flag) const override { return UnitModel::HasFlag(flag); }
    [[nodiscard]] std::optional<RoomType> CurrentRoomType() const override;
    [[nodiscard]] std::optional<characters::UnitNodeInfo> CurrentNodeInfo() const override;
    [[nodiscard]] std::string ViewName() const override;

    void Update(float deltaTime) override;
    void Start() override;
    void End() override;
    void OnFlagChanged(UnitFlag flag, bool active) override;
    [[nodiscard]] float GetBattleValue(BattleSpecs spec, bool useDmgK) const override;
    ExpIncreaseResult AddExp(float value, UnitParam skill) override;
    void OnLevelUp(UnitParam skill, int levelUpgrades) override;
    void OnItemsEquipped(const ItemData& item) override;
    void OnRankUpgraded() override;
    bool UpgradeStars() override;
    void OnRoomChanged() override;
    void OnRoomStateChanged() override;
    void PlaceAtRoom(const std::shared_ptr<RoomModelBase>& targetRoom, bool placeInQueue) override;
    void GoToRoom(const std::shared_ptr<RoomModelBase>& room, std::vector<std::shared_ptr<RoomModelBase>> path,
                  bool toEnvironment) override;
    void OnQueuePlaceChanged(int newPlace) override;
    bool TryToGoRestoreNeed(UnitParam param) override;
    bool OnBaseNeedFulfilled(UnitParam param) override;
    void PrepareForSerialization() override;
    void OnDeserialized() override;
    /// The skin hash of the prototype's look, when the prototype names one.
    void UpdateVisualByPrototype();

    float FieldScaleFactor = 1.0f;
    std::string SpecialVisual = "Default";

private:
    [[nodiscard]] MetaModel* Meta() const;
    [[nodiscard]] bool IsMoving() const;
    void OnLeaveEnvironmentNode(NodeModel* node);
    void OnNeedsRoomEntered(RoomModel& room);
    void ApplyEnvironmentNode(NodeModel& node);
    void LeaveQueueForNode(const NodeModel& oldNode, const NodeModel& newNode);
    void CreateAnimationModel();

    std::shared_ptr<UnitMovementComponent> _movement;
    glm::vec3 _position{0.0f};
    ::vh::Direction _direction = ::vh::Direction::Right;
    Ref<NodeModel> _currentNode;
    UnitSpeed _speedType = UnitSpeed::None;
    float _speed = 0.0f;
    std::vector<ScopedConnection> _animationConnections;
    Connection _touchConnection;
    bool _componentsAdded = false;
};

}  // namespace vh
