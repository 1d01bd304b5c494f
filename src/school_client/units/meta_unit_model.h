#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "base/signal.h"
#include "school_model/units/meta_unit_model_base.h"

namespace vh {

class MetaModel;
class NodeModel;
class RoomModel;

/// A unit of the school in play: the rules' unit, plus its place and facing in the scene, its walking speed and the
/// school events its growth raises. Its view, walking over room nodes, wandering and bubbles hang on the signals
/// and hooks below; a unit without a view plays the same.
class MetaUnitModel final : public MetaUnitModelBase {
public:
    /// Raised when the unit's room changes and when it is put into a room.
    static Signal<MetaUnitModel&, RoomModel*>& PlacedInRoom();
    /// Raised when the unit steps out of a room's depth into the hall.
    static Signal<MetaUnitModel&>& OnHallEntered();

    MetaUnitModel() = default;
    explicit MetaUnitModel(const UnitPrototype& prototype);
    MetaUnitModel(::vh::UnitType unitType, ::vh::UnitClass unitClass);

    /// The view moves with it; the depth decides whether the unit is inside a room.
    void SetPosition(glm::vec3 position);
    [[nodiscard]] glm::vec3 Position() const { return _position; }
    void SetDirection(Direction direction) { _direction = direction; }
    [[nodiscard]] ::vh::Direction Direction() const { return _direction; }
    [[nodiscard]] bool IsVisible() const { return HasFlag(UnitFlag::IsVisible); }
    [[nodiscard]] std::string LocalizedName() const;

    /// Fast while running to a destination, slow while free, normal otherwise.
    void UpdateMovingSpeed();
    [[nodiscard]] UnitSpeed SpeedType() const { return _speedType; }
    [[nodiscard]] float Speed() const { return _speed; }
    /// Brings a new unit into the scene at the node, or at the entrance's spawn point without one.
    void Spawn(NodeModel* node);
    /// After the save is read: the unit goes back where it was.
    void FinishLoading();
    /// While halls are shown only units out of rooms are visible.
    void UpdateViewStateByShowingHalls(std::optional<bool> showingHalls);
    void UpdateAnimationState();
    /// Developer tools: the need drops to 0 and the unit reacts to it.
    void ForceNeed(UnitParam need);
    [[nodiscard]] std::string GetBusinessStr() const;

    void OnFlagChanged(UnitFlag flag, bool active) override;
    ExpIncreaseResult AddExp(float value, UnitParam skill) override;
    void OnLevelUp(UnitParam skill, int levelUpgrades) override;
    void OnItemsEquipped(const ItemData& item) override;
    void OnRankUpgraded() override;
    bool UpgradeStars() override;
    void OnRoomChanged() override;
    void OnRoomStateChanged() override;
    void PlaceAtRoom(const std::shared_ptr<RoomModelBase>& targetRoom, bool placeInQueue) override;
    void OnDeserialized() override;

    float FieldScaleFactor = 1.0f;
    std::string SpecialVisual = "Default";
    /// The view's animation re-evaluates itself on this.
    Signal<> AnimationStateChanged;

private:
    [[nodiscard]] MetaModel* Meta() const;

    glm::vec3 _position{0.0f};
    ::vh::Direction _direction = ::vh::Direction::Right;
    UnitSpeed _speedType = UnitSpeed::None;
    float _speed = 0.0f;
};

}  // namespace vh
