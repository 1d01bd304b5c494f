/*
 * Shows the enemy units of the current battle on a fixed row of cards, indexed by field position.
 * Open and OnEnable fetch the battle model, which is held weakly, and Redraw rebuilds the row from
 * it.
 */
#include "school_screens/battle_view/team/enemies_preview.h"

#include <algorithm>

#include "battle/battle_model.h"
#include "battle/battle_player_model.h"
#include "battle/battle_unit_model.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(EnemiesPreview);

EnemiesPreview& EnemiesPreview::Open() {
    // Taken before the base opens, so a redraw set off by the opening already finds this battle.
    _battleModel = Models::Get<battle::BattleModel>();
    BaseGUI::Open();
    return *this;
}

void EnemiesPreview::OnEnable() {
    BaseGUI::OnEnable();
    if (_battleModel.expired()) {
        _battleModel = Models::Get<battle::BattleModel>();
    }
    if (!_battleModel.expired()) {
        Redraw();
    }
}

void EnemiesPreview::Redraw() {
    // Every card is emptied first, or a place whose enemy is gone would keep the old one. With no
    // battle or enemy the row stays empty.
    for (const Ref<MetaUnitCardUI>& card : _unitCards) {
        if (MetaUnitCardUI* found = card.Get()) {
            found->Clear();
            found->SetActive(false);
        }
    }
    const auto battle = _battleModel.lock();
    const battle::BattlePlayerModel* enemy = battle != nullptr ? battle->Enemy() : nullptr;
    if (enemy == nullptr) {
        return;
    }
    for (const auto& unit : enemy->Units) {
        // Enemies at positions 0 and 2 fill the first and third cards, and the second stays
        // hidden.
        const int position = unit->MetaUnit->FieldPos();
        if (position < 0 || position >= static_cast<int>(_unitCards.size())) {
            continue;  // a side wider than the row: the row shows the places it has
        }
        if (MetaUnitCardUI* card = _unitCards[static_cast<std::size_t>(position)].Get()) {
            card->Init(*unit);
            card->SetActive(true);
        }
    }
}

int EnemiesPreview::Shown() const {
    return static_cast<int>(std::ranges::count_if(
        _unitCards, [](const Ref<MetaUnitCardUI>& card) { return card.Get() != nullptr && card->GetNode().ActiveSelf(); }));
}

}  // namespace vh::battle_view
