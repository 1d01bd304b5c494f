// The drawn fight on a phone's screen and on a wide one, in both languages, mid-exchange and mid-cast: the skill
// cards stay below the fighters' feet, every label of the fight fits, and nothing is missing. With VH_BATTLE_SHOTS
// naming a folder, each moment is also drawn there (battle_<lang>_<size>_<moment>.png) to be looked at.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "play/battle_drive.h"
#include "support/game/battle_team_save.h"
#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;
using test::FindByPath;

constexpr const char* kSizes[] = {"1280x720", "2400x1080"};

/// The fighters' lowest edge and the cards' highest, in window pixels.
struct Layout {
    float feet = 0.0f;
    float cards = 1e9f;
    int fighters = 0;
};

Layout Measure(const json& look) {
    Layout layout;
    for (const json& fighter : look["fighters"]) {
        const json& rect = fighter["rect"];
        if (rect[2].get<float>() <= 0.0f) {
            continue;
        }
        layout.feet = std::max(layout.feet, rect[1].get<float>() + rect[3].get<float>());
        ++layout.fighters;
    }
    // Every card counts, ready or not: a card not yet ready is not a button, but its frame is a label's parent.
    for (const char* member : {"buttons", "labels"}) {
        for (const json& item : look[member]) {
            const std::string path = item["path"];
            if (path.find("Cards/SkillCard") != std::string::npos && item["rect"][3].get<float>() > 0.0f) {
                layout.cards = std::min(layout.cards, item["rect"][1].get<float>());
            }
        }
    }
    return layout;
}

class BattleScreensDrive : public ::testing::TestWithParam<const char*> {};

TEST_P(BattleScreensDrive, TheFightMidExchangeAndMidCastFitsEachScreen) {
    const std::string lang = GetParam();
    const char* shots = std::getenv("VH_BATTLE_SHOTS");
    test::DriveFolder folder;
    test::WriteBattleTeamSave(folder, 5, 4);  // a new school's four students
    test::BattleDrive drive(folder, std::string(test::kBattleDriveArguments) + " --lang " + lang);
    ASSERT_TRUE(drive.Running());
    ASSERT_TRUE(drive.TapBattleButton()) << "the school shows its battle button";

    std::optional<json> card;
    for (int second = 0; second < 60 && !card; ++second) {
        card = FindByPath(drive.Look(1)["buttons"], "Cards/SkillCard");
    }
    ASSERT_TRUE(card) << "no card became ready in a minute";
    const std::string cardPath = (*card)["path"];

    // Looks at one moment on each screen size; the look of the last size is kept for its card.
    std::vector<json> seen;
    const auto lookEverywhere = [&](const std::string& moment) {
        for (const char* size : kSizes) {
            drive.Send(fmt::format("resize {}", size));
            seen.push_back(drive.Look(1.0 / 60.0));
            if (shots != nullptr) {
                drive.Send(fmt::format("shot {}/battle_{}_{}_{}.png", shots, lang, size, moment));
            }
            const json& look = seen.back();
            const Layout layout = Measure(look);
            EXPECT_GE(layout.fighters, 4) << size << " " << moment << ": " << look["fighters"];
            EXPECT_LE(layout.feet, layout.cards) << size << " " << moment << ": the cards cover the fighters' feet";
            for (const json& label : look["labels"]) {
                const std::string path = label["path"];
                if (path.find("BattleHUD") != std::string::npos || path.find("BattleUnitGUI") != std::string::npos) {
                    EXPECT_FALSE(label["overflow"].get<bool>()) << size << " " << moment << ": " << label;
                }
            }
        }
    };
    lookEverywhere("exchange");

    const auto ready = FindByPath(seen.back()["buttons"], cardPath);
    ASSERT_TRUE(ready) << "the ready card is still a button on the wide screen";
    drive.Tap((*ready)["rect"]);
    drive.Look(0.5);  // past the field's fade
    lookEverywhere("ultimate");

    ASSERT_EQ(drive.Finish(), 0);
    for (const json& look : drive.looks) {
        EXPECT_EQ(look["errors"], json::array()) << look["errors"];
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BattleScreensDrive, ::testing::Values("en", "ru"));

}  // namespace
}  // namespace vh
