/*
 * Fills the skill table from its rows and answers lookups by scanning it in file order. A bad row
 * is reported and skipped, so the rest of the table still loads.
 */
#include "presentation/catalogue/dormant/vfx_data.h"

#include <optional>

#include "base/logging/debug.h"

namespace vh {

std::string VFXData::GetEffect(SkillType type) const {
    for (const SkillEffectPair& pair : _skillPrefabs) {
        // A pair without a template is passed over, so a later row for the same skill can still
        // supply one.
        if (pair.Key == type && !pair.Value.empty()) {
            return pair.Value;
        }
    }
    Debug::LogError(fmt::format("Skill FX not found: {}", EnumName(type)));
    return {};
}

std::string VFXData::GetPoison(int num) const {
    switch (num) {
        case 0:
            return _poisonFX0;
        case 1:
            return _poisonFX1;
        case 2:
            return _poisonFX2;
        default:
            return {};
    }
}

void VFXData::LoadRows(const XmlSource& source, const pugi::xml_node& root, LoadContext& context) {
    for (const pugi::xml_node element : root.children()) {
        if (element.type() != pugi::node_element) {
            continue;
        }
        // Rows are appended, so duplicates stay and file order decides which one `GetEffect`
        // finds.
        if (std::string_view(element.name()) != "Skill") {
            context.Error(source.LineOf(element), fmt::format("unknown element <{}> in VFXData", element.name()));
            continue;
        }
        const std::optional<SkillType> skill = EnumParse<SkillType>(element.attribute("Key").as_string());
        if (!skill) {
            context.Error(source.LineOf(element),
                          fmt::format("<Skill> names no skill: \"{}\"", element.attribute("Key").as_string()));
            continue;
        }
        SkillEffectPair pair;
        pair.Key = *skill;
        pair.Value = element.attribute("Value").as_string();
        // An absent `target` reads as empty text, which leaves the skill without a target effect.
        pair.target = element.attribute("target").as_string();
        _skillPrefabs.push_back(std::move(pair));
    }
}

}  // namespace vh
