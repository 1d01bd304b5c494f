/*
 * Moves free units between shared spots, alternating a walk and a wait. One static Registry holds
 * the spots on offer, the fall-back doors and which component rents what; the first Start for a
 * school fills it from the rooms, and room signals keep it current. Each component runs a small
 * state machine: ChangePlace picks and rents a spot and starts the walk, the movement's Finished
 * signal begins the wait, and Update counts that down to the next move. The IsFree flag turns this
 * on and off through OnFlagChanged, and a rent has to be given back before another is taken, or
 * its spot stays off the list.
 */
#include "school_client/units/free_unit_component.h"

#include <algorithm>

#include "balance/data/game_balance.h"
#include "balance/units/units_balance.h"
#include "base/static_reset.h"
#include "core/framework/models.h"
#include "core/tools/random.h"
#include "school_client/building/building_model.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/node_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/unit_movement_component.h"

namespace vh {

namespace {

/// The spots every free unit shares. Rooms register their spots once for the school, not once per listening
/// unit; a spot of a destroyed room reads as null and is passed over.
struct Registry {
    // Keyed by the component's address, so an entry must not outlive its component: a later one at
    // the same address would inherit the rent.
    std::map<const FreeUnitComponent*, Ref<NodeModel>> rents;
    std::vector<Ref<NodeModel>> freeNodes;
    std::vector<Ref<NodeModel>> doorNodes;
    /// Each room with the layout its spots came from: a room registers again only with a new layout.
    std::vector<std::pair<Ref<RoomModel>, const NodesContainerModel*>> registered;
    Ref<MetaModel> meta;
    bool initialized = false;
    Connection resetConnection;
    Connection roomStateConnection;
};

Registry& Spots() {
    static Registry registry;
    return registry;
}

// Prunes dead entries from the shared list itself, then copies out raw pointers. These no longer
// turn null when a room goes, so use them at once and do not store them.
std::vector<NodeModel*> Live(std::vector<Ref<NodeModel>>& list) {
    std::erase_if(list, [](const Ref<NodeModel>& node) { return node == nullptr; });
    std::vector<NodeModel*> nodes;
    nodes.reserve(list.size());
    for (const Ref<NodeModel>& node : list) {
        nodes.push_back(node.Get());
    }
    return nodes;
}

NodeModel* PickRandom(const std::vector<NodeModel*>& nodes) {
    return nodes.empty() ? nullptr : Random::RandomValue(nodes);
}

}  // namespace

FreeUnitComponent::FreeUnitComponent(MetaUnitModel& unit) : ComponentBaseOf(unit) {}

FreeUnitComponent::~FreeUnitComponent() {
    // A unit dropped without being ended leaves no rent behind either.
    Spots().rents.erase(this);
}

// The handlers are disconnected before the registry is replaced, because the assignment overwrites
// the handles needed to do it.
void FreeUnitComponent::ResetRegistry() {
    Registry& spots = Spots();
    spots.resetConnection.Disconnect();
    spots.roomStateConnection.Disconnect();
    spots = Registry{};
}

std::vector<NodeModel*> FreeUnitComponent::FreeNodes() {
    return Live(Spots().freeNodes);
}

std::vector<NodeModel*> FreeUnitComponent::DoorNodes() {
    return Live(Spots().doorNodes);
}

// Binds the registry to one school. Anything held for an earlier one, rents included, is dropped
// first.
void FreeUnitComponent::Init(MetaModel& meta) {
    ResetRegistry();
    Registry& spots = Spots();
    spots.meta = &meta;
    RegisterAllRooms();
    spots.resetConnection = meta.ResetCompleted.Connect([] {
        Registry& registry = Spots();
        registry.freeNodes.clear();
        registry.doorNodes.clear();
        registry.rents.clear();
        // This list must be emptied with the others: RegisterRoom skips a room whose layout it
        // already knows, so the cleared spot lists would otherwise stay empty.
        registry.registered.clear();
        RegisterAllRooms();
    });
    spots.roomStateConnection = RoomModelBase::StateChanged().Connect([](RoomModelBase& room) {
        // A ready room counts at level 0 or 1, while stairs count at any level. A room going from
        // level 1 to 2 is thus passed over here.
        if (room.IsReady() && (room.Level() < 2 || room.Type() == RoomType::Stairs)) {
            RegisterRoom(room);
        }
    });
    spots.initialized = true;
}

void FreeUnitComponent::RegisterAllRooms() {
    MetaModel* meta = Spots().meta.Get();
    if (meta == nullptr) {
        return;
    }
    for (const auto& room : meta->Building().Rooms()) {
        RegisterRoom(*room);
    }
}

// Adds a room's spots once per layout. The layout's address is the test: the same pointer returns
// early, while a new one is recorded and its nodes are appended. Spots of the former layout are
// not removed here; they drop out in Live once their nodes are destroyed.
void FreeUnitComponent::RegisterRoom(RoomModelBase& room) {
    auto* client = dynamic_cast<RoomModel*>(&room);
    if (client == nullptr) {
        return;
    }
    Registry& spots = Spots();
    std::erase_if(spots.registered, [](const auto& entry) { return entry.first == nullptr; });
    const NodesContainerModel* layout = client->InnerNodes.get();
    const auto known = std::ranges::find_if(spots.registered, [&](const auto& entry) { return entry.first == client; });
    if (known != spots.registered.end() && known->second == layout) {
        return;
    }
    if (known != spots.registered.end()) {
        known->second = layout;
    } else {
        spots.registered.emplace_back(client, layout);
    }
    for (const auto& node : client->InnerNodes->Nodes()) {
        if (node->Type() == RoomObjectType::Free) {
            spots.freeNodes.emplace_back(node.get());
        }
    }
    if (NodeModel* door = client->InnerNodes->Find(RoomObjectType::Door, Direction::Up)) {
        spots.doorNodes.emplace_back(door);
    }
}

void FreeUnitComponent::Start() {
    MetaUnitModel* unit = TypedModel().Get();
    if (unit == nullptr) {
        return;
    }
    // Only a registry that is not set up, or belongs to another school, is built. Later units of
    // the same school must not rebuild it, since that would wipe the rents of those already
    // wandering.
    if (const auto meta = Models::Get<MetaModel>();
        meta != nullptr && (!Spots().initialized || Spots().meta != meta.get())) {
        Init(*meta);
    }
    _balance = GameBalance::Units();
    // Cleared so that a repeated Start does not handle each signal twice.
    _connections.clear();
    if (UnitMovementComponent* movement = unit->Movement()) {
        _connections.emplace_back(movement->Finished.Connect([this] { OnMovementFinished(); }));
    }
    _connections.emplace_back(
        unit->FlagChanged.Connect([this](UnitFlag flag, bool active) { OnFlagChanged(flag, active); }));
    if (unit->IsFree()) {
        RestoreSavedPos();
    }
}

void FreeUnitComponent::End() {
    UnRentCurrentNode();
    _connections.clear();
}

NodeModel* FreeUnitComponent::RentedNode() const {
    const auto& rents = Spots().rents;
    const auto found = rents.find(this);
    return found != rents.end() ? found->second.Get() : nullptr;
}

// Records the rent and takes one matching entry off the free list. A door is not on that list, so
// renting it removes nothing and other units may still choose it. The map holds one node per unit,
// and a new rent overwrites the old without returning it.
void FreeUnitComponent::RentNode(NodeModel* node) {
    if (node == nullptr) {
        return;
    }
    Registry& spots = Spots();
    spots.rents[this] = node;
    const auto found = std::ranges::find(spots.freeNodes, node, [](const Ref<NodeModel>& ref) { return ref.Get(); });
    if (found != spots.freeNodes.end()) {
        spots.freeNodes.erase(found);
    }
}

void FreeUnitComponent::UnRentCurrentNode() {
    Registry& spots = Spots();
    const auto found = spots.rents.find(this);
    if (found == spots.rents.end()) {
        return;
    }
    NodeModel* node = found->second.Get();
    spots.rents.erase(found);
    // A rented door was not taken from the free list, so adding it here would turn it into an
    // ordinary wandering spot. A node destroyed meanwhile is simply forgotten.
    if (node != nullptr && node->Type() != RoomObjectType::Door) {
        spots.freeNodes.emplace_back(node);
    }
}

// Picks at random from the first group that has a spot: the requested room, then rooms other than
// the current one, then whatever is free, then the doors. Null means that there is not even a
// door, or no unit.
NodeModel* FreeUnitComponent::GetFreeNode(RoomModel* inRoom) const {
    const MetaUnitModel* unit = TypedModel().Get();
    if (unit == nullptr) {
        return nullptr;
    }
    const std::vector<NodeModel*> free = FreeNodes();
    const auto in = [&](auto predicate) {
        std::vector<NodeModel*> nodes;
        std::ranges::copy_if(free, std::back_inserter(nodes),
                             [&](NodeModel* node) { return node->Room() && predicate(*node->Room()); });
        return nodes;
    };
    const RoomModelBase* current = unit->CurrentRoom().get();
    // With StayInRoom the match is by room type, not by room, so a second room of the same type
    // serves as well. If none has a spot, or the unit has no room to compare with, a door is used
    // and other room types are not tried.
    if (unit->HasFlag(UnitFlag::StayInRoom)) {
        const RoomModelBase* of = inRoom != nullptr ? inRoom : current;
        const auto nodes = in([&](const RoomModel& room) { return of != nullptr && room.Type() == of->Type(); });
        return nodes.empty() ? PickRandom(DoorNodes()) : PickRandom(nodes);
    }
    if (inRoom != nullptr) {
        if (const auto nodes = in([&](const RoomModel& room) { return &room == inRoom; }); !nodes.empty()) {
            return PickRandom(nodes);
        }
    }
    if (const auto nodes = in([&](const RoomModel& room) { return &room != current; }); !nodes.empty()) {
        return PickRandom(nodes);
    }
    if (!free.empty()) {
        return PickRandom(free);
    }
    return PickRandom(DoorNodes());
}

void FreeUnitComponent::Wait() {
    _state = State::Waiting;
    // Without a balance the delay is 0, and the wait ends at the next Update that is not held
    // back.
    _leftDelay = _balance != nullptr ? _balance->WaitTime() : 0.0f;
}

void FreeUnitComponent::Update(float deltaTime) {
    const MetaUnitModel* unit = TypedModel().Get();
    // These flags pause the countdown without resetting it, so the wait resumes with the time it
    // had left.
    if (_state != State::Waiting || unit == nullptr || unit->HasFlag(UnitFlag::RestoringNeed) ||
        unit->HasFlag(UnitFlag::TryingRestoreNeed) || unit->HasFlag(UnitFlag::OnMission)) {
        return;
    }
    _leftDelay -= deltaTime;
    if (_leftDelay <= 0.0f) {
        ChangeState(State::Moving);
    }
}

void FreeUnitComponent::ChangeState(State state) {
    const MetaUnitModel* unit = TypedModel().Get();
    if (state == State::None) {
        // None asks for the opposite of the current state: Moving becomes Waiting, and both other
        // states become Moving.
        state = _state == State::Moving ? State::Waiting : State::Moving;
    }
    if (state == State::Waiting || (unit != nullptr && unit->HasFlag(UnitFlag::IsFreezed))) {
        Wait();
        return;
    }
    ChangePlace(nullptr);
}

void FreeUnitComponent::ChangePlace(RoomModel* inRoom) {
    MetaUnitModel* unit = TypedModel().Get();
    // A unit in state None that is not free is not sent wandering. MakeFree relies on this when it
    // sets a unit off before raising IsFree.
    if (unit == nullptr || (_state == State::None && !unit->IsFree())) {
        return;
    }
    NodeModel* node = GetFreeNode(inRoom);
    if (node == nullptr) {
        // No spot anywhere: the unit stays put and looks again after a wait, rather than stand "on its way" for good.
        Wait();
        return;
    }
    // The search above runs while the old rent still stands, which keeps the rented entry out of
    // the draw. Giving it back earlier could send the unit to the place it already holds.
    UnRentCurrentNode();
    RentNode(node);
    _state = State::Moving;
    // Running outranks the slow walk in the unit's choice of speed, so this flag has to go before
    // the unit sets off.
    unit->ClearFlag(UnitFlag::RunningToDest);
    unit->GoToNode(*node);
}

void FreeUnitComponent::OnMovementFinished() {
    MetaUnitModel* unit = TypedModel().Get();
    if (unit == nullptr) {
        return;
    }
    switch (_state) {
        case State::None: {
            auto* room = dynamic_cast<RoomModel*>(unit->CurrentRoom().get());
            const NodeModel* node = unit->CurrentNode();
            // In state None only arrival at a door of the entrance room matters; other finished
            // walks belong to a unit that does not wander yet.
            if (room != nullptr && room->Type() == RoomType::Entrance && node != nullptr &&
                node->Type() == RoomObjectType::Door) {
                unit->ClearFlag(UnitFlag::WaitingForDestiny);
                MakeFree(room, false, true);
                // Set after MakeFree, whose Wait has just written the balance's delay. With frames
                // of 0.016, the 0.02 drops to 0.004 on the first and below zero on the second,
                // when the unit moves.
                _leftDelay = FIRST_WAIT;
            }
            break;
        }
        case State::Moving:
            Wait();
            break;
        case State::Waiting:
            break;
    }
}

void FreeUnitComponent::MakeFree(RoomModel* room, bool placeAtNode, bool wait) {
    MetaUnitModel* unit = TypedModel().Get();
    if (unit == nullptr) {
        return;
    }
    // Raised before any search, as GetFreeNode reads it to keep to rooms of the given type.
    unit->SetFlag(UnitFlag::StayInRoom);
    if (placeAtNode) {
        if (NodeModel* node = GetFreeNode(room)) {
            UnRentCurrentNode();
            RentNode(node);  // the spot is taken as surely as one walked to
            unit->PlaceAtNode(node, true);
        }
        Wait();
    } else if (wait) {
        Wait();
    } else {
        // From state None this call returns at its guard, and raising IsFree below starts the walk
        // through OnFlagChanged. From the other states it moves the unit right here.
        ChangePlace(nullptr);
    }
    // Raised last: after a Wait the state is no longer None, so OnFlagChanged leaves the unit
    // waiting instead of sending it off.
    unit->SetFlag(UnitFlag::IsFree);
}

void FreeUnitComponent::OnFlagChanged(UnitFlag flag, bool active) {
    MetaUnitModel* unit = TypedModel().Get();
    if (unit == nullptr) {
        return;
    }
    if (flag == UnitFlag::IsFree) {
        if (active) {
            if (_state == State::None) {
                ChangeState(State::Moving);
            }
            return;
        }
        _state = State::None;
        unit->ClearFlag(UnitFlag::StayInRoom);
        UnRentCurrentNode();
    } else if (flag == UnitFlag::OnMission && active) {
        // Dropping IsFree brings the handler back with that flag, and the branch above then resets
        // the state and returns the spot.
        unit->ClearFlag(UnitFlag::IsFree);
    }
}

void FreeUnitComponent::RestoreSavedPos() {
    MetaUnitModel* unit = TypedModel().Get();
    if (unit == nullptr) {
        return;
    }
    // The unit's present room is the one to return to. Only spots in that very room qualify; with
    // none left, or no room at all, the unit is put at a random door.
    const RoomModelBase* saved = unit->CurrentRoom().get();
    std::vector<NodeModel*> nodes;
    std::ranges::copy_if(FreeNodes(), std::back_inserter(nodes),
                         [&](NodeModel* node) { return saved != nullptr && node->Room().Get() == saved; });
    NodeModel* node = nodes.empty() ? PickRandom(DoorNodes()) : PickRandom(nodes);
    if (node != nullptr) {
        unit->PlaceAtNode(node, false);
        RentNode(node);
    }
    Wait();
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { FreeUnitComponent::ResetRegistry(); });

}  // namespace

}  // namespace vh
