#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "base/ref.h"
#include "base/signal.h"
#include "presentation/framework/base_behaviour.h"
#include "presentation/gui/world_space_gui.h"

namespace vh {
class SpriteRenderer;
class UiImage;
}  // namespace vh

namespace vh::battle_view {

class BattleFieldContainer;

/// The aim of the item-card hand: it highlights the slot under the finger while a card is held. Nothing in play
/// opens it.
class BattleAimView final : public ComponentOf<BattleAimView, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "BattleAimView";

    BattleAimView() = default;
    BattleAimView(const BattleAimView& other) = default;

    void Init();
    void Clear();
    void Show();
    void Hide();
    /// Each frame of the aim: the slot under the finger lights while a card is held.
    void DrawAim(bool cardSelected, BattleFieldContainer* underFinger);
    void ShowContainer(bool value, BattleFieldContainer* underFinger);

private:
    Ref<Node> _area;
    VH_FIELDS(BattleAimView, _area);

    Ref<SpriteRenderer> _spriteRenderer;
    glm::ivec2 _areaPosition{0};
    glm::vec2 _worldPosition{0.0f};
    std::vector<Ref<BattleFieldContainer>> _enabledContainers;
    Ref<BattleFieldContainer> _tempContainer;
};

/// The icon dragged from the item-card hand. Nothing in play opens it.
class BattleDraggableGUI final : public ComponentOf<BattleDraggableGUI, WorldSpaceGUI> {
public:
    static constexpr std::string_view kTypeName = "BattleDraggableGUI";

    BattleDraggableGUI() = default;
    BattleDraggableGUI(const BattleDraggableGUI& other) = default;

    void Init() override;
    /// Follows the finger while it drags.
    void Follow(glm::vec3 touchWorld);
    void OpenDirectedSkill();
    void CloseIcon();

private:
    Ref<UiImage> _itemImage;
    VH_FIELDS_DERIVED(BattleDraggableGUI, BaseGUI, _itemImage);
};

/// The views of the item-card hand's models; they show nothing of their own.
class BattleCardsControllerView final : public ComponentOf<BattleCardsControllerView, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "BattleCardsControllerView";
};

class BattleItemView final : public ComponentOf<BattleItemView, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "BattleItemView";
};

class BattleUnitSkillView final : public ComponentOf<BattleUnitSkillView, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "BattleUnitSkillView";
};

}  // namespace vh::battle_view
