#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "base/ref.h"
#include "base/reflection.h"
#include "base/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "presentation/gui/base_window.h"
#include "school_model/building/building_logic.h"

namespace vh {

class PossibleRoomUI;
class PossibleRoomsListUI;

/// The build menu: a dimmed back, a close button and a scrolling row of room cards, one per type that build mode
/// offers. It never builds: a pressed card and the close press are raised to build mode, which listens anew after
/// every listing, since a listing drops every listener.
class BuildingUI final : public ComponentOf<BuildingUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "BuildingUI";

    Signal<const PossibleRoom&> BuildingRoomSelected;
    Signal<> ClosePressed;

    BuildingUI() = default;
    BuildingUI(const BuildingUI& other);

    void Init() override;
    BuildingUI& Open() override;
    /// Opens the menu when closed and lists a fresh card per option, in the order given.
    void OpenRoomButtons(const AllPossibleRoomsToBuild& allRoomOptions);
    /// Drops every listener of the two events and every card.
    void Free() override;
    /// Brings the list back after a cancelled choice of a cell.
    void OpenRoomButtonsAgain();
    /// Hides the list while the player picks a cell; `onComplete` is not called.
    void CloseRoomButtons(const std::function<void()>& onComplete);
    void Close() override;
    void OnRoomPressed(const PossibleRoom& option);
    void OnPressedClose() override;

    [[nodiscard]] float BackAlpha() const;
    /// Shows the back only while it is above 0.
    void SetBackAlpha(float alpha);
    void AnimateAlpha(float targetAlpha);
    void RotateBtn(bool showingRooms);
    /// Kept for build mode's call; the close button stays where it is.
    void ChangeCloseBtnPos(bool /*showingRooms*/) {}
    /// The close button plays its show animation (once the HUD's build button has gone).
    void ShowCloseBtn();

    // What the tutorial reaches.
    [[nodiscard]] BaseButton* CloseBtn() const;
    void DisableCloseBtn();
    void DisableScroll();
    [[nodiscard]] std::optional<UiRect> GetRoomBtnRect(RoomType roomType);

    [[nodiscard]] PossibleRoomsListUI* RoomsList() const { return _roomsList.Get(); }
    [[nodiscard]] PossibleRoomUI* RoomButton(RoomType type) const;
    [[nodiscard]] std::vector<PossibleRoomUI*> RoomButtons() const;

private:
    void OnBackClicked();

    Ref<UiImage> _back;
    Ref<PossibleRoomUI> _roomButtonTemplate;
    Ref<ScrollView> _scroll;
    VH_FIELDS_DERIVED(BuildingUI, BaseWindow, _back, _roomButtonTemplate, _scroll);

    float _backAlpha = 1.0f;
    Tween _alphaTweener;
    Tween _rotation;
    Ref<PossibleRoomsListUI> _roomsList;
    /// The cards in the order they were listed.
    std::vector<std::pair<RoomType, Ref<PossibleRoomUI>>> _roomButtons;
};

}  // namespace vh
