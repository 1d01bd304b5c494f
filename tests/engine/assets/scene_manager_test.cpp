/*
 * Follows scenes from request to landing, unloading and checking, with a real world ticked by
 * hand. Load only queues a scene: a plain one lands in the next tick, an async one in the tick
 * after that. The fixture turns the Loaded and Unloaded signals into event texts that carry the
 * frame number, so one comparison covers both order and timing. Faults in the scene files are read
 * from the captured log or from what CheckAll returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/scene_manager.h"
#include "engine/assets/template_library.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "support/engine/log_capture.h"

namespace {

class ProbePointer final : public vh::ComponentOf<ProbePointer> {
public:
    vh::Ref<vh::Node> _target;
    VH_FIELDS(ProbePointer, _target);
};
VH_REGISTER_COMPONENT(ProbePointer);

/// Notes, as it wakes, whether its scene already counts the probe's root among its roots.
class ProbeScene final : public vh::ComponentOf<ProbeScene> {
public:
    // Set only while the wake test runs. Elsewhere it is null and Awake records nothing, so scenes
    // built by other tests leave no entries. Being static, it must be cleared before the manager
    // it points to is gone.
    static inline const vh::SceneManager* scenes = nullptr;
    static inline std::vector<bool> seen;

    std::string _scene;
    VH_FIELDS(ProbeScene, _scene);

    void Awake() override {
        if (!scenes) {
            return;
        }
        const vh::Node* top = &GetNode();
        // Climbs to the topmost ancestor, so a probe on a child also asks about its root.
        while (top->Parent()) {
            top = top->Parent();
        }
        const auto roots = scenes->Roots(_scene);
        seen.push_back(std::find(roots.begin(), roots.end(), top) != roots.end());
    }
};
VH_REGISTER_COMPONENT(ProbeScene);

const std::string kFixtures = std::string(VH_SOURCE_DIR) + "/tests/engine/fixtures";

// The order of the members matters: the log capture comes first, so it is in place before anything
// else is built, and the manager comes after the world and templates it is given, so it is
// destroyed before them.
struct Scenes : ::testing::Test {
    vh::test::LogCapture log;
    vh::World world;
    vh::TemplateLibrary templates{kFixtures + "/templates/good"};
    vh::SceneManager scenes{world, templates, kFixtures + "/scenes"};
    std::vector<std::string> events;

    void SetUp() override {
        scenes.Loaded.Connect([this](const std::string& name) {
            events.push_back("loaded " + name + " in frame " + std::to_string(world.Time().frame));
        });
        scenes.Unloaded.Connect([this](const std::string& name) {
            events.push_back("unloaded " + name + " in frame " + std::to_string(world.Time().frame));
        });
    }
};

TEST_F(Scenes, APlainLoadLandsAtTheStartOfTheNextFrameThenNotifies) {
    world.Tick(1.0 / 60);  // frame 1
    scenes.Load("town");
    EXPECT_TRUE(scenes.IsPending("town"));
    EXPECT_EQ(world.FindRoot("Town"), nullptr);
    bool seenInUpdate = false;
    // Runs within frame 2's Update step, so it sees the root only if the scene landed earlier in
    // that same frame.
    world.AddSystem(vh::FrameStep::Update, [&](const vh::FrameTime&) { seenInUpdate = world.FindRoot("Town"); });
    world.Tick(1.0 / 60);  // frame 2
    EXPECT_TRUE(seenInUpdate);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded town in frame 2"}));
    ASSERT_TRUE(scenes.IsLoaded("town"));
    const auto roots = scenes.Roots("town");
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[0]->Name(), "Town");
    EXPECT_FALSE(roots[0]->ActiveSelf());                // a first root authored inactive stays so
    EXPECT_EQ(roots[1]->LocalScale(), glm::vec3(2.0f));  // built from a template
    EXPECT_EQ(roots[0]->GetComponent<ProbePointer>()->_target.Get(), roots[2]);  // across roots
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Scenes, ARootIsAmongItsScenesRootsWhenItsComponentsWake) {
    ProbeScene::scenes = &scenes;
    ProbeScene::seen.clear();
    scenes.Load("hall");
    world.Tick(1.0 / 60);
    ProbeScene::scenes = nullptr;
    EXPECT_EQ(ProbeScene::seen, (std::vector<bool>{true, true}));  // a root's own component, and a child's
    EXPECT_EQ(scenes.Roots("hall").size(), 2u);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Scenes, AsyncLoadsLandOnTheSecondFrameSideBySide) {
    // Asked for first but lands last, because the async load takes one frame more than the plain
    // one. The third tick would show a second landing of 'town' if the repeated request were not
    // merged.
    scenes.Load("map", vh::LoadMode::Async);
    scenes.Load("town");
    scenes.Load("town");  // asked twice, loaded once
    world.Tick(1.0 / 60);
    world.Tick(1.0 / 60);
    world.Tick(1.0 / 60);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded town in frame 1", "loaded map in frame 2"}));
    EXPECT_TRUE(scenes.IsLoaded("map"));
    EXPECT_TRUE(scenes.IsLoaded("town"));
    EXPECT_EQ(scenes.Roots("town").size(), 3u);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{kFixtures + "/scenes/map.xml:2: dangling reference '#Nowhere' in 'target': "
                                                    "no such node"}));
}

TEST_F(Scenes, UnloadDestroysAtFrameEndButKeepsWhatWasKept) {
    scenes.Load("town");
    world.Tick(1.0 / 60);
    // Refs turn false once their node is destroyed, so they can be tested after the unload, where
    // plain pointers would dangle.
    vh::Ref<vh::Node> town = world.FindRoot("Town");
    vh::Ref<vh::Node> music = world.FindRoot("Music");
    scenes.Keep(*music);
    scenes.Unload("town");
    EXPECT_FALSE(scenes.IsLoaded("town"));
    EXPECT_TRUE(town);  // until the end of the frame
    world.Tick(1.0 / 60);
    EXPECT_FALSE(town);
    EXPECT_TRUE(music);
    // Of the scene's three roots only the kept one is left.
    EXPECT_EQ(world.Roots().size(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded town in frame 1", "unloaded town in frame 2"}));

    // The async request comes first here but is reported second, again a frame later than the
    // plain one.
    scenes.Load("nowhere", vh::LoadMode::Async);
    scenes.Load("../etc/passwd");
    world.Tick(1.0 / 60);
    world.Tick(1.0 / 60);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"unknown scene '../etc/passwd'", "unknown scene 'nowhere'"}));
}

TEST_F(Scenes, TheContentCheckBuildsEverySceneAndNamesEachFault) {
    EXPECT_EQ(scenes.CheckAll(),
              (std::vector<std::string>{kFixtures + "/scenes/map.xml:2: dangling reference '#Nowhere' in "
                                                    "'target': no such node"}));
    EXPECT_TRUE(world.Roots().empty());
}

}  // namespace
