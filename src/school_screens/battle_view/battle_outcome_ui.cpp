#include "school_screens/battle_view/battle_outcome_ui.h"

#include <fmt/format.h>

#include "balance/localization/localization.h"
#include "engine/scene/component_registry.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(BattleOutcomeUI);

namespace {

std::string TaskLine(bool done, std::string_view text) {
    return fmt::format("{} {}", done ? "+" : "-", text);
}

}  // namespace

void BattleOutcomeUI::Init() {
    BaseWindow::Init();
    if (BaseButton* ok = _ok.Get()) {
        ok->SetListener([this] { Leave(); });
    }
    if (Label* caption = _okCaption.Get()) {
        caption->SetText(Localization::Localized("ok"));
    }
    if (Label* title = _title.Get()) {
        title->SetText(Localization::Localized("battle_winner"));
    }
}

BattleOutcomeUI& BattleOutcomeUI::Open(battle::PlayerType winner, const battle::BattleStarsResult& stars,
                                       float starSeconds, std::function<void()> onOk) {
    if (IsNotInitialized()) {
        Init();
    }
    _onOk = std::move(onOk);
    if (Label* info = _info.Get()) {
        const std::string timeLine = Localization::Localized("stars_task_in_time", static_cast<int>(starSeconds));
        // A fight without a winner (a time-out outside the campaign) shows the same rows, none done.
        const bool won = winner == battle::PlayerType::Player;
        if (Label* title = _title.Get(); title != nullptr && title->GetNode().Parent() != nullptr) {
            title->GetNode().Parent()->SetActive(won);  // the winner's plate only over a win
        }
        info->SetText(fmt::format("{} / 3\n{}\n{}\n{}", stars.Stars,
                                  TaskLine(won && stars.IsWin, Localization::Localized("stars_task_win")),
                                  TaskLine(stars.AllAlive, Localization::Localized("stars_task_all_alive")),
                                  TaskLine(stars.InTime, timeLine)));
    }
    if (!IsOpened()) {
        BaseWindow::Open();
    }
    return *this;
}

std::string BattleOutcomeUI::InfoText() const {
    const Label* info = _info.Get();
    return info != nullptr ? info->Text() : std::string();
}

void BattleOutcomeUI::Leave() {
    auto onOk = std::move(_onOk);
    _onOk = nullptr;
    Close();
    if (onOk) {
        onOk();
    }
}

}  // namespace vh::battle_view
