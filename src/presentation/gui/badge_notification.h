#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "base/ref.h"
#include "base/reflection.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

enum class BadgeNotificationType : int32_t {
    None = 0,
    CompletedQuests = 1,
    AvailableRooms = 2,
    DailyReward = 3,
    Offer = 4,
    UnitsActions = 5,
    Shop = 6
};
VH_ENUM(BadgeNotificationType, None, CompletedQuests, AvailableRooms, DailyReward, Offer, UnitsActions, Shop);

/// A count on a badge; no count hides it.
class BadgeNotification final : public ComponentOf<BadgeNotification, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "BadgeNotification";
    [[nodiscard]] BadgeNotificationType Type() const { return _type; }
    /// 0 hides the badge; any other count shows it in decimal.
    void Redraw(int count);
    void Hide();

private:
    BadgeNotificationType _type = BadgeNotificationType::None;
    Ref<Label> _text;
    VH_FIELDS(BadgeNotification, _type, _text);
};

/// A countdown on a badge: whole minutes above one minute (rewritten once a minute), seconds below; hidden at 0.
class BadgeNotificationTimer final : public ComponentOf<BadgeNotificationTimer, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "BadgeNotificationTimer";
    /// Seconds left on the school's countdown of a type; set by the school's screens.
    static inline std::function<int(BadgeNotificationType)> LeftTimeOf;
    [[nodiscard]] BadgeNotificationType Type() const { return _type; }
    void Init();
    void UpdateMe(float deltaTime) override;
    /// Shows `leftTime` seconds; 0 or less hides the badge.
    void UpdateLeftTime(int leftTime);

private:
    BadgeNotificationType _type = BadgeNotificationType::None;
    Ref<Label> _text;
    VH_FIELDS(BadgeNotificationTimer, _type, _text);

    bool _isInitialized = false;
    int _lastMinute = -1;
};

}  // namespace vh
