// The unit window and the students list played through the driver program: a tap on a student opens the
// student's window, the HUD's students button opens the list, and a card of the list opens its student.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/game/drive_run.h"
#include "support/game/drive_player.h"
#include "support/game/drive_session.h"

namespace vh {
namespace {

using nlohmann::json;
using test::Centre;
using test::LabelEndingWith;
using test::Shows;

constexpr const char* kArguments = "--switch SKIP_TUTORIAL --size 1280x720";

class UnitWindowDrive : public test::BareSchoolDriveTest {
protected:
    void SetUp() override {
        StartOnTheBareSchool(kArguments, 0.5);
        ASSERT_FALSE(HasFatalFailure());
        const json look = Look(2);
        ASSERT_TRUE(Shows(look, "MetaHUD")) << look["screens"];
    }

    /// The window's title, stats and the absence of clipped texts: what a player reads first.
    void ExpectUnitWindowReads(const json& look, const std::string& name) {
        ASSERT_TRUE(Shows(look, "UnitInfoUI")) << look["screens"];
        const json* title = LabelEndingWith(look, "UnitInfoUI/Window/TitlePlate/Title");
        ASSERT_NE(title, nullptr);
        if (!name.empty()) {
            EXPECT_EQ((*title)["text"], name);
        }
        for (const char* row : {"Power/Value", "Health/Value", "Damage/Value", "Level/Value"}) {
            const json* value = LabelEndingWith(look, row);
            ASSERT_NE(value, nullptr) << row;
            EXPECT_FALSE((*value)["text"].get<std::string>().empty()) << row;
        }
        for (const json& label : look["labels"]) {
            if (label["path"].get<std::string>().find("UnitInfoUI") != std::string::npos) {
                EXPECT_FALSE(label["overflow"].get<bool>()) << label;
            }
        }
    }

};

TEST_F(UnitWindowDrive, TappingAStudentOpensItsWindowAndTheListOpensEveryStudent) {
    json look = Look();
    ASSERT_FALSE(look["units"].empty());
    const json student = look["units"][0];
    look = Tap(Centre(student["rect"]));
    ExpectUnitWindowReads(look, student["name"]);

    look = TapButton(look, "UnitInfoUI/Window/Close");
    EXPECT_FALSE(Shows(look, "UnitInfoUI")) << look["screens"];

    look = TapButton(look, "UnitsButton");
    ASSERT_TRUE(Shows(look, "UnitsListUI")) << look["screens"];
    int cards = 0;
    for (const json& button : look["buttons"]) {
        cards += button["path"].get<std::string>().find("UnitsListUI") != std::string::npos &&
                 button["path"].get<std::string>().find("card") != std::string::npos;
    }
    EXPECT_GE(cards, static_cast<int>(look["units"].size())) << "a card for every student at least";

    // The first card is a student of the school: the window opens over the list and steps through the students.
    const json* first = nullptr;
    for (const json& button : look["buttons"]) {
        if (button["path"].get<std::string>().ends_with(" card")) {
            first = &button;
            break;
        }
    }
    ASSERT_NE(first, nullptr) << look["buttons"];
    look = Tap(Centre((*first)["rect"]));
    ExpectUnitWindowReads(look, "");
    const std::string before = (*LabelEndingWith(look, "TitlePlate/Title"))["text"];
    look = TapButton(look, "UnitInfoUI/Window/Body/Stage/Next");
    ExpectUnitWindowReads(look, "");
    EXPECT_NE((*LabelEndingWith(look, "UnitInfoUI/Window/TitlePlate/Title"))["text"], before)
        << "next shows another student";
}

}  // namespace
}  // namespace vh
