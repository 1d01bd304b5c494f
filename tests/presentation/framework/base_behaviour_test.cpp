#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "characters/animation/rig_animation_view.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "presentation/framework/base_view.h"
#include "presentation/framework/dormant/model_with_view.h"
#include "presentation/gui/custom_gui_anim.h"
#include "presentation/sound/sound_manager.h"

namespace vh {
namespace {

struct Counter {
    int value = 0;
};

/// A view that remembers the touches it was handed.
class CounterView final : public ComponentOf<CounterView, BaseView<Counter>> {
public:
    static constexpr std::string_view kTypeName = "CounterView";
    void OnTouchAction(TouchActionType touchAction) override { touches.push_back(touchAction); }
    std::vector<TouchActionType> touches;
};

/// A behaviour whose owner drives it.
class Ticker final : public ComponentOf<Ticker, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "Ticker";
    void UpdateMe(float deltaTime) override { seconds += deltaTime; }
    float seconds = 0.0f;
};

/// The twin's view of a model that keeps a Ticker.
class PairView final
    : public ComponentOf<PairView, general_tools::ViewWithModel<general_tools::ModelWithView<Ticker>>> {
public:
    static constexpr std::string_view kTypeName = "PairView";
};

TEST(BaseBehaviour, CachesItsTransformAndIsDrivenOnlyByItsOwner) {
    World world;
    Node& node = world.CreateRoot("Ticker");
    Ticker& ticker = node.AddComponent<Ticker>();
    EXPECT_EQ(ticker.transform(), &node);
    world.Tick(1.0 / 60.0);
    EXPECT_EQ(ticker.seconds, 0.0f);  // the frame never calls the owner's hooks
    ticker.UpdateMe(0.5f);
    EXPECT_EQ(ticker.seconds, 0.5f);

    // The game's behaviours of every kind are found as the one base.
    node.AddComponent<SoundManager>();
    node.AddComponent<ScaleGuiAnim>();
    EXPECT_EQ(node.GetComponentsInChildren<BaseBehaviour>().size(), 3u);
}

TEST(BaseView, KeepsItsModelWeaklyAndAnswersTouchesAsATarget) {
    World world;
    CounterView& view = world.CreateRoot("View").AddComponent<CounterView>();
    auto model = std::make_shared<Counter>();
    view.SetModel(model);
    EXPECT_EQ(view.Model(), model);

    ITouchable& target = view;
    target.OnTouchAction(TouchActionType::Tapped);
    EXPECT_EQ(view.touches, (std::vector<TouchActionType>{TouchActionType::Tapped}));

    // The view does not keep its model alive.
    model.reset();
    EXPECT_EQ(view.Model(), nullptr);

    // A copy of the view shows nothing until given a model of its own.
    auto kept = std::make_shared<Counter>();
    view.SetModel(kept);
    const std::unique_ptr<Component> copy = view.Clone();
    EXPECT_EQ(static_cast<CounterView&>(*copy).Model(), nullptr);
}

TEST(BaseView, TheAnimationViewIsOneAndBindsItsModelBack) {
    World world;
    auto& view = world.CreateRoot("Figure").AddComponent<characters::RigAnimationView>();
    BaseView<characters::AnimationModelBase>& asView = view;
    auto model = std::make_shared<characters::AnimationModelBase>(nullptr);
    asView.SetModel(model);
    EXPECT_EQ(view.Model(), model);
    EXPECT_EQ(model->View(), &view);
}

TEST(DormantViewPairs, TheModelPlacesItsViewThroughTheKeptTransform) {
    World world;
    Node& node = world.CreateRoot("Pair");
    auto& view = node.AddComponent<PairView>();
    Ticker& ticker = node.AddComponent<Ticker>();
    auto model = std::make_shared<general_tools::ModelWithView<Ticker>>();
    EXPECT_EQ(&model->SetView(ticker), model.get());
    model->SetPosition({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(node.LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(model->Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(&view.SetModel(model), &view);
    EXPECT_EQ(view.Model, model);
}

}  // namespace
}  // namespace vh
