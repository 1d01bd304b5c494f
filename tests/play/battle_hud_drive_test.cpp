// The fight's HUD through the driver program: from a school whose save holds a battle team, the battle button
// leads into the fight, where the team's cards are buttons a tap can reach and the clock's digits are labels.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "presentation/settings/game_settings.h"
#include "school_client/model/meta_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_byte_snapshot.h"
#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;

constexpr const char* kArguments = "--switch SKIP_TUTORIAL";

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
using test::TapAt;

TEST(BattleHudDrive, TheBattleButtonOpensTheHUDWithACardPerTeamUnitAndTheClock) {
    test::DriveFolder folder;
    ASSERT_EQ(folder.Run("step 1\n", kArguments).exitCode, 0);
    json prefs = folder.Prefs();
    ASSERT_TRUE(prefs.contains("meta"));
    prefs["meta"] = WithTeam(prefs["meta"].get<std::string>(), 3, 5);  // past the short first fights
    folder.WritePrefs(prefs);

    const auto school = folder.Run("step 2\nlook\n", kArguments);
    ASSERT_EQ(school.exitCode, 0) << school.err;
    const auto battleButton = FindEndingWith(school.LastLook()["buttons"], "BattleButton");
    ASSERT_TRUE(battleButton) << school.LastLook()["buttons"];

    // The fight, looked at once a second: a card is a button while its ultimate is ready.
    std::string script = "step 2\n" + TapAt((*battleButton)["rect"]) + "step 3\nlook\n";
    for (int second = 0; second < 60; ++second) {
        script += "step 1\nlook\n";
    }
    const auto fight = folder.Run(script, kArguments);
    ASSERT_EQ(fight.exitCode, 0) << fight.err;
    const auto looks = fight.Looks();
    ASSERT_FALSE(looks.empty());
    const json& first = looks.front();
    EXPECT_NE(first["screens"].dump().find("BattleHUD"), std::string::npos) << first["screens"];
    const auto units = FindEndingWith(first["labels"], "Units/UnitsCenter/UnitsCenterText");
    ASSERT_TRUE(units) << first["labels"];
    EXPECT_FALSE((*units)["overflow"].get<bool>());

    std::optional<json> ready;
    for (const json& look : looks) {
        for (const char* card : {"Cards/SkillCard1", "Cards/SkillCard2", "Cards/SkillCard3"}) {
            if (!ready) {
                ready = FindEndingWith(look["buttons"], card);
            }
        }
        EXPECT_FALSE(FindEndingWith(look["buttons"], "Cards/SkillCard4"));
        EXPECT_EQ(look["errors"], json::array());
    }
    ASSERT_TRUE(ready) << "no card became ready";
    EXPECT_GE((*ready)["rect"][2].get<float>(), 44.0f);  // a finger's width at 1280x720
}

}  // namespace
}  // namespace vh
