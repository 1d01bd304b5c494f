#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/reflection.h"
#include "base/signal.h"
#include "core/framework/model_base.h"
#include "presentation/camera/s_rect.h"
#include "school_model/building/building_logic.h"
#include "school_model/building/room_position.h"

namespace vh {

class BuildingModel;
class IBuildModeScreens;
class MetaModel;

/// Room building mode: from the HUD's build button to the list of room types, from a chosen type to the cells
/// where it fits, and from a pressed cell to a paid room under construction. The rules (where a room may go, what
/// is locked, what it costs) are the building's; this drives the screens through them and asks for the payment.
class RoomBuildingComponent final : public ComponentBaseOf<MetaModel> {
public:
    enum class State : int32_t { None = 0, SelectingCell = 1, SelectingRoom = 2 };

    explicit RoomBuildingComponent(MetaModel& model);

    /// The screens build mode drives; set once by the screens, shared by every school.
    static inline std::shared_ptr<IBuildModeScreens> Screens;

    /// Listens to the HUD's build button.
    void Start() override;
    void End() override;

    /// The build button: lists the room types once; a second press while the list is open does nothing.
    void EnterBuildMode();
    /// A card of the list was pressed: explains why the type cannot be built, or goes on to the payment.
    void CheckConditions(const PossibleRoom& option);
    /// A build cell was pressed: pays, builds the room at its smallest size and starts its construction.
    void OnRoomPositionSelected(RoomPosition position);
    /// From the cells back to the list; from the list out of build mode.
    void OnClosePressed();
    void OnClosed();

    [[nodiscard]] State CurrentState() const { return _state; }
    [[nodiscard]] const AllPossibleRoomsToBuild& BuildOptions() const { return _buildOptions; }
    [[nodiscard]] const std::optional<PossibleRoom>& ChosenRoom() const { return _possibleRoom; }
    [[nodiscard]] const SRect& BuildRect() const { return _buildRect; }
    [[nodiscard]] BuildingModel& Building() const;

private:
    void CheckCurrencies(const PossibleRoom& option);
    void CheckBuilders(const PossibleRoom& option);
    void OpenPossibleCells(const PossibleRoom& option);
    /// Runs `action` on this school's build mode later, if the school is still there then.
    [[nodiscard]] std::function<void()> Later(std::function<void(RoomBuildingComponent&)> action) const;

    State _state = State::None;
    AllPossibleRoomsToBuild _buildOptions;
    SRect _buildRect;
    std::optional<PossibleRoom> _possibleRoom;
    ScopedConnection _buildPressed;
};
VH_ENUM(RoomBuildingComponent::State, None, SelectingCell, SelectingRoom);

}  // namespace vh
