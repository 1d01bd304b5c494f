/*
 * Creates animation components the way a template does, from a registered name and text
 * attributes, and checks that the text reached the right fields. One helper does the creating and
 * attaching for each type, then a single test goes through figure, animator, emitter and shield in
 * turn and finally copies the figure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/state_hash.h"
#include "engine/figures/figure.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/shield_ripple.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/load_context.h"
#include "engine/scene/world.h"

namespace {

std::string Fixture(const std::string& path) {
    return std::string(VH_SOURCE_DIR) + "/tests/engine/fixtures/" + path;
}

// Builds the component through the registry, expects no load errors and the type T, then hands
// ownership to the node. The returned reference is to the component the node now holds.
template <typename T>
T& Create(vh::Node& node, std::string_view name, const std::vector<vh::XmlAttribute>& attributes) {
    vh::LoadContext context("template.xml");
    auto component = vh::ComponentRegistry::Create(name, attributes, context, 1);
    EXPECT_EQ(context.ErrorCount(), 0);
    EXPECT_NE(dynamic_cast<T*>(component.get()), nullptr);
    return static_cast<T&>(node.AttachComponent(std::move(component)));
}

TEST(AnimationComponents, TemplatesCreateThemByNameWithTheirAuthoredFields) {
    vh::World world;
    vh::Node& root = world.CreateRoot("Root");
    const std::string figurePath = Fixture("figures/pip.figure.xml");
    const std::string controllerPath = Fixture("animation/unit.animator.xml");
    const std::string effectPath = Fixture("particles/sparks.effect.xml");

    auto& figure = Create<vh::Figure>(
        root.CreateChild("Figure"), "Figure",
        {{"figure", figurePath, 1}, {"animation", "breathe", 1}, {"skins", "part3, part11", 1}, {"timeScale", "2", 1}});
    ASSERT_NE(figure.Data(), nullptr);
    // Nothing started this track by hand: the animation attribute alone did.
    EXPECT_EQ(figure.Track(0)->Name(), "breathe");
    EXPECT_FLOAT_EQ(figure.TimeScale(), 2.0f);
    figure.SetAttachment("hat", "hat");
    // The hat resolves to the picture of part11, the second name in the comma-separated skins, so
    // the whole list was read.
    EXPECT_EQ(figure.Pose().AttachmentOf(figure.Data()->FindSlot("hat"))->sprite, "hat_11");

    auto& animator = Create<vh::Animator>(root.CreateChild("Animator"), "Animator",
                                          {{"controller", controllerPath, 1}, {"unscaled", "true", 1}});
    EXPECT_TRUE(animator.Unscaled());
    EXPECT_TRUE(animator.HasState(vh::StateHash("Walk")));

    auto& emitter =
        Create<vh::ParticleEmitter>(root.CreateChild("Sparks"), "ParticleEmitter", {{"effect", effectPath, 1}});
    ASSERT_NE(emitter.Settings(), nullptr);
    EXPECT_FALSE(emitter.IsEmitting());  // the effect says not to play on awake

    auto& ripple = Create<vh::ShieldRipple>(root.CreateChild("Shield"), "ShieldRipple", {{"duration", "0.8", 1}});
    ripple.Show({0.0f, 0.0f, 0.0f}, 1.0f);
    // 0.4 s is half of the authored 0.8 s, so the ring has faded to 0.5. A duration that was not
    // read from the text would show up here.
    ripple.Advance(0.4f);
    EXPECT_NEAR(ripple.AlphaOf(ripple.Rings()[0]), 0.5f, 1e-6f);

    // A copy of the node tree keeps the settings and starts afresh.
    figure.Advance(0.5f);
    auto& copy = static_cast<vh::Figure&>(root.CreateChild("Copy").AttachComponent(figure.Clone()));
    // The same pointer: the copy shares the loaded figure data instead of reading the file again.
    EXPECT_EQ(copy.Data(), figure.Data());
    ASSERT_NE(copy.Track(0), nullptr);
    EXPECT_EQ(copy.Track(0)->time, 0.0);
    EXPECT_EQ(copy.Completed.Count(), 0u);
}

}  // namespace
