#pragma once

#include <map>
#include <string>
#include <vector>

#include "characters/animation/animation_type.h"
#include "core/enums/unit_enums.h"

namespace vh::characters {

/// Bones that code looks up on a figure.
enum class Bone : int32_t { None = 0, Head = 1, Eye = 2, Body = 3, Hand = 4, Arm = 5, Item = 6, Drone = 7 };
VH_ENUM(Bone, None, Head, Eye, Body, Hand, Arm, Item, Drone);

/// Fixed tables about figures: bone names, each class's default animation, the classes the skin editor offers.
struct SkinsAdditionalData final {
    static const std::map<Bone, std::string> BonesNames;
    static const std::map<UnitClass, AnimationType> UnitClassDefaultAnimation;
    static const std::vector<UnitClass> EditorAvailableUnitClasses;
};

}  // namespace vh::characters
