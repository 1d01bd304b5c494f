/*
 * Checks particle emitters, their settings files and shield ripples against closed formulas and
 * exact counts. Emitters get settings from a fixture file or inline text, are started with Play,
 * and then move either by world ticks or by direct Advance calls, after which the tests read the
 * particle pools or the drawn vertices. Emission draws on a shared random stream, reseeded before
 * each emitter test so that runs repeat. The settings tests collect logged errors through a
 * temporary sink and compare their prefixes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "base/logging/log.h"
#include "engine/animation/animation_step.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/shield_ripple.h"
#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace {

std::shared_ptr<const vh::EmitterSettings> Sparks() {
    const auto settings =
        vh::EmitterSettings::Load(std::string(VH_SOURCE_DIR) + "/tests/engine/fixtures/particles/sparks.effect.xml");
    EXPECT_NE(settings, nullptr);
    return settings;
}

// Lets a test state its emitter next to the numbers it expects. A failed parse is recorded but the
// null is still returned, since a function with a result cannot use a fatal assertion.
std::shared_ptr<const vh::EmitterSettings> Settings(const std::string& text) {
    const auto settings = vh::EmitterSettings::ParseText(text, "inline.effect.xml");
    EXPECT_NE(settings, nullptr);
    return settings;
}

class Particles : public ::testing::Test {
protected:
    void SetUp() override {
        // The stream is shared by emitters, so it is reset here to keep a test's particles
        // independent of which tests ran before.
        vh::EffectRandom::Reseed(11);
        vh::AnimationStep::Install(world);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Tick(1.0f / 60);
        }
    }
    vh::World world;
    vh::Node& node = world.CreateRoot("Effect");
    vh::ParticleEmitter& emitter = node.AddComponent<vh::ParticleEmitter>();
};

TEST_F(Particles, BurstsAndRateEmitIntoAPoolThatNeverGrows) {
    emitter.SetSettings(Sparks());
    EXPECT_FALSE(emitter.IsAlive());  // not played on awake
    emitter.Play();
    Frames(1);
    // The rate of 20 a second gives 20 / 60, a third of a particle, in one frame; the fraction is
    // carried over, not dropped.
    EXPECT_EQ(emitter.ParticleCount(), 10u);  // the burst at 0; the rate owes a third of one
    Frames(29);                               // 0.5 s: ten more from the rate
    EXPECT_EQ(emitter.ParticleCount(), 20u);
    Frames(10);  // the burst's half-second lives are over; the rate's last half second remains
    EXPECT_NEAR(static_cast<double>(emitter.ParticleCount()), 10.0, 1.0);
    // Remembered so that the check below can tell a pool that kept its storage from one that was
    // reallocated at the same size.
    const auto* pool = emitter.Pool().data();

    emitter.SetEmissionRate(600.0f);  // far more than the pool holds
    // Half a second at 600 a second asks for 300 particles, but the count stops at the 50 slots of
    // the pool.
    Frames(30);
    EXPECT_EQ(emitter.ParticleCount(), 50u);
    EXPECT_EQ(emitter.Pool().size(), 50u);
    EXPECT_EQ(emitter.Pool().data(), pool);

    emitter.Stop();
    EXPECT_TRUE(emitter.IsAlive());  // the living ones play out
    // 31 frames are just longer than the half-second life, so the last particle born before Stop
    // has died by then.
    Frames(31);
    EXPECT_FALSE(emitter.IsAlive());

    // Without a rate, the counts that follow come from bursts alone.
    emitter.SetEmissionRate(0.0f);
    emitter.Play();
    Frames(61);  // looping: the burst at 0 comes again at 1 s
    EXPECT_EQ(emitter.ParticleCount(), 10u);
    // Rewinding makes the burst at 0 due again on the next tick, and its ten particles join the
    // ten still alive.
    emitter.SetTime(0.0f);
    Frames(1);
    EXPECT_EQ(emitter.ParticleCount(), 20u);
    emitter.Clear();
    EXPECT_EQ(emitter.ParticleCount(), 0u);
}

TEST_F(Particles, TheEffectsStreamIsTheirOwnAndRepeatsWithItsSeed) {
    emitter.SetSettings(Sparks());
    std::vector<glm::vec3> first;
    for (int run = 0; run < 2; ++run) {
        vh::EffectRandom::Reseed(99);
        vh::ParticleEmitter& fresh = world.CreateRoot("Run").AddComponent<vh::ParticleEmitter>();
        fresh.SetSettings(Sparks());
        // Each run seeds the C library generator differently, so an emitter drawing from it would
        // give different positions in the two runs.
        std::srand(run + 1);  // the rest of the program drawing numbers changes nothing
        (void)std::rand();
        fresh.Play();
        Frames(10);
        std::vector<glm::vec3> positions;
        for (const vh::Particle& particle : fresh.Pool()) {
            if (particle.alive) {
                positions.push_back(particle.position);
            }
        }
        ASSERT_FALSE(positions.empty());
        if (run == 0) {
            first = positions;
        } else {
            EXPECT_EQ(positions, first);
        }
        // The emitter goes at once, or it would still be ticking in the second run and taking
        // numbers from the same reseeded stream.
        fresh.GetNode().DestroyImmediate();
    }
}

TEST_F(Particles, ShapesAimAndPlaceParticlesAndGravityPullsThemExactly) {
    emitter.SetSettings(Settings(R"(<Emitter rate="0" maxParticles="200" lifetime="10" speed="2" shape="Cone"
        radius="0.5" angle="30" gravity="0 -10" playOnAwake="false"><Burst t="0" count="200"/></Emitter>)"));
    node.SetLocalPosition({1.0f, 2.0f, 3.0f});
    emitter.Play();
    // A step of zero length fires the burst at t = 0 without moving anything, so the particles can
    // be checked exactly as they were born.
    emitter.Advance(0.0f);
    // The cone opens around +y, so a unit direction within 30 degrees of it has a y of at least
    // cos 30, about 0.866; the small allowance covers rounding.
    const float limit = std::cos(glm::radians(30.0f)) - 1e-5f;
    for (const vh::Particle& p : emitter.Pool()) {
        EXPECT_GE(glm::normalize(p.velocity).y, limit);
        EXPECT_LE(std::abs(p.position.x - 1.0f), 0.5f + 1e-6f);
    }
    // A copy, because the pool is updated in place and a reference would show the later values.
    const vh::Particle before = emitter.Pool()[0];
    emitter.Advance(0.3f);
    emitter.Advance(0.2f);
    const vh::Particle& after = emitter.Pool()[0];
    // Over 0.5 s gravity must add exactly -0.5 * 10 * 0.25 = -1.25. Updating the velocity first
    // and then the position in steps of 0.3 and 0.2 would give -1.9, so this catches a
    // step-dependent integration.
    EXPECT_NEAR(after.position.y, before.position.y + before.velocity.y * 0.5f - 0.5f * 10.0f * 0.25f, 1e-4f);

    emitter.SetSettings(Settings(R"(<Emitter rate="0" maxParticles="100" lifetime="1" speed="1" shape="Circle"
        radius="1" playOnAwake="false"><Burst t="0" count="100"/></Emitter>)"));
    // Overrides the radius of 1 from the settings and has to come before Play, since it decides
    // where the burst is born.
    emitter.SetShapeRadius(0.25f);
    emitter.Play();
    emitter.Advance(0.0f);
    for (const vh::Particle& p : emitter.Pool()) {
        const glm::vec3 offset = p.position - glm::vec3(1.0f, 2.0f, 3.0f);
        EXPECT_LE(glm::length(offset), 0.25f + 1e-5f);
        EXPECT_NEAR(p.velocity.z, 0.0f, 1e-6f);  // outwards in the plane
        EXPECT_NEAR(glm::length(p.velocity), 1.0f, 1e-5f);
    }
}

TEST_F(Particles, ALayerStartsLateFromItsOffsetAlongItsTurnedShapeAndKeepsTheEffectGoing) {
    emitter.SetSettings(Settings(R"(<Emitter duration="1" loop="false" rate="0" maxParticles="5" lifetime="10"
        speed="0" playOnAwake="false"><Burst t="0" count="5"/>
      <Layer duration="1" loop="false" delay="0.5" rate="0" maxParticles="4" lifetime="10" speed="3" shape="Cone"
          radius="0" angle="0" direction="-90" offset="2 1"><Burst t="0" count="4"/></Layer>
    </Emitter>)"));
    node.SetLocalPosition({1.0f, 0.0f, 0.0f});
    // The root emitter counts as layer 0, so the nested element is reached through LayerPool(1).
    ASSERT_EQ(emitter.LayerCount(), 2u);
    EXPECT_FLOAT_EQ(emitter.Duration(), 1.0f);
    emitter.Play();
    // 29 frames are 0.483 s, just short of the delay; the two that follow reach 0.517 s and let
    // the layer's burst out, 5 + 4 = 9.
    Frames(29);
    EXPECT_EQ(emitter.ParticleCount(), 5u);  // the layer waits out its half second
    Frames(2);
    EXPECT_EQ(emitter.ParticleCount(), 9u);
    for (const vh::Particle& p : emitter.LayerPool(1)) {
        // Turned a quarter to the right, the cone's +y points along +x; born at the node plus the offset.
        EXPECT_NEAR(p.velocity.x, 3.0f, 1e-5f);
        EXPECT_NEAR(p.velocity.y, 0.0f, 1e-5f);
        EXPECT_NEAR(p.position.y, 1.0f, 1e-5f);
        // Born at x = 1 for the node plus 2 for the offset, then carried along at speed 3 for its
        // own age, not for the effect's.
        EXPECT_NEAR(p.position.x, 3.0f + 3.0f * p.age, 1e-4f);
    }
    Frames(40);  // 1.2 s: the root has stopped, the late layer still emits
    EXPECT_TRUE(emitter.IsEmitting());
    // 96 frames make 1.6 s, past the layer's end at 0.5 + 1 = 1.5 s. Its particles still live, so
    // this tests emission and not life.
    Frames(25);
    EXPECT_FALSE(emitter.IsEmitting());
}

TEST_F(Particles, DragEasesTowardsGravityExactlyAndLocalParticlesRideAScaledNode) {
    const std::string dragged = R"(<Emitter rate="0" maxParticles="1" lifetime="10" speed="4" shape="Cone" radius="0"
        angle="0" gravity="0 -10" drag="2" playOnAwake="false"><Burst t="0" count="1"/></Emitter>)";
    emitter.SetSettings(Settings(dragged));
    emitter.Play();
    emitter.Advance(0.0f);
    emitter.Advance(0.3f);
    emitter.Advance(0.2f);
    // v(t) = g/k + (v0 - g/k) e^(-kt), whatever the steps.
    const float expected = -5.0f + 9.0f * std::exp(-1.0f);
    EXPECT_NEAR(emitter.Pool()[0].velocity.y, expected, 1e-4f);
    const float y = emitter.Pool()[0].position.y;
    auto& once = world.CreateRoot("Once").AddComponent<vh::ParticleEmitter>();
    once.SetSettings(Settings(dragged));
    once.Play();
    once.Advance(0.0f);
    // The same half second in one step must end where the steps of 0.3 and 0.2 ended.
    once.Advance(0.5f);
    EXPECT_NEAR(once.Pool()[0].position.y, y, 1e-4f);
    // The velocity formula integrated over 0.5 s: -5 * 0.5 plus 9 / 2 * (1 - e^-1), about 0.34.
    EXPECT_NEAR(y, -2.5f + 4.5f * (1.0f - std::exp(-1.0f)), 1e-4f);

    // A local orbiting particle keeps to its circle round the offset and is drawn where the node is now, at its
    // scale; a world one born at twice the scale is twice as large and fast.
    emitter.SetSettings(Settings(R"(<Emitter rate="0" maxParticles="1" lifetime="10" speed="0" size="0.5" shape="Ring"
        radius="1" offset="0 2" local="true" orbit="90" followScale="true" playOnAwake="false">
      <Burst t="0" count="1"/>
      <Layer rate="0" maxParticles="1" lifetime="10" speed="3" size="0.5"><Burst t="0" count="1"/></Layer>
    </Emitter>)"));
    node.SetLocalScale({2.0f, 2.0f, 2.0f});
    emitter.Play();
    emitter.Advance(0.0f);
    const glm::vec3 born = emitter.Pool()[0].position;
    // A local particle's pool position is in the node's space, so the ring's radius reads 1 here
    // although the node is scaled by 2.
    EXPECT_NEAR(glm::length(born - glm::vec3(0.0f, 2.0f, 0.0f)), 1.0f, 1e-5f);
    // A world particle has no node to scale it later, so the factor 2 is applied at birth: size
    // 0.5 becomes 1 and speed 3 becomes 6.
    EXPECT_NEAR(emitter.LayerPool(1)[0].size, 1.0f, 1e-6f);
    EXPECT_NEAR(glm::length(emitter.LayerPool(1)[0].velocity), 6.0f, 1e-4f);
    emitter.Advance(1.0f);
    const glm::vec3 around = emitter.Pool()[0].position - glm::vec3(0.0f, 2.0f, 0.0f);
    const glm::vec3 bornAround = born - glm::vec3(0.0f, 2.0f, 0.0f);
    // Two directions a quarter turn apart have a dot product of zero, which is what 90 degrees a
    // second gives after one second.
    EXPECT_NEAR(glm::dot(around, bornAround), 0.0f, 1e-4f);  // a quarter turn in a second
    EXPECT_NEAR(glm::length(around), 1.0f, 1e-4f);

    vh::CameraView camera;
    vh::DrawList list;
    list.SetCamera(&camera);
    // Averages the first quad's four corners after clearing the list, so that repeated calls do
    // not pick up vertices from an earlier draw.
    const auto centre = [&] {
        list.Clear();
        emitter.Draw(list);
        glm::vec2 sum{0.0f};
        for (std::size_t i = 0; i < 4; ++i) {
            sum += glm::vec2(list.Vertices()[i].position);
        }
        return sum * 0.25f;
    };
    const glm::vec2 before = centre();
    // Nothing advances between the two draws, so the shift can only come from placing local
    // particles by the node's transform at draw time.
    node.SetLocalPosition({1.0f, 0.0f, 0.0f});
    const glm::vec2 after = centre();
    EXPECT_GT(after.x, before.x);  // the local particle came along
    EXPECT_NEAR(after.y, before.y, 1e-3f);
}

TEST_F(Particles, AQuadStretchedByItsAspectTurnsAlongItsMotion) {
    emitter.SetSettings(Settings(R"(<Emitter rate="0" maxParticles="1" lifetime="10" speed="2" shape="Cone" radius="0"
        angle="0" size="0.5" aspect="4" align="true" playOnAwake="false"><Burst t="0" count="1"/></Emitter>)"));
    emitter.Play();
    emitter.Advance(0.1f);
    vh::CameraView camera;
    vh::DrawList list;
    list.SetCamera(&camera);
    emitter.Draw(list);
    ASSERT_EQ(list.Vertices().size(), 4u);
    // Moving up the screen, the long side (bottom left to bottom right before turning) stands upright.
    const glm::vec2 along = glm::vec2(list.Vertices()[1].position) - glm::vec2(list.Vertices()[0].position);
    const glm::vec2 across = glm::vec2(list.Vertices()[3].position) - glm::vec2(list.Vertices()[0].position);
    // Comparing the sides as a ratio gives the aspect of 4 whatever scale the camera applies to
    // the quad.
    EXPECT_NEAR(glm::length(along) / glm::length(across), 4.0f, 1e-3f);
    EXPECT_NEAR(along.x, 0.0f, 1e-3f);
}

TEST(EmitterSettings, OverLifeCurvesAndFaultsWithFileAndLine) {
    const auto sparks = Sparks();
    // Easing with flat ends gives 3 * 0.25^2 - 2 * 0.25^3 = 0.15625 at a quarter of the way, and 1
    // - 0.15625 = 0.84375. A straight line would give 0.75.
    EXPECT_FLOAT_EQ(sparks->SizeFactorAt(0.25f), 0.84375f);  // the curve's flat ends ease in and out
    EXPECT_NEAR(sparks->ColorAt(0.5f).g, 0.5f, 1e-6f);
    EXPECT_NEAR(sparks->ColorAt(0.5f).r, 1.0f, 1e-6f);
    EXPECT_EQ(sparks->blend, vh::BlendMode::Additive);

    std::vector<std::string> lines;
    const int sink = vh::Log::AddSink([&](vh::LogLevel level, std::string_view line) {
        if (level == vh::LogLevel::Error) {
            lines.emplace_back(line);
        }
    });
    const auto settings = vh::EmitterSettings::ParseText(R"(<Emitter rate="5"
    shape="Square" glow="1">
  <SizeOverLife curve="0 1 2"/>
</Emitter>)",
                                                         "bad.effect.xml");
    vh::Log::RemoveSink(sink);
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->rate, 5.0f);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("bad.effect.xml:1: unknown key 'glow'", 0), 0u) << lines[0];
    // The attribute stands on the second line of the text, but its fault carries the line where
    // its element begins.
    EXPECT_EQ(lines[1].rfind("bad.effect.xml:1: 'shape' is not one of", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("bad.effect.xml:3: a curve key", 0), 0u) << lines[2];
}

TEST(EmitterSettings, ALayerNamesWhatOnlyTheRootOrALocalLayerMayHold) {
    std::vector<std::string> lines;
    const int sink = vh::Log::AddSink([&](vh::LogLevel level, std::string_view line) {
        if (level == vh::LogLevel::Error) {
            lines.emplace_back(line);
        }
    });
    const auto settings = vh::EmitterSettings::ParseText(R"(<Emitter shape="Ring">
  <Layer followScale="true"/>
  <Layer orbit="90"><Layer/></Layer>
</Emitter>)",
                                                         "layers.effect.xml");
    vh::Log::RemoveSink(sink);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->shape, vh::EmitterShape::Ring);
    // Both layers are kept although each has a fault; the errors concern the misplaced key or
    // child, not the whole layer.
    EXPECT_EQ(settings->layers.size(), 2u);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("layers.effect.xml:2: 'followScale' belongs on the <Emitter>", 0), 0u) << lines[0];
    // The nested layer and the orbit are faults on the same line, and the nested element is
    // reported first, so the expected order matters here.
    EXPECT_EQ(lines[1].rfind("layers.effect.xml:3: unknown", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("layers.effect.xml:3: 'orbit' and 'squash'", 0), 0u) << lines[2];
}

TEST(ShieldRipples, ARingGrowsAtItsPointFadesAndGoes) {
    vh::World world;
    vh::AnimationStep::Install(world);
    auto& ripple = world.CreateRoot("Shield").AddComponent<vh::ShieldRipple>();
    ripple.Show({1.0f, 2.0f, 0.5f}, 2.0f);
    for (int i = 0; i < 12; ++i) {
        world.Tick(1.0f / 60);  // 0.2 s of the default 0.4
    }
    ASSERT_EQ(ripple.Rings().size(), 1u);
    // Halfway through its life the ring is already at 1.5 of the 2.0 asked for while its alpha is
    // at half, so width and fade follow different curves.
    EXPECT_NEAR(ripple.WidthOf(ripple.Rings()[0]), 2.0f * 0.75f, 1e-4f);
    EXPECT_NEAR(ripple.AlphaOf(ripple.Rings()[0]), 0.5f, 1e-4f);
    EXPECT_EQ(ripple.Rings()[0].center, glm::vec3(1.0f, 2.0f, 0.5f));
    // With these, 25 ticks make about 0.417 s, just past the 0.4 s life, and the ring must be
    // removed from the list, not merely invisible.
    for (int i = 0; i < 13; ++i) {
        world.Tick(1.0f / 60);
    }
    EXPECT_TRUE(ripple.Rings().empty());
}

}  // namespace
