#pragma once

#include <cstdint>

#include "base/reflection.h"

namespace vh {

/// What a bubble over a unit's head stands for.
enum class UnitBubbleType : int32_t { None = 0, Emotion = 1, Profession = 2, Need = 3, Pointer = 4 };
VH_ENUM(UnitBubbleType, None, Emotion, Profession, Need, Pointer);

/// The moods a wandering unit shows in its bubble; each names its icon.
enum class Emotion : int32_t {
    None = -1,
    Angry = 0,
    Banana = 1,
    Book = 2,
    Bucks = 3,
    Cake = 4,
    Donut = 5,
    Gamepad = 6,
    Forks = 7,
    Happy = 8,
    Molecule = 9,
    Monkey = 10,
    Sad = 11,
    Scared = 12,
    Surprised = 13,
    Toilet = 14,
};
VH_ENUM(Emotion, None, Angry, Banana, Book, Bucks, Cake, Donut, Gamepad, Forks, Happy, Molecule, Monkey, Sad, Scared,
        Surprised, Toilet);

}  // namespace vh
