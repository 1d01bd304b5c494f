#pragma once

#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <string_view>
#include <vector>

#include "balance/rewards/reward.h"
#include "base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_window.h"

namespace vh {

class DailyRewardItemUI;
class MetaModel;
class StarsContainer;

/// The login calendar: the month's days as a grid of cells, the days collected marked, the day that can be
/// collected now lit with the "ready" highlight and its button, and the month's last reward, a student, in a
/// panel of its own. Whether a day is given is the school's decision; the window asks and redraws.
class DailyRewardUI final : public ComponentOf<DailyRewardUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "DailyRewardUI";
    /// The month's last day, whose reward is the final panel's student.
    static constexpr int FINAL_DAY = 28;

    /// Asks the school to give a day's reward; true when it did. The school sets it when its screens are bound.
    static inline std::function<bool(const Reward&)> ReceiveReward;

    DailyRewardUI() = default;
    DailyRewardUI(const DailyRewardUI& other);

    void Init() override;
    DailyRewardUI& Open() override;
    void Close() override;

    void RedrawGrid();
    void RedrawFinalReward(const std::optional<Reward>& reward);
    void ShowPickupAnim(const Reward& reward);
    void DeactivateReadyItem(bool setReady);
    void OnRewardPressed(const Reward& reward);

    [[nodiscard]] const std::vector<DailyRewardItemUI*>& Items() const { return _items; }
    [[nodiscard]] DailyRewardItemUI* ReadyItem() const { return _readyRewardItem; }
    [[nodiscard]] bool HighlightShown() const;
    [[nodiscard]] bool FinalRewardShown() const;
    [[nodiscard]] int CurrentMonth() const { return _currentMonth; }

    /// Opens the window from the HUD's button and the school's notice, and lets the school answer `ReceiveReward`.
    static void ConnectScreens();

    // Authored in the template.
    Ref<RectTransform> _readyAnimTransform;
    Ref<Node> _finalReward;
    Ref<UiImage> _finalRewardUnitType;
    Ref<UiImage> _finalRewardUnitIcon;
    Ref<Label> _finalRewardName;
    Ref<StarsContainer> _starsContainer;
    VH_FIELDS_DERIVED(DailyRewardUI, BaseWindow, _readyAnimTransform, _finalReward, _finalRewardUnitType,
                      _finalRewardUnitIcon, _finalRewardName, _starsContainer);

private:
    Ref<MetaModel> _meta;
    std::vector<DailyRewardItemUI*> _items;
    DailyRewardItemUI* _readyRewardItem = nullptr;
    int _currentMonth = 0;
    /// The days of a month already reported as unresolved (the final panel as day -28), so each is said once.
    std::set<std::pair<int, int>> _reported;
};

}  // namespace vh
