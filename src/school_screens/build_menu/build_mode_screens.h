#pragma once

#include "base/ref.h"
#include "school_client/components/build_mode_screens.h"

namespace vh {

class Node;
class SchoolBuildingCellsGUI;

/// Build mode as the school's screens show it: the HUD, the build menu, the dialogs and the build cells.
class BuildModeScreens final : public IBuildModeScreens {
public:
    /// Puts these screens in place for build mode.
    static void Install();

    /// The build cells of the building's view; made on first use under the school's scene when none is given.
    static void SetCellsGui(SchoolBuildingCellsGUI* cells);
    [[nodiscard]] static SchoolBuildingCellsGUI* CellsGui();

    [[nodiscard]] Connection OnBuildPressed(std::function<void()> handler) override;
    void LeaveBuildItems() override;
    void SetCurrenciesState(bool active) override;
    void ShowAllItems() override;
    void OpenRoomButtons(const AllPossibleRoomsToBuild& options,
                         std::function<void(const PossibleRoom& option)> onSelected,
                         std::function<void()> onClosePressed) override;
    void CloseRoomButtons() override;
    void OpenRoomButtonsAgain() override;
    void CloseRoomList() override;
    void OpenPossiblePositions(const PossibleRoom& option,
                               std::function<void(RoomPosition position)> onSelected) override;
    void CloseCells() override;
    void OpenOkDialog(const std::string& text) override;

private:
    static inline Ref<SchoolBuildingCellsGUI> _cells;
};

}  // namespace vh
