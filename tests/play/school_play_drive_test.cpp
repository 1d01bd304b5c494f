// The school played by input alone from a new game: a training room built and sped up, a student carried into it
// to train and level, a gold mine's coins collected and flown to their counter, and the principal's room upgraded
// and sped up. Each step is read back from the game before the next touch.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "support/game/drive_run.h"
#include "support/game/drive_player.h"
#include "support/game/drive_session.h"

namespace vh {
namespace {

using nlohmann::json;
using test::At;
using test::ButtonEndingWith;
using test::Centre;
using test::RoomOf;
using test::Shows;

constexpr const char* kArguments = "--switch SKIP_TUTORIAL --size 1280x720";

/// The number a label shows, or -1 when no label has that path's end.
int Number(const json& look, const std::string& end) {
    for (const json& label : look["labels"]) {
        const std::string path = label["path"];
        if (path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0) {
            std::string digits;
            for (char c : label["text"].get<std::string>()) {
                if (c >= '0' && c <= '9') {
                    digits.push_back(c);
                }
            }
            return digits.empty() ? -1 : std::stoi(digits);
        }
    }
    return -1;
}

class SchoolPlay : public test::BareSchoolDriveTest {
protected:
    void SetUp() override {
        StartOnTheBareSchool(kArguments, 0.2);
        ASSERT_FALSE(HasFatalFailure());
        // The loading screen closes first.
        const json look = Look(2);
        ASSERT_TRUE(Shows(look, "MetaHUD")) << look["screens"];
        ASSERT_FALSE(Shows(look, "LoadingUI")) << look["screens"];
    }

    json TapRoom(const json& look, const std::string& type, double seconds = 0.2) {
        const json* room = RoomOf(look, type);
        EXPECT_NE(room, nullptr) << type << " among " << look["rooms"];
        return room != nullptr ? Tap(Centre((*room)["rect"]), seconds) : look;
    }

    /// A tap on the sky over the roof ends the selection and closes a room's popup.
    json TapSky() {
        json look = Tap(At(640, 190), 0.5);
        EXPECT_FALSE(Shows(look, "RoomInfoPopupUI")) << look["screens"];
        return look;
    }

    /// Builds a room of the type from the build menu on its first offered cell.
    json Build(const std::string& type) {
        json look = TapButton(Look(), "MetaHUD/HudArea/BuildButton", 1);
        look = TapButton(look, "Cards/" + type, 1);
        look = TapButton(look, "CellsGUI/BuildCell", 1);
        const json* room = RoomOf(look, type);
        EXPECT_NE(room, nullptr) << look["rooms"];
        if (room != nullptr) {
            EXPECT_EQ((*room)["state"], "Building");
        }
        return look;
    }

    /// The popup's buttons stand clear of the room it was opened for, wherever the room is on the screen.
    static void ExpectPopupClearOf(const json& look, const std::string& type) {
        const json* room = RoomOf(look, type);
        ASSERT_NE(room, nullptr);
        const json& at = (*room)["rect"];
        for (const json& button : look["buttons"]) {
            if (button["path"].get<std::string>().find("RoomInfoPopupUI") == std::string::npos) {
                continue;
            }
            const json& rect = button["rect"];
            const bool apart = rect[0].get<float>() + rect[2].get<float>() <= at[0].get<float>() ||
                               at[0].get<float>() + at[2].get<float>() <= rect[0].get<float>() ||
                               rect[1].get<float>() + rect[3].get<float>() <= at[1].get<float>() ||
                               at[1].get<float>() + at[3].get<float>() <= rect[1].get<float>();
            EXPECT_TRUE(apart) << button["path"] << " " << rect << " covers the " << type << " at " << at;
        }
    }

    /// Speeds a room's build or upgrade up from its popup; the room is finished and accepted at once.
    json SpeedUp(const json& before, const std::string& type) {
        json look = TapRoom(before, type, 0.5);
        EXPECT_TRUE(Shows(look, "RoomInfoPopupUI")) << look["screens"];
        ExpectPopupClearOf(look, type);
        EXPECT_NE(ButtonEndingWith(look, "Options/Info"), nullptr);
        EXPECT_EQ(ButtonEndingWith(look, "Options/Upgrade"), nullptr) << "a room in progress is not upgraded";
        look = TapButton(look, "Options/SpeedUp", 0.5);
        const json* room = RoomOf(look, type);
        EXPECT_NE(room, nullptr);
        if (room != nullptr) {
            EXPECT_EQ((*room)["state"], "Ready");
        }
        return look;
    }

    /// Carries the first free student onto the room: held still to pick it up, moved over the room (whose frame
    /// turns green), let go. Returns the student's name.
    std::string CarryFreeStudentInto(const std::string& type, const std::string& passing = {}) {
        json look = Look();
        const json* student = nullptr;
        for (const json& unit : look["units"]) {
            if (unit["skill"] == -1 && unit["anim"] == "Idle") {
                student = &unit;
                break;
            }
        }
        EXPECT_NE(student, nullptr) << look["units"];
        if (student == nullptr) {
            return {};
        }
        const std::string name = (*student)["name"];
        session->Send("down " + Centre((*student)["rect"]));
        look = Look(0.35);  // held still past the pick-up time
        if (!passing.empty()) {
            for (int i = 0; i < 3; ++i) {
                session->Send("move " + Centre((*RoomOf(look, passing))["rect"]));
                look = Look(0.15);
            }
            EXPECT_EQ((*RoomOf(look, passing))["frame"], "Wrong") << "a room being built takes nobody";
        }
        // The camera follows the carried copy, so the room is found again as it moves.
        for (int i = 0; i < 3; ++i) {
            const json* room = RoomOf(look, type);
            EXPECT_NE(room, nullptr);
            if (room == nullptr) {
                break;
            }
            session->Send("move " + Centre((*room)["rect"]));
            look = Look(0.15);
        }
        if (!passing.empty()) {
            EXPECT_EQ((*RoomOf(look, passing))["frame"], "None");
        }
        EXPECT_EQ((*RoomOf(look, type))["frame"], "Correct") << "a ready room with a free place is a target";
        session->Send("up");
        look = Look(0.2);
        EXPECT_EQ((*RoomOf(look, type))["frame"], "None");
        return name;
    }

    const json* Unit(const json& look, const std::string& name) {
        for (const json& unit : look["units"]) {
            if (unit["name"] == name) {
                return &unit;
            }
        }
        ADD_FAILURE() << name << " among " << look["units"];
        return nullptr;
    }

};

TEST_F(SchoolPlay, BuildTrainCollectAndUpgradeByInputAlone) {
    // A training room, built and sped up from its popup, asks for its first student.
    json look = SpeedUp(Build("BattleTraining"), "BattleTraining");
    EXPECT_TRUE((*RoomOf(look, "BattleTraining"))["tip"]);
    look = Build("GoldMine");

    // A student carried over the mine still being built sees a red frame; let go over the training room, it walks
    // there and trains, and the tip goes.
    const std::string trainee = CarryFreeStudentInto("BattleTraining", "GoldMine");
    look = Look(12);  // the walk, through the doors on its way
    const json* unit = Unit(look, trainee);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ((*unit)["room"], "BattleTraining");
    EXPECT_TRUE((*unit)["training"]) << *unit;
    EXPECT_FALSE((*RoomOf(look, "BattleTraining"))["tip"]);
    // A gold mine with a worker and a bank to keep its coins: a tap collects them and they fly to the counter.
    look = SpeedUp(look, "GoldMine");
    TapSky();
    look = SpeedUp(Build("Bank"), "Bank");
    TapSky();
    const std::string miner = CarryFreeStudentInto("GoldMine");
    look = Look(12);
    session->Send("away 3600");
    look = Look(0.5);
    EXPECT_TRUE(Shows(look, "LoadingUI")) << "the hour away is caught up behind the loading screen";
    look = Look(1.0);
    EXPECT_FALSE(Shows(look, "LoadingUI")) << "for a second";
    unit = Unit(look, miner);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ((*unit)["room"], "GoldMine");
    ASSERT_TRUE((*RoomOf(look, "GoldMine"))["resource"]) << "an hour's work is ready to collect";
    const int coins = Number(look, "Soft/SoftValue");
    // Off the middle, away from the resource icon.
    const json mine = (*RoomOf(look, "GoldMine"))["rect"];
    look = Tap(At(mine[0].get<float>() + mine[2].get<float>() * 0.15f, mine[1].get<float>() + mine[3].get<float>() * 0.9f),
               0.3);
    EXPECT_FALSE((*RoomOf(look, "GoldMine"))["resource"]);
    EXPECT_FALSE(Shows(look, "RoomInfoPopupUI")) << "collecting does not select the room";
    EXPECT_EQ(Number(look, "Soft/SoftValue"), coins) << "the counter waits for the first coin to land";
    // The coins are in the air, heading up from the mine to the coin counter.
    ASSERT_FALSE(look["flying"].empty()) << "collected coins fly to their counter";
    json counter;
    for (const json& label : look["labels"]) {
        if (label["path"].get<std::string>().ends_with("Soft/SoftValue")) {
            counter = label["rect"];
        }
    }
    ASSERT_FALSE(counter.is_null());
    const auto middleY = [](const json& rect) { return rect[1].get<float>() + rect[3].get<float>() * 0.5f; };
    // The highest a coin has been seen, in window pixels from the top.
    float highest = 1e9f;
    const auto watchCoins = [&](const json& seen) {
        for (const json& icon : seen["flying"]) {
            if (icon["sprite"] == "soft") {
                highest = std::min(highest, middleY(icon["rect"]));
            }
        }
    };
    watchCoins(look);
    EXPECT_LT(highest, 1e9f) << "coins among the icons: " << look["flying"];
    for (int frame = 0; frame < 90 && !look["flying"].empty(); ++frame) {
        look = Look(1.0 / 60.0);
        watchCoins(look);
    }
    EXPECT_LT(std::abs(highest - middleY(counter)), 60.0f) << "the icons reach the counter's row";
    look = Look(3);
    EXPECT_TRUE(look["flying"].empty()) << "every icon has landed";
    EXPECT_GT(Number(look, "Soft/SoftValue"), coins);
    // The icon over the room and the room's middle collect as well: the overlay lets the touch through.
    const float left = mine[0].get<float>();
    const float top = mine[1].get<float>();
    const float width = mine[2].get<float>();
    const float height = mine[3].get<float>();
    for (const auto& [where, x, y] : {std::tuple{"the middle", left + width * 0.5f, top + height * 0.5f},
                                      std::tuple{"the icon", left + width * 0.5f, top + height * 0.25f}}) {
        SCOPED_TRACE(where);
        session->Send("away 3600");
        look = Look(1.5);
        ASSERT_TRUE((*RoomOf(look, "GoldMine"))["resource"]);
        look = Tap(At(x, y), 0.3);
        EXPECT_FALSE((*RoomOf(look, "GoldMine"))["resource"]);
        EXPECT_FALSE(Shows(look, "RoomInfoPopupUI"));
    }

    // The principal's room is upgraded from its popup and window (the missing coins paid in gems), then sped up.
    look = TapRoom(look, "PrincipalRoom", 0.5);
    EXPECT_NE(ButtonEndingWith(look, "Options/Upgrade"), nullptr) << look["buttons"];
    EXPECT_EQ(ButtonEndingWith(look, "Options/SpeedUp"), nullptr);
    look = TapButton(look, "Options/Upgrade", 0.5);
    EXPECT_TRUE(Shows(look, "RoomUpgradeUI")) << look["screens"];
    look = TapButton(look, "SoftButton", 0.5);
    if (Shows(look, "DialogGUI")) {
        look = TapButton(look, "Options/Option", 0.5);
    }
    EXPECT_EQ((*RoomOf(look, "PrincipalRoom"))["state"], "Upgrading") << look["screens"];
    const int gems = Number(look, "Hard/HardValue");
    look = SpeedUp(look, "PrincipalRoom");
    EXPECT_EQ((*RoomOf(look, "PrincipalRoom"))["level"], 2);
    EXPECT_LT(Number(look, "Hard/HardValue"), gems) << "rushing an upgrade of more than a minute costs gems";

    // Each finished lesson waits for a tap on the student; a couple of them raise its level. The second tap on the
    // principal's room brought the camera close to it, so once the new school level's congratulations are closed
    // the view is taken back out to the whole school.
    look = CloseNotices(Look(1));
    for (int notch = 0; notch < 12; ++notch) {
        session->Send("wheel -1");
    }
    look = Look(1);
    unit = Unit(look, trainee);
    ASSERT_NE(unit, nullptr);
    const int levelBefore = (*unit)["skill"];
    int level = levelBefore;
    for (int lesson = 0; lesson < 3 && level == levelBefore; ++lesson) {
        session->Send("away 45");
        look = CloseNotices(Look(3));  // past the loading screen that time away brings
        const json at = (*Unit(look, trainee))["rect"];
        ASSERT_LT(at[0].get<float>() + at[2].get<float>() * 0.5f, 1280.0f) << "the trainee is on the screen";
        look = Tap(Centre(at), 1);
        level = (*Unit(look, trainee))["skill"];
    }
    EXPECT_GT(level, levelBefore) << "lessons raise the trained skill; " << look["screens"];
    look = CloseNotices(look);


    EXPECT_EQ(session->Finish(), 0);
}

}  // namespace
}  // namespace vh
