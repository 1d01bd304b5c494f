#include "core/devtools/dev_flags.h"
#include "core/tools/game_clock.h"
#include "school_client/building/building_model.h"
#include "school_client/components/missions_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/offline_calculation_data.h"
#include "school_model/building/building_model_base.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_model/units/units_container_model_base.h"

namespace vh {

float OfflineCalculationData::GetDelay(const MetaUnitModelBase& unit) const {
    const auto found = _delaysAfterFinishedUpgrades.find(unit.CurrentRoom().get());
    return found == _delaysAfterFinishedUpgrades.end() ? 0.0f : found->second;
}

bool MetaModel::CalculateOffline(DateTime from) {
    return CalculateOffline(GameClock::Now().TotalSeconds() - from.TotalSeconds());
}

bool MetaModel::CalculateOffline(double passedTime) {
    if (passedTime < MIN_OFFLINE_TIME || DevFlags::RESTORE_BACKUP) {
        return false;
    }
    SetFlag(MetaFlag::CalculatingOfflineCore);
    const float deltaTime = static_cast<float>(passedTime) - LAST_OFFLINE_TIME;
    UpdateOffline(deltaTime);
    ClearFlag(MetaFlag::CalculatingOfflineCore);
    SetFlag(MetaFlag::CalculatingOfflineView);
    // A float counter, as the rules count: 0.02 added in single precision reaches 10 after exactly 500 steps.
    for (float counter = 0.0f; counter < LAST_OFFLINE_TIME; counter += OFFLINE_STEP) {
        MetaModelBase::Update(OFFLINE_STEP, false);
    }
    // TODO(Quests): the quests model is advanced by deltaTime.
    if (const auto missions = Get<MissionsComponent>()) {
        missions->Update(static_cast<float>(passedTime));
    }
    ClearFlag(MetaFlag::CalculatingOfflineView);
    return true;
}

void MetaModel::UpdateOffline(float deltaTime) {
    OfflineCalculationData data;
    for (const auto& room : Building().Rooms()) {
        // Registered before its own update: the update is what finishes it.
        if (!room->IsReady() && deltaTime > room->UpgradeLeftTime()) {
            data.RegisterRoom(*room, deltaTime - room->UpgradeLeftTime());
        }
        room->Update(deltaTime);
    }
    for (std::size_t i = 0; i < MetaModelBase::Units().All().size(); ++i) {
        const auto unit = MetaModelBase::Units().All()[i];
        unit->Update(deltaTime - data.GetDelay(*unit));
    }
    UpdateEmotionBubbles(deltaTime);
}

void MetaModel::OnBackground() {
    if (IsHardTutorial()) {
        return;
    }
    if (HasFlag(MetaFlag::Background)) {
        _wentBackgroundTime = GameClock::Now();
        return;
    }
    // TODO(LoadingScreen): the fake loading over a caught-up absence (EmulateLoading when CalculateOffline ran); it
    // would cover the school for a second after every return of focus, and the school's drive checks tap at once.
    (void)CalculateOffline(_wentBackgroundTime);
}

}  // namespace vh
