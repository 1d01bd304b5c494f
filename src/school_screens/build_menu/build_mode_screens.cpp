/*
 * Carries build mode's requests to the HUD, the build menu, the dialogs and the build cells. The
 * HUD and the menu are looked up anew on each call, and a request whose screen is absent is
 * dropped quietly. The cells are held in one static reference, filled by the building's view
 * through the hook set at installation or, failing that, on first use. Choices travel back through
 * the handlers that build mode passes in.
 */
#include "school_screens/build_menu/build_mode_screens.h"

#include <memory>

#include "base/logging/debug.h"
#include "presentation/camera/game_camera.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "school_client/components/room_building_component.h"
#include "school_client/views/building/building_view.h"
#include "school_screens/build_menu/building_ui.h"
#include "school_screens/dialogs/dialog_gui.h"
#include "school_screens/hud/meta_hud.h"
#include "school_screens/overlays/school_building_cells_gui.h"

namespace vh {

// Sets both halves of the link: the object that build mode calls, and the hook that gives a
// building's view its cells.
void BuildModeScreens::Install() {
    RoomBuildingComponent::Screens = std::make_shared<BuildModeScreens>();
    // The building's view carries the cells: they stand with the building and go with its view.
    BuildingView::InitCellsGUI = [](Node& view) {
        // Cells already standing in the view are used before a copy is made, so running the hook
        // again on the same view does not add a second set.
        SchoolBuildingCellsGUI* cells = view.GetComponentInChildren<SchoolBuildingCellsGUI>(true);
        if (cells == nullptr) {
            cells = Prefabs::CopyPrefab<SchoolBuildingCellsGUI>(&view, "CellsGUI", true);
        }
        if (cells == nullptr) {
            Debug::LogWarning("The build cells have no template");
            return;
        }
        cells->Init();
        // Registered after their initialisation, so whoever asks for the cells gets them ready for
        // use. A newer view's cells replace the ones held before.
        SetCellsGui(cells);
    };
}

// Passing null clears the reference, and the next request for the cells makes new ones.
void BuildModeScreens::SetCellsGui(SchoolBuildingCellsGUI* cells) {
    _cells = Ref<SchoolBuildingCellsGUI>(cells);
}

// Creates the cells when none are held, so a caller that merely wants to close them should read
// the reference directly, as CloseCells does. Null comes back when there is no scene to hold them
// or no template.
SchoolBuildingCellsGUI* BuildModeScreens::CellsGui() {
    if (SchoolBuildingCellsGUI* cells = _cells.Get()) {
        return cells;
    }
    // A school without its building's view (a scene put together in code) keeps the cells in the scene.
    Node* camera = GameCamera::Transform();
    Node* parent = camera != nullptr ? camera->Parent() : nullptr;
    if (parent == nullptr) {
        Debug::LogWarning("The build cells have no school scene to stand in");
        return nullptr;
    }
    SchoolBuildingCellsGUI* cells = Prefabs::CopyPrefab<SchoolBuildingCellsGUI>(parent, "CellsGUI", true);
    if (cells == nullptr) {
        Debug::LogWarning("The build cells have no template");
        return nullptr;
    }
    cells->Init();
    _cells = Ref<SchoolBuildingCellsGUI>(cells);
    return cells;
}

// The event is static, so a handler can be connected before any HUD exists.
Connection BuildModeScreens::OnBuildPressed(std::function<void()> handler) {
    return MetaHUD::PressedBuild().Connect(std::move(handler));
}

void BuildModeScreens::LeaveBuildItems() {
    MetaHUD* hud = GameGUI::Get<MetaHUD>();
    // With no HUD there is no button animation to wait for, so the menu's close button appears at
    // once.
    if (hud == nullptr) {
        if (BuildingUI* menu = GameGUI::Get<BuildingUI>()) {
            menu->ShowCloseBtn();
        }
        return;
    }
    hud->LeaveItems(true, {MetaHUDItem::BuildButton, MetaHUDItem::SoftCurrency, MetaHUDItem::HardCurrency,
                           MetaHUDItem::BuildersCount});
    // The close button waits for the HUD's callback. The menu is looked up inside it and not
    // captured, because it may be gone by the time the callback runs.
    hud->AnimateBuildBtn(false, [] {
        if (BuildingUI* menu = GameGUI::Get<BuildingUI>()) {
            menu->ShowCloseBtn();
        }
    });
}

void BuildModeScreens::SetCurrenciesState(bool active) {
    if (MetaHUD* hud = GameGUI::Get<MetaHUD>()) {
        hud->SetCurrenciesState(active);
    }
}

void BuildModeScreens::ShowAllItems() {
    if (MetaHUD* hud = GameGUI::Get<MetaHUD>()) {
        hud->ShowItems(true, {});
    }
}

// Without a menu neither handler is kept, so build mode hears nothing back from this call.
void BuildModeScreens::OpenRoomButtons(const AllPossibleRoomsToBuild& options,
                                       std::function<void(const PossibleRoom& option)> onSelected,
                                       std::function<void()> onClosePressed) {
    BuildingUI* menu = GameGUI::Get<BuildingUI>();
    if (menu == nullptr) {
        return;
    }
    menu->OpenRoomButtons(options);
    menu->ChangeCloseBtnPos(true);
    // Connected after the menu is filled, so these handlers do not hear anything raised during the
    // filling.
    menu->ClosePressed.Connect(std::move(onClosePressed));
    menu->BuildingRoomSelected.Connect(std::move(onSelected));
}

void BuildModeScreens::CloseRoomButtons() {
    if (BuildingUI* menu = GameGUI::Get<BuildingUI>()) {
        menu->CloseRoomButtons(nullptr);
    }
}

void BuildModeScreens::OpenRoomButtonsAgain() {
    if (BuildingUI* menu = GameGUI::Get<BuildingUI>()) {
        menu->OpenRoomButtonsAgain();
    }
}

void BuildModeScreens::CloseRoomList() {
    // The lookup can yield a menu that is not open, hence the second check before closing.
    if (BuildingUI* menu = GameGUI::Get<BuildingUI>(); menu && menu->IsOpened()) {
        menu->Close();
    }
}

// May create the cells on the way. If that fails, the handler is dropped and no position is ever
// reported.
void BuildModeScreens::OpenPossiblePositions(const PossibleRoom& option,
                                             std::function<void(RoomPosition position)> onSelected) {
    if (SchoolBuildingCellsGUI* cells = CellsGui()) {
        cells->OpenPossiblePositions(option, std::move(onSelected));
    }
}

void BuildModeScreens::CloseCells() {
    // Reads the held reference and not CellsGui, so that closing never creates cells just to close
    // them.
    if (SchoolBuildingCellsGUI* cells = _cells.Get(); cells && cells->IsOpened()) {
        cells->Close();
    }
}

// OK is the one option added here, and it carries no handler: the dialog informs and reports
// nothing back. If no dialog can be opened, the text is lost.
void BuildModeScreens::OpenOkDialog(const std::string& text) {
    if (DialogGUI* dialog = GameGUI::OpenDialog()) {
        dialog->SetContent(text).AddOptionOk(nullptr).HideCloseButton();
    }
}

}  // namespace vh
