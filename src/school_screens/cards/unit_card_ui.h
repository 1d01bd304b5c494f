#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "balance/battle/battle_enums.h"
#include "base/ref.h"
#include "core/enums/unit_enums.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "presentation/catalogue/resource_enums.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

class BaseProgressBar;
class IUnitPrototype;
class MetaUnitModel;
class MonsterPrototype;
class ShardsProgressUI;
class StarsContainer;
class UnitPrototype;

/// A unit's card: an owned unit, a prototype, an enemy, or an empty or locked place, with its plates for the
/// name, level and stars, extra information, a lock, a busy note, a role icon, a ready mark and a count badge.
/// Every draw starts from a clear card, so a card never keeps an earlier unit's callbacks.
class UnitCardUI final : public ComponentOf<UnitCardUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "UnitCardUI";
    static constexpr std::string_view UNKNOWN_NAME = "???";
    static constexpr std::string_view DEFAULT_UNIT_BACK = "DefaultUnitBack";
    static constexpr std::string_view LOCKED_UNIT_BACK = "LockedUnitBack";

    UnitCardUI() = default;
    UnitCardUI(const UnitCardUI& other);

    void InitIfNotInitialized();
    UnitCardUI& Clear();
    UnitCardUI& Draw(MetaUnitModel* unit);
    UnitCardUI& Draw(const UnitPrototype* prototype, bool locked);
    UnitCardUI& Draw(const std::string& prototypeName, bool locked);
    UnitCardUI& Draw(const MonsterPrototype& monster);
    UnitCardUI& DrawEmpty(bool locked);
    UnitCardUI& DrawRole(const IUnitPrototype& prototype);
    /// The role picture of a prototype on any image (the battle's cards share it); hidden without a sprite.
    static void DrawRole(UiImage* image, const IUnitPrototype& prototype);
    UnitCardUI& DrawRole(BattleRole role);
    UnitCardUI& RedrawName();
    UnitCardUI& HideName();
    UnitCardUI& HideRole();
    UnitCardUI& FlipUnitIcon();
    UnitCardUI& DrawDefaultBack();
    UnitCardUI& DrawTransparentUnitIcon(float alpha);
    UnitCardUI& DrawReadyMark();
    UnitCardUI& DrawLevel();
    UnitCardUI& DrawStars();
    UnitCardUI& DrawShardsProgress(int currentShardsCount);
    UnitCardUI& UpdateUnitInfo();
    void SetInfoText(const std::string& text);
    UnitCardUI& DrawInfo(const std::string& info, SmallIcon icon);
    UnitCardUI& DrawLock(const std::string& text);
    UnitCardUI& DrawBusiness(const std::string& text);
    UnitCardUI& RedrawPossibleActionsCount();
    UnitCardUI& RedrawParam(UnitParam param);
    UnitCardUI& RedrawHealthBar();
    UnitCardUI& RedrawUnit();

    void SetCallback(std::function<void(MetaUnitModel&)> callback) { _unitCallback = std::move(callback); }
    void SetCallback(std::function<void(const UnitPrototype&)> callback) { _prototypeCallback = std::move(callback); }
    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }
    /// A tap: the plain callback, then the unit's, then the prototype's, each when set and the card has what it
    /// takes.
    void OnClick();

    [[nodiscard]] int GetSortIndex() const { return Stars * 1000 + Level * 10; }
    [[nodiscard]] ::vh::UnitType UnitType() const;
    [[nodiscard]] UiRect Rect();
    [[nodiscard]] StarsContainer* StarsRow() const;
    [[nodiscard]] ShardsProgressUI* ShardsBar() const;
    [[nodiscard]] std::string NameText() const;
    /// Whether the avatar is drawn grey (a locked prototype).
    [[nodiscard]] bool IconIsGrey() const { return _iconVariant == SpriteVariant::Grey; }

    MetaUnitModel* Unit() const { return _unit.Get(); }
    const UnitPrototype* Prototype = nullptr;
    int32_t Stars = 0;
    int32_t Level = 0;

    // Authored in the template.
    Ref<UiImage> _back;
    Ref<UiImage> _unitIcon;
    Ref<UiImage> _infoIcon;
    Ref<UiImage> _roleIcon;
    Ref<UiImage> _readyMarkIcon;
    std::string _defaultBackSprite;
    std::string _lockBackSprite;
    Ref<Node> _defaultUnitIcon;
    Ref<Node> _levelAndStarsBack;
    Ref<Label> _nameText;
    Ref<Label> _infoText;
    Ref<Label> _lockText;
    Ref<Label> _badge;
    Ref<Label> _level;
    Ref<Label> _business;
    VH_FIELDS(UnitCardUI, _back, _unitIcon, _infoIcon, _roleIcon, _readyMarkIcon, _defaultBackSprite, _lockBackSprite,
              _defaultUnitIcon, _levelAndStarsBack, _nameText, _infoText, _lockText, _badge, _level, _business);

private:
    void SetBack(std::string_view sprite);
    void ShowIcon(SpriteHandle sprite);
    static void SetActive(const Ref<Node>& node, bool active);
    static Node* ParentOf(const Ref<Label>& label);

    Ref<MetaUnitModel> _unit;
    Ref<Node> _nameBack;
    Ref<Node> _infoBack;
    Ref<Node> _lockBack;
    Ref<Node> _badgeBack;
    Ref<Node> _businessBack;
    Ref<Node> _unitIconTransform;
    Ref<BaseProgressBar> _slider;
    Ref<StarsContainer> _stars;
    Ref<ShardsProgressUI> _shardsProgress;
    std::optional<UiRect> _rect;
    bool _isInitialized = false;
    SpriteVariant _iconVariant = SpriteVariant::Normal;
    std::function<void()> _callback;
    std::function<void(MetaUnitModel&)> _unitCallback;
    std::function<void(const UnitPrototype&)> _prototypeCallback;
};

}  // namespace vh
