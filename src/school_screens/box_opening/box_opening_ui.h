#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "balance/items/item_data.h"
#include "balance/rewards/reward.h"
#include "base/ref.h"
#include "engine/particles/effect_random.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_window.h"
#include "presentation/gui/base_button.h"
#include "school_screens/rewards/level_rewards.h"

namespace vh {

class BaseButton;
class CongratulationsLights;
class LevelRewards;
class RectTransform;

/// The opening of one box: the closed box shakes and grows, bursts open with a flash, rays and a shake, the rewards
/// pop in one by one, and with boxes of the kind left a line with their count and a one-more button fade in. Each
/// step starts when the one before it completes; a close request while it runs skips ahead instead of closing. The
/// rewards are already the player's when the window opens: it only shows them.
class BoxOpeningUI final : public ComponentOf<BoxOpeningUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "BoxOpeningUI";
    static constexpr std::string_view BIG_SUFFIX = "_big";
    static constexpr std::string_view OPENED_SUFFIX = "_big_opened";

    enum class State : int32_t {
        None = 0,
        Started = 1,
        ShakingBox = 2,
        PlayingOpening = 3,
        PlayingRewards = 4,
        PlayingInfoAndButtons = 5,
        Played = 6
    };
    VH_ENUM_MEMBER(State, None, Started, ShakingBox, PlayingOpening, PlayingRewards, PlayingInfoAndButtons, Played);

    BoxOpeningUI() = default;
    BoxOpeningUI(const BoxOpeningUI& other);

    /// Raised by the one-more button with the box item just opened.
    static UiEvent<const ItemData&>& OpenBoxEvent();

    void Init() override;
    BoxOpeningUI& Open(const ItemData& box, const std::vector<Reward>& rewards);
    void UpdateMe(float deltaTime) override;
    /// While the sequence runs it skips ahead and the window stays; otherwise it closes.
    void Close() override;
    void ForceBoxAnims();

    [[nodiscard]] State CurrentState() const { return _state; }
    [[nodiscard]] LevelRewards* Rewards() const { return _rewards.Get(); }
    [[nodiscard]] CongratulationsLights* Lights() const { return _lights.Get(); }
    [[nodiscard]] bool OpenedSpriteShown() const;
    [[nodiscard]] bool FlashShown() const;
    [[nodiscard]] bool BackBlocked() const { return BackHeld(); }
    [[nodiscard]] BaseButton* OneMoreButton() const { return _openOneMoreBtn.Get(); }
    [[nodiscard]] const std::optional<ItemData>& OpenedBox() const { return _openedBox; }

    // Authored in the template.
    float _closeDelay = 2.0f;
    Ref<UiImage> _boxImage;
    Ref<AlphaGroup> _rewardsCanvas;
    Ref<LevelRewards> _rewards;
    Ref<Node> _vfxs;
    Ref<Node> _fullscreenFlash;
    float _shackingAnimDuration = 1.0f;
    float _shakePosRange = 10.0f;
    float _starBoxScale = 0.9f;
    float _boxOpeningDelay = 0.1f;
    Ref<AlphaGroup> _infoCanvas;
    Ref<Label> _leftBoxes;
    Ref<BaseButton> _openOneMoreBtn;
    VH_FIELDS_DERIVED(BoxOpeningUI, BaseWindow, _closeDelay, _boxImage, _rewardsCanvas, _rewards, _vfxs,
                      _fullscreenFlash, _shackingAnimDuration, _shakePosRange, _starBoxScale, _boxOpeningDelay,
                      _infoCanvas, _leftBoxes, _openOneMoreBtn);

private:
    void GoToNextStep();
    void EnterState();
    void PlayBoxShake();
    void PlayingOpening();
    void UpdateBox();
    void ShowOpenedSprite();
    void ForceUntilState(State target);
    [[nodiscard]] bool OneMoreShown() const;

    float _boxTweenProgress = 0.0f;
    float _stateTime = 0.0f;
    glm::vec2 _shakeDirection{0.0f};
    Ref<CongratulationsLights> _lights;
    Ref<RectTransform> _boxTransform;
    Tween _boxAnimTween;
    Tween _boxShake;
    SpriteHandle _closedBoxSprite;
    SpriteHandle _openedBoxSprite;
    bool _openedShown = false;
    State _state = State::None;
    std::optional<ItemData> _openedBox;
    EffectGenerator _random{EffectRandom::NextSeed()};
};

}  // namespace vh
