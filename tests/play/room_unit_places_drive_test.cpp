// A training room's window seen by a player: the student carried into the room has its card among the room's
// places, with the lesson's time left, and the place's speed-up button gives the lesson at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/game/drive_player.h"
#include "support/game/drive_run.h"
#include "support/game/drive_session.h"

namespace vh {
namespace {

using nlohmann::json;
using test::ButtonEndingWith;
using test::Centre;
using test::RoomOf;
using test::Shows;

constexpr const char* kArguments = "--switch SKIP_TUTORIAL --size 1280x720";

/// The first label whose path holds `part` and ends with `end`.
const json* Label(const json& look, const std::string& part, const std::string& end) {
    for (const json& label : look["labels"]) {
        const std::string path = label["path"];
        if (path.find(part) != std::string::npos && path.ends_with(end)) {
            return &label;
        }
    }
    return nullptr;
}

/// The digits of a text as one number ("00:27" reads 27); -1 without any.
int Digits(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
        }
    }
    return digits.empty() ? -1 : std::stoi(digits);
}

class RoomUnitPlaces : public test::BareSchoolDriveTest {
protected:
    void SetUp() override {
        StartOnTheBareSchool(kArguments, 0.2);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Shows(Look(2), "MetaHUD"));
    }

    json TapRoom(const json& look, const std::string& type, double seconds) {
        const json* room = RoomOf(look, type);
        EXPECT_NE(room, nullptr) << type << " among " << look["rooms"];
        return room != nullptr ? Tap(Centre((*room)["rect"]), seconds) : look;
    }

};

TEST_F(RoomUnitPlaces, TheRoomWindowShowsTheTraineeAndItsSpeedUpGivesTheLessonAtOnce) {
    // A training room, built and finished from its popup.
    json look = TapButton(Look(), "MetaHUD/HudArea/BuildButton", 1);
    look = TapButton(look, "Cards/BattleTraining", 1);
    look = TapButton(look, "CellsGUI/BuildCell", 1);
    look = TapRoom(look, "BattleTraining", 0.5);
    look = TapButton(look, "Options/SpeedUp", 0.5);
    ASSERT_EQ((*RoomOf(look, "BattleTraining"))["state"], "Ready");
    look = Tap(test::At(640, 190), 0.5);

    // A free student carried onto it, once one stands still between its walks.
    const json* student = nullptr;
    for (int wait = 0; wait < 40 && student == nullptr; ++wait) {
        look = Look(0.5);
        for (const json& unit : look["units"]) {
            if (unit["skill"] == -1 && unit["anim"] == "Idle") {
                student = &unit;
                break;
            }
        }
    }
    ASSERT_NE(student, nullptr) << look["units"];
    const std::string name = (*student)["name"];
    session->Send("down " + Centre((*student)["rect"]));
    look = Look(0.35);
    for (int i = 0; i < 3; ++i) {
        session->Send("move " + Centre((*RoomOf(look, "BattleTraining"))["rect"]));
        look = Look(0.15);
    }
    session->Send("up");
    look = Look(12);

    // Its window: the student's card in the first place, the time left beside it, nothing cut off.
    look = TapRoom(look, "BattleTraining", 0.5);
    look = TapButton(look, "Options/Info", 0.8);
    ASSERT_TRUE(Shows(look, "RoomInfoUI")) << look["screens"];
    const json* card = Label(look, "Units/PlacesTop/Slot0", "/Name");
    ASSERT_NE(card, nullptr) << look["labels"];
    EXPECT_EQ((*card)["text"], name);
    const json* time = Label(look, "Units/PlacesTop/Slot0", "/TimeLeft");
    ASSERT_NE(time, nullptr) << "the lesson's time left shows beside the card";
    const int before = Digits((*time)["text"]);
    EXPECT_GT(before, 0);
    for (const json& label : look["labels"]) {
        if (label["path"].get<std::string>().find("RoomInfoUI") != std::string::npos) {
            EXPECT_FALSE(label["overflow"].get<bool>()) << label;
        }
    }

    // The place's button gives the lesson now: the next one starts from its whole length.
    look = TapButton(look, "Slot0/Side/Lesson/BoostButton", 0.3);
    if (Shows(look, "DialogGUI")) {
        look = TapButton(look, "Options/Option", 0.5);  // the gems it costs, confirmed
    }
    time = Label(look, "Units/PlacesTop/Slot0", "/TimeLeft");
    ASSERT_NE(time, nullptr);
    EXPECT_GT(Digits((*time)["text"]), before) << (*time)["text"];
    EXPECT_TRUE(Shows(look, "RoomInfoUI")) << "the window stays open";
    EXPECT_EQ(session->Finish(), 0);
}

}  // namespace
}  // namespace vh
