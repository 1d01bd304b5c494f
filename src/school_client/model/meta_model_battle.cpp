// The school's way into a fight and back: the battle button, the switch into battle mode, the return and the
// reward that a fight brings home.

#include <memory>
#include <string>

#include "balance/battle/campaign_rows.h"
#include "base/logging/debug.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "core/devtools/dev_flags.h"
#include "core/events/app_events_provider.h"
#include "core/framework/models.h"
#include "engine/scene/world.h"
#include "presentation/camera/camera_fixer.h"
#include "presentation/camera/game_camera.h"
#include "presentation/gui/base_window.h"
#include "presentation/tools/scene_singleton.h"
#include "school_client/building/building_model.h"
#include "school_client/components/assault_component.h"
#include "school_client/components/scene_interaction_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/meta_screens.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_screens/battle_mode/battle_mode_selection_ui.h"
#include "presentation/gui/game_gui.h"

namespace vh {

namespace {

/// The school as the fight sees it: what the battle model calls when it enters battle mode, returns and finishes.
class SchoolForBattle final : public battle::IBattleSchool {
public:
    // Holding the school weakly means the fight never keeps it alive: each call locks first and
    // does nothing once the school is gone.
    explicit SchoolForBattle(std::weak_ptr<MetaModel> meta) : _meta(std::move(meta)) {}

    void SwitchToBattleMode(battle::BattleType type, bool single) override {
        if (const auto meta = _meta.lock()) {
            meta->SwitchToBattleMode(type, single);
        }
    }
    void ReturnFromBattle() override {
        if (const auto meta = _meta.lock()) {
            meta->ReturnFromBattle();
        }
    }
    void OnBattleFinished(const PveReward* reward) override {
        if (const auto meta = _meta.lock()) {
            meta->OnBattleFinished(reward);
        }
    }
    void OnAssaultFinished(bool win) override {
        if (const auto meta = _meta.lock()) {
            // The school may have no assault component, in which case the result of the assault is
            // dropped.
            if (const auto assault = meta->Get<AssaultComponent>()) {
                assault->OnFinished(win);
            }
        }
    }
    void OnBattleResourcesRestored(const std::string& notice) override {
        if (const auto meta = _meta.lock()) {
            // The notice is only queued here. Notices are held back while the BattleMode flag is
            // set, so the dialog waits until the player is back and the HUD is on top.
            meta->AddDelayedAction(DelayedActionType::RestoredAfterBattle, {notice});
        }
    }

private:
    std::weak_ptr<MetaModel> _meta;
};

// Owns the one adapter for the whole run. The battle model gets a bare pointer to it, so the
// object has to outlive the call that wires it.
std::unique_ptr<SchoolForBattle>& BattleSchool() {
    static std::unique_ptr<SchoolForBattle> school;
    return school;
}

// The fight registered for the run, made on the first switch; its school, screens and views are wired each time,
// since the school may have been replaced (a reset) since the last fight.
std::shared_ptr<battle::BattleModel> WiredBattleModel(MetaModel& meta) {
    auto model = Models::Get<battle::BattleModel>();
    // A model already registered is reused, so whatever it keeps between fights survives; only its
    // connections are renewed below.
    if (model == nullptr) {
        model = Models::Add<battle::BattleModel>(true);
    }
    auto self = Models::Get<MetaModel>();
    // Assigning destroys the previous adapter, to which a reused model may still point. SetSchool
    // has to follow directly, before anything calls back through the old pointer.
    BattleSchool() = std::make_unique<SchoolForBattle>(self);
    // The adapter forwards to the registered school, not to the argument. If the two differ, the
    // fight gets no school at all, which keeps it from reporting to the wrong one.
    model->SetSchool(self.get() == &meta ? BattleSchool().get() : nullptr);
    const MetaScreens& screens = MetaScreens::Current();
    model->SetScreens(screens.battleScreens ? screens.battleScreens() : nullptr);
    model->SetViews(screens.battleViews ? screens.battleViews() : nullptr);
    // The world is looked up on every reading instead of being captured, so the clock survives a
    // change of scene. Without a world it reads 0.
    model->SetClock([] {
        const World* world = SceneSingletonWorld::Get();
        return world != nullptr ? static_cast<float>(world->Time().realTime) : 0.0f;
    });
    return model;
}

}  // namespace

void MetaModel::OnPressedBattle() {
    // Any one of the three conditions skips the choice and starts the campaign directly; location
    // 0 counts as the first.
    if (IsHardTutorial() || DevFlags::SKIP_BATTLE_MODE_SELECTION || battle::BattleData::PVELocation() == 0) {
        SwitchToBattleMode(battle::BattleType::Campaign, false);
        return;
    }
    // Past the first location, with the switch off, the battle button opens the choice of fight.
    if (auto* selection = GameGUI::Get<BattleModeSelectionUI>()) {
        selection->Open();
        return;
    }
    // Reached when the selection window doesn't exist, so the button still leads to a fight.
    SwitchToBattleMode(battle::BattleType::Campaign, false);
}

// Puts the school to rest before the fight starts: its root is switched off, windows are closed
// and the running interaction is interrupted. Start comes last because the fight relies on the
// flags and battle data set here.
void MetaModel::SwitchToBattleMode(battle::BattleType type, bool single) {
    SetRootState(false);
    BaseWindow::CloseAllInStack();
    if (const auto interaction = Get<SceneInteractionComponent>()) {
        interaction->Interrupt(false, false);
    }
    SetFlag(MetaFlag::BattleMode);
    // The tutorial state is copied into the battle data at each switch, so these values have to be
    // written before Start.
    battle::BattleData::TutorialIsNotFinished = Data().TutorialIsNotFinished();
    battle::BattleData::HardTutorial = IsHardTutorial();
    if (SaveGame) {
        SaveGame();
    }
    if (!IsHardTutorial()) {
        EmulateLoading();
    }
    WiredBattleModel(*this)->Start(type, single);
}

// Undoes the switch: the flag is cleared and the root switched on before doors, animations, camera
// and HUD are refreshed. The event goes out last, so its listeners find the school already
// restored.
void MetaModel::ReturnFromBattle() {
    EmulateLoading();
    ClearFlag(MetaFlag::BattleMode);
    SetRootState(true);
    Building().ResetDoors();
    Units().UpdateAnimationStates();
    GameCamera::RestoreAllParams();
    GameCamera::DisableFloatingTarget();
    GameCamera::BuildingBounds(Building().Bounds());
    CameraFixer::FixUICameras();
    const MetaScreens& screens = MetaScreens::Current();
    if (screens.openHud) {
        screens.openHud();
    }
    RedrawHud(true);
    if (const auto interaction = Get<SceneInteractionComponent>()) {
        interaction->FocusOnBuilding(nullptr, false);
    }
    AppEventsProvider::TriggerEvent(MetaEvents::ReturnedFromBattle, {});
}

// A null reward is allowed: the units are still released, the temporary values cleared and the
// game saved. Saving comes last so that the save holds both the reward and the released units.
void MetaModel::OnBattleFinished(const PveReward* reward) {
    for (const auto& unit : MetaModelBase::Units().All()) {
        if (unit->HasFlag(UnitFlag::Battling)) {
            unit->ClearFlag(UnitFlag::Battling);
        }
    }
    ReceiveReward(reward);
    TempValues().Clear();
    if (SaveGame) {
        SaveGame();
    }
}

// Taking the reward out of the battle model is what hands it over, and the save follows at once.
// With no battle model or nothing to take, the game is not saved.
void MetaModel::GrantUnclaimedBattleReward() {
    const auto model = Models::Get<battle::BattleModel>();
    if (model == nullptr) {
        return;
    }
    if (const auto reward = model->TakeUngrantedReward()) {
        Debug::Log("A won fight's reward is granted before its screens were left");
        ReceiveReward(&*reward);
        if (SaveGame) {
            SaveGame();
        }
    }
}

}  // namespace vh
