/*
 * Keeps the list of bubbles now on screen and serves unit code through hooks. Init opens the
 * window and fills UnitBubbleScreens and MetaScreens with lambdas; a show request pops a bubble
 * into `_bubbles`, starts a showing and hands back its token. Later requests bring the token back,
 * and Find turns it into the bubble or, once that showing is over, into null. Hiding runs the
 * other way: the bubble leaves `_bubbles` first, then Release ends the showing and pools it.
 */
#include "school_screens/screen_bubbles/screen_bubbles_container.h"

#include <memory>

#include "engine/scene/component_registry.h"
#include "school_client/model/meta_screens.h"
#include "school_client/units/meta_unit_model.h"
#include "school_screens/screen_bubbles/out_of_screen_pointer.h"
#include "school_screens/screen_bubbles/progress_bubble_ui.h"
#include "school_screens/screen_bubbles/unit_bubble_ui.h"

namespace vh {

VH_REGISTER_COMPONENT(ScreenBubblesContainer);

void ScreenBubblesContainer::Init() {
    BaseWindow::Init();
    Open();
    ConnectUnitBubbles();
}

ScreenBubbleUI* ScreenBubblesContainer::Find(BubbleToken token) const {
    // Tested first because an idle bubble may carry NO_BUBBLE too; without this, asking for "no
    // bubble" could match one.
    if (token == NO_BUBBLE) {
        return nullptr;
    }
    for (const Ref<ScreenBubbleUI>& bubble : _bubbles) {
        if (ScreenBubbleUI* found = bubble.Get(); found != nullptr && found->Token() == token) {
            return found;
        }
    }
    return nullptr;
}

// Expects the bubble to be out of `_bubbles` already. OnHidden must run before PushToPool, so that
// what is parked has no listeners or timers left from the showing.
void ScreenBubblesContainer::Release(ScreenBubbleUI& bubble) {
    bubble.OnHidden();
    bubble.PushToPool();
}

ScreenBubbleUI* ScreenBubblesContainer::HideBubble(const void* followed, ScreenBubbleType type) {
    for (auto it = _bubbles.begin(); it != _bubbles.end(); ++it) {
        ScreenBubbleUI* bubble = it->Get();
        if (bubble != nullptr && bubble->Followed() == followed && bubble->Type() == type) {
            // The erase invalidates `it`, which is harmless only because the loop is left right
            // after. The returned pointer is a bubble already back in the pool, good for a null
            // test but not for further use as a shown bubble.
            _bubbles.erase(it);
            Release(*bubble);
            return bubble;
        }
    }
    return nullptr;
}

ScreenBubbleUI* ScreenBubblesContainer::HideBubble(ScreenBubbleUI* bubble) {
    if (bubble == nullptr) {
        return nullptr;
    }
    // Looked up by identity, so a second hide of the same bubble finds nothing and cannot push it
    // to the pool twice.
    const auto it =
        std::ranges::find_if(_bubbles, [&](const Ref<ScreenBubbleUI>& shown) { return shown.Get() == bubble; });
    if (it == _bubbles.end()) {
        return nullptr;
    }
    _bubbles.erase(it);
    Release(*bubble);
    return bubble;
}

void ScreenBubblesContainer::HideAllBubbles(const BaseBehaviour& behaviour) {
    const void* followed = &behaviour;
    std::vector<Ref<ScreenBubbleUI>> kept;
    // Walks a copy, as the body erases from `_bubbles` and would otherwise invalidate its own
    // iteration.
    for (const Ref<ScreenBubbleUI>& shown : std::vector<Ref<ScreenBubbleUI>>(_bubbles)) {
        if (ScreenBubbleUI* bubble = shown.Get(); bubble != nullptr && bubble->Followed() == followed) {
            std::erase_if(_bubbles, [&](const Ref<ScreenBubbleUI>& one) { return one.Get() == bubble; });
            Release(*bubble);
        }
    }
}

void ScreenBubblesContainer::HideAllBubbles() {
    // The list is emptied before the first Release, so code run by a release sees no bubbles
    // shown. A moved-from vector has no promised content, hence the explicit clear.
    const std::vector<Ref<ScreenBubbleUI>> shown = std::move(_bubbles);
    _bubbles.clear();
    for (const Ref<ScreenBubbleUI>& bubble : shown) {
        if (ScreenBubbleUI* found = bubble.Get()) {
            Release(*found);
        }
    }
}

void ScreenBubblesContainer::LateUpdateMe() {
    BaseWindow::LateUpdateMe();
    // From the last to the first: a bubble may hide itself on the way.
    for (std::size_t i = _bubbles.size(); i-- > 0;) {
        // More than one bubble may go during a single step. With three shown, if the update at
        // index 2 removes two, the size is 1: index 1 is skipped here and index 0 is still
        // updated.
        if (i >= _bubbles.size()) {
            continue;
        }
        if (ScreenBubbleUI* bubble = _bubbles[i].Get()) {
            bubble->LateUpdateMe();
        }
    }
    // Drops entries whose bubble was destroyed without passing through HideBubble; until then the
    // loops above have to skip null refs.
    std::erase_if(_bubbles, [](const Ref<ScreenBubbleUI>& bubble) { return !bubble; });
}

template <typename T>
T* ScreenBubblesContainer::ShowForUnit(MetaUnitModel& unit, float height) {
    const UnitBubbleScreens& screens = UnitBubbleScreens::Current();
    if (screens.unitView) {
        if (BaseBehaviour* view = screens.unitView(unit)) {
            return Show<T>(*view);
        }
        return nullptr;
    }
    // No view to anchor to yet: the bubble rides over the unit's place.
    std::weak_ptr<MetaUnitModelBase> held = unit.weak_from_this();
    glm::vec3 last = unit.Position();
    // The weak pointer does not keep the unit alive. When the unit is gone, `last` holds the
    // position read most recently, so the bubble stays there instead of reading a dead object;
    // `mutable` lets the lambda update it. For a unit at y = 2 and a height of 1.2 the point is at
    // y = 3.2.
    return ShowAt<T>(
        &unit,
        [held, last, height]() mutable {
            if (const auto alive = held.lock()) {
                last = static_cast<const MetaUnitModel&>(*alive).Position();
            }
            return last + glm::vec3(0.0f, height, 0.0f);
        },
        unit.Name());
}

void ScreenBubblesContainer::ConnectUnitBubbles() {
    // The hooks live in shared objects and may outlast this window, so each lambda holds a Ref and
    // checks it before use instead of capturing `this`.
    const Ref<ScreenBubblesContainer> self(this);
    UnitBubbleScreens& screens = UnitBubbleScreens::Current();
    screens.showEmotion = [self](MetaUnitModel& unit, Emotion emotion, float duration, UnitBubbleScreens::Click click) {
        ScreenBubblesContainer* c = self.Get();
        auto* bubble = c == nullptr ? nullptr : c->ShowForUnit<UnitBubbleUI>(unit, UNIT_HEAD_HEIGHT);
        if (bubble == nullptr) {
            return NO_BUBBLE;
        }
        bubble->ClickListener.Connect(std::move(click));
        // Must come after ShowForUnit: the time-out started here remembers the token of the
        // current showing.
        bubble->Show(emotion, duration);
        return bubble->Token();
    };
    screens.showSkill = [self](MetaUnitModel& unit, UnitParam param, UnitParam skill, bool isTrainingSkill,
                               float duration, UnitBubbleScreens::Click click) {
        ScreenBubblesContainer* c = self.Get();
        auto* bubble = c == nullptr ? nullptr : c->ShowForUnit<UnitBubbleUI>(unit, UNIT_HEAD_HEIGHT);
        if (bubble == nullptr) {
            return NO_BUBBLE;
        }
        bubble->ClickListener.Connect(std::move(click));
        bubble->Show(param, skill, isTrainingSkill, duration);
        return bubble->Token();
    };
    screens.showPointer = [self](MetaUnitModel& unit, bool assault, UnitBubbleScreens::Click click) {
        ScreenBubblesContainer* c = self.Get();
        auto* pointer = c == nullptr ? nullptr : c->ShowForUnit<OutOfScreenPointer>(unit, UNIT_HEAD_HEIGHT);
        if (pointer == nullptr) {
            return NO_BUBBLE;
        }
        pointer->ClickListener.Connect(std::move(click));
        if (assault) {
            pointer->ShowAssault();
        }
        return pointer->Token();
    };
    screens.hasPointer = [self] { return self.Get() != nullptr && self->Has<OutOfScreenPointer>(); };
    screens.showProgress = [self](MetaUnitModel& unit) {
        ScreenBubblesContainer* c = self.Get();
        auto* bubble = c == nullptr ? nullptr : c->ShowForUnit<ProgressBubbleUI>(unit, UNIT_PROGRESS_HEIGHT);
        return bubble != nullptr ? bubble->Token() : NO_BUBBLE;
    };
    screens.setProgressText = [self](BubbleToken token, const std::string& text) {
        ScreenBubblesContainer* c = self.Get();
        // A token of another kind of bubble, or of an ended showing, makes the cast give null and
        // the request is ignored.
        if (auto* bubble = c == nullptr ? nullptr : dynamic_cast<ProgressBubbleUI*>(c->Find(token))) {
            bubble->SetText(text);
        }
    };
    screens.setProgressLeftTime = [self](BubbleToken token, float seconds) {
        ScreenBubblesContainer* c = self.Get();
        if (auto* bubble = c == nullptr ? nullptr : dynamic_cast<ProgressBubbleUI*>(c->Find(token))) {
            bubble->SetLeftTime(seconds);
        }
    };
    screens.hide = [self](BubbleToken token) {
        if (ScreenBubblesContainer* c = self.Get()) {
            // An outdated token is harmless: Find gives null and HideBubble returns at once.
            c->HideBubble(c->Find(token));
        }
    };
    screens.isShown = [self](BubbleToken token) { return self.Get() != nullptr && self->Find(token) != nullptr; };
    MetaScreens::Current().hideScreenBubbles = [self] {
        if (ScreenBubblesContainer* c = self.Get()) {
            c->HideAllBubbles();
        }
    };
}

}  // namespace vh
