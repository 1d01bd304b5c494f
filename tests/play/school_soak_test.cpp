// A long run of random play on one school, in each language: taps on whatever buttons and rooms are on screen,
// students carried onto rooms, the build menu, camera drags and zooms, and time away between them. After every action
// the game must have logged no fault and no label may overflow; at the end the saved school must read back.
//
// The game runs in this process without a window, moved by the driver's own commands, so a long run takes minutes
// rather than hours. VH_SOAK_ACTIONS sets the number of actions per language (2,000 unless told) and VH_SOAK_SEED
// the random seed; the test prints how many actions it made and how many of them were time away.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "balance/import/balance_loader.h"
#include "core/framework/static_state.h"
#include "school_model/meta/meta_byte_snapshot.h"
#include "school_model/building/building_model_base.h"
#include "school_model/meta/meta_model_base.h"
#include "school_model/units/units_container_model_base.h"
#include "support/engine/temp_folder.h"
#include "support/game/driven_game.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

using nlohmann::json;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr std::size_t kHistory = 25;

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

std::string At(float x, float y) {
    return fmt::format("{} {}", static_cast<int>(x), static_cast<int>(y));
}

std::string Centre(const json& rect) {
    return At(rect[0].get<float>() + rect[2].get<float>() * 0.5f, rect[1].get<float>() + rect[3].get<float>() * 0.5f);
}

bool OnScreen(const json& rect) {
    const float x = rect[0].get<float>() + rect[2].get<float>() * 0.5f;
    const float y = rect[1].get<float>() + rect[3].get<float>() * 0.5f;
    return x >= 0 && y >= 0 && x < kWidth && y < kHeight;
}

/// The entries of a `look` member whose centre is on the screen, optionally only those whose path holds `part`.
std::vector<json> Visible(const json& entries, const std::string& part = {}) {
    std::vector<json> found;
    for (const json& entry : entries) {
        if (OnScreen(entry["rect"]) &&
            (part.empty() || entry.value("path", "").find(part) != std::string::npos)) {
            found.push_back(entry);
        }
    }
    return found;
}

/// One player acting at random on what the screen shows, with the commands sent so far kept for a report.
class RandomPlayer final {
public:
    RandomPlayer(test::DrivenGame& game, uint32_t seed) : _session(game), _random(seed) {}

    /// Runs one random action and looks at the game after it. Returns false, with a failure added, on the first
    /// command refused, fault logged or label overflowing.
    bool Act() {
        const int roll = Roll(100);
        if (roll < 30) {
            TapButton();
        } else if (roll < 42) {
            TapRoom();
        } else if (roll < 54) {
            CarryUnit();
        } else if (roll < 64) {
            UseBuildMenu();
        } else if (roll < 74) {
            Send(fmt::format("step {:.2f}", 0.1 + Roll(300) / 100.0));
        } else if (roll < 82) {
            // Often past the 20 s that starts a catch-up, now and then a whole night.
            const int seconds = Roll(4) == 0 ? 3600 + Roll(12 * 3600) : Roll(600);
            Send(fmt::format("away {}", seconds));
            ++_timesAway;
        } else if (roll < 92) {
            DragCamera();
        } else if (roll < 96) {
            Send(fmt::format("wheel {}", Roll(2) == 0 ? -1 : 1));
        } else {
            Send("tap " + At(static_cast<float>(Roll(kWidth)), static_cast<float>(Roll(kHeight))));
        }
        return Check();
    }

    /// The last look that showed the school (a long run may end inside a fight, where no room is listed).
    [[nodiscard]] const json& LastSchoolLook() const { return _schoolLook; }
    /// How many times the player went away (the clock moved on with the game out of focus).
    [[nodiscard]] int TimesAway() const { return _timesAway; }

    /// Looks once more and checks what it shows.
    bool Check() {
        if (!_ok) {
            return false;
        }
        _look = _session.Send("look");
        if (!_look.is_object() || !_look.value("ok", false)) {
            return Fail(fmt::format("look failed: {}", _look.dump()));
        }
        if (_look.contains("rooms") && !_look["rooms"].empty()) {
            _schoolLook = _look;
        }
        if (!_look["errors"].empty()) {
            return Fail(fmt::format("faults: {}", _look["errors"].dump()));
        }
        for (const json& label : _look["labels"]) {
            if (label["overflow"].get<bool>()) {
                return Fail(fmt::format("the label {} overflows with \"{}\"", label["path"].get<std::string>(),
                                        label["text"].get<std::string>()));
            }
        }
        return true;
    }

private:
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(_random); }

    template <typename T>
    const T& Pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(Roll(static_cast<int>(from.size())))];
    }

    void Send(const std::string& command) {
        if (!_ok) {
            return;
        }
        _history.push_back(command);
        if (_history.size() > kHistory) {
            _history.pop_front();
        }
        const json answer = _session.Send(command);
        if (!answer.is_object() || !answer.value("ok", false)) {
            Fail(fmt::format("'{}' answered {}", command, answer.dump()));
        }
    }

    bool Fail(const std::string& what) {
        _ok = false;
        std::string history;
        for (const std::string& command : _history) {
            history += "  " + command + "\n";
        }
        ADD_FAILURE() << what << "\nthe last commands:\n" << history;
        return false;
    }

    /// A fresh look, for an action of several steps that acts on what its first step opened.
    const json& LookAgain() {
        if (_ok) {
            _look = _session.Send("look");
        }
        return _look;
    }

    void TapButton() {
        const auto buttons = Visible(_look["buttons"]);
        if (buttons.empty()) {
            Send("step 0.5");
            return;
        }
        Send("tap " + Centre(Pick(buttons)["rect"]));
    }

    void TapRoom() {
        const auto rooms = Visible(_look["rooms"]);
        if (rooms.empty()) {
            Send("step 0.5");
            return;
        }
        Send("tap " + Centre(Pick(rooms)["rect"]));
        Send("step 0.5");
    }

    /// Picks a student up, holds it past the click time and carries it in a few moves onto a room (or anywhere).
    void CarryUnit() {
        const auto units = Visible(_look["units"]);
        const auto rooms = Visible(_look["rooms"]);
        if (units.empty()) {
            Send("step 0.5");
            return;
        }
        Send("down " + Centre(Pick(units)["rect"]));
        Send(fmt::format("step {:.2f}", 0.15 + Roll(30) / 100.0));
        const json target = rooms.empty() || Roll(5) == 0
                                ? json::array({Roll(kWidth), Roll(kHeight), 0, 0})
                                : Pick(rooms)["rect"];
        const int moves = 1 + Roll(4);
        for (int i = 0; i < moves; ++i) {
            Send("move " + Centre(target));
        }
        Send("step 0.2");
        Send("up");
        Send(fmt::format("step {:.2f}", Roll(200) / 100.0));
    }

    /// Opens the build menu, picks a card and, when cells show, a cell; or leaves at any step, as a player might.
    void UseBuildMenu() {
        const auto build = Visible(_look["buttons"], "BuildButton");
        if (build.empty()) {
            TapButton();
            return;
        }
        Send("tap " + Centre(build.front()["rect"]));
        Send("step 0.6");
        const auto cards = Visible(LookAgain()["buttons"], "Cards/");
        if (cards.empty() || Roll(6) == 0) {
            return;
        }
        Send("tap " + Centre(Pick(cards)["rect"]));
        Send("step 0.6");
        const auto& look = LookAgain();
        const auto cells = Visible(look["buttons"], "BuildCell");
        if (!cells.empty() && Roll(6) != 0) {
            Send("tap " + Centre(Pick(cells)["rect"]));
            Send("step 1");
            return;
        }
        // A dialog may stand over the cells (the pay dialog): any of its buttons.
        const auto any = Visible(look["buttons"]);
        if (!any.empty()) {
            Send("tap " + Centre(Pick(any)["rect"]));
        }
    }

    void DragCamera() {
        float x = static_cast<float>(Roll(kWidth));
        float y = static_cast<float>(Roll(kHeight));
        Send("down " + At(x, y));
        const int moves = 2 + Roll(6);
        const float dx = static_cast<float>(Roll(121) - 60);
        const float dy = static_cast<float>(Roll(81) - 40);
        for (int i = 0; i < moves; ++i) {
            x += dx;
            y += dy;
            Send("move " + At(x, y));
        }
        Send("up");
    }

    test::DrivenGame& _session;
    std::mt19937 _random;
    json _look;
    json _schoolLook;
    std::deque<std::string> _history;
    bool _ok = true;
    int _timesAway = 0;
};

/// The school saved in the folder's preferences, read by the rules' own reader under the shipped balance.
struct SavedSchool {
    bool read = false;
    std::string failure;
    std::size_t rooms = 0;
    std::size_t units = 0;
};

json ReadPrefs(const std::filesystem::path& folder) {
    std::ifstream in(folder / "prefs.json");
    return in ? json::parse(in, nullptr, false) : json::object();
}

SavedSchool ReadSavedSchool(const json& prefs) {
    SavedSchool saved;
    if (!prefs.contains("meta")) {
        saved.failure = "no school saved";
        return saved;
    }
    ResetStaticState();
    const auto balance = BalanceLoader::LoadBalance(std::filesystem::path(VH_SOURCE_DIR) / "assets" / "balance");
    balance->SetAsCurrent();
    try {
        const MetaByteSnapshot snapshot = MetaByteSnapshot::FromJson(prefs["meta"].get<std::string>());
        auto school = std::make_shared<MetaModelBase>();
        school->Deserialize(snapshot);
        saved.read = snapshot.IsCorrect();
        saved.rooms = school->Building().Rooms().size();
        saved.units = school->Units().All().size();
    } catch (const std::exception& error) {
        saved.failure = error.what();
    }
    GameBalance::ClearCurrent();
    ResetStaticState();
    return saved;
}

TEST(SchoolSoak, RandomPlayInEachLanguageLeavesNoFaultNoOverflowAndASaveThatReads) {
    const int actions = FromEnvironment("VH_SOAK_ACTIONS", 2000);
    const int seed = FromEnvironment("VH_SOAK_SEED", 1);
    for (const std::string language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        test::TempFolder folder;
        test::LogCapture log;
        json last;
        {
            test::DrivenGame game(folder.Path(), language, static_cast<uint64_t>(seed), {kWidth, kHeight});
            ASSERT_TRUE(game.Running());
            RandomPlayer player(game, static_cast<uint32_t>(seed) * 31u + (language == "ru" ? 1u : 0u));
            ASSERT_TRUE(game.Send("step 2").value("ok", false));
            ASSERT_TRUE(player.Check());
            int done = 0;
            while (done < actions && player.Act()) {
                ++done;
            }
            EXPECT_EQ(done, actions);
            EXPECT_GT(player.TimesAway(), 0);
            std::printf("[%s] %d random actions, %d of them time away\n", language.c_str(), done, player.TimesAway());
            last = player.LastSchoolLook();
            game.Quit();
        }
        const SavedSchool saved = ReadSavedSchool(ReadPrefs(folder.Path()));
        ASSERT_TRUE(saved.read) << saved.failure;
        EXPECT_EQ(saved.rooms, last["rooms"].size()) << last["rooms"];
        EXPECT_GE(saved.units, 1u);
    }
}

}  // namespace
}  // namespace vh
