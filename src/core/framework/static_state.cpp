#include "core/framework/static_state.h"

#include "core/devtools/dev_flags.h"
#include "core/dormant/base_model.h"
#include "core/dormant/notification_center.h"
#include "core/events/app_events_provider.h"
#include "core/framework/model_base.h"
#include "core/framework/models.h"
#include "core/framework/timer_manager.h"
#include "core/logging/debug.h"
#include "core/tools/random.h"
#include "core/tools/time_and_values_drawer.h"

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
    DevFlags::Reset();
}

}  // namespace vh
