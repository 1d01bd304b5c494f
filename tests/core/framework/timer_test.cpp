/*
 * Covers a single timer's events and the static manager that advances many timers and counts down
 * delayed actions. A timer does nothing until it is played; each update then adds time, and the
 * start, tick and end events are raised from within that update. The manager advances its list in
 * one walk per update, and callbacks may add or remove timers and actions during it. Owners tie a
 * callback to a lifetime: once the owner is destroyed, the callback no longer runs. The manager's
 * state is reset after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/framework/static_state.h"
#include "core/framework/timer_manager.h"

namespace vh {
namespace {

class TimerTest : public ::testing::Test {
protected:
    void TearDown() override { ResetStaticState(); }
};

// Records which events a timer raised at each step.
struct Trace {
    explicit Trace(Timer& timer) {
        // The lambdas capture this, so a Trace must stay in place, neither moved nor copied, for
        // as long as its timer may raise events. The label is the step at the time of the event,
        // which shows which update raised it.
        timer.OnStart.Connect([this] { events.push_back(fmt::format("{}:start", step)); });
        timer.OnTick.Connect([this](float t) { events.push_back(fmt::format("{}:tick {}", step, t)); });
        timer.OnEnd.Connect([this] { events.push_back(fmt::format("{}:end", step)); });
    }
    int step = 0;
    std::vector<std::string> events;
};

TEST_F(TimerTest, EndsOnlyWhenTheTimePastTheDelayStrictlyExceedsTheDuration) {
    Timer halves(1.0f);
    Trace a(halves);
    halves.Play();
    for (a.step = 1; a.step <= 3; ++a.step) {
        halves.Update(0.5f);
    }
    // At step 2 the time is exactly 1.0, which does not exceed the duration, so the end comes at
    // step 3 with 1.5. The start is labelled 1, not 0, because it comes from the first update and
    // not from Play.
    EXPECT_EQ(a.events, (std::vector<std::string>{"1:start", "1:tick 0.5", "2:tick 1", "3:tick 1.5", "3:end"}));
    EXPECT_FALSE(halves.IsPlay());
    EXPECT_EQ(halves.Elapsed(), 0.0f);

    Timer delayed;
    Trace b(delayed);
    // The duration is 1 and the delay 2. After two steps the time is 2, not past the delay; the
    // third gives 3 - 2 = 1 and starts the timer, and the fourth gives 2, which exceeds 1 and ends
    // it. Ticks report the time without the delay.
    delayed.Play(1.0f, 2.0f);
    for (b.step = 1; b.step <= 4; ++b.step) {
        delayed.Update(1.0f);
    }
    EXPECT_EQ(b.events, (std::vector<std::string>{"3:start", "3:tick 1", "4:tick 2", "4:end"}));

    Timer instant(0.0f);
    Trace c(instant);
    instant.Play();
    instant.Update(0.0f);  // time scale 0: nothing at all
    EXPECT_TRUE(c.events.empty());
    instant.Update(0.25f);
    EXPECT_EQ(c.events, (std::vector<std::string>{"0:start", "0:tick 0.25", "0:end"}));
}

TEST_F(TimerTest, ALoopStartsEveryLapAndNeverEnds) {
    Timer loop(1.0f, Timer::Type::Loop, nullptr);
    Trace trace(loop);
    loop.Play();
    for (trace.step = 1; trace.step <= 4; ++trace.step) {
        loop.Update(0.6f);
    }
    // The second step reaches 1.2 and closes the lap. The next lap begins from zero and the extra
    // 0.2 is dropped, hence 0.6 at step 3 and not 0.8. No end event is raised between laps.
    EXPECT_EQ(trace.events,
              (std::vector<std::string>{"1:start", "1:tick 0.6", "2:tick 1.2", "3:start", "3:tick 0.6", "4:tick 1.2"}));
    EXPECT_TRUE(loop.IsPlay());
    EXPECT_FALSE(loop.IsDone());
}

TEST_F(TimerTest, PausingAlwaysReportsAndHoldsTheTime) {
    Timer timer(5.0f);
    std::vector<bool> pauses;
    timer.OnPause.Connect([&](bool paused) { pauses.push_back(paused); });
    timer.Play();
    // The timer is already running, yet the call is reported, so listeners must not treat the
    // event as a change of state.
    timer.Pause(false);
    timer.Pause(true);
    timer.Update(1.0f);
    EXPECT_EQ(timer.Elapsed(), 0.0f);
    timer.Pause(false);
    timer.Update(1.0f);
    // Just the second update counts: 5 - 1 = 4.
    EXPECT_EQ(timer.Left(), 4.0f);
    EXPECT_EQ(pauses, (std::vector<bool>{false, true, false}));
}

TEST_F(TimerTest, ManagedTimersStayListedWhenTheyEnd) {
    int fired = 0;
    auto timer = TimerManager::StartTimer(0.5f, [&] { ++fired; });
    TimerManager::Update(0.3f);
    // The total is now 0.6, past the 0.5 limit, so the action fires here and not in the first
    // update.
    TimerManager::Update(0.3f);
    EXPECT_EQ(fired, 1);
    // An ended timer keeps its place in the list until it is removed, which is what lets Replay
    // below work without adding it again.
    ASSERT_EQ(TimerManager::Timers().size(), 1u);
    EXPECT_FALSE(timer->IsPlay());
    timer->Replay();  // played again for the next use
    TimerManager::Update(0.6f);
    EXPECT_EQ(fired, 2);

    {
        Owned owner;
        TimerManager::StartTimer(0.1f, owner, [&] { ++fired; });
    }
    TimerManager::Update(1.0f);
    EXPECT_EQ(fired, 2);  // its owner is gone
}

TEST_F(TimerTest, ATimerRemovedMidStepLeavesEveryOtherAdvancedOnce) {
    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<int> ticks(4, 0);
    for (int i = 0; i < 4; ++i) {
        timers.push_back(TimerManager::AddTimer(100.0f));
        timers.back()->Play();
        timers.back()->OnTick.Connect([&ticks, i](float) { ++ticks[i]; });
    }
    // Removing the first entry while the second is being advanced shifts the rest down. A walk
    // that simply moved on to the next index would then skip timers[2], and its tick count would
    // stay at 0.
    timers[1]->OnTick.Connect([&](float) { TimerManager::Remove(timers[0]); });
    TimerManager::Update(1.0f);
    EXPECT_EQ(ticks, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(TimerManager::Timers().size(), 3u);
    // Removal also stops the timer; it does not merely take it off the list.
    EXPECT_FALSE(timers[0]->IsPlay());

    // A timer added from a callback is advanced in the same step.
    auto added = std::make_shared<Timer>(100.0f);
    added->Play();
    int addedTicks = 0;
    added->OnTick.Connect([&](float) { ++addedTicks; });
    timers[3]->OnTick.Connect([&](float) {
        // The size check keeps the callback from adding the same timer twice: once it is in, the
        // list holds four.
        if (TimerManager::Timers().size() == 3) {
            TimerManager::AddTimer(added);
        }
    });
    TimerManager::Update(1.0f);
    EXPECT_EQ(addedTicks, 1);
}

TEST_F(TimerTest, DelayedActionsCountEachWalkOnce) {
    std::vector<std::string> ran;
    TimerManager::ExecDelayedAction({[&] { ran.push_back("a"); }, 1});
    TimerManager::ExecDelayedAction({[&] { ran.push_back("b"); }, 1});
    TimerManager::ExecDelayedAction({[&] { ran.push_back("c"); }, 2});
    EXPECT_TRUE(ran.empty());
    // The countdown is in updates, not in seconds, so a step of zero time still counts. Actions
    // with count 1 run in the first update and the one with count 2 in the second.
    TimerManager::Update(0.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    TimerManager::Update(0.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));

    ran.clear();
    TimerManager::ExecDelayedAction({[&] {
                                         ran.push_back("outer");
                                         TimerManager::ExecDelayedAction({[&] { ran.push_back("inner"); }, 1});
                                     },
                                     1});
    {
        Owned owner;
        TimerManager::ExecDelayedAction({owner, [&] { ran.push_back("lapsed"); }, 1});
    }
    TimerManager::Update(0.0f);
    // "inner" was queued while the walk was under way and with count 1, so the same walk reaches
    // and runs it.
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
    // The lapsed action is dropped from the queue as well as not run, so dead owners leave nothing
    // behind.
    EXPECT_EQ(TimerManager::DelayedActionCount(), 0u);
}

}  // namespace
}  // namespace vh
