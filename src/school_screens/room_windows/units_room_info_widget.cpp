/*
 * Fills the unit slots of a room window and keeps them current while it is open. Init must run
 * first, since it builds the slot pool that the other methods walk. Open switches every slot off,
 * gathers the room's units, and then takes the training path, the work path, or neither, in which
 * case no slot is drawn. UpdateMe and GetUnitCardPos later rely on each slot's active flag to tell
 * the drawn slots from the leftover ones.
 */
#include "school_screens/room_windows/units_room_info_widget.h"

#include <memory>
#include <string>

#include "balance/building/building_balance.h"
#include "balance/data/game_balance.h"
#include "balance/localization/localization.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/node_copy.h"
#include "school_client/units/meta_unit_model.h"
#include "school_model/building/room_model_base.h"
#include "school_model/units/job_rooms.h"
#include "school_screens/room_windows/room_kinds.h"

namespace vh {

VH_REGISTER_COMPONENT(UnitsRoomInfoWidget);

namespace {

/// The last level a room's places are looked up to.
constexpr int kTopPlaceLevel = 10;

// The rooms drawn by DrawPanel, with their locked places. Open asks IsTrainingRoom first, so this
// test decides only for rooms that are not training rooms.
bool IsWorkRoom(RoomType type) {
    return type == RoomType::DiningRoom || type == RoomType::GoldMine || type == RoomType::Barracks;
}

}  // namespace

void UnitsRoomInfoWidget::Init() {
    // Emptied first, so a second Init collects the slots anew instead of listing them twice.
    _roomUnitInfoUI.clear();
    for (RoomUnitInfoUI* slot : GetNode().GetComponentsInChildren<RoomUnitInfoUI>(false)) {
        _roomUnitInfoUI.push_back(slot);
    }
    if (!_roomUnitInfoUI.empty()) {
        RoomUnitInfoUI& first = *_roomUnitInfoUI.front();
        Node* parent = first.GetNode().Parent();
        // The size is cast to signed because the count is signed: a negative count compared as
        // unsigned would turn huge and the loop would keep copying. With 2 slots found and a count
        // of 6, the copies are named Slot2 to Slot5. Slots found beyond the count all stay in the
        // pool.
        while (static_cast<int32_t>(_roomUnitInfoUI.size()) < UNIT_INFO_COUNT) {
            const std::string name = "Slot" + std::to_string(_roomUnitInfoUI.size());
            Node& copy = Instantiate(first.GetNode(), parent, name);
            _roomUnitInfoUI.push_back(copy.GetComponent<RoomUnitInfoUI>());
        }
    }
    for (RoomUnitInfoUI* slot : _roomUnitInfoUI) {
        slot->Init();
    }
    if (BaseButton* video = _videoAdsSpeedUp.Get()) {
        video->SetListener([this] {
            // TODO(VideoAds): the video model shows the training speed-up for this room and cuts its lessons.
            if (Room() != nullptr) {
                RewardedVideos::Instance().Show(VideoAdType::TrainingSpeedUp);
            }
        });
    }
    RoomInfoWidget::Init();
}

bool UnitsRoomInfoWidget::AvailableForRoom(const RoomModelBase& room) const {
    return room.Type() == RoomType::Barracks || room.PurposeType() != RoomPurposeType::None;
}

void UnitsRoomInfoWidget::Open(RoomModelBase& room) {
    RoomInfoWidget::Open(room);
    std::vector<MetaUnitModel*> units;
    if (const auto jobs = Models::Get<JobRooms>()) {
        for (const auto& unit : jobs->GetCurrentUnits(room)) {
            // Units of another class are skipped and the later ones move up, so an index in
            // `units` is a slot index, not a position in the job list.
            if (auto* client = dynamic_cast<MetaUnitModel*>(unit.get())) {
                units.push_back(client);
            }
        }
    }
    // The training path draws only as many slots as the room has places and relies on the rest
    // being off already. Without this step they would keep showing the previous room.
    for (RoomUnitInfoUI* slot : _roomUnitInfoUI) {
        slot->GetNode().SetActive(false);
    }
    if (IsTrainingRoom(room.Type())) {
        DrawTrainingPanel(room, units);
    } else if (IsWorkRoom(room.Type())) {
        DrawPanel(room, units);
    } else {
        HideSpeedUpBtn();
    }
}

void UnitsRoomInfoWidget::Hide() {
    HideSpeedUpBtn();
    RoomInfoWidget::Hide();
}

void UnitsRoomInfoWidget::DrawTrainingPanel(RoomModelBase& room, const std::vector<MetaUnitModel*>& units) {
    const BuildingBalance* building = GameBalance::Building();
    // Without the balance there are zero places, so no slot is drawn.
    const int places = building != nullptr ? building->GetMaxPopulation(room.Type(), room.Level()) : 0;
    // Bounded by both the pool and the places: 8 places with 6 slots draw 6, and 2 places draw 2.
    // Units past that bound get no slot, yet they still count in the number handed to the speed-up
    // button.
    for (std::size_t i = 0; i < _roomUnitInfoUI.size() && static_cast<int>(i) < places; ++i) {
        RoomUnitInfoUI& slot = *_roomUnitInfoUI[i];
        if (i < units.size()) {
            slot.Open(room, units[i]).RedrawTrainingInfo();
        } else {
            slot.Open(room, nullptr);
        }
    }
    UpdateSpeedUpBtn(room, units.size());
}

void UnitsRoomInfoWidget::DrawPanel(RoomModelBase& room, const std::vector<MetaUnitModel*>& units) {
    for (std::size_t i = 0; i < _roomUnitInfoUI.size(); ++i) {
        RoomUnitInfoUI& slot = *_roomUnitInfoUI[i];
        if (i < units.size()) {
            slot.Open(room, units[i]);
        } else {
            // The slot is opened empty before the lock is decided, because DrawLocks only adds to
            // an opened slot or hides it. The place number is the index plus one.
            slot.Open(room, nullptr);
            DrawLocks(room, slot, static_cast<int>(i) + 1);
        }
    }
    HideSpeedUpBtn();
}

void UnitsRoomInfoWidget::DrawLocks(RoomModelBase& room, RoomUnitInfoUI& slot, int place) {
    const BuildingBalance* building = GameBalance::Building();
    // Searches upwards from the room's own level for the first one with enough places. For place 3
    // in a level 1 room with 2, 2 and 4 places at levels 1 to 3, it passes levels 1 and 2 and
    // locks the slot with level 3. If the room's own level is enough, the slot stays open and
    // empty. Without the balance the loop never runs and the slot is hidden.
    for (int level = room.Level(); building != nullptr && level <= kTopPlaceLevel; ++level) {
        if (building->GetMaxPopulation(room.Type(), static_cast<uint8_t>(level)) < place) {
            continue;
        }
        if (level > room.Level()) {
            slot.DrawLock(Localization::Localized("lvl_needed", level));
        }
        return;
    }
    slot.GetNode().SetActive(false);  // no level of the room has this many places
}

void UnitsRoomInfoWidget::UpdateSpeedUpBtn(RoomModelBase& room, std::size_t unitsCount) {
    const AdAvailability availability = RewardedVideos::Instance().GetAvailability(VideoAdType::TrainingSpeedUp);
    ShowSpeedUpBtn(availability, unitsCount);
    (void)room;
    // TODO(VideoAds): while the video is offered, listen for its availability for this room and redraw the button
    // at the first change.
}

void UnitsRoomInfoWidget::ShowSpeedUpBtn(AdAvailability availability, std::size_t unitsCount) {
    BaseButton* video = _videoAdsSpeedUp.Get();
    if (video == nullptr) {
        return;
    }
    // The caption changes from two units on: 0 and 1 pass false, 2 and more pass true.
    video->SetCaption(RewardedVideos::GetSpeedUpStr(unitsCount > 1));
    // Until the video model exists every speed-up answers NotAvailableAtAll, and a button that could never play
    // a video would only puzzle the player; the popup's own video offer is hidden by the same rule.
    video->GetNode().SetActive(availability != AdAvailability::ConditionNotMet &&
                               availability != AdAvailability::NotAvailableAtAll);
}

void UnitsRoomInfoWidget::HideSpeedUpBtn() {
    if (BaseButton* video = _videoAdsSpeedUp.Get()) {
        video->GetNode().SetActive(false);
    }
}

void UnitsRoomInfoWidget::UpdateMe(float /*deltaTime*/) {
    if (Room() == nullptr || !IsActive()) {
        return;
    }
    for (RoomUnitInfoUI* slot : _roomUnitInfoUI) {
        // Tests the slot alone, not the kind of room, so the active slots of a work room are
        // redrawn here as well.
        if (slot->GetNode().ActiveSelf()) {
            slot->RedrawTrainingInfo();
        }
    }
}

std::optional<glm::vec2> UnitsRoomInfoWidget::GetUnitCardPos(const MetaUnitModel& unit) const {
    if (Room() == nullptr || !IsActive()) {
        return std::nullopt;
    }
    for (RoomUnitInfoUI* slot : _roomUnitInfoUI) {
        // A hidden slot may still name the unit it showed last.
        if (slot->Unit() == &unit && slot->GetNode().ActiveSelf()) {
            return slot->GetTopPos();
        }
    }
    return std::nullopt;
}

}  // namespace vh
