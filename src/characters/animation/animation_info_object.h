#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "balance/battle/battle_enums.h"
#include "characters/animation/animation_type.h"
#include "core/enums/unit_enums.h"

namespace vh {
class AnimatorController;
class FigureData;
}  // namespace vh

namespace vh::characters {

/// One animator state that stands for an animation type, with the figure clips that may play it.
struct AnimationStateData {
    characters::AnimationType AnimationType = characters::AnimationType::None;
    std::vector<std::string> AnimationNames{""};
    int32_t AnimationNameHash = -1;  ///< the state's hash as the animator reports it; -1 for none
};

/// A figure file for a unit by gender and class.
struct GenderSkeletonDataPair {
    vh::UnitGender UnitGender = vh::UnitGender::None;
    vh::UnitClass UnitClass = vh::UnitClass::None;
    std::shared_ptr<const FigureData> DataAsset;
    float Scale = 1.0f;
};
struct NamedSkeletonDataPair : GenderSkeletonDataPair {
    std::string Name;
};
struct TypedSkeletonDataPair : GenderSkeletonDataPair {
    vh::UnitParam UnitParam = vh::UnitParam::None;
};
/// The animator controller of one battle visual, by the visual's name.
struct AnimationVisualPair {
    BattleVisual Visual = BattleVisual::Default;
    std::shared_ptr<const vh::AnimatorController> AnimatorController;
};

/// Ties the animation vocabulary to the art: which state and clips play a type, which figure a unit wears, which
/// controller a battle visual uses. Loaded from an XML file; read-only afterwards.
///
///     <AnimationInfo>
///       <State type="Walking" state="Walking" names="run"/>      <!-- state defaults to the type's name -->
///       <Kid gender="Boy" class="Kid" figure="student_boy.figure.xml" scale="1"/>
///       <Teacher param="CrafterSkill" figure="teacher_craft.figure.xml"/>
///       <Staff class="Assistant" figure="..."/>
///       <Boss name="Boss_1" figure="boss_1.figure.xml"/>
///       <Monster name="Default" class="Monster" figure="monster.figure.xml"/>
///       <Visual visual="Default" controller="battle.animator.xml"/>
///     </AnimationInfo>
///
/// Paths are relative to the file. The state hash of a row is the animator's hash of its state name.
class AnimationInfoObject final {
public:
    /// Reads the file; each fault is one error naming file and line, and the rest loads. Null when unreadable.
    [[nodiscard]] static std::shared_ptr<AnimationInfoObject> Load(const std::string& path);
    [[nodiscard]] static std::shared_ptr<AnimationInfoObject> ParseText(std::string_view text, std::string name,
                                                                        const std::string& folder);

    /// Which rows and which name lists an editor of this asset shows folded; the game never reads them.
    std::vector<bool> FoldStates;
    std::vector<bool> FoldNames;
    std::vector<characters::AnimationStateData> AnimationStateData;
    std::vector<GenderSkeletonDataPair> KidSkeletonDataPairs;
    std::vector<TypedSkeletonDataPair> TeachersSkeletonDataPairs;
    std::vector<GenderSkeletonDataPair> StaffSkeletonDataPairs;
    std::vector<NamedSkeletonDataPair> BossesSkeletonDataPairs;
    std::vector<NamedSkeletonDataPair> MonstersSkeletonDataPairs;
    std::vector<AnimationVisualPair> VisualAnimationDataPairs;

    [[nodiscard]] const characters::AnimationStateData* GetAnimationData(AnimationType type) const;
    [[nodiscard]] const characters::AnimationStateData* GetAnimationData(int32_t nameHash) const;
    /// The state hash of a type; logs "Animation hash don't found: " and gives -1 when there is none.
    [[nodiscard]] int32_t GetNameHash(AnimationType type) const;
    /// The candidate clip names; never empty (one empty name when the row is missing).
    [[nodiscard]] std::vector<std::string> GetNames(AnimationType type) const;
    [[nodiscard]] std::vector<std::string> GetNames(int32_t nameHash) const;
    [[nodiscard]] std::string GetFirstName(AnimationType type) const;
    [[nodiscard]] std::string GetFirstName(int32_t nameHash) const;
    [[nodiscard]] std::string GetNameByInx(int32_t nameHash, int inx) const;
    /// None when no row matches.
    [[nodiscard]] AnimationType GetAnimationType(int32_t hash) const;
    [[nodiscard]] AnimationType GetAnimationType(std::string_view name) const;

    /// The full routing, by class: Kid by gender, Teacher by parameter, staff by class, Boss and Monster by name,
    /// fighters by class. Throws std::out_of_range("unitClass") for a class outside the table.
    [[nodiscard]] std::shared_ptr<const FigureData> GetSkeletonDataAsset(UnitClass unitClass, UnitGender unitGender,
                                                                         UnitParam unitParam,
                                                                         std::string_view unitName) const;
    /// The short routing of school units, fighters and durations.
    [[nodiscard]] std::shared_ptr<const FigureData> GetSkeletonDataAsset(UnitClass unitClass,
                                                                         UnitGender unitGender) const;
    [[nodiscard]] std::shared_ptr<const FigureData> GetBossSkeletonDataAsset(std::string_view bossName) const;
    /// Seconds of the first candidate clip the short-routed figure has; 1.5 when none.
    [[nodiscard]] float GetAnimationDuration(UnitClass unitClass, UnitGender unitGender, AnimationType type) const;

    /// True the first time a figure is found without a clip: a school of hundreds of students in one room type
    /// would otherwise repeat the same line every time one of them takes a place there.
    [[nodiscard]] bool FirstMissingClip(std::string_view figure, std::string_view clip) const;

    static constexpr float kUnknownDuration = 1.5f;

private:
    mutable std::set<std::string, std::less<>> _missingClips;  // "figure/clip", once reported
};

}  // namespace vh::characters
