// A player who plays the campaign from a new school by input alone, with the students the game gives: the battle
// button, the popup over the next level, team building (every place cleared, then the strongest ready students set
// on them, the front line first), the fight with each question answered yes, the result, the team's level-up and home
// again. Between fights it keeps the school as a player does: a canteen built from the build menu, a student put to
// work there and its food collected; finished rooms accepted; and its coins spent along a plan of rooms (the gym whose
// level caps the fighters' levels, the principal's office that unlocks the next levels, the barracks whose level opens
// the next location), each bought only when the coins on the counter pay for it. After a loss it watches the lose
// view's video while today's allow it (the team healed, the food given back); students still knocked out walk to the
// infirmary by themselves, and the player lets them get there before going away and carries each healed one back to
// the gym. A level lost or refused (a team knocked out, too little food) is fought again after time away, the level
// before it first replayed within today's attempts (the map's strip dragged along to its node), and a level the
// barracks still lock waits for the school's next upgrade, as a player would come back later. Each level's tries are written out (won, lost, refused or locked,
// and why; the time away; coins; the fighters' levels). The ordinary run plays the first levels; scripts/campaign plays
// them all (VH_CAMPAIGN_LEVELS).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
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
/// The time away while a level waits for the barracks or the office to finish an upgrade.
constexpr int kUpgradeAwaySeconds = 3600;
/// Students the player keeps training in the gym; the others stay free for the canteen.
constexpr int kTrainees = 2;
/// Levels on one strip of the map.
constexpr int kLevelsInLocation = 12;
/// The earlier level's replays after a loss, within the day's attempts.
constexpr int kReplaysPerVisit = 2;
/// How often a locked level is looked at again before the player counts it as a dead end.
constexpr int kLockedVisits = 12;

/// One step of the school's plan: a room built (level 1) or raised to a level.
struct PlanStep {
    const char* type;
    int level;
};

/// The order a player spends coins in: the canteen and the infirmary (where badly hurt students go by themselves)
/// first, the gym before its cap stops the fighters, the office before what it unlocks and the barracks before the
/// location they open. A new school's two floors hold the first three beside the office, so rooms are built in
/// this order (the infirmary, a small room, then finds its place at the end of the ground floor).
constexpr PlanStep kSchoolPlan[] = {
    {"DiningRoom", 1}, {"BattleTraining", 1}, {"PrincipalRoom", 2}, {"BattleTraining", 2}, {"Barracks", 1},
    {"Medical", 1},    {"DiningRoom", 2},     {"PrincipalRoom", 3}, {"Barracks", 2},       {"BattleTraining", 3},
    {"Barracks", 3},   {"DiningRoom", 3},     {"PrincipalRoom", 4}, {"BattleTraining", 4}, {"Barracks", 4},
};

/// The number a label shows, as the counters write it ("1,250", "3.4K").
int Amount(const std::string& text) {
    double value = 0;
    double fraction = 0;
    bool seen = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            seen = true;
            if (fraction > 0) {
                value += (c - '0') * fraction;
                fraction /= 10;
            } else {
                value = value * 10 + (c - '0');
            }
        } else if (c == '.' && seen) {
            fraction = 0.1;
        } else if ((c == 'K' || c == 'k') && seen) {
            value *= 1000;
        } else if ((c == 'M' || c == 'm') && seen) {
            value *= 1000000;
        }
    }
    return seen ? static_cast<int>(value) : -1;
}

/// The text of the first label whose path ends with `end`, empty when none shows.
std::string LabelText(const json& look, const std::string& end) {
    for (const json& label : look["labels"]) {
        if (label["path"].get<std::string>().ends_with(end)) {
            return label["text"];
        }
    }
    return {};
}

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
enum class Outcome { Won, Lost, Refused, Locked, Stuck };

const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won:
            return "won";
        case Outcome::Lost:
            return "lost";
        case Outcome::Refused:
            return "refused";
        case Outcome::Locked:
            return "locked";
        case Outcome::Stuck:
            return "stuck";
    }
    return "?";
}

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

    /// One try at the level the popup opens over, or with `replayNode` at that node of the map's strip: an earlier
    /// level fought again within today's attempts.
    Outcome FightLevel(int replayNode = 0) {
        note.clear();
        const json school = ClearSchool();
        const auto battle = FindByPath(school["buttons"], "BattleButton");
        if (!battle) {
            note = fmt::format("no battle button over {}", school["screens"].dump());
            return Outcome::Stuck;
        }
        _drive.Tap((*battle)["rect"]);
        if (replayNode > 0) {
            _drive.Look(2);
            const auto node = ScrollStripTo(replayNode);
            if (!node) {
                note = fmt::format("the map shows no node {}", replayNode);
                LeaveBattleScreens();
                return Outcome::Refused;
            }
            _drive.Tap((*node)["rect"]);
        }
        const auto team = FindByPath(_drive.Look(2)["buttons"], "LevelInfo", "/TeamButton");
        if (!team) {
            std::string popup;  // what the popup says instead, the barracks' lock for one
            for (const json& label : _drive.looks.back()["labels"]) {
                if (label["path"].get<std::string>().find("LevelInfo") != std::string::npos) {
                    popup += label["text"].get<std::string>() + " | ";
                }
            }
            const bool shown = HasScreen(_drive.looks.back(), "LevelSelection");
            if (shown && replayNode > 0) {  // today's attempts at it are used up
                LeaveBattleScreens();
                return Outcome::Refused;
            }
            note =
                fmt::format("the map shows no way into the level: {} {}", _drive.looks.back()["screens"].dump(), popup);
            if (shown) {  // a level the school's rooms do not open yet: home, to see to them
                LeaveBattleScreens();
                return Outcome::Locked;
            }
            return Outcome::Stuck;
        }
        _drive.Tap((*team)["rect"]);
        // A reward the storage cannot hold is asked about first: the player takes what fits.
        if (const auto yes = FindByPath(_drive.Look(0.5)["buttons"], "DialogGUI", "/Options/")) {
            _drive.Tap((*yes)["rect"]);
        }
        if (!SetStrongestTeam()) {
            // A level whose attempts are used up for today answers its team button with a message instead.
            if (const auto ok = FindByPath(_drive.looks.back()["buttons"], "DialogGUI", "/Options/")) {
                note = DialogText(_drive.looks.back());
                _drive.Tap((*ok)["rect"]);
                LeaveBattleScreens();
                return Outcome::Refused;
            }
            if (HasScreen(_drive.looks.back(), "LevelSelection")) {
                LeaveBattleScreens();
                return Outcome::Refused;
            }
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
        const double start = _drive.looks.back()["time"]["game"].get<double>();
        const auto cont = _drive.UntilResult(2, 240);
        if (!cont) {
            const json& last = _drive.looks.back();
            note = last.contains("screens") ? fmt::format("the fight never showed its result: {} {}",
                                                          last["screens"].dump(), DialogText(last))
                                            : fmt::format("the driver answered a look with {}", last.dump());
            return Outcome::Stuck;
        }
        const bool won = !FindByPath(_drive.looks.back()["buttons"], "BattleEndGUI", "/Replay");
        if (!won) {
            note = FightSummary(start);
        }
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

    /// How the fight stood at its last look: its length and who was still standing on each side.
    std::string FightSummary(double start) const {
        for (auto look = _drive.looks.rbegin(); look != _drive.looks.rend(); ++look) {
            if (!look->contains("fighters") || (*look)["fighters"].empty()) {
                continue;
            }
            std::string standing;
            for (const json& fighter : (*look)["fighters"]) {
                if (fighter["health"].get<double>() > 0) {
                    standing += fmt::format(" {}:{:.0f}", fighter["side"].dump(), fighter["health"].get<double>());
                }
            }
            return fmt::format("{:.0f} s of fighting, standing:{}", (*look)["time"]["game"].get<double>() - start,
                               standing);
        }
        return {};
    }

    /// The map's node of a level on the strip shown, the strip dragged along by a finger until the node is on the
    /// screen; none when the strip ends first.
    std::optional<json> ScrollStripTo(int node) {
        std::pair<int, int> before{-1, -1};
        for (int drag = 0; drag < 2 * kLevelsInLocation; ++drag) {
            const json& look = _drive.looks.back();
            std::optional<json> wanted;
            json firstRect;
            int first = 0;
            int last = 0;
            for (const json& button : look["buttons"]) {
                const int shown = NodeNumber(button["path"]);
                if (shown == 0) {
                    continue;
                }
                if (shown == node) {
                    wanted = button;
                }
                if (first == 0 || shown < first) {
                    first = shown;
                    firstRect = button["rect"];
                }
                last = std::max(last, shown);
            }
            if (wanted || first == 0 || std::exchange(before, {first, last}) == std::pair{first, last}) {
                return wanted;  // shown, or no strip, or a strip that moves no further
            }
            // A node's width at a time, slowly, so that the strip does not fling past the node: a finger moved to
            // the right brings the earlier levels in.
            const double y = firstRect[1].get<double>() + firstRect[3].get<double>() / 2;
            const double x = 640;
            const double way = node < first ? 30 : -30;
            _drive.Send(fmt::format("down {} {}", x, y));
            for (int i = 1; i <= 10; ++i) {
                _drive.Send(fmt::format("move {} {}", x + i * way, y));
            }
            _drive.Send("step 0.3");
            _drive.Send("up");
            _drive.Look(1);
        }
        return std::nullopt;
    }

    /// The level number of a map node's button (".../Level7"), 0 for any other button.
    static int NodeNumber(const std::string& path) {
        if (path.find("LevelSelection") == std::string::npos) {
            return 0;
        }
        const std::size_t at = path.rfind("/Level");
        if (at == std::string::npos) {
            return 0;
        }
        int number = 0;
        std::size_t i = at + 6;
        for (; i < path.size() && path[i] >= '0' && path[i] <= '9'; ++i) {
            number = number * 10 + (path[i] - '0');
        }
        return i < path.size() && path[i] != '/' ? 0 : number;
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

    /// The school between fights: finished rooms accepted, the canteen staffed and its food collected, and the
    /// coins spent on the next steps of the plan that they pay for.
    void KeepTheSchool() {
        AcceptFinishedRooms();
        KeepTheKitchen();
        LeadTheHealedBack();
        KeepTheGym();
        FollowThePlan();
        SpendSkillPoints();
    }

    /// The skill points the fights and the barracks bring, spent in each student's window from the list: every
    /// ability's upgrade tapped for as long as it raises the ability (a fighter level too low, or too few points,
    /// leave it as it is).
    void SpendSkillPoints() {
        const auto list = FindByPath(ClearSchool()["buttons"], "UnitsButton");
        if (!list) {
            return;
        }
        _drive.Tap((*list)["rect"]);
        json look = _drive.Look(1);
        std::vector<json> cards;
        for (const json& button : look["buttons"]) {
            const std::string path = button["path"];
            if (path.find("UnitsListUI") != std::string::npos && path.ends_with(" card")) {
                cards.push_back(button["rect"]);
            }
        }
        for (const json& card : cards) {
            _drive.Tap(card);
            look = _drive.Look(1);
            for (int tap = 0; tap < 8; ++tap) {
                std::vector<json> upgrades;
                for (const json& button : look["buttons"]) {
                    if (button["path"].get<std::string>().ends_with("/UpgradeHolder/Face")) {
                        upgrades.push_back(button);
                    }
                }
                bool raised = false;
                for (const json& button : upgrades) {
                    const std::string path = button["path"];
                    const std::string level =
                        path.substr(0, path.size() - std::string("UpgradeHolder/Face").size()) + "Level";
                    const std::string before = LabelText(look, level);
                    _drive.Tap(button["rect"]);
                    look = _drive.Look(0.5);
                    if (LabelText(look, level) != before) {
                        raised = true;
                        ++abilityUpgrades;
                        break;  // the window redrew: its buttons are looked up again
                    }
                }
                if (!raised) {
                    break;
                }
            }
            if (const auto close = FindEndingWith(look["buttons"], "UnitInfoUI/Window/Close")) {
                _drive.Tap((*close)["rect"]);
                _drive.Look(0.5);
            }
        }
        if (const auto close = FindEndingWith(_drive.Look(0.3)["buttons"], "UnitsListUI/Window/Close")) {
            _drive.Tap((*close)["rect"]);
        }
        ClearSchool();
    }

    /// A student knocked out in a fight walks to the infirmary by itself; the player lets the walks end before going
    /// away, so that the time away is spent lying there.
    void LetTheHurtReachTheInfirmary() {
        for (int wait = 0; wait < 10; ++wait) {
            const json look = ClearSchool();
            const bool walking = std::ranges::any_of(look["units"], [](const json& unit) {
                return unit["anim"] == "Walking" || unit["anim"] == "Running";
            });
            if (!walking) {
                return;
            }
            _drive.Look(3);
        }
    }

    /// A healed student stays in the infirmary's bed until someone takes it out: each one standing there is carried
    /// back to the gym, and the place is free for the next one who needs it.
    void LeadTheHealedBack() {
        for (int i = 0; i < 5; ++i) {
            const json look = ClearSchool();
            const auto healed = std::ranges::find_if(look["units"], [](const json& unit) {
                return unit["room"] == "Medical" && unit["anim"] == "Idle";
            });
            if (healed == look["units"].end() || Room(look, "BattleTraining") == nullptr) {
                return;
            }
            Carry(*healed, "BattleTraining");
            ++healedBack;
            _drive.Look(12);  // the walk there
        }
    }

    /// Students training in the gym between fights: the gym's places filled with students who work nowhere, and
    /// each finished lesson picked up with a tap on its student.
    void KeepTheGym() {
        json look = ClearSchool();
        const json* gym = Room(look, "BattleTraining");
        if (gym == nullptr || (*gym)["state"] != "Ready") {
            return;
        }
        const auto trainees =
            std::ranges::count_if(look["units"], [](const json& unit) { return unit["room"] == "BattleTraining"; });
        if (trainees < kTrainees) {
            const auto idle = std::ranges::find_if(look["units"], [](const json& unit) {
                return unit["room"] != "BattleTraining" && unit["room"] != "DiningRoom" && unit["anim"] == "Idle";
            });
            if (idle != look["units"].end()) {
                Carry(*idle, "BattleTraining");
                look = _drive.Look(12);  // the walk there
            }
        }
        for (const json& unit : look["units"]) {
            if (unit["room"] == "BattleTraining" && unit["anim"] == "Idle") {
                _drive.Tap(unit["rect"]);  // a trainee standing still waits for its lesson's pickup
                _drive.Look(0.5);
            }
        }
        TapSky();
    }

    /// The school's food, as a player earns the fights' price: a student working in the canteen, and its food
    /// collected before each fight.
    void KeepTheKitchen() {
        json look = ClearSchool();
        const json* room = Room(look, "DiningRoom");
        if (room == nullptr || (*room)["state"] != "Ready") {
            return;
        }
        const bool staffed =
            std::ranges::any_of(look["units"], [](const json& unit) { return unit["room"] == "DiningRoom"; });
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

    /// The coins on the counter, once it has counted up to them.
    int Coins() { return Amount(LabelText(_drive.Look(2), "Soft/SoftValue")); }

    /// The fighters' levels, highest first, as the school shows its students.
    std::string TeamLevels() {
        std::vector<int> levels;
        const json look = ClearSchool();
        for (const json& unit : look["units"]) {
            levels.push_back(unit["level"]);
        }
        std::ranges::sort(levels, std::greater<>());
        std::string text;
        for (const int level : levels) {
            text += fmt::format("{}{}", text.empty() ? "" : " ", level);
        }
        return text;
    }

    /// The map of a finished campaign: the last location's strip with every node shown completed, none current,
    /// nothing that leads past it, and its last node opening the last level as a replay that a team can be sent to.
    void ExpectTheFinishedMap() {
        const auto battle = FindByPath(ClearSchool()["buttons"], "BattleButton");
        ASSERT_TRUE(battle);
        _drive.Tap((*battle)["rect"]);
        const json map = _drive.Look(2);
        int completed = 0;
        for (const json& label : map["labels"]) {
            const std::string path = label["path"];
            EXPECT_EQ(path.find("/Current/"), std::string::npos) << path;
            EXPECT_EQ(path.find("/Locked/"), std::string::npos) << path;
            if (path.find("LevelSelection/Location4/") != std::string::npos &&
                path.find("/Completed/") != std::string::npos) {
                ++completed;
            }
        }
        EXPECT_GT(completed, 0) << "the map opens on the last location, its nodes completed";
        for (const json& button : map["buttons"]) {
            EXPECT_EQ(button["path"].get<std::string>().find("Next"), std::string::npos) << button["path"];
        }
        const auto last = FindByPath(map["buttons"], "LevelSelection/Location4/", "/Level12");
        ASSERT_TRUE(last) << "the last node is on the screen";
        _drive.Tap((*last)["rect"]);
        const json popup = _drive.Look(1);
        EXPECT_NE(LabelText(popup, "LevelInfo/TitlePlate/LevelTitle").find("48"), std::string::npos);
        EXPECT_TRUE(FindByPath(popup["buttons"], "LevelInfo", "/TeamButton")) << "the last level is fought again";
        LeaveBattleScreens();
    }

    /// Goes away for a while, as a player does between sessions.
    void Away(int seconds) {
        _drive.Send(fmt::format("away {}", seconds));
        awaySeconds += seconds;
    }

    std::string note;
    /// The powers of the students team building offered last, strongest first.
    std::string team;
    /// What the school's plan bought, in order.
    std::vector<std::string> bought;
    int videos = 0;
    int abilityUpgrades = 0;
    /// Students carried out of the infirmary once healed.
    int healedBack = 0;
    long awaySeconds = 0;

private:
    /// A room whose build or upgrade has ended waits for a tap to be taken into use.
    void AcceptFinishedRooms() {
        for (int i = 0; i < 4; ++i) {
            const json look = ClearSchool();
            const auto finished =
                std::ranges::find_if(look["rooms"], [](const json& room) { return room["state"] == "Finished"; });
            if (finished == look["rooms"].end()) {
                return;
            }
            _drive.Tap((*finished)["rect"]);
            TapSky();
        }
    }

    /// A tap on the sky over the roof: a room's popup closes.
    void TapSky() {
        const json& look = _drive.Look(0.3);
        if (HasScreen(look, "RoomInfoPopupUI")) {
            _drive.Send("tap 160 47");
        }
        ClearSchool();
    }

    /// Walks the plan in order and buys each step the coins pay for, while a builder is free; a step the office
    /// does not allow yet waits for the office's own step, and the first one too dear ends the visit (the coins are
    /// saved up for it).
    void FollowThePlan() {
        bool earlierRoomMissing = false;
        for (const PlanStep& step : kSchoolPlan) {
            const json look = ClearSchool();
            const auto busy = std::ranges::count_if(look["rooms"], [](const json& room) {
                return room["state"] == "Building" || room["state"] == "Upgrading";
            });
            if (busy >= 2) {  // both builders at work
                return;
            }
            const json* room = Room(look, step.type);
            if (room != nullptr && (*room)["level"].get<int>() >= step.level) {
                continue;
            }
            if (step.level > 1 && (room == nullptr || (*room)["state"] != "Ready")) {
                continue;  // not built yet, or still being built
            }
            if (step.level == 1 && std::exchange(earlierRoomMissing, room == nullptr)) {
                earlierRoomMissing = true;
                continue;  // the rooms go up in order, each to the place meant for it
            }
            const Purchase purchase = step.level == 1 ? BuildFor(step.type) : UpgradeFor(step.type);
            if (purchase == Purchase::TooDear) {
                return;
            }
            if (purchase == Purchase::Bought) {
                bought.push_back(fmt::format("{} {}", step.type, step.level));
            }
        }
    }

    enum class Purchase { Bought, TooDear, NotAllowed };

    /// The room's upgrade from its popup and window, paid in coins when the counter holds the price.
    Purchase UpgradeFor(const std::string& type) {
        const int coins = Coins();
        const json* room = Room(_drive.looks.back(), type);
        if (room == nullptr) {
            return Purchase::NotAllowed;
        }
        _drive.Tap((*room)["rect"]);
        const auto upgrade = FindEndingWith(_drive.Look(0.5)["buttons"], "Options/Upgrade");
        if (!upgrade) {
            TapSky();
            return Purchase::NotAllowed;
        }
        _drive.Tap((*upgrade)["rect"]);
        const json window = _drive.Look(0.5);
        const auto soft = FindEndingWith(window["buttons"], "Prices/SoftButton");
        const int price = Amount(LabelText(window, "SoftButton/Caption"));
        Purchase purchase = Purchase::NotAllowed;  // no price button: the office's level is needed first
        if (soft) {
            purchase = price >= 0 && price <= coins ? Purchase::Bought : Purchase::TooDear;
        }
        if (purchase == Purchase::Bought) {
            _drive.Tap((*soft)["rect"]);
            DeclineQuestion();
        } else if (const auto close = FindEndingWith(window["buttons"], "RoomUpgradeUI/Window/Close")) {
            _drive.Tap((*close)["rect"]);
        }
        TapSky();
        return purchase;
    }

    /// The room built from the build menu when its card's price is on the counter.
    Purchase BuildFor(const std::string& type) { return Build(type, Coins()); }

    /// A question that would spend gems (a missing amount, a builder) is answered with its last option, no.
    void DeclineQuestion() {
        const json look = _drive.Look(0.5);
        std::optional<json> last;
        for (const json& button : look["buttons"]) {
            if (button["path"].get<std::string>().find("DialogGUI") != std::string::npos) {
                last = button;
            }
        }
        if (last) {
            note = "a purchase asked for more: " + DialogText(look);
            _drive.Tap((*last)["rect"]);
            _drive.Look(0.5);
        }
    }

    /// Every place emptied, then the strongest ready students (the cards come strongest first) set on the places,
    /// the front line first; false when team building did not open.
    bool SetStrongestTeam() {
        json look = _drive.Look(0.5);
        if (!HasScreen(look, "TeamBuildingUI")) {
            note = fmt::format("the team button opened {}", look["screens"].dump());
            return false;
        }
        std::vector<json> places;
        // The front line first (places 4 and 3 stand before the others), so that the strongest students, the
        // brawlers as a rule, take the blows.
        for (int i = 4; i >= 0; --i) {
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
        team.clear();
        for (const json& label : look["labels"]) {
            if (label["path"].get<std::string>().ends_with("UnitCard/PowerPlate/Power")) {
                team += (team.empty() ? "" : " ") + label["text"].get<std::string>();
            }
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

    /// The build menu's card of the room (the list dragged slowly along until it shows), its price read from the
    /// card, then the first free cell when the coins pay for it.
    Purchase Build(const std::string& type, int coins) {
        const auto button = FindByPath(ClearSchool()["buttons"], "BuildButton");
        if (!button) {
            return Purchase::NotAllowed;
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
        // A card the office keeps locked shows no price.
        const int price = card ? Amount(LabelText(look, "Cards/" + type + "/Foot/Price")) : -1;
        Purchase purchase = Purchase::NotAllowed;
        std::optional<json> cell;
        if (price > coins) {
            purchase = Purchase::TooDear;
        } else if (price >= 0) {
            _drive.Tap((*card)["rect"]);
            cell = FindEndingWith(_drive.Look(1)["buttons"], "CellsGUI/BuildCell");
        }
        if (!cell) {
            if (const auto close = FindEndingWith(ClearSchool()["buttons"], "BuildingUI/Close")) {
                _drive.Tap((*close)["rect"]);
            }
            ClearSchool();
            return purchase;
        }
        _drive.Tap((*cell)["rect"]);
        _drive.Look(2);
        DeclineQuestion();
        return Purchase::Bought;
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
        const long awayBefore = player.awaySeconds;
        std::string tries;
        for (int fights = 0, visits = 0; fights < kTriesPerLevel && visits < kLockedVisits;) {
            player.KeepTheSchool();
            outcome = player.FightLevel();
            tries += fmt::format("{}{}", tries.empty() ? "" : ", ", OutcomeName(outcome));
            if (outcome != Outcome::Won && outcome != Outcome::Locked && !player.note.empty()) {
                tries += " (" + player.note + ")";
            }
            if (outcome == Outcome::Won || outcome == Outcome::Stuck) {
                break;
            }
            if (outcome == Outcome::Locked) {
                ++visits;  // the plan goes on while the player is away
                player.Away(kUpgradeAwaySeconds);
                continue;
            }
            ++fights;
            player.LetTheHurtReachTheInfirmary();
            player.Away(kAwaySeconds);
            // Back after the time away, the player first fights the level before within today's attempts, for
            // its experience, coins and food, as long as it is won; a location's first level has none before it
            // on the strip.
            const int node = (level - 1) % kLevelsInLocation;
            for (int replay = 0; replay < kReplaysPerVisit && node > 0; ++replay) {
                player.KeepTheSchool();
                const Outcome again = player.FightLevel(node);
                tries += fmt::format(", replay {} {}", level - 1, OutcomeName(again));
                if (again != Outcome::Won && !player.note.empty()) {
                    tries += " (" + player.note + ")";
                }
                if (again != Outcome::Won) {
                    break;
                }
            }
        }
        std::string bought;
        for (const std::string& step : player.bought) {
            bought += (bought.empty() ? "" : ", ") + step;
        }
        player.bought.clear();
        std::printf(
            "level %d: %s; away %lds; coins %d; student levels %s; powers %s; videos %d; ability upgrades %d; "
            "healed %d; bought: %s\n",
            level, tries.c_str(), player.awaySeconds - awayBefore, player.Coins(), player.TeamLevels().c_str(),
            player.team.c_str(), player.videos, player.abilityUpgrades, player.healedBack,
            bought.empty() ? "-" : bought.c_str());
        std::fflush(stdout);
        ASSERT_NE(outcome, Outcome::Stuck) << "level " << level << ": " << player.note;
        ASSERT_EQ(outcome, Outcome::Won) << "level " << level << " is a dead end: " << tries;
        passed = level;
    }
    if (passed == kLevelsInLocation * 4) {
        player.ExpectTheFinishedMap();
    }
    for (const json& look : drive.looks) {
        ASSERT_EQ(look["errors"], json::array()) << look["errors"];
    }
    EXPECT_EQ(drive.Finish(), 0);
    EXPECT_EQ(test::SavedPlayerData(folder)->PveLevel, passed);
}

}  // namespace
}  // namespace vh
