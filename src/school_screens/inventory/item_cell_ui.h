#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/items/item_data.h"
#include "base/ref.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_gui_behaviour.h"
#include "school_model/meta/items_component_base.h"
#include "engine/particles/particle_emitter.h"

namespace vh {

class Animator;
class BaseButton;
class Button;
class IItemConfig;
class ItemsBalance;
class ParticleEmitter;
class RectTransform;

/// One item as a square cell: its rarity back, its icon (or its short name when it has none), the stack count, the
/// level badge and a small action mark. The inventory, the reward cells and a unit's equipment slots draw with it.
class ItemCellUI final : public ComponentOf<ItemCellUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "ItemCellUI";
    static constexpr std::string_view PULSING = "pulsing";
    static constexpr std::string_view EMPTY_NAME = "-";

    enum class Icon : int32_t { None = 0, CanFind = 1, CanEquip = 2, CannotEquip = 3 };
    VH_ENUM_MEMBER(Icon, None, CanFind, CanEquip, CannotEquip);

    struct IconInfo {
        Icon Type = Icon::None;
        SpriteHandle Sprite;
        glm::vec4 Color{1.0f};
    };

    ItemCellUI() = default;
    ItemCellUI(const ItemCellUI& other);

    /// Raised with the cell when its button is clicked.
    UiEvent<ItemCellUI*> Pressed;

    void Init();
    ItemCellUI& InitAndClear();
    ItemCellUI& Draw(const ItemData& item);
    ItemCellUI& Draw(const IItemConfig* config);
    ItemCellUI& DrawQuantity();
    /// A piece of a unit's next rank: worn, waiting for a level, or missing.
    ItemCellUI& Draw(const UnitEquipStateInfo& state);
    ItemCellUI& DrawEmpty();
    ItemCellUI& SetGrayscaleState(bool grey);
    ItemCellUI& SetColor(const glm::vec4& color);
    ItemCellUI& SetActionIcon(Icon type);
    ItemCellUI& SetActionIconSize(bool regular);
    [[nodiscard]] SpriteHandle GetIcon(Icon type) const;
    void PlayParticlesAnim();

    /// The items balance, taken on first use.
    static const ItemsBalance* Balance();

    [[nodiscard]] bool IsGrey() const { return _isGrey; }
    [[nodiscard]] Icon ActionIcon() const { return _shownIcon; }
    [[nodiscard]] std::string NameText() const;
    [[nodiscard]] std::string QuantityText() const;
    [[nodiscard]] bool QuantityShown() const;
    [[nodiscard]] bool LevelBadgeShown() const;

    std::optional<ItemData> Item;
    std::optional<UnitEquipStateInfo> StateInfo;

    // Authored in the template.
    Ref<Label> _itemName;
    Ref<Label> _neededLvl;
    Ref<Label> _quantity;
    Ref<UiImage> _icon;
    Ref<UiImage> _actionIcon;
    glm::vec4 _grayscaleColor{0.75f, 0.75f, 0.75f, 1.0f};
    glm::vec2 _smallIconOffset{0.0f};
    glm::vec2 _smallIconSize{80.0f, 80.0f};
    glm::vec2 _regularIconSize{100.0f, 100.0f};
    Ref<ParticleEmitter> _particles;
    /// The action marks' pictures and tints, by mark.
    std::string _canFindSprite;
    std::string _canEquipSprite;
    std::string _cannotEquipSprite;
    glm::vec4 _canFindColor{1.0f};
    glm::vec4 _canEquipColor{1.0f};
    glm::vec4 _cannotEquipColor{1.0f};
    VH_FIELDS(ItemCellUI, _itemName, _neededLvl, _quantity, _icon, _actionIcon, _grayscaleColor, _smallIconOffset,
              _smallIconSize, _regularIconSize, _particles, _canFindSprite, _canEquipSprite, _cannotEquipSprite,
              _canFindColor, _canEquipColor, _cannotEquipColor);

private:
    void BuildIcons();
    void ShowQuantity(bool shown);

    std::vector<IconInfo> _icons;
    Ref<Node> _neededLvlBack;
    Ref<UiImage> _back;
    Ref<Button> _engineButton;
    Ref<BaseButton> _btn;
    Ref<RectTransform> _actionIconRect;
    Ref<Animator> _actionIcnAnimator;
    bool _isInitialized = false;
    bool _isGrey = false;
    Icon _shownIcon = Icon::None;
};

}  // namespace vh
