/*
 * Moves the player between the battle windows and runs the steps that lead into a fight. Open is
 * the central switch: it closes the window held in _current, shifts _currentType into
 * _previousType for Back, then hands over to the opener for the new type. Play, PlayNext and
 * StartBattle form a chain in which each step either goes on directly or waits for a dialog's
 * answer. The level map is loaded and destroyed here and held in _levelSelection, while the other
 * play windows are looked up in GameGUI at each use. ReturnToMeta is the common way out, also when
 * a window is missing or a fight is refused.
 */
#include "school_screens/battle_view/flow/battle_ui_controller.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "balance/battle/battle_balance.h"
#include "balance/localization/localization.h"
#include "base/logging/debug.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "core/framework/models.h"
#include "core/devtools/dev_flags.h"
#include "core/framework/timer_manager.h"
#include "presentation/gui/game_gui.h"
#include "presentation/settings/battler_settings.h"
#include "presentation/settings/game_settings.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_model_base.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_model/units/units_container_model_base.h"
#include "school_screens/battle_view/flow/base_panel.h"
#include "school_screens/battle_view/flow/debug_unit_info_panel.h"
#include "school_screens/battle_view/hud/battle_hud.h"
#include "school_screens/battle_view/levelup/team_level_up.h"
#include "school_screens/battle_view/team/team_building_ui.h"
#include "school_screens/battle_view/map/level_selection.h"
#include "school_screens/battle_view/prebattle/pre_battle_panel.h"
#include "school_screens/battle_view/result/battle_end_gui.h"
#include "school_screens/dialogs/dialog_gui.h"

namespace vh::battle_view {

using battle::BattleData;
using battle::BattleType;
using battle::PlayerType;
using battle::UIType;

namespace {

/// The text of the refusal when no unit of the team can stand up for a fight.
constexpr const char* kTeamKnockedOut = "team_knocked_out";

}  // namespace

// The signal is reached through the class, not through one map, so a single subscription serves
// each level map that is loaded and destroyed later.
BattleUIController::BattleUIController() {
    LocationLevelsUI::SwitchLocation().Connect(
        *this, [this](int location, int delta) { SwitchLocation(location, delta); });
}

BattleUIController& BattleUIController::Instance() {
    // Built on the first call, so the strips' signal is listened to only from then on. Reset
    // clears the fields of this object but keeps the object and its subscription.
    static BattleUIController controller;
    return controller;
}

std::shared_ptr<battle::BattleModel> BattleUIController::Battle() {
    return Models::Get<battle::BattleModel>();
}

BaseGUI* BattleUIController::Current() const {
    return _current.Get();
}

void BattleUIController::EnableDebugInfo(bool value) {
    if (!_debugUnitInfoPanel) {
        _debugUnitInfoPanel = Ref<DebugUnitInfoPanel>(GameGUI::Get<DebugUnitInfoPanel>());
    }
    DebugUnitInfoPanel* panel = _debugUnitInfoPanel.Get();
    if (panel == nullptr) {
        Debug::LogError("The developer unit panel is missing");
        return;
    }
    if (value) {
        // The model is handed over at each showing because the panel holds it only weakly and
        // could otherwise be left with one that has expired.
        panel->SetModelAndController(Battle(), *this).Open();
    } else if (panel->IsOpened()) {
        panel->Close();
    }
}

LevelSelection* BattleUIController::LevelMap() const {
    return _levelSelection.Get();
}

// Level and location matter to the level screens, winner to End and LevelUp. For Team, a location
// of -1 means the window is opened with fromPvP set.
void BattleUIController::Open(UIType type, int level, int location, PlayerType winner) {
    CloseCurrent();
    _previousType = _currentType;
    _currentType = type;
    switch (type) {
        case UIType::None:
            CloseAll();
            return;
        case UIType::Location:
            // The location list stays a prototype: the level map's strips move between locations themselves.
            Debug::LogWarning("The location list is not part of play; the level map opens instead");
            // The type recorded just above was Location; it is corrected so that CurrentType and a
            // later Back see the screen that really opens. The -1 makes OnOpenLevels use the
            // campaign's position in place of the level passed.
            _currentType = UIType::Levels;
            OnOpenLevels(level, -1);
            return;
        case UIType::Levels:
        case UIType::PVP:
            OnOpenLevels(level, location);
            return;
        case UIType::Team:
            OpenTeam(location == -1);
            return;
        case UIType::End: {
            // The HUD is never held in _current, so CloseCurrent above did not reach it.
            CloseHUD();
            BattleEndGUI* end = GameGUI::Get<BattleEndGUI>();
            if (end == nullptr) {
                Debug::LogError("The result window is missing; back to the school");
                ReturnToMeta();
                return;
            }
            _current = Ref<BaseGUI>(&end->Open(winner));
            return;
        }
        case UIType::LevelUp:
            OpenLevelUp(winner == PlayerType::Player);
            return;
    }
    // Each case returns, so only a type without a case gets here. By then the old window is closed
    // and _currentType already holds that type.
    throw std::out_of_range("type");
}

void BattleUIController::OpenTeam(bool fromPvP) {
    TeamBuildingUI* team = GameGUI::Get<TeamBuildingUI>();
    if (team == nullptr) {
        Debug::LogError("The team window is missing; back to the school");
        ReturnToMeta();
        return;
    }
    team->Open(fromPvP);
    if (BattleData::CurrentType == BattleType::Assault || BattleData::CurrentType == BattleType::Portal) {
        team->InitForAssault();  // the fight starts the assault, and back leaves for the school
    }
    _current = Ref<BaseGUI>(team);
}

void BattleUIController::OpenLevelUp(bool win) {
    TeamLevelUp* levelUp = GameGUI::Get<TeamLevelUp>();
    if (levelUp == nullptr) {
        Debug::LogError("The team's level-up window is missing; back to the school");
        ReturnToMeta();
        return;
    }
    _current = Ref<BaseGUI>(&levelUp->Open());
    levelUp->UpdateData(win);
}

void BattleUIController::OnOpenLevels(int level, int location) {
    // Everything is captured by value because this may run a frame later, after the function has
    // returned. For the same reason it looks the map up again and does nothing if the map was
    // unloaded meanwhile.
    auto open = [this, level, location] {
        LevelSelection* map = _levelSelection.Get();
        if (map == nullptr) {
            return;
        }
        int openLocation = location;
        int openLevel = level;
        // A negative location replaces the level as well: Open(Levels, 0, -1, None) lands on
        // PVELocation and PVELevel, and the 0 is not used.
        if (openLocation < 0) {
            openLocation = BattleData::PVELocation();
            openLevel = BattleData::PVELevel();
        }
        _current = Ref<BaseGUI>(&map->Open(openLocation, openLevel));
    };
    if (_levelSelection) {
        open();
        return;
    }
    LoadLocationMap(open, 1);
}

// Works only on a map that is already loaded; unlike OnOpenLevels it does not load one.
void BattleUIController::OpenLevelAndLocation(int location, int level) {
    LevelSelection* map = _levelSelection.Get();
    if (map == nullptr) {
        Debug::LogError("The level map is not loaded");
        return;
    }
    // When the map is already the current screen, neither the close nor the shift of types
    // happens, so moving between locations does not change where Back leads.
    if (_currentType != UIType::Levels) {
        CloseCurrent();
        _previousType = _currentType;
        _currentType = UIType::Levels;
    }
    _current = Ref<BaseGUI>(&map->Open(location, level));
    // A level beyond the highest unlocked one is still brought into view, but its node stays
    // unselected.
    if (level <= BattleData::MaxUnlockedPVELevel()) {
        if (LevelOnMapUI* node = map->GetLevelOnMap(location, level)) {
            node->Select();
        }
    }
}

void BattleUIController::SwitchLocation(int currentLocation, int delta) {
    const int target = currentLocation + delta;
    // The strips offer no way past the highest unlocked location; a target beyond it is refused here too.
    if (target < 0 || target > BattleData::Balance().LastLocation || target > BattleData::MaxUnlockedPVELocation()) {
        return;
    }
    // Done only once the move is accepted: a refused one leaves the level chosen for replay as it
    // was.
    BattleData::SetReplayingPVELevel(std::nullopt);
    if (target == BattleData::PVELocation()) {
        OpenLevelAndLocation(target, BattleData::PVELevel());
        return;
    }
    // Away from the campaign's own location there is no level to centre on, so the scroll is set
    // by direction: going on starts at 0, going back at 1, the two opposite ends.
    if (LevelSelection* map = _levelSelection.Get()) {
        map->Open(target);
        map->SetScrollPosition(delta > 0 ? 0.0f : 1.0f);
    }
}

// One step is remembered, not a history. After Levels and then Team, Back opens Levels and records
// Team as the previous type, so a second Back returns to Team.
void BattleUIController::Back() {
    Open(_previousType, 0, -1, PlayerType::None);
}

void BattleUIController::CloseCurrent() {
    if (BaseGUI* current = _current.Get(); current != nullptr && current->IsOpened()) {
        current->Close();
    }
    _current = Ref<BaseGUI>();
}

std::vector<BaseWindow*> BattleUIController::Panels() const {
    std::vector<BaseWindow*> panels;
    auto add = [&panels](BaseWindow* window) {
        if (window != nullptr) {
            panels.push_back(window);
        }
    };
    add(GameGUI::Get<TeamBuildingUI>());
    add(_levelSelection.Get());  // the live map, whichever load made it
    add(GameGUI::Get<BattleEndGUI>());
    add(GameGUI::Get<TeamLevelUp>());
    return panels;
}

// The HUD and the pre-battle panel are not among these windows; ReturnToMeta closes them
// separately.
void BattleUIController::CloseAll() {
    for (BaseWindow* panel : Panels()) {
        if (panel->IsOpened()) {
            panel->Close();
        }
    }
    _current = Ref<BaseGUI>();
}

void BattleUIController::CloseHUD() {
    if (BattleHUD* hud = HUD(); hud != nullptr && hud->IsOpened()) {
        hud->Clear();
        hud->Close();
    }
}

void BattleUIController::LoadLocationMap(std::function<void()> action, int skipFrames) {
    Node* parent = GameGUI::GetSceneRootTransform(SceneType::Meta);
    // The map goes under the school scene's root when there is one, otherwise under the main
    // scene's UI root.
    if (parent == nullptr) {
        parent = GameGUI::MainSceneUIRoot();
    }
    LevelSelection* map = GameGUI::Load<LevelSelection>(parent);
    if (map == nullptr) {
        Debug::LogError("The level map has no template");
        return;
    }
    map->SetModelAndController(Battle(), *this);
    // Stored before the action is scheduled, since the action from OnOpenLevels finds the map
    // through this reference. If the template fails to load, the action never runs.
    _levelSelection = Ref<LevelSelection>(map);
    if (action) {
        TimerManager::ExecDelayedAction(TimerManager::DelayedAction(*this, std::move(action), skipFrames));
    }
}

void BattleUIController::UnloadLocationsMap() {
    if (!_levelSelection) {
        return;
    }
    // Compared before _levelSelection is emptied below, as afterwards there would be nothing to
    // compare with. Another window held in _current is left alone.
    if (_current.Get() == _levelSelection.Get()) {
        _current = Ref<BaseGUI>();
    }
    _levelSelection = Ref<LevelSelection>();
    GameGUI::Destroy<LevelSelection>();
    // The current node is kept for the class rather than by the map, so it has to be cleared here
    // or it would still name a node of the destroyed map.
    LevelOnMapUI::SetCurrent(nullptr);
}

void BattleUIController::ShowPreBattle() {
    PreBattlePanel* panel = GameGUI::Get<PreBattlePanel>();
    if (panel == nullptr) {
        return;
    }
    panel->SetModelAndController(Battle(), *this);
    panel->Init(*this);
    panel->Open();
    panel->Play();
}

void BattleUIController::ClosePreBattle() {
    PreBattlePanel* panel = GameGUI::Get<PreBattlePanel>();
    if (panel == nullptr) {
        return;
    }
    // Wait is called even on a closed panel; only Close depends on the panel being open.
    panel->Wait();
    if (panel->IsOpened()) {
        panel->Close();
    }
}

void BattleUIController::ShowNotification(const std::string& text, std::function<void()> yesAction,
                                          std::function<void()> noAction) {
    DialogGUI* dialog = GameGUI::OpenDialog();
    if (dialog == nullptr) {
        return;
    }
    dialog->SetContent(text);
    dialog->AddOptionYes([yes = std::move(yesAction)] {
        // Either action may be empty. Calling an empty std::function throws, hence the test here
        // and in the No answer.
        if (yes) {
            yes();
        }
    });
    dialog->AddOptionNo([no = std::move(noAction)] {
        if (no) {
            no();
        }
    });
}

void BattleUIController::Play() {
    const auto team = BattleData::Team();
    const std::size_t least = GameSettings::Battler().MinUnitsOnArea();
    // The test for an empty team stands on its own because a minimum of 0 would let it through,
    // and all_of below is true for an empty range, which would report a knocked-out team instead.
    if (team.empty() || team.size() < least) {
        GameGUI::OpenDialogOk("not_enough_units", nullptr);
        return;
    }
    // A team knocked out to the last unit would be refused by the fight itself after the food is paid: say why
    // here, before any question or price, and take the player back to the school, where the team heals.
    if (std::all_of(team.begin(), team.end(), [](const auto& unit) { return unit->IsDisabled(); })) {
        GameGUI::OpenDialogOk(kTeamKnockedOut, [this] { ReturnToMeta(); });
        return;
    }
    // One tired unit is enough to ask. The answer comes later through the dialog, so this call
    // ends here and Yes resumes at PlayNext; if no dialog can be opened, the fight does not go on.
    const bool tired = std::any_of(team.begin(), team.end(), [](const auto& unit) { return unit->IsTired(); });
    if (tired) {
        if (DialogGUI* dialog = GameGUI::OpenDialog()) {
            dialog->SetTitle(Token::warning).SetContent(Token::send_tired_units);
            dialog->AddOptionYes([this] { PlayNext(); });
            dialog->AddOptionNo([this] { Unlock(); });
        }
        return;
    }
    UnloadLocationsMap();
    PlayNext();
}

void BattleUIController::PlayNext() {
    const auto data = BattleData::Data();
    const auto battle = Battle();
    if (data == nullptr || battle == nullptr) {
        return;
    }
    const int food = data->GetCurrency(CurrencyType::Food);
    // Assault and portal fights keep this 0 and need no campaign row; other types take the price
    // of the current level's row.
    int price = 0;
    if (battle->Type != BattleType::Assault && battle->Type != BattleType::Portal) {
        const PVEProgress* row = BattleData::GetCurrentPVELevel();
        if (row == nullptr) {
            // Past the campaign's last row there is no level to fight or to pay for.
            Debug::LogWarning(fmt::format("No campaign level {} to fight", BattleData::PVELevel()));
            return;
        }
        price = row->Price;
    }
    if (food < price) {
        if (DialogGUI* dialog = GameGUI::OpenDialog()) {
            // The dialog names the shortfall, not the price: with 12 food and a price of 30 it
            // says 18.
            dialog->SetContent(Localization::Localized(Token::not_enough_food, price - food)).AddOptionOk(nullptr);
        }
        return;
    }
    int ready = 0;
    if (const auto school = BattleData::School()) {
        for (const auto& unit : school->Units().All()) {
            ready += unit->IsReadyToBattle() ? 1 : 0;
        }
    }
    const int size = static_cast<int>(data->BattleTeam.size());
    // The question is asked only when the team could still grow. With a limit of 4 and 5 ready
    // units, a team of 3 is asked about and a team of 4 goes straight in; with 3 ready units the
    // team of 3 goes too. Without a school, ready stays 0 and nothing is asked.
    if (size >= ready || size >= BattleData::Balance().MaxUnitsInTeam) {
        StartBattle(price);
        return;
    }
    if (DialogGUI* dialog = GameGUI::OpenDialog()) {
        dialog->HideTitle().SetContent(Token::not_full_team);
        dialog->AddOptionYes([this, price] { StartBattle(price); });
        dialog->AddOptionNo(nullptr);
    }
}

// Does not compare the price with the food in hand; PlayNext has done that before calling, and the
// price it checked is the one spent here.
void BattleUIController::StartBattle(int price) {
    const auto battle = Battle();
    if (battle == nullptr) {
        return;
    }
    if (const auto data = BattleData::Data()) {
        data->SpendCurrency(CurrencyType::Food, price);
    }
    // A fight against another school takes the opponent prepared for it; a campaign level fields its own side.
    const bool againstSchool = battle->Type == battle::BattleType::Assault || battle->Type == battle::BattleType::Portal;
    if (!battle->Play(againstSchool ? BattleData::PVPPlayerData() : nullptr)) {
        // Whatever the rules refused, the player keeps the food for a fight that never started.
        if (const auto data = BattleData::Data(); data != nullptr && price > 0) {
            data->AddCurrency(CurrencyType::Food, price, CurrencySource::Earned);
        }
        Debug::Log("The fight could not start (the rules refused it); back to the school");
        ReturnToMeta();
        return;
    }
    // The windows close only after the model has accepted the fight, and the HUD opens last. On a
    // refusal ReturnToMeta does the closing instead.
    CloseAll();
    if (BattleHUD* hud = HUD()) {
        hud->Open();
    }
}

void BattleUIController::ReturnToMeta() {
    // Unloading first empties _levelSelection, so CloseAll no longer finds the map among its
    // panels. The model is told last, when the battle screens are already gone.
    UnloadLocationsMap();
    CloseAll();
    ClosePreBattle();
    CloseHUD();
    _currentType = UIType::None;
    if (const auto battle = Battle()) {
        battle->ReturnToMeta();
    }
}

void BattleUIController::ReplayLastLevel() {
    const auto battle = Battle();
    const auto data = BattleData::Data();
    if (battle == nullptr || data == nullptr) {
        return;
    }
    // Copied before ReturnToMeta passes control to the model, so the replay does not depend on
    // what leaving does to this field.
    const int level = battle->LastPlayedLevel;
    if (!data->HasBattleReplayAttempts(level) && !DevFlags::INFINITE_REPLAY_ATTEMPTS) {
        GameGUI::ShowErrorNotificationBubble(Token::no_attempts);
        return;
    }
    GameGUI::EmulateLoading(1.0f);
    ReturnToMeta();
    const int location = BattleData::Balance().GetLocationByAbsoluteLevel(level);
    if (battle::IBattleSchool* school = battle->School()) {
        school->SwitchToBattleMode(BattleType::Campaign, false);  // loads the level map again
    }
    // ReturnToMeta has just emptied this reference, so a map found here was loaded by the mode
    // switch. Without one the replay stops at the school.
    if (!_levelSelection) {
        return;
    }
    // This makes Levels the current type, so the team window opened two frames later records it as
    // previous and its Back leads to the map. The team opens with a real location, not -1, and so
    // without fromPvP.
    OpenLevelAndLocation(location, level);
    // After the mode switch's own opening of the map, a frame from now.
    TimerManager::ExecDelayedAction(TimerManager::DelayedAction(
        *this, [this, location, level] { Open(UIType::Team, level, location, PlayerType::None); }, 2));
}

// Looked up on each call and possibly null; the forwarding methods below then drop the call, so a
// fight can run without a HUD.
BattleHUD* BattleUIController::HUD() {
    return GameGUI::Get<BattleHUD>();
}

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

// Only forgets: nothing is closed or destroyed here, so it suits the moment when the windows
// themselves are already gone.
void BattleUIController::Reset() {
    _currentType = UIType::None;
    _previousType = UIType::None;
    _current = Ref<BaseGUI>();
    _levelSelection = Ref<LevelSelection>();
    _debugUnitInfoPanel = Ref<DebugUnitInfoPanel>();
}

}  // namespace vh::battle_view
