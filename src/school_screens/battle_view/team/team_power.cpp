/*
 * Keeps one label in step with the battle team. Init subscribes to the battle data's team event
 * and draws at once; each later event reruns Redraw, which picks the enemy's or the player's
 * figure by `_isEnemy`.
 */
#include "school_screens/battle_view/team/team_power.h"

#include <fmt/format.h>

#include "battle/battle_data.h"
#include "engine/scene/component_registry.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(TeamPower);

void TeamPower::Init() {
    if (IsNotInitialized()) {
        BaseGUI::Init();
    }
    // Init may run again, so this guard keeps a single subscription.
    if (!_teamUpdated.Connected()) {
        _teamUpdated = battle::BattleData::TeamUpdated().Connect(*this, [this] { Redraw(); });
    }
    Redraw();
    if (!IsOpened()) {
        Open();
    }
}

void TeamPower::OnEnable() {
    BaseGUI::OnEnable();
    if (_auto && IsNotInitialized()) {
        Init();
    }
}

void TeamPower::Redraw() {
    if (Label* text = _text.Get()) {
        const int power = _isEnemy ? battle::BattleData::GetEnemyTeamPower() : battle::BattleData::GetTeamPower();
        text->SetText(fmt::to_string(power));
    }
}

std::string TeamPower::Text() const {
    const Label* text = _text.Get();
    return text != nullptr ? std::string(text->Text()) : std::string();
}

}  // namespace vh::battle_view
