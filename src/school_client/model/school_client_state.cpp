/*
 * Puts the school client's static events, hooks and slots back to their starting state, so that a
 * handler or callback left by one run is not called in the next. The function is handed to
 * StaticReset from the initialiser of a namespace-scope constant, so registration happens without
 * a call from the school's own code.
 */
#include "school_client/model/school_client_state.h"

#include "balance/rewards/rewards_filter.h"
#include "base/static_reset.h"
#include "school_client/building/building_model.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/meta_screens.h"
#include "school_client/tutorial/tutorial_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_client/views/rooms/room_views.h"

namespace vh {

void ResetSchoolClientState() {
    // These signals are static and outlive the models, so their handlers have to be dropped here
    // by hand.
    MetaModel::GameLoadingFinished().DisconnectAll();
    MetaModel::MakeResetBackup = nullptr;
    MetaModel::SaveGame = nullptr;
    MetaModel::SceneRoot = nullptr;
    MetaUnitModel::PlacedInRoom().DisconnectAll();
    MetaUnitModel::OnHallEntered().DisconnectAll();
    MetaUnitModel::ViewInitialized().DisconnectAll();
    MetaUnitModel::Slots() = {};
    MetaScreens::Current() = {};
    InstallRoomViews();
    UnitsContainerModel::InitUnitView = nullptr;
    UnitsContainerModel::DestroyUnitView = nullptr;
    TutorialModel::SkipCheat = nullptr;
    RewardsFilter::UnitsFilter = nullptr;
}

// Registered with the one static reset, so every shell and test starts without the last run's hooks.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register(ResetSchoolClientState);

}  // namespace vh
