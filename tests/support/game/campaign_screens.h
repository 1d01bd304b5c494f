#pragma once

// The campaign's screens without a window: a started school on the shipped balance whose fights run through the
// real screen flow on the shipped templates, and the way a player takes from the school's battle button through a
// level's popup and team building into the fight.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "balance/battle/battle_balance.h"
#include "balance/data/game_balance.h"
#include "balance/import/balance_loader.h"
#include "balance/units/unit_prototype.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "core/framework/models.h"
#include "core/framework/timer_manager.h"
#include "engine/assets/template_library.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/meta_screens.h"
#include "school_client/school_client_fixture.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_screens/battle_view/flow/battle_ui_controller.h"
#include "school_screens/battle_view/map/level_selection.h"
#include "school_screens/battle_view/popup/ui_level_info.h"
#include "school_screens/battle_view/team/team_building_ui.h"
#include "school_screens/dialogs/dialog_gui.h"
#include "support/game/shipped_screens.h"
#include "support/rules/log_capture.h"

namespace vh::test {

/// The dialog opened last that is still open, if any.
inline DialogGUI* TopDialog() {
    const std::vector<DialogGUI*> opened = DialogGUI::OpenedDialogs();
    for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
        if ((*it)->IsOpened()) {
            return *it;
        }
    }
    return nullptr;
}

inline std::string DialogText() {
    DialogGUI* dialog = TopDialog();
    return dialog != nullptr && dialog->_content ? dialog->_content->Text() : std::string();
}

inline std::vector<DialogButton*> DialogOptions(DialogGUI& dialog) {
    return dialog.GetNode().GetComponentsInChildren<DialogButton>();
}

/// Presses the top dialog's first option (Yes, or OK); false when no dialog is open.
inline bool AnswerFirst() {
    DialogGUI* dialog = TopDialog();
    if (dialog == nullptr) {
        return false;
    }
    const auto options = DialogOptions(*dialog);
    if (options.empty()) {
        return false;
    }
    options.front()->SimulateClick();
    return true;
}

/// Answers yes to each question the checks ask in turn (a storage, tired-team or not-full-team question); a dialog
/// with a single option is a refusal, and its text is the failure.
inline ::testing::AssertionResult AnswerQuestionsYes(const std::function<void(int)>& frames) {
    for (int question = 0; question < 4; ++question) {
        DialogGUI* dialog = TopDialog();
        if (dialog == nullptr) {
            return ::testing::AssertionSuccess();
        }
        if (DialogOptions(*dialog).size() < 2) {
            return ::testing::AssertionFailure() << "refused: " << DialogText();
        }
        AnswerFirst();
        frames(1);
    }
    return ::testing::AssertionFailure() << "the checks keep asking: " << DialogText();
}

/// From the school's battle button through the current level's popup and team building with the team as it stands,
/// each question answered yes, up to the round's start. `frames(n)` runs n of the game's frames.
inline ::testing::AssertionResult EnterCampaignFight(MetaModel& meta, const std::function<void(int)>& frames) {
    using battle_view::BattleUIController;
    meta.OnPressedBattle();
    frames(2);  // the level map opens a frame after it is made
    battle_view::LevelSelection* map = BattleUIController::Instance().LevelMap();
    if (map == nullptr || map->LevelInfo() == nullptr || map->LevelInfo()->TeamButton() == nullptr) {
        return ::testing::AssertionFailure() << "the battle button opened no level map with its popup";
    }
    map->LevelInfo()->TeamButton()->SimulateClick();
    frames(2);  // the team window opens a frame after the press
    if (auto answered = AnswerQuestionsYes(frames); !answered) {
        return answered;
    }
    auto* team = GameGUI::Get<battle_view::TeamBuildingUI>();
    if (team == nullptr || !team->IsOpened()) {
        return ::testing::AssertionFailure() << "the popup's team button opened no team building";
    }
    if (BattleUIController::Instance().CurrentType() != battle::UIType::Team) {
        return ::testing::AssertionFailure() << "the flow does not stand on team building";
    }
    team->FightButton()->SimulateClick();
    frames(1);
    if (auto answered = AnswerQuestionsYes(frames); !answered) {
        return answered;
    }
    for (int i = 0; i < 600 && !BattleModelBase::IsRun; ++i) {
        frames(1);
    }
    if (!BattleModelBase::IsRun) {
        return ::testing::AssertionFailure() << "the round did not start";
    }
    return ::testing::AssertionSuccess();
}

/// A started school on the shipped balance with the battle screens of the real flow, made from the shipped
/// templates under a Main screens root with its dialog, and run a frame at a time as the application runs it.
class CampaignScreensTest : public SchoolClientTest {
protected:
    void SetUp() override {
        shipped = BalanceLoader::LoadBalance(std::filesystem::path(VH_SOURCE_DIR) / "assets" / "balance");
        shipped->SetAsCurrent();
        UseShippedCatalogue(world, templates, SceneType::Main);
        Node& root = AddScreensRoot(world, "Main UI");
        // The dialog the checks open copies of, as the school scene carries it.
        Prefabs::CopyTemplate("screens/dialog", &root, "Dialog", false);
        root.AddComponent<GameGUI>();
        GameGUI::InitRoots();
        StartSchool();
        battle::BattleData::Init();
        battle_view::BattleUIController::Instance().Reset();
        MetaScreens::Current().battleScreens = []() -> battle::IBattleScreens* {
            return &battle_view::BattleUIController::Instance();
        };
        MetaModel::SaveGame = [] {};
    }
    void TearDown() override {
        if (const auto battle = Battle()) {
            battle->ReturnToMeta();
        }
        battle_view::BattleUIController::Instance().Reset();
        TimerManager::Reset();
        GameGUI::Reset();
        GameGUI::SceneNameOf = nullptr;
        Prefabs::Reset();
        TweenClock::ResetAll();
    }

    [[nodiscard]] std::shared_ptr<battle::BattleModel> Battle() const { return Models::Get<battle::BattleModel>(); }
    [[nodiscard]] GameData& Data() const { return meta->Data(); }

    /// Frames as the application runs them, without the draw.
    void Step(int frames) {
        constexpr float dt = 1.0f / 60.0f;
        for (int i = 0; i < frames; ++i) {
            TimerManager::Update(dt);
            if (const auto battle = Battle()) {
                battle->Update(dt);
            }
            GameGUI::UpdateMe(dt);
            TweenClock::Manual().Advance(dt, dt);
            world.Tick(dt);
        }
    }
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f) + 1); }

    /// Students of the named prototypes, trained to `skill` at the full health it gives, joining the battle team
    /// in this order.
    std::vector<MetaUnitModelBase*> SpawnTeam(std::initializer_list<const char*> names, float skill) {
        std::vector<MetaUnitModelBase*> spawned;
        for (const char* name : names) {
            const auto unit = meta->Units().SpawnUnit(*UnitPrototype::Get(name));
            unit->Params[UnitParam::FighterSkill] = skill;
            unit->ChangeHealth(unit->MaxHealth() - unit->Health());
            EXPECT_TRUE(battle::BattleData::AddToTeam(*unit)) << name;
            spawned.push_back(unit.get());
        }
        return spawned;
    }

    /// Stands the campaign before `level` with the food its price asks, then takes the player's way into its fight.
    ::testing::AssertionResult EnterFight(int level) {
        Data().PveLevel = static_cast<uint8_t>(level - 1);
        Data().PveLocation =
            static_cast<uint8_t>(std::max(0, battle::BattleData::Balance().GetLocationByAbsoluteLevel(level)));
        const int price = battle::BattleData::Balance().PVE.at(static_cast<std::size_t>(level)).Price;
        const int food = Data().GetCurrency(CurrencyType::Food);
        if (food < price) {
            Data().AddCurrency(CurrencyType::Food, price - food, CurrencySource::Earned);
        }
        return EnterCampaignFight(*meta, [this](int frames) { Step(frames); });
    }

    std::unique_ptr<GameBalance> shipped;
    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
    LogCapture log;
};

}  // namespace vh::test
