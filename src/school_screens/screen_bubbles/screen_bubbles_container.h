#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "presentation/catalogue/pool.h"
#include "presentation/gui/base_window.h"
#include "school_screens/screen_bubbles/screen_bubble_ui.h"

namespace vh {

class MetaUnitModel;

/// The school scene's layer of screen bubbles: progress bubbles over rooms and units, head bubbles and the arrows
/// towards units out of view. It opens itself when made and stays open, off the window stack. Bubbles come from
/// and go back to the shared pool, one pool per bubble class.
class ScreenBubblesContainer final : public ComponentOf<ScreenBubblesContainer, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "ScreenBubblesContainer";
    /// Where a bubble sits over a unit that has no view to anchor it, above the unit's feet.
    static constexpr float UNIT_HEAD_HEIGHT = 1.2f;
    static constexpr float UNIT_PROGRESS_HEIGHT = 1.6f;

    ScreenBubblesContainer() { _updatable = true; }
    ScreenBubblesContainer(const ScreenBubblesContainer& other)
        : ComponentOf<ScreenBubblesContainer, BaseWindow>(other) {}

    void Init() override;

    /// Pops a bubble of class T and shows it for the object; it does not look for one already shown for it.
    template <typename T>
    T* Show(BaseBehaviour& behaviour) {
        T* bubble = Pop<T>();
        if (bubble != nullptr) {
            bubble->Show(behaviour);
        }
        return bubble;
    }
    /// The same for an object without a view: the bubble follows the point.
    template <typename T>
    T* ShowAt(const void* followed, std::function<glm::vec3()> point, std::string name) {
        T* bubble = Pop<T>();
        if (bubble != nullptr) {
            bubble->ShowAt(followed, std::move(point), std::move(name));
        }
        return bubble;
    }
    template <typename T>
    [[nodiscard]] bool Has() const {
        return std::ranges::any_of(_bubbles, [](const Ref<ScreenBubbleUI>& bubble) {
            return dynamic_cast<const T*>(bubble.Get()) != nullptr;
        });
    }

    /// The first shown bubble of that type following exactly that object, back to the pool; null when none.
    ScreenBubbleUI* HideBubble(const void* followed, ScreenBubbleType type);
    ScreenBubbleUI* HideBubble(const BaseBehaviour& behaviour, ScreenBubbleType type) {
        return HideBubble(static_cast<const void*>(&behaviour), type);
    }
    ScreenBubbleUI* HideProgressBubble(const BaseBehaviour& behaviour) {
        return HideBubble(behaviour, ScreenBubbleType::Progress);
    }
    ScreenBubbleUI* HideUnitBubble(const BaseBehaviour& behaviour) {
        return HideBubble(behaviour, ScreenBubbleType::Notification);
    }
    /// The bubble back to the pool when it is shown; null otherwise.
    ScreenBubbleUI* HideBubble(ScreenBubbleUI* bubble);
    /// Every bubble following that object.
    void HideAllBubbles(const BaseBehaviour& behaviour);
    /// Every bubble (a school reset).
    void HideAllBubbles();
    /// Places every bubble, from the last shown to the first.
    void LateUpdateMe() override;

    /// The shown bubble of that showing; null once the showing has ended.
    [[nodiscard]] ScreenBubbleUI* Find(BubbleToken token) const;
    [[nodiscard]] std::size_t Count() const { return _bubbles.size(); }

    /// Shows unit bubbles over the unit's view, or over its place while it has none.
    template <typename T>
    T* ShowForUnit(MetaUnitModel& unit, float height);

private:
    template <typename T>
    T* Pop() {
        T* bubble = Pool::Pop<T>(&GetNode(), true);
        if (bubble == nullptr) {
            return nullptr;
        }
        bubble->SetContainer(this);
        _bubbles.emplace_back(bubble);
        return bubble;
    }
    void Release(ScreenBubbleUI& bubble);
    /// Answers the unit components' requests from here.
    void ConnectUnitBubbles();

    std::vector<Ref<ScreenBubbleUI>> _bubbles;
};

}  // namespace vh
