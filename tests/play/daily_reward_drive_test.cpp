// The login calendar in the running game, opened from the HUD's button: which day it offers and when, what a
// collection gives, the turn of the month, and the days the balance cannot resolve.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "balance/data/game_balance.h"
#include "balance/global/global_balance.h"
#include "balance/global/global_rows.h"
#include "balance/rewards/custom_rewards.h"
#include "core/framework/models.h"
#include "core/tools/game_clock.h"
#include "presentation/gui/game_gui.h"
#include "school_client/model/meta_model.h"
#include "school_model/meta/game_data.h"
#include "school_screens/daily/daily_reward_item_ui.h"
#include "school_screens/daily/daily_reward_ui.h"
#include "support/game/drive_run.h"
#include "support/game/driven_game.h"

namespace vh {
namespace {

using nlohmann::json;

constexpr double kDay = 86400.0;

std::string Centre(const json& rect) {
    return std::to_string(static_cast<int>(rect[0].get<float>() + rect[2].get<float>() * 0.5f)) + " " +
           std::to_string(static_cast<int>(rect[1].get<float>() + rect[3].get<float>() * 0.5f));
}

const json* ButtonEnding(const json& look, const std::string& end) {
    for (const json& button : look["buttons"]) {
        if (button["path"].get<std::string>().ends_with(end)) {
            return &button;
        }
    }
    return nullptr;
}

bool Shows(const json& look, const std::string& screen) {
    return std::ranges::find(look["screens"], json(screen)) != look["screens"].end();
}

class DailyCalendar : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Running());
        game.Send("step 2");
        for (int i = 0; i < 6; ++i) {
            const json look = Look(0.5);
            if (!Shows(look, "CongratulationsUI")) {
                break;
            }
            Tap(look, "Window/Close", 1);
        }
        data = Models::Get<GameData>();
        ASSERT_NE(data, nullptr);
        // The first reward is long past its short first delay.
        data->NextDailyRewardDate = GameClock::Now();
        savedDays = Balance().DailyRewards;
        savedMonths = Balance().CustomDaily;
    }
    void TearDown() override {
        // The balance may be shared by the games of this run: the rows a case rewrote go back.
        Balance().DailyRewards = savedDays;
        Balance().CustomDaily = savedMonths;
    }

    json Look(double seconds = 0.1) {
        game.Send("step " + std::to_string(seconds));
        json look = game.Send("look");
        EXPECT_EQ(look["errors"], json::array()) << look["errors"];
        return look;
    }
    json Tap(const json& look, const std::string& end, double seconds = 0.4) {
        const json* button = ButtonEnding(look, end);
        EXPECT_NE(button, nullptr) << end << " among " << look["buttons"];
        if (button == nullptr) {
            return look;
        }
        game.Send("tap " + Centre((*button)["rect"]));
        return Look(seconds);
    }
    /// Time away, then the second of loading screen that it brings.
    void Away(int seconds) {
        game.Send("away " + std::to_string(seconds));
        Look(1.5);
    }
    /// Opens the calendar from the HUD and answers the window.
    DailyRewardUI& Open() {
        const json look = Tap(Look(), "DailyRewardButton", 0.6);
        EXPECT_TRUE(Shows(look, "DailyRewardUI")) << look["screens"];
        return *GameGUI::Get<DailyRewardUI>();
    }
    void Close() {
        Tap(Look(), "DailyRewardUI/Window/Close", 0.6);
        EXPECT_FALSE(GameGUI::Get<DailyRewardUI>()->IsOpened());
    }
    /// The days whose collect button shows, 1-based.
    static std::vector<int> OfferedDays(const DailyRewardUI& window) {
        std::vector<int> days;
        for (const DailyRewardItemUI* item : window.Items()) {
            if (item->ButtonShown()) {
                days.push_back(item->Day());
            }
        }
        return days;
    }
    static GlobalBalance& Balance() { return const_cast<GlobalBalance&>(*GameBalance::Global()); }

    test::DriveFolder folder;
    test::DrivenGame game{folder.Data().string()};
    std::shared_ptr<GameData> data;
    std::vector<DailyReward> savedDays;
    std::vector<CustomRewards> savedMonths;
};

TEST_F(DailyCalendar, TheDayToCollectIsTheOnlyOneOfferedAndTheNextWaitsAFullDelayFromTheClaim) {
    data->DailyRewardDay = 5;
    DailyRewardUI& window = Open();
    ASSERT_EQ(window.Items().size(), 28u);
    for (int day = 1; day <= 4; ++day) {
        EXPECT_TRUE(window.Items()[day - 1]->ReadyShown()) << day;
    }
    EXPECT_FALSE(window.Items()[4]->ReadyShown());
    EXPECT_EQ(OfferedDays(window), std::vector<int>{5});
    EXPECT_TRUE(window.HighlightShown());
    EXPECT_TRUE(window.FinalRewardShown()) << "day 28 is a student";

    // Day 5 pays its reward and is marked at once.
    const Reward reward = *window.Items()[4]->Reward();
    ASSERT_EQ(reward.Type, RewardType::Currency);
    const int before = data->GetCurrency(reward.CurrencyType);
    Tap(Look(), "Day5/Collect");
    EXPECT_EQ(data->GetCurrency(reward.CurrencyType), before + reward.Value);
    EXPECT_EQ(data->DailyRewardDay, 6);
    EXPECT_TRUE(window.Items()[4]->ReadyShown());
    EXPECT_TRUE(OfferedDays(window).empty());
    Close();

    // The next day comes a whole delay after the claim, on the clock the game runs on, with no midnight.
    const double left = data->NextDailyRewardDate.TotalSeconds() - GameClock::Now().TotalSeconds();
    EXPECT_NEAR(left, kDay, 2.0);
    Away(static_cast<int>(left) - 6);  // the loading screen and the taps take a few seconds more
    EXPECT_TRUE(OfferedDays(Open()).empty());
    EXPECT_FALSE(window.HighlightShown());
    Close();
    Away(6);
    EXPECT_EQ(OfferedDays(Open()), std::vector<int>{6});
    Close();

    // Days missed skip nothing: after five days away, day 6 only, and day 7 a full delay after it.
    Away(static_cast<int>(5 * kDay));
    EXPECT_EQ(OfferedDays(Open()), std::vector<int>{6});
    Tap(Look(), "Day6/Collect");
    EXPECT_EQ(data->DailyRewardDay, 7);
    Close();
    EXPECT_TRUE(OfferedDays(Open()).empty());
}

TEST_F(DailyCalendar, TheLastDayTurnsTheCalendarToAFreshMonth) {
    data->DailyRewardDay = 28;
    DailyRewardUI& window = Open();
    ASSERT_EQ(OfferedDays(window), std::vector<int>{28});
    json look = Tap(Look(), "Day28/Collect", 0.8);
    EXPECT_EQ(data->DailyRewardMonth, 2);
    EXPECT_EQ(data->DailyRewardDay, 1);
    EXPECT_TRUE(window.IsOpened()) << "reopened on the new month";
    EXPECT_EQ(window.CurrentMonth(), 2);
    EXPECT_TRUE(std::ranges::none_of(window.Items(), [](const DailyRewardItemUI* item) { return item->ReadyShown(); }));
    EXPECT_TRUE(OfferedDays(window).empty()) << "day 1 of the new month waits for the delay";
    Close();
    // The month's student joins the school with its own notice once the calendar is closed.
    look = Look(1);
    for (int i = 0; i < 3 && Shows(look, "CongratulationsUI"); ++i) {
        look = Tap(look, "CongratulationsUI/Window/Close", 1);
    }
    Away(static_cast<int>(kDay));
    EXPECT_EQ(OfferedDays(Open()), std::vector<int>{1});
}

TEST_F(DailyCalendar, ACustomDayFollowsItsMonthsListAsItShrinks) {
    // Day 6 reads entry 2 of the month's list; a student who drops out of the list shifts it.
    GlobalBalance& balance = Balance();
    balance.DailyRewards[6].Reward = Reward(RewardType::Custom, "");
    balance.DailyRewards[6].Reward.Value = 2;
    CustomRewards& month = balance.CustomDaily[1];
    month.Rewards = {Reward("soft_500"), Reward("unit_dana"), Reward("item_box_2"), Reward("food_50")};
    data->DailyRewardDay = 6;
    DailyRewardUI& window = Open();
    EXPECT_EQ(window.Items()[5]->Reward()->ToString(), Reward("item_box_2").ToString());
    Close();

    month.Rewards.erase(month.Rewards.begin() + 1);
    Open();
    EXPECT_EQ(OfferedDays(window), std::vector<int>{6});
    EXPECT_EQ(window.Items()[5]->Reward()->ToString(), Reward("food_50").ToString());
    const int food = data->GetCurrency(CurrencyType::Food);
    Tap(Look(), "Day6/Collect");
    EXPECT_EQ(data->GetCurrency(CurrencyType::Food), food + 50);
}

TEST_F(DailyCalendar, DaysTheBalanceCannotResolveAreDrawnEmptyWithOneErrorLineEach) {
    GlobalBalance& balance = Balance();
    balance.DailyRewards[6].Reward = Reward(RewardType::Custom, "");
    balance.DailyRewards[6].Reward.Value = 9;
    balance.DailyRewards[28].Reward = Reward("unit_nobody");
    data->DailyRewardDay = 6;
    const json before = Look();
    const json* button = ButtonEnding(before, "DailyRewardButton");
    ASSERT_NE(button, nullptr);
    game.Send("tap " + Centre((*button)["rect"]));
    game.Send("step 0.6");
    const json after = game.Send("look");
    DailyRewardUI& window = *GameGUI::Get<DailyRewardUI>();
    ASSERT_TRUE(window.IsOpened());
    EXPECT_FALSE(window.Items()[5]->Reward().has_value());
    EXPECT_TRUE(OfferedDays(window).empty()) << "an empty day cannot be collected";
    EXPECT_FALSE(window.FinalRewardShown());
    int dayLines = 0;
    int finalLines = 0;
    for (const json& error : after["errors"]) {
        const std::string text = error.dump();
        dayLines += text.find("day 6") != std::string::npos ? 1 : 0;
        finalLines += text.find("final daily reward") != std::string::npos ? 1 : 0;
        EXPECT_EQ(text.find("caught"), std::string::npos) << text;
    }
    EXPECT_EQ(dayLines, 1) << after["errors"];
    EXPECT_EQ(finalLines, 1) << after["errors"];
}

}  // namespace
}  // namespace vh
