/*
 * Redraws one fight button each time it is enabled, building its text keys from the fight type and
 * locking it when the type is PVP and the principal room is too low. PvpUnlocked holds the level
 * rule as a static test, which the selection window also applies on a press.
 */
#include "school_screens/battle_mode/battle_mode_button_ui.h"

#include <algorithm>
#include <string>

#include "balance/battle/battle_balance.h"
#include "balance/localization/localization.h"
#include "battle/battle_data.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "school_client/building/building_model.h"
#include "school_client/model/meta_model.h"
#include "school_model/building/room_model_base.h"

namespace vh {

VH_REGISTER_COMPONENT(BattleModeButtonUI);

namespace {

// The shipped texts name the kinds of fight in lower case.
std::string KeyOf(battle::BattleType type) {
    if (type == battle::BattleType::None) {
        return {};
    }
    std::string key(EnumName(type));
    // The parameter is unsigned char because std::tolower is undefined for negative char values.
    // PVP becomes pvp.
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

}  // namespace

// A missing meta model or principal room counts as locked; a room exactly at PVPOpenLevel is
// enough.
bool BattleModeButtonUI::PvpUnlocked() {
    const auto meta = Models::Get<MetaModel>();
    const auto principal = meta != nullptr ? meta->Building().PrincipalRoom() : nullptr;
    return principal != nullptr && principal->Level() >= battle::BattleData::Balance().PVPOpenLevel;
}

void BattleModeButtonUI::OnEnable() {
    BaseButton::OnEnable();
    const std::string key = KeyOf(_type);
    if (Label* name = _modeName.Get()) {
        name->SetText(Localization::Localized(key.empty() ? "locked" : key));
    }
    if (Label* description = _modeDescription.Get()) {
        // PVP reads pvp_desc, while a button of no kind reads under_construction_desc next to the
        // name text locked.
        description->SetText(Localization::Localized((key.empty() ? std::string("under_construction") : key) + "_desc"));
    }
    // The other kinds hide the lock and leave before SetInteractable, so this method does not
    // touch their interactable state.
    if (_type != battle::BattleType::PVP) {
        if (Node* locked = _locked.Get()) {
            locked->SetActive(false);
        }
        return;
    }
    const bool unlocked = PvpUnlocked();
    if (Label* condition = _lockConditionText.Get()) {
        condition->SetText(Localization::Localized("principal_room_lvl_needed", battle::BattleData::Balance().PVPOpenLevel));
    }
    if (Node* locked = _locked.Get()) {
        locked->SetActive(!unlocked);
    }
    SetInteractable(unlocked);
}

}  // namespace vh
