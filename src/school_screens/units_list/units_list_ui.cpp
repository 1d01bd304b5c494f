/*
 * Builds the school's unit list as three runs of cards in one container: units in the school,
 * prototypes not yet owned, and blank places up to a minimum count. Redraw makes them in that
 * order, because each run is placed after the cards of the earlier ones and the second needs the
 * names gathered by the first. Cards move between the runs and a shared pool instead of being
 * destroyed. A tap on a unit or prototype opens the unit window with its whole run to step
 * through.
 */
#include "school_screens/units_list/units_list_ui.h"

#include <algorithm>

#include "balance/data/game_balance.h"
#include "balance/global/global_balance.h"
#include "balance/units/unit_prototype.h"
#include "balance/units/units_balance.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node_copy.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "school_client/model/meta_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_screens/cards/unit_card_ui.h"
#include "school_screens/unit_window/unit_info_ui.h"

namespace vh {

VH_REGISTER_COMPONENT(UnitsListUI);

void UnitsListUI::Init() {
    _made = Ref<UnitsListUI>(this);
    Node* content = _content.Get();
    if (content != nullptr) {
        for (UnitCardUI* card : content->GetComponentsInChildren<UnitCardUI>(false)) {
            // The cards authored in the template are hidden and become the first entries of the
            // pool.
            card->GetNode().SetActive(false);
            _pool.emplace_back(card);
        }
    }
    const GlobalBalance* global = GameBalance::Global();
    _minCount = global != nullptr ? global->MinUnitsListCount : 0;
    _gameData = Models::Get<GameData>();
    // Enough idle cards for a new school's list, so its first opening makes none.
    while (!_pool.empty() && static_cast<int>(_pool.size()) < _minCount) {
        // With 2 authored cards and a minimum of 8, six copies are made. With no authored card the
        // loop is skipped and GetCard copies the prefab when needed.
        Node& copy = Instantiate(_pool.front()->GetNode(), content);
        copy.SetActive(false);
        _pool.emplace_back(copy.GetComponent<UnitCardUI>());
    }
    // The base Init comes first, as Redraw returns at once while the window counts as
    // uninitialised.
    BaseWindow::Init();
    Redraw();
}

void UnitsListUI::Open(MetaModel* /*meta*/) {
    if (IsNotInitialized()) {
        Init();
    }
    // A later opening refreshes and re-sorts the existing cards only; a unit that has joined or
    // left the school needs a full Redraw.
    UpdateUnlockedUnits();
    BaseWindow::Open();
    // Comes after the base Open because the counts are drawn only while the window is opened.
    RedrawPossibleActionsCounts();
}

void UnitsListUI::Redraw() {
    if (IsNotInitialized()) {
        return;
    }
    // The inner call runs first: it fills the unlocked run, whose size sets where the locked cards
    // start, and returns the names to leave out.
    RedrawLockedUnits(RedrawUnlockedUnits());
    RedrawUpcomingUnits();
    if (IsOpened()) {
        RedrawPossibleActionsCounts();
    }
}

// Refreshes one card in place, matching the prototype by address. Nothing is re-sorted, and a card
// does not change runs here, so a newly unlocked prototype needs the full Redraw.
void UnitsListUI::Redraw(const UnitPrototype& prototype) {
    for (const Ref<UnitCardUI>& ref : _unlockedUnits) {
        if (UnitCardUI* card = ref.Get(); card != nullptr && card->Prototype == &prototype) {
            card->DrawLevel().DrawStars().RedrawName();
            return;
        }
    }
    for (const Ref<UnitCardUI>& ref : _lockedUnits) {
        if (UnitCardUI* card = ref.Get(); card != nullptr && card->Prototype == &prototype) {
            card->DrawShardsProgress(_gameData ? _gameData->GetUnitShards(prototype) : 0);
            return;
        }
    }
}

void UnitsListUI::UpdateUnlockedUnits() {
    for (const Ref<UnitCardUI>& ref : _unlockedUnits) {
        if (UnitCardUI* card = ref.Get()) {
            card->UpdateUnitInfo();
        }
    }
    // Refreshed units may have a new sort index, so the order is rebuilt; this run starts at
    // sibling 0.
    SortCards(_unlockedUnits, 0);
}

// Unlike the refresh of all cards, this leaves the order alone, so the card keeps its place even
// if its sort index has changed.
void UnitsListUI::UpdateUnlockedUnit(MetaUnitModel& unit) {
    for (const Ref<UnitCardUI>& ref : _unlockedUnits) {
        if (UnitCardUI* card = ref.Get(); card != nullptr && card->Unit() == &unit) {
            card->UpdateUnitInfo();
        }
    }
}

void UnitsListUI::RedrawPossibleActionsCounts() {
    if (!IsOpened()) {
        return;
    }
    for (const Ref<UnitCardUI>& ref : _unlockedUnits) {
        if (UnitCardUI* card = ref.Get()) {
            card->RedrawPossibleActionsCount();
        }
    }
}

// Hides the cards and makes them available to the next GetCard. They keep their old content and
// callback until they are drawn again, and references that no longer lead to a card are dropped.
void UnitsListUI::ReturnToPool(std::vector<Ref<UnitCardUI>>& cards) {
    for (const Ref<UnitCardUI>& ref : cards) {
        if (UnitCardUI* card = ref.Get()) {
            card->GetNode().SetActive(false);
            _pool.push_back(ref);
        }
    }
    cards.clear();
}

// Takes the card returned last and skips dead references. An empty pool leads to a new copy of the
// prefab, and a prefab that cannot be copied ends in an exception, so callers can use the result
// unchecked.
UnitCardUI& UnitsListUI::GetCard() {
    while (!_pool.empty()) {
        Ref<UnitCardUI> last = _pool.back();
        _pool.pop_back();
        if (UnitCardUI* card = last.Get()) {
            card->GetNode().SetActive(true);
            return *card;
        }
    }
    UnitCardUI* made = Prefabs::CopyPrefab<UnitCardUI>(_content.Get());
    if (made == nullptr) {
        throw NullHandleError("UnitsListUI: no unit card template");
    }
    made->GetNode().SetActive(true);
    return *made;
}

std::vector<std::string> UnitsListUI::RedrawUnlockedUnits() {
    // Returned before any card is taken, so a redraw reuses the same cards.
    ReturnToPool(_unlockedUnits);
    std::vector<std::string> names;
    const MetaModel* meta = Models::Get<MetaModel>().get();
    // Without the school model the names stay empty, and every prototype that is not hidden is
    // then listed as locked.
    if (meta == nullptr) {
        return names;
    }
    Ref<UnitsListUI> self(this);
    for (const auto& each : meta->Units().All()) {
        auto* unit = dynamic_cast<MetaUnitModel*>(each.get());
        if (unit == nullptr || !unit->InSchool() || !unit->IsTolvanceHero()) {
            continue;
        }
        names.push_back(unit->PrototypeName());
        UnitCardUI& card = GetCard();
        card.Draw(unit).DrawLevel().DrawStars();
        // A pooled card may last have served another run, so its callback is set on every redraw.
        card.SetCallback(std::function<void(MetaUnitModel&)>([self](MetaUnitModel& pressed) {
            if (UnitsListUI* list = self.Get()) {
                list->OnUnlockedCard(pressed);
            }
        }));
        _unlockedUnits.emplace_back(&card);
    }
    SortCards(_unlockedUnits, 0);
    return names;
}

void UnitsListUI::RedrawLockedUnits(const std::vector<std::string>& names) {
    ReturnToPool(_lockedUnits);
    const UnitsBalance* balance = GameBalance::Units();
    if (balance == nullptr) {
        return;
    }
    Ref<UnitsListUI> self(this);
    for (const UnitPrototype& prototype : balance->Prototypes) {
        // Leaves out hidden prototypes and those whose name a unit in the school already has.
        if (prototype.Hide || std::ranges::find(names, prototype.Name) != names.end()) {
            continue;
        }
        UnitCardUI& card = GetCard();
        card.Draw(&prototype, true).DrawLevel().DrawShardsProgress(_gameData ? _gameData->GetUnitShards(prototype) : 0);
        card.SetCallback(std::function<void(const UnitPrototype&)>([self](const UnitPrototype& pressed) {
            if (UnitsListUI* list = self.Get()) {
                list->OnLockedCard(pressed);
            }
        }));
        _lockedUnits.emplace_back(&card);
    }
    SortCards(_lockedUnits, _unlockedUnits.size());
}

void UnitsListUI::RedrawUpcomingUnits() {
    ReturnToPool(_upcomingUnits);
    // With a minimum of 12, 5 unlocked and 4 locked cards, `i` runs from 9 to 11 and three blanks
    // are added; 12 or more cards give none.
    for (int i = static_cast<int>(_unlockedUnits.size() + _lockedUnits.size()); i < _minCount; ++i) {
        UnitCardUI& card = GetCard();
        card.DrawEmpty(true);
        card.SetCallback(std::function<void()>([] {}));  // an empty place leads nowhere yet
        _upcomingUnits.emplace_back(&card);
    }
    SortCards(_upcomingUnits, _unlockedUnits.size() + _lockedUnits.size());
}

// Puts the highest sort index first, and equal ones keep their order: 3, 7, 3 becomes 7 and then
// the two 3s as they stood. With `firstSibling` 5 these cards take the places 5, 6 and 7.
void UnitsListUI::SortCards(std::vector<Ref<UnitCardUI>>& cards, std::size_t firstSibling) {
    std::ranges::stable_sort(cards, [](const Ref<UnitCardUI>& a, const Ref<UnitCardUI>& b) {
        return a->GetSortIndex() > b->GetSortIndex();
    });
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (UnitCardUI* card = cards[i].Get()) {
            card->GetNode().SetSiblingIndex(firstSibling + i);
        }
    }
}

void UnitsListUI::OnUnlockedCard(MetaUnitModel& unit) {
    UnitInfoUI* window = GameGUI::Get<UnitInfoUI>();
    if (window == nullptr) {
        return;
    }
    // Collected in card order, so stepping through the window follows the list on screen. The
    // window receives shared pointers, which keep the units alive while it holds them.
    std::vector<std::shared_ptr<MetaUnitModel>> units;
    for (const Ref<UnitCardUI>& ref : _unlockedUnits) {
        if (UnitCardUI* card = ref.Get(); card != nullptr && card->Unit() != nullptr) {
            units.push_back(std::static_pointer_cast<MetaUnitModel>(card->Unit()->SharedUnit()));
        }
    }
    window->Open(unit, false).SetUnitsList(std::move(units));
}

void UnitsListUI::OnLockedCard(const UnitPrototype& prototype) {
    UnitInfoUI* window = GameGUI::Get<UnitInfoUI>();
    if (window == nullptr) {
        return;
    }
    // The locked run in its sorted order, as plain pointers that hand over no ownership of the
    // prototypes.
    std::vector<const UnitPrototype*> prototypes;
    for (const Ref<UnitCardUI>& ref : _lockedUnits) {
        if (const UnitCardUI* card = ref.Get(); card != nullptr && card->Prototype != nullptr) {
            prototypes.push_back(card->Prototype);
        }
    }
    window->Open(prototype).SetPrototypesList(std::move(prototypes));
}

}  // namespace vh
