#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "characters/animation/animated_unit.h"
#include "characters/animation/rig_animation_model.h"
#include "engine/animation/state_hash.h"

namespace vh::characters {

/// Animates a school unit: turns its flags, speed, room and node into animation types, feeds the animator the
/// room type and the running and sitting state, and lets one play through per frame, keeping the latest of the
/// others for the next frame.
class RigAnimationMetaModel final : public RigAnimationModel {
public:
    static constexpr std::string_view ROOM_TYPE = "RoomType";
    static constexpr std::string_view IS_RUNNING = "IsRunning";
    static constexpr std::string_view IS_SITTING = "IsSitting";

    using RigAnimationModel::RigAnimationModel;

    /// While set (the offline catch-up), every play goes through at once.
    static bool SkipMultipleAnimsLog;

    RigAnimationMetaModel& SetUnitModel(std::weak_ptr<const AnimatedUnit> unit);
    [[nodiscard]] bool IsInitialized() const { return !_unit.expired(); }

    void UpdateAnim();
    void OnFlagChanged(UnitFlag flag, bool active);
    void OnSpeedChanged(bool isRunning);
    void DragHandle(bool active, std::function<void()> callback);
    void MovingHandle();
    void IdleHandle();
    void NeedsHandle(RoomType roomType) { PlayRoomTypedAnimation(AnimationType::Needs, roomType); }
    void LearningHandle(RoomType roomType) { PlayRoomTypedAnimation(AnimationType::Learning, roomType); }
    void PlayRoomTypedAnimation(AnimationType type, RoomType roomType);
    bool IsIdleSitInRoom(RoomType roomType);
    bool CheckToPlayNodeAnimation(const std::optional<UnitNodeInfo>& node);
    void CheckForNextAnimation(const std::optional<UnitNodeInfo>& node);
    void CheckPostponedAnim();

    void Play(AnimationType type, std::function<void()> onComplete = {}) override;
    void OnAnimationCompleted(const FigureTrack& entry) override;

    [[nodiscard]] AnimationType PostponedAnim() const { return _postponedAnim; }

private:
    [[nodiscard]] uint64_t CurrentFrame() const;
    [[nodiscard]] std::shared_ptr<const AnimatedUnit> Unit() const { return _unit.lock(); }

    // The animator's hashes of the parameter names, worked out once.
    static constexpr int32_t _roomTypeParam = StateHash(ROOM_TYPE);
    static constexpr int32_t _isRunningParam = StateHash(IS_RUNNING);
    static constexpr int32_t _isSittingParam = StateHash(IS_SITTING);

    std::weak_ptr<const AnimatedUnit> _unit;
    AnimationType _postponedAnim = AnimationType::None;
    std::optional<uint64_t> _lastPlayedAnimFrame;
    std::function<void()> _postponedAnimCallback;
    bool _isRunning = false;
};

/// Animates teachers and staff: a type plays unless it is the one played last.
class RigAnimationStaffModel final : public RigAnimationModel {
public:
    using RigAnimationModel::RigAnimationModel;
    bool CheckForPlay(AnimationType type);
};

/// Animates the battle's leader figure on demand.
class LeaderRigAnimationModel final : public RigAnimationModel {
public:
    using RigAnimationModel::RigAnimationModel;
    void PlayAnimation(AnimationType type) { Play(type); }
};

}  // namespace vh::characters
