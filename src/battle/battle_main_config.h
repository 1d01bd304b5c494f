#pragma once

#include <algorithm>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "base/reflection.h"
#include "battle/battle_types.h"

namespace vh::battle {

/// The fight's tuning: its mode, the level from which enemies cast on their own, the result delay and the motion
/// constants of the unit views. The settings asset stores its own values over these defaults.
struct BattleMainConfig final {
    enum class TargettingType : int32_t { Formula = 0, First = 1 };
    VH_ENUM_MEMBER(TargettingType, Formula, First);

    ::vh::battle::FightMode FightMode = ::vh::battle::FightMode::ATB;
    TargettingType TtargettingType = TargettingType::Formula;
    int AIAutoCastLevelEnabled = 6;
    float SHOW_BATTLE_WINER_DELAY = 1.5f;
    float AttackAnimationScale = 1.0f;
    float TEXT_HIDE_DURATION = 0.8f;
    float TEXT_TWEEN_DURATION = 1.0f;
    float TEXT_TWEEN_OFFSET = 1.0f;
    float RUN_TWEEN_OFFSET = 14.0f;
    float RUN_TWEEN_DURATION = 2.0f;
    float MOVE_TO_FRONT_OFFSET = 0.15f;
    float MOVE_TO_FRONT_DURATION = 0.2f;
    float MOVE_TO_ENEMY_OFFSET = 1.0f;
    float MOVE_TO_ENEMY_DURATION_PER_UNIT = 0.2f;
    bool IMPACT_ENABLED = true;
    float IMPACT_TWEEN_DURATION = 0.15f;
    float IMPACT_TWEEN_OFFSET = 0.25f;
    float IMPACT_DELAY = 0.05f;
    uint8_t UnitSortingOrder = 100;
    // The field's camera, set up by the area view at each launch: its field of view and far plane, where it stands
    // (the x of the rotation is its tilt) and its background, the night one in the locations listed.
    float CameraFOV = 0.0f;
    float CameraFar = 200.0f;
    glm::vec3 CameraPosition{0.0f};
    glm::vec3 CameraRotation{0.0f};
    glm::vec4 CameraBackgroundColor{0.0f};
    glm::vec4 NightCameraBackgroundColor{0.0f};
    std::vector<int> NightLocations;
    VH_FIELDS(BattleMainConfig, FightMode, TtargettingType, AIAutoCastLevelEnabled, SHOW_BATTLE_WINER_DELAY,
              AttackAnimationScale, TEXT_HIDE_DURATION, TEXT_TWEEN_DURATION, TEXT_TWEEN_OFFSET, RUN_TWEEN_OFFSET,
              RUN_TWEEN_DURATION, MOVE_TO_FRONT_OFFSET, MOVE_TO_FRONT_DURATION, MOVE_TO_ENEMY_OFFSET,
              MOVE_TO_ENEMY_DURATION_PER_UNIT, IMPACT_ENABLED, IMPACT_TWEEN_DURATION, IMPACT_TWEEN_OFFSET, IMPACT_DELAY,
              UnitSortingOrder, CameraFOV, CameraFar, CameraPosition, CameraRotation, CameraBackgroundColor,
              NightCameraBackgroundColor, NightLocations);

    /// The background of a campaign location: the night colour for the night locations, else the day one.
    [[nodiscard]] glm::vec4 CameraBackgroundFor(int location) const {
        const bool night = std::find(NightLocations.begin(), NightLocations.end(), location) != NightLocations.end();
        return night ? NightCameraBackgroundColor : CameraBackgroundColor;
    }
};

}  // namespace vh::battle
