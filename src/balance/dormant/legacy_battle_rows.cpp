/*
 * Looks up a unit's spec by its parameter and lists the skills of each unit type.
 */
#include "balance/dormant/legacy_battle_rows.h"

#include <algorithm>
#include <array>

namespace vh {

float UnitSpecsConfig::GetSpec(UnitParam param) const {
    // The order here is the order of the values in Specs: FighterSkill is at index 3 and so reads
    // Specs[3]. A parameter outside the list, or a row with only two values, gives 0.
    static constexpr std::array kSpecParams = {UnitParam::CrafterSkill, UnitParam::WorkerSkill,
                                               UnitParam::CollectorSkill, UnitParam::FighterSkill,
                                               UnitParam::AbilityFlag};
    const auto it = std::find(kSpecParams.begin(), kSpecParams.end(), param);
    const auto index = static_cast<std::size_t>(it - kSpecParams.begin());
    return it == kSpecParams.end() || index >= Specs.size() ? 0.0f : Specs[index];
}

// Each list opens with None, so skills count from 1: index 1 for Geek is GeekMadness.
const std::map<UnitType, std::vector<SkillType>> SkillConfig::UnitSkills = {
    {UnitType::Geek, {SkillType::None, SkillType::GeekMadness, SkillType::DoubleFrenzy, SkillType::Hivemind}},
    {UnitType::Nerd, {SkillType::None, SkillType::IntellectSmash, SkillType::BrainOverdrive, SkillType::NerdRevenge}},
    {UnitType::Bohema, {SkillType::None, SkillType::Pathos, SkillType::CoolStory, SkillType::StunningWisdom}},
    {UnitType::Muscles, {SkillType::None, SkillType::Patronage, SkillType::CoreOfEnvy, SkillType::SecondBreath}},
    {UnitType::Bully, {SkillType::None, SkillType::Snatch, SkillType::CopyPaste, SkillType::Menace}},
};

}  // namespace vh
