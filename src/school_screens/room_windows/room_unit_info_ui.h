#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "base/ref.h"
#include "base/signal.h"
#include "core/enums/unit_enums.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_gui_behaviour.h"
#include "school_screens/cards/unit_card_ui.h"

namespace vh {

class MetaUnitModel;
class RoomModelBase;

/// One unit place of a room window: the unit's card and, beside it, a panel with what the place is doing now (the
/// time left of a lesson with its speed-up button, or why the lesson cannot be sped up). An empty place shows an
/// empty card, a place the room gains at a later level a locked one. The slot reads the school and never changes
/// it: its button only raises `PressedSpeedUp`, which the school answers.
class RoomUnitInfoUI final : public ComponentOf<RoomUnitInfoUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "RoomUnitInfoUI";

    RoomUnitInfoUI() = default;
    RoomUnitInfoUI(const RoomUnitInfoUI& other)
        : ComponentOf<RoomUnitInfoUI, BaseGUIBehaviour>(other),
          _unitCard(other._unitCard),
          _additionalInfo(other._additionalInfo),
          _additionalInfoText(other._additionalInfoText),
          _trainingInfo(other._trainingInfo),
          _trainingInfoText(other._trainingInfoText),
          _boostBtn(other._boostBtn) {}

    /// Raised by a slot's speed-up button with the slot's unit; shared by every slot of every room window.
    static Signal<MetaUnitModel&>& PressedSpeedUp();

    /// Wires the speed-up button; the slot starts hidden.
    void Init();
    /// Shows the slot for the unit of the room, or as an empty place without one.
    RoomUnitInfoUI& Open(RoomModelBase& room, MetaUnitModel* unit);
    /// An empty card with no side panel.
    void Clear();
    /// The unit's trained or worked value on its card, beside the room's icon.
    void RedrawStats(RoomModelBase& room);
    /// The lesson under way: the trained value when it rose, the time left or why it cannot be sped up, and the
    /// button's price. Cheap when nothing changed, as the room window calls it every frame.
    void RedrawTrainingInfo();
    void DrawAdditionalInfo(const std::string& str);
    /// `btnText` is shown as it stands, not looked up.
    void DrawTrainingInfo(const std::string& info, const std::string& btnText);
    /// A place the room gains at a later level.
    RoomUnitInfoUI& DrawLock(const std::string& str);
    [[nodiscard]] std::string GetNextLevelStr() const;
    /// "+n" an hour for a room that uses the unit's skill, the skill's value for one that trains it.
    [[nodiscard]] std::string GetStatsStrByRoom(const RoomModelBase& room) const;
    /// The slot is as wide as its card, and as its side panel too while that shows; the card counts as drawn, scaled.
    void UpdateSize();
    /// The screen point (pixels, origin bottom left) over the middle of the card's top edge.
    [[nodiscard]] std::optional<glm::vec2> GetTopPos() const;

    [[nodiscard]] MetaUnitModel* Unit() const { return _unit.Get(); }
    [[nodiscard]] UnitCardUI* Card() const { return _unitCard.Get(); }
    [[nodiscard]] BaseButton* BoostButton() const { return _boostBtn.Get(); }
    /// The side panel's text: the training part's while it shows, else the plain one's.
    [[nodiscard]] std::string InfoText() const;
    [[nodiscard]] bool AdditionalInfoShown() const;
    [[nodiscard]] bool TrainingInfoShown() const;

private:
    static void SetActive(const Ref<Node>& node, bool active);

    Ref<UnitCardUI> _unitCard;
    Ref<Node> _additionalInfo;
    Ref<Label> _additionalInfoText;
    Ref<Node> _trainingInfo;
    Ref<Label> _trainingInfoText;
    Ref<BaseButton> _boostBtn;
    VH_FIELDS(RoomUnitInfoUI, _unitCard, _additionalInfo, _additionalInfoText, _trainingInfo, _trainingInfoText,
              _boostBtn);

    Ref<MetaUnitModel> _unit;
    UnitParam _targetUnitParam = UnitParam::None;
    int32_t _unitLevel = 0;
    UiRect _backRect;
    UiRect _additionalRect;
    std::string _localizedSpeedUpText;
    std::string _localizedFreeSpeedUpText;
    // The texts last written, so that a redraw every frame lays nothing out again when nothing changed.
    std::string _shownInfo;
    std::string _shownButton;
};

}  // namespace vh
