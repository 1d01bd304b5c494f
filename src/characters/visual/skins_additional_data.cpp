/*
 * Defines the fixed lookup tables about figures. They are filled while the program's statics are
 * initialised, so a static initialiser in another source file can't count on finding them ready.
 */
#include "characters/visual/skins_additional_data.h"

namespace vh::characters {

// Bone::None has no entry: find gives end() for it and at() throws. The map is const, so
// operator[] does not compile on it.
const std::map<Bone, std::string> SkinsAdditionalData::BonesNames{
    {Bone::Eye, "eye1"},   {Bone::Head, "head"},  {Bone::Body, "body"},  {Bone::Arm, "arm1_1"},
    {Bone::Hand, "hand1"}, {Bone::Item, "item1"}, {Bone::Drone, "dron"},
};

// Monster is the one class here whose default is not Idle.
const std::map<UnitClass, AnimationType> SkinsAdditionalData::UnitClassDefaultAnimation{
    {UnitClass::Monster, AnimationType::Monster_pistol_win},
    {UnitClass::Kid, AnimationType::Idle},
    {UnitClass::Flora, AnimationType::Idle},
    {UnitClass::Static, AnimationType::Idle},
    {UnitClass::Torch, AnimationType::Idle},
    {UnitClass::Glitch, AnimationType::Idle},
    {UnitClass::Lucky, AnimationType::Idle},
    {UnitClass::Archer, AnimationType::Idle},
    {UnitClass::Rick, AnimationType::Idle},
    {UnitClass::Laser, AnimationType::Idle},
    {UnitClass::Saurus, AnimationType::Idle},
    {UnitClass::Gangster, AnimationType::Idle},
    {UnitClass::Punkgirl, AnimationType::Idle},
    {UnitClass::Cyborg, AnimationType::Idle},
    {UnitClass::Scientist, AnimationType::Idle},
    {UnitClass::Wanderer, AnimationType::Idle},
};

// Holds the same sixteen classes as the animation table, but a vector keeps this written order
// while the map sorts by enum value.
const std::vector<UnitClass> SkinsAdditionalData::EditorAvailableUnitClasses{
    UnitClass::Kid,      UnitClass::Torch,  UnitClass::Static,    UnitClass::Flora,
    UnitClass::Glitch,   UnitClass::Lucky,  UnitClass::Monster,   UnitClass::Archer,
    UnitClass::Rick,     UnitClass::Laser,  UnitClass::Saurus,    UnitClass::Gangster,
    UnitClass::Punkgirl, UnitClass::Cyborg, UnitClass::Scientist, UnitClass::Wanderer,
};

}  // namespace vh::characters
