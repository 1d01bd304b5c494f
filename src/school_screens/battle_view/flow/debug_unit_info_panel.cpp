/*
 * Shows the units of a fight as a list of coloured text lines, each copied from one hidden
 * template node. Open initialises the panel if needed, removes the old lines, adds one for each
 * unit of both sides through InitInfoItem, and only then shows the window. InfoText builds the
 * text and needs no panel, being static.
 */
#include "school_screens/battle_view/flow/debug_unit_info_panel.h"

#include <fmt/format.h>

#include "balance/battle/campaign_rows.h"
#include "balance/units/unit_prototype.h"
#include "base/reflection.h"
#include "battle/battle_fighter.h"
#include "battle/battle_model.h"
#include "battle/battle_player_model.h"
#include "battle/battle_unit_model.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/label.h"
#include "presentation/tools/engine_extension_methods.h"
#include "school_client/units/meta_unit_model.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(DebugUnitInfoPanel);

namespace {

constexpr Color kPlayerColor{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kEnemyColor{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void DebugUnitInfoPanel::Init() {
    BasePanel::Init();
    if (Node* item = _unitInfoItem.Get()) {
        item->SetActive(false);  // the template of a line, never a line itself
    }
    if (Button* close = _closeBtn.Get()) {
        close->onClick.Connect(*this, [this] { Close(); });
    }
}

DebugUnitInfoPanel& DebugUnitInfoPanel::Open() {
    if (IsNotInitialized()) {
        Init();
    }
    if (Node* parent = _itemsParent.Get()) {
        // At once, not at the frame's end: the lines of the last showing must not stand beside the new ones.
        for (Node* child : parent->Children()) {
            // The template may sit under the same parent; it must survive, as each new line is
            // copied from it.
            if (child != _unitInfoItem.Get()) {
                child->DestroyImmediate();
            }
        }
    }
    // The panel's own model is a weak reference and may be unset or expired, in which case the
    // registered one is used. With neither, the panel opens with an empty list.
    if (const auto battle = Model() ? Model() : Models::Get<battle::BattleModel>()) {
        for (const auto* side : {battle->Player(), battle->Enemy()}) {
            if (side == nullptr) {
                continue;
            }
            const Color& color = side == battle->Player() ? kPlayerColor : kEnemyColor;
            for (const auto& unit : side->Units) {
                InitInfoItem(*unit, color);
            }
        }
    }
    BasePanel::Open();
    return *this;
}

// The numbers exist only for a SchoolFighter that wraps a MetaUnitModel. If either cast fails, the
// line is just the unit's name, or empty when there is no MetaUnit.
std::string DebugUnitInfoPanel::InfoText(const battle::BattleUnitModel& unit) {
    const auto* fighter = dynamic_cast<const battle::SchoolFighter*>(unit.MetaUnit.get());
    const auto* school = fighter != nullptr ? dynamic_cast<const MetaUnitModel*>(fighter->Unit().get()) : nullptr;
    if (school == nullptr) {
        return unit.MetaUnit ? unit.MetaUnit->Name() : std::string();
    }
    std::string name;
    // The prototype's name comes first, then the monster's; with neither, the name stays empty and
    // the numbers still show.
    if (const UnitPrototype* prototype = school->Prototype()) {
        name = prototype->Name;
    } else if (const MonsterPrototype* monster = fighter->Monster()) {
        name = std::string(EnumName(monster->Name));
    }
    return fmt::format("{} |  FighterSkill: {} |  StarsLevel: {} |  Damage: {} |  MaxHP: {}", name,
                       school->GetParamByte(UnitParam::FighterSkill), school->GetParamByte(UnitParam::StarsLevel),
                       (*school)[CalculatedUnitParam::Damage], (*school)[CalculatedUnitParam::MaxHP]);
}

void DebugUnitInfoPanel::InitInfoItem(const battle::BattleUnitModel& unit, const Color& color) {
    Node* item = EngineExtensionMethods::Copy(_unitInfoItem.Get(), _itemsParent.Get());
    if (item == nullptr) {
        return;
    }
    // Init switched the template off, so the copy has to be switched on to be seen.
    item->SetActive(true);
    if (Label* label = item->GetComponentInChildren<Label>(true)) {
        label->SetEnabled(true);
        label->SetColor(color);
        label->SetText(InfoText(unit));
    }
}

}  // namespace vh::battle_view
