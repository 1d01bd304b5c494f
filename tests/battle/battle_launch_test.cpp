#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle_fixture.h"

// How a fight is launched and held: the start delay (the hard tutorial's longer one, the pre-battle panel's extra),
// the cards and the clock it asks the screens to show, the direct launch of the tutorial and the developer tools,
// and the pause toggle's refusal while a fade runs.

namespace vh::battle::test {
namespace {

/// The screens as the fight calls them, written down call by call.
class RecordingScreens final : public IBattleScreens {
public:
    void Open(UIType type, int, int, PlayerType) override { Calls.push_back("open " + std::string(EnumName(type))); }
    void Redraw(bool) override {}
    void ShowPreBattle() override { Calls.emplace_back("pre-battle"); }
    void ClosePreBattle() override {}
    void StartBattle(int) override { Calls.emplace_back("start"); }
    void ShowBattleUI() override { Calls.emplace_back("battle ui"); }
    void UpdateTimer(float) override {}
    void TimerSetActive(bool value) override { Calls.push_back(value ? "clock on" : "clock off"); }
    void SetActiveCards(bool value) override { Calls.push_back(value ? "cards on" : "cards off"); }

    std::vector<std::string> Calls;
};

class BattleLaunchTest : public BattleTest {
protected:
    void Launch(bool showPreBattle) {
        Battle = std::make_unique<BattleModel>();
        Battle->SetViews(&Views);
        Battle->SetScreens(&Screens);
        Battle->Play(BattleType::Campaign, {Fighter("idle", 3, 100)}, {Fighter("dummy", 3, 100)}, showPreBattle);
    }
    /// The frame on which the round began, counted from the launch.
    int RoundStartFrame() {
        const int launched = Frame;
        for (int i = 0; i < 600 && !Started(); ++i) {
            Step(1);
        }
        return Events("BattleStageStarted").front().Frame - launched;
    }

    RecordingScreens Screens;
};

TEST_F(BattleLaunchTest, TheRoundWaitsTheStartDelayAndThePreBattlePanelAddsToIt) {
    struct Case {
        const char* name;
        bool hardTutorial;
        int level;
        bool preBattle;
        float delay;
    };
    const std::vector<Case> cases = {
        {"plain", false, 1, false, 1.0f},
        {"with the panel", false, 5, true, 1.9f},
        {"hard tutorial, first level", true, 1, false, 3.0f},
        {"hard tutorial, a later level", true, 2, false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Screens.Calls.clear();
        Balance.StartDelay = 1.0f;
        Balance.StartTutorialDelay = 3.0f;
        BattleData::HardTutorial = c.hardTutorial;
        SetLevel(c.level);
        Launch(c.preBattle);
        // The start-delay timer ends in the first update past it; the round's first tick announces it.
        EXPECT_NEAR(RoundStartFrame(), std::lround(c.delay * 60.0f) + 1, 2);
        const std::vector<std::string> expected =
            c.preBattle ? std::vector<std::string>{"pre-battle", "clock on", "cards on", "battle ui"}
                        : std::vector<std::string>{"cards on", "battle ui"};
        EXPECT_EQ(Screens.Calls, expected);
    }
}

TEST_F(BattleLaunchTest, ADirectLaunchKeepsItsCardChoiceForOneFightAndIsIgnoredDuringOne) {
    Battle = std::make_unique<BattleModel>();
    Battle->SetScreens(&Screens);
    Battle->StartSingleBattle(false, false);
    EXPECT_EQ(Screens.Calls, std::vector<std::string>{"start"});

    Screens.Calls.clear();
    Battle->SetViews(&Views);
    Battle->Play(BattleType::Campaign, {Fighter("a", 3, 100, 50)}, {Fighter("b", 3, 10)}, false);
    EXPECT_EQ(Screens.Calls, (std::vector<std::string>{"cards off", "battle ui"}));  // no start delay here
    while (!Started()) {
        Step(1);
    }
    Screens.Calls.clear();
    Battle->StartSingleBattle(true, true);  // a fight runs: nothing starts
    EXPECT_EQ(Screens.Calls, std::vector<std::string>());

    RunToEnd();
    ASSERT_TRUE(Battle->Finished());
    Battle->Finish();
    Screens.Calls.clear();
    Battle->Play(BattleType::Campaign, {Fighter("a", 3, 100, 50)}, {Fighter("b", 3, 10)}, false);
    EXPECT_EQ(Screens.Calls, (std::vector<std::string>{"cards on", "battle ui"}));  // the next shows them again
}

TEST_F(BattleLaunchTest, APauseToggleIsRefusedWhileItsFadeRunsAndCanHoldTheRoundClock) {
    Start({Fighter("idle", 3, 100)}, {Fighter("dummy", 3, 100)});
    int pausesAnnounced = 0;
    const ScopedConnection pauses = BattleModel::OnPause().Connect([&](bool paused) { pausesAnnounced += paused; });

    ASSERT_TRUE(Battle->TogglePause(nullptr, true, true));
    EXPECT_TRUE(Battle->Pause());
    StepSeconds(0.2f);
    EXPECT_FALSE(Battle->TogglePause(nullptr, true, true));  // mid-fade
    EXPECT_TRUE(Battle->Pause());
    EXPECT_EQ(pausesAnnounced, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(pausesAnnounced, 1);

    const float held = Battle->Elapsed();
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(Battle->Elapsed(), held);  // the round's clock waits out the pause

    ASSERT_TRUE(Battle->TogglePause(nullptr, false, true));
    EXPECT_FALSE(Battle->Pause());
    StepSeconds(1.0f);
    EXPECT_GT(Battle->Elapsed(), held + 0.9f);
    EXPECT_TRUE(Battle->TogglePause(nullptr, false, false));  // no fade, no wait
}

}  // namespace
}  // namespace vh::battle::test

namespace vh::battle::test {
namespace {

/// The drawn side of a fight as the fight asks for it: the field's location, the leaders, their poses and the
/// music, written down call by call; the fighters are the headless ones.
class StagingViews final : public IBattleViewFactory {
    class Area final : public IBattleAreaView {
    public:
        explicit Area(std::vector<std::string>& calls) : _calls(calls) {}
        void CreateLocationObject(bool random) override { _calls.push_back(random ? "random location" : "location"); }
        void FadeTo(float, float, std::function<void()> done) override { done(); }

    private:
        std::vector<std::string>& _calls;
    };
    class Leader final : public IBattleLeaderView {
    public:
        Leader(std::vector<std::string>& calls, std::string side) : _calls(calls), _side(std::move(side)) {}
        void PlayWin() override { _calls.push_back(_side + " leader wins"); }
        void PlayLose() override { _calls.push_back(_side + " leader loses"); }

    private:
        std::vector<std::string>& _calls;
        std::string _side;
    };

public:
    explicit StagingViews(HeadlessBattleViews& units) : _units(units) {}
    std::unique_ptr<IBattleUnitView> CreateUnitView(BattleUnitModel& unit) override {
        return _units.CreateUnitView(unit);
    }
    std::unique_ptr<IBattleAreaView> CreateAreaView() override { return std::make_unique<Area>(Calls); }
    std::unique_ptr<IBattleLeaderView> CreateLeaderView(PlayerType side, const std::string& skeleton) override {
        const std::string name(EnumName(side));
        Calls.push_back(name + " leader " + skeleton);
        return std::make_unique<Leader>(Calls, name);
    }
    void PlayBattleMusic() override { Calls.emplace_back("fight music"); }
    void EndBattleMusic() override { Calls.emplace_back("school music"); }

    std::vector<std::string> Calls;

private:
    HeadlessBattleViews& _units;
};

using BattleStagingTest = BattleTest;

TEST_F(BattleStagingTest, TheLaunchShowsTheLocationAndOnlyTheEnemysLeaderWhoPlaysItsSidesLossAtTheEnd) {
    StagingViews views(Views);
    Battle = std::make_unique<BattleModel>();
    Battle->SetViews(&views);
    Battle->Play(BattleType::Campaign, {Fighter("hero", 3, 100, 1000)}, {Fighter("dummy", 3, 10)});
    // Outside a campaign level's row the enemy's leader is the player's own leader figure.
    const std::string leader = "Enemy leader " + BattleData::Balance().PlayerLeaderName;
    EXPECT_EQ(views.Calls, (std::vector<std::string>{"location", leader, "fight music"}));

    views.Calls.clear();
    RunToEnd();
    ASSERT_TRUE(Battle->Finished());
    ASSERT_FALSE(views.Calls.empty());
    EXPECT_EQ(views.Calls.front(), "Enemy leader loses");
    EXPECT_EQ(views.Calls.back(), "school music") << "the fight's music ends with it";
    EXPECT_EQ(std::count(views.Calls.begin(), views.Calls.end(), "Player leader wins"), 0);
    Battle->ReturnToMeta();
}

}  // namespace
}  // namespace vh::battle::test
