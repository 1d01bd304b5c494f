#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "engine/animation/animation_step.h"
#include "base/logging/log.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/shield_ripple.h"
#include "engine/scene/world.h"

namespace {

std::shared_ptr<const vh::EmitterSettings> Sparks() {
    const auto settings =
        vh::EmitterSettings::Load(std::string(VH_SOURCE_DIR) + "/tests/engine/fixtures/particles/sparks.effect.xml");
    EXPECT_NE(settings, nullptr);
    return settings;
}

std::shared_ptr<const vh::EmitterSettings> Settings(const std::string& text) {
    const auto settings = vh::EmitterSettings::ParseText(text, "inline.effect.xml");
    EXPECT_NE(settings, nullptr);
    return settings;
}

class Particles : public ::testing::Test {
protected:
    void SetUp() override {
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
    EXPECT_EQ(emitter.ParticleCount(), 10u);  // the burst at 0; the rate owes a third of one
    Frames(29);                               // 0.5 s: ten more from the rate
    EXPECT_EQ(emitter.ParticleCount(), 20u);
    Frames(10);  // the burst's half-second lives are over; the rate's last half second remains
    EXPECT_NEAR(static_cast<double>(emitter.ParticleCount()), 10.0, 1.0);
    const auto* pool = emitter.Pool().data();

    emitter.SetEmissionRate(600.0f);  // far more than the pool holds
    Frames(30);
    EXPECT_EQ(emitter.ParticleCount(), 50u);
    EXPECT_EQ(emitter.Pool().size(), 50u);
    EXPECT_EQ(emitter.Pool().data(), pool);

    emitter.Stop();
    EXPECT_TRUE(emitter.IsAlive());  // the living ones play out
    Frames(31);
    EXPECT_FALSE(emitter.IsAlive());

    emitter.SetEmissionRate(0.0f);
    emitter.Play();
    Frames(61);  // looping: the burst at 0 comes again at 1 s
    EXPECT_EQ(emitter.ParticleCount(), 10u);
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
        fresh.GetNode().DestroyImmediate();
    }
}

TEST_F(Particles, ShapesAimAndPlaceParticlesAndGravityPullsThemExactly) {
    emitter.SetSettings(Settings(R"(<Emitter rate="0" maxParticles="200" lifetime="10" speed="2" shape="Cone"
        radius="0.5" angle="30" gravity="0 -10" playOnAwake="false"><Burst t="0" count="200"/></Emitter>)"));
    node.SetLocalPosition({1.0f, 2.0f, 3.0f});
    emitter.Play();
    emitter.Advance(0.0f);
    const float limit = std::cos(glm::radians(30.0f)) - 1e-5f;
    for (const vh::Particle& p : emitter.Pool()) {
        EXPECT_GE(glm::normalize(p.velocity).y, limit);
        EXPECT_LE(std::abs(p.position.x - 1.0f), 0.5f + 1e-6f);
    }
    const vh::Particle before = emitter.Pool()[0];
    emitter.Advance(0.3f);
    emitter.Advance(0.2f);
    const vh::Particle& after = emitter.Pool()[0];
    EXPECT_NEAR(after.position.y, before.position.y + before.velocity.y * 0.5f - 0.5f * 10.0f * 0.25f, 1e-4f);

    emitter.SetSettings(Settings(R"(<Emitter rate="0" maxParticles="100" lifetime="1" speed="1" shape="Circle"
        radius="1" playOnAwake="false"><Burst t="0" count="100"/></Emitter>)"));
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

TEST(EmitterSettings, OverLifeCurvesAndFaultsWithFileAndLine) {
    const auto sparks = Sparks();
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
    EXPECT_EQ(lines[1].rfind("bad.effect.xml:1: 'shape' is not one of", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("bad.effect.xml:3: a curve key", 0), 0u) << lines[2];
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
    EXPECT_NEAR(ripple.WidthOf(ripple.Rings()[0]), 2.0f * 0.75f, 1e-4f);
    EXPECT_NEAR(ripple.AlphaOf(ripple.Rings()[0]), 0.5f, 1e-4f);
    EXPECT_EQ(ripple.Rings()[0].center, glm::vec3(1.0f, 2.0f, 0.5f));
    for (int i = 0; i < 13; ++i) {
        world.Tick(1.0f / 60);
    }
    EXPECT_TRUE(ripple.Rings().empty());
}

}  // namespace
