#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "base/ref.h"
#include "base/reflection.h"
#include "core/enums/currency_enums.h"
#include "school_client/views/rooms/room_overlay.h"

namespace vh {

class Label;
class Node;
class RoomIconBack;
class UiImage;

/// The overlay every room carries in the world: its selection frame in three colours, the icon of a ready
/// resource on its plate, the tutorial's arrow, the drag-to-train tip, the upgrade indicator and the ready mark.
/// It is open exactly while one of them shows.
class RoomWorldspaceUI final : public ComponentOf<RoomWorldspaceUI, RoomOverlay> {
public:
    static constexpr std::string_view kTypeName = "RoomWorldspaceUI";

    /// The indicators shown; no flag has the value 1.
    enum class StateFlag : uint32_t {
        None = 0,
        ShowingSelectionFrame = 2,
        ShowingResourceIcon = 4,
        ShowingArrow = 8,
        ShowingDragToTrainTip = 16,
        ShowingUpgradeAvailable = 32,
        ShowingReadyMark = 64,
    };

    /// The picture of one currency's icon.
    struct IconSprite {
        CurrencyType Icon = CurrencyType::None;
        std::string Sprite;
        /// "Soft=soft_icon".
        static std::optional<IconSprite> FromText(std::string_view text);
    };

    RoomWorldspaceUI() = default;
    RoomWorldspaceUI(const RoomWorldspaceUI& other) = default;

    void Init() override;

    void SetFlag(StateFlag flag);
    void ClearFlag(StateFlag flag);
    void ChangeFlagState(StateFlag flag, bool active);
    [[nodiscard]] bool HasFlag(StateFlag flag) const;
    [[nodiscard]] bool IsInactive() const { return _stateFlags == 0; }
    void CloseIfEverythingInactive();

    RoomWorldspaceUI& ShowSelectionFrame(Frame frame) override;
    void HideSelectionFrame() override;
    RoomWorldspaceUI& ShowResourceIcon(CurrencyType icon, bool capReached) override;
    [[nodiscard]] bool IsShowingResourceIcon() const override { return HasFlag(StateFlag::ShowingResourceIcon); }
    RoomWorldspaceUI& UpdateResourceCapBack(bool capReached);
    void ShowDragToTrainTip(const std::string& text) override;
    void HideDragToTrainTip() override;
    void ChangeUpgradeIndicatorState(bool active) override;
    void ChangeReadyMarkState(bool active) override;
    void ChangeArrowState(bool active) override;

    [[nodiscard]] RoomIconBack* IconBack() const { return _iconBack.Get(); }
    [[nodiscard]] UiImage* Icon() const { return _icon.Get(); }
    [[nodiscard]] UiImage* SelectionFrame() const { return _selectionFrame.Get(); }

private:
    void SetShown(Node* node, bool shown);
    void ShowIcon(const std::string& sprite);
    void HideIconAndPlate();

    Ref<UiImage> _selectionFrame;
    glm::vec4 _selectionColor{1.0f};
    glm::vec4 _correctColor{0.4f, 0.9f, 0.3f, 1.0f};
    glm::vec4 _wrongColor{0.95f, 0.25f, 0.2f, 1.0f};
    Ref<Node> _arrowObj;
    Ref<Node> _upgradeIndicatorObj;
    Ref<Node> _trainingTip;
    Ref<Label> _trainingTipText;
    Ref<UiImage> _icon;
    Ref<RoomIconBack> _iconBack;
    std::vector<IconSprite> _sprites;
    std::string _readyMark;
    VH_FIELDS_DERIVED(RoomWorldspaceUI, BaseGUI, _selectionFrame, _selectionColor, _correctColor, _wrongColor,
                      _arrowObj, _upgradeIndicatorObj, _trainingTip, _trainingTipText, _icon, _iconBack, _sprites,
                      _readyMark);

    uint32_t _stateFlags = 0;
};

}  // namespace vh
