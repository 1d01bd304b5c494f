#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "base/ref.h"
#include "base/reflection.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_button.h"
#include "presentation/text/text_auto_size.h"
#include "school_model/building/building_logic.h"

namespace vh {

/// One card of the build menu: the room type's name, what it is for, its picture, price and build time. A card the
/// player cannot build yet is greyed and padlocked; a price the player cannot pay in coins alone is tinted.
class PossibleRoomUI final : public ComponentOf<PossibleRoomUI, BaseButton> {
public:
    static constexpr std::string_view kTypeName = "PossibleRoomUI";

    void Show(const PossibleRoom& option, std::function<void(const PossibleRoom& option)> onPressed);
    /// Refits the card's self-sizing plates; also run every frame while the card is shown.
    void UpdateSizes();
    /// Collects the self-sizing plates among the card's children (for authoring).
    void FindAllAutoSizes();
    void LateUpdate(const FrameTime& time) override;

    [[nodiscard]] RoomType Type() const { return _shownType; }
    /// The type's name as the card writes it: the first space becomes a line break.
    [[nodiscard]] static std::string TypeCaption(RoomType type);

private:
    Ref<Label> _type;
    Ref<Label> _description;
    Ref<Label> _price;
    Ref<Label> _buildTime;
    std::vector<Ref<TextAutoSize>> _autoSizes;
    std::vector<Ref<Node>> _hideWhenLocked;
    Ref<UiImage> _roomSprite;
    Ref<UiImage> _lockSprite;
    glm::vec4 _noMoneyColor{1.0f, 0.4f, 0.4f, 1.0f};
    VH_FIELDS_DERIVED(PossibleRoomUI, BaseButton, _type, _description, _price, _buildTime, _autoSizes, _hideWhenLocked,
                      _roomSprite, _lockSprite, _noMoneyColor);

    RoomType _shownType = RoomType::None;
};

}  // namespace vh
