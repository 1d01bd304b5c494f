#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "battle/battle_stars_result.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "presentation/framework/base_behaviour.h"
#include "school_screens/cards/stars_container.h"

namespace vh::battle_view {

/// The stars of a won fight with its three star tasks: the win, everyone standing, and a quick finish.
class BattleStarsResultUI final : public ComponentOf<BattleStarsResultUI, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "BattleStarsResultUI";

    BattleStarsResultUI() = default;
    BattleStarsResultUI(const BattleStarsResultUI& other)
        : ComponentOf<BattleStarsResultUI, BaseBehaviour>(other),
          _stars(other._stars),
          _tasksLabels(other._tasksLabels),
          _tasksIcons(other._tasksIcons),
          _success(other._success),
          _fail(other._fail) {}

    /// Shows the battle's stars; with `playAnim` they pop in and `onPlayed` runs at the end. Not a win: hidden, and
    /// `onPlayed` is never called.
    void Show(bool playAnim, std::function<void()> onPlayed);
    void Hide();
    void HideActiveStars();
    void CompleteAnims();
    void RedrawWin();
    void RedrawAllAlive();
    void RedrawInTime();

    [[nodiscard]] int StarsShown() const;
    [[nodiscard]] bool TaskMet(std::size_t task) const;

private:
    Ref<StarsContainer> _stars;
    std::vector<Ref<Label>> _tasksLabels;
    std::vector<Ref<UiImage>> _tasksIcons;
    std::string _success = "task_success";
    std::string _fail = "task_fail";
    VH_FIELDS(BattleStarsResultUI, _stars, _tasksLabels, _tasksIcons, _success, _fail);

    std::optional<battle::BattleStarsResult> _currentResult;

    void RedrawTask(std::size_t task, const std::string& text, bool met);
};

}  // namespace vh::battle_view
