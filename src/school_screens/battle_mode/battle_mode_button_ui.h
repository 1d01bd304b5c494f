#pragma once

#include <string_view>

#include "base/ref.h"
#include "battle/battle_types.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_button.h"

namespace vh {

/// One kind of fight in the choice of fights: its name, its description and, for the duels, the lock until the
/// principal's office is high enough. A button of no kind stands for a mode still being built.
class BattleModeButtonUI final : public ComponentOf<BattleModeButtonUI, BaseButton> {
public:
    static constexpr std::string_view kTypeName = "BattleModeButtonUI";

    BattleModeButtonUI() = default;
    BattleModeButtonUI(const BattleModeButtonUI& other) = default;

    void OnEnable() override;

    [[nodiscard]] battle::BattleType Type() const { return _type; }
    /// The duels open with the principal's office at the balance's level.
    [[nodiscard]] static bool PvpUnlocked();

private:
    battle::BattleType _type = battle::BattleType::None;
    Ref<Label> _modeName;
    Ref<Label> _modeDescription;
    Ref<Label> _lockConditionText;
    Ref<Node> _locked;
    VH_FIELDS_DERIVED(BattleModeButtonUI, BaseButton, _type, _modeName, _modeDescription, _lockConditionText, _locked);
};

}  // namespace vh
