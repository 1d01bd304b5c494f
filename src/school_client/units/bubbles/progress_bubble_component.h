#pragma once

#include <memory>

#include "base/signal.h"
#include "core/enums/unit_enums.h"
#include "core/framework/model_base.h"
#include "school_client/model/meta_flag.h"
#include "school_client/units/bubbles/unit_bubble_screens.h"

namespace vh {

class MetaModel;
class MetaUnitModel;

/// The bubble over a unit that trains or restores itself at a place: the training time left, or a word when the
/// unit waits for its pickup or has reached its level cap. Only in the close view, outside battle and the halls.
class ProgressBubbleComponent final : public ComponentBaseOf<MetaUnitModel> {
public:
    explicit ProgressBubbleComponent(MetaUnitModel& unit) : ComponentBaseOf(unit) {}

    void Start() override;
    void End() override;
    void Update(float deltaTime) override;
    /// Shows, rewrites or hides the bubble by the unit's and the school's state.
    void UpdateProgressBubbleState();

    [[nodiscard]] bool IsShowingProgress() const { return _isShowingProgress; }
    [[nodiscard]] BubbleToken ProgressBubble() const { return _progressBubble; }

private:
    [[nodiscard]] MetaUnitModel& Unit() const { return *TypedModel(); }
    [[nodiscard]] bool MayShow() const;
    void HideProgress();

    std::weak_ptr<MetaModel> _meta;
    BubbleToken _progressBubble = NO_BUBBLE;
    bool _isShowingProgress = false;
    bool _started = false;
    ScopedConnection _unitFlags;
    ScopedConnection _metaFlags;
};

}  // namespace vh
