#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "balance/battle/battle_enums.h"
#include "battle/battle_types.h"
#include "core/enums/unit_enums.h"
#include "presentation/tools/scene_singleton.h"

namespace vh::battle_view {

using battle::UnitAnimationAttackType;
using battle::VFXPosition;

class VFXBase;
class VFXBullyStrongLaser;
class VFXLinearMove;
class VFXMeleeAttack;
class VFXPerUnit;
class VFXUltimate;

/// The store of the fight's effects: one ultimate per class made once at start-up and played in place, a ready
/// copy of each of the Bully, Geek and Muscles attacks, fresh copies of the class and weapon attacks on demand, and
/// the status templates.
class BattleFX final : public ComponentOf<BattleFX, SceneSingleton<BattleFX>> {
public:
    static constexpr std::string_view kTypeName = "BattleFX";

    /// Makes the ultimates and fills the stacks; a template missing from the content is logged and skipped.
    void Initialize();
    /// A copy of the weapon effect of a tag; null for a tag without one.
    VFXBase* Pop(std::string_view tag);
    /// A copy of a class's attack effect; null, with an error, for an attack above Strong.
    VFXBase* Pop(UnitClass unitClass, UnitAnimationAttackType attackType, bool curve, bool melee);
    /// The top of a type's stack, made anew when the stack is empty.
    VFXBase* Pop(UnitType unitType, UnitAnimationAttackType attackType);
    /// Destroys an attack effect that has ended; nothing goes back onto a stack.
    void Push(UnitType unitType, UnitAnimationAttackType attackType, VFXBase* vfx);
    /// Empties the stacks on the return to the school; the ultimates stay.
    void Clear();
    /// The status template of a kind, or null with an error.
    [[nodiscard]] VFXPerUnit* GetPerUnitFx(FXPerUnit fx) const;
    [[nodiscard]] bool Initialized() const { return _initialized; }
    /// How many effects a type's stack holds now.
    [[nodiscard]] std::size_t StackSize(UnitType unitType, UnitAnimationAttackType attackType) const;

    Ref<VFXBullyStrongLaser> BullyUltimate;
    Ref<VFXUltimate> GeekUltimate;
    Ref<VFXUltimate> MusclesUltimate;
    Ref<VFXUltimate> ArcherUltimate;
    Ref<VFXUltimate> TorchUltimate;
    Ref<VFXUltimate> StaticUltimate;
    Ref<VFXUltimate> FloraUltimate;
    Ref<VFXUltimate> LuckyUltimate;
    Ref<VFXUltimate> GlitchUltimate;
    Ref<VFXLinearMove> LaserUltimate;
    Ref<VFXUltimate> RickUltimate;
    Ref<VFXLinearMove> GangsterUltimate;
    Ref<VFXUltimate> WandererUltimate;
    Ref<VFXUltimate> ScientistUltimate;
    Ref<VFXUltimate> SaurusUltimate;
    Ref<VFXLinearMove> CyborgUltimate;
    Ref<VFXMeleeAttack> PunkgirlUltimate;

private:
    /// An inactive copy of a template under the store; null, with an error, when the template is missing.
    Node* Make(const std::string& templateName, std::string_view name = {});
    template <typename T>
    T* MakeAs(const std::string& templateName);
    std::vector<Ref<VFXBase>>* Stack(UnitType unitType, UnitAnimationAttackType attackType);
    [[nodiscard]] const std::string* StackTemplate(UnitType unitType, UnitAnimationAttackType attackType) const;

    std::vector<Ref<VFXBase>> _bullyNormal;
    std::vector<Ref<VFXBase>> _bullyStrong;
    std::vector<Ref<VFXBase>> _geekNormal;
    std::vector<Ref<VFXBase>> _geekStrong;
    std::vector<Ref<VFXBase>> _musclesNormal;
    std::vector<Ref<VFXBase>> _musclesStrong;
    std::vector<Ref<VFXPerUnit>> _perUnit;
    bool _initialized = false;
};

}  // namespace vh::battle_view
