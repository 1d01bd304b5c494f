/*
 * Lays world-space buttons over the cells of the school's grid by copying hidden templates.
 * OpenPossiblePositions asks InitButton for one Build button per offered position, then opens the
 * overlay if needed. InitButton copies, sizes, places and records a button of any kind, and Close
 * destroys what was recorded and empties the list.
 */
#include "school_screens/overlays/school_building_cells_gui.h"

#include <string>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/node_copy.h"
#include "engine/ui/rect_transform.h"
#include "presentation/settings/game_settings.h"

namespace vh {

VH_REGISTER_COMPONENT(SchoolBuildingCellsGUI);

void SchoolBuildingCellsGUI::Init() {
    for (const auto* buttonTemplate : {&_buildButtonTemplate, &_combineButtonTemplate, &_destructionButtonTemplate}) {
        if (WorldSpaceButton* button = buttonTemplate->Get()) {
            button->GetNode().SetActive(false);
        }
    }
    _buildButtons.clear();
    WorldSpaceGUI::Init();
}

SchoolBuildingCellsGUI& SchoolBuildingCellsGUI::OpenPossiblePositions(
    const PossibleRoom& options, std::function<void(RoomPosition position)> callback) {
    if (IsNotInitialized()) {
        Init();
    }
    for (const RoomPosition& position : options.Positions) {
        // Each button keeps its own copy of the callback and the position, because a press comes
        // after this call and its arguments are gone. An empty callback makes the press do
        // nothing.
        InitButton(_buildButtonTemplate.Get(), ButtonType::Build, position.Floor, position.Cell, options.SizeValue,
                   [callback, position] {
                       if (callback) {
                           callback(position);
                       }
                   });
    }
    if (!IsOpened()) {
        Open();
    }
    return *this;
}

WorldSpaceButton* SchoolBuildingCellsGUI::InitButton(WorldSpaceButton* buttonTemplate, ButtonType type, int floor,
                                                     int cell, int size, std::function<void()> onClick) {
    if (buttonTemplate == nullptr) {
        return nullptr;
    }
    Node& copy = Instantiate(buttonTemplate->GetNode(), buttonTemplate->GetNode().Parent());
    // Init leaves the templates inactive, so the copy is switched on explicitly.
    copy.SetActive(true);
    auto* button = copy.GetComponent<WorldSpaceButton>();
    button->Init();
    button->SetListener(std::move(onClick));
    const glm::vec2 cellSize = GameSettings::Meta().cellSize * SCALE;
    const auto cellF = static_cast<float>(cell);
    const auto floorF = static_cast<float>(floor);
    glm::vec2 extent{cellSize.x, cellSize.y};
    glm::vec2 at{cellSize.x * cellF, cellSize.y * floorF};
    switch (type) {
        case ButtonType::Build:
            // With a cell of 2 by 3 world units the step is 200 by 300: a room of size 3 at floor
            // 1, cell 4 gets a 600 by 300 button at (800, 300).
            extent.x = cellSize.x * static_cast<float>(size);
            break;
        case ButtonType::Combine:
            extent.y = cellSize.y * 0.5f;
            // One cell to the right and half a floor up, at half height: floor 1, cell 4 in the
            // same grid gives (1000, 450) and 200 by 150.
            at = {cellSize.x * (cellF + 1.0f), cellSize.y * (floorF + 0.5f)};
            break;
        case ButtonType::Destroy:
        case ButtonType::Replace:
            button->SetCaption(std::string(EnumName(type)).substr(0, 1));
            extent.y = cellSize.y * 0.5f;
            // The integer division picks the room's middle cell: cell 4 with size 3 gives column
            // 5, and so does size 2. The caption is the kind's first letter, "D" or "R".
            at = {cellSize.x * static_cast<float>(cell + size / 2), cellSize.y * (floorF + 0.5f)};
            break;
    }
    if (RectTransform* rect = copy.GetComponent<RectTransform>()) {
        rect->SetSizeDelta(extent);
        rect->SetAnchoredPosition(at);
    }
    _buildButtons.emplace_back(button);
    return button;
}

void SchoolBuildingCellsGUI::Close() {
    for (const Ref<WorldSpaceButton>& button : _buildButtons) {
        if (WorldSpaceButton* made = button.Get()) {
            made->GetNode().Destroy();
        }
    }
    _buildButtons.clear();
    WorldSpaceGUI::Close();
}

}  // namespace vh
