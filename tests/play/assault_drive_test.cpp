// The assault on the school as the first-assault tutorial step and the console start it: the attackers walk in
// from the entrance to their spots, a tap's preview shows them, their fight fields them and carries the assault's
// strength factor even after another fight has cleared the school's temporary values, the fight button asks what a
// campaign level's asks and costs nothing, the win sends them off and counts, and a cooldown that runs out during a
// fight waits. With no attacker at the door, an assault chosen in the choice of fight leaves the school as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <memory>
#include <sstream>
#include <type_traits>
#include <set>
#include <string>
#include <vector>

#include "app/devtools/console_commands_runner.h"
#include "balance/battle/battle_balance.h"
#include "battle/battle_data.h"
#include "battle/battle_fighter.h"
#include "battle/battle_model.h"
#include "battle/battle_player_model.h"
#include "battle/battle_unit_model.h"
#include "core/framework/models.h"
#include "presentation/gui/game_gui.h"
#include "school_client/components/assault_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/node_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/currency.h"
#include "school_model/meta/game_data.h"
#include "school_screens/assault/assault_preview_ui.h"
#include "school_screens/battle_mode/battle_mode_button_ui.h"
#include "school_screens/battle_mode/battle_mode_selection_ui.h"
#include "school_screens/battle_view/team/team_building_ui.h"
#include "support/engine/temp_folder.h"
#include "support/game/drive_run.h"
#include "support/game/driven_game.h"
#include "support/game/driven_school_fixture.h"

namespace vh {
namespace {

using nlohmann::json;

std::vector<MetaUnitModel*> Attackers(MetaModel& meta) {
    std::vector<MetaUnitModel*> attackers;
    for (const auto& unit : meta.Units().All()) {
        if (unit->HasFlag(UnitFlag::AssaultTeam)) {
            attackers.push_back(dynamic_cast<MetaUnitModel*>(unit.get()));
        }
    }
    return attackers;
}

std::set<int> NodeIndices(MetaModel& meta, RoomObjectType type) {
    std::set<int> indices;
    for (MetaUnitModel* unit : Attackers(meta)) {
        if (unit != nullptr && unit->CurrentNode() != nullptr && unit->CurrentNode()->Type() == type) {
            indices.insert(unit->CurrentNode()->Index());
        }
    }
    return indices;
}

class AssaultDrive : public test::DrivenSchoolTest {
protected:
    void SetUp() override {
        DrivenSchoolTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        assault = meta->Get<AssaultComponent>();
        ASSERT_NE(assault, nullptr);
    }
    void ExpectNoErrors() {
        const json look = game->Send("look");
        EXPECT_EQ(look["errors"], json::array()) << look["errors"];
    }
    /// Taps option `index` (0 yes, 1 no) of the dialog open a second from now, when its text holds `text`; a
    /// question `required` and not asked fails the test.
    bool Answer(std::size_t index, const std::string& text, bool required = true) {
        game->Send("step 1");
        const json look = game->Send("look");
        const bool asked = std::ranges::any_of(look["labels"], [&](const json& label) {
            return label["path"].get<std::string>().find("DialogGUI") != std::string::npos &&
                   label["text"].get<std::string>().find(text) != std::string::npos;
        });
        std::vector<json> options;
        for (const json& button : look["buttons"]) {
            if (button["path"].get<std::string>().ends_with("DialogGUI/Window/Body/Options/Option")) {
                options.push_back(button);
            }
        }
        if (!asked || index >= options.size()) {
            if (!required) {
                return false;
            }
            ADD_FAILURE() << "no question holding '" << text << "': " << look["labels"];
            return false;
        }
        Tap(options[index]["rect"]);
        return true;
    }

    std::shared_ptr<AssaultComponent> assault;
};

TEST_F(AssaultDrive, TheFirstAssaultWalksInIsFoughtAndCounted) {
    const BattleBalance& balance = battle::BattleData::Balance();
    assault->Init(true, true);
    EXPECT_TRUE(meta->Data().HasFlag(GameData::Flag::AssaultModeUnlocked));
    EXPECT_TRUE(meta->HasFlag(MetaFlag::UnderAssault));
    const auto opponent = battle::BattleData::PVPPlayerData();
    ASSERT_NE(opponent, nullptr);
    ASSERT_EQ(Attackers(*meta).size(), 2u);
    EXPECT_EQ(NodeIndices(*meta, RoomObjectType::AssaultSpawn), (std::set<int>{10, 11})) << "the far spawn points";

    game->Send("step 30");
    EXPECT_EQ(NodeIndices(*meta, RoomObjectType::AssaultSpot), (std::set<int>{0, 1})) << "both stand on their spots";
    for (MetaUnitModel* attacker : Attackers(*meta)) {
        EXPECT_FALSE(attacker->HasFlag(UnitFlag::Moving)) << "and stay there";
    }

    // A player's tap on an attacker opens the preview, also where the new students waiting at the door stand in
    // front of it.
    CloseWelcome();
    const std::string attacker = Attackers(*meta).front()->LocalizedName();
    const json school = game->Send("look");
    const auto seen = std::ranges::find_if(school["units"], [&](const json& unit) { return unit["name"] == attacker; });
    ASSERT_NE(seen, school["units"].end()) << school["units"];
    Tap((*seen)["rect"]);
    game->Send("step 0.5");
    auto* preview = GameGUI::Get<AssaultPreviewUI>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->IsOpened());
    EXPECT_EQ(preview->ShownCards(), static_cast<int>(std::min<std::size_t>(opponent->Units.size(), 5)));
    EXPECT_NE(preview->PowerText().find(std::to_string(opponent->Power)), std::string::npos) << preview->PowerText();
    game->Send("step 1");
    ExpectNoErrors();

    // Another fight in between clears the temporary values; the attack writes the assault's factor back.
    const float statsK = assault->StatsK();
    ASSERT_GT(statsK, 0.0f);
    meta->TempValues().Clear();
    preview->Attack();
    game->Send("step 2");
    EXPECT_FLOAT_EQ(meta->TempValues().Get(static_cast<int>(GameValue::AssaultStatsK)), statsK);
    float expected = 0.0f;
    float fielded = 0.0f;
    for (const auto& unit : opponent->Units) {
        expected += balance.GetBattleValue(*unit, BattleSpecs::MaxHP, true) * statsK;
        fielded += battle::SchoolFighter(unit).MaxHealth();
    }
    EXPECT_GT(fielded, 0.0f);
    EXPECT_FLOAT_EQ(fielded, expected) << "the attackers' health carries the factor";

    // The assault's team building leads to the fight through the same checks as a campaign level's: one student
    // of the four on the places is asked about (No keeps everything), the whole team is sent, and nothing is paid.
    auto* team = GameGUI::Get<battle_view::TeamBuildingUI>();
    ASSERT_NE(team, nullptr);
    EXPECT_TRUE(team->IsOpened());
    const auto ready = battle::BattleData::GetReadyToBattleUnits();
    ASSERT_GE(ready.size(), 2u);
    battle::BattleData::AddToTeam(*ready.front());
    team->Open(true);
    team->InitForAssault();
    game->Send("step 1");
    const int food = meta->Data().GetCurrency(CurrencyType::Food);
    auto fight = test::FindEndingWith(game->Send("look")["buttons"], "TeamBuildingUI/Window/Body/Fight");
    ASSERT_TRUE(fight) << "a team may fight";
    Tap((*fight)["rect"]);
    Answer(0, "Some fighters are hurt", false);  // a hurt student is sent anyway
    EXPECT_TRUE(Answer(1, "empty spots")) << "No: the team stays as it is";
    game->Send("step 1");
    ASSERT_FALSE(Models::Get<battle::BattleModel>()->IsRun);
    EXPECT_TRUE(team->IsOpened());
    EXPECT_EQ(battle::BattleData::Team().size(), 1u);

    for (const auto& unit : ready) {
        battle::BattleData::AddToTeam(*unit);
    }
    team->Open(true);
    team->InitForAssault();
    game->Send("step 1");
    fight = test::FindEndingWith(game->Send("look")["buttons"], "TeamBuildingUI/Window/Body/Fight");
    ASSERT_TRUE(fight);
    Tap((*fight)["rect"]);
    EXPECT_TRUE(Answer(0, "Some fighters are hurt"));
    game->Send("step 3");
    const auto battle = Models::Get<battle::BattleModel>();
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(battle->IsRun);
    ExpectNoErrors();
    ASSERT_NE(battle->Enemy(), nullptr);
    ASSERT_EQ(battle->Enemy()->Units.size(), opponent->Units.size()) << "the prepared opponent is fought";
    for (std::size_t i = 0; i < opponent->Units.size(); ++i) {
        const auto* fighter = dynamic_cast<const battle::SchoolFighter*>(battle->Enemy()->Units[i]->MetaUnit.get());
        ASSERT_NE(fighter, nullptr);
        EXPECT_EQ(fighter->Unit(), opponent->Units[i]) << "attacker " << i;
    }
    EXPECT_EQ(meta->Data().GetCurrency(CurrencyType::Food), food) << "an assault costs no food";
    battle->KillEnemies();
    game->Send("step 3");
    EXPECT_TRUE(Attackers(*meta).empty()) << "the beaten attackers leave";
    EXPECT_EQ(meta->Data().AssaultCount, 1);
    EXPECT_FALSE(meta->HasFlag(MetaFlag::UnderAssault));
    EXPECT_EQ(battle::BattleData::PVPPlayerData(), nullptr);
    EXPECT_NEAR(assault->AssaultCooldown(), 4.0f * balance.AssaultCooldown, 5.0f) << "less the seconds since";
    EXPECT_FLOAT_EQ(meta->Data().Values.Get(static_cast<int>(GameValue::AssaultWinRate)), 1.0f);

    // A cooldown running out while the fight's result shows asks again a second later.
    assault->SetAssaultCooldown(0.1f);
    assault->Update(0.5f);
    EXPECT_FLOAT_EQ(assault->AssaultCooldown(), AssaultComponent::RETRY_SECONDS);
    EXPECT_TRUE(Attackers(*meta).empty());
    ExpectNoErrors();
}

TEST_F(AssaultDrive, TheConsoleStartsAnAssaultFromTheNearSpawnPoints) {
    ConsoleCommandsRunner::Run("StartAssault");
    EXPECT_FALSE(meta->Data().HasFlag(GameData::Flag::AssaultModeUnlocked)) << "not the tutorial's first assault";
    EXPECT_EQ(NodeIndices(*meta, RoomObjectType::AssaultSpawn), (std::set<int>{0, 1}));
    game->Send("step 1");
    ExpectNoErrors();
}

/// The text of a file, empty when there is none.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(AssaultDrive, AnAssaultChosenWithNoAttackerLeavesTheSchoolAsItWas) {
    auto* selection = GameGUI::Get<BattleModeSelectionUI>();
    ASSERT_NE(selection, nullptr);
    selection->Open();
    game->Send("step 1");
    // The shipped window offers no assault yet: its second button is made one, as a window offering it would be.
    ASSERT_GE(selection->Buttons().size(), 2u);
    BattleModeButtonUI* button = selection->Buttons()[1].Get();
    ASSERT_NE(button, nullptr);
    ForEachMember(*button, [](const auto& field, auto& member) {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, battle::BattleType>) {
            if (field.name == "_type") {
                member = battle::BattleType::Assault;
            }
        }
    });
    ASSERT_EQ(button->Type(), battle::BattleType::Assault);
    ASSERT_EQ(battle::BattleData::PVPPlayerData(), nullptr) << "no attacker is at the door";
    game->Send("step 1");
    const std::string saved = FileText(std::filesystem::path(folder.Path()) / "prefs.json");

    const json before = game->Send("look");
    const auto press = test::FindEndingWith(before["buttons"], "Modes/Soon");
    ASSERT_TRUE(press) << before["buttons"];
    Tap((*press)["rect"]);
    game->Send("step 0.5");
    const json after = game->Send("look");
    EXPECT_FALSE(meta->HasFlag(MetaFlag::BattleMode)) << "the school stays";
    EXPECT_TRUE(selection->IsOpened()) << "the choice stays open";
    bool said = false;
    for (const json& label : after["labels"]) {
        said = said || (label["path"].get<std::string>().find("DialogGUI") != std::string::npos &&
                        label["text"] == "This mode is still being built. Check back later!");
    }
    EXPECT_TRUE(said) << "a message over the window says why: " << after["labels"];
    EXPECT_EQ(FileText(std::filesystem::path(folder.Path()) / "prefs.json"), saved) << "nothing was saved";
    EXPECT_EQ(after["errors"], json::array()) << after["errors"];
}

TEST_F(AssaultDrive, TheWinRateFallsOnlyWhileItStaysAboveItsFloor) {
    struct Case {
        float rate;
        float max;
        float delta;
        float rateAfter;
        float maxAfter;
    };
    const float floor = battle::BattleData::Balance().MinWinRateK;
    ASSERT_FLOAT_EQ(floor, 0.5f) << "the table below is worked for the shipped floor";
    const Case cases[] = {
        {3, 3, -1, 2, 3},  // 2 is above 1.5
        {2, 4, -1, 2, 4},  // 1 is not above 2: the rate stays
        {2, 2, +1, 3, 3},  // a rise always counts and lifts the maximum
        {0, 0, -1, 0, 0},  // from nothing a loss cannot fall
    };
    GameValuesContainer& values = meta->Data().Values;
    for (const Case& c : cases) {
        values.Set(static_cast<int>(GameValue::AssaultWinRate), c.rate);
        values.Set(static_cast<int>(GameValue::AssaultWinRateMax), c.max);
        assault->ChangeWinRate(c.delta);
        EXPECT_FLOAT_EQ(values.Get(static_cast<int>(GameValue::AssaultWinRate)), c.rateAfter) << c.rate << "/" << c.max;
        EXPECT_FLOAT_EQ(values.Get(static_cast<int>(GameValue::AssaultWinRateMax)), c.maxAfter);
    }
}

}  // namespace
}  // namespace vh
