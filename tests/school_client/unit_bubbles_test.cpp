/*
 * Checks when the bubbles over a student appear, give way to each other and go. The functions of
 * UnitBubbleScreens are replaced by a recorder, so no widgets are needed: a flag changes on the
 * unit or the school, the unit's bubble components call the screens, and the recorder notes a
 * showing under a new token. Most checks read the recorder right after the flag change, without an
 * update between. The progress tests add a student at work in a training room, seen in the close
 * view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "balance/units/unit_prototype.h"
#include "presentation/input/game_input.h"
#include "school_client/building/building_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/bubbles/bubble_component.h"
#include "school_client/units/bubbles/progress_bubble_component.h"
#include "school_client/units/bubbles/unit_bubble_screens.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_client_fixture.h"
#include "school_model/meta/game_data.h"

namespace vh {
namespace {

/// Stands in for the screens' container: it hands out showings and remembers what each one shows.
struct FakeBubbles {
    // A hidden showing stays in the map with shown set to false, so a test can still read its
    // values or press it later.
    struct Showing {
        std::string kind;  // "emotion", "skill", "pointer" or "progress"
        const MetaUnitModel* unit = nullptr;
        UnitParam param = UnitParam::None;
        float duration = 0.0f;
        std::string text;
        UnitBubbleScreens::Click click;
        bool shown = true;
    };

    FakeBubbles() {
        UnitBubbleScreens& screens = UnitBubbleScreens::Current();
        screens.showEmotion = [this](MetaUnitModel& unit, Emotion, float duration, UnitBubbleScreens::Click click) {
            // The values follow the order of the fields in Showing; shown is left out and keeps
            // its default of true.
            return Add({"emotion", &unit, UnitParam::None, duration, {}, std::move(click)});
        };
        screens.showSkill = [this](MetaUnitModel& unit, UnitParam param, UnitParam, bool, float duration,
                                   UnitBubbleScreens::Click click) {
            return Add({"skill", &unit, param, duration, {}, std::move(click)});
        };
        screens.showPointer = [this](MetaUnitModel& unit, bool, UnitBubbleScreens::Click click) {
            // This call brings no duration, so a negative one is noted, the same sign an emotion
            // has when it waits for a tap.
            return Add({"pointer", &unit, UnitParam::None, -1.0f, {}, std::move(click)});
        };
        // Looks through the showings instead of keeping a count, so an arrow that a test hides by
        // writing to its record is noticed too.
        screens.hasPointer = [this] {
            for (const auto& [token, showing] : showings) {
                if (showing.shown && showing.kind == "pointer") {
                    return true;
                }
            }
            return false;
        };
        screens.showProgress = [this](MetaUnitModel& unit) {
            return Add({"progress", &unit, UnitParam::None, -1.0f, {}, {}});
        };
        screens.setProgressText = [this](BubbleToken token, const std::string& text) { showings[token].text = text; };
        screens.setProgressLeftTime = [this](BubbleToken token, float seconds) {
            // The cast drops the fraction: 75.0 becomes "75", and 74.9 would become "74".
            showings[token].text = std::to_string(static_cast<int>(seconds));
        };
        screens.hide = [this](BubbleToken token) { showings[token].shown = false; };
        // The lookup comes first because operator[] would add an entry for an unknown token, and a
        // new Showing counts as shown.
        screens.isShown = [this](BubbleToken token) { return showings.contains(token) && showings[token].shown; };
    }

    // The counter goes up before it is used, so the first token already differs from NO_BUBBLE, no
    // token is given twice, and last names the newest showing.
    BubbleToken Add(Showing showing) {
        showings[++last] = std::move(showing);
        return last;
    }
    /// The kinds of the showings on screen for a unit.
    [[nodiscard]] std::vector<std::string> ShownFor(const MetaUnitModel& unit) const {
        std::vector<std::string> kinds;
        for (const auto& [token, showing] : showings) {
            if (showing.shown && showing.unit == &unit) {
                kinds.push_back(showing.kind);
            }
        }
        // Sorted by name, so a test can list the kinds without knowing which was shown first:
        // "progress" comes before "skill".
        std::ranges::sort(kinds);
        return kinds;
    }

    std::map<BubbleToken, Showing> showings;
    BubbleToken last = NO_BUBBLE;
};

using Kinds = std::vector<std::string>;

class UnitBubbles : public test::SchoolClientTest {
protected:
    void SetUp() override {
        StartSchool();
        // The tutorial is over for these tests; the one that needs its rules sets HardTutorial
        // itself.
        meta->Data().SetFlag(GameData::Flag::TutorialFinished);
    }
    void TearDown() override { GameInput::Reset(); }

    /// A new student standing inside a room.
    std::shared_ptr<MetaUnitModel> Student() {
        const UnitPrototype* prototype = UnitPrototype::Get("dana");
        EXPECT_NE(prototype, nullptr);
        auto unit = std::dynamic_pointer_cast<MetaUnitModel>(meta->Units().SpawnUnit(*prototype));
        // Depth 0 counts as inside a room. The first test moves its unit to z = 4 to have it
        // outside.
        unit->SetPosition({0.0f, 0.0f, 0.0f});
        return unit;
    }
    static BubbleComponent& Bubble(MetaUnitModel& unit) { return *unit.Get<BubbleComponent>(); }

    // Built after the base class has reset the client state and before SetUp runs, so the recorder
    // is in place when the school starts.
    FakeBubbles bubbles;
};

TEST_F(UnitBubbles, AnEmotionShowsInsideRoomsAndBattleModeHidesItUntilItEnds) {
    const auto unit = Student();
    unit->SetFlag(UnitFlag::ShowingEmotion);
    EXPECT_EQ(bubbles.ShownFor(*unit), Kinds{"emotion"});
    EXPECT_EQ(Bubble(*unit).CurrentType, UnitBubbleType::Emotion);
    EXPECT_LT(bubbles.showings[bubbles.last].duration, 0.0f);  // it waits for a tap

    meta->SetFlag(MetaFlag::BattleMode);
    EXPECT_TRUE(bubbles.ShownFor(*unit).empty());
    unit->ClearFlag(UnitFlag::ShowingEmotion);
    unit->SetFlag(UnitFlag::ShowingEmotion);  // counts as cleared in battle mode
    EXPECT_TRUE(bubbles.ShownFor(*unit).empty());
    // The flag outlives the bubble. It was set during the battle and showed nothing, so the end of
    // the battle has to bring the emotion up.
    meta->ClearFlag(MetaFlag::BattleMode);
    EXPECT_EQ(bubbles.ShownFor(*unit), Kinds{"emotion"});

    // While the halls are shown only units out of rooms show bubbles.
    meta->SetFlag(MetaFlag::ShowingHalls);
    EXPECT_FALSE(Bubble(*unit).CanShowBubble(UnitBubbleType::Profession));
    unit->SetPosition({0.0f, 0.0f, 4.0f});
    EXPECT_TRUE(Bubble(*unit).CanShowBubble(UnitBubbleType::Profession));
}

TEST_F(UnitBubbles, ATrainedSkillWaitingForPickupShowsEvenInTheHardTutorial) {
    const auto unit = Student();
    meta->SetFlag(MetaFlag::HardTutorial);
    unit->SetFlag(UnitFlag::WaitingForExpPickup);
    EXPECT_EQ(bubbles.ShownFor(*unit), Kinds{"skill"});
    // The bubble must name the skill the unit itself trains, taken from its balance, not a fixed
    // one.
    EXPECT_EQ(bubbles.showings[bubbles.last].param, unit->CachedBalance.TrainingSkill);
    EXPECT_EQ(Bubble(*unit).CurrentType, UnitBubbleType::Profession);
    // No emotion in the tutorial, nor over a skill waiting to be picked up.
    unit->SetFlag(UnitFlag::ShowingEmotion);
    EXPECT_EQ(bubbles.ShownFor(*unit), Kinds{"skill"});
}

TEST_F(UnitBubbles, OnlyOneArrowIsShownAtATimeAndOneThatHidItselfIsForgotten) {
    const auto first = Student();
    const auto second = Student();
    // Both units now want an arrow. The first asks first and gets it; the second finds hasPointer
    // true and goes without.
    first->SetFlag(UnitFlag::WaitingForDestiny);
    second->SetFlag(UnitFlag::WaitingForDestiny);
    EXPECT_EQ(bubbles.ShownFor(*first), Kinds{"pointer"});
    EXPECT_TRUE(bubbles.ShownFor(*second).empty());

    // The arrow hides itself; its old holder forgets it and never hides what the showing's widget shows next.
    const BubbleToken arrow = Bubble(*first).Bubble();
    bubbles.showings[arrow].shown = false;
    // With the first arrow marked hidden, hasPointer is false again and the second unit can take
    // its turn.
    EXPECT_TRUE(Bubble(*second).ShowPointer());
    const BubbleToken secondArrow = Bubble(*second).Bubble();
    EXPECT_FALSE(Bubble(*first).HasBubble());
    // Ending the first unit's wait would normally hide its bubble. It no longer holds one, so the
    // arrow of the second unit has to stay.
    first->ClearFlag(UnitFlag::WaitingForDestiny);
    EXPECT_TRUE(bubbles.showings[secondArrow].shown);
}

TEST_F(UnitBubbles, AProfessionBubbleStaysOnlyInARoomThatTrainsItsSkill) {
    const auto unit = Student();
    const auto training = std::dynamic_pointer_cast<RoomModel>(
        meta->Building().BuildRoom(RoomType::BattleTraining, 1, 8, RoomSize::Small, 1, false));
    const auto mine = std::dynamic_pointer_cast<RoomModel>(
        meta->Building().BuildRoom(RoomType::GoldMine, 2, 8, RoomSize::Small, 1, false));
    unit->SetFlag(UnitFlag::WaitingForExpPickup);
    // PlacedInRoom is one signal for all units, raised here by hand without moving anyone. Each
    // bubble component hears every placement and has to check that the unit is its own.
    MetaUnitModel::PlacedInRoom()(*unit, training.get());
    EXPECT_EQ(bubbles.ShownFor(*unit), Kinds{"skill"});
    MetaUnitModel::PlacedInRoom()(*Student(), mine.get());  // another unit's placement is not this one's
    EXPECT_EQ(bubbles.ShownFor(*unit), Kinds{"skill"});
    MetaUnitModel::PlacedInRoom()(*unit, mine.get());
    EXPECT_TRUE(bubbles.ShownFor(*unit).empty());
    EXPECT_EQ(Bubble(*unit).CurrentType, UnitBubbleType::None);
}

TEST_F(UnitBubbles, FlagsThatEndABubble) {
    // The flag named by shownBy brings the bubble up; changing flag to the value in set has to end
    // it.
    struct Case {
        UnitFlag shownBy;
        UnitFlag flag;
        bool set;
    };
    const Case cases[] = {
        {UnitFlag::ShowingEmotion, UnitFlag::IsVisible, false},
        {UnitFlag::ShowingEmotion, UnitFlag::InPortal, true},
        {UnitFlag::ShowingEmotion, UnitFlag::ShowingEmotion, false},
        {UnitFlag::ShowingEmotion, UnitFlag::Hidden, false},  // back from a mission
        {UnitFlag::WaitingForExpPickup, UnitFlag::WaitingForExpPickup, false},
    };
    for (const Case& c : cases) {
        // A new student for each row, so flags of an earlier row cannot hide the bubble.
        const auto unit = Student();
        // A flag that is to be cleared has to be set first, or clearing it would change nothing.
        // In the Hidden row the unit gets Hidden, then ShowingEmotion, has one bubble, and loses
        // it when Hidden goes.
        if (!c.set) {
            unit->SetFlag(c.flag);
        }
        unit->SetFlag(c.shownBy);
        ASSERT_EQ(bubbles.ShownFor(*unit).size(), 1u) << EnumName(c.flag);
        unit->UpdateFlag(c.flag, c.set);
        EXPECT_TRUE(bubbles.ShownFor(*unit).empty()) << EnumName(c.flag);
    }
}

TEST_F(UnitBubbles, PressingAnEmotionCollectsItWithoutTappingWhatLiesUnder) {
    const auto unit = Student();
    unit->SetFlag(UnitFlag::ShowingEmotion);
    // The reference stays good through the click: hiding changes the entry but does not remove it
    // from the map.
    const FakeBubbles::Showing& showing = bubbles.showings[bubbles.last];
    showing.click();
    EXPECT_TRUE(GameInput::SkipTap);
    EXPECT_FALSE(unit->HasFlag(UnitFlag::ShowingEmotion));
    EXPECT_TRUE(bubbles.ShownFor(*unit).empty());
    EXPECT_EQ(Bubble(*unit).CurrentType, UnitBubbleType::None);
}

TEST_F(UnitBubbles, AUnitRemovedFromTheSchoolIgnoresAPressOnItsOldBubble) {
    auto unit = Student();
    unit->SetFlag(UnitFlag::ShowingEmotion);
    // A copy of the click, held as a widget might hold it after the unit has left.
    const UnitBubbleScreens::Click click = bubbles.showings[bubbles.last].click;
    meta->Units().RemoveUnit(*unit);
    // The test's own pointer would keep the unit and its components alive after the school let go
    // of it.
    unit.reset();
    click();  // the component is gone with its unit: nothing runs
    // A press that reaches its component sets SkipTap, as in the test above, so false shows that
    // nothing ran.
    EXPECT_FALSE(GameInput::SkipTap);
}

// Adds a student with a job in a training room and 75 seconds left. No progress shows yet: each
// test starts it by setting DoingEnvironmentAction.
class ProgressBubbles : public UnitBubbles {
protected:
    void SetUp() override {
        // Comes first, because the room and the student below need a started school.
        UnitBubbles::SetUp();
        room = std::dynamic_pointer_cast<RoomModel>(
            meta->Building().BuildRoom(RoomType::BattleTraining, 1, 8, RoomSize::Small, 1, false));
        unit = Student();
        unit->SetJobRoomAndPlace(room, 0);
        unit->SetCurrentRoom(room);
        unit->Params[UnitParam::LeftTrainingTime] = 75.0f;
        meta->SetFlag(MetaFlag::CloseView);
    }
    [[nodiscard]] Kinds Shown() const { return bubbles.ShownFor(*unit); }
    [[nodiscard]] std::string Text() {
        // Asks the component for its current token, so the text is that of the bubble it holds
        // now, even after it took a new one.
        return bubbles.showings[unit->Get<ProgressBubbleComponent>()->ProgressBubble()].text;
    }

    std::shared_ptr<RoomModel> room;
    std::shared_ptr<MetaUnitModel> unit;
};

TEST_F(ProgressBubbles, AWorkingUnitShowsItsTimeLeftOnlyInTheCloseViewOutsideBattleAndHalls) {
    ASSERT_NE(unit->CachedBalance.TrainingSkill, UnitParam::None);
    unit->SetFlag(UnitFlag::DoingEnvironmentAction);
    EXPECT_EQ(Shown(), Kinds{"progress"});
    EXPECT_EQ(Text(), "75");
    unit->Params[UnitParam::LeftTrainingTime] = 74.0f;
    // The new time reaches the bubble with the next update. The step of 0.5 is not taken off here:
    // 74 - 0.5 would be cut to "73", but the text has to be "74".
    unit->Get<ProgressBubbleComponent>()->Update(0.5f);
    EXPECT_EQ(Text(), "74");

    for (const MetaFlag flag : {MetaFlag::BattleMode, MetaFlag::ShowingHalls}) {
        meta->SetFlag(flag);
        EXPECT_TRUE(Shown().empty()) << EnumName(flag);
        // Each flag is cleared before the next is set, so each has to hide the bubble alone and
        // give it back when it goes.
        meta->ClearFlag(flag);
        EXPECT_EQ(Shown(), Kinds{"progress"}) << EnumName(flag);
    }
    meta->ClearFlag(MetaFlag::CloseView);
    EXPECT_TRUE(Shown().empty());
    // The close view is back on, so at the last check only RestoringNeed can be what hides the
    // bubble.
    meta->SetFlag(MetaFlag::CloseView);
    unit->SetFlag(UnitFlag::RestoringNeed);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ProgressBubbles, AFinishedOrCappedUnitShowsAWordInsteadOfTheTime) {
    unit->SetFlag(UnitFlag::DoingEnvironmentAction);
    unit->SetFlag(UnitFlag::LevelCapReached);
    EXPECT_EQ(Text(), "maximum");
    // LevelCapReached is still set, so "ready" has to win over "maximum".
    unit->SetFlag(UnitFlag::WaitingForExpPickup);
    EXPECT_EQ(Text(), "ready");
    unit->Update(1.0f);  // the word stays
    EXPECT_EQ(Text(), "ready");
    // The extra parentheses are for the macro, which would take the comma between the braces as
    // the start of another argument.
    EXPECT_EQ(Shown(), (Kinds{"progress", "skill"}));  // the trained skill waits over its head as well
    // A bubble the reset took back is taken again.
    bubbles.showings[unit->Get<ProgressBubbleComponent>()->ProgressBubble()].shown = false;
    // The component still holds the old token. It has to see that this one is no longer shown and
    // ask for a new bubble.
    unit->Get<ProgressBubbleComponent>()->UpdateProgressBubbleState();
    EXPECT_EQ(Shown(), (Kinds{"progress", "skill"}));
    // End takes back only the progress bubble; the skill belongs to the other component and stays.
    unit->Get<ProgressBubbleComponent>()->End();
    EXPECT_EQ(Shown(), Kinds{"skill"});
}

}  // namespace
}  // namespace vh
