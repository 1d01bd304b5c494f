#include "school_screens/battle_view/popup/ui_level_info.h"

#include <algorithm>

#include <fmt/format.h>

#include "balance/battle/battle_balance.h"
#include "balance/building/building_balance.h"
#include "balance/data/game_balance.h"
#include "balance/localization/localization.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "core/devtools/dev_flags.h"
#include "core/tools/text_case.h"
#include "core/framework/models.h"
#include "core/framework/timer_manager.h"
#include "engine/scene/component_registry.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/gui/game_gui.h"
#include "school_model/building/building_model_base.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_model_base.h"
#include "school_screens/battle_view/flow/battle_ui_controller.h"
#include "school_screens/battle_view/map/level_on_map_ui.h"
#include "school_screens/cards/stars_container.h"
#include "school_screens/cards/unit_card_ui.h"

namespace vh::battle_view {

namespace {

/// The height kept free at the map's top for the way back and the locations' progress, in canvas units.
constexpr float kTopRow = 300.0f;
/// How far a popup standing beside its level keeps from the level's middle, besides its own half width.
constexpr float kBesideLevel = 130.0f;

}  // namespace


VH_REGISTER_COMPONENT(UILevelInfo);

using battle::BattleData;

namespace {

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* found = label.Get()) {
        found->SetText(text);
    }
}

std::string TextOf(const Ref<Label>& label) {
    const Label* found = label.Get();
    return found != nullptr ? found->Text() : std::string();
}

/// The highest campaign level the school's buildings allow: its barracks' value at its level (a school without one
/// has the balance's share of the first level's).
int SchoolMaxUnlockedLevel() {
    const auto school = BattleData::School();
    return school != nullptr ? school->Building().GetCustomValue(RoomType::Barracks, false) : 0;
}

}  // namespace

void UILevelInfo::Init() {
    if (_initialised) {
        return;
    }
    _initialised = true;
    BaseGUI::Init();
    LevelOnMapUI::LevelSelected().Connect(*this, [this](LevelOnMapUI& node) { OnLevelSelected(node); });
    for (UnitCardUI* card : GetNode().GetComponentsInChildren<UnitCardUI>(true)) {
        _enemyAvatars.emplace_back(card);
    }
    if (BaseButton* team = _teamButton.Get()) {
        team->SetListener([this] { ShowTeam(); });
    }
    if (LevelRewards* rewards = _rewards.Get()) {
        rewards->Init();  // its placeholder cell becomes pool stock rather than a blank beside the rewards
    }
    _home = Ref<Node>(GetNode().Parent());
    // TODO(TutorialElements): the popup's team button is marked for the tutorial once its elements are set up.
}

void UILevelInfo::OnDisable() {
    _selectedLevel = -1;
}

void UILevelInfo::OnDestroy() {
    _selectedLevel = -1;
}

void UILevelInfo::OnLevelSelected(LevelOnMapUI& levelUI) {
    GetNode().SetActive(true);
    if (Label* next = _nextStepInfo.Get()) {
        next->GetNode().SetActive(false);
    }
    const int previous = _selectedLevel;
    _selectedLevel = levelUI.AbsoluteLevel;
    if (previous == -1 || previous != _selectedLevel) {
        if (_selectedLevel < BattleData::MaxUnlockedPVELevel()) {
            BattleData::SetReplayingPVELevel(static_cast<uint8_t>(_selectedLevel));
        } else {
            BattleData::SetReplayingPVELevel(std::nullopt);
        }
        // The fight takes the side of the level shown, replay or not: a side left from another level would be
        // fought, paid and counted as this one.
        if (const auto battle = Models::Get<battle::BattleModel>()) {
            battle->OnSelectedLevelForReplay();
        }
    }
    const bool replay = BattleData::IsReplay();
    SetText(_level, fmt::format("{} {}", Localization::Localized("level"), levelUI.RelativeLevel));
    SetText(_rewardsTitle, Localization::Localized(replay ? "possible_reward" : "reward"));
    SetText(_enemyPower, fmt::to_string(BattleData::GetEnemyTeamPower()));
    if (LevelRewards* rewards = _rewards.Get()) {
        rewards->UpdateData(true, -1);
    }
    if (auto* rect = GetNode().GetComponent<RectTransform>()) {
        rect->SetSizeDelta(_size);
    }
    if (StarsContainer* stars = _starsContainer.Get()) {
        stars->GetNode().SetActive(true);
        const auto data = BattleData::Data();
        stars->Redraw(data != nullptr ? data->GetLevelStars(_selectedLevel) : 0);
    }
    SetAvatar();
    RedrawLeftAttempts();
    RedrawLockedLevels();
    RedrawEnemies();
    Place(levelUI);
}

void UILevelInfo::SetAvatar() {
    const auto& bosses = GameResources::LocationToNPC();
    const auto found = bosses.find(BattleData::PVELocation());
    if (UiImage* avatar = _bossAvatar.Get(); avatar != nullptr && found != bosses.end()) {
        avatar->SetSpriteName(TextCase::ToLower(EnumName(found->second)));  // portraits are named in lower case
    }
}

void UILevelInfo::RedrawLeftAttempts() {
    const auto data = BattleData::Data();
    if (!BattleData::IsReplay() || data == nullptr) {
        return;
    }
    if (Label* next = _nextStepInfo.Get()) {
        next->GetNode().SetActive(true);
        next->SetText(Localization::Localized("left_attempts",
                                              data->GetBattleReplayAttemptsCountStr(BattleData::PVELevel())));
    }
}

void UILevelInfo::RedrawLockedLevels() {
    BaseButton* team = _teamButton.Get();
    if (team == nullptr) {
        return;
    }
    if (BattleData::IsReplay() || SchoolMaxUnlockedLevel() >= _selectedLevel) {
        team->SetInteractable(true);
        return;
    }
    team->SetInteractable(false);
    const BuildingBalance* building = GameBalance::Building();
    const int needed = building != nullptr ? building->GetNeededLevelForCustomValue(RoomType::Barracks, _selectedLevel)
                                           : -1;
    if (Label* next = _nextStepInfo.Get()) {
        next->GetNode().SetActive(true);
        // A level no barracks reaches says so rather than naming level -1.
        next->SetText(needed < 0 ? Localization::Localized("locked")
                                 : Localization::Localized("barrack_lvl_needed", needed));
    }
}

void UILevelInfo::RedrawEnemies() {
    const BattleData::LevelData* level = BattleData::GetCurrentLevelData();
    const std::size_t count = level != nullptr ? level->Monsters.size() : 0;
    for (std::size_t i = 0; i < _enemyAvatars.size(); ++i) {
        UnitCardUI* card = _enemyAvatars[i].Get();
        if (card == nullptr) {
            continue;
        }
        const bool shown = i < count;
        card->GetNode().SetActive(shown);
        if (!shown) {
            continue;
        }
        if (const MonsterPrototype* monster = level->Monsters[i]) {
            card->Draw(*monster);
        } else {
            card->DrawEmpty(false);  // a monster row the balance lost: an empty card in its place
        }
    }
}

void UILevelInfo::Place(LevelOnMapUI& levelUI) {
    auto* rect = GetNode().GetComponent<RectTransform>();
    Node* home = _home.Get();
    if (rect == nullptr || home == nullptr) {
        return;
    }
    GetNode().SetParent(&levelUI.GetNode(), false);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(_offset);
    rect->SetParentKeepingPlace(home);
    GetNode().SetSiblingIndex(home->ChildCount() - 1);
    auto* homeRect = home->GetComponent<RectTransform>();
    if (homeRect == nullptr) {
        return;
    }
    const glm::vec2 size = rect->Size();
    const glm::vec2 screen = homeRect->Size();
    glm::vec2 at = rect->AnchoredPosition();
    // On a wide, low screen the popup over a level would reach into the map's top row (the way back, the
    // locations' progress): it stands beside the level then, on the side with more room, under that row.
    const float top = screen.y * 0.5f - kTopRow;
    if (at.y + size.y > top) {
        const glm::vec2 level = at - _offset;
        const float side = level.x <= 0.0f ? 1.0f : -1.0f;
        at = {level.x + side * (size.x * 0.5f + kBesideLevel), std::max(-screen.y * 0.5f, top - size.y)};
    }
    // Over a level at the strip's ends the popup keeps inside the screen rather than stand half off it.
    const float room = std::max(0.0f, (screen.x - size.x) * 0.5f);
    rect->SetAnchoredPosition({std::clamp(at.x, -room, room), at.y});
}

void UILevelInfo::ShowTeam() {
    const auto data = BattleData::Data();
    if (data == nullptr) {
        return;
    }
    if (BattleData::IsReplay() && !data->HasBattleReplayAttempts(BattleData::PVELevel()) &&
        !DevFlags::INFINITE_REPLAY_ATTEMPTS) {
        GameGUI::ShowErrorNotificationBubble(Token::no_attempts);
        return;
    }
    const auto [fits, extra] = BattleData::PlayerCanCollectLevelReward();
    if (fits) {
        OpenTeam();
        return;
    }
    BattleUIController::ShowNotification(GetExtraRewardText(extra), [this] { OpenTeam(); }, nullptr);
}

void UILevelInfo::OpenTeam() {
    // On the next frame: the way on may destroy the map, and with it this popup and the button being pressed.
    BattleUIController& controller = BattleUIController::Instance();
    TimerManager::ExecDelayedAction(TimerManager::DelayedAction(
        controller,
        [] {
            BattleUIController::Instance().Open(battle::UIType::Team, BattleData::PVELevel(),
                                                BattleData::PVELocation(), battle::PlayerType::None);
        },
        1));
}

std::string UILevelInfo::GetExtraRewardText(const std::vector<Reward>& extra) {
    std::string text = Localization::Localized(Token::cant_collect_reward) + "\n\n";
    for (const Reward& reward : extra) {
        text += GameResourcesTools::AddIcon(reward.Value, reward.CurrencyType) + " ";
    }
    return text;
}

std::string UILevelInfo::LevelText() const {
    return TextOf(_level);
}

std::string UILevelInfo::RewardsTitleText() const {
    return TextOf(_rewardsTitle);
}

std::string UILevelInfo::NextStepText() const {
    return TextOf(_nextStepInfo);
}

bool UILevelInfo::NextStepShown() const {
    const Label* next = _nextStepInfo.Get();
    return next != nullptr && next->GetNode().ActiveSelf();
}

std::string UILevelInfo::EnemyPowerText() const {
    return TextOf(_enemyPower);
}

int UILevelInfo::EnemiesShown() const {
    int shown = 0;
    for (const Ref<UnitCardUI>& card : _enemyAvatars) {
        shown += card && card->GetNode().ActiveSelf() ? 1 : 0;
    }
    return shown;
}

}  // namespace vh::battle_view
