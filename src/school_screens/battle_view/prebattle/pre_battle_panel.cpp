/*
 * Prepares and times the versus plate shown before a fight. Init picks both bosses from the battle
 * data and hands each side's model to its health bar; Play then shows the content node and starts
 * a delay that ends in Wait, which hides it. The window itself stays open while only its content
 * is switched.
 */
#include "school_screens/battle_view/prebattle/pre_battle_panel.h"

#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "engine/scene/component_registry.h"
#include "presentation/catalogue/game_resources.h"
#include "school_model/meta/game_data.h"
#include "school_screens/battle_view/prebattle/boss_info_ui.h"
#include "school_screens/battle_view/prebattle/team_health_bar.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(PreBattlePanel);

using battle::BattleData;
using battle::BattleType;

PreBattlePanel& PreBattlePanel::Init(BattleUIController& controller) {
    SetModelAndController(Model(), controller);
    if (IsNotInitialized()) {
        BaseWindow::Init();
    }
    const auto data = BattleData::Data();
    const Npc playerBoss = data != nullptr ? static_cast<Npc>(data->CurrentBoss) : Npc::Dodge;
    // Dodge stays the enemy for a campaign location without a boss and for battle types not
    // handled below.
    Npc enemyBoss = Npc::Dodge;
    if (BattleData::CurrentType == BattleType::Campaign) {
        const auto& bosses = GameResources::LocationToNPC();
        if (const auto found = bosses.find(BattleData::PVELocation()); found != bosses.end()) {
            enemyBoss = found->second;
        }
    } else if (BattleData::CurrentType == BattleType::Assault) {
        enemyBoss = Npc::DodgeWithCat;
    }
    // Init can run again for another fight, so the boss is refreshed each time but opened only if
    // it is closed.
    if (BossInfoUI* boss = _playerBoss.Get()) {
        boss->Init(playerBoss);
        if (!boss->IsOpened()) {
            boss->Open();
        }
    }
    if (BossInfoUI* boss = _enemyBoss.Get()) {
        boss->Init(enemyBoss);
        if (!boss->IsOpened()) {
            boss->Open();
        }
    }
    const auto battle = Model();
    // The bars are filled only when both sides exist; otherwise neither is touched.
    if (battle != nullptr && battle->Player() != nullptr && battle->Enemy() != nullptr) {
        if (TeamHealthBar* bar = _playerHealthBar.Get()) {
            bar->Init(*battle->Player());
            if (!bar->IsOpened()) {
                bar->Open();
            }
        }
        if (TeamHealthBar* bar = _enemyHealthBar.Get()) {
            bar->Init(*battle->Enemy());
            if (!bar->IsOpened()) {
                bar->Open();
            }
        }
    }
    return *this;
}

void PreBattlePanel::Play() {
    // A delay left from an earlier call would otherwise hide the new plate too soon.
    _show.Kill();
    if (Node* content = _content.Get()) {
        content->SetActive(true);
    }
    _show = Tween::Delay(*this, _showSeconds, [this] { Wait(); });
}

// Serves both as the end of Play's delay and as a direct call that cuts the delay short.
void PreBattlePanel::Wait() {
    _show.Kill();
    if (Node* content = _content.Get()) {
        content->SetActive(false);
    }
}

bool PreBattlePanel::Showing() const {
    const Node* content = _content.Get();
    return IsOpened() && content != nullptr && content->ActiveSelf();
}

}  // namespace vh::battle_view
