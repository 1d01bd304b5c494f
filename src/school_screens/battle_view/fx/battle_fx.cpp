/*
 * Copies effect templates under its own node and hands the copies out to the fight. Initialize
 * makes one of each ultimate, one effect for each of the six unit-type stacks, and the list of
 * per-unit effects. Pop by unit type takes from a stack and makes a copy when it is empty; the
 * other two forms of Pop make a new copy on each successful call. Nothing taken is returned for
 * reuse, since Push destroys it.
 */
#include "school_screens/battle_view/fx/battle_fx.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

#include "base/logging/debug.h"
#include "base/static_reset.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/prefabs.h"
#include "school_screens/battle_view/fx/vfx_linear_move.h"
#include "school_screens/battle_view/fx/vfx_ultimate.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(BattleFX);

namespace {

// Nothing reads this value; the variable exists for its initialiser, which registers the reset
// while the program's static objects are being set up.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { BattleFX::Reset(); });

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // The cast to unsigned char matters: std::tolower is undefined for negative values, which
        // a plain char can hold.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

}  // namespace

// The copy becomes a child of this node, which is how Initialize finds and removes old ones. An
// empty name falls back to the template's; an empty or unknown template is logged and gives null.
Node* BattleFX::Make(const std::string& templateName, std::string_view name) {
    if (templateName.empty()) {
        Debug::LogError(fmt::format("BattleFX: an effect template is not named ({})", name));
        return nullptr;
    }
    Node* node = Prefabs::CopyTemplate(templateName, &GetNode(), name.empty() ? std::string_view(templateName) : name,
                                       false);
    if (node == nullptr) {
        Debug::LogError(fmt::format("BattleFX: no effect template {}", templateName));
    }
    return node;
}

// Either returns the wanted component or null. A copy that lacks the component is destroyed, so no
// node without a use is left under the store.
template <typename T>
T* BattleFX::MakeAs(const std::string& templateName) {
    Node* node = Make(templateName);
    if (node == nullptr) {
        return nullptr;
    }
    T* effect = node->GetComponent<T>();
    if (effect == nullptr) {
        Debug::LogError(fmt::format("BattleFX: the template {} carries no {}", templateName, TypeNameOf<T>()));
        node->Destroy();
    }
    return effect;
}

// With the resources missing it returns before touching anything, so effects made earlier stay in
// place.
void BattleFX::Initialize() {
    GetNode().SetName("BattleFX");
    const BattleFXResources* resources = GameResources::FXResources();
    if (resources == nullptr) {
        Debug::LogError("BattleFX: the effect resources are missing");
        return;
    }
    const BattleFXResources& r = *resources;
    // Made again (content reloaded), the store keeps one copy of each effect, not the old ones beside the new.
    for (Node* child : GetNode().Children()) {
        child->Destroy();
    }
    // The stacks still refer to the old copies; without this the new effects below would be pushed
    // on top of them.
    Clear();
    // A template that is missing or lacks the component leaves its own member null after a logged
    // error, and the remaining effects are still made.
    BullyUltimate = MakeAs<VFXBullyStrongLaser>(r.BullyUltimateAttack());
    GeekUltimate = MakeAs<VFXUltimate>(r.GeekUltimate());
    MusclesUltimate = MakeAs<VFXUltimate>(r.MusclesUltimate());
    ArcherUltimate = MakeAs<VFXUltimate>(r.ArcherUltimate());
    TorchUltimate = MakeAs<VFXUltimate>(r.TorchUltimate());
    StaticUltimate = MakeAs<VFXUltimate>(r.StaticUltimate());
    FloraUltimate = MakeAs<VFXUltimate>(r.FloraUltimate());
    LuckyUltimate = MakeAs<VFXUltimate>(r.LuckyUltimate());
    GlitchUltimate = MakeAs<VFXUltimate>(r.GlitchUltimate());
    LaserUltimate = MakeAs<VFXLinearMove>(r.LaserUltimate());
    RickUltimate = MakeAs<VFXUltimate>(r.RickUltimate());
    GangsterUltimate = MakeAs<VFXLinearMove>(r.GangsterUltimate());
    WandererUltimate = MakeAs<VFXUltimate>(r.WandererUltimate());
    ScientistUltimate = MakeAs<VFXUltimate>(r.ScientistUltimate());
    SaurusUltimate = MakeAs<VFXUltimate>(r.SaurusUltimate());
    CyborgUltimate = MakeAs<VFXLinearMove>(r.CyborgUltimate());
    PunkgirlUltimate = MakeAs<VFXMeleeAttack>(r.PunkgirlUltimate());
    // Three types and two attacks fill six stacks with one effect each, so the first Pop of each
    // kind needs no new copy.
    for (const UnitType type : {UnitType::Bully, UnitType::Geek, UnitType::Muscles}) {
        for (const auto attack : {UnitAnimationAttackType::Default, UnitAnimationAttackType::Strong}) {
            if (VFXBase* effect = MakeAs<VFXBase>(*StackTemplate(type, attack))) {
                Stack(type, attack)->push_back(effect);
            }
        }
    }
    // Clear empties only the six stacks, so this list is emptied on its own.
    _perUnit.clear();
    for (const std::string& name : r.PerUnitVFXS) {
        // Known by the last part of its template's name, which names its kind.
        const std::string kind = name.substr(name.find_last_of('/') + 1);
        Node* node = Make(name, kind);
        if (auto* status = node != nullptr ? node->GetComponent<VFXPerUnit>() : nullptr) {
            _perUnit.push_back(status);
        }
    }
    _initialized = true;
}

// Tags match exactly, case included. The four melee tags share one template and differ only in the
// node's name, such as "staff_battle_FX". An unknown tag gives null without a log entry.
VFXBase* BattleFX::Pop(std::string_view tag) {
    const BattleFXResources* r = GameResources::FXResources();
    if (r == nullptr) {
        return nullptr;
    }
    const std::string* source = nullptr;
    if (tag == "pistol") {
        source = &r->Pistol();
    } else if (tag == "shotgun") {
        source = &r->Shotgun();
    } else if (tag == "dagger" || tag == "staff" || tag == "katana" || tag == "baton") {
        source = &r->MeleeWeapon();
    } else {
        return nullptr;
    }
    Node* node = Make(*source, fmt::format("{}_battle_FX", tag));
    return node != nullptr ? node->GetComponent<VFXBase>() : nullptr;
}

VFXBase* BattleFX::Pop(UnitClass unitClass, UnitAnimationAttackType attackType, bool curve, bool melee) {
    const BattleFXResources* resources = GameResources::FXResources();
    if (resources == nullptr) {
        return nullptr;
    }
    const BattleFXResources& r = *resources;
    const std::string* source = nullptr;
    // Only Kid looks at curve and melee, and melee wins when both are set. The other classes have
    // one template each, whatever the flags; a class without a case throws.
    switch (unitClass) {
        case UnitClass::Kid:
            source = melee ? &r.KidNormalAttackMelee()
                           : (curve ? &r.KidNormalAttackRangeCurved() : &r.KidNormalAttackRange());
            break;
        case UnitClass::Torch: source = &r.TorchNormalAttack(); break;
        case UnitClass::Lucky: source = &r.LuckyNormalAttack(); break;
        case UnitClass::Saurus: source = &r.SaurusNormalAttack(); break;
        case UnitClass::Cyborg: source = &r.CyborgNormalAttack(); break;
        case UnitClass::Punkgirl: source = &r.PunkgirlNormalAttack(); break;
        case UnitClass::Static: source = &r.StaticNormalAttack(); break;
        case UnitClass::Flora: source = &r.FloraNormalAttack(); break;
        case UnitClass::Glitch: source = &r.GlitchNormalAttack(); break;
        case UnitClass::Archer: source = &r.ArcherNormalAttack(); break;
        case UnitClass::Rick: source = &r.RickNormalAttack(); break;
        case UnitClass::Laser: source = &r.LaserNormalAttack(); break;
        case UnitClass::Gangster: source = &r.GangsterNormalAttack(); break;
        case UnitClass::Scientist: source = &r.ScientistNormalAttack(); break;
        case UnitClass::Wanderer: source = &r.WandererNormalAttack(); break;
        default:
            throw std::out_of_range("unitClass");
    }
    // The comparison relies on the order of the enumerators: attack types after Strong have no
    // effect for these classes. Kid is exempt and gets its template for any attack type.
    if (unitClass != UnitClass::Kid && attackType > UnitAnimationAttackType::Strong) {
        Debug::LogError(fmt::format("Error: vfx don't found! {} {}", EnumName(unitClass), EnumName(attackType)));
        return nullptr;
    }
    Node* node = Make(*source);
    return node != nullptr ? node->GetComponent<VFXBase>() : nullptr;
}

std::vector<Ref<VFXBase>>* BattleFX::Stack(UnitType unitType, UnitAnimationAttackType attackType) {
    // Each attack type other than Strong falls to the normal stack, so Pop has to turn away the
    // unsupported ones itself.
    const bool strong = attackType == UnitAnimationAttackType::Strong;
    switch (unitType) {
        case UnitType::Bully: return strong ? &_bullyStrong : &_bullyNormal;
        case UnitType::Geek: return strong ? &_geekStrong : &_geekNormal;
        case UnitType::Muscles: return strong ? &_musclesStrong : &_musclesNormal;
        default: throw std::out_of_range("unitType");
    }
}

// Mirrors the choice made in Stack. A unit type added to one switch must be added to the other, or
// the lookup that lacks it throws.
const std::string* BattleFX::StackTemplate(UnitType unitType, UnitAnimationAttackType attackType) const {
    const BattleFXResources& r = *GameResources::FXResources();
    const bool strong = attackType == UnitAnimationAttackType::Strong;
    switch (unitType) {
        case UnitType::Bully: return strong ? &r.BullyStrongAttack() : &r.BullyNormalAttack();
        case UnitType::Geek: return strong ? &r.GeekStrongAttack() : &r.GeekNormalAttack();
        case UnitType::Muscles: return strong ? &r.MusclesStrongAttack() : &r.MusclesNormalAttack();
        default: throw std::out_of_range("unitType");
    }
}

VFXBase* BattleFX::Pop(UnitType unitType, UnitAnimationAttackType attackType) {
    // Called before the attack type is checked, so an unsupported unit type throws even when the
    // attack type would only have given null.
    std::vector<Ref<VFXBase>>* stack = Stack(unitType, attackType);
    if (attackType != UnitAnimationAttackType::Default && attackType != UnitAnimationAttackType::Strong) {
        return nullptr;
    }
    // Effects destroyed elsewhere leave empty references behind; they are dropped so that the last
    // entry is a live one.
    std::erase_if(*stack, [](const Ref<VFXBase>& effect) { return !effect; });
    // After Initialize the Bully's strong stack holds 1: the first Pop takes it, and the second
    // makes a copy, pushes it and takes it at once, so the stack is at 0 after both.
    if (stack->empty()) {
        if (Node* node = Make(*StackTemplate(unitType, attackType))) {
            stack->push_back(node->GetComponent<VFXBase>());
        }
    }
    if (stack->empty()) {
        return nullptr;
    }
    // Read before pop_back, which destroys the reference. From here on the effect is outside the
    // stacks, and Clear no longer reaches it.
    VFXBase* top = stack->back().Get();
    stack->pop_back();
    return top;
}

// Puts nothing back: the effect's node is destroyed, so the stack does not grow and a later Pop
// may have to make a new copy. Null is ignored.
void BattleFX::Push(UnitType unitType, UnitAnimationAttackType attackType, VFXBase* vfx) {
    (void)unitType;
    (void)attackType;
    if (vfx != nullptr) {
        vfx->GetNode().Destroy();
    }
}

std::size_t BattleFX::StackSize(UnitType unitType, UnitAnimationAttackType attackType) const {
    // The cast is needed only because Stack is not const; nothing is changed here. Dead references
    // are skipped rather than erased, so 3 entries with one gone count as 2.
    auto* self = const_cast<BattleFX*>(this);
    std::vector<Ref<VFXBase>>* stack = self->Stack(unitType, attackType);
    std::size_t count = 0;
    for (const Ref<VFXBase>& effect : *stack) {
        count += effect ? 1 : 0;
    }
    return count;
}

// Covers only effects still waiting in the stacks. Those already handed out, the ultimates and the
// per-unit list are not touched.
void BattleFX::Clear() {
    for (std::vector<Ref<VFXBase>>* stack :
         {&_bullyNormal, &_bullyStrong, &_geekNormal, &_geekStrong, &_musclesNormal, &_musclesStrong}) {
        for (const Ref<VFXBase>& effect : *stack) {
            if (effect) {
                effect->GetNode().Destroy();
            }
        }
        stack->clear();
    }
}

// Returns the stored effect itself, not a copy, so repeated calls give the same object. Case is
// ignored on both sides: a node named "STUN" serves an enumerator named Stun. Renaming the node
// would break the match.
VFXPerUnit* BattleFX::GetPerUnitFx(FXPerUnit fx) const {
    const std::string wanted = Lower(EnumName(fx));
    for (const Ref<VFXPerUnit>& status : _perUnit) {
        if (status && Lower(status->GetNode().Name()) == wanted) {
            return status.Get();
        }
    }
    Debug::LogError(fmt::format("FXPerUnit dont found, {}", EnumName(fx)));
    return nullptr;
}

}  // namespace vh::battle_view
