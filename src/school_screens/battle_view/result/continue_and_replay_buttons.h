#pragma once

#include <functional>
#include <string_view>

#include "base/ref.h"
#include "engine/ui/label.h"
#include "presentation/framework/base_behaviour.h"
#include "presentation/gui/base_button.h"

namespace vh::battle_view {

/// The continue button with the replay button and its replays-left label beside it, under the result and the
/// team's level-up.
class ContinueAndReplayButtons final : public ComponentOf<ContinueAndReplayButtons, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "ContinueAndReplayButtons";

    ContinueAndReplayButtons() = default;
    ContinueAndReplayButtons(const ContinueAndReplayButtons& other)
        : ComponentOf<ContinueAndReplayButtons, BaseBehaviour>(other),
          _continue(other._continue),
          _replay(other._replay),
          _attempts(other._attempts) {}

    void SetListeners(std::function<void()> onContinue, std::function<void()> onReplay);
    /// The replay button shows when asked and never in the hard tutorial; the label of replays left with it.
    void Redraw(bool showReplay, bool showAttempts);

    [[nodiscard]] BaseButton* ContinueButton() const { return _continue.Get(); }
    [[nodiscard]] BaseButton* ReplayButton() const { return _replay.Get(); }
    [[nodiscard]] bool ReplayShown() const;
    [[nodiscard]] std::string AttemptsText() const;

private:
    Ref<BaseButton> _continue;
    Ref<BaseButton> _replay;
    Ref<Label> _attempts;
    VH_FIELDS(ContinueAndReplayButtons, _continue, _replay, _attempts);
};

}  // namespace vh::battle_view
