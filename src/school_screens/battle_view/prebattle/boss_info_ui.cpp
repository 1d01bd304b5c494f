/*
 * Fills one boss's picture, name and description from an Npc value. A campaign location is first
 * looked up in the catalogue's map and then takes the same path.
 */
#include "school_screens/battle_view/prebattle/boss_info_ui.h"

#include "balance/localization/localization.h"
#include "core/tools/text_case.h"
#include "engine/scene/component_registry.h"
#include "presentation/catalogue/game_resources.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(BossInfoUI);

void BossInfoUI::Init(Npc boss) {
    _boss = boss;
    if (UiImage* avatar = _avatar.Get()) {
        avatar->SetSpriteName(TextCase::ToLower(EnumName(boss)));  // portraits are named in lower case
    }
    const std::string name = Localization::Localized(boss);
    // Both labels carry the same name, and either may be unset.
    for (const Ref<Label>* label : {&_name, &_name1}) {
        if (Label* found = label->Get()) {
            found->SetText(name);
        }
    }
    if (Label* description = _description.Get()) {
        description->SetText(Localization::LocalizedDescription(boss));
    }
    // The base set-up runs once, so a later call only swaps the boss shown.
    if (IsNotInitialized()) {
        BaseGUI::Init();
    }
}

void BossInfoUI::Init(int location) {
    const auto& bosses = GameResources::LocationToNPC();
    // A location without a boss changes nothing: the earlier boss stays, and the base set-up is
    // not run.
    if (const auto found = bosses.find(location); found != bosses.end()) {
        Init(found->second);
    }
}

std::string BossInfoUI::NameText() const {
    const Label* name = _name.Get();
    return name != nullptr ? name->Text() : std::string();
}

}  // namespace vh::battle_view
