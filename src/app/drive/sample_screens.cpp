/*
 * Opens windows that need content by giving them sample texts, or the principal's room and first
 * student of the school in play. GameDriveHost asks NeedsContent first and calls Open only for
 * those names, when samples are allowed. Open then picks a helper by name, and each helper fetches
 * its window and whatever model it needs. A missing window, school, room or student gives false
 * instead of a half-filled window, so the room and student samples work only once a school is
 * loaded.
 */
#include "app/drive/sample_screens.h"

#include <algorithm>
#include <optional>

#include "balance/localization/localization.h"
#include "balance/localization/token.h"
#include "core/framework/models.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/game_gui.h"
#include "school_client/building/building_model.h"
#include "school_client/components/scene_interaction_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/units/units_container_model_base.h"
#include "school_screens/bubbles/notification_bubbles.h"
#include "school_screens/dialogs/dialog_gui.h"
#include "school_screens/room_windows/congratulations_new_level_ui.h"
#include "school_screens/room_windows/congratulations_new_location_ui.h"
#include "school_screens/room_windows/congratulations_new_unit_ui.h"
#include "school_screens/room_windows/congratulations_ui.h"
#include "school_screens/room_windows/congratulations_unit_shards_ui.h"
#include "school_screens/room_windows/room_info_popup_ui.h"
#include "school_screens/room_windows/room_info_ui.h"
#include "school_screens/tooltips/popup.h"
#include "school_screens/tooltips/popup_ui.h"

namespace vh {

// Decides both which names GameDriveHost hides from its list when samples are off and which it
// sends to Open. Keep it in step with the branches there: a name added only here would be listed
// with samples on, yet fail to open.
bool SampleScreens::NeedsContent(std::string_view name) {
    return name == "DialogGUI" || name == PopupUI::kTypeName || name == PopupUIBattle::kTypeName ||
           name == NotificationBubbles::kTypeName || name == RoomInfoPopupUI::kTypeName ||
           name == RoomInfoUI::kTypeName || name == RoomUpgradeUI::kTypeName || IsCongratulation(name);
}

// These five names are not separate windows: OpenCongratulationSample shows them all through the
// one CongratulationsUI, each with its own opening call.
bool SampleScreens::IsCongratulation(std::string_view name) {
    return name == kNewLevel || name == kNewLocation || name == kUnitUpgrade || name == kUnitShards ||
           name == kShardsAndNewUnit;
}

namespace {

/// The room the room screens' samples show: the principal's office of the school in play.
std::shared_ptr<RoomModelBase> SampleRoom() {
    const auto meta = Models::Get<MetaModel>();
    // Null when there is no school model; OpenRoomSample then gives up before touching any window.
    return meta ? meta->Building().PrincipalRoom() : nullptr;
}

bool OpenRoomSample(std::string_view name) {
    const auto room = SampleRoom();
    if (!room) {
        return false;
    }
    if (name == RoomInfoPopupUI::kTypeName) {
        RoomInfoPopupUI* popup = GameGUI::Get<RoomInfoPopupUI>();
        const auto meta = Models::Get<MetaModel>();
        const auto interaction = meta ? meta->Get<SceneInteractionComponent>() : nullptr;
        // ShowRoomOptions takes the client's RoomModel, while the building hands out the base
        // type, so a room of another kind ends the sample.
        auto* client = dynamic_cast<RoomModel*>(room.get());
        if (!popup || !interaction || !client) {
            return false;
        }
        // As a tap on the room opens it, with the actions the room offers now.
        interaction->ShowRoomOptions(*client);
        // The interaction component does the opening, so success is read from the popup
        // afterwards.
        return popup->IsOpened();
    }
    if (name == RoomInfoUI::kTypeName) {
        RoomInfoUI* info = GameGUI::Get<RoomInfoUI>();
        return info && info->Open(*room).IsOpened();
    }
    // Only RoomUpgradeUI is left here, as Open passes just three names. The model needs no null
    // check, because SampleRoom has already found a room through it.
    RoomUpgradeUI* upgrade = GameGUI::Get<RoomUpgradeUI>();
    const auto meta = Models::Get<MetaModel>();
    const auto principal = meta->Building().PrincipalRoom();
    return upgrade && upgrade->Open(PossibleRoomUpgrade(room, principal ? principal->Level() : 1)).IsOpened();
}

/// The first student of the school in play, who stands for the student of the congratulations' samples.
MetaUnitModel* SampleStudent() {
    const auto meta = Models::Get<MetaModel>();
    if (!meta || meta->Units().All().empty()) {
        return nullptr;
    }
    // The pointer is borrowed from the school's units and must not be kept past the call. It is
    // null also when the first unit is not a MetaUnitModel.
    return dynamic_cast<MetaUnitModel*>(meta->Units().All().front().get());
}

/// Five shards of the sample student's own kind, from where its bar stands now; nothing is credited.
std::optional<AddShardsResult> SampleShards(MetaUnitModel& student) {
    if (student.Prototype() == nullptr) {
        return std::nullopt;
    }
    AddShardsResult result;
    result.Unit = student.SharedUnit();
    result.Prototype = student.Prototype();
    result.ProgressBefore = student.GetStarProgress();
    const int needs = result.ProgressBefore.Needs;
    // The gain is capped at what the bar needs. From 3 of 10 it ends at 8 and reports NotEnough;
    // from 7 of 10 it stops at 10, not 12, and reports EnoughForUpgrade.
    result.ProgressAfter = ShardsProgressResult(std::min(result.ProgressBefore.Current + 5, needs), needs);
    result.Result = result.ProgressAfter.Current >= needs ? AddShardsResult::ResultType::EnoughForUpgrade
                                                          : AddShardsResult::ResultType::NotEnough;
    return result;
}

bool OpenCongratulationSample(std::string_view name) {
    CongratulationsUI* window = GameGUI::Get<CongratulationsUI>();
    if (!window) {
        return false;
    }
    if (name == SampleScreens::kNewLevel) {
        const auto meta = Models::Get<MetaModel>();
        const auto principal = meta ? meta->Building().PrincipalRoom() : nullptr;
        // Congratulates on the level after the principal's present one, so 4 for a level 3 office;
        // without a school or an office it shows 2.
        window->OpenNewLevel(principal ? principal->Level() + 1 : 2);
        return window->IsOpened();
    }
    if (name == SampleScreens::kNewLocation) {
        window->OpenNewLocation(1);  // the second location: the first new one a player reaches
        return window->IsOpened();
    }
    // Looked up only after the level and location samples, which need no student and so still open
    // in a school without units.
    MetaUnitModel* student = SampleStudent();
    if (!student) {
        return false;
    }
    if (name == SampleScreens::kUnitUpgrade) {
        window->OpenUnit(*student, false);
        return window->IsOpened();
    }
    const std::optional<AddShardsResult> shards = SampleShards(*student);
    if (!shards) {
        return false;
    }
    // Both remaining names share the same shard result; this one also passes the student as the
    // new unit.
    if (name == SampleScreens::kShardsAndNewUnit) {
        window->OpenShardsAndNewUnit(*shards, *student);
    } else {
        window->OpenUnitShards(*shards);
    }
    return window->IsOpened();
}

/// A counter at the top of the screen whose tooltip names the soft currency, with the tooltip's button; the fight's
/// tooltip shows the same text under it.
bool OpenTooltipSample(PopupUI* popup) {
    // The counter becomes a sibling of the popup, so a popup without a parent cannot be sampled.
    Node* parent = popup ? popup->GetNode().Parent() : nullptr;
    if (!parent) {
        return false;
    }
    Node& counter = parent->CreateChild("SampleCounter");
    auto& rect = counter.AddComponent<RectTransform>();
    // Anchors and pivot all sit at the top centre, so the counter's top edge lies 40 units below
    // the parent's top and, being 110 high, its lower edge 150 below.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetAnchoredPosition({0.0f, -40.0f});
    rect.SetSizeDelta({400.0f, 110.0f});
    // The fight's tooltip is opened directly with the localized text; the other one goes through a
    // Popup component on the counter, as a press would.
    if (dynamic_cast<PopupUIBattle*>(popup)) {
        popup->Open(rect, Localization::Localized(std::string_view("soft_desc")), true);
        return popup->IsOpened();
    }
    auto& owner = counter.AddComponent<Popup>();
    owner.SetToken("soft_desc");
    // The token has to be set before the press that shows it, and the button is added after, once
    // the tooltip has been asked to open. Its callback is empty, so pressing it runs no action
    // from here.
    owner.OnShortPress();
    popup->ShowBtn(
        Token::locate_unit_goto, [] {}, false);
    return popup->IsOpened();
}

}  // namespace

bool SampleScreens::Open(std::string_view name) {
    if (name == "DialogGUI") {
        // Both answers get empty callbacks, so choosing either one starts nothing from here.
        DialogGUI* dialog = GameGUI::OpenDialogYesNo(
            Token::no_place_for_room, [] {}, [] {});
        if (dialog) {
            dialog->SetTitle(Token::attention);
        }
        return dialog != nullptr;
    }
    if (name == PopupUI::kTypeName) {
        return OpenTooltipSample(GameGUI::Get<PopupUI>());
    }
    if (name == PopupUIBattle::kTypeName) {
        return OpenTooltipSample(GameGUI::Get<PopupUIBattle>());
    }
    if (name == NotificationBubbles::kTypeName) {
        NotificationBubbles* bubbles = GameGUI::Get<NotificationBubbles>();
        auto* area = bubbles ? bubbles->GetNode().GetComponent<RectTransform>() : nullptr;
        if (!area) {
            return false;
        }
        // The bubble is placed at the centre of the layer's own screen rectangle. ShowBubble may
        // give null, which counts as not opened.
        return bubbles->ShowBubble("full_storage", area->ScreenRect().Center()) != nullptr;
    }
    if (name == RoomInfoPopupUI::kTypeName || name == RoomInfoUI::kTypeName || name == RoomUpgradeUI::kTypeName) {
        return OpenRoomSample(name);
    }
    if (IsCongratulation(name)) {
        return OpenCongratulationSample(name);
    }
    // Reached by names outside NeedsContent, which GameDriveHost opens through GameShell instead.
    return false;
}

}  // namespace vh
