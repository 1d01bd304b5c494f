#pragma once

#include "core/framework/model_base.h"
#include "presentation/gui/badge_notification.h"

namespace vh {

class MetaModel;

/// The counts on the HUD's badges.
/// TODO(Badges): the counts of quests, rooms, daily reward, units and shop; until then every badge counts 0.
class BadgesComponent final : public ComponentBaseOf<MetaModel> {
public:
    explicit BadgesComponent(MetaModel& model) : ComponentBaseOf(model) {}

    [[nodiscard]] int GetCount(BadgeNotificationType type) const {
        (void)type;
        return 0;
    }
    /// Seconds left on a badge's countdown; 0 hides it.
    [[nodiscard]] int GetLeftTime(BadgeNotificationType type) const {
        // TODO(BadgesComponent): the daily reward's countdown.
        (void)type;
        return 0;
    }
    /// Recounts one badge, or all for None.
    void Update(BadgeNotificationType type, bool redraw) {
        (void)type;
        (void)redraw;
    }
};

}  // namespace vh
