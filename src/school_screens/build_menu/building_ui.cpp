/*
 * Lists the rooms that can be built as cards and passes presses on as signals. Init must run
 * first: it saves the back's alpha, hides the template card and finds the inner list.
 * OpenRoomButtons then clones the template per option, opens the list and fades the back in. While
 * a cell is being chosen, CloseRoomButtons and OpenRoomButtonsAgain hide and restore the same
 * cards. Listeners have to connect after OpenRoomButtons, because it calls Free, which disconnects
 * both signals.
 */
#include "school_screens/build_menu/building_ui.h"

#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/node_copy.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/close_window_button.h"
#include "presentation/gui/window_back.h"
#include "school_client/model/meta_model.h"
#include "school_screens/build_menu/possible_room_ui.h"
#include "school_screens/build_menu/possible_rooms_list_ui.h"

namespace vh {

VH_REGISTER_COMPONENT(BuildingUI);
VH_REGISTER_COMPONENT(PossibleRoomsListUI);

// Takes over the authored references and the saved alpha. The list, the cards and the tweens are
// not copied, so a copy needs its own Init before it can show rooms.
BuildingUI::BuildingUI(const BuildingUI& other)
    : ComponentOf(other),
      _back(other._back),
      _roomButtonTemplate(other._roomButtonTemplate),
      _scroll(other._scroll),
      _backAlpha(other._backAlpha) {}

void BuildingUI::Init() {
    if (UiImage* back = _back.Get()) {
        // The alpha has to be read before it is zeroed, because OpenRoomButtonsAgain later fades
        // back to this value.
        _backAlpha = back->Alpha();
        back->SetAlpha(0.0f);
    }
    _roomButtons.clear();
    // The template stays in the scene as an inactive node; OpenRoomButtons activates each copy
    // itself.
    if (PossibleRoomUI* card = _roomButtonTemplate.Get()) {
        card->GetNode().SetActive(false);
    }
    BaseWindow::Init();
    _roomsList = Ref<PossibleRoomsListUI>(GetNode().GetComponentInChildren<PossibleRoomsListUI>(true));
    if (PossibleRoomsListUI* list = _roomsList.Get()) {
        list->Init();
    }
    if (WindowBack* back = Back()) {
        // The back closes the menu by its own rule, not as the close button's twin.
        back->SetCloseButton(nullptr);
        back->Clicked.Connect(*this, [this] { OnBackClicked(); });
    }
}

// A click on the back is ignored during the hard tutorial and while the list is still animating.
// Otherwise it goes through the close button's simulated click, or straight to OnPressedClose when
// the window has no such button.
void BuildingUI::OnBackClicked() {
    const auto meta = Models::Get<MetaModel>();
    if (meta && meta->IsHardTutorial()) {
        return;
    }
    if (const PossibleRoomsListUI* list = _roomsList.Get(); list && list->IsPlayingAnim()) {
        return;
    }
    if (CloseWindowButton* close = CloseButton()) {
        close->SimulateClick();
    } else {
        OnPressedClose();
    }
}

// Undoes what DisableCloseBtn and DisableScroll left behind, so a restriction lasts until the next
// opening at the latest. The back starts at alpha 0 so that the later fade begins from nothing.
BuildingUI& BuildingUI::Open() {
    if (PossibleRoomsListUI* list = _roomsList.Get(); list && list->IsOpened()) {
        list->Close();
    }
    if (CloseWindowButton* close = CloseButton()) {
        close->SetInteractable(true);
    }
    if (ScrollView* scroll = _scroll.Get()) {
        scroll->SetScrollable(true);
    }
    SetBackAlpha(0.0f);
    BaseWindow::Open();
    return *this;
}

void BuildingUI::OpenRoomButtons(const AllPossibleRoomsToBuild& allRoomOptions) {
    if (!IsOpened()) {
        Open();
    }
    // Clearing before the loop keeps cards of an earlier listing from standing beside the new
    // ones.
    Free();
    PossibleRoomUI* cardTemplate = _roomButtonTemplate.Get();
    if (cardTemplate != nullptr) {
        for (const PossibleRoom& option : allRoomOptions.Rooms) {
            // The copy joins the template's parent, so it lies in the same row, and is named after
            // its room type.
            Node& copy = Instantiate(cardTemplate->GetNode(), cardTemplate->GetNode().Parent(),
                                     std::string(EnumName(option.Type)));
            copy.SetActive(true);
            auto* card = copy.GetComponent<PossibleRoomUI>();
            card->Init();
            card->Show(option, [this](const PossibleRoom& pressed) { OnRoomPressed(pressed); });
            AddButton(*card);
            _roomButtons.emplace_back(option.Type, Ref<PossibleRoomUI>(card));
        }
    }
    if (ScrollView* scroll = _scroll.Get()) {
        scroll->SetHorizontalNormalizedPosition(0.0f);
    }
    OpenRoomButtonsAgain();
}

void BuildingUI::Free() {
    BuildingRoomSelected.DisconnectAll();
    ClosePressed.DisconnectAll();
    // The cards are destroyed before the vector is cleared, since it holds the references used to
    // find them. A reference that no longer resolves is skipped.
    for (const auto& [type, card] : _roomButtons) {
        if (PossibleRoomUI* made = card.Get()) {
            made->GetNode().Destroy();
        }
    }
    _roomButtons.clear();
    BaseWindow::Free();
}

void BuildingUI::OpenRoomButtonsAgain() {
    if (PossibleRoomsListUI* list = _roomsList.Get()) {
        list->Open();
    }
    // The target is the alpha saved by Init, not 1, so a back authored at 0.6 returns to 0.6.
    AnimateAlpha(_backAlpha);
}

// The window itself stays open and the cards and listeners are kept, which lets
// OpenRoomButtonsAgain bring the same list back.
void BuildingUI::CloseRoomButtons(const std::function<void()>& /*onComplete*/) {
    if (PossibleRoomsListUI* list = _roomsList.Get()) {
        list->Close();
    }
    AnimateAlpha(0.0f);
}

void BuildingUI::Close() {
    CloseRoomButtons(nullptr);
    if (CloseWindowButton* close = CloseButton()) {
        close->PlayHide();
    }
    BaseWindow::Close();
}

void BuildingUI::OnRoomPressed(const PossibleRoom& option) {
    BuildingRoomSelected(option);
}

void BuildingUI::OnPressedClose() {
    ClosePressed();
}

float BuildingUI::BackAlpha() const {
    const UiImage* back = _back.Get();
    return back ? back->Alpha() : 0.0f;
}

void BuildingUI::SetBackAlpha(float alpha) {
    if (UiImage* back = _back.Get()) {
        back->SetAlpha(alpha);
        back->GetNode().SetActive(alpha > 0.0f);
    }
}

void BuildingUI::AnimateAlpha(float targetAlpha) {
    // The running fade is killed first so that two tweens don't write the alpha at once. The new
    // one starts from BackAlpha: a fade-out stopped at 0.3 turns round from 0.3 without a jump.
    _alphaTweener.Kill();
    _alphaTweener = Tween::Float(
        *this, [this] { return BackAlpha(); }, [this](float alpha) { SetBackAlpha(alpha); }, targetAlpha,
        PositionAnimTime * 2.0f);
}

void BuildingUI::RotateBtn(bool showingRooms) {
    if (CloseWindowButton* close = CloseButton()) {
        _rotation.Kill();
        // Turns to 90 degrees while rooms are shown and back to 0 otherwise, over the same time as
        // the back's fade.
        _rotation = close->AnimateRotation(showingRooms ? 90.0f : 0.0f, PositionAnimTime * 2.0f, Ease::OutCubic);
    }
}

void BuildingUI::ShowCloseBtn() {
    if (CloseWindowButton* close = CloseButton()) {
        close->PlayShow();
    }
}

BaseButton* BuildingUI::CloseBtn() const {
    return CloseButton();
}

void BuildingUI::DisableCloseBtn() {
    if (CloseWindowButton* close = CloseButton()) {
        close->SetInteractable(false);
    }
}

void BuildingUI::DisableScroll() {
    if (ScrollView* scroll = _scroll.Get()) {
        scroll->SetScrollable(false);
    }
}

// Returns null both for a type that was not listed and for a card that no longer exists, so
// callers must check.
PossibleRoomUI* BuildingUI::RoomButton(RoomType type) const {
    for (const auto& [shown, card] : _roomButtons) {
        if (shown == type) {
            return card.Get();
        }
    }
    return nullptr;
}

std::vector<PossibleRoomUI*> BuildingUI::RoomButtons() const {
    std::vector<PossibleRoomUI*> cards;
    for (const auto& [type, card] : _roomButtons) {
        if (PossibleRoomUI* made = card.Get()) {
            cards.push_back(made);
        }
    }
    return cards;
}

std::optional<UiRect> BuildingUI::GetRoomBtnRect(RoomType roomType) {
    PossibleRoomUI* card = RoomButton(roomType);
    if (card == nullptr) {
        return std::nullopt;
    }
    RectTransform* rect = card->GetNode().GetComponent<RectTransform>();
    return rect ? std::optional<UiRect>(rect->ScreenRect()) : std::nullopt;
}

}  // namespace vh
