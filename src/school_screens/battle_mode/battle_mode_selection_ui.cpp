/*
 * Wires the buttons of the fight selection window and decides, on a press, whether the school may
 * switch to battle. Init binds each fight button to PlayBattle, and Open refreshes the model
 * reference that PlayBattle later uses for the switch. PlayBattle runs its checks in order, and
 * each refusal returns before Close, leaving the choice on screen; a press that passes them all
 * reaches the switch and then the close.
 */
#include "school_screens/battle_mode/battle_mode_selection_ui.h"

#include <fmt/format.h>

#include "balance/battle/battle_balance.h"
#include "balance/localization/localization.h"
#include "base/logging/debug.h"
#include "battle/battle_data.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "presentation/gui/game_gui.h"
#include "school_client/model/meta_model.h"

namespace vh {

VH_REGISTER_COMPONENT(BattleModeSelectionUI);

void BattleModeSelectionUI::Init() {
    BaseWindow::Init();
    if (Label* title = _title.Get()) {
        title->SetText(Localization::Localized("hud_battle"));
    }
    for (const Ref<BattleModeButtonUI>& button : _buttons) {
        if (BattleModeButtonUI* found = button.Get()) {
            // The type is read from the button at the press, not stored when the listener is set.
            found->SetListener([this, found] { PlayBattle(found->Type()); });
        }
    }
    for (const Ref<BaseButton>& button : _closeButtons) {
        if (BaseButton* found = button.Get()) {
            found->SetListener([this] { Close(); });
        }
    }
}

BaseWindow& BattleModeSelectionUI::Open() {
    _metaModel = Ref<MetaModel>(Models::Get<MetaModel>().get());
    return BaseWindow::Open();
}

void BattleModeSelectionUI::PlayBattle(battle::BattleType type) {
    using battle::BattleType;
    if (type == BattleType::None) {
        return;
    }
    const int needed = battle::BattleData::Balance().PVPOpenLevel;
    // The level is tested again although a locked button is not interactable, since PlayBattle is
    // public and can be called without a button.
    if (type == BattleType::PVP && !BattleModeButtonUI::PvpUnlocked()) {
        GameGUI::OpenDialogOk(Localization::Localized("principal_room_lvl_needed", needed), nullptr);
        return;
    }
    // An unset InternetAvailable counts as offline. It has to be tested before the call, because
    // calling an empty std::function throws.
    if (type == BattleType::PVP && !(InternetAvailable && InternetAvailable())) {
        GameGUI::OpenDialogOk(Localization::Localized("internet_unavailable"), nullptr);
        return;
    }
    // Types outside these three go on to the switch without PVPPlayerData being looked at.
    const bool needsOpponent = type == BattleType::PVP || type == BattleType::Assault || type == BattleType::Portal;
    if (needsOpponent && battle::BattleData::PVPPlayerData() == nullptr) {
        // No opponent to field: the school stays as it is, and a message says why. A bubble of the school would
        // rise behind this window, so the message is a dialog over it, as the player-against-player refusals are.
        Debug::Log(fmt::format("No opponent for a {} fight", EnumName(type)));
        GameGUI::OpenDialogOk(Localization::LocalizedDescription("under_construction"), nullptr);
        return;
    }
    if (MetaModel* meta = _metaModel.Get()) {
        meta->SwitchToBattleMode(type, false);
    }
    Close();
}

}  // namespace vh
