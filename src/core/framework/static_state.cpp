#include "core/framework/static_state.h"

#include "school_model/commands/game_commands.h"
#include "core/devtools/dev_flags.h"
#include "core/dormant/base_model.h"
#include "core/dormant/notification_center.h"
#include "core/events/app_events_provider.h"
#include "core/framework/model_base.h"
#include "core/framework/models.h"
#include "core/framework/timer_manager.h"
#include "base/logging/debug.h"
#include "core/tools/random.h"
#include "balance/localization/time_and_values_drawer.h"
#include "school_model/building/building_logic.h"
#include "school_model/building/room_model_base.h"
#include "school_model/meta/currency.h"
#include "school_model/meta/mission_status.h"
#include "school_model/units/meta_unit_model_base.h"
#include "core/tools/game_clock.h"

namespace vh {

void ResetStaticState() {
    Models::Clear();
    TimerManager::Reset();
    AppEventsProvider::Reset();
    BattleModelBase::IsRun = false;
    Debug::Logger().Reset();
    Random::Seed(Random::kDefaultSeed);
    TimeAndValuesDrawer::Reset();
    NotificationCenter::Reset();
    general_tools::Models::Clear();
    GameCommands::Reset();
    RoomModelBase::StateChanged().DisconnectAll();
    BuildingLogic::Reset();
    Currency::ResetEvents();
    MissionStatus::ResetEvents();
    GameClock::Reset();
    MetaUnitModelBase::LevelUpEvent().DisconnectAll();
    MetaUnitModelBase::GetEquipActionsCount() = nullptr;
    DevFlags::Reset();
}

}  // namespace vh
