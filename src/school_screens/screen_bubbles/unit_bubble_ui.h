#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/signal.h"
#include "core/enums/unit_enums.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_button.h"
#include "school_client/units/bubbles/unit_bubble_type.h"
#include "school_screens/screen_bubbles/screen_bubble_ui.h"

namespace vh {

class Animator;
class Timer;

/// The bubble over a unit's head: an emotion or a skill icon in one of three styles. A tap raises its click and
/// bursts it; a bubble with a duration bursts by itself when the time is out.
class UnitBubbleUI final : public ComponentOf<UnitBubbleUI, ScreenBubbleUI> {
public:
    static constexpr std::string_view kTypeName = "UnitBubbleUI";
    /// The animator trigger of the burst.
    static constexpr std::string_view EXPLOSION = "explosion";
    /// Frames between the burst and the bubble's hiding.
    static constexpr int EXPLOSION_FRAMES = 20;

    UnitBubbleUI() = default;
    UnitBubbleUI(const UnitBubbleUI& other)
        : ComponentOf<UnitBubbleUI, ScreenBubbleUI>(other),
          _emotionText(other._emotionText),
          _emotionImages(other._emotionImages),
          _need(other._need),
          _prof(other._prof),
          _emotion(other._emotion) {}

    /// Raised when the bubble is pressed.
    Signal<> ClickListener;

    void Init() override;
    using ScreenBubbleUI::Show;
    void Show(Emotion emotion, float duration);
    /// The icon of `skill`, or of `param` when the skill is None; nothing while a battle runs.
    void Show(UnitParam param, UnitParam skill, bool isTrainingSkill, float duration);
    void Show(const std::string& message, float duration);
    /// Shows the bubble in a style; a duration that is not negative bursts it when it runs out.
    void Show(float duration, UnitBubbleType type);
    void ButtonListener();
    /// Bursts the bubble, and hides it a few frames later unless it was hidden meanwhile.
    void HideAnimated();
    void OnHidden() override;
    void PushToPool() override;

    [[nodiscard]] UnitBubbleType Style() const { return _style; }
    [[nodiscard]] std::string IconName() const { return _iconName; }

private:
    void ShowIcon(std::string_view name);
    void StopTimer();

public:
    // Authored in the template.
    Ref<Label> _emotionText;
    std::vector<Ref<UiImage>> _emotionImages;
    Ref<BaseButton> _need;
    Ref<BaseButton> _prof;
    Ref<BaseButton> _emotion;
    VH_FIELDS_DERIVED(UnitBubbleUI, ScreenBubbleUI, _emotionText, _emotionImages, _need, _prof, _emotion);

private:
    Ref<AlphaGroup> _canvasGroup;
    Ref<Animator> _animator;
    std::shared_ptr<Timer> _timer;
    UnitBubbleType _style = UnitBubbleType::None;
    std::string _iconName;
};

}  // namespace vh
