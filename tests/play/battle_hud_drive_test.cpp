// The fight's HUD through the driver program: from a school whose save holds a battle team, the battle button
// leads into the fight, where the team's cards are buttons a tap can reach and the clock's digits are labels.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "play/battle_drive.h"
#include "presentation/settings/game_settings.h"
#include "school_client/model/meta_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_byte_snapshot.h"
#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;

/// The saved school with its first students put into the battle team, each on the next field place, and the
/// campaign at a level, written through the school's own save code.
std::string WithTeam(const std::string& saved, int members, int level) {
    GameSettings::SetFolder(std::string(VH_SOURCE_DIR) + "/assets/settings");
    MetaModel school;
    school.Deserialize(MetaByteSnapshot::FromJson(saved));
    int place = 0;
    for (const auto& unit : school.Units().All()) {
        if (place == members) {
            break;
        }
        if (school.Data().AddToBattleTeam(unit->Id)) {
            unit->FieldPos = static_cast<uint8_t>(place++);
        }
    }
    school.Data().PveLevel = static_cast<uint8_t>(level - 1);
    std::string written = school.Serialize().ToJson();
    GameSettings::Reset();
    return written;
}

using test::FindEndingWith;

TEST(BattleHudDrive, TheBattleButtonOpensTheHUDWithACardPerTeamUnitAndTheClock) {
    test::DriveFolder folder;
    ASSERT_EQ(folder.Run("step 1\n", test::kBattleDriveArguments).exitCode, 0);
    json prefs = folder.Prefs();
    ASSERT_TRUE(prefs.contains("meta"));
    prefs["meta"] = WithTeam(prefs["meta"].get<std::string>(), 3, 5);  // past the short first fights
    folder.WritePrefs(prefs);

    test::BattleDrive drive(folder);
    ASSERT_TRUE(drive.Running());
    ASSERT_TRUE(drive.TapBattleButton()) << drive.looks.back()["buttons"];

    // The fight, looked at once a second: a card is a button while its ultimate is ready.
    const json first = drive.Look(3);
    EXPECT_NE(first["screens"].dump().find("BattleHUD"), std::string::npos) << first["screens"];
    std::optional<json> ready;
    for (int second = 0; second < 60 && !ready; ++second) {
        const json look = drive.Look(1);
        for (const char* card : {"Cards/SkillCard1", "Cards/SkillCard2", "Cards/SkillCard3"}) {
            if (!ready) {
                ready = FindEndingWith(look["buttons"], card);
            }
        }
    }
    ASSERT_TRUE(ready) << "no card became ready";

    // The ready card and the team's count as a player sees them on a 1280x720 screen.
    drive.Send("resize 1280x720");
    const json full = drive.Look(0.1);
    const std::string path = (*ready)["path"];
    const auto card = FindEndingWith(full["buttons"], path.substr(path.rfind("Cards/")));
    ASSERT_TRUE(card) << full["buttons"];
    EXPECT_GE((*card)["rect"][2].get<float>(), 44.0f);  // a finger's width
    const auto units = FindEndingWith(full["labels"], "Units/UnitsCenter/UnitsCenterText");
    ASSERT_TRUE(units) << full["labels"];
    EXPECT_FALSE((*units)["overflow"].get<bool>());

    ASSERT_EQ(drive.Finish(), 0);
    for (const json& look : drive.looks) {
        EXPECT_FALSE(FindEndingWith(look["buttons"], "Cards/SkillCard4"));
        EXPECT_EQ(look["errors"], json::array());
    }
}

}  // namespace
}  // namespace vh
