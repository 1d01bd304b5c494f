/*
 * Plays the way from the school into a campaign fight and back, with the battle screens replaced
 * by a recorder. Pressing the battle button switches the mode, saves and opens the level choice,
 * and the recorder answers by starting the fight within the same call. Step then feeds time to the
 * timers and the battle by hand until the round ends and the End screen names a winner.
 * ReturnToMeta leads home, where a won reward is granted and the game saved. PveLevel counts the
 * levels already won, so the next fight is PveLevel + 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "balance/battle/battle_balance.h"
#include "balance/battle/campaign_rows.h"
#include "balance/data/game_balance.h"
#include "balance/import/balance_loader.h"
#include "balance/units/unit_prototype.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_player_model.h"
#include "battle/battle_unit_model.h"
#include "core/events/app_events_provider.h"
#include "core/framework/timer_manager.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_client_fixture.h"
#include "school_model/meta/currency.h"
#include "school_model/meta/game_data.h"

// The school's way into a campaign fight and back: the switch, the fight on the saved team, the reward and the
// saves, with the screens' flow standing in as a recorder that launches the level it is asked to show.

namespace vh::test {
namespace {

/// The battle screens as the fight calls them: the level choice launches the current level at once.
class RecordingScreens final : public battle::IBattleScreens {
public:
    // The winner is kept from the End screen alone, so other openings can't overwrite it. Levels
    // starts the fight inside this call, which is why the tests can read launched right after
    // pressing the button.
    void Open(battle::UIType type, int, int, battle::PlayerType winner) override {
        opened.push_back(type);
        if (type == battle::UIType::End) {
            endWinner = winner;
        }
        if (type == battle::UIType::Levels) {
            StartBattle(0);
        }
    }
    void Redraw(bool) override {}
    void ShowPreBattle() override {}
    void ClosePreBattle() override {}
    // The level argument goes unused, as Play takes none. When Play refuses, the school is brought
    // back at once, so a refused fight leaves no battle mode behind.
    void StartBattle(int) override {
        const auto battle = Models::Get<battle::BattleModel>();
        launched = battle != nullptr && battle->Play();
        if (!launched && battle != nullptr) {
            battle->ReturnToMeta();
        }
    }
    void ShowBattleUI() override {}
    void UpdateTimer(float) override {}
    void TimerSetActive(bool) override {}
    void SetActiveCards(bool) override {}

    std::vector<battle::UIType> opened;
    battle::PlayerType endWinner = battle::PlayerType::None;
    bool launched = false;
};

class BattleModeTest : public SchoolClientTest {
protected:
    void SetUp() override {
        // The whole shipped balance: the fight reads its battle sheets beside the school's.
        shipped = BalanceLoader::LoadBalance(std::filesystem::path(VH_SOURCE_DIR) / "assets" / "balance");
        // The balance becomes current before the school and the battle data start, and the fixture
        // owns it for the whole test.
        shipped->SetAsCurrent();
        StartSchool();
        battle::BattleData::Init();
        // The hook hands out the address of the fixture's recorder, so a test may assign a fresh
        // RecordingScreens to it without hooking up again.
        MetaScreens::Current().battleScreens = [this]() -> battle::IBattleScreens* { return &screens; };
        MetaModel::SaveGame = [this] { ++saves; };
        _events = AppEventsProvider::Action().Connect(
            [this](const EventValue& type, const EventArgs&) { events.emplace_back(type.Name()); });
        for (const char* name : {"dana", "oskar", "tor"}) {
            const auto unit = meta->Units().SpawnUnit(*UnitPrototype::Get(name));
            unit->Params[UnitParam::FighterSkill] = 30.0f;  // strong enough for level 1's dummies either way
            ASSERT_TRUE(battle::BattleData::AddToTeam(*unit));
        }
    }
    void TearDown() override { TimerManager::Reset(); }

    std::shared_ptr<battle::BattleModel> Battle() const { return Models::Get<battle::BattleModel>(); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            TimerManager::Update(1.0f / 60.0f);
            // The battle is looked up anew in every frame, after the timers, so the loop copes
            // with a battle that has gone or been replaced.
            if (const auto battle = Battle()) {
                battle->Update(1.0f / 60.0f);
            }
        }
    }

    /// Enters battle mode from the button, waits for the round, ends it by wiping out the enemies and waits for
    /// the result request.
    void WinLevel() {
        meta->OnPressedBattle();
        ASSERT_TRUE(screens.launched);
        // The limit of 600 frames, ten seconds of game time, turns a round that never starts into
        // a failed check instead of an endless loop.
        for (int i = 0; i < 600 && !BattleModelBase::IsRun; ++i) {
            Step(1);
        }
        ASSERT_TRUE(BattleModelBase::IsRun);
        Battle()->KillEnemies();
        Step(120);
        ASSERT_EQ(screens.endWinner, battle::PlayerType::Player);
    }

    int Soft() { return meta->Data().GetCurrency(CurrencyType::Soft); }

    // Row 1 belongs to level 1. Several soft entries in a row add up, other rewards are skipped,
    // and at() throws for a level outside the table.
    [[nodiscard]] int RewardSoft(int level) const {
        int soft = 0;
        for (const Reward& reward : GameBalance::Battle()->PveReward.at(static_cast<std::size_t>(level)).Rewards()) {
            if (reward.Type == RewardType::Currency && reward.CurrencyType == CurrencyType::Soft) {
                soft += reward.Value;
            }
        }
        return soft;
    }

    // A missing name gives events.size(), so checking that the result is below the size means the
    // event was seen.
    [[nodiscard]] std::size_t IndexOf(std::string_view name) const {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i] == name) {
                return i;
            }
        }
        return events.size();
    }

    std::unique_ptr<GameBalance> shipped;
    RecordingScreens screens;
    int saves = 0;
    std::vector<std::string> events;

private:
    Connection _events;
};

TEST_F(BattleModeTest, AWonLevelAdvancesTheCampaignAndBringsItsRewardHomeOnce) {
    const int softBefore = Soft();
    WinLevel();
    EXPECT_TRUE(meta->HasFlag(MetaFlag::BattleMode));
    EXPECT_EQ(saves, 1);  // the switch saved before the fight
    EXPECT_EQ(screens.opened.front(), battle::UIType::Levels);
    EXPECT_EQ(meta->Data().PveLevel, 1);
    EXPECT_GE(meta->Data().GetLevelStars(1), 1);
    EXPECT_EQ(Soft(), softBefore);  // nothing is granted before the player leaves the result

    // Events from the way in are dropped, so a match below comes from the return.
    events.clear();
    Battle()->ReturnToMeta();
    EXPECT_FALSE(meta->HasFlag(MetaFlag::BattleMode));
    EXPECT_EQ(Soft(), softBefore + RewardSoft(1));
    EXPECT_EQ(saves, 2);
    EXPECT_LT(IndexOf("ReturnedFromBattle"), events.size());
    for (const auto& unit : meta->Units().All()) {
        EXPECT_FALSE(unit->HasFlag(UnitFlag::Battling));
    }
    // A quit afterwards finds nothing left to grant.
    meta->GrantUnclaimedBattleReward();
    EXPECT_EQ(Soft(), softBefore + RewardSoft(1));
}

TEST_F(BattleModeTest, TheSwitchSavesInBattleModeBeforeTheFightAndTheReturnComesBeforeTheRewardAndItsSave) {
    // What each step of the way in and back finds when it runs.
    std::vector<std::string> order;
    // The text is built when a hook runs, so it freezes the mode, the screens opened so far and
    // the soft currency at that moment.
    const auto state = [this] {
        return std::string(meta->HasFlag(MetaFlag::BattleMode) ? " in battle mode" : " in the school") +
               (screens.opened.empty() ? ", no fight" : ", fight shown") + ", soft " + std::to_string(Soft());
    };
    MetaScreens::Current().emulateLoading = [&] { order.push_back("loading" + state()); };
    // This replaces the counting hook of SetUp, so saves stays at 0 in this test.
    MetaModel::SaveGame = [&] { order.push_back("save" + state()); };
    const Connection returned = AppEventsProvider::Action().Connect([&](const EventValue& type, const EventArgs&) {
        if (type.Is(MetaEvents::ReturnedFromBattle)) {
            order.push_back("returned" + state());
        }
    });
    const int soft = Soft();
    const std::string before = std::to_string(soft);
    const std::string after = std::to_string(soft + RewardSoft(1));
    WinLevel();
    // The save comes before the loading, and both see battle mode already on, so the stored game
    // is one that is in battle mode.
    EXPECT_EQ(order, (std::vector<std::string>{"save in battle mode, no fight, soft " + before,
                                               "loading in battle mode, no fight, soft " + before}));
    order.clear();
    Battle()->ReturnToMeta();
    // The loading still sees battle mode; the event then finds the school back but the currency
    // unpaid; the save comes last and so contains the reward.
    EXPECT_EQ(order, (std::vector<std::string>{"loading in battle mode, fight shown, soft " + before,
                                               "returned in the school, fight shown, soft " + before,
                                               "save in the school, fight shown, soft " + after}));
}

TEST_F(BattleModeTest, DuringTheHardTutorialTheSwitchShowsNoFakeLoadingAndALostFightBringsNothingHome) {
    meta->SetFlag(MetaFlag::HardTutorial);
    meta->Data().PveLevel = 6;  // level 7, past easy mode: the team can fall
    int loadings = 0;
    MetaScreens::Current().emulateLoading = [&loadings] { ++loadings; };
    const int soft = Soft();
    meta->OnPressedBattle();
    ASSERT_TRUE(screens.launched);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(loadings, 0) << "the tutorial's first fight follows the school at once";
    for (int i = 0; i < 600 && !BattleModelBase::IsRun; ++i) {
        Step(1);
    }
    ASSERT_TRUE(BattleModelBase::IsRun);
    // Killing the player's side ends the round as a loss: the same route home, but no reward, no
    // stars and PveLevel still at 6.
    for (const auto& unit : Battle()->Player()->Units) {
        unit->Kill();
    }
    Step(120);
    ASSERT_EQ(screens.endWinner, battle::PlayerType::Enemy);
    Battle()->ReturnToMeta();
    EXPECT_EQ(saves, 2) << "a lost fight still saves on the way home";
    EXPECT_EQ(Soft(), soft);
    EXPECT_EQ(meta->Data().PveLevel, 6);
    EXPECT_EQ(meta->Data().GetLevelStars(7), 0);
    for (const auto& unit : meta->Units().All()) {
        EXPECT_FALSE(unit->HasFlag(UnitFlag::Battling));
    }
}

TEST_F(BattleModeTest, ALevelThatPaysAWholeStudentBringsItHomeWithItsNotice) {
    // The first level whose reward names a student.
    const auto& rows = GameBalance::Battle()->PveReward;
    std::string student;
    int level = 1;
    // The increment still runs after a find: a student in row 5 leaves level at 6 when the
    // condition stops the loop, and the decrement below brings it back to 5. Row 0 is passed over
    // because levels count from 1.
    for (; level < static_cast<int>(rows.size()) && student.empty(); ++level) {
        for (const Reward& reward : rows.at(static_cast<std::size_t>(level)).Rewards()) {
            if (reward.Type == RewardType::Unit) {
                student = reward.StrValue;
            }
        }
    }
    --level;
    ASSERT_FALSE(student.empty()) << "some level pays a student";
    // The reward may name the student with a prefix that PrototypeName doesn't carry, so it is cut
    // off before comparing.
    if (student.starts_with(Reward::UNIT_PREFIX)) {
        student.erase(0, Reward::UNIT_PREFIX.size());
    }
    const auto owns = [this, &student] {
        return std::ranges::any_of(meta->Units().All(),
                                   [&student](const auto& unit) { return unit->PrototypeName() == student; });
    };
    // A student already owned would make the later check pass without any reward.
    ASSERT_FALSE(owns());
    meta->Data().PveLevel = level - 1;
    WinLevel();
    events.clear();
    Battle()->ReturnToMeta();
    EXPECT_TRUE(owns()) << student << " of level " << level << " joins the school";
    EXPECT_TRUE(std::ranges::any_of(meta->DelayedActions(),
                                    [](const auto& action) { return action.Type == DelayedActionType::NewUnit; }))
        << "and its notice waits its turn";
    EXPECT_LT(IndexOf("ReturnedFromBattle"), events.size());
}

TEST_F(BattleModeTest, AQuitOnTheResultKeepsTheRewardAndTheReturnGrantsNothingTwice) {
    const int softBefore = Soft();
    WinLevel();
    // Granting pays and saves at once, the second save after the switch's. The return then finds
    // the reward claimed and adds nothing.
    meta->GrantUnclaimedBattleReward();
    EXPECT_EQ(Soft(), softBefore + RewardSoft(1));
    EXPECT_EQ(saves, 2);
    Battle()->ReturnToMeta();
    EXPECT_EQ(Soft(), softBefore + RewardSoft(1));
}

TEST_F(BattleModeTest, TheSameLevelTwiceFieldsItsEnemiesAtFullHealthAgain) {
    meta->Data().PveLevel = 2;  // level 3, whose enemies the first fight leaves dead
    WinLevel();
    const auto enemies = battle::BattleData::GetLevelData(3);
    ASSERT_NE(enemies, nullptr);
    Battle()->ReturnToMeta();
    // The win raised PveLevel to 3, so it is set back to meet level 3 once more.
    meta->Data().PveLevel = 2;
    // A new recorder clears launched, which would still be true from the first fight.
    screens = RecordingScreens{};
    meta->OnPressedBattle();
    ASSERT_TRUE(screens.launched);
    for (const auto& unit : Battle()->Enemy()->Units) {
        EXPECT_FLOAT_EQ(unit->MetaUnit->Health(), unit->MetaUnit->MaxHealth());
    }
    Battle()->ReturnToMeta();
}

TEST_F(BattleModeTest, PastTheLastLevelNoFightStartsAndTheSchoolComesBack) {
    meta->Data().PveLevel = 48;
    meta->Data().PveLocation = 3;
    meta->OnPressedBattle();
    EXPECT_FALSE(screens.launched);
    EXPECT_FALSE(BattleModelBase::IsRun);
    EXPECT_FALSE(meta->HasFlag(MetaFlag::BattleMode));
    EXPECT_EQ(meta->Data().PveLevel, 48);
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

TEST_F(BattleModeTest, TeamSlotsAreTheLowestFreeOnesAndOutsideTheFieldNoneIsFree) {
    // The set-up put three students on slots 0, 1 and 2.
    const auto team = battle::BattleData::Team();
    ASSERT_EQ(team.size(), 3u);
    // The list taken above still holds the removed unit, so team[1] can be put back later.
    battle::BattleData::RemoveUnit(*team[1]);
    EXPECT_EQ(battle::BattleData::Team().size(), 2u);
    // Slots 0 and 2 stay taken, which makes 1 the lowest free one.
    EXPECT_EQ(battle::BattleData::GetFreeTeamPosition(), 1);
    EXPECT_FALSE(battle::BattleData::IsFreePosition(2));
    // The field ends at slot 4: 5 and -1 lie outside it and count as not free rather than as
    // errors.
    EXPECT_FALSE(battle::BattleData::IsFreePosition(5));
    EXPECT_FALSE(battle::BattleData::IsFreePosition(-1));
    EXPECT_TRUE(battle::BattleData::IsFreePosition(4));
    EXPECT_FALSE(battle::BattleData::AddToTeam(*team[1], 2));  // taken
    EXPECT_TRUE(battle::BattleData::AddToTeam(*team[1], 4));
    EXPECT_EQ(team[1]->FieldPos, 4);
    EXPECT_EQ(battle::BattleData::GetAveragePlayerFighterSkill(), 30);
    EXPECT_GT(battle::BattleData::GetTeamPower(), 0);
}

TEST_F(BattleModeTest, ALevelRewardThatOverflowsTheStorageNamesWhatWouldBeLost) {
    EXPECT_TRUE(battle::BattleData::PlayerCanCollectLevelReward().first);
    const int cap = meta->GetResourceCap(CurrencyType::Soft, false);
    // Adding the full cap fills the storage whatever was in it, so the whole soft reward of level
    // 1 overflows, not just a part.
    meta->Data().AddCurrency(CurrencyType::Soft, cap, CurrencySource::Earned);
    const auto [fits, overflow] = battle::BattleData::PlayerCanCollectLevelReward();
    EXPECT_FALSE(fits);
    ASSERT_EQ(overflow.size(), 1u);
    EXPECT_EQ(overflow[0].CurrencyType, CurrencyType::Soft);
    EXPECT_EQ(overflow[0].Value, RewardSoft(1));
}

TEST_F(BattleModeTest, AnEmptyTeamStartsNoFightAndTheSchoolComesBack) {
    for (const auto& unit : battle::BattleData::Team()) {
        battle::BattleData::RemoveUnit(*unit);
    }
    meta->OnPressedBattle();
    EXPECT_FALSE(screens.launched);
    EXPECT_FALSE(BattleModelBase::IsRun);
    EXPECT_FALSE(meta->HasFlag(MetaFlag::BattleMode));
}

TEST_F(BattleModeTest, ATeamKnockedOutByALostFightStartsNoFightUntilOneOfItsUnitsHasHealth) {
    meta->Data().PveLevel = 2;
    WinLevel();
    Battle()->ReturnToMeta();
    // As a lost fight leaves it: every team unit at 0 health and knocked out.
    const auto team = battle::BattleData::Team();
    for (const auto& unit : team) {
        // One point more than the remaining health is taken, so the unit ends at the bottom
        // whatever it had left.
        unit->ChangeHealth(-unit->Health() - 1.0f);
        ASSERT_TRUE(unit->IsDisabled());
    }
    screens = RecordingScreens{};
    meta->OnPressedBattle();
    EXPECT_FALSE(screens.launched);
    EXPECT_FALSE(BattleModelBase::IsRun);
    EXPECT_FALSE(meta->HasFlag(MetaFlag::BattleMode)) << "the school is back";

    team[1]->ChangeHealth(5.0f);  // one unit healed a little in the school
    meta->OnPressedBattle();
    EXPECT_TRUE(screens.launched);
    Battle()->ReturnToMeta();
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

TEST_F(BattleModeTest, TheAdRefundHealsTheTeamGivesBackTheFoodPriceAndQueuesItsNotice) {
    meta->Data().PveLevel = 2;
    WinLevel();
    const auto team = battle::BattleData::Team();
    // The health is pulled down to 1 so that healing shows, and the food is read after the fight,
    // so the refund alone accounts for the difference.
    team[0]->Params[UnitParam::Health] = 1.0f;
    const int food = meta->Data().GetCurrency(CurrencyType::Food);
    Battle()->RestoreLastBattleResourcesAndUnits();
    const battle::SchoolFighter fighter(team[0]);
    EXPECT_FLOAT_EQ(fighter.Health(), fighter.MaxHealth());
    // PveLevel 2 means level 3 was fought, so row 3 holds the price to give back.
    EXPECT_EQ(meta->Data().GetCurrency(CurrencyType::Food), food + GameBalance::Battle()->PVE.at(3).Price);
    ASSERT_FALSE(meta->DelayedActions().empty());
    EXPECT_EQ(meta->DelayedActions().back().Type, DelayedActionType::RestoredAfterBattle);
    Battle()->ReturnToMeta();
}

}  // namespace
}  // namespace vh::test
