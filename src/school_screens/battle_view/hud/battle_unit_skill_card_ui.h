#pragma once

#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/signal.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_button.h"

namespace vh {
class MetaUnitModelBase;
}

namespace vh::battle {
class BattleUnitModel;
}

namespace vh::battle_view {

/// A team unit's card in the fight's card row: avatar, type back, role, health and mana. It lights up when the
/// unit's mana is full, and a tap then fires the unit's ultimate. The card never weighs the mana itself: a card
/// that is not interactable raises no taps.
class BattleUnitSkillCardUI final : public ComponentOf<BattleUnitSkillCardUI, BaseButton> {
public:
    static constexpr std::string_view kTypeName = "BattleUnitSkillCardUI";

    BattleUnitSkillCardUI() = default;
    BattleUnitSkillCardUI(const BattleUnitSkillCardUI& other);

    void Init(MetaUnitModelBase& unit);
    /// Lets go of the fight's events.
    void Clear();
    /// Lets go of the unit's events and removes the card.
    void Destroy();
    /// The frame's step: on the tutorial level the ready state follows the mana bar's visibility.
    void UpdateMe(float deltaTime) override;

    /// What the tutorial points at for a unit's card; null when the unit has no live card.
    [[nodiscard]] static RectTransform* GetRectTransform(const MetaUnitModelBase& unit);
    /// The assault's own casting: the team casts by itself and the card only shows its bars.
    [[nodiscard]] static bool IsAssaultAutocast();

    void SetActiveManabar(bool value);
    void TryUseSkill();

    [[nodiscard]] float HealthValue() const;
    [[nodiscard]] float ManaValue() const;
    [[nodiscard]] bool ReadyShown() const;
    [[nodiscard]] bool HealthFillShown() const;
    [[nodiscard]] bool ManaBarShown() const;
    [[nodiscard]] battle::BattleUnitModel* BattleUnit() const { return _battleUnit.Get(); }
    [[nodiscard]] MetaUnitModelBase* Unit() const { return _unit.Get(); }

private:
    void UnitHealthChanged();
    void OnManaReceived();
    void OnManaIsEmpty();
    void BattleModelOnOnPause(bool pause);
    void Disable();
    void SetReady(bool ready);
    void ColorAvatars(const Color& color);
    [[nodiscard]] static bool IsActiveInHierarchy(const Node& node);

    Ref<Slider> _hp;
    Ref<Slider> _mana;
    Ref<UiImage> _background;
    Ref<UiImage> _skillProgress;
    Ref<UiImage> _skillActive;
    Ref<UiImage> _skillActive2;
    Ref<UiImage> _roleIcon;
    std::vector<Ref<UiImage>> _avatars;
    Ref<RectTransform> _tutorialRect;
    Ref<Node> _readyFX;
    Ref<Node> _hpFillImage;
    // The card's face, raised by a few pixels while the ultimate is ready.
    Ref<RectTransform> _body;
    float _liftHeight = 0.0f;
    VH_FIELDS_DERIVED(BattleUnitSkillCardUI, BaseButton, _hp, _mana, _background, _skillProgress, _skillActive,
                      _skillActive2, _roleIcon, _avatars, _tutorialRect, _readyFX, _hpFillImage, _body, _liftHeight);

    Ref<MetaUnitModelBase> _unit;
    Ref<battle::BattleUnitModel> _battleUnit;
    bool _pause = false;
    bool _tutorialLevel = false;
    bool _dead = false;
    Connection _onPause;
    Connection _onBattleAction;
    Connection _onDead;
    Connection _onHealth;
    Connection _onMana;
    Connection _onManaEmpty;

    static inline std::vector<Ref<BattleUnitSkillCardUI>> _cards;
};

}  // namespace vh::battle_view
