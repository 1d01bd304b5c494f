/*
 * Shows a count or a countdown on a badge, and switches the badge's node off when there is nothing
 * to show. On each update the timer asks LeftTimeOf for the seconds left and hands them to
 * UpdateLeftTime, which can also be called directly because it runs Init itself.
 */
#include "presentation/gui/badge_notification.h"

#include <string>

#include "balance/localization/time_and_values_drawer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace vh {

VH_REGISTER_COMPONENT(BadgeNotification);
VH_REGISTER_COMPONENT(BadgeNotificationTimer);

void BadgeNotification::Redraw(int count) {
    if (count == 0) {
        Hide();
        return;
    }
    GetNode().SetActive(true);
    if (!_text) {
        _text = Ref<Label>(GetNode().GetComponentInChildren<Label>(false));
    }
    _text->SetText(std::to_string(count));
}

void BadgeNotification::Hide() {
    GetNode().SetActive(false);
}

void BadgeNotificationTimer::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    if (!_text) {
        _text = Ref<Label>(GetNode().GetComponentInChildren<Label>(false));
    }
}

void BadgeNotificationTimer::UpdateMe(float /*deltaTime*/) {
    Init();
    // The HUD's offer buttons drive their own countdowns.
    if (_type != BadgeNotificationType::Offer && LeftTimeOf) {
        UpdateLeftTime(LeftTimeOf(_type));
    }
}

void BadgeNotificationTimer::UpdateLeftTime(int leftTime) {
    Init();
    if (leftTime <= 0) {
        // Forgets the shown minute, so a countdown that starts again within that same minute is
        // written anew.
        _lastMinute = -1;
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    TimeInfo time(static_cast<float>(leftTime));
    // 125 seconds are written as 2 minutes and 0 seconds, and the text stays until 119; from 60
    // down it is rewritten on each call.
    if (leftTime > 60) {
        if (time.Minutes() == _lastMinute) {
            return;  // the shown minute still holds
        }
        time.SetSeconds(0);
    }
    _lastMinute = time.Minutes();
    _text->SetText(TimeAndValuesDrawer::GetTimeStr(time, false));
}

}  // namespace vh
