// A player who plays the campaign from a new school by input alone, with the students the game gives: the battle
// button, the popup over the next level, team building (every place cleared, then the strongest ready students set
// on them), the fight with each question answered yes, the result, the team's level-up and home again. Before each
// fight it sees to the school's food: a dining room built from the build menu, a student put to work there, its
// food collected. After a
// loss it watches the lose view's video while today's allow it (the team healed, the food given back). A level
// lost or refused (a team knocked out, too little food) is fought again after time away, as a player would come
// back later. The ordinary run plays the first levels; scripts/campaign plays them all (VH_CAMPAIGN_LEVELS).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "play/battle_drive.h"
#include "support/game/battle_team_save.h"
#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;
using test::FindByPath;
using test::FindEndingWith;

/// Levels played when the run names no number: enough to cross the first rewards and level-ups.
constexpr int kShortPass = 3;
/// How often one level is tried before the player counts it as a dead end.
constexpr int kTriesPerLevel = 6;
/// The time away after a lost or refused fight: the school produces and starts a new day meanwhile.
constexpr int kAwaySeconds = 6 * 3600;
/// Long enough for a rewarded video's placard to play to its end.
constexpr double kVideoSeconds = 7;

bool HasScreen(const json& look, const std::string& name) {
    return std::ranges::any_of(look["screens"], [&](const json& screen) { return screen == name; });
}

std::string DialogText(const json& look) {
    std::string text;
    for (const json& label : look["labels"]) {
        if (label["path"].get<std::string>().find("DialogGUI") != std::string::npos) {
            text += label["text"].get<std::string>() + " | ";
        }
    }
    return text;
}

/// How one try at a level ended.
enum class Outcome { Won, Lost, Refused, Stuck };

class CampaignPlayer final {
public:
    explicit CampaignPlayer(test::BattleDrive& drive) : _drive(drive) {}

    /// The school with no notice over it: each congratulations closed, each plain message confirmed.
    json ClearSchool() {
        json look = _drive.Look(1);
        for (int i = 0; i < 8; ++i) {
            const auto close = FindByPath(look["buttons"], "Congratulations", "Close");
            const auto ok = FindByPath(look["buttons"], "DialogGUI", "/Options/");
            if (!close && !ok) {
                break;
            }
            _drive.Tap((*(close ? close : ok))["rect"]);
            look = _drive.Look(1);
        }
        return look;
    }

    /// One try at the level the popup opens over.
    Outcome FightNextLevel() {
        const json school = ClearSchool();
        const auto battle = FindByPath(school["buttons"], "BattleButton");
        if (!battle) {
            note = fmt::format("no battle button over {}", school["screens"].dump());
            return Outcome::Stuck;
        }
        _drive.Tap((*battle)["rect"]);
        const auto team = FindByPath(_drive.Look(2)["buttons"], "LevelInfo", "/TeamButton");
        if (!team) {
            std::string popup;  // what the popup says instead, the barracks' lock for one
            for (const json& label : _drive.looks.back()["labels"]) {
                if (label["path"].get<std::string>().find("LevelInfo") != std::string::npos) {
                    popup += label["text"].get<std::string>() + " | ";
                }
            }
            note = fmt::format("the map shows no way into the level: {} {}", _drive.looks.back()["screens"].dump(), popup);
            return Outcome::Stuck;
        }
        _drive.Tap((*team)["rect"]);
        // A reward the storage cannot hold is asked about first: the player takes what fits.
        if (const auto yes = FindByPath(_drive.Look(0.5)["buttons"], "DialogGUI", "/Options/")) {
            _drive.Tap((*yes)["rect"]);
        }
        if (!SetStrongestTeam()) {
            return Outcome::Stuck;
        }
        const auto fight = FindByPath(_drive.Look()["buttons"], "TeamBuildingUI", "/Fight");
        if (!fight) {
            note = "team building shows no fight button";
            return Outcome::Stuck;
        }
        _drive.Tap((*fight)["rect"]);
        if (!AnswerQuestions()) {
            // A refusal (food, a knocked-out team) keeps team building, whose back leads to the map and home.
            LeaveBattleScreens();
            return Outcome::Refused;
        }
        const auto cont = _drive.UntilResult(2, 240);
        if (!cont) {
            const json& last = _drive.looks.back();
            note = last.contains("screens")
                       ? fmt::format("the fight never showed its result: {} {}", last["screens"].dump(), DialogText(last))
                       : fmt::format("the driver answered a look with {}", last.dump());
            return Outcome::Stuck;
        }
        const bool won = !FindByPath(_drive.looks.back()["buttons"], "BattleEndGUI", "/Replay");
        if (won || !WatchRestoreVideo()) {
            _drive.BackToSchool(*cont);
        }
        const json home = ClearSchool();  // a win may bring notices (a new school level, a new location)
        if (!FindByPath(home["buttons"], "BattleButton")) {
            note = fmt::format("the way home ended on {}", home["screens"].dump());
            return Outcome::Stuck;
        }
        return won ? Outcome::Won : Outcome::Lost;
    }

    /// After a loss, the lose view's video when it is offered: it heals the team, gives the level's food back and
    /// leads home once it has played. False when there is none today (its refusal is confirmed), so the player
    /// leaves by continue.
    bool WatchRestoreVideo() {
        const auto restore = FindByPath(_drive.looks.back()["buttons"], "BattleEndGUI", "RestoreButton");
        if (!restore) {
            return false;
        }
        _drive.Tap((*restore)["rect"]);
        const json look = _drive.Look(1);
        if (const auto ok = FindByPath(look["buttons"], "DialogGUI", "/Options/")) {
            _drive.Tap((*ok)["rect"]);  // none left today, or no video to be had
            _drive.Look(1);
            return false;
        }
        ++videos;
        _drive.Look(kVideoSeconds);
        return true;
    }

    /// The school's food, as a player earns the fights' price: a dining room built once from the build menu, a
    /// student working in it, and its food collected before each fight.
    void KeepTheKitchen() {
        json look = ClearSchool();
        const json* room = Room(look, "DiningRoom");
        if (room == nullptr) {
            if (!Build("DiningRoom")) {
                return;
            }
            look = _drive.Look(1);
            room = Room(look, "DiningRoom");
        }
        if (room == nullptr || (*room)["state"] == "Building") {
            return;
        }
        if ((*room)["state"] == "Finished") {  // a finished room is accepted by a tap
            _drive.Tap((*room)["rect"]);
            look = ClearSchool();
        }
        const bool staffed = std::ranges::any_of(look["units"], [](const json& unit) { return unit["room"] == "DiningRoom"; });
        if (!staffed && !look["units"].empty()) {
            Carry(look["units"][0], "DiningRoom");
            look = _drive.Look(12);  // the walk there
        }
        for (const json& any : look["rooms"]) {
            if (any["resource"] == true) {
                const json& rect = any["rect"];
                // The resource icon stands over the room's top.
                _drive.Send(fmt::format("tap {} {}", rect[0].get<double>() + rect[2].get<double>() / 2,
                                        rect[1].get<double>() + rect[3].get<double>() / 4));
                _drive.Look(1);
            }
        }
        ClearSchool();
    }

    /// Goes away for a while, as a player does between sessions.
    void Away(int seconds) { _drive.Send(fmt::format("away {}", seconds)); }

    std::string note;
    int videos = 0;

private:
    /// Every place emptied, then the strongest ready students (the cards come strongest first) set on the places in
    /// order; false when team building did not open.
    bool SetStrongestTeam() {
        json look = _drive.Look(0.5);
        if (!HasScreen(look, "TeamBuildingUI")) {
            note = fmt::format("the team button opened {}", look["screens"].dump());
            return false;
        }
        std::vector<json> places;
        for (int i = 0; i < 5; ++i) {
            if (const auto place = FindEndingWith(look["buttons"], fmt::format("Row/Place{}", i))) {
                places.push_back((*place)["rect"]);
            }
        }
        for (const json& place : places) {
            _drive.Tap(place);  // a member's place taken again sends it off; an empty one does nothing
        }
        look = _drive.Look();
        std::vector<json> cards;
        for (const json& button : look["buttons"]) {
            if (button["path"].get<std::string>().ends_with("Cards/UnitCard")) {
                cards.push_back(button["rect"]);
            }
        }
        for (std::size_t i = 0; i < std::min(cards.size(), places.size()); ++i) {
            _drive.Tap(cards[i]);
            _drive.Tap(places[i]);
        }
        return true;
    }

    /// Yes to each question before the fight; false when a check refused it (its only option is OK).
    bool AnswerQuestions() {
        for (int question = 0; question < 4; ++question) {
            const json look = _drive.Look(1);
            std::vector<json> options;
            for (const json& button : look["buttons"]) {
                if (button["path"].get<std::string>().find("DialogGUI") != std::string::npos &&
                    button["path"].get<std::string>().find("/Options/") != std::string::npos) {
                    options.push_back(button);
                }
            }
            if (options.empty()) {
                return !look["fighters"].empty();
            }
            if (options.size() == 1) {
                note = DialogText(look);
                _drive.Tap(options.front()["rect"]);
                return false;
            }
            _drive.Tap(options.front()["rect"]);
        }
        return false;
    }

    static const json* Room(const json& look, const std::string& type) {
        for (const json& room : look["rooms"]) {
            if (room["type"] == type) {
                return &room;
            }
        }
        return nullptr;
    }

    /// The build menu's card of the room (the list dragged slowly along until it shows), then the first free cell.
    bool Build(const std::string& type) {
        const auto button = FindByPath(ClearSchool()["buttons"], "BuildButton");
        if (!button) {
            return false;
        }
        _drive.Tap((*button)["rect"]);
        json look = _drive.Look(1);
        std::optional<json> card;
        for (int drag = 0; drag < 12 && !(card = FindEndingWith(look["buttons"], "Cards/" + type)); ++drag) {
            std::optional<json> last;
            for (const json& any : look["buttons"]) {
                if (any["path"].get<std::string>().find("/Cards/") != std::string::npos) {
                    last = any;
                }
            }
            if (!last) {
                break;
            }
            const json& rect = (*last)["rect"];
            const double x = rect[0].get<double>() + rect[2].get<double>() / 2;
            const double y = rect[1].get<double>() + rect[3].get<double>() / 2;
            // Slowly, a card's width, so that the list does not fling past the card.
            _drive.Send(fmt::format("down {} {}", x, y));
            for (int i = 1; i <= 10; ++i) {
                _drive.Send(fmt::format("move {} {}", x - i * rect[2].get<double>() / 10, y));
            }
            _drive.Send("step 0.3");
            _drive.Send("up");
            look = _drive.Look(1);
        }
        std::optional<json> cell;
        if (card) {
            _drive.Tap((*card)["rect"]);
            cell = FindEndingWith(_drive.Look(1)["buttons"], "CellsGUI/BuildCell");
        }
        if (!cell) {
            if (const auto close = FindEndingWith(_drive.Look()["buttons"], "BuildingUI/Close")) {
                _drive.Tap((*close)["rect"]);
            }
            ClearSchool();
            return false;
        }
        _drive.Tap((*cell)["rect"]);
        _drive.Look(2);
        return true;
    }

    /// Carries a student onto a room: held still to pick it up, moved over the room (the camera follows, so the
    /// room is found again), let go.
    void Carry(const json& unit, const std::string& type) {
        const json& from = unit["rect"];
        _drive.Send(fmt::format("down {} {}", from[0].get<double>() + from[2].get<double>() / 2,
                                from[1].get<double>() + from[3].get<double>() / 2));
        json look = _drive.Look(0.35);
        for (int i = 0; i < 3; ++i) {
            const json* room = Room(look, type);
            if (room == nullptr) {
                break;
            }
            const json& to = (*room)["rect"];
            _drive.Send(fmt::format("move {} {}", to[0].get<double>() + to[2].get<double>() / 2,
                                    to[1].get<double>() + to[3].get<double>() / 2));
            look = _drive.Look(0.15);
        }
        _drive.Send("up");
        _drive.Look(0.3);
    }

    /// From team building (or wherever a refusal left the player) back to the school.
    void LeaveBattleScreens() {
        for (int i = 0; i < 4; ++i) {
            const json look = _drive.Look(1);
            if (FindByPath(look["buttons"], "BattleButton")) {
                return;
            }
            auto back = FindByPath(look["buttons"], "TeamBuildingUI", "/Back");
            if (!back) {
                back = FindByPath(look["buttons"], "LevelSelection", "Back");
            }
            if (!back) {
                return;
            }
            _drive.Tap((*back)["rect"]);
        }
    }

    test::BattleDrive& _drive;
};

int LevelsToPlay() {
    const char* levels = std::getenv("VH_CAMPAIGN_LEVELS");
    return levels != nullptr ? std::max(1, std::atoi(levels)) : kShortPass;
}

TEST(CampaignPlayerDrive, ANewSchoolWinsTheCampaignLevelByLevelByInputAlone) {
    const int target = LevelsToPlay();
    test::DriveFolder folder;
    test::BattleDrive drive(folder);
    ASSERT_TRUE(drive.Running());
    CampaignPlayer player(drive);

    int passed = 0;
    for (int level = 1; level <= target; ++level) {
        Outcome outcome = Outcome::Stuck;
        for (int attempt = 0; attempt < kTriesPerLevel; ++attempt) {
            player.KeepTheKitchen();
            outcome = player.FightNextLevel();
            if (outcome == Outcome::Won || outcome == Outcome::Stuck) {
                break;
            }
            player.Away(kAwaySeconds);
        }
        ASSERT_NE(outcome, Outcome::Stuck) << "level " << level << ": " << player.note;
        ASSERT_EQ(outcome, Outcome::Won) << "level " << level << " is a dead end after " << kTriesPerLevel
                                         << " tries: " << player.note;
        passed = level;
        std::printf("level %d won (%d videos so far)\n", level, player.videos);
        std::fflush(stdout);
    }
    for (const json& look : drive.looks) {
        ASSERT_EQ(look["errors"], json::array()) << look["errors"];
    }
    EXPECT_EQ(drive.Finish(), 0);
    EXPECT_EQ(test::SavedPlayerData(folder)->PveLevel, passed);
}

}  // namespace
}  // namespace vh
