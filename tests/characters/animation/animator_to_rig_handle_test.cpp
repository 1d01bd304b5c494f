#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../log_capture.h"
#include "characters/animation/animator_to_rig_handle.h"
#include "characters/animation/rig_animation_model.h"
#include "characters/animation/rig_animation_view.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"

namespace vh::characters {
namespace {

/// Writes down the hashes it is told about; the base would only log them.
class CountingModel final : public RigAnimationModel {
public:
    CountingModel() : RigAnimationModel(nullptr) {}
    void OnStateEnter(int32_t nameHash) override { entered.push_back(nameHash); }

    std::vector<int32_t> entered;
};

TEST(AnimatorToRigHandle, ReportsStatesToTheModelOfTheViewBesideItAndWaitsForOneWithoutComplaintTwice) {
    World world;
    Node& figure = world.CreateRoot("Figure");
    Animator& animator = figure.AddComponent<Animator>();
    AnimatorToRigHandle& handle = AnimatorToRigHandle::On(animator);
    EXPECT_EQ(&AnimatorToRigHandle::On(animator), &handle) << "one handle a node";

    // No view yet: the notification is dropped with an error, and the handle stays unbound.
    {
        testing::LogCapture log;
        animator.StateEntered(11);
        EXPECT_TRUE(log.ErrorContains("The BaseAnimationView component is missing on Figure"));
        EXPECT_FALSE(handle.Initialized());
    }

    auto model = std::make_shared<CountingModel>();
    RigAnimationView& view = model->InitView(figure);
    EXPECT_EQ(model->View(), &view);
    static_cast<BaseAnimationView&>(view).SetModel(model);
    view.Init();  // listens once more: the same handle, not a second report
    testing::LogCapture log;
    animator.StateEntered(12);
    animator.StateEntered(13);
    EXPECT_TRUE(handle.Initialized());
    EXPECT_EQ(model->entered, (std::vector<int32_t>{12, 13}));

    // A model that has gone is not told, and nobody complains.
    model.reset();
    animator.StateEntered(14);
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace vh::characters
