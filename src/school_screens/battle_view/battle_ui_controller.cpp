/*
 * Routes requests for battle screens to the windows that GameGUI holds and starts or leaves the
 * fight through the BattleModel. A fight that can't start, or a screen with no case of its own,
 * ends in ReturnToMeta, which closes the HUD and tells the model to go back. The end of a fight
 * passes through the outcome window first, whose callback then calls ReturnToMeta. Windows and HUD
 * are looked up anew at each use, and a missing one is tolerated.
 */
#include "school_screens/battle_view/battle_ui_controller.h"

#include <fmt/format.h>

#include "balance/battle/battle_balance.h"
#include "base/logging/debug.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "core/framework/models.h"
#include "presentation/gui/game_gui.h"
#include "presentation/settings/battler_settings.h"
#include "presentation/settings/game_settings.h"
#include "school_screens/battle_view/battle_outcome_ui.h"
#include "school_screens/battle_view/hud/battle_hud.h"
#include "school_screens/battle_view/levelup/team_level_up.h"
#include "school_screens/battle_view/team/team_building_ui.h"

namespace vh::battle_view {

BattleUIController& BattleUIController::Instance() {
    static BattleUIController controller;
    return controller;
}

// May be null, so callers test the result before using it.
std::shared_ptr<battle::BattleModel> BattleUIController::Battle() {
    return Models::Get<battle::BattleModel>();
}

void BattleUIController::Open(battle::UIType type, int level, int location, battle::PlayerType winner) {
    (void)level;
    (void)location;
    switch (type) {
        case battle::UIType::Levels:
            // TODO(BattleScreens): the campaign level map, the level popup and team building lead to the fight;
            // until then the current level starts at once with the saved team.
            StartBattle(0);
            return;
        case battle::UIType::End: {
            const auto battle = Battle();
            auto* window = GameGUI::Get<BattleOutcomeUI>();
            // The HUD is emptied and closed before the outcome window opens, and also when there
            // is no window to show.
            if (BattleHUD* hud = HUD(); hud != nullptr && hud->IsOpened()) {
                hud->Clear();
                hud->Close();
            }
            // With no result to read or no window to show it in, the player would be stuck on the
            // field, so the flow goes straight back.
            if (battle == nullptr || window == nullptr) {
                ReturnToMeta();
                return;
            }
            // The callback captures nothing and finds the controller through Instance, so the
            // window that stores it holds on to neither the battle nor a pointer of ours.
            window->Open(winner, battle->StarsResult, battle::BattleData::Balance().BattleTimeForStar,
                         [] { Instance().ReturnToMeta(); });
            return;
        }
        case battle::UIType::Team:
            if (auto* team = GameGUI::Get<TeamBuildingUI>()) {
                // No campaign location given: the player-against-player form, which an assault then retargets.
                team->Open(location == -1);
                if (battle::BattleData::CurrentType == battle::BattleType::Assault ||
                    battle::BattleData::CurrentType == battle::BattleType::Portal) {
                    // Runs after Open because it adjusts the form that Open has just set up.
                    team->InitForAssault();
                }
            }
            return;
        case battle::UIType::LevelUp:
            if (auto* levelUp = GameGUI::Get<TeamLevelUp>()) {
                levelUp->Open();
                levelUp->UpdateData(winner == battle::PlayerType::Player);
            }
            return;
        default:
            // TODO(BattleScreens): the location list and the arena.
            Debug::LogWarning(fmt::format("The battle screen {} is not there yet; back to the school", EnumName(type)));
            ReturnToMeta();
            return;
    }
}

// Checks the team size, then the campaign level, then lets the model start. The first failure goes
// back to the school, so the HUD opens only for a fight that has really begun.
void BattleUIController::StartBattle(int price) {
    (void)price;  // TODO(BattleScreens): the level's food price is paid here once the level popup asks for it.
    const auto battle = Battle();
    if (battle == nullptr) {
        return;
    }
    const std::size_t team = battle::BattleData::Team().size();
    const std::size_t least = GameSettings::Battler().MinUnitsOnArea();
    // A team of 2 with a minimum of 3 is turned away. The second test matters when the minimum is
    // 0, since an empty team would then pass the first.
    if (team < least || team == 0) {
        battle::BattleData::Log(fmt::format("The team has {} units of the {} a fight needs", team, least));
        ReturnToMeta();
        return;
    }
    // Only the campaign needs a level row, so other battle types skip this check.
    if (battle->Type == battle::BattleType::Campaign && battle::BattleData::GetCurrentPVELevel() == nullptr) {
        // Past the campaign's last row there is no level to fight.
        battle::BattleData::Log(fmt::format("No campaign level {}", battle::BattleData::PVELevel()));
        ReturnToMeta();
        return;
    }
    if (!battle->Play()) {
        ReturnToMeta();
        return;
    }
    if (BattleHUD* hud = HUD()) {
        hud->Open();
    }
}

BattleHUD* BattleUIController::HUD() {
    return GameGUI::Get<BattleHUD>();
}

// This and the three methods below pass the call on to the HUD and do nothing when there is none.
void BattleUIController::ShowBattleUI() {
    if (BattleHUD* hud = HUD()) {
        hud->ShowBattleUI();
    }
}

void BattleUIController::UpdateTimer(float elapsed) {
    if (BattleHUD* hud = HUD()) {
        hud->UpdateTimer(elapsed);
    }
}

void BattleUIController::TimerSetActive(bool value) {
    if (BattleHUD* hud = HUD()) {
        hud->TimerSetActive(value);
    }
}

void BattleUIController::SetActiveCards(bool value) {
    if (BattleHUD* hud = HUD()) {
        hud->SetActiveCards(value);
    }
}

void BattleUIController::ReturnToMeta() {
    // This is reached both from a running HUD and after the End case has already closed it, so the
    // open check avoids clearing and closing it twice.
    if (BattleHUD* hud = HUD(); hud != nullptr && hud->IsOpened()) {
        hud->Clear();
        hud->Close();
    }
    if (const auto battle = Battle()) {
        battle->ReturnToMeta();
    }
}

}  // namespace vh::battle_view
