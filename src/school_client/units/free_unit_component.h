#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/ref.h"
#include "base/signal.h"
#include "core/framework/model_base.h"

namespace vh {

class MetaModel;
class MetaUnitModel;
class NodeModel;
class RoomModel;
class RoomModelBase;
class UnitsBalance;
enum class UnitFlag : int32_t;

/// Lets a unit without a job wander: it walks slowly to a wandering spot, waits there a while, and goes on to the
/// next. The spots are the rooms' `Free` nodes, shared by every free unit: one that a unit walks to or stands on is
/// rented and offered to no one else until the unit moves on. The rooms' upward doors are a fall-back that any
/// number of units may share.
class FreeUnitComponent final : public ComponentBaseOf<MetaUnitModel> {
public:
    enum class State : int32_t { None = 0, Moving = 1, Waiting = 2 };

    /// A newcomer at the entrance door sets off almost at once.
    static constexpr float FIRST_WAIT = 0.02f;

    explicit FreeUnitComponent(MetaUnitModel& unit);
    ~FreeUnitComponent() override;

    void Start() override;
    /// Gives the spot back and lets go of every subscription: a removed unit keeps nothing.
    void End() override;
    void Update(float deltaTime) override;

    /// Makes the unit free in that room: at once on a spot of it (`placeAtNode`), or waiting, or setting off.
    void MakeFree(RoomModel* room, bool placeAtNode, bool wait);
    /// Sends the unit to a new spot, one in `inRoom` first when there is one.
    void ChangePlace(RoomModel* inRoom);

    [[nodiscard]] NodeModel* RentedNode() const;
    [[nodiscard]] State GetState() const { return _state; }
    [[nodiscard]] float LeftDelay() const { return _leftDelay; }

    /// The spots offered now, a spot once for each time it was registered.
    [[nodiscard]] static std::vector<NodeModel*> FreeNodes();
    [[nodiscard]] static std::vector<NodeModel*> DoorNodes();
    /// Forgets every spot and rent, for a new run.
    static void ResetRegistry();

private:
    static void Init(MetaModel& meta);
    static void RegisterRoom(RoomModelBase& room);
    static void RegisterAllRooms();

    void OnFlagChanged(UnitFlag flag, bool active);
    void OnMovementFinished();
    void ChangeState(State state);
    void Wait();
    [[nodiscard]] NodeModel* GetFreeNode(RoomModel* inRoom) const;
    void RentNode(NodeModel* node);
    void UnRentCurrentNode();
    void RestoreSavedPos();

    const UnitsBalance* _balance = nullptr;
    State _state = State::None;
    float _leftDelay = 0.0f;
    std::vector<ScopedConnection> _connections;
};

}  // namespace vh
