#pragma once

#include <functional>
#include <string_view>

#include "base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "presentation/framework/base_behaviour.h"
#include "presentation/gui/base_button.h"

namespace vh::battle_view {

/// The row of continue and replay under a finished fight, with the replays left for the level just played.
class ContinueAndReplayButtons final : public ComponentOf<ContinueAndReplayButtons, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "ContinueAndReplayButtons";

    ContinueAndReplayButtons() = default;
    ContinueAndReplayButtons(const ContinueAndReplayButtons& other) = default;

    void SetListeners(std::function<void()> onContinue, std::function<void()> onReplay);
    /// The replay shows when it is offered and the first tutorial is over; its attempts label with it.
    void Redraw(bool replayAvailable, bool drawAttempts);

    [[nodiscard]] BaseButton* Continue() const { return _continue.Get(); }
    [[nodiscard]] BaseButton* Replay() const { return _replay.Get(); }
    [[nodiscard]] bool ReplayShown() const;
    [[nodiscard]] std::string AttemptsText() const;

private:
    Ref<BaseButton> _continue;
    Ref<BaseButton> _replay;
    Ref<Label> _leftAttempts;
    Ref<Node> _layout;
    VH_FIELDS(ContinueAndReplayButtons, _continue, _replay, _leftAttempts, _layout);
};

}  // namespace vh::battle_view
