#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "base/ref.h"
#include "base/reflection.h"
#include "core/enums/currency_enums.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/base_window.h"

namespace vh {

class RoomModel;
class ResourceBubbleUI;

/// How one currency flies: its icon, the counter it flies to, how much each icon stands for and how many icons one
/// collection shows at most. Authored on the container, one per flying currency.
class ResourceBubbleSetup final : public ComponentOf<ResourceBubbleSetup> {
public:
    static constexpr std::string_view kTypeName = "ResourceBubbleSetup";

    CurrencyType Type = CurrencyType::None;
    std::string Sprite;
    /// Where the icons land; the HUD counter of the currency when the template names none.
    Ref<RectTransform> Target;
    int Conversion = 1;
    int Max = 10;
    VH_FIELDS(ResourceBubbleSetup, Type, Sprite, Target, Conversion, Max);
};

/// The flying currency icons of the school: when the player collects currency, a few icons spring from the
/// collection point and fall into the HUD counter, which holds its number until the first one lands. Icons come
/// from the shared pool and go back to it. The screen is not on the window stack, so it never covers the HUD; its
/// object is active exactly while icons fly.
class ResourceBubblesContainer final : public ComponentOf<ResourceBubblesContainer, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "ResourceBubblesContainer";
    static constexpr int POOL_SIZE = 30;

    ResourceBubblesContainer() { _addToOpenedStack = false; }
    ResourceBubblesContainer(const ResourceBubblesContainer& other);

    void Init() override;
    /// From the button under the pointer, else the room under the last touch, else the last touch itself; with
    /// `forceTouchPos` always the last touch. A count of 0 shows nothing.
    void Show(CurrencyType type, int count, bool forceTouchPos);
    /// From the centre of a room.
    void Show(const RoomModel& room, CurrencyType type, int count);
    /// From a screen point (pixels, origin bottom left).
    void Show(glm::vec2 startPos, CurrencyType type, int count);
    [[nodiscard]] int GetAmountForIconsCount(CurrencyType currencyType, int iconsCount) const;

    /// The icons one collection of `count` shows: count / Conversion within 1..Max (a Conversion of 0 gives 1).
    [[nodiscard]] static int IconsCount(const ResourceBubbleSetup& setup, int count);
    [[nodiscard]] const std::vector<Ref<ResourceBubbleUI>>& Bubbles() const { return _bubbles; }
    [[nodiscard]] const ResourceBubbleSetup* Setup(CurrencyType type) const;

    /// Fills the school's screen hooks the flying icons answer.
    static void ConnectScreens();

private:
    ResourceBubbleUI* TakeBubble(glm::vec2 startPos, const ResourceBubbleSetup& setup);
    void RemoveBubble(ResourceBubbleUI& bubble);
    [[nodiscard]] glm::vec2 TargetOf(const ResourceBubbleSetup& setup) const;
    [[nodiscard]] static std::optional<glm::vec2> ButtonUnderPointer(glm::vec2 pointer);
    [[nodiscard]] static std::optional<glm::vec2> RoomUnderTouch(glm::vec2 touch);
    [[nodiscard]] static std::optional<glm::vec2> ToScreen(const glm::vec3& world);

    float _firstPhaseDuration = 0.2f;
    float _secondPhaseDelay = 0.2f;
    float _secondPhaseDuration = 0.4f;
    float _animDelay = 0.08f;
    int _range = 20;
    VH_FIELDS_DERIVED(ResourceBubblesContainer, BaseWindow, _firstPhaseDuration, _secondPhaseDelay,
                      _secondPhaseDuration, _animDelay, _range);

    std::vector<Ref<ResourceBubbleSetup>> _setups;
    std::vector<Ref<ResourceBubbleUI>> _bubbles;
};

}  // namespace vh
