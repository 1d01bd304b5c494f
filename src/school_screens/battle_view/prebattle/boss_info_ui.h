#pragma once

#include <string_view>

#include "base/ref.h"
#include "core/enums/unit_enums.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_gui.h"

namespace vh::battle_view {

/// One side's boss on the versus panel: picture, name and a line about them.
class BossInfoUI final : public ComponentOf<BossInfoUI, BaseGUI> {
public:
    static constexpr std::string_view kTypeName = "BossInfoUI";

    BossInfoUI() = default;
    BossInfoUI(const BossInfoUI& other)
        : ComponentOf<BossInfoUI, BaseGUI>(other),
          _avatar(other._avatar),
          _name(other._name),
          _name1(other._name1),
          _description(other._description) {}

    void Init(Npc boss);
    /// The boss of a campaign location.
    void Init(int location);
    [[nodiscard]] Npc Boss() const { return _boss; }
    [[nodiscard]] std::string NameText() const;

private:
    Ref<UiImage> _avatar;
    Ref<Label> _name;
    Ref<Label> _name1;
    Ref<Label> _description;
    VH_FIELDS_DERIVED(BossInfoUI, BaseGUI, _avatar, _name, _name1, _description);

    Npc _boss = Npc::Dodge;
};

}  // namespace vh::battle_view
