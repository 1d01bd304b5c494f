/*
 * Puts the clips of entered animator states on a skeletal figure and follows them to their end.
 * OnStateEnter turns a state's hash into a clip name, starts it on track 0 and subscribes to its
 * completion, which comes back through the virtual OnAnimationCompleted. If the figure has no rig
 * data yet, the hash is kept and entered again when the data arrives. DestroyView ends both kinds
 * of subscription.
 */
#include "characters/animation/rig_animation_model.h"

#include <algorithm>
#include <utility>

#include "characters/animation/animation_info_object.h"
#include "characters/animation/rig_animation_view.h"
#include "base/logging/log.h"
#include "engine/figures/figure.h"
#include "engine/scene/node.h"

namespace vh::characters {

RigAnimationView& RigAnimationModel::InitView(Node& parent) {
    // The unchecked cast relies on AddView creating a RigAnimationView; an override that adds
    // another view type would break it.
    return static_cast<RigAnimationView&>(*AnimationModelBase::InitView(parent));
}

BaseAnimationView& RigAnimationModel::AddView(Node& parent) {
    return parent.AddComponent<RigAnimationView>();
}

RigAnimationView* RigAnimationModel::RigView() const {
    return dynamic_cast<RigAnimationView*>(_view.Get());
}

// Null without a rig view or without a figure in it. A figure that is returned may still have no
// Data, so callers that need clips or bones check that too.
Figure* RigAnimationModel::Skeleton() const {
    const RigAnimationView* view = RigView();
    return view == nullptr ? nullptr : view->ThisSkeleton.Get();
}

void RigAnimationModel::OnViewInit() {
    AnimationModelBase::OnViewInit();
    if (const Figure* skeleton = Skeleton()) {
        // Taken when the view is set up, so later SetTimeScale calls leave the default intact.
        // Without a figure it stays 1.
        DefaultTimeScale = skeleton->TimeScale();
    }
}

void RigAnimationModel::DestroyView() {
    for (Connection& connection : _completions) {
        connection.Disconnect();
    }
    _completions.clear();
    _rigWait.Disconnect();
    // Forgetting the state as well keeps a rig that comes later from entering a state of the old
    // view.
    _stateWaitingForRig.reset();
}

void RigAnimationModel::UpdateDirection() {
    if (BaseAnimationView* view = View()) {
        const float x = _direction == Direction::Left ? 1.0f : -1.0f;
        // Replaces the node's whole local scale, so any other size set on this same node is lost.
        view->GetNode().SetLocalScale({x, 1.0f, 1.0f});
    }
}

void RigAnimationModel::SetTimeScale(float scale) {
    if (Figure* skeleton = Skeleton()) {
        skeleton->SetTimeScale(scale);
    }
}

std::vector<std::string> RigAnimationModel::GetAllBones() const {
    std::vector<std::string> names;
    if (const Figure* skeleton = Skeleton(); skeleton != nullptr && skeleton->Data() != nullptr) {
        for (const BoneData& bone : skeleton->Data()->Bones()) {
            names.push_back(bone.name);
        }
    }
    return names;
}

std::optional<int> RigAnimationModel::GetBone(std::string_view name) const {
    const Figure* skeleton = Skeleton();
    if (skeleton == nullptr || skeleton->Data() == nullptr) {
        return std::nullopt;
    }
    const int bone = skeleton->Data()->FindBone(name);
    return bone < 0 ? std::nullopt : std::optional<int>(bone);
}

bool RigAnimationModel::CheckForExisting(const std::string& name, int32_t) const {
    const Figure* skeleton = Skeleton();
    return skeleton != nullptr && skeleton->Data() != nullptr && skeleton->Data()->FindAnimation(name) != nullptr;
}

// Tries the names in their listed order, so earlier ones are preferred. On failure `name` holds
// the last one tried, or is unchanged if the state has none; OnStateEnter uses that for its
// message.
bool RigAnimationModel::TryGetAnimation(int32_t hash, std::string& name) const {
    const std::size_t count = AnimationsInfo->GetNames(hash).size();
    for (std::size_t i = 0; i < count; ++i) {
        name = AnimationsInfo->GetNameByInx(hash, static_cast<int>(i));
        if (CheckForExisting(name, hash)) {
            return true;
        }
    }
    return false;
}

// Lists the types that play once; all others loop. A new type meant to end by itself must be added
// here, or it will repeat.
bool RigAnimationModel::IsAnimationLooped(int32_t hash) const {
    switch (AnimationsInfo->GetAnimationType(hash)) {
        case AnimationType::Sit:
        case AnimationType::Getup:
        case AnimationType::Learning:
        case AnimationType::Landing:
        case AnimationType::BattleArenaRevive:
        case AnimationType::BattleArenaDamage:
        case AnimationType::BattleArenaDodge:
        case AnimationType::BattleArenaKnockdown:
        case AnimationType::BattleArenaThrow:
        case AnimationType::Approve:
            return false;
        default:
            return true;
    }
}

void RigAnimationModel::OnStateEnter(int32_t nameHash) {
    std::string name;
    Figure* skeleton = Skeleton();
    if (skeleton != nullptr && skeleton->Data() == nullptr) {
        // A unit's view is built while the school loads, before the unit's looks give its figure a rig; a state
        // entered then is entered again once the rig comes, rather than reported as a clip the figure lacks.
        _stateWaitingForRig = nameHash;
        // One connection serves the whole wait. States entered meanwhile only overwrite the hash,
        // so if three are entered before the rig comes, just the third is played.
        if (!_rigWait.Connected()) {
            std::weak_ptr<AnimationModelBase> self = weak_from_this();
            _rigWait = skeleton->DataSet.Connect(*this, [self] {
                if (auto model = std::dynamic_pointer_cast<RigAnimationModel>(self.lock())) {
                    model->EnterStateWaitingForRig();
                }
            });
        }
        return;
    }
    if (skeleton == nullptr || !TryGetAnimation(nameHash, name)) {
        const std::string figure = skeleton == nullptr ? std::string() : skeleton->GetNode().Name();
        const std::string type(EnumName(AnimationsInfo->GetAnimationType(nameHash)));
        // With no clip name to report, as when there is no figure, the type's name stands in for
        // it.
        if (AnimationsInfo->FirstMissingClip(figure, name.empty() ? type : name)) {
            Log::Error("Animation don't found : \"{}\" ({}), Skeleton: \"{}\"", name, type, figure);
        }
        // Runs at every such entry, even when the message was held back as already logged, so a
        // subclass can carry on each time.
        if (skeleton != nullptr) {
            OnClipMissing(nameHash);
        }
        return;
    }
    skeleton->SetAnimation(0, name, IsAnimationLooped(nameHash));
    // Each entry subscribes once more, so a state entered twice handles its completion twice.
    std::weak_ptr<AnimationModelBase> self = weak_from_this();
    _completions.push_back(skeleton->Completed.Connect(*this, [self](const FigureTrack& track) {
        // Completions on tracks other than 0 are ignored, as the state's clip is on track 0.
        if (auto model = std::dynamic_pointer_cast<RigAnimationModel>(self.lock()); model && track.index == 0) {
            model->OnAnimationCompleted(track);
        }
    }));
}

// If the signal comes while the data is still absent, both the connection and the state are kept
// for the next one. Otherwise the slot is emptied first, and OnStateEnter now finds the data and
// goes on to the clip.
void RigAnimationModel::EnterStateWaitingForRig() {
    const Figure* skeleton = Skeleton();
    if (skeleton == nullptr || skeleton->Data() == nullptr || !_stateWaitingForRig) {
        return;
    }
    _rigWait.Disconnect();
    const int32_t state = *std::exchange(_stateWaitingForRig, std::nullopt);
    OnStateEnter(state);
}

// Releases the oldest subscription, whichever one made the call: with two held, one handled
// completion leaves one. An override must call this, or subscriptions pile up and later
// completions are handled several times.
void RigAnimationModel::OnAnimationCompleted(const FigureTrack&) {
    if (!_completions.empty()) {
        _completions.front().Disconnect();
        _completions.erase(_completions.begin());
    }
}

}  // namespace vh::characters
