/*
 * Puts an animation model of the test's choice into a private scene: a unit node with a real
 * Animator and RigAnimationView, and a child node with a Figure. SetUp loads the controller and
 * figure data before it binds and initialises the view, then runs one frame. From there a test
 * moves time with Frames and reads the outcome from Clip or from plays. FixtureUnit is set by hand
 * and is not tied to the fixture by itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "../log_capture.h"
#include "characters/animation/animation_info_object.h"
#include "characters/animation/rig_animation_meta_model.h"
#include "characters/animation/rig_animation_view.h"
#include "engine/animation/animation_step.h"
#include "engine/animation/animator.h"
#include "engine/figures/figure.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace vh::characters::testing {

/// A unit as the school would show it to its animation model.
struct FixtureUnit final : AnimatedUnit {
    int32_t flags = 0;
    std::optional<RoomType> room = RoomType::Rest;
    std::optional<UnitNodeInfo> node;

    [[nodiscard]] bool HasFlag(UnitFlag flag) const override { return (flags & static_cast<int32_t>(flag)) != 0; }
    [[nodiscard]] std::optional<RoomType> CurrentRoomType() const override { return room; }
    [[nodiscard]] std::optional<UnitNodeInfo> CurrentNodeInfo() const override { return node; }
    [[nodiscard]] std::string ViewName() const override { return "Unit"; }
    void Set(UnitFlag flag, bool on) {
        // Touches only the given bits: with flags 5, switching off a flag of value 4 leaves 1, and
        // switching it on again gives 5.
        flags = on ? (flags | static_cast<int32_t>(flag)) : (flags & ~static_cast<int32_t>(flag));
    }
};

/// A unit's figure with a real animator and skeleton, run at fixed 1/60 s frames.
template <typename Model>
class AnimatedFigure : public ::testing::Test {
protected:
    void SetUp() override {
        AnimationStep::Install(world);
        animator.SetController(AnimatorController::Load(Fixture("unit.animator.xml")));
        figure.SetData(FigureData::Load(Fixture("rig.figure.xml")));
        RigAnimationView& view = model->InitView(unitNode);
        view.SetModel(model);
        view.Init();
        // Connected after Init, so plays holds what the model fires from the first frame on, and
        // nothing raised during Init.
        played = model->PlayAnim.Connect([this](AnimationType type) { plays.push_back(type); });
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Tick(1.0 / 60.0);
        }
    }
    [[nodiscard]] std::string Clip() const {
        const FigureTrack* track = figure.Track(0);
        return track != nullptr && track->animation != nullptr ? track->Name() : std::string();
    }

    // Members are built in this order and destroyed in reverse: world must precede the references
    // into it, info precedes the model that takes it, and played goes first, before the vector its
    // handler writes to.
    std::shared_ptr<AnimationInfoObject> info = AnimationInfoObject::Load(Fixture("animation_info.xml"));
    World world;
    Node& unitNode = world.CreateRoot("Unit");
    Animator& animator = unitNode.AddComponent<Animator>();
    Node& figureNode = unitNode.CreateChild("Figure");
    Figure& figure = figureNode.AddComponent<Figure>();
    std::shared_ptr<Model> model = std::make_shared<Model>(info);
    std::vector<AnimationType> plays;
    ScopedConnection played;
};

}  // namespace vh::characters::testing
