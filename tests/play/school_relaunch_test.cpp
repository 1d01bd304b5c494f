// Quitting and starting again on the same data: the same rooms, a student who trained still at its place in the
// training room, the free students back in the rooms they were saved in, and no fault.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/framework/models.h"
#include "core/tools/game_clock.h"
#include "school_client/building/building_model.h"
#include "school_model/building/room_model_base.h"
#include "school_client/model/meta_model.h"
#include <iostream>
#include "support/engine/temp_folder.h"
#include "support/game/driven_game.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

using nlohmann::json;

std::string Centre(const json& rect) {
    return fmt::format("{} {}", static_cast<int>(rect[0].get<float>() + rect[2].get<float>() * 0.5f),
                       static_cast<int>(rect[1].get<float>() + rect[3].get<float>() * 0.5f));
}

bool Inside(const json& point, const json& rect) {
    const float x = point[0].get<float>() + point[2].get<float>() * 0.5f;
    const float y = point[1].get<float>() + point[3].get<float>() * 0.5f;
    return x >= rect[0].get<float>() && x < rect[0].get<float>() + rect[2].get<float>() &&
           y >= rect[1].get<float>() && y < rect[1].get<float>() + rect[3].get<float>();
}

std::optional<json> Find(const json& entries, const std::string& key, const std::string& end) {
    for (const json& entry : entries) {
        const std::string value = entry[key];
        if (value.ends_with(end)) {
            return entry;
        }
    }
    return std::nullopt;
}

/// The index of the room each unit stands in, by name; -1 for a unit in none.
std::map<std::string, int> RoomOfEachUnit(const json& look) {
    std::map<std::string, int> rooms;
    for (const json& unit : look["units"]) {
        int found = -1;
        for (std::size_t i = 0; i < look["rooms"].size(); ++i) {
            if (Inside(unit["rect"], look["rooms"][i]["rect"])) {
                found = static_cast<int>(i);
            }
        }
        rooms[unit["name"]] = found;
    }
    return rooms;
}

TEST(SchoolRelaunch, RoomsTrainingAndFreeStudentsComeBackAsTheyWereWithNoFault) {
    test::TempFolder folder;
    test::LogCapture log;
    {
        test::DrivenGame first(folder.Path());
        (void)first.Send("step 1");
        first.Quit();
    }
    {
        // A training room from the build menu, finished while away.
        test::DrivenGame game(folder.Path());
        ASSERT_TRUE(game.Running());
        game.Send("step 2");
        const auto build = Find(game.Send("look")["buttons"], "path", "BuildButton");
        ASSERT_TRUE(build);
        game.Send("tap " + Centre((*build)["rect"]));
        game.Send("step 1");
        const auto card = Find(game.Send("look")["buttons"], "path", "Cards/BattleTraining");
        ASSERT_TRUE(card);
        game.Send("tap " + Centre((*card)["rect"]));
        game.Send("step 1");
        const auto cell = Find(game.Send("look")["buttons"], "path", "CellsGUI/BuildCell");
        ASSERT_TRUE(cell);
        game.Send("tap " + Centre((*cell)["rect"]));
        game.Send("step 2");
        game.Send("away 3600");
        game.Send("step 3");
        game.Quit();
    }
    json before;
    json trained;
    {
        // The finished room is tapped to open it, then the student nearest the middle of the entrance (clear of its
        // doors) is carried into it and trains.
        test::DrivenGame game(folder.Path());
        ASSERT_TRUE(game.Running());
        game.Send("step 2");
        const auto room = Find(game.Send("look")["rooms"], "type", "BattleTraining");
        ASSERT_TRUE(room);
        game.Send("tap " + Centre((*room)["rect"]));
        game.Send("step 1");
        const json look = game.Send("look");
        const auto entrance = Find(look["rooms"], "type", "Entrance");
        ASSERT_TRUE(entrance);
        const auto fromMiddle = [&](const json& unit) {
            const auto& r = unit["rect"];
            const auto& e = (*entrance)["rect"];
            return std::abs(r[0].get<float>() + r[2].get<float>() * 0.5f - e[0].get<float>() -
                            e[2].get<float>() * 0.5f);
        };
        std::optional<json> carried;
        for (const json& unit : look["units"]) {
            if (Inside(unit["rect"], (*entrance)["rect"]) && unit["anim"] == "Idle" &&
                (!carried || fromMiddle(unit) < fromMiddle(*carried))) {
                carried = unit;
            }
        }
        ASSERT_TRUE(carried) << look["units"];
        game.Send("down " + Centre((*carried)["rect"]));
        game.Send("step 0.6");
        for (int i = 0; i < 3; ++i) {
            game.Send("move " + Centre((*room)["rect"]));
        }
        game.Send("step 0.5");

        game.Send("up");
        game.Send("step 8");
        before = game.Send("look");
        EXPECT_EQ(before["errors"], json::array()) << before["errors"];
        const auto learner = Find(before["units"], "name", (*carried)["name"]);
        ASSERT_TRUE(learner);
        trained = *learner;
        ASSERT_TRUE(Inside(trained["rect"], (*room)["rect"])) << trained << "\n" << before["units"];
        ASSERT_EQ(trained["anim"], "Learning") << before["units"];
        game.Quit();
    }

    test::DrivenGame again(folder.Path());
    ASSERT_TRUE(again.Running());
    again.Send("step 2");
    const json after = again.Send("look");
    EXPECT_EQ(after["errors"], json::array()) << after["errors"];
    ASSERT_EQ(after["rooms"].size(), before["rooms"].size());
    for (std::size_t i = 0; i < after["rooms"].size(); ++i) {
        EXPECT_EQ(after["rooms"][i]["type"], before["rooms"][i]["type"]);
        EXPECT_EQ(after["rooms"][i]["level"], before["rooms"][i]["level"]);
        EXPECT_EQ(after["rooms"][i]["rect"], before["rooms"][i]["rect"]);
    }
    // The learner is back on its own training place, at the same spot; every other student is in its saved room.
    const auto learnerAfter = Find(after["units"], "name", trained["name"]);
    ASSERT_TRUE(learnerAfter) << after["units"];
    EXPECT_EQ((*learnerAfter)["rect"], trained["rect"]);
    EXPECT_EQ((*learnerAfter)["anim"], "Learning");
    EXPECT_EQ(RoomOfEachUnit(after), RoomOfEachUnit(before)) << before["units"] << "\n" << after["units"];
}

}  // namespace
}  // namespace vh
