/*
 * Builds small node trees and checks when component hooks run, when destroyed nodes go, what
 * lookups by class find and how transforms pass down. Probe components log each hook under their
 * label into the vector behind gCalls, which the fixture points at its own member before every
 * test. On an active node Awake and OnEnable run as the component is added, while Start and Update
 * wait for a Tick and destroyed nodes leave at the end of one, so the tests tick between an action
 * and its check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/scene/node_copy.h"
#include "engine/scene/world.h"

namespace {

// Global because Awake already logs inside AddComponent, before a test holds the component and
// could hand it a vector.
std::vector<std::string>* gCalls = nullptr;

class Probe : public vh::ComponentOf<Probe> {
public:
    static constexpr std::string_view kTypeName = "Probe";
    // Read when a hook runs: a label set on the result of AddComponent misses the Awake and
    // OnEnable of an active node, which log as "probe", and shows from Start on.
    std::string label = "probe";
    bool throwInUpdate = false;
    bool deactivateInAwake = false;

    void Awake() override {
        gCalls->push_back(label + ".Awake");
        if (deactivateInAwake) {
            GetNode().SetActive(false);
        }
    }
    void Start() override { gCalls->push_back(label + ".Start"); }
    void OnEnable() override { gCalls->push_back(label + ".OnEnable"); }
    void OnDisable() override { gCalls->push_back(label + ".OnDisable"); }
    void OnDestroy() override { gCalls->push_back(label + ".OnDestroy"); }
    void Update(const vh::FrameTime&) override {
        gCalls->push_back(label + ".Update");
        if (throwInUpdate) {
            throw std::runtime_error("boom");
        }
    }
};

class SpecialProbe final : public vh::ComponentOf<SpecialProbe, Probe> {
public:
    static constexpr std::string_view kTypeName = "SpecialProbe";
};

// The shapes of class a lookup meets: an abstract base that declares its identity, a subclass that declares none,
// a plain interface, and a component whose Component part is not its first base.
class Shape : public vh::ComponentKind<Shape> {
public:
    virtual int Corners() const = 0;
};
class Square : public vh::ComponentOf<Square, Shape> {
public:
    static constexpr std::string_view kTypeName = "Square";
    int Corners() const override { return 4; }
};
class PlainSquare final : public Square {};  // no identity of its own
class Named {
public:
    virtual ~Named() = default;
    int id = 7;
};
class Tagged final : public Named, public vh::ComponentOf<Tagged> {
public:
    static constexpr std::string_view kTypeName = "Tagged";
};

class SceneTree : public ::testing::Test {
protected:
    void SetUp() override { gCalls = &calls; }
    // Declared before the world, so it is destroyed after it, and a hook that runs while the world
    // is torn down still has a vector to write to.
    std::vector<std::string> calls;
    vh::World world;
};

TEST_F(SceneTree, HooksRunInFrameOrderAndDestructionWaitsForFrameEnd) {
    vh::Node& root = world.CreateRoot("Root");
    auto& probe = root.CreateChild("A").AddComponent<Probe>();
    EXPECT_EQ(calls, (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
    world.Tick(1.0f / 60);
    EXPECT_EQ(calls.back(), "probe.Update");
    EXPECT_EQ(calls[2], "probe.Start");

    vh::Ref<vh::Node> a = root.FindChild("A");
    vh::Ref<Probe> ref = &probe;
    // Destroy takes the node out of FindChild at once, but the object and the references to it
    // hold until the next Tick ends.
    a->Destroy();
    EXPECT_TRUE(ref);  // still alive until the end of the frame
    EXPECT_EQ(root.FindChild("A"), nullptr);
    world.Tick(1.0f / 60);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(a);
    EXPECT_EQ(calls.back(), "probe.OnDestroy");
    EXPECT_EQ(world.NodeCount(), 1u);
}

TEST_F(SceneTree, ACopyOfATemplateFromAnotherWorldLivesAndDiesInTheWorldItIsPlacedIn) {
    // Templates are built in a world of their own; their copies in the game must be the game's to destroy.
    vh::World templates;
    vh::Node& original = templates.CreateRoot("Template");
    original.CreateChild("Part").AddComponent<Probe>().label = "part";
    vh::Node& root = world.CreateRoot("Root");
    // The parent decides the world: the copy and its children belong to the root's world, not to
    // the original's.
    vh::Node& copy = vh::Instantiate(original, &root);
    EXPECT_EQ(&copy.GetWorld(), &world);
    EXPECT_EQ(&copy.FindChild("Part")->GetWorld(), &world);

    vh::Ref<vh::Node> placed = &copy;
    copy.Destroy();
    // Only the game's world ticks here, so a copy left with the templates' world would not be
    // carried out and its reference would still hold.
    world.Tick(1.0f / 60);
    EXPECT_FALSE(placed) << "the game's frame end carries it out";
    EXPECT_EQ(root.Children().size(), 0u);
    EXPECT_EQ(templates.NodeCount(), 2u) << "the template is untouched";
}

TEST_F(SceneTree, AThrowingHookCostsOneCallAndTheFrameGoesOn) {
    vh::Node& root = world.CreateRoot("Root");
    root.AddComponent<Probe>().throwInUpdate = true;
    root.CreateChild("B").AddComponent<Probe>().label = "b";
    world.Tick(0.1f);
    world.Tick(0.1f);
    // One failure for each of the two frames: a component that throws is called again in the next
    // frame, and its child is still updated in both.
    EXPECT_EQ(world.CaughtFailures(), 2u);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "b.Update"), 2);
}

// One that only runs late, and one with no frame hook at all (most components: pictures, data).
class LateProbe final : public vh::ComponentOf<LateProbe> {
public:
    static constexpr std::string_view kTypeName = "LateProbe";
    void LateUpdate(const vh::FrameTime&) override { gCalls->push_back("late.LateUpdate"); }
};
class Quiet final : public vh::ComponentOf<Quiet> {
public:
    static constexpr std::string_view kTypeName = "Quiet";
};

TEST_F(SceneTree, AComponentWithoutAHookLeavesTheHookListsAndEveryOverrideKeepsBeingCalled) {
    vh::Node& root = world.CreateRoot("Root");
    root.AddComponent<Quiet>();
    root.CreateChild("Late").AddComponent<LateProbe>();
    root.CreateChild("Special").AddComponent<SpecialProbe>().label = "special";  // its Update is its base's
    for (int frame = 0; frame < 3; ++frame) {
        world.Tick(1.0f / 60);
    }
    // A node added after the lists were trimmed is found again, and a trimmed one stays out.
    root.CreateChild("New").AddComponent<Probe>().label = "new";
    world.Tick(1.0f / 60);
    world.Tick(1.0f / 60);
    // Three frames before the new node and two after it make 5; the new probe sees only the last
    // two.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "special.Update"), 5);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "late.LateUpdate"), 5);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "new.Update"), 2);
    // Every probe got its label before its first Tick, so no update may appear under the default
    // name.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "probe.Update"), 0);
}

TEST_F(SceneTree, PoolPrefillRunsAwakeOnceThroughActivation) {
    vh::Node& root = world.CreateRoot("Pool");
    vh::Node& item = root.CreateChild("Item");
    // Switched off before the component is added, so that Awake is held back until the activation
    // below.
    item.SetActive(false);
    auto& probe = item.AddComponent<Probe>();
    probe.deactivateInAwake = true;
    EXPECT_TRUE(calls.empty());  // inactive: no hooks yet
    // Awake runs inside this call and switches the node off again, so OnEnable is skipped and the
    // node is already inactive when the call returns.
    item.SetActive(true);
    EXPECT_FALSE(item.ActiveSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"probe.Awake"}));
    probe.deactivateInAwake = false;
    item.SetActive(true);
    EXPECT_EQ(calls.back(), "probe.OnEnable");
}

TEST_F(SceneTree, ComponentsByExactClassOrSubclassInactiveIncluded) {
    vh::Node& root = world.CreateRoot("Root");
    vh::Node& hidden = root.CreateChild("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<SpecialProbe>();
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Probe>(true), nullptr);
    // Asking the node itself finds a component even while the node is inactive; only the search
    // through children needs the flag.
    EXPECT_NE(hidden.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(hidden.GetExactComponent<Probe>(), nullptr);
    EXPECT_NE(hidden.GetExactComponent<SpecialProbe>(), nullptr);
    EXPECT_EQ(world.Find("Root/Hidden"), &hidden);
    EXPECT_EQ(hidden.Path(), "Root/Hidden");
}

TEST_F(SceneTree, LookupsByClassIdentityMatchBasesSubclassesAndInterfaces) {
    vh::Node& root = world.CreateRoot("Root");
    vh::Node& plain = root.CreateChild("Plain");
    auto& plainSquare = plain.AddComponent<PlainSquare>();
    vh::Node& tagged = root.CreateChild("Tagged");
    // Added ahead of Tagged, so that the lookup for vh::Component below has two matches and must
    // return the first.
    tagged.AddComponent<Probe>();
    auto& tag = tagged.AddComponent<Tagged>();

    EXPECT_EQ(plain.GetComponent<Shape>(), &plainSquare);
    EXPECT_EQ(plain.GetComponent<Square>(), &plainSquare);
    EXPECT_EQ(plain.GetComponent<PlainSquare>(), &plainSquare);
    EXPECT_EQ(plain.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(plain.GetComponent<Named>(), nullptr);
    EXPECT_EQ(plain.GetComponent<Shape>()->Corners(), 4);

    EXPECT_EQ(tagged.GetComponent<Tagged>(), &tag);  // the pointer is adjusted past the first base
    EXPECT_EQ(tagged.GetComponent<Named>(), &tag);
    EXPECT_EQ(tagged.GetComponent<Named>()->id, 7);
    EXPECT_EQ(tagged.GetComponent<Shape>(), nullptr);
    EXPECT_EQ(tagged.GetComponent<vh::Component>(), tagged.Components().front().get());

    EXPECT_EQ(root.GetComponentsInChildren<Shape>(), std::vector<Shape*>{&plainSquare});
    EXPECT_EQ(root.GetComponentsInChildren<Probe>().size(), 1u);
}

TEST_F(SceneTree, ReparentingKeepsWorldPlacementAndZeroScaleNeedsNoInverse) {
    vh::Node& a = world.CreateRoot("A");
    a.SetLocalPosition({10, 0, 0});
    a.SetLocalScale({2, 2, 0});  // a flattened parent, as figures use
    a.SetLocalEulerAngles({0, 0, 90});
    vh::Node& b = world.CreateRoot("B");
    b.SetLocalPosition({10, 4, 3});
    // Keeping the world placement means solving for the local one: the offset from A is (0, 4, 3),
    // turned back by 90 degrees it is (4, 0, 3), and divided by the scale it gives x = 2. Dividing
    // z by its zero scale would give infinity, so that axis is set to 0 instead.
    b.SetParent(&a, true);
    EXPECT_NEAR(b.WorldPosition().x, 10, 1e-4);
    EXPECT_NEAR(b.WorldPosition().y, 4, 1e-4);
    EXPECT_NEAR(b.LocalPosition().x, 2, 1e-4);  // (4 / 2) along the rotated x axis
    EXPECT_EQ(b.LocalPosition().z, 0.0f);       // the zero-scale axis collapses
    vh::Node& c = a.CreateChild("C");
    c.SetLocalPosition({1, 0, 5});
    // (1, 0, 5) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved to (10, 2, 0).
    EXPECT_NEAR(c.WorldPosition().y, 2, 1e-4);
    EXPECT_NEAR(c.WorldPosition().z, 0, 1e-6);
}

TEST_F(SceneTree, EveryMoveAboveANodeReachesItWhateverWasReadBetween) {
    vh::Node& root = world.CreateRoot("Root");
    vh::Node& middle = root.CreateChild("Middle");
    vh::Node& leaf = middle.CreateChild("Leaf");
    middle.SetLocalPosition({0, 10, 0});
    leaf.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(leaf.WorldPosition(), glm::vec3(0, 10, 1));

    // The middle is read after its move and the leaf is not: the root's move must still reach the leaf.
    const uint64_t before = leaf.TransformVersion();
    middle.SetLocalPosition({0, 20, 0});
    EXPECT_EQ(middle.WorldPosition(), glm::vec3(0, 20, 0));
    root.SetLocalPosition({5, 0, 0});
    // A second move with no read in between, so the leaf must end at the last x, 7, and not at 5.
    root.SetLocalPosition({7, 0, 0});
    EXPECT_EQ(leaf.WorldPosition(), glm::vec3(7, 20, 1));
    EXPECT_GT(leaf.TransformVersion(), before);

    // Moved under another parent, the leaf counts as changed and follows its new parent.
    vh::Node& other = world.CreateRoot("Other");
    other.SetLocalPosition({0, 0, 100});
    EXPECT_EQ(other.WorldPosition(), glm::vec3(0, 0, 100));
    // Taken after the other root has moved and been read, so only the change of parent can raise
    // the version.
    const uint64_t placed = leaf.TransformVersion();
    leaf.SetParent(&other, false);
    EXPECT_GT(leaf.TransformVersion(), placed);
    // The local (0, 0, 1) is kept and added to the new parent's (0, 0, 100); nothing of the old
    // parents' (7, 20, 0) remains.
    EXPECT_EQ(leaf.WorldPosition(), glm::vec3(0, 0, 101));
}

}  // namespace
