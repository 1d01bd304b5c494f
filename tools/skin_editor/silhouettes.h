#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/image_file.h"

namespace vh {
class Display;
class World;
}  // namespace vh

namespace vh::characters {
class AnimationInfoObject;
}

namespace vh::characters::tools {

/// What a rig is, for which pairs of outlines must differ.
enum class RigKind { Student, Hero, Monster, Boss, Teacher };

/// One rig's figure filled black on white, its root at the middle of the bottom edge's margin.
struct Silhouette {
    std::string name;  ///< the figure file's name without "hero_" and the extension: torch, student_boy, boss_1
    RigKind kind = RigKind::Student;
    Image image;
};

/// A pair of rigs whose outlines are compared, with how much they overlap and how much they may.
struct SilhouetteOverlap {
    std::string first;
    std::string second;
    float overlap = 0.0f;
    float limit = 1.0f;
    [[nodiscard]] bool TooClose() const { return overlap > limit; }
};

/// The side of a silhouette picture, in pixels: the size a unit card shows a figure at.
inline constexpr int kSilhouetteSize = 256;
/// Two heroes may share at most this much of their outline; a monster or a boss this much with a student body.
inline constexpr float kHeroOverlapLimit = 0.80f;
inline constexpr float kStudentOverlapLimit = 0.75f;

/// Every rig of the animation information (the students, every hero, the monster, each boss and each teacher) in
/// its idle's first pose, dressed as the game dresses it, at the scale the game shows it, without its ground
/// shadow, on the school's animator in `figuresFolder`. The display must be kSilhouetteSize square; the world is
/// the caller's and keeps the figures.
std::vector<Silhouette> ShootSilhouettes(Display& display, World& world,
                                         const std::shared_ptr<const AnimationInfoObject>& info,
                                         const std::string& figuresFolder);

/// Intersection over union of two silhouettes of one size, the second moved up or down so that their lowest filled
/// rows (their feet) meet. 0 when either is empty.
float SilhouetteIoU(const Image& a, const Image& b);

/// The pairs that must differ (hero with hero, monster or boss with a student), the closest first.
std::vector<SilhouetteOverlap> CompareSilhouettes(const std::vector<Silhouette>& cast);

}  // namespace vh::characters::tools
