#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "core/enums/unit_enums.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_button.h"

namespace vh {

class MetaUnitModel;
namespace battle {
class BattleUnitModel;
}

/// The small unit card of the battle screens' team and enemy previews: the avatar over the type's back, the type's
/// name, the level, the filled stars and an overlay that grows as health is lost.
class MetaUnitCardUI final : public ComponentOf<MetaUnitCardUI, BaseButton> {
public:
    static constexpr std::string_view kTypeName = "MetaUnitCardUI";

    MetaUnitCardUI() = default;
    MetaUnitCardUI(const MetaUnitCardUI& other);

    std::function<void(MetaUnitModel&)> UnitSelected;

    void Init(const battle::BattleUnitModel& unit);
    void Init(MetaUnitModel& unit, std::function<void(MetaUnitModel&)> unitSelected);
    void Clear();
    void SetActive(bool active) { GetNode().SetActive(active); }
    void UpdateMe(float deltaTime) override;

    [[nodiscard]] ::vh::UnitType UnitType() const;
    [[nodiscard]] int StarsLevel() const;
    [[nodiscard]] MetaUnitModel* Unit() const { return _unit.Get(); }
    /// How many stars show their filled mark.
    [[nodiscard]] int FilledStars() const;
    [[nodiscard]] float HpFill() const;

    // Authored in the template.
    Ref<UiImage> _background;
    Ref<UiImage> _unitIcon;
    Ref<UiImage> _hpProgress;
    Ref<Label> _type;
    Ref<Label> _level;
    bool _showHP = false;
    Ref<Node> _hp;
    Ref<Node> _empty;
    Ref<Node> _stars;
    Ref<BaseButton> _baseButton;
    VH_FIELDS_DERIVED(MetaUnitCardUI, BaseButton, _background, _unitIcon, _hpProgress, _type, _level, _showHP, _hp,
                      _empty, _stars, _baseButton);

private:
    void DrawCommon(::vh::UnitType type, SpriteHandle avatar);
    void RedrawHp();

    Ref<MetaUnitModel> _unit;
};

}  // namespace vh
