#pragma once

#include <functional>
#include <string>

#include "base/signal.h"
#include "school_model/building/building_logic.h"
#include "school_model/building/room_position.h"

namespace vh {

/// What build mode asks of the school's screens: the HUD's build button and groups, the room list and the cells
/// where a room may go. The screens put one in place when they are made; without one build mode does nothing.
class IBuildModeScreens {
public:
    virtual ~IBuildModeScreens() = default;

    /// Every press of the HUD's build button, for as long as the connection is kept.
    [[nodiscard]] virtual Connection OnBuildPressed(std::function<void()> handler) = 0;
    /// The HUD keeps its build button, soft and hard counters and builders; the build button goes away and the
    /// room list's close button comes in once it has.
    virtual void LeaveBuildItems() = 0;
    virtual void SetCurrenciesState(bool active) = 0;
    /// Every group of the HUD comes back.
    virtual void ShowAllItems() = 0;

    /// Opens the room list with one card per option, in order. The list forgets its listeners whenever it lists
    /// anew, so the two given here are attached after the cards are made.
    virtual void OpenRoomButtons(const AllPossibleRoomsToBuild& options,
                                 std::function<void(const PossibleRoom& option)> onSelected,
                                 std::function<void()> onClosePressed) = 0;
    /// Hides the cards while the player picks a cell, and brings them back after a step back.
    virtual void CloseRoomButtons() = 0;
    virtual void OpenRoomButtonsAgain() = 0;
    virtual void CloseRoomList() = 0;

    /// Shows a build cell at each of the option's positions; a press hands its position over.
    virtual void OpenPossiblePositions(const PossibleRoom& option,
                                       std::function<void(RoomPosition position)> onSelected) = 0;
    virtual void CloseCells() = 0;

    /// A message with one OK option and no close button.
    virtual void OpenOkDialog(const std::string& text) = 0;
};

}  // namespace vh
