#include "school_screens/unit_window/unit_rank_and_items_ui.h"

#include <fmt/format.h>

#include "balance/data/enum_text.h"
#include "balance/items/item_configs.h"
#include "balance/localization/localization.h"
#include "balance/localization/text_color_type.h"
#include "core/framework/models.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/ui_image.h"
#include "presentation/catalogue/game_resources.h"
#include "school_client/components/items_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_screens/tooltips/popup.h"

namespace vh {

VH_REGISTER_COMPONENT(UnitRankAndItemsUI);

namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 12.0f;
/// A piece not worn yet is drawn faded, so the worn ones stand out.
constexpr float kMissingPieceAlpha = 0.45f;

}  // namespace

UnitRankAndItemsUI::UnitRankAndItemsUI(const UnitRankAndItemsUI& other)
    : ComponentOf<UnitRankAndItemsUI, BaseGUIBehaviour>(other),
      _rankLabel(other._rankLabel),
      _statsPopup(other._statsPopup),
      _increaseRankBtn(other._increaseRankBtn),
      _cells(other._cells) {}

UnitRankAndItemsUI& UnitRankAndItemsUI::Init() {
    if (_isInitialized) {
        return *this;
    }
    _isInitialized = true;
    if (Node* cells = _cells.Get()) {
        int index = 0;
        for (Node* cell : cells->Children()) {
            if (!cell->ActiveSelf()) {
                continue;
            }
            _items.emplace_back(cell);
            if (auto* button = cell->GetComponent<BaseButton>()) {
                Ref<UnitRankAndItemsUI> self(this);
                button->SetListener([self, index] {
                    if (UnitRankAndItemsUI* block = self.Get()) {
                        block->OnItemPressed(index);
                    }
                });
            }
            ++index;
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

void UnitRankAndItemsUI::DrawCell(Node& cell, const UnitEquipStateInfo* state) {
    cell.SetActive(state != nullptr);
    if (state == nullptr) {
        return;
    }
    // TODO(ItemCellUI): the inventory's item cell draws each piece (rarity back, level badge, action mark).
    const bool worn = state->Has(UnitEquipItemState::Equipped);
    if (Node* iconNode = cell.FindDescendant("Icon")) {
        if (auto* icon = iconNode->GetComponent<UiImage>()) {
            SpriteHandle sprite;
            if (state->Config != nullptr && GameResources::IsLoaded() && GameResources::Me().TryGetSprite(state->Config->Name(), sprite)) {
                icon->SetSprite(sprite);
            }
            icon->SetAlpha(worn ? 1.0f : kMissingPieceAlpha);
        }
    }
    if (Node* mark = cell.FindDescendant("Mark")) {
        mark->SetActive(!worn && state->Has(UnitEquipItemState::ExistsInInventory));
    }
    if (Node* level = cell.FindDescendant("LevelNeeded")) {
        level->SetActive(!worn && state->Has(UnitEquipItemState::LevelNeeded));
    }
}

void UnitRankAndItemsUI::Redraw(MetaUnitModel& unit) {
    Init();
    _unit = Ref<MetaUnitModel>(&unit);
    if (Label* rank = _rankLabel.Get()) {
        rank->SetText(Localization::Localized(fmt::format("unit_rank_{}", unit.GetParamInt(UnitParam::RankIndex) + 1)));
    }
    const MetaModel* meta = Models::Get<MetaModel>().get();
    const auto items = meta != nullptr ? meta->Get<ItemsComponent>() : nullptr;
    _itemsComponent = items;
    _states = items != nullptr ? items->GetCurrentUnitEquipStates(unit) : std::vector<UnitEquipStateInfo>{};
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (Node* cell = _items[i].Get()) {
            DrawCell(*cell, i < _states.size() ? &_states[i] : nullptr);
        }
    }
    if (Popup* bonus = _statsPopup.Get()) {
        const bool any = unit.EquipSpecsModifiers != nullptr && unit.EquipSpecsModifiers->Exists();
        bonus->GetNode().SetActive(any);
        if (any) {
            bonus->LocalizedText = Localization::Localized("equipped_items_bonus") + ":\n\n" +
                                   Localization::Localized(*unit.EquipSpecsModifiers, TextColorType::Orange);
        }
    }
    if (BaseButton* increase = _increaseRankBtn.Get()) {
        Node& node = increase->GetNode();
        const bool can = items != nullptr && items->CanIncreaseRank(unit);
        const bool wasHidden = !node.ActiveSelf();
        node.SetActive(can);
        if (can && wasHidden) {
            _shake.Complete();
            _shake = NodeTweens::ShakePosition(node, kShakeSeconds, kShakeStrength);
        }
    }
}

void UnitRankAndItemsUI::PlayParticlesAnims() {
    for (const Ref<Node>& cell : _items) {
        if (Node* node = cell.Get(); node != nullptr && node->ActiveSelf()) {
            for (ParticleEmitter* particles : node->GetComponentsInChildren<ParticleEmitter>(true)) {
                particles->GetNode().SetActive(true);
                particles->Play(true);
            }
        }
    }
}

void UnitRankAndItemsUI::OnItemPressed(int index) {
    MetaUnitModel* unit = _unit.Get();
    const auto items = _itemsComponent.lock();
    if (unit == nullptr || items == nullptr || index < 0 || index >= static_cast<int>(_states.size())) {
        return;
    }
    // TODO(ItemsComponent): OnUnitEquipItemPressed answers a press with its bubbles, the find popup and the
    // redraw; until then a piece in the inventory is put on straight away.
    if (items->EquipItem(unit, _states[static_cast<std::size_t>(index)])) {
        Redraw(*unit);
    }
}

void UnitRankAndItemsUI::OnIncreaseRankPressed() {
    MetaUnitModel* unit = _unit.Get();
    const auto items = _itemsComponent.lock();
    if (unit == nullptr || items == nullptr) {
        return;
    }
    // TODO(ItemsComponent): OnIncreaseRankPressed adds the rank's bubbles and particles to the raise.
    if (items->IncreaseRank(*unit)) {
        Redraw(*unit);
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

int UnitRankAndItemsUI::ShownCells() const {
    int shown = 0;
    for (const Ref<Node>& cell : _items) {
        if (const Node* node = cell.Get(); node != nullptr && node->ActiveSelf()) {
            ++shown;
        }
    }
    return shown;
}

}  // namespace vh
