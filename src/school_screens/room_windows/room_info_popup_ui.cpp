#include "school_screens/room_windows/room_info_popup_ui.h"

#include <fmt/format.h>

#include "balance/global/global_rows.h"
#include "balance/localization/localization.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/game_gui.h"
#include "school_client/building/building_model.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/meta_screens.h"
#include "school_client/rooms/room_model.h"
#include "school_model/building/building_options.h"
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
    _buttons = GetNode().GetComponentsInChildren<RoomInfoButtonUI>(true);
    BaseWindow::Init();
}

void RoomInfoPopupUI::Free() {
    for (RoomInfoButtonUI* button : _buttons) {
        button->Free();
    }
    BaseWindow::Free();
}

RoomInfoPopupUI& RoomInfoPopupUI::Open(RoomModelBase* roomModel) {
    if (IsNotInitialized()) {
        Init();
    }
    Free();
    _roomModel = roomModel;
    if (Label* name = _roomInfo.Get()) {
        const auto* room = dynamic_cast<const RoomModel*>(roomModel);
        name->SetText(room ? room->GetLocalizedName() : std::string());
    }
    if (!IsOpened()) {
        BaseWindow::Open();
    }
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
    if (!room.IsReady() && !room.IsWaitingForUpgradeAccept()) {
        RoomOption speedUp{RoomInfoBtn::SpeedUp, Localization::Localized("speed_up_free")};
        speedUp.free = !context.tutorialFinished || room.UpgradeLeftTime() < context.freeUpgradeTime;
        if (speedUp.free) {
            speedUp.arrow = !context.hardTutorial;
        } else {
            speedUp.text = Localization::Localized("speed_up_hard", fmt::format("{}", context.speedUpHardPrice));
        }
        options.push_back(std::move(speedUp));
        if (context.roomSpeedUpAds != VideoAdsAvailability::ConditionNotMet &&
            context.roomSpeedUpAds != VideoAdsAvailability::NotAvailableAtAll) {
            options.push_back({RoomInfoBtn::SpeedUpAds, Localization::Localized("speed_up_ads")});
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
