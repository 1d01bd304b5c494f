/*
 * Pins down the lookup and lifetime rules of the static model registry, of the components attached
 * to a model, and of the child models of a game-play model. Lookup differs by container: the
 * registry's Get accepts derived types, while its Has and the component and child lookups compare
 * exact types. Components log their calls into a shared vector, which makes the order of start,
 * update and end visible. The registry is static, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

struct Base : ModelBase {};
struct Derived : Base {
    explicit Derived(int id = 0) : id(id) { ++constructed; }
    int id;
    // Being static, the count carries over from one test to the next, so tests must compare it
    // with an earlier reading.
    static inline int constructed = 0;
};
struct Other : ModelBase {};

class ModelsTest : public ::testing::Test {
protected:
    void TearDown() override { ResetStaticState(); }
    test::LogCapture log;
};

TEST_F(ModelsTest, GetIsAnIsATestOverSlotsAndHasAnExactOne) {
    auto first = Models::Add(std::make_shared<Derived>(1));
    // Naming Base lets a second Derived object in, because the duplicate check goes by the type
    // named in the call and not by the object's own type.
    auto second = Models::Add<Base>(std::make_shared<Derived>(2));
    auto third = Models::Add<Other>();
    EXPECT_EQ(Models::Get<Base>(), first);
    EXPECT_TRUE(Models::Has<Derived>());
    EXPECT_TRUE(Models::Has<Base>());
    // Each model derives from ModelBase, yet none was registered under that name, so Has says no
    // where Get would accept a derived type.
    EXPECT_FALSE(Models::Has<ModelBase>());

    // The first slot is freed, and the next model takes it: it is found first.
    EXPECT_EQ(Models::Remove<Derived>(first), first);
    EXPECT_EQ(Models::Remove<Derived>(first), nullptr);
    EXPECT_EQ(Models::Get<Base>(), second);
    auto fourth = Models::Add(std::make_shared<Derived>(4));
    EXPECT_EQ(Models::Get<Derived>()->id, 4);
    // The order follows the slots, not the time of adding: the fourth model sits in the slot that
    // the first one left.
    EXPECT_EQ(Models::All(), (std::vector<std::shared_ptr<ModelBase>>{fourth, second, third}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ModelsTest, ASecondModelOfATypeIsRefusedUnlessOverwritten) {
    auto first = Models::Add<Derived>();
    const int before = Derived::constructed;
    EXPECT_EQ(Models::Add<Derived>(), nullptr);
    EXPECT_EQ(Derived::constructed, before + 1);  // constructed all the same
    EXPECT_EQ(Models::Get<Derived>(), first);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "[Error]: Model of type vh::(anonymous namespace)::Derived is already added to Models");

    auto replacement = std::make_shared<Derived>(9);
    // Passing true replaces the registered model of that type and returns the new one; without it
    // the call would return null as above.
    EXPECT_EQ(Models::Add(replacement, true), replacement);
    EXPECT_EQ(Models::Get<Derived>(), replacement);
    EXPECT_EQ(Models::AddIfNotExists<Derived>(), replacement);
    const auto other0 = Models::AddIfNotExists(std::make_shared<Other>());
    // The argument is dropped in favour of the model already there, so callers must go on with the
    // returned pointer, not with the one they passed in.
    EXPECT_EQ(Models::AddIfNotExists(std::make_shared<Other>()), other0);

    auto other = std::make_shared<Derived>(5);
    EXPECT_EQ(Models::Remove<Derived>(other), other);  // the argument comes back, the registered one goes
    EXPECT_FALSE(Models::Has<Derived>());
}

struct Gear : ComponentBase {
    using ComponentBase::ComponentBase;
    void Start() override { log->push_back(name + " start"); }
    void Update(float) override { log->push_back(name + " update"); }
    void End() override { log->push_back(name + " end"); }
    // The gear does not own the vector. It stays null until MakeGear sets it, and the three hooks
    // dereference it unchecked, so a gear must be built through MakeGear and the vector must
    // outlive its calls.
    std::vector<std::string>* log = nullptr;
    std::string name;
};
struct SpecialGear : Gear {
    using Gear::Gear;
};
// The extra base marks the component as one that a game-play model updates even when it is told to
// leave its components out.
struct SteadyGear final : Gear, IAlwaysUpdatedComponent {
    using Gear::Gear;
};

template <typename T>
std::shared_ptr<T> MakeGear(ModelBase& model, std::vector<std::string>& log, std::string name) {
    auto gear = std::make_shared<T>(model);
    gear->log = &log;
    gear->name = std::move(name);
    return gear;
}

TEST_F(ModelsTest, ComponentsMatchByExactTypeAndRunInOrder) {
    std::vector<std::string> calls;
    ModelBase model;
    auto special = model.AddComponent(MakeGear<SpecialGear>(model, calls, "special"));
    EXPECT_EQ(model.Get<Gear>(), nullptr);
    EXPECT_EQ(model.Get<SpecialGear>(), special);
    auto refused = MakeGear<SpecialGear>(model, calls, "refused");
    // Unlike the model registry, a refused component is handed back, not null. The return value
    // therefore does not tell whether it was added; the unchanged size and the logged error do.
    EXPECT_EQ(model.AddComponent(refused), refused);
    EXPECT_EQ(model.Components.size(), 1u);
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u);
    // Adding in bulk does not apply the duplicate check: both plain gears are kept although they
    // share one type.
    model.AddComponents({MakeGear<Gear>(model, calls, "plain"), MakeGear<Gear>(model, calls, "plain2")});
    EXPECT_EQ(model.Components.size(), 3u);
    EXPECT_EQ(special->Model().Get(), &model);

    model.Start();
    model.Update(0.1f);
    // Removing a single component does not call its End, so "special end" is missing from the list
    // below, whereas RemoveAllComponents ends each remaining gear before dropping it.
    EXPECT_EQ(model.RemoveComponent<SpecialGear>(), special);
    model.RemoveAllComponents();
    EXPECT_TRUE(model.Components.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"special start", "plain start", "plain2 start", "special update",
                                               "plain update", "plain2 update", "plain end", "plain2 end"}));
}

struct Adder : Gear {
    using Gear::Gear;
    void Start() override {
        Gear::Start();
        if (Model()->Components.size() < 3) {
            // This writes to the list directly, while StartComponents is still walking it. The
            // walk must therefore look at the current size at each step; a size or iterator taken
            // beforehand would miss the new gear or could become invalid.
            Model()->Components.push_back(MakeGear<Gear>(*Model(), *log, "late"));
        }
    }
};

TEST_F(ModelsTest, AComponentAddedDuringAPassIsStartedInIt) {
    std::vector<std::string> calls;
    ModelBase model;
    model.AddComponent(MakeGear<Adder>(model, calls, "adder"));
    model.StartComponents();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder start", "late start"}));
}

struct Child : GamePlayModelBase, IClearable {
    void Update(float deltaTime, bool updateComponents) override {
        ++updates;
        GamePlayModelBase::Update(deltaTime, updateComponents);
    }
    void Clear() override { ++clears; }
    int updates = 0;
    int clears = 0;
};

TEST_F(ModelsTest, GamePlayModelsUpdateTheirSteadyGearsAndTheirChildren) {
    std::vector<std::string> calls;
    GamePlayModelBase parent;
    parent.AddComponent(MakeGear<Gear>(parent, calls, "plain"));
    parent.AddComponent(MakeGear<SteadyGear>(parent, calls, "steady"));
    auto child = parent.AddModel(std::make_shared<Child>());
    parent.AddModel(std::make_shared<Child>());

    // With false, the plain gear is skipped and the marked one still runs. The child is updated
    // either way.
    parent.Update(0.5f, false);
    EXPECT_EQ(calls, std::vector<std::string>{"steady update"});
    EXPECT_EQ(child->updates, 1);
    parent.Start();  // a game-play model starts its components itself
    // The count is still the one entry from the update: Start on this kind of model calls Start on
    // neither gear.
    EXPECT_EQ(calls.size(), 1u);

    EXPECT_EQ(parent.GetModel<Child>(), child);
    // Child lookup goes by exact type, so asking for the base class finds neither child.
    EXPECT_EQ(parent.GetModel<GamePlayModelBase>(), nullptr);
    EXPECT_EQ(parent.GetModel<Child>([&](const Child& c) { return &c != child.get(); }), parent.ChildModels()[1]);

    auto stranger = std::make_shared<Child>();
    EXPECT_FALSE(parent.RemoveModel(stranger));
    // A model that is not a child is still cleared, even though the call returns false, so a false
    // result does not mean that the argument was left untouched.
    EXPECT_EQ(stranger->clears, 1);
    EXPECT_TRUE(parent.RemoveModel(child));
    EXPECT_EQ(child->clears, 1);
    EXPECT_EQ(parent.ChildModels().size(), 1u);
}

}  // namespace
}  // namespace vh
