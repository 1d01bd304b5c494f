/*
 * Fills the room information and room upgrade windows, and the simple text widgets they share.
 * Init gathers the widgets under the window, and Open then offers the room to each of them, which
 * either opens for it or hides. The two windows add their own buttons, prices and duration on top
 * of that common pass, and update the widget sizes last.
 */
#include "school_screens/room_windows/room_info_ui.h"

#include <fmt/format.h>

#include "balance/localization/localization.h"
#include "balance/localization/text_icons.h"
#include "balance/localization/time_and_values_drawer.h"
#include "base/logging/debug.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/room_model.h"
#include "school_screens/room_windows/units_room_info_widget.h"
#include "school_screens/room_windows/values_room_info_widget.h"

namespace vh {

VH_REGISTER_COMPONENT(DescriptionRoomInfoWidget);
VH_REGISTER_COMPONENT(WarningRoomInfoWidget);
VH_REGISTER_COMPONENT(RoomInfoUI);
VH_REGISTER_COMPONENT(RoomUpgradeUI);

// Only a pointer is kept, so the room must stay alive until Hide drops it or another room is
// opened.
void RoomInfoWidget::Open(RoomModelBase& room) {
    _room = &room;
    GetNode().SetActive(true);
}

void RoomInfoWidget::Hide() {
    _room = nullptr;
    GetNode().SetActive(false);
}

bool RoomInfoWidget::IsActive() const {
    return GetNode().ActiveSelf();
}

// The label is looked up once and kept. Without one, SetText does nothing and Text gives an empty
// string.
void TextRoomInfoWidget::Init() {
    _description = GetNode().GetComponentInChildren<Label>(true);
    RoomInfoWidget::Init();
}

void TextRoomInfoWidget::SetText(const std::string& text) {
    if (_description) {
        _description->SetText(text);
    }
}

std::string TextRoomInfoWidget::Text() const {
    return _description ? _description->Text() : std::string();
}

void DescriptionRoomInfoWidget::Open(RoomModelBase& room) {
    TextRoomInfoWidget::Open(room);
    // The enum value's name is the lookup key, so renaming a room type also changes which
    // description is found.
    SetText(Localization::LocalizedDescription(EnumName(room.Type())));
}

bool DescriptionRoomInfoWidget::AvailableForRoom(const RoomModelBase& room) const {
    return room.Type() != RoomType::Missions;
}

void WarningRoomInfoWidget::Open(RoomModelBase& room) {
    TextRoomInfoWidget::Open(room);
    GetNode().SetActive(false);  // shown only for a refused upgrade
}

void WarningRoomInfoWidget::RedrawUpgrade(const PossibleRoomUpgrade& upgrade) {
    GetNode().SetActive(!upgrade.Allowed);
    // The heading is written for every offer, and a reason other than the two below leaves it
    // standing alone.
    std::string text = Localization::Localized("cant_upgrade") + ":\n";
    if (upgrade.Reason == DeniedReason::MaxLevelReached) {
        text += Localization::Localized("max_level_reached");
    } else if (upgrade.Reason == DeniedReason::NeedsPrincipalRoomUpgrade) {
        text += Localization::Localized("principal_room_lvl_needed", upgrade.NeededPrincipalRoomLevel);
    }
    SetText(text);
}

void RoomInfoUIBase::Init() {
    // Starting from an empty list keeps a second Init from listing a widget twice.
    _widgets.clear();
    for (BaseGUIBehaviour* behaviour : GetNode().GetComponentsInChildren<BaseGUIBehaviour>(true)) {
        if (auto* widget = dynamic_cast<RoomInfoWidget*>(behaviour)) {
            _widgets.push_back(widget);
        }
    }
    for (RoomInfoWidget* widget : _widgets) {
        widget->Init();
    }
    BaseWindow::Init();
}

void RoomInfoUIBase::UpdateMe(float deltaTime) {
    for (RoomInfoWidget* widget : _widgets) {
        widget->UpdateMe(deltaTime);  // each widget guards itself while hidden
    }
    BaseWindow::UpdateMe(deltaTime);
}

RoomInfoUIBase& RoomInfoUIBase::Open(RoomModelBase& room) {
    // Init is virtual, so the first opening also wires the derived window's buttons, and the
    // widget list is ready before Redraw walks it.
    if (IsNotInitialized()) {
        Init();
    }
    Redraw(room);
    BaseWindow::Open();
    return *this;
}

void RoomInfoUIBase::Redraw(RoomModelBase& room) {
    if (Label* title = _title.Get()) {
        // A room that is not the client's model has its title looked up by the name of its type.
        const auto* clientRoom = dynamic_cast<const RoomModel*>(&room);
        title->SetText(clientRoom ? clientRoom->GetLocalizedName() : Localization::Localized(EnumName(room.Type())));
    }
    // Each widget gets exactly one of the two calls, so a window reused for another room leaves
    // none open from the room before.
    for (RoomInfoWidget* widget : _widgets) {
        if (widget->AvailableForRoom(room)) {
            widget->Open(room);
        } else {
            widget->Hide();
        }
    }
}

void RoomInfoUIBase::UpdateWidgetSizes() {
    for (RoomInfoWidget* widget : _widgets) {
        widget->UpdateSize();
    }
}

std::optional<glm::vec2> RoomInfoUIBase::GetUnitCardPos(const MetaUnitModel& unit) const {
    const auto* units = GetWidget<UnitsRoomInfoWidget>();
    return units != nullptr ? units->GetUnitCardPos(unit) : std::nullopt;
}

std::string RoomInfoUIBase::Title() const {
    const Label* title = _title.Get();
    return title ? title->Text() : std::string();
}

void RoomInfoUI::Init() {
    if (BaseButton* upgrade = _upgradeBtn.Get()) {
        upgrade->SetListener([this] {
            Close();
            PressedUpgrade();
        });
    }
    RoomInfoUIBase::Init();
}

RoomInfoUI& RoomInfoUI::Open(RoomModelBase& room) {
    RoomInfoUIBase::Open(room);
    if (BaseButton* upgrade = _upgradeBtn.Get()) {
        const bool upgradable = room.IsReady() && room.CanBeUpgradedAtAll();
        upgrade->GetNode().SetActive(upgradable);
        upgrade->SetText("upgrade");
        // The button's row goes with it, so that the rows above (the missions list) take its room.
        if (Node* row = upgrade->GetNode().Parent(); row != nullptr && row->Parent() != nullptr) {
            // The parent is switched only when it has a parent itself, so a root node is left
            // alone.
            row->SetActive(upgradable);
        }
    }
    UpdateWidgetSizes();
    Debug::Log(fmt::format("Opened room info for {}", EnumName(room.Type())));
    return *this;
}

void RoomUpgradeUI::Init() {
    if (BaseButton* soft = _upgradeSoftBtn.Get()) {
        soft->SetListener([this] {
            // The offer is read at press time, so one listener serves each later offer; before the
            // first one a press does nothing.
            if (_roomUpgrade) {
                PressedSoftUpgrade(*_roomUpgrade);
            }
        });
    }
    if (BaseButton* hard = _upgradeHardBtn.Get()) {
        hard->SetListener([this] {
            if (_roomUpgrade) {
                PressedHardUpgrade(*_roomUpgrade);
            }
        });
    }
    _warningWidget = GetNode().GetComponentInChildren<WarningRoomInfoWidget>(true);
    _valuesWidget = GetNode().GetComponentInChildren<ValuesRoomInfoWidget>(true);
    RoomInfoUIBase::Init();
}

RoomUpgradeUI& RoomUpgradeUI::Open(const PossibleRoomUpgrade& upgradeInfo) {
    // The common pass must come first: it opens the warning widget, which hides itself, and
    // RedrawUpgrade below shows it again for a refused offer. In the reverse order the refusal
    // would stay hidden.
    if (upgradeInfo.Room) {
        RoomInfoUIBase::Open(*upgradeInfo.Room);
    }
    // This is a copy, so a later press does not depend on the caller's object still existing.
    _roomUpgrade = upgradeInfo;
    const bool allowed = upgradeInfo.Allowed;
    const std::string upgradeText = Localization::Localized("upgrade");
    if (BaseButton* soft = _upgradeSoftBtn.Get()) {
        soft->GetNode().SetActive(allowed);
        soft->SetInteractable(allowed);
        // The caption is finished text: a price of 500 gives the localized word with a colon, then
        // a second line with the currency icon and 500.
        soft->SetCaption(
            fmt::format("{}:\n {} {}", upgradeText, TextIcons::GetTextIcon(CurrencyType::Soft), upgradeInfo.SoftPrice));
    }
    if (BaseButton* hard = _upgradeHardBtn.Get()) {
        hard->GetNode().SetActive(allowed);
        hard->SetInteractable(allowed);
        hard->SetCaption(fmt::format("{}:\n {} {}", upgradeText, TextIcons::GetTextIcon(CurrencyType::Hard),
                                     upgradeInfo.HardPrice()));
    }
    if (Label* time = _timeUpgrade.Get()) {
        time->GetNode().SetActive(allowed);
        if (allowed) {
            time->SetText(TimeAndValuesDrawer::GetTimeStr(static_cast<float>(upgradeInfo.Duration), false));
        }
    }
    if (_warningWidget) {
        _warningWidget->RedrawUpgrade(upgradeInfo);
    }
    if (_valuesWidget) {
        _valuesWidget->RedrawUpgradeInfo();
    }
    UpdateWidgetSizes();
    return *this;
}

void RoomUpgradeUI::PlayAnim(GuiAnimType animType, std::function<void()> callback, float delay) {
    const auto meta = Models::Get<MetaModel>();
    // In the hard tutorial the animation is forced and the delay is dropped. Without a meta model
    // the normal path is taken.
    if (meta && meta->IsHardTutorial()) {
        ForceAnim(animType, std::move(callback));
        return;
    }
    RoomInfoUIBase::PlayAnim(animType, std::move(callback), delay);
}

}  // namespace vh
