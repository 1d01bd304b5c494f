#pragma once

#include "core/framework/model_base.h"

namespace vh {

class MetaModel;

/// The school's clocks: the play time of this run, which keeps counting during battles.
class TimingsComponent final : public ComponentBaseOf<MetaModel> {
public:
    explicit TimingsComponent(MetaModel& model) : ComponentBaseOf(model) {}

    void Update(float deltaTime) override { _playTime += deltaTime; }
    /// Seconds played since the school started.
    [[nodiscard]] double PlayTime() const { return _playTime; }

    /// TODO(Timings): the idle tips and the play-minute events; until then no tip is shown.
    bool ShowSleepTip() { return false; }
    void UpdateSleepTipDelay() {}

private:
    double _playTime = 0.0;
};

}  // namespace vh
