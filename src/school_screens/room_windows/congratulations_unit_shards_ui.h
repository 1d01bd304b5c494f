#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/alpha_group.h"
#include "engine/ui/ui_image.h"
#include "school_screens/cards/shards_progress_ui.h"
#include "school_screens/cards/stars_container.h"
#include "school_screens/room_windows/congratulations_widget.h"

namespace vh {

struct AddShardsResult;

/// Shards gained for a unit: the avatar, its stars and the shards bar, which fades in and then fills from the
/// count before the gain to the count after.
class CongratulationsUnitShardsUI final : public ComponentOf<CongratulationsUnitShardsUI, CongratulationsWidget> {
public:
    static constexpr std::string_view kTypeName = "CongratulationsUnitShardsUI";

    CongratulationsUnitShardsUI() = default;
    CongratulationsUnitShardsUI(const CongratulationsUnitShardsUI& other)
        : ComponentOf<CongratulationsUnitShardsUI, CongratulationsWidget>(other),
          _stars(other._stars),
          _unitIcon(other._unitIcon),
          _unitName(other._unitName),
          _shards(other._shards),
          _alphaDuration(other._alphaDuration) {}

    [[nodiscard]] bool IsPlayingAnim() const override;
    void Init() override;
    /// Ends the fade and the fill, then runs the completion once.
    void ForceAnims() override;
    void Show(const AddShardsResult& result);
    /// Runs once when the fill ends (or is forced).
    void SetOnComplete(std::function<void()> onComplete) { _onComplete = std::move(onComplete); }
    /// Keeps the bar's can-upgrade mark hidden for this showing.
    void DontShowCanUpgrade();

    [[nodiscard]] ShardsProgressUI* Shards() const { return _shards.Get(); }
    [[nodiscard]] StarsContainer* Stars() const { return _stars.Get(); }

    Ref<StarsContainer> _stars;
    Ref<UiImage> _unitIcon;
    /// The student's or the prototype's name beside the portrait.
    Ref<Label> _unitName;
    Ref<ShardsProgressUI> _shards;
    float _alphaDuration = 0.5f;
    VH_FIELDS_DERIVED(CongratulationsUnitShardsUI, CongratulationsWidget, _stars, _unitIcon, _unitName, _shards,
                      _alphaDuration);

private:
    void RunOnComplete();

    Ref<AlphaGroup> _shardsCanvas;
    std::function<void()> _onComplete;
};

}  // namespace vh
