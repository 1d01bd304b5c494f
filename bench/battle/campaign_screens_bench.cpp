// The campaign's screens on the game's own views, on a school whose team of five stands before a level of five
// monsters. The figures to hold: the level map opens within 2 frames of the battle button's tap and team building
// within 2 frames of the popup's team button, both drawn at 1280x720 offscreen with no frame under 60 per second
// while they open, while the map's strip scrolls from end to end and while the popup moves to another level; and
// from a won fight's end to its result window, and from the result's continue to the team's level-up, the game adds
// under 1 s of its own waiting beyond the specified 1.5 s result delay.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/shell/game_shell.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_model_base.h"
#include "battle/five_against_five.h"
#include "common/frame_meter.h"
#include "common/game_start.h"
#include "core/framework/models.h"
#include "engine/app/engine_runtime.h"
#include "engine/render/display.h"
#include "presentation/gui/game_gui.h"
#include "school_client/model/meta_model.h"
#include "school_screens/battle_view/flow/battle_ui_controller.h"
#include "school_screens/battle_view/levelup/team_level_up.h"
#include "school_screens/battle_view/map/level_selection.h"
#include "school_screens/battle_view/popup/ui_level_info.h"
#include "school_screens/battle_view/result/battle_end_gui.h"
#include "school_screens/battle_view/team/team_building_ui.h"

namespace {

using vh::battle_view::BattleUIController;

constexpr double kFrameSeconds = 1.0 / 60.0;
// The result window waits this long after a fight's end by design; only what the game adds beyond it counts.
constexpr double kResultDelaySeconds = 1.5;
// Frames a screen is given to open before the case gives up on it.
constexpr int kPatience = 600;

std::unique_ptr<vh::GameShell> StartCampaignGame(bool display, const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / ("varnhold-campaign-bench-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return vh::bench::StartGame({.display = display, .dataDir = folder.string(), .seed = 7});
}

/// Runs frames of a drawn game and keeps the slowest, the frames counted until a screen answered, and the meter.
class CampaignFrames {
public:
    explicit CampaignFrames(vh::GameShell& shell) : _shell(shell), _display(shell.Runtime().GetDisplay()) {}

    void Frame() {
        if (_display != nullptr) {
            _display->Invalidate();
        }
        const double wall = _meter.Measure([&] { _shell.Frame(kFrameSeconds); });
        _slowest = std::max(_slowest, wall);
        _seconds += wall;
    }
    /// Runs frames until `shown` holds and answers how many it took; -1 when it never did.
    int Until(const std::function<bool()>& shown) {
        for (int frame = 1; frame <= kPatience; ++frame) {
            Frame();
            if (shown()) {
                return frame;
            }
        }
        return -1;
    }
    [[nodiscard]] double TakeSeconds() { return std::exchange(_seconds, 0.0); }
    /// Keeps what is open on screen for `count` more frames, counts the iteration's time, and goes home.
    void ShowThenGoHome(benchmark::State& state, int count);
    void Report(benchmark::State& state) {
        _meter.Report(state);
        state.counters["min_fps"] = _slowest > 0 ? 1.0 / _slowest : 0.0;
    }

private:
    vh::GameShell& _shell;
    vh::Display* _display;
    vh::bench::FrameMeter _meter;
    double _slowest = 0;
    double _seconds = 0;
};

bool MapShown() {
    const BattleUIController& flow = BattleUIController::Instance();
    vh::battle_view::LevelSelection* map = flow.LevelMap();
    return flow.CurrentType() == vh::battle::UIType::Levels && map != nullptr && map->IsOpened();
}

bool PopupShownAt(int level) {
    vh::battle_view::LevelSelection* map = BattleUIController::Instance().LevelMap();
    vh::battle_view::UILevelInfo* popup = map != nullptr ? map->LevelInfo() : nullptr;
    return popup != nullptr && popup->GetNode().ActiveInHierarchy() && popup->SelectedLevel() == level;
}

template <typename Window>
bool WindowShown() {
    Window* window = vh::GameGUI::Get<Window>();
    return window != nullptr && window->IsOpened();
}

/// Back from the battle screens to the school, settled.
void BackToSchool(vh::GameShell& shell) {
    BattleUIController::Instance().ReturnToMeta();
    for (int frame = 0; frame < 60; ++frame) {
        shell.Frame(kFrameSeconds);
    }
}

void CampaignFrames::ShowThenGoHome(benchmark::State& state, int count) {
    for (int frame = 0; frame < count; ++frame) {
        Frame();
    }
    state.SetIterationTime(TakeSeconds());
    BackToSchool(_shell);
}

/// The battle button tapped in the school until the level map shows with its popup over the current level; the
/// map's strip scrolled from one end to the other and back; the popup moved to the level before. Then back home.
void CampaignLevelMapDrawn(benchmark::State& state) {
    auto shell = StartCampaignGame(true, "map");
    const auto meta = vh::Models::Get<vh::MetaModel>();
    const int level = shell ? vh::bench::StandBeforeFiveAgainstFive() : 0;
    if (!shell || meta == nullptr || level == 0) {
        state.SkipWithError("the campaign cannot be entered");
        return;
    }
    CampaignFrames frames(*shell);
    int slowestMapOpen = 0;
    int slowestPopupMove = 0;
    for (auto _ : state) {
        meta->OnPressedBattle();
        const int mapFrames = frames.Until(MapShown);
        vh::battle_view::LevelSelection* map = BattleUIController::Instance().LevelMap();
        if (mapFrames < 0 || map == nullptr) {
            state.SkipWithError("the level map did not open");
            return;
        }
        slowestMapOpen = std::max(slowestMapOpen, mapFrames);
        constexpr int kSteps = 120;
        for (int step = 0; step <= 2 * kSteps; ++step) {
            const int along = step <= kSteps ? step : 2 * kSteps - step;
            map->SetScrollPosition(static_cast<float>(along) / kSteps);
            frames.Frame();
        }
        // The popup over another level: the one before the current, which is open.
        const int other = std::max(0, vh::battle::BattleData::PVELevel() - 1);
        BattleUIController::Instance().OpenLevelAndLocation(vh::battle::BattleData::PVELocation(), other);
        const int popupFrames = frames.Until([other] { return PopupShownAt(other); });
        if (popupFrames < 0) {
            state.SkipWithError("the level popup did not move");
            return;
        }
        slowestPopupMove = std::max(slowestPopupMove, popupFrames);
        frames.ShowThenGoHome(state, 30);
    }
    frames.Report(state);
    state.counters["map_open_frames"] = slowestMapOpen;
    state.counters["popup_frames"] = slowestPopupMove;
}
BENCHMARK(CampaignLevelMapDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

/// From the level map, the popup's team button tapped until team building shows, and a second of it shown.
void CampaignTeamBuildingDrawn(benchmark::State& state) {
    auto shell = StartCampaignGame(true, "team");
    const auto meta = vh::Models::Get<vh::MetaModel>();
    const int level = shell ? vh::bench::StandBeforeFiveAgainstFive() : 0;
    if (!shell || meta == nullptr || level == 0) {
        state.SkipWithError("the campaign cannot be entered");
        return;
    }
    CampaignFrames frames(*shell);
    int slowestOpen = 0;
    for (auto _ : state) {
        meta->OnPressedBattle();
        vh::battle_view::LevelSelection* map =
            frames.Until(MapShown) > 0 ? BattleUIController::Instance().LevelMap() : nullptr;
        vh::battle_view::UILevelInfo* popup = map != nullptr ? map->LevelInfo() : nullptr;
        // The popup shows by standing over the selected level, active.
        if (popup == nullptr || frames.Until([popup] { return popup->GetNode().ActiveInHierarchy(); }) < 0) {
            state.SkipWithError("the level popup did not open");
            return;
        }
        (void)frames.TakeSeconds();  // the map's opening is the other case's
        popup->ShowTeam();
        const int teamFrames = frames.Until(WindowShown<vh::battle_view::TeamBuildingUI>);
        if (teamFrames < 0) {
            state.SkipWithError("team building did not open");
            return;
        }
        slowestOpen = std::max(slowestOpen, teamFrames);
        frames.ShowThenGoHome(state, 60);
    }
    frames.Report(state);
    state.counters["team_open_frames"] = slowestOpen;
}
BENCHMARK(CampaignTeamBuildingDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

/// Won fights of five against five without a window: the frames from the fight's end to the result window, and
/// from the result's continue to the team's level-up, as seconds of the game's own waiting beyond the result delay.
void CampaignResultWaits(benchmark::State& state) {
    auto shell = StartCampaignGame(false, "result");
    const auto meta = vh::Models::Get<vh::MetaModel>();
    if (!shell || meta == nullptr) {
        state.SkipWithError("the game did not start");
        return;
    }
    double slowestResult = 0.0;
    double slowestLevelUp = 0.0;
    for (auto _ : state) {
        if (vh::bench::StandBeforeFiveAgainstFive() == 0) {
            state.SkipWithError("no level of five monsters");
            return;
        }
        meta->OnPressedBattle();
        for (int frame = 0; frame < 2; ++frame) {
            shell->Frame(kFrameSeconds);
        }
        BattleUIController::Instance().StartBattle(0);
        int frames = 0;
        for (; frames < kPatience && !vh::BattleModelBase::IsRun; ++frames) {
            shell->Frame(kFrameSeconds);
        }
        const auto battle = vh::Models::Get<vh::battle::BattleModel>();
        for (frames = 0; battle != nullptr && !battle->Finished() && frames < 60 * 180; ++frames) {
            shell->Frame(kFrameSeconds);
        }
        if (battle == nullptr || !battle->Finished()) {
            state.SkipWithError("the fight did not end");
            return;
        }
        const auto waitFor = [&](const std::function<bool()>& shown) {
            for (int frame = 1; frame <= kPatience; ++frame) {
                shell->Frame(kFrameSeconds);
                if (shown()) {
                    return frame;
                }
            }
            return -1;
        };
        const int resultFrames = waitFor(WindowShown<vh::battle_view::BattleEndGUI>);
        if (resultFrames < 0) {
            state.SkipWithError("the result window did not open");
            return;
        }
        slowestResult = std::max(slowestResult, resultFrames * kFrameSeconds - kResultDelaySeconds);
        state.SetIterationTime(resultFrames * kFrameSeconds);
        if (battle->Winner() == vh::battle::PlayerType::Player) {
            vh::GameGUI::Get<vh::battle_view::BattleEndGUI>()->ReturnToMeta();  // the continue
            const int levelUpFrames = waitFor(WindowShown<vh::battle_view::TeamLevelUp>);
            if (levelUpFrames < 0) {
                state.SkipWithError("the level-up did not open after a win");
                return;
            }
            slowestLevelUp = std::max(slowestLevelUp, levelUpFrames * kFrameSeconds);
        }
        BackToSchool(*shell);
    }
    state.counters["result_own_wait_s"] = slowestResult;
    state.counters["level_up_wait_s"] = slowestLevelUp;
}
BENCHMARK(CampaignResultWaits)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
