/*
 * Fills and runs one head bubble: the public Show overloads pick an icon or a text, and all end in
 * Show(duration, type), which starts the timer and turns on the button of the chosen style. The
 * container must have begun the showing before that, since timers and delayed hides compare the
 * token they captured with the current one. A tap and a time-out both lead to HideAnimated, which
 * plays the burst and later calls Hide; OnHidden then clears what belonged to the showing.
 */
#include "school_screens/screen_bubbles/unit_bubble_ui.h"

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "battle/battle_model_base.h"
#include "core/framework/timer_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/pool.h"

namespace vh {

VH_REGISTER_COMPONENT(UnitBubbleUI);

void UnitBubbleUI::Init() {
    _canvasGroup = Ref<AlphaGroup>(GetNode().GetComponent<AlphaGroup>());
    _animator = Ref<Animator>(GetNode().GetComponent<Animator>());
    for (const Ref<BaseButton>& button : {_need, _prof, _emotion}) {
        if (BaseButton* found = button.Get()) {
            found->SetListener([this] { ButtonListener(); });
        }
    }
    // Show(duration, type) calls Init and activates the node again further down, so this only
    // leaves the bubble hidden between the two steps.
    GetNode().SetActive(false);
    // Not marked initialised: every showing sets the bubble up again, as a pooled one may come back changed.
}

void UnitBubbleUI::ShowIcon(std::string_view name) {
    _iconName = std::string(name);
    SpriteHandle sprite;
    // IsLoaded is asked first, so Me() is not reached before the resources exist. A missing sprite
    // is logged and the showing goes on with a null sprite; `_iconName` keeps the requested name
    // either way.
    if (!GameResources::IsLoaded() || !GameResources::Me().TryGetSprite(name, sprite)) {
        Debug::LogError(fmt::format("Sprite don't fount: {0}", name));
        sprite = nullptr;
    }
    if (Label* text = _emotionText.Get()) {
        text->GetNode().SetActive(false);
    }
    for (const Ref<UiImage>& image : _emotionImages) {
        if (UiImage* found = image.Get()) {
            found->SetSprite(sprite);
            found->GetNode().SetActive(true);
        }
    }
}

void UnitBubbleUI::Show(Emotion emotion, float duration) {
    ShowIcon(EnumName(emotion));
    Show(duration, UnitBubbleType::Emotion);
}

void UnitBubbleUI::Show(UnitParam param, UnitParam skill, bool isTrainingSkill, float duration) {
    if (BattleModelBase::IsRun) {
        return;
    }
    ShowIcon(EnumName(skill != UnitParam::None ? skill : param));
    // `isTrainingSkill` forces the profession style whatever the parameter. For example, CookSkill
    // with skill None shows CookSkill's own icon in the Profession style, while another parameter
    // with the flag off gets the Emotion style.
    const bool profession = param == UnitParam::CollectorSkill || param == UnitParam::FighterSkill ||
                            param == UnitParam::CookSkill || isTrainingSkill;
    Show(duration, profession ? UnitBubbleType::Profession : UnitBubbleType::Emotion);
}

void UnitBubbleUI::Show(const std::string& message, float duration) {
    _iconName.clear();
    if (Label* text = _emotionText.Get()) {
        text->SetText(message);
        text->GetNode().SetActive(true);
    }
    for (const Ref<UiImage>& image : _emotionImages) {
        if (UiImage* found = image.Get()) {
            found->GetNode().SetActive(false);
        }
    }
    Show(duration, UnitBubbleType::Emotion);
}

void UnitBubbleUI::Show(float duration, UnitBubbleType type) {
    if (!_isInitialized) {
        Init();
    }
    // A second Show within the same showing keeps the token, so the old timer would still pass its
    // token check and burst the bubble early.
    StopTimer();
    // Zero still starts a timer; a negative duration, such as -1, leaves the bubble up until it is
    // tapped or hidden.
    if (duration >= 0.0f) {
        // The time-out belongs to this showing: once the bubble is hidden, or shown for someone else, it lapses.
        const BubbleToken token = Token();
        _timer = TimerManager::StartTimer(duration, *this, [this, token] {
            if (Token() == token) {
                HideAnimated();
            }
        });
    }
    _style = type;
    GetNode().SetActive(true);
    if (AlphaGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1.0f);
    }
    if (Animator* animator = _animator.Get()) {
        animator->Play("Appear");  // a pooled bubble comes back burst
    }
    const auto activate = [](const Ref<BaseButton>& button, bool active) {
        if (BaseButton* found = button.Get()) {
            found->GetNode().SetActive(active);
        }
    };
    // At most one of the three buttons stays active; with the style None they are all turned off.
    activate(_prof, type == UnitBubbleType::Profession);
    activate(_need, type == UnitBubbleType::Need);
    activate(_emotion, type == UnitBubbleType::Emotion);
}

void UnitBubbleUI::ButtonListener() {
    // Taken before the signal, because a handler may hide the bubble or even cause it to be shown
    // again, and the token then differs.
    const BubbleToken token = Token();
    ClickListener();
    // A handler may have hidden the bubble already; then there is nothing left to burst.
    if (Token() == token) {
        HideAnimated();
    }
}

void UnitBubbleUI::HideAnimated() {
    const BubbleToken token = Token();
    if (token == NO_BUBBLE) {
        return;
    }
    if (Animator* animator = _animator.Get()) {
        animator->SetTrigger(EXPLOSION);
    }
    // HideAnimated may run twice in one showing, say by a tap and then the time-out. Both delayed
    // actions carry the same token; the first hides the bubble, and the second finds the token
    // changed and does nothing.
    TimerManager::ExecDelayedAction(TimerManager::DelayedAction(
        *this,
        [this, token] {
            if (Token() == token) {
                Hide();
            }
        },
        EXPLOSION_FRAMES));
}

void UnitBubbleUI::StopTimer() {
    if (_timer) {
        TimerManager::Remove(_timer);
        _timer.reset();
    }
}

void UnitBubbleUI::OnHidden() {
    // The bubble object is reused, so a handler left connected would answer taps meant for the
    // next unit.
    ClickListener.DisconnectAll();
    StopTimer();
    if (Label* text = _emotionText.Get()) {
        text->GetNode().SetActive(false);
    }
    for (const Ref<UiImage>& image : _emotionImages) {
        if (UiImage* found = image.Get()) {
            found->GetNode().SetActive(false);
        }
    }
    _style = UnitBubbleType::None;
    ScreenBubbleUI::OnHidden();
}

void UnitBubbleUI::PushToPool() {
    Pool::PushToPool(this);
}

}  // namespace vh
