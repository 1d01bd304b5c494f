/*
 * Decides when a unit's progress bubble is up and what it says. Signals from the unit and from the
 * school lead to UpdateProgressBubbleState, which asks MayShow, then hides the bubble or takes one
 * and writes its text. Between signals, Update rewrites the time left. The bubble is held only as
 * a token, and the calls on it go through the functions in UnitBubbleScreens, several of which may
 * be empty and are tested first.
 */
#include "school_client/units/bubbles/progress_bubble_component.h"

#include "balance/localization/localization.h"
#include "balance/localization/token.h"
#include "core/framework/models.h"
#include "school_client/model/meta_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_model/building/room_model_base.h"

namespace vh {

void ProgressBubbleComponent::Start() {
    _meta = Models::Get<MetaModel>();
    _unitFlags = Unit().FlagChanged.Connect([this](UnitFlag flag, bool) {
        switch (flag) {
            case UnitFlag::WaitingForExpPickup:
            case UnitFlag::RestoringNeed:
            case UnitFlag::DoingEnvironmentAction:
            case UnitFlag::LevelCapReached:
                UpdateProgressBubbleState();
                break;
            default:
                break;
        }
    });
    if (const auto meta = _meta.lock()) {
        _metaFlags = meta->FlagChanged.Connect([this](MetaFlag flag, bool) {
            if (flag == MetaFlag::BattleMode || flag == MetaFlag::ShowingHalls || flag == MetaFlag::CloseView) {
                UpdateProgressBubbleState();
            }
        });
    }
    _started = true;
}

// The _started guard makes a second End, or an End without Start, do nothing. Signals are cut
// before hiding, so no later flag change can bring the bubble back.
void ProgressBubbleComponent::End() {
    if (!_started) {
        return;
    }
    _started = false;
    _unitFlags.Disconnect();
    _metaFlags.Disconnect();
    HideProgress();
}

bool ProgressBubbleComponent::MayShow() const {
    const auto meta = _meta.lock();
    const MetaUnitModel& unit = Unit();
    if (!meta || !unit.HasFlag(UnitFlag::DoingEnvironmentAction) || unit.HasFlag(UnitFlag::RestoringNeed) ||
        unit.HasFlag(UnitFlag::TryingRestoreNeed) || unit.CachedBalance.TrainingSkill == UnitParam::None ||
        !meta->HasFlag(MetaFlag::CloseView) || meta->HasAnyFlag(MetaFlag::BattleMode | MetaFlag::ShowingHalls)) {
        return false;
    }
    // Both conditions on the room count: a unit in no room, or in a room of another purpose, shows
    // nothing even while it acts.
    const auto& room = unit.CurrentRoom();
    return room && (room->PurposeType() == RoomPurposeType::Trains || room->PurposeType() == RoomPurposeType::Restores);
}

void ProgressBubbleComponent::HideProgress() {
    if (_progressBubble != NO_BUBBLE) {
        if (const auto& hide = UnitBubbleScreens::Current().hide) {
            hide(_progressBubble);
        }
    }
    // The token is dropped even when no hide function is set, so the next showing asks for a new
    // bubble.
    _progressBubble = NO_BUBBLE;
}

void ProgressBubbleComponent::UpdateProgressBubbleState() {
    // This may be true while no bubble exists, because the screens are checked later; Update
    // therefore tests the token as well.
    _isShowingProgress = MayShow();
    if (!_isShowingProgress) {
        HideProgress();
        return;
    }
    const UnitBubbleScreens& screens = UnitBubbleScreens::Current();
    MetaUnitModel& unit = Unit();
    if (!screens.CanShowFor(unit) || !screens.showProgress) {
        return;
    }
    // A bubble the school's reset took back is taken again.
    if (_progressBubble == NO_BUBBLE || !screens.isShown(_progressBubble)) {
        _progressBubble = screens.showProgress(unit);
    }
    if (unit.HasFlag(UnitFlag::WaitingForExpPickup)) {
        screens.setProgressText(_progressBubble, Localization::Localized(Token::ready));
    } else if (unit.HasFlag(UnitFlag::LevelCapReached)) {
        screens.setProgressText(_progressBubble, Localization::Localized(Token::maximum));
    } else {
        // Writes the time at once instead of leaving the bubble without it until the next frame;
        // the zero delta is ignored.
        Update(0.0f);
    }
}

void ProgressBubbleComponent::Update(float deltaTime) {
    (void)deltaTime;
    const MetaUnitModel& unit = Unit();
    if (!_isShowingProgress || _progressBubble == NO_BUBBLE || !unit.HasFlag(UnitFlag::DoingEnvironmentAction) ||
        unit.HasAnyFlag(UnitFlag::RestoringNeed) || unit.HasAnyFlag(UnitFlag::WaitingForExpPickup) ||
        unit.HasAnyFlag(UnitFlag::LevelCapReached)) {
        return;
    }
    if (const auto& setLeftTime = UnitBubbleScreens::Current().setProgressLeftTime) {
        // A unit without a LeftTrainingTime entry shows 0.
        const float* left = unit.Params.Find(UnitParam::LeftTrainingTime);
        setLeftTime(_progressBubble, left != nullptr ? *left : 0.0f);
    }
}

}  // namespace vh
