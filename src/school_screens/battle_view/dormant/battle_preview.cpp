/*
 * Drives the preview of a coming fight: Init wires the buttons to the controller and prepares both
 * power panels, and each Open redraws the powers and the price before the window shows. Starting
 * the fight is left to the controller.
 */
#include "school_screens/battle_view/dormant/battle_preview.h"

#include <fmt/format.h>

#include "balance/battle/battle_balance.h"
#include "battle/battle_data.h"
#include "engine/scene/component_registry.h"
#include "school_screens/battle_view/flow/battle_ui_controller.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(BattlePreview);

using battle::BattleData;
using battle::PlayerType;
using battle::UIType;

void BattlePreview::Init() {
    BaseWindow::Init();
    if (BaseButton* back = _backButtons.Get()) {
        back->SetListener([this] { Back(UIType::Levels); });
    }
    for (const Ref<BaseButton>& button : _teamButtons) {
        if (BaseButton* team = button.Get()) {
            team->SetListener([this] { Controller().Open(UIType::Team, 0, -1, PlayerType::None); });
        }
    }
    if (BaseButton* play = _playBtn.Get()) {
        play->SetListener([this] { Play(); });
    }
    RedrawCost();
    // Either side's panel may be absent from the layout, so each is tested on its own.
    for (TeamPower* power : {_teamPower.Get(), _enemyTeamPower.Get()}) {
        if (power != nullptr) {
            power->Init();
        }
    }
}

BattlePreview& BattlePreview::Open(int level) {
    if (IsNotInitialized()) {
        Init();
    }
    // Kept for Level() only; the price below follows BattleData's current level.
    _level = level;
    for (TeamPower* power : {_teamPower.Get(), _enemyTeamPower.Get()}) {
        if (power != nullptr) {
            power->Redraw();
        }
    }
    // Drawn again on each opening, since the campaign may have moved on after Init.
    RedrawCost();
    BaseWindow::Open();
    return *this;
}

void BattlePreview::RedrawCost() {
    Label* cost = _costText.Get();
    if (cost == nullptr) {
        return;
    }
    // A finished campaign has no next level to price.
    const PVEProgress* level = BattleData::GetCurrentPVELevel();
    // A price of 25 reads as the food sprite followed by 25. With no level, the empty text wipes a
    // price drawn earlier.
    cost->SetText(level != nullptr ? fmt::format("<sprite name=food> {}", level->Price) : std::string());
}

void BattlePreview::Play() {
    Controller().Play();
}

std::string BattlePreview::CostText() const {
    // Empty both without a label and when there is no level to price.
    return _costText.Get() != nullptr ? _costText->Text() : std::string();
}

}  // namespace vh::battle_view
