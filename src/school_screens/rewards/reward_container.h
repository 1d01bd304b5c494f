#pragma once

#include <string_view>

#include "balance/rewards/reward.h"
#include "base/ref.h"
#include "core/enums/currency_enums.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_gui_behaviour.h"
#include "school_screens/inventory/item_cell_ui.h"
#include "school_screens/cards/stars_container.h"
#include "school_screens/tooltips/popup.h"

namespace vh {

class ItemCellUI;
class ItemData;
class Popup;
class StarsContainer;
enum class ItemTypeOLD : uint8_t;

/// One reward cell: a currency with its amount, an item drawn by an item cell, or a unit's avatar with a count or
/// its stars. Every draw starts from the cell's clean state, so a pooled cell never shows its last reward.
class RewardContainer final : public ComponentOf<RewardContainer, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "RewardContainer";
    /// The icon a reward the balance does not know is drawn with.
    static constexpr std::string_view UNKNOWN_REWARD_ICON = "icon_placeholder";
    static constexpr std::string_view OLD_ITEM_NAME = "Offer_KillBoss_Name";

    RewardContainer() = default;
    RewardContainer(const RewardContainer& other);

    RewardContainer& Init();
    RewardContainer& Init(CurrencyType currency, int count);
    /// Draws by the reward's kind; None and Custom only remember the reward and keep the drawing.
    RewardContainer& Init(const Reward& reward);
    RewardContainer& InitUnit(const Reward& reward);
    void InitItem(const ItemData& item);
    RewardContainer& Init(ItemTypeOLD item);
    /// The tooltip lists an equipment reward's modifiers; any other reward has none.
    RewardContainer& InitInfoPopup();
    RewardContainer& HideBottomInfo();

    [[nodiscard]] const Reward& GetReward() const { return _reward; }
    [[nodiscard]] std::string CountText() const;
    [[nodiscard]] bool CountShown() const;
    [[nodiscard]] bool StarsShown() const;
    [[nodiscard]] bool ItemShown() const;
    [[nodiscard]] bool IconShown() const;
    /// Whether a unit's face shows: the avatar drawn with a picture.
    [[nodiscard]] bool AvatarShown() const;
    [[nodiscard]] ItemCellUI* ItemCell() const { return _itemUI.Get(); }
    [[nodiscard]] StarsContainer* Stars() const { return _starsContainer.Get(); }
    [[nodiscard]] std::string TooltipText() const;

    // Authored in the template.
    Ref<Label> _name;
    Ref<UiImage> _icon;
    Ref<UiImage> _iconBack;
    Ref<UiImage> _back;
    Ref<UiImage> _charIcon;
    Ref<UiImage> _charIconBack;
    Ref<Label> _count;
    std::string _defaultBack;
    Ref<Node> _bottomInfo;
    Ref<ItemCellUI> _itemUI;
    Ref<StarsContainer> _starsContainer;
    Ref<Popup> _popup;
    VH_FIELDS(RewardContainer, _name, _icon, _iconBack, _back, _charIcon, _charIconBack, _count, _defaultBack,
              _bottomInfo, _itemUI, _starsContainer, _popup);

private:
    void DrawUnknown();

    Reward _reward;
};

}  // namespace vh
