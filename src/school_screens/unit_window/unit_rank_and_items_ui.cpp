/*
 * Draws a unit's rank, its equipment cells, the bonus tooltip and the button that raises the rank.
 * Redraw remembers the unit and the items component, fetches the equip states, and hands them to
 * DrawCells, which matches cells to slots by position. Presses on a cell or on the button go back
 * to that same component with the remembered unit, so they have no effect before the first Redraw.
 * The component is held weakly and locked for each press.
 */
#include "school_screens/unit_window/unit_rank_and_items_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "balance/data/enum_text.h"
#include "balance/items/item_configs.h"
#include "balance/localization/localization.h"
#include "balance/localization/text_color_type.h"
#include "base/logging/debug.h"
#include "core/framework/models.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/ui_image.h"
#include "presentation/catalogue/game_resources.h"
#include "school_client/components/items_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_screens/inventory/item_cell_ui.h"
#include "school_screens/tooltips/popup.h"

namespace vh {

VH_REGISTER_COMPONENT(UnitRankAndItemsUI);

namespace {

// The length and strength of the shake that draws the eye to the rank button when it appears.
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 12.0f;

}  // namespace

// The cells collected by Init and the unit last drawn are not copied, so a copy gathers its own
// cells on its first Init.
UnitRankAndItemsUI::UnitRankAndItemsUI(const UnitRankAndItemsUI& other)
    : ComponentOf<UnitRankAndItemsUI, BaseGUIBehaviour>(other),
      _rankLabel(other._rankLabel),
      _statsPopup(other._statsPopup),
      _increaseRankBtn(other._increaseRankBtn),
      _cells(other._cells) {}

UnitRankAndItemsUI& UnitRankAndItemsUI::Init() {
    // Redraw calls this each time, so the flag keeps cells from being listed and connected twice.
    // A second scan would also miss cells that DrawCells has hidden since.
    if (_isInitialized) {
        return *this;
    }
    _isInitialized = true;
    if (Node* cells = _cells.Get()) {
        for (Node* node : cells->Children()) {
            auto* cell = node->GetComponent<ItemCellUI>();
            // Children that are inactive at this point or lack an ItemCellUI are passed over and
            // take no slot number. The first child that qualifies becomes slot 0, so the order of
            // the children in the template decides which slot each cell shows.
            if (!node->ActiveSelf() || cell == nullptr) {
                continue;
            }
            cell->Init();
            _items.emplace_back(cell);
            Ref<UnitRankAndItemsUI> self(this);
            cell->Pressed.Connect(*this, [self](ItemCellUI* pressed) {
                if (UnitRankAndItemsUI* block = self.Get(); block != nullptr && pressed != nullptr) {
                    block->OnItemPressed(*pressed);
                }
            });
        }
    }
    if (BaseButton* increase = _increaseRankBtn.Get()) {
        Ref<UnitRankAndItemsUI> self(this);
        increase->SetListener([self] {
            if (UnitRankAndItemsUI* block = self.Get()) {
                block->OnIncreaseRankPressed();
            }
        });
    }
    return *this;
}

void UnitRankAndItemsUI::Redraw(MetaUnitModel& unit) {
    Init();
    _unit = Ref<MetaUnitModel>(&unit);
    if (Label* rank = _rankLabel.Get()) {
        // The stored rank counts from 0 and the text keys from 1, so index 0 looks up unit_rank_1.
        rank->SetText(Localization::Localized(fmt::format("unit_rank_{}", unit.GetParamInt(UnitParam::RankIndex) + 1)));
    }
    const MetaModel* meta = Models::Get<MetaModel>().get();
    const auto items = meta != nullptr ? meta->Get<ItemsComponent>() : nullptr;
    _itemsComponent = items;
    // The states must be refreshed before DrawCells, which reads them from the member. Without the
    // component the list is empty.
    _states = items != nullptr ? items->GetCurrentUnitEquipStates(unit) : std::vector<UnitEquipStateInfo>{};
    DrawCells(unit, items.get());
    if (Popup* bonus = _statsPopup.Get()) {
        const bool any = unit.EquipSpecsModifiers != nullptr && unit.EquipSpecsModifiers->Exists();
        // The tooltip is shown only when there is a bonus to list. While it is hidden its text is
        // left as it was, so BonusText should be read together with BonusShown.
        bonus->GetNode().SetActive(any);
        if (any) {
            bonus->LocalizedText = Localization::Localized("equipped_items_bonus") + ":\n\n" +
                                   Localization::Localized(*unit.EquipSpecsModifiers, TextColorType::Orange);
        }
    }
    if (BaseButton* increase = _increaseRankBtn.Get()) {
        Node& node = increase->GetNode();
        const bool can = items != nullptr && items->CanIncreaseRank(unit);
        // The old visibility is read before SetActive changes it. The button shakes only on going
        // from hidden to shown, not on each redraw while it stays available.
        const bool wasHidden = !node.ActiveSelf();
        node.SetActive(can);
        if (can && wasHidden) {
            _shake.Complete();
            _shake = NodeTweens::ShakePosition(node, kShakeSeconds, kShakeStrength);
        }
    }
}

void UnitRankAndItemsUI::DrawCells(const MetaUnitModel& unit, const ItemsComponent* items) {
    // Each cell stands for one slot of the set. A slot whose piece has no equipment row has no state: when the unit
    // still wears something there, a plain cell shows it, so that the piece is neither lost from sight nor in
    // the way of the rank (raising it takes every worn piece).
    const auto needed = items != nullptr ? items->GetEquipNeededForNextUnitRank(unit) : std::nullopt;
    // With no further rank to equip for there are no slots, so a cell without a state is hidden
    // even if something is worn there.
    const std::size_t slots = needed ? needed->size() : 0;
    const std::vector<ItemData> worn = items != nullptr ? items->GetCurrentUnitEquip(unit) : std::vector<ItemData>{};
    for (std::size_t i = 0; i < _items.size(); ++i) {
        ItemCellUI* cell = _items[i].Get();
        if (cell == nullptr) {
            continue;
        }
        // The index is cast to the type of the slot field so that the search compares like with
        // like. A state, when found, settles the cell before the slot count is looked at.
        const auto state = std::ranges::find(_states, static_cast<uint8_t>(i), &UnitEquipStateInfo::Slot);
        if (state != _states.end()) {
            cell->Draw(*state);
            continue;
        }
        const auto orphan = std::ranges::find(worn, static_cast<uint8_t>(i), &ItemData::OwnerUnitSlot);
        // With six slots, cell 2 without a state still shows a piece worn in slot 2, while cell 6
        // is hidden whatever is worn.
        if (i >= slots || orphan == worn.end()) {
            cell->GetNode().SetActive(false);
            continue;
        }
        cell->GetNode().SetActive(true);
        // The cell is shown in colour because the unit really wears the piece.
        cell->Draw(*orphan).SetGrayscaleState(false);
        // insert reports whether the pair of unit and item is new, so the error is logged once per
        // pair instead of on each redraw.
        if (_reportedOrphans.insert({unit.Id, orphan->Id}).second) {
            Debug::LogError(fmt::format("{} wears item {} in slot {}, which the balance no longer has",
                                        unit.ToString(), orphan->ToString(), i));
        }
    }
}

void UnitRankAndItemsUI::PlayParticlesAnims() {
    for (const Ref<ItemCellUI>& ref : _items) {
        // Hidden cells are skipped, so particles play only where a slot is on show.
        if (ItemCellUI* cell = ref.Get(); cell != nullptr && cell->GetNode().ActiveSelf()) {
            cell->PlayParticlesAnim();
        }
    }
}

void UnitRankAndItemsUI::OnItemPressed(ItemCellUI& cell) {
    MetaUnitModel* unit = _unit.Get();
    // Locking gives null if the component is gone, and otherwise keeps it alive until the handler
    // returns.
    const auto items = _itemsComponent.lock();
    if (unit != nullptr && items != nullptr) {
        items->OnUnitEquipItemPressed(*unit, cell);
    }
}

void UnitRankAndItemsUI::OnIncreaseRankPressed() {
    MetaUnitModel* unit = _unit.Get();
    const auto items = _itemsComponent.lock();
    if (unit != nullptr && items != nullptr) {
        items->OnIncreaseRankPressed(*unit);
    }
}

std::string UnitRankAndItemsUI::RankText() const {
    const Label* rank = _rankLabel.Get();
    return rank != nullptr ? rank->Text() : std::string();
}

bool UnitRankAndItemsUI::BonusShown() const {
    const Popup* bonus = _statsPopup.Get();
    return bonus != nullptr && bonus->GetNode().ActiveSelf();
}

std::string UnitRankAndItemsUI::BonusText() const {
    const Popup* bonus = _statsPopup.Get();
    return bonus != nullptr ? bonus->LocalizedText : std::string();
}

bool UnitRankAndItemsUI::IncreaseRankShown() const {
    const BaseButton* increase = _increaseRankBtn.Get();
    return increase != nullptr && increase->GetNode().ActiveSelf();
}

// Counts cells by the active state of their nodes, so before Init has collected any the result is
// 0.
int UnitRankAndItemsUI::ShownCells() const {
    int shown = 0;
    for (const Ref<ItemCellUI>& cell : _items) {
        if (const ItemCellUI* shownCell = cell.Get(); shownCell != nullptr && shownCell->GetNode().ActiveSelf()) {
            ++shown;
        }
    }
    return shown;
}

}  // namespace vh
