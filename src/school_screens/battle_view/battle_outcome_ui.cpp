/*
 * Fills and shows the window after a fight. Open keeps the callback, writes the task lines with
 * their marks, lights the big stars and then opens the base window. The ok button and
 * OnPressedClose both end in Leave, which closes the window and runs the callback. The queries
 * read the widgets themselves, so they report what is drawn and not a separate copy of the result.
 */
#include "school_screens/battle_view/battle_outcome_ui.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "balance/localization/localization.h"
#include "engine/scene/component_registry.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(BattleOutcomeUI);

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
    // Replaces a callback left from an earlier Open without running it.
    _onOk = std::move(onOk);
    // A fight without a winner (a time-out outside the campaign) shows the same tasks, none done.
    const bool won = winner == battle::PlayerType::Player;
    if (Label* title = _title.Get(); title != nullptr && title->GetNode().Parent() != nullptr) {
        title->GetNode().Parent()->SetActive(won);  // the winner's plate only over a win
    }
    const std::array<std::pair<bool, std::string>, 3> tasks = {{
        {won && stars.IsWin, Localization::Localized("stars_task_win")},
        {stars.AllAlive, Localization::Localized("stars_task_all_alive")},
        {stars.InTime, Localization::Localized("stars_task_in_time", static_cast<int>(starSeconds))},
    }};
    // The text and mark lists are checked separately, so a layout with fewer of either fills just
    // the ones it has.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (i < _taskTexts.size()) {
            if (Label* text = _taskTexts[i].Get()) {
                text->SetText(tasks[i].second);
            }
        }
        if (i < _taskMarks.size()) {
            if (UiImage* mark = _taskMarks[i].Get()) {
                mark->SetSpriteName(tasks[i].first ? _starOn : _starOff);
            }
        }
    }
    // With Stars at 2, indices 0 and 1 get the lit sprite and index 2 the unlit one.
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        if (UiImage* star = _stars[i].Get()) {
            star->SetSpriteName(static_cast<int>(i) < stars.Stars ? _starOn : _starOff);
        }
    }
    if (!IsOpened()) {
        BaseWindow::Open();
    }
    return *this;
}

int BattleOutcomeUI::LitStars() const {
    return static_cast<int>(std::count_if(_stars.begin(), _stars.end(), [this](const Ref<UiImage>& star) {
        return star.Get() != nullptr && star->SpriteName() == _starOn;
    }));
}

std::string BattleOutcomeUI::InfoText() const {
    std::string text;
    for (const Ref<Label>& line : _taskTexts) {
        if (const Label* found = line.Get()) {
            // The line break goes in only once there is text before it, so the result never starts
            // with one.
            text += (text.empty() ? "" : "\n") + found->Text();
        }
    }
    return text;
}

bool BattleOutcomeUI::TaskDone(std::size_t task) const {
    const UiImage* mark = task < _taskMarks.size() ? _taskMarks[task].Get() : nullptr;
    return mark != nullptr && mark->SpriteName() == _starOn;
}

void BattleOutcomeUI::Leave() {
    // The callback is taken out before closing, so a second Leave finds none to run, and a
    // callback that opens this window again can store a new one. A moved-from std::function has no
    // defined content, hence the explicit null.
    auto onOk = std::move(_onOk);
    _onOk = nullptr;
    Close();
    if (onOk) {
        onOk();
    }
}

}  // namespace vh::battle_view
