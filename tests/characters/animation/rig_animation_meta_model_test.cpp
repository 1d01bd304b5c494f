/*
 * Drives the animation models of school units, staff and leaders through an animator and scene
 * nodes, one frame at a time. A test changes the unit or the room, tells the model, lets frames
 * pass and then compares two things: plays, the types that got through to the animator, and
 * Clip(), what the figure shows. School units let one play through per frame and keep the latest
 * other one waiting, so the number of frames between calls is part of what is tested. The last
 * test swaps in the shipped table to check the controllers of the battle visuals.
 */
#include "school_animation_fixture.h"

#include "characters/animation/teacher_animation.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/state_hash.h"

namespace vh::characters {
namespace {

class SchoolUnitAnimation : public testing::AnimatedFigure<RigAnimationMetaModel> {
protected:
    void SetUp() override {
        AnimatedFigure::SetUp();
        // The unit is handed over after the base set-up, and tests then change it directly; the
        // model learns of a change only when a test calls it.
        model->SetUnitModel(unit);
    }
    std::shared_ptr<testing::FixtureUnit> unit = std::make_shared<testing::FixtureUnit>();
};

TEST_F(SchoolUnitAnimation, OnePlayReachesTheAnimatorPerFrameAndTheLatestWaitingOneFollows) {
    int second = 0;
    int third = 0;
    model->Play(AnimationType::Idle);
    // Idle has used up this frame, so Drag waits. Sitting then takes the waiting place together
    // with its callback, which is why the callback of Drag is never called.
    model->Play(AnimationType::Drag, [&] { ++second; });
    model->Play(AnimationType::Sitting, [&] { ++third; });
    EXPECT_EQ(plays, (std::vector{AnimationType::Idle}));
    model->CheckPostponedAnim();  // still the same frame: it waits
    EXPECT_EQ(plays.size(), 1u);

    Frames(1);
    model->CheckPostponedAnim();
    EXPECT_EQ(plays, (std::vector{AnimationType::Idle, AnimationType::Sitting}));
    model->OnStateComplete(AnimationType::Sitting);  // the callback that came with the play delivered
    EXPECT_EQ(third, 1);
    EXPECT_EQ(second, 0);
    Frames(1);
    EXPECT_EQ(Clip(), "sitting");

    // A newer play in a later frame drops an older one still waiting.
    plays.clear();
    // Idle goes through and Drag waits. In the next frame Landing is asked for before the waiting
    // play is checked, so it goes straight through and Drag is thrown away; the check one frame
    // later finds nothing to play.
    model->Play(AnimationType::Idle);
    model->Play(AnimationType::Drag);
    Frames(1);
    model->Play(AnimationType::Landing);
    Frames(1);
    model->CheckPostponedAnim();
    EXPECT_EQ(plays, (std::vector{AnimationType::Idle, AnimationType::Landing}));

    // While the offline catch-up runs every play goes through.
    plays.clear();
    // The flag is static and shared by all models of this type, so it is put back at once; left
    // on, it would lift the limit of one play per frame in later tests too.
    RigAnimationMetaModel::SkipMultipleAnimsLog = true;
    model->Play(AnimationType::Idle);
    model->Play(AnimationType::Drag);
    model->Play(AnimationType::Sitting);
    RigAnimationMetaModel::SkipMultipleAnimsLog = false;
    EXPECT_EQ(plays.size(), 3u);
}

TEST_F(SchoolUnitAnimation, AMovingUnitPlaysByItsRunningFlagAndTeam) {
    struct Case {
        bool running;
        bool assault;
        AnimationType type;
        const char* clip;
    };
    // The types and clips cross over: a running unit plays Walking, whose clip is "run", and one
    // that is not running plays Running, whose clip is "walk". Battle_run is used only by a team
    // member that is not running; the last row shows that running wins over the team.
    const Case cases[] = {
        {true, false, AnimationType::Walking, "run"},
        {false, false, AnimationType::Running, "walk"},
        {false, true, AnimationType::Battle_run, "battle_run"},
        {true, true, AnimationType::Walking, "run"},
    };
    for (const Case& c : cases) {
        plays.clear();
        // Clears the team flag left by the row before.
        unit->flags = 0;
        unit->Set(UnitFlag::Moving, true);
        unit->Set(UnitFlag::AssaultTeam, c.assault);
        // The speed is told first because the choice made for the Moving flag depends on it. The
        // speed alone adds no play, as exactly one is expected below.
        model->OnSpeedChanged(c.running);
        model->OnFlagChanged(UnitFlag::Moving, true);
        Frames(2);
        EXPECT_EQ(plays, (std::vector{c.type})) << c.clip;
        EXPECT_EQ(Clip(), c.clip);
        EXPECT_EQ(animator.GetBool("IsRunning"), c.running);
    }
}

TEST_F(SchoolUnitAnimation, IdleSitsInCraftingAndNeedsRoomsAndLeavesTheSittingFlagWithoutARoom) {
    unit->room = RoomType::CrafterTraining;
    model->IdleHandle();
    Frames(2);
    EXPECT_EQ(plays.back(), AnimationType::Sitting);
    EXPECT_EQ(Clip(), "sitting");
    EXPECT_TRUE(animator.GetBool("IsSitting"));

    unit->room = RoomType::Rest;
    model->IdleHandle();
    Frames(2);
    EXPECT_EQ(plays.back(), AnimationType::Idle);
    EXPECT_FALSE(animator.GetBool("IsSitting"));

    // Raised by hand to show that a unit without a room gets Idle while the animator's flag is
    // left as it was, unlike in the Rest room above, where it was lowered.
    animator.SetBool("IsSitting", true);
    unit->room.reset();
    model->IdleHandle();
    Frames(2);
    EXPECT_EQ(plays.back(), AnimationType::Idle);
    EXPECT_TRUE(animator.GetBool("IsSitting"));

    unit->Set(UnitFlag::AssaultTeam, true);
    model->IdleHandle();
    EXPECT_EQ(plays.back(), AnimationType::Battle_idle);
}

TEST_F(SchoolUnitAnimation, TheNextAnimationFollowsNodeThenRoomGroupThenIdle) {
    testing::LogCapture log;
    struct Case {
        std::optional<UnitNodeInfo> node;
        int32_t flags;
        AnimationType expected;
    };
    // A node's own animation comes first. Without one the group of the room decides, Needs for
    // Rest and Learning for BattleTraining, unless the unit is queueing or waiting for its
    // experience to be picked up, which gives Idle.
    const Case cases[] = {
        {UnitNodeInfo{AnimationType::Teaching, RoomType::Rest}, 0, AnimationType::Teaching},
        {UnitNodeInfo{AnimationType::None, RoomType::Rest}, 0, AnimationType::Needs},
        {UnitNodeInfo{AnimationType::None, RoomType::Rest}, static_cast<int32_t>(UnitFlag::StayingInQueue),
         AnimationType::Idle},
        {UnitNodeInfo{AnimationType::None, RoomType::BattleTraining}, 0, AnimationType::Learning},
        {UnitNodeInfo{AnimationType::None, RoomType::BattleTraining},
         static_cast<int32_t>(UnitFlag::WaitingForExpPickup), AnimationType::Idle},
    };
    for (const Case& c : cases) {
        unit->flags = c.flags;
        model->CheckForNextAnimation(c.node);
        EXPECT_EQ(plays.back(), c.expected) << EnumName(c.expected);
        // Gives each row a frame of its own; otherwise the next play would wait and plays.back()
        // would still show the row before.
        Frames(1);
    }
    EXPECT_TRUE(log.warnings.empty());

    // A node clip the figure lacks: a warning, then Idle, and the room group is not tried.
    model->CheckForNextAnimation(UnitNodeInfo{AnimationType::Eating, RoomType::Rest});
    EXPECT_EQ(plays.back(), AnimationType::Idle);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("doesn't have Eating animation, playing Idle"), std::string::npos);
    // BattleTraining is left over from the rows above. Had the room group been tried for this
    // node, the parameter would now say Rest.
    EXPECT_EQ(animator.GetInt("RoomType"), static_cast<int>(RoomType::BattleTraining));

    // Each missing clip is reported once, however many units take such a place; another missing clip is news.
    model->CheckForNextAnimation(UnitNodeInfo{AnimationType::Eating, RoomType::Rest});
    EXPECT_EQ(plays.back(), AnimationType::Idle);
    model->CheckForNextAnimation(UnitNodeInfo{AnimationType::Talking, RoomType::DiningRoom});
    EXPECT_EQ(plays.back(), AnimationType::Idle);
    // Three calls with a missing clip leave two warnings, one for Eating and one for Talking.
    ASSERT_EQ(log.warnings.size(), 2u);
    EXPECT_NE(log.warnings[1].find("doesn't have Talking animation"), std::string::npos);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SchoolUnitAnimation, AStateEnteredBeforeTheFigureHasItsRigIsEnteredOnceTheRigComes) {
    // A loading school builds a unit's view before the unit's looks give its figure a rig.
    testing::LogCapture log;
    const auto rig = FigureData::Load(testing::Fixture("rig.figure.xml"));
    // Takes away the rig that the fixture gave, so that the model has no clips to look through.
    figure.SetData(nullptr);
    unit->node = UnitNodeInfo{AnimationType::Sitting, RoomType::Rest};
    // Without a rig the clip cannot be looked up, so the call succeeds instead of falling back to
    // Idle with a warning, and the state waits in the animator.
    EXPECT_TRUE(model->CheckToPlayNodeAnimation(unit->node));  // a node's clip cannot be found missing yet
    Frames(2);
    EXPECT_EQ(Clip(), "");
    figure.SetData(rig);
    // No frame runs between setting the rig and this check, so the state is entered inside SetData
    // itself.
    EXPECT_EQ(Clip(), "sitting") << "the waiting state, entered as the rig came";
    figure.SetData(rig);
    EXPECT_EQ(Clip(), "") << "entered once: a later rig starts from its setup pose";
    EXPECT_TRUE(log.warnings.empty());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SchoolUnitAnimation, AReleasedDragShowsTheWholeLandingThenTheAnimationOfTheReleaseNode) {
    unit->node = UnitNodeInfo{AnimationType::None, RoomType::BattleTraining};
    unit->Set(UnitFlag::Dragging, true);
    model->OnFlagChanged(UnitFlag::Dragging, true);
    Frames(10);
    EXPECT_EQ(Clip(), "drag");

    unit->Set(UnitFlag::Dragging, false);
    model->OnFlagChanged(UnitFlag::Dragging, false);
    // The unit is already in another room while the landing still plays. The node must be
    // remembered at the release; reading it when the landing ends would give Needs instead of
    // Learning.
    unit->node = UnitNodeInfo{AnimationType::None, RoomType::Rest};  // moved on since the release
    int landingFrames = 0;
    std::string last;
    // Sixty frames are one second: the landing takes about 30 of them, and the learning clip of
    // 0.6 s, about 36 frames, is still showing when the loop ends.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        model->CheckPostponedAnim();
        landingFrames += Clip() == "landing" ? 1 : 0;
        last = Clip();
    }
    EXPECT_GE(landingFrames, 30);                      // 0.5 s at 60 frames a second, shown whole
    EXPECT_EQ(plays.back(), AnimationType::Learning);  // the node where the drag ended
    EXPECT_EQ(last, "learning");
    EXPECT_FALSE(animator.GetBool("GoNext"));
}

TEST_F(SchoolUnitAnimation, AFlagChangeOfAUnitWithoutARoomIsReportedAndChangesNothing) {
    testing::LogCapture log;
    unit->room.reset();
    model->OnFlagChanged(UnitFlag::Moving, true);
    EXPECT_TRUE(plays.empty());
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Unit has no Current Room!!! Moving active: true"}));
    // The team flag of a unit without a room is accepted without a report, so the error count
    // stays at one.
    model->OnFlagChanged(UnitFlag::AssaultTeam, true);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(SchoolUnitAnimation, GoNextRisesOnlyForAClipOfTheTypePlayedLastAndEveryEntrySubscribesOnce) {
    const std::size_t idle = model->CompletionSubscriptions();  // the default state's, entered at start
    model->Play(AnimationType::Learning);                       // a one-shot of 0.6 s
    Frames(1);
    EXPECT_EQ(model->CompletionSubscriptions(), idle + 1);
    model->LastPlayed = AnimationType::Idle;  // as if another type had been asked for meanwhile
    // Forty frames are about 0.67 s, enough for the clip of 0.6 s to end. Its type is no longer
    // the one in LastPlayed, so GoNext stays down, yet the subscriptions are used up all the same.
    Frames(40);
    EXPECT_FALSE(animator.GetBool("GoNext"));
    EXPECT_EQ(model->CompletionSubscriptions(), 0u);  // every subscription handled the one completion

    // A looping state entered twice before its first loop ends handles that completion twice.
    model->OnStateEnter(StateHash("Idle"));
    model->OnStateEnter(StateHash("Idle"));
    EXPECT_EQ(model->CompletionSubscriptions(), 2u);
    model->LastPlayed = AnimationType::Idle;
    Frames(61);
    EXPECT_EQ(model->CompletionSubscriptions(), 0u);
    EXPECT_TRUE(animator.GetBool("GoNext"));
}

TEST_F(SchoolUnitAnimation, APlayOnAnInactiveFigureIsDroppedButCountsAsTheFramesPlay) {
    unitNode.SetActive(false);
    int called = 0;
    // The figure is inactive, so Drag never reaches the animator, but it still uses up the frame.
    // That is why Idle, asked for next, ends up as the waiting play.
    model->Play(AnimationType::Drag, [&] { ++called; });
    model->Play(AnimationType::Idle);
    EXPECT_TRUE(plays.empty());
    EXPECT_EQ(model->PostponedAnim(), AnimationType::Idle);
}

class StaffAnimation : public testing::AnimatedFigure<RigAnimationStaffModel> {};

TEST_F(StaffAnimation, PlaysATypeOnlyWhenItIsNotTheOnePlayedLast) {
    EXPECT_TRUE(model->CheckForPlay(AnimationType::Idle));
    // The result tells whether the type was played, so a repeated request gives false and adds
    // nothing to plays.
    EXPECT_FALSE(model->CheckForPlay(AnimationType::Idle));
    EXPECT_TRUE(model->CheckForPlay(AnimationType::Teaching));
    Frames(1);
    EXPECT_EQ(Clip(), "teaching");
    EXPECT_EQ(plays, (std::vector{AnimationType::Idle, AnimationType::Teaching}));
}

/// A training room's place as the teacher sees it.
struct FixturePlace final : TeachingPlace {
    bool taken = false;
    vh::Signal<> changed;
    [[nodiscard]] bool IsTaken() const override { return taken; }
    [[nodiscard]] vh::Signal<>& StateChanged() override { return changed; }
    void Take(bool on) {
        // The state is set before the signal goes out, so a listener that calls IsTaken() while
        // handling it finds the new value.
        taken = on;
        changed();
    }
};

TEST_F(StaffAnimation, ATeacherTeachesFromTheFirstStudentTakingAPlaceUntilTheLastLeaves) {
    FixturePlace desk1, desk2;
    TeacherAnimation teacher(model);
    teacher.SetRoom({&desk1, &desk2});
    EXPECT_EQ(plays, (std::vector{AnimationType::Idle}));

    // The first student starts the teaching and the second changes nothing. When desk1 empties,
    // desk2 is still taken and the teaching goes on; only the last one leaving brings back Idle.
    desk1.Take(true);
    desk2.Take(true);
    Frames(1);
    EXPECT_EQ(Clip(), "teaching");
    desk1.Take(false);
    EXPECT_EQ(plays, (std::vector{AnimationType::Idle, AnimationType::Teaching}));
    desk2.Take(false);
    Frames(1);
    EXPECT_EQ(Clip(), "idle");
    EXPECT_EQ(plays, (std::vector{AnimationType::Idle, AnimationType::Teaching, AnimationType::Idle}));

    // A room taken anew drops the old places.
    FixturePlace desk3;
    teacher.SetRoom({&desk3});
    // If the teacher still listened to desk1, this would start the teaching although desk3 is
    // empty.
    desk1.Take(true);
    EXPECT_EQ(plays.back(), AnimationType::Idle);
    desk3.Take(true);
    EXPECT_EQ(plays.back(), AnimationType::Teaching);
}

class LeaderAnimation : public testing::AnimatedFigure<LeaderRigAnimationModel> {};

TEST_F(LeaderAnimation, FacesLeftUnmirroredAndEveryOtherWayMirroredAndScalesBossesApart) {
    for (Direction direction : {Direction::Left, Direction::Right, Direction::Up, Direction::Down, Direction::None}) {
        model->SetCurrentDirection(direction);
        // Mirroring is a scale of -1 on the x axis of the unit's node; None is treated like the
        // other directions that are not Left.
        EXPECT_EQ(unitNode.LocalScale().x, direction == Direction::Left ? 1.0f : -1.0f) << EnumName(direction);
    }
    // Case matters for this name: "Boss_2" takes the factor as given, 2, while "boss_2" is
    // enlarged six times as well, 2 × 6 = 12. The z scale is zero in both.
    model->RigView()->UpdateScale(2.0f, "Boss_2");
    EXPECT_EQ(figureNode.LocalScale(), glm::vec3(2.0f, 2.0f, 0.0f));
    model->RigView()->UpdateScale(2.0f, "boss_2");
    EXPECT_EQ(figureNode.LocalScale(), glm::vec3(12.0f, 12.0f, 0.0f));

    model->PlayAnimation(AnimationType::Teaching);
    Frames(1);
    EXPECT_EQ(Clip(), "teaching");
}

}  // namespace
}  // namespace vh::characters

namespace vh::characters {
namespace {

class BattleVisualControllers : public testing::AnimatedFigure<LeaderRigAnimationModel> {};

// Each battle visual has its own controller on the shipped figures, found by name whatever its case; a visual
// without one takes the Default controller.
TEST_F(BattleVisualControllers, AVisualTakesItsOwnControllerIgnoringCaseElseTheDefaultOne) {
    const auto shipped = AnimationInfoObject::Load(std::string(VH_SOURCE_DIR) + "/assets/figures/animation_info.xml");
    ASSERT_NE(shipped, nullptr);
    // The model has to hold the shipped table before the view is asked for a controller, so that
    // both sides of the comparisons below use the same objects.
    model->AnimationsInfo = shipped;
    // Finds the row by its exact name and gives null when there is none. The pointer belongs to
    // the shipped table and is valid only while that is alive.
    const auto controllerOf = [&](std::string_view visual) -> const AnimatorController* {
        for (const AnimationVisualPair& pair : shipped->VisualAnimationDataPairs) {
            if (EnumName(pair.Visual) == visual) {
                return pair.AnimatorController.get();
            }
        }
        return nullptr;
    };
    for (std::string_view visual : {"Default", "Boss_1", "Boss_2", "Boss_3", "Monster"}) {
        ASSERT_NE(controllerOf(visual), nullptr) << visual;
    }
    // Player looks idle as fighters; the monster and the bosses idle as plain figures.
    EXPECT_NE(controllerOf("Monster"), controllerOf("Default"));
    const auto defaultStateOf = [](const AnimatorController* controller) {
        return controller->States()[static_cast<std::size_t>(controller->DefaultState())].name;
    };
    EXPECT_EQ(defaultStateOf(controllerOf("Default")), "Battle_idle");
    EXPECT_EQ(defaultStateOf(controllerOf("Monster")), "Idle");

    testing::LogCapture log;
    model->RigView()->SetAnimationController("monster");
    EXPECT_EQ(animator.Controller(), controllerOf("Monster"));
    model->RigView()->SetAnimationController("BOSS_2");
    EXPECT_EQ(animator.Controller(), controllerOf("Boss_2"));
    // A visual without a controller of its own falls back to Default, and the log must stay free
    // of errors.
    model->RigView()->SetAnimationController("Hero_Torch");
    EXPECT_EQ(animator.Controller(), controllerOf("Default"));
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace vh::characters
