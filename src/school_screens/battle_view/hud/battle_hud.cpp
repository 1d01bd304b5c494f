#include "school_screens/battle_view/hud/battle_hud.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "core/framework/models.h"
#include "core/framework/timer.h"
#include "core/framework/timer_manager.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "presentation/catalogue/prefabs.h"
#include "school_model/units/meta_unit_model_base.h"

namespace vh::battle_view {

namespace {

/// The HUD's height in canvas units on a 16:9 screen, where the card row is drawn at its authored size.
constexpr float kCardsReferenceHeight = 1440.0f;

}  // namespace

VH_REGISTER_COMPONENT(BattleHUD);

BattleHUD& BattleHUD::Open() {
    if (IsNotInitialized()) {
        Init();
    }
    if (TimerUI* clock = _timerUI.Get()) {
        clock->Init();
    }
    Clear();
    _timer = TimerManager::AddTimer();
    _timer->OnEnd.Connect(*this, [this] { HideMessage(); });
    InitUnitCards();
    FitCardsToHeight();
    _rowArranged = RowState{};
    ArrangeCardsWhenChanged();
    BaseWindow::Open();
    return *this;
}

void BattleHUD::Close() {
    BaseWindow::Close();
}

void BattleHUD::Clear() {
    if (_timer) {
        TimerManager::Remove(_timer);
        _timer.reset();
    }
}

void BattleHUD::UpdateMe(float deltaTime) {
    BaseWindow::UpdateMe(deltaTime);
    FitCardsToHeight();
    ArrangeCardsWhenChanged();
    for (const Ref<BattleUnitSkillCardUI>& card : _cards) {
        if (BattleUnitSkillCardUI* found = card.Get()) {
            found->UpdateMe(deltaTime);
        }
    }
}

void BattleHUD::FitCardsToHeight() {
    // The canvas is as wide as the reference on every screen, so a wider screen is a shorter canvas, while the
    // field's camera frames the fighters by the screen's height: unscaled, the card row would climb over the front
    // fighters' feet. It keeps the share of the height it has on a 16:9 screen.
    Node* cards = _cardsParent.Get();
    auto* rect = GetNode().GetComponent<RectTransform>();
    if (cards == nullptr || rect == nullptr) {
        return;
    }
    const float height = rect->Size().y;
    const float scale = height > 0.0f ? std::min(1.0f, height / kCardsReferenceHeight) : 1.0f;
    if (cards->LocalScale().x != scale) {
        cards->SetLocalScale({scale, scale, 1.0f});
    }
}

void BattleHUD::ArrangeCardsWhenChanged() {
    // The row holds still through a fight, while laying it out every frame measured each card anew.
    Node* cards = _cardsParent.Get();
    auto* row = cards != nullptr ? cards->GetComponent<LinearLayout>() : nullptr;
    auto* rect = cards != nullptr ? cards->GetComponent<RectTransform>() : nullptr;
    if (row == nullptr || rect == nullptr) {
        return;
    }
    std::size_t shown = 0;
    for (std::size_t i = 0; i < cards->ChildCount(); ++i) {
        shown += cards->Child(i).ActiveSelf() ? 1 : 0;
    }
    const RowState now{rect->Size(), shown, cards->LocalScale().x};
    // A change is laid out in the frames after it as well: it may come after this frame's layout has run.
    constexpr int kFramesAfterChange = 2;
    _rowFramesLeft = now != _rowArranged ? kFramesAfterChange : std::max(0, _rowFramesLeft - 1);
    row->SetEnabled(_rowFramesLeft > 0);
    _rowArranged = now;
}

void BattleHUD::InitUnitCards() {
    _model = Models::Get<battle::BattleModel>();
    ClearCards();
    auto team = battle::BattleData::Team();
    std::stable_sort(team.begin(), team.end(),
                     [](const auto& left, const auto& right) { return left->FieldPos < right->FieldPos; });
    for (const auto& unit : team) {
        // Each card is named after its place in the row, so that it can be found and tapped by name.
        const std::string name = fmt::format("SkillCard{}", _cards.size() + 1);
        auto* card = Prefabs::CopyPrefab<BattleUnitSkillCardUI>(_cardsParent.Get(), name, true);
        if (card == nullptr) {
            continue;
        }
        card->Init(*unit);
        _cards.push_back(Ref<BattleUnitSkillCardUI>(card));
    }
}

void BattleHUD::ClearCards() {
    for (const Ref<BattleUnitSkillCardUI>& card : _cards) {
        if (BattleUnitSkillCardUI* found = card.Get()) {
            found->Clear();
            found->Destroy();
        }
    }
    _cards.clear();
}

std::vector<BattleUnitSkillCardUI*> BattleHUD::Cards() const {
    std::vector<BattleUnitSkillCardUI*> cards;
    for (const Ref<BattleUnitSkillCardUI>& card : _cards) {
        if (BattleUnitSkillCardUI* found = card.Get()) {
            cards.push_back(found);
        }
    }
    return cards;
}

void BattleHUD::SetActiveCards(bool value) {
    if (Node* parent = _cardsParent.Get()) {
        parent->SetActive(value);
    }
}

void BattleHUD::SetActiveUI(bool active) {
    if (Label* text = _fullScreenText.Get()) {
        text->GetNode().SetActive(active);
    }
}

void BattleHUD::ShowBattleUI() {
    HideMessage();
    UpdateTimer(0.0f);
}

void BattleHUD::UpdateTimer(float time) {
    if (TimerUI* clock = _timerUI.Get()) {
        clock->UpdateTimer(time);
    }
}

void BattleHUD::TimerSetActive(bool active) {
    if (TimerUI* clock = _timerUI.Get()) {
        clock->GetNode().SetActive(active);
    }
}

float BattleHUD::ShowMessage(const std::string& message, bool instant) {
    if (!instant && _timer) {
        _timer->Play(_showMessageDuration);
    }
    if (Label* text = _fullScreenText.Get()) {
        text->SetText(message);
    }
    SetActiveUI(true);
    return _showMessageDuration;
}

void BattleHUD::HideMessage() {
    SetActiveUI(false);
}

bool BattleHUD::CardsShown() const {
    const Node* parent = _cardsParent.Get();
    return parent != nullptr && parent->ActiveSelf();
}

bool BattleHUD::ClockShown() const {
    const TimerUI* clock = _timerUI.Get();
    return clock != nullptr && clock->GetNode().ActiveSelf();
}

bool BattleHUD::MessageShown() const {
    const Label* text = _fullScreenText.Get();
    return text != nullptr && text->GetNode().ActiveSelf();
}

}  // namespace vh::battle_view
