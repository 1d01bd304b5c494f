/*
 * Holds 43 effect names, each a private string with one read-only getter, beside one public list
 * of per-unit effects. The field list at the end of the class hands the same members to
 * reflection, which is how data reaches the private strings. The getters do no lookup, check or
 * logging, so a name that was not filled in comes back as an empty string and its reader has to
 * deal with that. The object is shared through its singleton base, and `GameResources::Reset`
 * resets it together with the resource catalogue.
 */
#pragma once

#include <string>
#include <vector>

#include "base/reflection.h"
#include "presentation/settings/singleton_settings_asset.h"

namespace vh {

/// The battle's effect templates, one per attack and ultimate of each kind of fighter, each named by its template
/// in the template library; the battle's effect pool copies them. The asset is read from the settings folder
/// (`BattleFXResources.xml`) and reached through the resource catalogue.
///
/// The effect classes these templates carry (moving, laser, melee, ultimate, per-unit status) are the battle views';
/// the pool that copies a template checks its kind there, so here an effect is known by its template's name only.
class BattleFXResources final : public SingletonSettingsAsset<BattleFXResources> {
public:
    /// The per-unit status effects; the battle reads the list itself.
    std::vector<std::string> PerUnitVFXS;

    // Each getter returns a reference to the member itself, not a copy. A caller that keeps the
    // name past a reset of the asset must store its own string. Bully, Geek and Muscles are the
    // fighters with a strong attack between the normal one and the ultimate; Bully's third getter
    // ends in `UltimateAttack`, where the others end in `Ultimate`.
    [[nodiscard]] const std::string& BullyNormalAttack() const { return _bullyNormalAttack; }
    [[nodiscard]] const std::string& BullyStrongAttack() const { return _bullyStrongAttack; }
    [[nodiscard]] const std::string& BullyUltimateAttack() const { return _bullyUltimateAttack; }
    [[nodiscard]] const std::string& GeekNormalAttack() const { return _geekNormalAttack; }
    [[nodiscard]] const std::string& GeekStrongAttack() const { return _geekStrongAttack; }
    [[nodiscard]] const std::string& GeekUltimate() const { return _geekUltimate; }
    [[nodiscard]] const std::string& MusclesNormalAttack() const { return _musclesNormalAttack; }
    [[nodiscard]] const std::string& MusclesStrongAttack() const { return _musclesStrongAttack; }
    [[nodiscard]] const std::string& MusclesUltimate() const { return _musclesUltimate; }
    // From here on a fighter has a normal attack and an ultimate but no strong attack, so code
    // that picks an effect by attack strength needs another choice for these fighters.
    [[nodiscard]] const std::string& TorchNormalAttack() const { return _torchNormalAttack; }
    [[nodiscard]] const std::string& TorchUltimate() const { return _torchUltimate; }
    [[nodiscard]] const std::string& StaticNormalAttack() const { return _staticNormalAttack; }
    [[nodiscard]] const std::string& StaticUltimate() const { return _staticUltimate; }
    [[nodiscard]] const std::string& FloraNormalAttack() const { return _floraNormalAttack; }
    [[nodiscard]] const std::string& FloraUltimate() const { return _floraUltimate; }
    [[nodiscard]] const std::string& GlitchNormalAttack() const { return _glitchNormalAttack; }
    [[nodiscard]] const std::string& GlitchUltimate() const { return _glitchUltimate; }
    [[nodiscard]] const std::string& ArcherNormalAttack() const { return _archerNormalAttack; }
    [[nodiscard]] const std::string& ArcherUltimate() const { return _archerUltimate; }
    [[nodiscard]] const std::string& LuckyNormalAttack() const { return _luckyNormalAttack; }
    [[nodiscard]] const std::string& LuckyUltimate() const { return _luckyUltimate; }
    [[nodiscard]] const std::string& LaserNormalAttack() const { return _laserNormalAttack; }
    [[nodiscard]] const std::string& LaserUltimate() const { return _laserUltimate; }
    [[nodiscard]] const std::string& RickNormalAttack() const { return _rickNormalAttack; }
    [[nodiscard]] const std::string& RickUltimate() const { return _rickUltimate; }
    // Kid breaks the pattern: three variants of the normal attack (ranged, ranged on a curve,
    // melee) and no ultimate. The caller chooses the variant, as nothing here falls back from one
    // to another.
    [[nodiscard]] const std::string& KidNormalAttackRange() const { return _kidNormalAttackRange; }
    [[nodiscard]] const std::string& KidNormalAttackRangeCurved() const { return _kidNormalAttackRangeCurved; }
    [[nodiscard]] const std::string& KidNormalAttackMelee() const { return _kidNormalAttackMelee; }
    // These three are named by weapon, not by fighter, and have no normal or ultimate form.
    [[nodiscard]] const std::string& Pistol() const { return _pistol; }
    [[nodiscard]] const std::string& Shotgun() const { return _shotgun; }
    [[nodiscard]] const std::string& MeleeWeapon() const { return _meleeWeapon; }
    [[nodiscard]] const std::string& GangsterNormalAttack() const { return _gangsterNormalAttack; }
    [[nodiscard]] const std::string& GangsterUltimate() const { return _gangsterUltimate; }
    [[nodiscard]] const std::string& WandererNormalAttack() const { return _wandererNormalAttack; }
    [[nodiscard]] const std::string& WandererUltimate() const { return _wandererUltimate; }
    [[nodiscard]] const std::string& ScientistNormalAttack() const { return _scientistNormalAttack; }
    [[nodiscard]] const std::string& ScientistUltimate() const { return _scientistUltimate; }
    [[nodiscard]] const std::string& SaurusNormalAttack() const { return _saurusNormalAttack; }
    [[nodiscard]] const std::string& SaurusUltimate() const { return _saurusUltimate; }
    [[nodiscard]] const std::string& CyborgNormalAttack() const { return _cyborgNormalAttack; }
    [[nodiscard]] const std::string& CyborgUltimate() const { return _cyborgUltimate; }
    [[nodiscard]] const std::string& PunkgirlNormalAttack() const { return _punkgirlNormalAttack; }
    [[nodiscard]] const std::string& PunkgirlUltimate() const { return _punkgirlUltimate; }

private:
    // The strings start empty and have no setters, so outside this class they can be read but not
    // changed. They stand in the same order as the getters above and the field list below, which
    // makes a forgotten entry easy to spot when the three are compared.
    std::string _bullyNormalAttack;
    std::string _bullyStrongAttack;
    std::string _bullyUltimateAttack;
    std::string _geekNormalAttack;
    std::string _geekStrongAttack;
    std::string _geekUltimate;
    std::string _musclesNormalAttack;
    std::string _musclesStrongAttack;
    std::string _musclesUltimate;
    std::string _torchNormalAttack;
    std::string _torchUltimate;
    std::string _staticNormalAttack;
    std::string _staticUltimate;
    std::string _floraNormalAttack;
    std::string _floraUltimate;
    std::string _glitchNormalAttack;
    std::string _glitchUltimate;
    std::string _archerNormalAttack;
    std::string _archerUltimate;
    std::string _luckyNormalAttack;
    std::string _luckyUltimate;
    std::string _laserNormalAttack;
    std::string _laserUltimate;
    std::string _rickNormalAttack;
    std::string _rickUltimate;
    // Three separate names, so each variant can be given its own template or share one by
    // repeating the name.
    std::string _kidNormalAttackRange;
    std::string _kidNormalAttackRangeCurved;
    std::string _kidNormalAttackMelee;
    std::string _pistol;
    std::string _shotgun;
    std::string _meleeWeapon;
    std::string _gangsterNormalAttack;
    std::string _gangsterUltimate;
    std::string _wandererNormalAttack;
    std::string _wandererUltimate;
    std::string _scientistNormalAttack;
    std::string _scientistUltimate;
    std::string _saurusNormalAttack;
    std::string _saurusUltimate;
    std::string _cyborgNormalAttack;
    std::string _cyborgUltimate;
    std::string _punkgirlNormalAttack;
    std::string _punkgirlUltimate;
    // Reflection knows just the members listed here. A new effect therefore takes three matching
    // edits: the string, its getter and its entry in this list. Without the entry the code still
    // compiles, but the string is not reflected and its getter goes on returning the empty
    // default. `PerUnitVFXS` is in the list too, although it is public and has no getter.
    VH_FIELDS(BattleFXResources, PerUnitVFXS, _bullyNormalAttack, _bullyStrongAttack, _bullyUltimateAttack,
              _geekNormalAttack, _geekStrongAttack, _geekUltimate, _musclesNormalAttack, _musclesStrongAttack,
              _musclesUltimate, _torchNormalAttack, _torchUltimate, _staticNormalAttack, _staticUltimate,
              _floraNormalAttack, _floraUltimate, _glitchNormalAttack, _glitchUltimate, _archerNormalAttack,
              _archerUltimate, _luckyNormalAttack, _luckyUltimate, _laserNormalAttack, _laserUltimate,
              _rickNormalAttack, _rickUltimate, _kidNormalAttackRange, _kidNormalAttackRangeCurved,
              _kidNormalAttackMelee, _pistol, _shotgun, _meleeWeapon, _gangsterNormalAttack, _gangsterUltimate,
              _wandererNormalAttack, _wandererUltimate, _scientistNormalAttack, _scientistUltimate, _saurusNormalAttack,
              _saurusUltimate, _cyborgNormalAttack, _cyborgUltimate, _punkgirlNormalAttack, _punkgirlUltimate);
};

}  // namespace vh
