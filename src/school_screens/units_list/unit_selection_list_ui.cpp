/*
 * Fills a pop-up with one card for each suitable unit and puts a copy of the pressed node beside
 * them. Open builds the copy and the cards, a tap goes through OnCard to the caller's callback,
 * and Close destroys what was built. Close also forgets the callback and the keep-open choice, so
 * a caller sets both again for each opening.
 */
#include "school_screens/units_list/unit_selection_list_ui.h"

#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node_copy.h"
#include "engine/ui/rect_transform.h"
#include "school_client/model/meta_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_screens/cards/unit_card_ui.h"

namespace vh {

VH_REGISTER_COMPONENT(UnitSelectionListUI);

void UnitSelectionListUI::Init() {
    for (UnitCardUI* card : GetNode().GetComponentsInChildren<UnitCardUI>(false)) {
        // Only the first card found becomes the template. It stays hidden and is copied for each
        // unit in DrawUnits.
        _cardTemplate = Ref<UnitCardUI>(card);
        card->GetNode().SetActive(false);
        break;
    }
    BaseWindow::Init();
}

UnitSelectionListUI& UnitSelectionListUI::Open(Node& target, std::function<bool(const MetaUnitModel&)> filter) {
    if (IsNotInitialized()) {
        Init();
    }
    BaseWindow::Open();
    InitTarget(target);
    DrawUnits(filter);
    return *this;
}

UnitSelectionListUI& UnitSelectionListUI::DontCloseOnSelect() {
    _dontCloseOnSelect = true;
    return *this;
}

UnitSelectionListUI& UnitSelectionListUI::SetCallback(std::function<void(MetaUnitModel&)> callback) {
    _selectedUnitCallback = std::move(callback);
    return *this;
}

UnitSelectionListUI& UnitSelectionListUI::ForEach(const std::function<void(UnitCardUI&)>& action) {
    for (const Ref<UnitCardUI>& ref : _unitsCards) {
        if (UnitCardUI* card = ref.Get()) {
            action(*card);
        }
    }
    return *this;
}

void UnitSelectionListUI::InitTarget(Node& target) {
    Node* parent = _cloneParent.Get();
    if (parent == nullptr) {
        return;
    }
    // Read before copying and written back afterwards, so the copy sits where the target is
    // although its parent differs.
    const glm::vec3 world = target.WorldPosition();
    Node& copy = Instantiate(target, parent);
    copy.SetWorldPosition(world);
    auto* rect = copy.GetComponent<RectTransform>();
    _clone = Ref<RectTransform>(rect);
    if (rect == nullptr) {
        return;
    }
    // With the pivot in the middle of the y = 1 edge, the copy's position names that point, and
    // the pivot and corner below can be lined up with it.
    rect->SetPivotKeepingPlace(glm::vec2(0.5f, 1.0f));
    // Moving the anchors can shift the copy, so its world position is saved and restored around
    // the change. The anchored y read next is then measured from the centre of the copy's parent.
    const glm::vec3 placed = copy.WorldPosition();
    rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    copy.SetWorldPosition(placed);
    if (RectTransform* pivot = _pivot.Get()) {
        pivot->SetAnchoredPosition(glm::vec2(0.0f, rect->AnchoredPosition().y));
    }
    if (RectTransform* corner = _corner.Get()) {
        glm::vec3 at = corner->GetNode().WorldPosition();
        // Only x follows the copy; the corner keeps its own height and depth.
        at.x = copy.WorldPosition().x;
        corner->GetNode().SetWorldPosition(at);
    }
}

void UnitSelectionListUI::DrawUnits(const std::function<bool(const MetaUnitModel&)>& filter) {
    UnitCardUI* model = _cardTemplate.Get();
    const MetaModel* meta = Models::Get<MetaModel>().get();
    if (model != nullptr && meta != nullptr) {
        Node* parent = _list.Get() != nullptr ? _list.Get() : model->GetNode().Parent();
        Ref<UnitSelectionListUI> self(this);
        for (const auto& each : meta->Units().All()) {
            auto* unit = dynamic_cast<MetaUnitModel*>(each.get());
            // An empty filter accepts every unit that passes the first two tests.
            if (unit == nullptr || !unit->IsTolvanceHero() || (filter && !filter(*unit))) {
                continue;
            }
            Node& copy = Instantiate(model->GetNode(), parent);
            // The template is inactive, so its copy has to be switched on.
            copy.SetActive(true);
            auto* card = copy.GetComponent<UnitCardUI>();
            card->Draw(unit).DrawLevel().DrawStars();
            card->SetCallback(std::function<void(MetaUnitModel&)>([self](MetaUnitModel& pressed) {
                if (UnitSelectionListUI* picker = self.Get()) {
                    picker->OnCard(pressed);
                }
            }));
            _unitsCards.emplace_back(card);
        }
    }
    // Judged by the cards made, so the label also appears when the card template or the school
    // model is absent.
    if (Node* none = _noUnitsLabel.Get()) {
        none->SetActive(_unitsCards.empty());
    }
}

void UnitSelectionListUI::OnCard(MetaUnitModel& unit) {
    // A copy: a callback that closes the picker empties the member while it runs.
    if (const std::function<void(MetaUnitModel&)> callback = _selectedUnitCallback) {
        callback(unit);
    }
    // The callback may have closed the picker already, which also resets the keep-open flag to
    // false; the IsOpened test then prevents a second Close.
    if (!_dontCloseOnSelect && IsOpened()) {
        Close();
    }
}

// Destroys the nodes before dropping the references to them, and leaves the hidden template for
// the next opening.
void UnitSelectionListUI::Close() {
    if (RectTransform* clone = _clone.Get()) {
        clone->GetNode().Destroy();
    }
    _clone = nullptr;
    _selectedUnitCallback = nullptr;
    _dontCloseOnSelect = false;
    for (const Ref<UnitCardUI>& ref : _unitsCards) {
        if (UnitCardUI* card = ref.Get()) {
            card->GetNode().Destroy();
        }
    }
    _unitsCards.clear();
    BaseWindow::Close();
}

bool UnitSelectionListUI::NoUnitsShown() const {
    const Node* none = _noUnitsLabel.Get();
    return none != nullptr && none->ActiveSelf();
}

}  // namespace vh
