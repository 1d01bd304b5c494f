/*
 * Shows a room's figures in three slider rows and, on request, what its next level adds to them.
 * Redraw runs on opening and on every update, stores the room's present value in `_customValue`,
 * and picks a row layout by room type. RedrawUpgradeInfo subtracts that stored value, so a Redraw
 * of the same room must come before it. Both use fixed row positions, so a figure moved to another
 * row in one has to move in the other too.
 */
#include "school_screens/room_windows/values_room_info_widget.h"

#include <algorithm>

#include "balance/building/building_balance.h"
#include "balance/data/game_balance.h"
#include "balance/global/global_balance.h"
#include "balance/localization/time_and_values_drawer.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/catalogue/game_resources.h"
#include "school_client/building/building_model.h"
#include "school_client/model/meta_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/building/room_model_base.h"
#include "school_model/meta/game_data.h"
#include "school_model/tools/enum_tools.h"
#include "school_model/units/job_rooms.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_screens/room_windows/room_kinds.h"

namespace vh {

VH_REGISTER_COMPONENT(ValuesRoomInfoWidget);

namespace {

// The helpers use the pointers from Row(0) to Row(2) without a null check. What makes that valid
// is that Redraw and RedrawUpgradeInfo both return early when fewer rows than this were found.
constexpr std::size_t kRowsDrawn = 3;

// The enumerator's own name serves as the caption key, so renaming a token changes the text that
// is looked up.
std::string_view Caption(ValuesRoomInfoWidget::Tokens token) {
    return EnumName(token);
}

/// The level whose values an upgrade brings: the next one, or the room's own at the type's top level.
uint8_t NextLevel(const BuildingBalance& building, const RoomModelBase& room) {
    // With a top level of 5, a level 3 room gives min(4, 5) = 4 and a level 5 room gives min(6, 5)
    // = 5. The inner max covers a room already above the top: level 7 gives min(8, 7) = 7, so the
    // result never falls below the room's own level and a gain is never counted backwards.
    const int top = building.GetMaxLevel(room.Type());
    return static_cast<uint8_t>(std::min<int>(room.Level() + 1, std::max<int>(top, room.Level())));
}

}  // namespace

void ValuesRoomInfoWidget::Init() {
    _sliders.clear();
    for (RoomInfoSliderPanelUI* row : GetNode().GetComponentsInChildren<RoomInfoSliderPanelUI>(false)) {
        _sliders.push_back(row);
    }
    RoomInfoWidget::Init();
}

bool ValuesRoomInfoWidget::AvailableForRoom(const RoomModelBase& room) const {
    return room.Type() != RoomType::Entrance && room.Type() != RoomType::Stairs;
}

void ValuesRoomInfoWidget::Open(RoomModelBase& room) {
    // The base opens first because Redraw takes the room from Room() and gives up when there is
    // none.
    RoomInfoWidget::Open(room);
    for (RoomInfoSliderPanelUI* row : _sliders) {
        row->Reset();  // a new opening clears the gains the last upgrade window appended
        row->GetNode().SetActive(false);
    }
    if (room.Type() == RoomType::Portal) {
        return;
    }
    Redraw();
}

void ValuesRoomInfoWidget::HideRow(std::size_t index) {
    // Row returns null past the end, so hiding a row that does not exist does nothing.
    if (RoomInfoSliderPanelUI* row = Row(index)) {
        row->GetNode().SetActive(false);
    }
}

void ValuesRoomInfoWidget::Redraw() {
    RoomModelBase* room = Room();
    const auto meta = Models::Get<MetaModel>();
    if (room == nullptr || !IsActive() || meta == nullptr || _sliders.size() < kRowsDrawn) {
        return;
    }
    // Kept in a field because RedrawUpgradeInfo needs it as the base of its difference. The flag
    // is false here for the present value and true there for the upgraded one.
    _customValue = meta->Building().GetCustomValue(room->Type(), false);
    switch (room->Type()) {
        case RoomType::AbilityTraining:
        case RoomType::CrafterTraining:
        case RoomType::GoldMineTraining:
        case RoomType::BattleTraining:
        case RoomType::Rest:
        case RoomType::Toilet:
        case RoomType::Medical:
        case RoomType::FoodTraining:
            RedrawTrainingRoom(*room);
            break;
        case RoomType::DiningRoom:
        case RoomType::GoldMine:
        case RoomType::Barracks:
            RedrawMiningRoom(*room);
            break;
        case RoomType::Bank:
        case RoomType::FoodStorage:
            RedrawStorageRoom(*room);
            break;
        case RoomType::PrincipalRoom:
            RedrawPrincipalRoom();
            break;
        default:
            // Nothing of this room is counted: the widget gives its place to the others.
            GetNode().SetActive(false);
            break;
    }
}

// Row 0 is the experience of a cycle, row 1 its duration and row 2 the custom value.
// RedrawUpgradeInfo adds its training gains in this same order.
void ValuesRoomInfoWidget::RedrawTrainingRoom(RoomModelBase& room) {
    const RoomType type = room.Type();
    Row(0)->Redraw(SmallIcon::Exp, Caption(Tokens::room_exp_inc), room.CachedBalance.TrainingExp);
    Row(1)->Redraw(SmallIcon::Time, Caption(Tokens::room_exp_cycle),
                   TimeAndValuesDrawer::GetTimeStr(static_cast<float>(room.CachedBalance.TrainingDuration), false));
    Row(2)->Redraw(GameResourcesTools::GetCorrespondingIcon(type, false), Caption(Tokens::max_level), _customValue);
}

void ValuesRoomInfoWidget::RedrawMiningRoom(RoomModelBase& room) {
    const RoomType type = room.Type();
    // The ratio in row 0 is measured against the room type's custom value, except in the barracks,
    // where the limit comes from the global balance and is 0 when that balance is absent.
    int target = _customValue;
    if (type == RoomType::Barracks) {
        const GlobalBalance* global = GameBalance::Global();
        target = global != nullptr ? global->BarracksMaxSkillpoints : 0;
    }
    Row(0)
        ->Redraw(GameResourcesTools::GetCorrespondingIcon(type, true), Caption(Tokens::total_capacity), "")
        .DrawRatio(room.CustomValue(), target);
    // The hourly figure is the sum over the units now in the room: factors of 30 and 45 show 75.
    // An empty room or an absent job model shows 0.
    int perHour = 0;
    if (const auto jobs = Models::Get<JobRooms>()) {
        for (const auto& unit : jobs->GetCurrentUnits(room)) {
            perHour += unit->WorkerFactorPerHour();
        }
    }
    Row(1)->Redraw(GameResourcesTools::GetCorrespondingIcon(type, false), Caption(Tokens::mining_per_hour), perHour);
    HideRow(2);
}

void ValuesRoomInfoWidget::RedrawStorageRoom(RoomModelBase& room) {
    const auto meta = Models::Get<MetaModel>();
    // The room type decides which currency is counted, so one layout serves both the bank and the
    // food storage: the amount held against the custom value as capacity.
    const CurrencyType currency = EnumTools::ToTargetCurrency(room.Type());
    const int held = meta != nullptr ? meta->Data().GetCurrency(currency) : 0;
    Row(0)
        ->Redraw(GameResourcesTools::GetCorrespondingIcon(room.Type(), false), Caption(Tokens::total_capacity), "")
        .DrawRatio(static_cast<float>(held), _customValue);
    HideRow(1);
    HideRow(2);
}

void ValuesRoomInfoWidget::RedrawPrincipalRoom() {
    const auto meta = Models::Get<MetaModel>();
    const int students = meta != nullptr ? meta->Units().InSchoolCount() : 0;
    // The only ratio here sits in row 1, not row 0 as in the other ratio layouts. The upgrade gain
    // for this room goes to row 1 for the same reason.
    HideRow(0);
    Row(1)
        ->Redraw(SmallIcon::Population, Caption(Tokens::max_population), "")
        .DrawRatio(static_cast<float>(students), _customValue);
    HideRow(2);
}

// Meant to run once for an opening, after the rows are drawn: the gains are appended to the
// captions, and the reset in Open is what clears them.
void ValuesRoomInfoWidget::RedrawUpgradeInfo() {
    RoomModelBase* room = Room();
    const auto meta = Models::Get<MetaModel>();
    const BuildingBalance* building = GameBalance::Building();
    if (room == nullptr || !IsActive() || meta == nullptr || building == nullptr || _sliders.size() < kRowsDrawn) {
        return;
    }
    const RoomType type = room->Type();
    // The upgraded custom value less the one stored by the last Redraw: 150 against 100 gives 50.
    const int delta = meta->Building().GetCustomValue(type, true) - _customValue;
    const uint8_t next = NextLevel(*building, *room);
    // Looks one balance table up at the next level and at the present one. Values of 10 at level 2
    // and 14 at level 3 give 4. At the top level both lookups use the same level, so the gain is
    // 0. A table that falls with the level, such as a shorter duration, gives a negative gain.
    const auto gain = [&](const std::vector<RoomBalanceValues>& rows) {
        return BuildingBalance::GetValue(rows, type, next) - BuildingBalance::GetValue(rows, type, room->Level());
    };
    if (IsTrainingRoom(type)) {
        Row(0)->AddDelta(gain(building->TrainingExp));
        Row(1)->AddDeltaTime(gain(building->TrainingDuration));
        Row(2)->AddDelta(delta);
        return;
    }
    switch (type) {
        case RoomType::Rest:
        case RoomType::Toilet:
        case RoomType::Medical:
        case RoomType::Bank:
        case RoomType::FoodStorage:
            Row(0)->AddDelta(delta);
            break;
        case RoomType::DiningRoom:
        case RoomType::GoldMine:
            Row(0)->AddDelta(delta);
            HideRow(1);
            break;
        case RoomType::Barracks:
            HideRow(1);
            break;
        case RoomType::PrincipalRoom:
            // Takes both values from the building balance by level instead of using `delta`, so at
            // the top level it adds 0.
            Row(1)->AddDelta(building->GetCustomValue(type, next) - building->GetCustomValue(type, room->Level()));
            break;
        default:
            break;
    }
}

}  // namespace vh
