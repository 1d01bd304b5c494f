/*
 * Runs a room's popup of option buttons and keeps it beside the room on screen. FillRoomInfoPopup
 * opens the popup, asks GetRoomOptions which actions the room's state allows, and pairs each with
 * its callback. The child buttons are gathered by Init; opening hides them all and AddOption shows
 * the ones wanted, so options must be added after Open. Each update works out the popup's place
 * again from the camera, the room's cells and the popup's layout size.
 */
#include "school_screens/room_windows/room_info_popup_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "balance/global/global_rows.h"
#include "balance/localization/localization.h"
#include "core/framework/models.h"
#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "presentation/camera/game_camera.h"
#include "presentation/gui/game_gui.h"
#include "presentation/settings/game_settings.h"
#include "presentation/settings/meta_settings.h"
#include "school_client/building/building_model.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/meta_screens.h"
#include "school_client/rooms/room_model.h"
#include "school_model/building/building_options.h"
#include "school_screens/ads/rewarded_videos.h"
#include "school_screens/room_windows/room_info_ui.h"

namespace vh {

VH_REGISTER_COMPONENT(RoomInfoButtonUI);
VH_REGISTER_COMPONENT(RoomInfoPopupUI);

bool RoomInfoButtonUI::ArrowShown() const {
    const Node* arrow = _arrowObj.Get();
    return arrow && arrow->ActiveSelf();
}

RoomInfoButtonUI& RoomInfoButtonUI::SetArrowState(bool active) {
    if (Node* arrow = _arrowObj.Get()) {
        arrow->SetActive(active);
    }
    return *this;
}

void RoomInfoButtonUI::Free() {
    GetNode().SetActive(false);
    SetArrowState(false);
}

void RoomInfoPopupUI::Init() {
    // The list holds plain pointers that later calls use unchecked, so the buttons must live as
    // long as the popup uses them.
    _buttons = GetNode().GetComponentsInChildren<RoomInfoButtonUI>(true);
    BaseWindow::Init();
}

void RoomInfoPopupUI::Free() {
    for (RoomInfoButtonUI* button : _buttons) {
        button->Free();
    }
    BaseWindow::Free();
}

void RoomInfoPopupUI::UpdateMe(float deltaTime) {
    BaseWindow::UpdateMe(deltaTime);
    KeepClearOfRoom();  // the camera may move under an open popup
}

void RoomInfoPopupUI::KeepClearOfRoom() {
    const auto* room = dynamic_cast<const RoomModel*>(_roomModel);
    const Node* options = _layoutRect.Get();
    Node* window = options != nullptr ? options->Parent() : nullptr;
    RectTransform* rect = window != nullptr ? window->GetComponent<RectTransform>() : nullptr;
    const Camera* camera = GameCamera::EngineCamera();
    if (room == nullptr || rect == nullptr || camera == nullptr || !GameCamera::ScreenSize) {
        return;
    }
    const glm::vec2 screen = GameCamera::ScreenSize();
    const CameraView view = camera->View(screen);
    const glm::vec2 cell = GameSettings::Meta().cellSize;
    const glm::vec3 low = view.WorldToScreen(room->Position);
    const glm::vec3 high =
        view.WorldToScreen(room->Position + glm::vec3(cell.x * static_cast<float>(room->Size()), cell.y, 0.0f));
    RectTransform* parent = rect->ParentRect();
    const float parentWidth = parent != nullptr ? parent->Rect().Width() : 0.0f;
    // A missing parent counts as width 0, so this return also guards the parent access and the
    // division below.
    if (low.z <= 0.0f || high.z <= 0.0f || parentWidth <= 0.0f) {
        return;
    }
    // Measured without the popup's own scale, which its opening animation changes.
    const float scale = parent->ScreenRect().Width() / parentWidth;  // screen pixels per layout unit
    const UiRect size = rect->Rect();
    // A parent 1000 units wide drawn over 2000 pixels gives scale 2, so a popup 300 units wide has
    // a half width of 300 pixels and a margin of 32.
    const float half = size.Width() * scale * 0.5f;
    const float bottom = rect->ScreenRect().min.y;  // the popup grows from its bottom edge
    const float top = bottom + size.Height() * scale;
    const float margin = 16.0f * scale;
    // Where the popup would stand at its home, in the middle of the bottom.
    const float homeX = screen.x * 0.5f;
    float x = homeX;
    const bool overlapsUp = low.y < top && high.y > bottom;
    // Tested against the home place, not the current one; otherwise a popup that has stepped aside
    // would no longer overlap and would jump back on the next update.
    const bool overlapsAcross = low.x < homeX + half + margin && high.x > homeX - half - margin;
    if (overlapsUp && overlapsAcross) {
        // On a screen 1000 wide with half 200 and margin 16, a room from 450 to 600 has 400 free
        // on its right and 450 on its left, so x becomes 450 - 16 - 200 = 234. Equal space goes to
        // the right.
        const float right = screen.x - high.x;
        x = right >= low.x ? high.x + margin + half : low.x - margin - half;
        // The inner max keeps the upper bound from falling below the lower one when popup and
        // margins are wider than the screen, which std::clamp does not allow.
        x = std::clamp(x, half + margin, std::max(half + margin, screen.x - half - margin));
    }
    const glm::vec2 position = rect->AnchoredPosition();
    // Pixels from the middle of the screen, turned back into layout units: the 234 above at scale
    // 1 gives -266.
    const float wanted = (x - homeX) / scale;
    // Differences of half a unit or less are left alone, so a still camera does not cause the
    // position to be rewritten each update.
    if (std::abs(position.x - wanted) > 0.5f) {
        rect->SetAnchoredPosition({wanted, position.y});
    }
}

RoomInfoPopupUI& RoomInfoPopupUI::Open(RoomModelBase* roomModel) {
    if (IsNotInitialized()) {
        Init();
    }
    // Init must come first, as Free walks the buttons it gathered; clearing here drops the options
    // of the room shown before.
    Free();
    // Not owned, and read again on each update, so the room must stay alive while the popup is
    // being updated.
    _roomModel = roomModel;
    if (Label* name = _roomInfo.Get()) {
        const auto* room = dynamic_cast<const RoomModel*>(roomModel);
        name->SetText(room ? room->GetLocalizedName() : std::string());
    }
    if (!IsOpened()) {
        BaseWindow::Open();
    }
    KeepClearOfRoom();
    return *this;
}

RoomInfoButtonUI* RoomInfoPopupUI::FindButton(RoomInfoBtn type) const {
    for (RoomInfoButtonUI* button : _buttons) {
        if (button->Type() == type) {
            return button;
        }
    }
    return nullptr;
}

RoomInfoButtonUI* RoomInfoPopupUI::AddOption(RoomInfoBtn type, std::function<void()> callback, bool interactable) {
    return AddOption(type, Localization::Localized(EnumName(type)), std::move(callback), interactable);
}

RoomInfoButtonUI* RoomInfoPopupUI::AddOption(RoomInfoBtn type, std::string text, std::function<void()> callback,
                                             bool interactable) {
    RoomInfoButtonUI* button = FindButton(type);
    if (!button) {
        return nullptr;  // this popup has no button for that action
    }
    button->GetNode().SetActive(true);
    button->SetText(OptionText(type, std::move(text)));
    button->SetListener(std::move(callback));
    button->SetInteractable(interactable);
    return button;
}

std::string RoomInfoPopupUI::OptionText(RoomInfoBtn type, std::string text) {
    if (type == RoomInfoBtn::SpeedUp || type == RoomInfoBtn::SpeedUpAds) {
        if (const auto blank = text.find(' '); blank != std::string::npos) {
            text[blank] = '\n';
        }
    }
    return text;
}

void RoomInfoPopupUI::SetOptionText(RoomInfoBtn type, std::string text) {
    RoomInfoButtonUI* button = FindButton(type);
    if (button == nullptr || !button->GetNode().ActiveSelf()) {
        return;
    }
    // Formatted before the comparison, because the button holds a speed-up's text with its line
    // break; the raw text would look changed each time.
    text = OptionText(type, std::move(text));
    if (button->Text() != text) {
        button->SetText(text);
    }
}

void RoomInfoPopupUI::HideOption(RoomInfoBtn type) {
    if (RoomInfoButtonUI* button = FindButton(type)) {
        button->GetNode().SetActive(false);
    }
}

RectTransform* RoomInfoPopupUI::GetBtnRect(RoomInfoBtn type) const {
    RoomInfoButtonUI* button = FindButton(type);
    return button ? button->GetNode().GetComponent<RectTransform>() : nullptr;
}

std::vector<RoomInfoButtonUI*> RoomInfoPopupUI::ShownOptions() const {
    std::vector<RoomInfoButtonUI*> shown;
    for (RoomInfoButtonUI* button : _buttons) {
        if (button->GetNode().ActiveSelf()) {
            shown.push_back(button);
        }
    }
    return shown;
}

std::vector<RoomOption> GetRoomOptions(const RoomModelBase& room, const RoomOptionsContext& context) {
    std::vector<RoomOption> options;
    options.push_back({RoomInfoBtn::Info, Localization::Localized(EnumName(RoomInfoBtn::Info))});
    if (room.IsReady() && room.CanBeUpgradedAtAll()) {
        options.push_back({RoomInfoBtn::Upgrade, Localization::Localized(EnumName(RoomInfoBtn::Upgrade))});
    }
    // A room that is not ready but waits for its upgrade to be accepted gets neither Upgrade nor a
    // speed-up, only Info.
    if (!room.IsReady() && !room.IsWaitingForUpgradeAccept()) {
        RoomOption speedUp{RoomInfoBtn::SpeedUp, Localization::Localized("speed_up_free")};
        // The limit is strict: with 300 seconds free, 299 left costs nothing and 300 has its
        // price. Until the tutorial is finished the time left does not matter.
        speedUp.free = !context.tutorialFinished || room.UpgradeLeftTime() < context.freeUpgradeTime;
        if (speedUp.free) {
            speedUp.arrow = !context.hardTutorial;
        } else {
            speedUp.text = Localization::Localized("speed_up_hard", fmt::format("{}", context.speedUpHardPrice));
        }
        options.push_back(std::move(speedUp));
        // Of the three answers only Available passes, and a free speed-up does not suppress the
        // video option.
        if (context.roomSpeedUpAds != VideoAdsAvailability::ConditionNotMet &&
            context.roomSpeedUpAds != VideoAdsAvailability::NotAvailableAtAll) {
            options.push_back({RoomInfoBtn::SpeedUpAds, RewardedVideos::GetSpeedUpStr(false)});
        }
    }
    return options;
}

void FillRoomInfoPopup(RoomInfoPopupUI& popup, RoomModelBase& room, const RoomOptionsContext& context,
                       const RoomOptionActions& actions) {
    popup.Open(&room);
    for (RoomOption& option : GetRoomOptions(room, context)) {
        std::function<void()> action;
        switch (option.type) {
            case RoomInfoBtn::Info:
                action = actions.info;
                break;
            case RoomInfoBtn::Upgrade:
                action = actions.upgrade;
                break;
            case RoomInfoBtn::SpeedUp:
                action = actions.speedUp;
                break;
            case RoomInfoBtn::SpeedUpAds:
                action = actions.speedUpAds;
                break;
            // GetRoomOptions never returns these two; if it did, their buttons would get an empty
            // action.
            case RoomInfoBtn::Destroy:
            case RoomInfoBtn::Stop:
                break;
        }
        if (RoomInfoButtonUI* button = popup.AddOption(option.type, std::move(option.text), std::move(action))) {
            button->SetArrowState(option.arrow);
        }
    }
}

}  // namespace vh
