#pragma once

#include <string>
#include <vector>

#include "base/reflection.h"
#include "core/enums/unit_enums.h"
#include "presentation/catalogue/key_value_pair.h"
#include "presentation/settings/singleton_settings_asset.h"

namespace vh {

/// The effect table of the earlier grid battle: an effect template per skill, each with an optional second
/// template on the skill's target, and the three poison levels. Only the skill lookup is reached, through the
/// resource catalogue; the running fight takes its effects from `BattleFXResources`.
///
///     <VFXData poisonFX0="fx_poison_0" poisonFX1="fx_poison_1" poisonFX2="fx_poison_2">
///       <Skill Key="Heal" Value="fx_heal" target="fx_heal_target"/>
///     </VFXData>
///
/// TODO(GridBattlePrototype): the item effect pairs and the parsing of effect folders by name, with the grid
/// battle's item and skill models that read them.
class VFXData final : public SingletonSettingsAsset<VFXData> {
public:
    /// A skill's effect template, by name in the template library, and the one shown on its target.
    struct SkillEffectPair : KeyValuePair<SkillType, std::string> {
        std::string target;
    };

    /// The template of the first pair of that skill that has one; none, with the error "Skill FX not found: ...",
    /// otherwise.
    [[nodiscard]] std::string GetEffect(SkillType type) const;
    /// The poison effect of level 0, 1 or 2; none for any other level.
    [[nodiscard]] std::string GetPoison(int num) const;

    /// Reads the <Skill> rows; any other element is an error with its line.
    void LoadRows(const XmlSource& source, const pugi::xml_node& root, LoadContext& context);

    std::vector<SkillEffectPair> _skillPrefabs;

private:
    std::string _poisonFX0;
    std::string _poisonFX1;
    std::string _poisonFX2;
    VH_FIELDS(VFXData, _poisonFX0, _poisonFX1, _poisonFX2);
};

}  // namespace vh
