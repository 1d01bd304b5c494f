#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/reflection.h"
#include "presentation/gui/world_space_gui.h"
#include "school_model/building/building_logic.h"
#include "school_model/building/room_position.h"

namespace vh {

/// The build cells: one button in the world over each free position where the chosen room may go. The overlay's
/// units are hundredths of a world unit, so a cell of the school's grid is 100 times its world size here.
class SchoolBuildingCellsGUI final : public ComponentOf<SchoolBuildingCellsGUI, WorldSpaceGUI> {
public:
    static constexpr std::string_view kTypeName = "SchoolBuildingCellsGUI";
    /// World units to the overlay's units.
    static constexpr float SCALE = 100.0f;

    enum class ButtonType : int32_t { Build = 0, Combine = 1, Destroy = 2, Replace = 3 };

    /// Hides the three templates before the screen's own initialisation.
    void Init() override;
    /// A Build button at each of the option's positions, added to those shown; opens the overlay when closed.
    SchoolBuildingCellsGUI& OpenPossiblePositions(const PossibleRoom& options,
                                                  std::function<void(RoomPosition position)> callback);
    /// A shown copy of `buttonTemplate` laid over the cells of its kind, pressing `onClick`.
    WorldSpaceButton* InitButton(WorldSpaceButton* buttonTemplate, ButtonType type, int floor, int cell, int size,
                                 std::function<void()> onClick);
    /// Destroys every button made and closes the overlay.
    void Close() override;

    [[nodiscard]] const std::vector<Ref<WorldSpaceButton>>& Buttons() const { return _buildButtons; }

private:
    Ref<WorldSpaceButton> _buildButtonTemplate;
    Ref<WorldSpaceButton> _combineButtonTemplate;
    Ref<WorldSpaceButton> _destructionButtonTemplate;
    VH_FIELDS_DERIVED(SchoolBuildingCellsGUI, WorldSpaceGUI, _buildButtonTemplate, _combineButtonTemplate,
                      _destructionButtonTemplate);

    std::vector<Ref<WorldSpaceButton>> _buildButtons;
};
VH_ENUM(SchoolBuildingCellsGUI::ButtonType, Build, Combine, Destroy, Replace);

}  // namespace vh
