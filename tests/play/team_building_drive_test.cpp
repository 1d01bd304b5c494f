// Team building played by input alone: a card picked up and set on a place, the power figure following, a member
// taken off by a tap on its place, a choice dropped by a press beside the places, and a place held and dragged onto
// another.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/battle_data.h"
#include "characters/animation/animation_info_object.h"
#include "characters/animation/rig_animation_meta_model.h"
#include "engine/animation/animator.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/game_gui.h"
#include "school_client/views/units/meta_unit_view.h"
#include "school_screens/battle_view/team/team_building_ui.h"
#include "school_model/units/meta_unit_model_base.h"
#include "support/engine/temp_folder.h"
#include "support/game/drive_run.h"
#include "support/game/driven_game.h"

namespace vh {
namespace {

using nlohmann::json;
using test::FindByPath;
using test::FindEndingWith;

std::string Centre(const json& rect) {
    return fmt::format("{} {}", rect[0].get<float>() + rect[2].get<float>() / 2,
                       rect[1].get<float>() + rect[3].get<float>() / 2);
}

class TeamBuildingDrive : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<test::DrivenGame>(folder.Path());
        ASSERT_TRUE(game->Running());
        Send("step 2");
        const json opened = Send("open TeamBuildingUI");
        ASSERT_TRUE(opened["ok"].get<bool>()) << opened;
        Send("step 0.5");
    }

    json Send(const std::string& command) { return game->Send(command); }
    json Look() {
        json look = Send("look");
        EXPECT_EQ(look["errors"], json::array()) << look["errors"];
        return look;
    }
    void Tap(const json& control) { Send("tap " + Centre(control["rect"])); }

    /// The places and the cards on screen, by their place in the row.
    std::vector<json> Places(const json& look) {
        std::vector<json> places;
        for (int i = 0; i < 5; ++i) {
            if (auto place = FindEndingWith(look["buttons"], fmt::format("Row/Place{}", i))) {
                places.push_back(*place);
            }
        }
        return places;
    }
    std::vector<json> Cards(const json& look) {
        std::vector<json> cards;
        for (const json& button : look["buttons"]) {
            if (button["path"].get<std::string>().ends_with("Cards/UnitCard")) {
                cards.push_back(button);
            }
        }
        return cards;
    }
    std::string Power(const json& look) {
        const auto label = FindEndingWith(look["labels"], "TeamBuildingUI/Window/Body/Power/Value");
        return label ? (*label)["text"].get<std::string>() : std::string{};
    }
    /// Field position by unit id of the battle team.
    std::map<int, int> Team() {
        std::map<int, int> team;
        for (const auto& unit : battle::BattleData::Team()) {
            team[unit->Id] = unit->FieldPos;
        }
        return team;
    }

    test::TempFolder folder;
    std::unique_ptr<test::DrivenGame> game;
};

TEST_F(TeamBuildingDrive, ACardGoesOnTheTappedPlaceAndATapOnThePlaceTakesItOff) {
    json look = Look();
    const auto cards = Cards(look);
    const auto places = Places(look);
    ASSERT_GE(cards.size(), 2u) << "a new school has students to pick";
    ASSERT_EQ(places.size(), 5u);
    EXPECT_FALSE(FindEndingWith(look["buttons"], "Body/Fight")) << "an empty team cannot fight";
    const std::string emptyPower = Power(look);

    Tap(cards[0]);
    look = Look();
    EXPECT_TRUE(FindEndingWith(look["labels"], "Body/Hint")) << "the picked card waits for a place";
    Tap(places[2]);
    look = Look();
    ASSERT_EQ(Team().size(), 1u);
    EXPECT_EQ(Team().begin()->second, 2) << "the unit stands on the tapped place";
    EXPECT_NE(Power(look), emptyPower) << "the power figure follows the team";
    {
        // The place shows the unit's own figure idling in its battle pose, drawn live into the place's picture.
        const auto* window = GameGUI::Get<battle_view::TeamBuildingUI>();
        ASSERT_NE(window, nullptr);
        const battle_view::TeamUnitViewUI* place = nullptr;
        for (const auto& slot : window->Slots()) {
            if (slot.Get() != nullptr && slot->Unit() != nullptr) {
                place = slot.Get();
            }
        }
        ASSERT_NE(place, nullptr);
        const MetaUnitView* figure = place->Figure();
        ASSERT_NE(figure, nullptr) << "a figure, not a still portrait";
        const auto& animation = figure->Animation();
        ASSERT_TRUE(animation && animation->Animator.Get() != nullptr);
        EXPECT_EQ(animation->Animator->CurrentStateHash(),
                  animation->AnimationsInfo->GetNameHash(characters::AnimationType::Battle_idle));
    }
    EXPECT_FALSE(FindEndingWith(look["labels"], "Body/Hint"));
    EXPECT_TRUE(FindEndingWith(look["buttons"], "Body/Fight")) << "a team of one may fight";

    // A picked card and a press on the panel beside the places: the choice is dropped and nothing changes.
    Tap(cards[1]);
    Tap(*FindEndingWith(look["labels"], "TeamBuildingUI/Window/Body/Power/Value"));
    EXPECT_EQ(Team().size(), 1u);
    EXPECT_FALSE(FindEndingWith(Look()["labels"], "Body/Hint"));

    Tap(places[2]);
    EXPECT_TRUE(Team().empty()) << "a tap on the member's place takes it off";
    EXPECT_EQ(Power(Look()), emptyPower);
    for (const auto& slot : GameGUI::Get<battle_view::TeamBuildingUI>()->Slots()) {
        EXPECT_EQ(slot->Figure(), nullptr) << "an empty place keeps no figure on the stage";
    }
}

TEST_F(TeamBuildingDrive, AHeldPlaceDraggedOntoAnotherSwapsTheFieldPositions) {
    json look = Look();
    const auto cards = Cards(look);
    const auto places = Places(look);
    ASSERT_GE(cards.size(), 2u);
    Tap(cards[0]);
    Tap(places[0]);
    Tap(cards[1]);
    Tap(places[1]);
    ASSERT_EQ(Team().size(), 2u);
    const auto before = Team();

    // Held half a second without moving, then carried over the empty place 4 and let go.
    Send("down " + Centre(places[1]["rect"]));
    Send("step 0.6");
    const json& target = places[4]["rect"];
    for (int i = 1; i <= 6; ++i) {
        const float x = places[1]["rect"][0].get<float>() +
                        (target[0].get<float>() - places[1]["rect"][0].get<float>()) * static_cast<float>(i) / 6.0f +
                        target[2].get<float>() / 2;
        Send(fmt::format("move {} {}", x, target[1].get<float>() + target[3].get<float>() / 2));
    }
    Send("up");
    Send("step 0.2");
    auto after = Team();
    ASSERT_EQ(after.size(), 2u);
    for (const auto& [id, position] : before) {
        EXPECT_EQ(after[id], position == 1 ? 4 : position) << "unit " << id;
    }

    // A quick press on a place is a tap, not a drag: it takes the unit off.
    look = Look();
    Tap(*FindEndingWith(look["buttons"], "Row/Place0"));
    EXPECT_EQ(Team().size(), 1u);
}

}  // namespace
}  // namespace vh
