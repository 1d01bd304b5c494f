/*
 * Picks the animation of a school unit from its flags, room and node and passes it to the
 * animator. Requests end in Play, which normally lets one through per frame and parks the newest
 * of the rest; CheckPostponedAnim must be called in a later frame for the parked one to be shown.
 * Choices fall through in a fixed order: the node's own animation, then the activity of the room's
 * group, then idling or sitting. The unit is held weakly, so its handlers lock it first and cope
 * with its being gone.
 */
#include "characters/animation/rig_animation_meta_model.h"

#include <algorithm>

#include "balance/building/building_balance.h"
#include "characters/animation/animation_info_object.h"
#include "characters/animation/rig_animation_view.h"
#include "core/tools/text_case.h"
#include "engine/animation/animator.h"
#include "base/logging/log.h"
#include "engine/figures/figure.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace vh::characters {

bool RigAnimationMetaModel::SkipMultipleAnimsLog = false;

RigAnimationMetaModel& RigAnimationMetaModel::SetUnitModel(std::weak_ptr<const AnimatedUnit> unit) {
    _unit = std::move(unit);
    return *this;
}

// Without a view the frame is 0, so calls made before the view exists all count as one frame: the
// first play goes through, because no frame has been recorded yet, and later ones are parked.
uint64_t RigAnimationMetaModel::CurrentFrame() const {
    const BaseAnimationView* view = View();
    return view == nullptr ? 0 : view->GetNode().GetWorld().Time().frame;
}

// Example: in frame 10 Idle goes through, Drag is parked, then Landing takes Drag's place and
// Drag's callback is dropped uncalled. CheckPostponedAnim in frame 11 plays Landing.
void RigAnimationMetaModel::Play(AnimationType type, std::function<void()> onComplete) {
    const uint64_t frame = CurrentFrame();
    if (_lastPlayedAnimFrame != frame || SkipMultipleAnimsLog) {
        // The frame is recorded and the slot emptied before the base play, so a play raised from
        // inside it is parked as a second one and not wiped afterwards.
        _lastPlayedAnimFrame = frame;
        // A newer play supersedes one still waiting from an earlier busy frame.
        _postponedAnim = AnimationType::None;
        _postponedAnimCallback = nullptr;
        RigAnimationModel::Play(type, std::move(onComplete));
        return;
    }
    _postponedAnim = type;
    _postponedAnimCallback = std::move(onComplete);
}

// Does nothing in the frame of the last play, since Play would only park the request again.
void RigAnimationMetaModel::CheckPostponedAnim() {
    if (_postponedAnim == AnimationType::None || _lastPlayedAnimFrame == CurrentFrame()) {
        return;
    }
    // Taken off first: a play raised while this one goes through is kept for later.
    const AnimationType type = std::exchange(_postponedAnim, AnimationType::None);
    std::function<void()> callback = std::move(_postponedAnimCallback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    _postponedAnimCallback = nullptr;
    Play(type, std::move(callback));
}

void RigAnimationMetaModel::UpdateAnim() {
    const auto unit = Unit();
    if (!unit) {
        return;
    }
    if (unit->HasFlag(UnitFlag::Moving)) {
        MovingHandle();
    } else {
        CheckForNextAnimation(unit->CurrentNodeInfo());
    }
}

// Starts no play: the stored flag changes the clip only when MovingHandle next runs.
void RigAnimationMetaModel::OnSpeedChanged(bool isRunning) {
    _isRunning = isRunning;
    if (Animator) {
        Animator->SetBool(_isRunningParam, isRunning);
    }
}

// The callback belongs to the landing alone and is ignored when a drag begins. It is parked along
// with the landing, and lost if a newer play replaces that one.
void RigAnimationMetaModel::DragHandle(bool active, std::function<void()> callback) {
    if (active) {
        Play(AnimationType::Drag);
    } else {
        Play(AnimationType::Landing, std::move(callback));
    }
}

// Running outranks the assault team, so a running assault unit gets Walking and not Battle_run.
void RigAnimationMetaModel::MovingHandle() {
    const auto unit = Unit();
    const bool assault = unit && unit->HasFlag(UnitFlag::AssaultTeam);
    // The running flag picks Walking: the clip rows name the run clip for it (and the walk clip for Running).
    if (_isRunning) {
        Play(AnimationType::Walking);
    } else {
        Play(assault ? AnimationType::Battle_run : AnimationType::Running);
    }
}

// An assault unit returns before IsIdleSitInRoom is asked, so the animator's sitting parameter
// keeps its earlier value.
void RigAnimationMetaModel::IdleHandle() {
    const auto unit = Unit();
    if (unit && unit->HasFlag(UnitFlag::AssaultTeam)) {
        Play(AnimationType::Battle_idle);
        return;
    }
    const RoomType roomType = unit ? unit->CurrentRoomType().value_or(RoomType::None) : RoomType::None;
    Play(IsIdleSitInRoom(roomType) ? AnimationType::Sitting : AnimationType::Idle);
}

// Not a pure query: it also writes the sitting parameter, which IdleHandle relies on to have it
// set before its play. RoomType::None returns early and leaves the parameter as it was.
bool RigAnimationMetaModel::IsIdleSitInRoom(RoomType roomType) {
    if (roomType == RoomType::None) {
        return false;
    }
    const bool sitting = roomType == RoomType::CrafterTraining || roomType == RoomType::NeedsTraining;
    if (Animator) {
        Animator->SetBool(_isSittingParam, sitting);
    }
    return sitting;
}

// The room type is written at once even if the play was parked, so the parameter can change a
// frame or more before the state does.
void RigAnimationMetaModel::PlayRoomTypedAnimation(AnimationType type, RoomType roomType) {
    Play(type);
    if (Animator) {
        Animator->SetInt(_roomTypeParam, static_cast<int>(roomType));
    }
}

// Returns whether the node settled the choice, which includes the fallback to Idle; callers must
// then play nothing further. The clip is looked up by the enum's lower-cased name, not through the
// names AnimationsInfo lists for the type.
bool RigAnimationMetaModel::CheckToPlayNodeAnimation(const std::optional<UnitNodeInfo>& node) {
    if (!node || node->Animation == AnimationType::None) {
        return false;
    }
    const std::string name = TextCase::ToLower(EnumName(node->Animation));
    const Figure* skeleton = Skeleton();
    if (skeleton == nullptr || skeleton->Data() == nullptr) {
        // No rig yet (a unit placed on its node while the school loads, before its looks are known): there is no
        // clip list to check, and the state entered waits for the rig.
        Play(node->Animation);
    } else if (skeleton->Data()->FindAnimation(name) != nullptr) {
        Play(node->Animation);
    } else {
        const std::string& figure = skeleton->Data()->Name();
        if (AnimationsInfo == nullptr || AnimationsInfo->FirstMissingClip(figure, name)) {
            Log::Warning("{} doesn't have {} animation, playing Idle", figure, EnumName(node->Animation));
        }
        Play(AnimationType::Idle);
    }
    return true;
}

void RigAnimationMetaModel::CheckForNextAnimation(const std::optional<UnitNodeInfo>& node) {
    if (CheckToPlayNodeAnimation(node)) {
        return;
    }
    const RoomType roomType = node ? node->Room.value_or(RoomType::None) : RoomType::None;
    const RoomGroup group = MetaBalanceTools::GetGroup(roomType);
    const auto unit = Unit();
    // Any one of these flags holds back the room's activity and leads to IdleHandle; a node
    // animation has already won by this point.
    const bool waiting =
        unit && (unit->HasFlag(UnitFlag::WaitingForExpPickup) || unit->HasFlag(UnitFlag::LevelCapReached) ||
                 unit->HasFlag(UnitFlag::WaitingForRoomUpgrade));
    if (!waiting) {
        // A unit queueing for a Needs room idles until its turn. If the unit is gone it counts as
        // not queueing.
        if (group == RoomGroup::Needs && !(unit && unit->HasFlag(UnitFlag::StayingInQueue))) {
            PlayRoomTypedAnimation(AnimationType::Needs, roomType);
            return;
        }
        if (group == RoomGroup::Learning) {
            PlayRoomTypedAnimation(AnimationType::Learning, roomType);
            return;
        }
    }
    IdleHandle();
}

// Needs an animator and a living unit. Flags other than AssaultTeam also need a current room, or
// they are logged and dropped. AssaultTeam itself starts nothing here; it shows when MovingHandle
// or IdleHandle next runs.
void RigAnimationMetaModel::OnFlagChanged(UnitFlag flag, bool active) {
    const auto unit = Unit();
    if (!Animator || !unit) {
        return;
    }
    if (flag != UnitFlag::AssaultTeam && !unit->CurrentRoomType()) {
        Log::Error("{} has no Current Room!!! {} active: {}", unit->ViewName(), EnumName(flag), active);
        return;
    }
    const std::optional<UnitNodeInfo> node = unit->CurrentNodeInfo();
    switch (flag) {
        case UnitFlag::Moving:
            if (active) {
                MovingHandle();
            } else {
                CheckForNextAnimation(node);
            }
            break;
        case UnitFlag::Dragging:
            if (active) {
                Play(AnimationType::Drag);
            } else {
                // The weak pointer keeps the stored callback from prolonging the model's life. The
                // node is copied, so the choice after landing uses the one held when the drag
                // ended.
                std::weak_ptr<AnimationModelBase> self = weak_from_this();
                Play(AnimationType::Landing, [self, node] {
                    if (auto model = std::static_pointer_cast<RigAnimationMetaModel>(self.lock())) {
                        model->CheckForNextAnimation(node);
                    }
                });
            }
            break;
        case UnitFlag::WaitingForExpPickup:
            if (unit->HasFlag(UnitFlag::PlayingTransitionAnim) || unit->HasFlag(UnitFlag::Moving)) {
                break;
            }
            // IdleHandle passes over the node's animation, whereas CheckForNextAnimation would
            // play it first. At the level cap the second path is taken, and it still ends in
            // idling if the node names no animation.
            if (active && !unit->HasFlag(UnitFlag::LevelCapReached)) {
                IdleHandle();
            } else {
                CheckForNextAnimation(node);
            }
            break;
        case UnitFlag::RestoringNeed:
            // The check plays the node's animation itself, so Needs is only for a node without
            // one. Clearing the flag changes nothing.
            if (active && !CheckToPlayNodeAnimation(node)) {
                PlayRoomTypedAnimation(AnimationType::Needs, unit->CurrentRoomType().value_or(RoomType::None));
            }
            break;
        case UnitFlag::DoingEnvironmentAction:
            if (active) {
                CheckForNextAnimation(node);
            }
            break;
        default:
            break;
    }
}

void RigAnimationMetaModel::OnAnimationCompleted(const FigureTrack& entry) {
    // The animator is told to go on only if the ended clip belongs to the type played last; the
    // late end of an earlier clip must not advance it. The base call runs either way, to release a
    // subscription.
    const std::vector<std::string> names = AnimationsInfo->GetNames(LastPlayed);
    if (Animator && std::ranges::find(names, entry.Name()) != names.end()) {
        Animator->SetBool(AnimationModelBase::kGoNext, true);
    }
    RigAnimationModel::OnAnimationCompleted(entry);
}

// False tells the caller that the type was already the last one and its clip was not restarted.
bool RigAnimationStaffModel::CheckForPlay(AnimationType type) {
    if (type == LastPlayed) {
        return false;
    }
    Play(type);
    return true;
}

}  // namespace vh::characters
