/*
 * Drives the battle clock through its public calls and compares the text on its two counters.
 * OnBattleStart begins a round from the current balance, UpdateTimer feeds it the elapsed time,
 * and changed numbers flip by tween, so a test lets the flips finish before it reads them. The
 * left counter shows minutes when counting up and tens of seconds when counting down.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "balance/battle/battle_balance.h"
#include "battle/battle_data.h"
#include "engine/assets/template_library.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "school_screens/battle_view/hud/timer_ui.h"
#include "support/game/app_fixture.h"
#include "support/game/shipped_screens.h"

// The fight's clock, made from its shipped template: what each of its two counters reads as the round's time
// goes on, counting up in minutes and seconds or down in the seconds left.

namespace vh {
namespace {

using battle_view::TimerDisplay;
using battle_view::TimerUI;

class BattleClockTest : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        test::UseShippedCatalogue(world, templates, SceneType::Main);
        balance.RoundTime = 90.0f;
        // Hands over a pointer to the fixture's balance, so a test can change RoundTime in place
        // and have the next OnBattleStart use it.
        battle::BattleData::SetBalance(&balance);
        Node* node = Prefabs::CopyTemplate("battle/clock", &world.CreateRoot("Screen"));
        ASSERT_NE(node, nullptr);
        clock = node->GetComponent<TimerUI>();
        ASSERT_NE(clock, nullptr);
        world.Tick(1.0 / 60.0);
    }
    void TearDown() override {
        // These statics outlive the test, so the pointer to the fixture's balance is cleared
        // before that member is destroyed. The base fixture is torn down last, the reverse of
        // SetUp.
        battle::BattleData::SetBalance(nullptr);
        Prefabs::Reset();
        GameGUI::Reset();
        GameGUI::SceneNameOf = nullptr;
        TweenClock::ResetAll();
        AppFixture::TearDown();
    }

    /// Lets every running flip land.
    void Settle() {
        // Forty frames of 1/60 s give about 0.67 s, enough for a flip to end. Tween time moves by
        // hand, so it has to be advanced along with the world.
        for (int i = 0; i < 40; ++i) {
            TweenClock::Manual().Advance(1.0f / 60.0f, 1.0f / 60.0f);
            world.Tick(1.0 / 60.0);
        }
    }

    /// What the two counters read, left and right, as a player sees them once the flips have landed.
    std::pair<std::string, std::string> Reads() {
        Settle();
        auto shown = [](battle_view::TimerCounterUI* counter) { return counter->CenterItem()->Text()->Text(); };
        return {shown(clock->MinutesCounter()), shown(clock->SecondsCounter())};
    }

    /// Ticks at each whole second from `from` to `to`, as the round timer feeds the clock.
    void Run(int from, int to) {
        // Steps by one second because the clock moves on by at most one a call. With `to` below
        // `from` nothing is fed, which leaves the reading at the start of the round.
        for (int second = from; second <= to; ++second) {
            clock->UpdateTimer(static_cast<float>(second));
        }
    }

    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
    BattleBalance balance;
    // Points at a component inside world, which owns it.
    TimerUI* clock = nullptr;
};

using Reading = std::pair<std::string, std::string>;

TEST_F(BattleClockTest, ShippedClockCountsTheSecondsLeftDown) {
    EXPECT_EQ(clock->DisplayType(), TimerDisplay::BackwardSeconds);
    EXPECT_EQ(Reads(), Reading("0", "0"));  // until a round starts
}

TEST_F(BattleClockTest, CountingUpTurnsTheMinuteAtSixtySecondsAndIgnoresPartSeconds) {
    clock->SetDisplayType(TimerDisplay::ForwardMinutes);
    clock->OnBattleStart();
    clock->UpdateTimer(0.0f);
    // Part seconds are cut off, so 0.99 still counts as 0.
    clock->UpdateTimer(0.99f);
    EXPECT_EQ(Reads(), Reading("0", "0"));
    clock->UpdateTimer(1.0f);
    EXPECT_EQ(Reads(), Reading("0", "1"));
    Run(2, 59);
    EXPECT_EQ(Reads(), Reading("0", "59"));
    clock->UpdateTimer(60.0f);
    EXPECT_EQ(Reads(), Reading("1", "0"));
    clock->UpdateTimer(61.0f);
    EXPECT_EQ(Reads(), Reading("1", "1"));

    // A flip to the number already shown does not animate.
    battle_view::TimerCounterUI& minutes = *clock->MinutesCounter();
    minutes.ChangeTo(minutes.Number());
    EXPECT_FALSE(minutes.IsFlipping());
    minutes.ChangeTo(minutes.Number() + 1);
    EXPECT_TRUE(minutes.IsFlipping());
}

// The left counter is the whole seconds left divided by ten, and the right one the remainder.
// After 83 of 90 seconds, 7 are left and read 0 and 7; 100 seconds read 10 and 0, so the left
// counter isn't limited to one digit.
TEST_F(BattleClockTest, CountingDownShowsTheWholeSecondsLeftAsTwoDigits) {
    struct Case {
        float roundTime;
        int elapsed;
        Reading reads;
    };
    const std::vector<Case> cases = {
        {90.0f, 0, {"9", "0"}},  {90.0f, 1, {"8", "9"}},  {90.5f, 0, {"9", "0"}},  // truncated, not rounded
        {90.0f, 83, {"0", "7"}}, {90.0f, 90, {"0", "0"}}, {100.0f, 0, {"10", "0"}},
    };
    for (const Case& c : cases) {
        balance.RoundTime = c.roundTime;
        // Starts a new round for each case, which also clears the seconds counted by the one
        // before.
        clock->OnBattleStart();
        Run(1, c.elapsed);
        EXPECT_EQ(Reads(), c.reads) << c.roundTime << " s after " << c.elapsed;
    }
}

TEST_F(BattleClockTest, AJumpInTimeIsCaughtUpOneSecondATick) {
    clock->SetDisplayType(TimerDisplay::ForwardMinutes);
    clock->OnBattleStart();
    Run(1, 3);
    clock->UpdateTimer(3.2f);
    EXPECT_EQ(Reads(), Reading("0", "3"));
    // The time jumps from 3 to 6, but one call moves the clock only to 4. Two more calls reach 6,
    // and a further one at the same time changes nothing.
    clock->UpdateTimer(6.0f);
    EXPECT_EQ(Reads(), Reading("0", "4"));
    clock->UpdateTimer(6.0f);
    clock->UpdateTimer(6.0f);
    EXPECT_EQ(Reads(), Reading("0", "6"));
    clock->UpdateTimer(6.0f);
    EXPECT_EQ(clock->ElapsedSeconds(), 6);
}

TEST_F(BattleClockTest, HidingTheClockClearsItAndAFlipLandsOnItsRestPlace) {
    clock->OnBattleStart();
    // Goes from 90 to 89 seconds left, so the right counter flips from 0 to 9.
    clock->UpdateTimer(1.0f);
    battle_view::TimerCounterUI& units = *clock->SecondsCounter();
    ASSERT_TRUE(units.IsFlipping());
    auto* center = units.CenterItem()->GetNode().GetComponent<RectTransform>();
    // Read before any tween time passes, while the item is still at its rest place.
    const glm::vec2 rest = center->AnchoredPosition();
    Settle();
    EXPECT_EQ(center->AnchoredPosition(), rest);
    EXPECT_EQ(units.TopItem()->Text()->Text(), "9");

    // Hiding the clock puts both counters back to 0, so the last round's numbers aren't there when
    // it is shown again.
    clock->GetNode().SetActive(false);
    world.Tick(1.0 / 60.0);
    EXPECT_EQ(units.Number(), 0);
    EXPECT_EQ(units.CenterItem()->Text()->Text(), "0");
    EXPECT_EQ(clock->MinutesCounter()->CenterItem()->Text()->Text(), "0");
    EXPECT_EQ(log.Lines(), std::vector<std::string>());
}

}  // namespace
}  // namespace vh
