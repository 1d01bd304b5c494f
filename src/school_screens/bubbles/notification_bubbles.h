#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "balance/localization/token.h"
#include "base/ref.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_window.h"
#include "core/enums/currency_enums.h"

namespace vh {

enum class NotificationBubbleType : int32_t {
    Default = 0,
    Error = 1,
    PickupSoft = 2,
    PickupHard = 3,
    PickupTickets = 4,
    PickupPrestige = 5,
    LevelUp = 6,
};
VH_ENUM(NotificationBubbleType, Default, Error, PickupSoft, PickupHard, PickupTickets, PickupPrestige, LevelUp);

/// One floating text: it lives `_playTime` seconds, its alpha driven by its animation.
class NotificationBubbleUI final : public ComponentOf<NotificationBubbleUI, BaseGUIBehaviour> {
public:
    static constexpr float DELAY = 0.5f;

    /// The text colour of one kind of bubble, authored as "Error #EF4F5F".
    struct TypeConfig {
        NotificationBubbleType Type = NotificationBubbleType::Default;
        glm::vec4 Color{1.0f};
        static std::optional<TypeConfig> FromText(std::string_view text);
    };

    NotificationBubbleUI& Open(const std::string& text, glm::vec2 screenPoint);
    NotificationBubbleUI& SetType(NotificationBubbleType type);
    /// Hides the bubble for `delay` seconds; its time on screen starts when it shows. No delay leaves it showing.
    NotificationBubbleUI& SetDelay(float delay);
    void UpdateMe(float deltaTime) override;
    /// The kind of bubble that shows an amount of a currency picked up.
    [[nodiscard]] static NotificationBubbleType GetTypeByCurrency(CurrencyType currency);
    [[nodiscard]] bool IsPlayed() const { return _playTimeLeft < 0.0f; }
    [[nodiscard]] std::string Text() const;

    /// The game time, scaled; set by the application (the world's by default).
    static inline std::function<float()> Now;
    static void ResetStagger() {
        _previousOne = -1.0f;
        _staggered = 0;
    }

    Ref<Label> _text;
    float _playTime = 1.2f;
    float _alpha = 1.0f;
    /// How far the text has risen above the bubble's point, in canvas units; keyed by the animation like `_alpha`.
    float _rise = 0.0f;
    /// The first row of a type gives its colour; a type without a row keeps the colour the text has.
    std::vector<TypeConfig> _configs;
    VH_FIELDS(NotificationBubbleUI, _text, _playTime, _alpha, _rise, _configs);

private:
    void PlaceAt(glm::vec2 screenPoint);
    void PlayShow();
    [[nodiscard]] float GameTime() const;

    float _playTimeLeft = 0.0f;
    float _hiddenLeft = 0.0f;
    static inline float _previousOne = -1.0f;
    static inline int _staggered = 0;
};

/// The window of the floating texts. It opens itself for the first bubble and closes in the update that retires
/// the last; finished bubbles are parked and reused.
class NotificationBubbles final : public ComponentOf<NotificationBubbles, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "NotificationBubbles";
    NotificationBubbles() {
        _updatable = true;
        _addToOpenedStack = false;
    }
    NotificationBubbles(const NotificationBubbles& other) : ComponentOf<NotificationBubbles, BaseWindow>(other) {}

    void Init() override;
    /// Shows a text (a token is localized; any other text passes unchanged) at a screen point, or where the
    /// player last touched when no point is given.
    NotificationBubbleUI* ShowBubble(const std::string& text, std::optional<glm::vec2> screenPoint = std::nullopt);
    NotificationBubbleUI* ShowBubble(Token token, std::optional<glm::vec2> screenPoint = std::nullopt);
    /// A number, shown as it is.
    NotificationBubbleUI* ShowBubble(int value, std::optional<glm::vec2> screenPoint = std::nullopt);
    void UpdateMe(float deltaTime) override;
    [[nodiscard]] std::size_t ActiveCount() const { return _activeBubbles.size(); }

private:
    Ref<NotificationBubbleUI> _template;
    std::vector<Ref<NotificationBubbleUI>> _activeBubbles;
    std::vector<Ref<NotificationBubbleUI>> _pooledBubbles;
};

}  // namespace vh
