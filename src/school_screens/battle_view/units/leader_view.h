#pragma once

#include <memory>
#include <string_view>

#include "base/ref.h"
#include "core/enums/room_enums.h"
#include "presentation/framework/base_behaviour.h"

namespace vh::characters {
class LeaderRigAnimationModel;
}

namespace vh::battle_view {

/// A side's leader standing behind its fighters at the field's spawn point: it idles, cheers its side's win and
/// sulks at its loss.
class LeaderView final : public ComponentOf<LeaderView, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "LeaderView";

    LeaderView() = default;
    LeaderView(const LeaderView& other) : ComponentOf<LeaderView, BaseBehaviour>(other), _skeleton(other._skeleton) {}

    /// Dresses the figure as a boss visual ("Boss_1"), turns it to face the way given and starts its idle. A name
    /// with no figure logs an error and leaves the template's figure.
    void Init(std::string_view visual, ::vh::Direction facing);
    void PlayWin();
    void PlayLose();

private:
    Ref<Node> _skeleton;
    VH_FIELDS(LeaderView, _skeleton);

    std::shared_ptr<characters::LeaderRigAnimationModel> _animation;
};

}  // namespace vh::battle_view
