/*
 * Turns a unit's class, gender, skin hash and special visual into a dressed figure. Init copies
 * those fields, then SetVisualization picks the figure data, gives it to the rig and chooses a
 * skin, which SetSkin composes from named parts. Weapons go on last, and they also decide which
 * attack replaces the throw. The order matters, because parts, slots and pictures are looked up in
 * the data the rig holds at that moment. The static lookups search two shared lists, Skins and
 * EnemySkins, and give null or NO_HASH when nothing fits.
 */
#include "characters/visual/unit_visualization_component.h"

#include <algorithm>

#include "battle/battle_data.h"
#include "characters/animation/animation_info_object.h"
#include "core/tools/random.h"
#include "core/tools/text_case.h"
#include "base/logging/log.h"
#include "engine/figures/figure.h"

namespace vh::characters {
namespace {

std::string Lower(std::string_view text) {
    return TextCase::ToLower(text);
}

// Scans the list in order, so of two skins with the same hash the earlier one wins.
std::shared_ptr<UnitSkin> FindByHash(const SkinList& skins, int32_t hash) {
    const auto it = std::ranges::find_if(skins, [&](const auto& skin) { return skin->Hash() == hash; });
    return it == skins.end() ? nullptr : *it;
}

// Both sides are lowered before comparing, so "RICK" finds a skin named "Rick". The first match
// wins.
std::shared_ptr<UnitSkin> FindByName(const SkinList& skins, std::string_view name) {
    const std::string lower = Lower(name);
    const auto it = std::ranges::find_if(skins, [&](const auto& skin) { return Lower(skin->Name) == lower; });
    return it == skins.end() ? nullptr : *it;
}

// Collects the matches first and then draws once among them. With no match it returns null without
// drawing, so RandomValue is not given an empty list.
template <typename Pick>
std::shared_ptr<UnitSkin> RandomOf(const SkinList& skins, Pick&& matches) {
    SkinList candidates;
    std::ranges::copy_if(skins, std::back_inserter(candidates), matches);
    return candidates.empty() ? nullptr : Random::RandomValue(candidates);
}

}  // namespace

// The types are written vh::UnitClass because the field UnitClass hides the type's name inside
// this class. The array's size, 16, is fixed in the header and has to grow with this list.
UnitVisualizationComponent::UnitVisualizationComponent(ModelBase& owner,
                                                       std::shared_ptr<const AnimationInfoObject> info)
    : ComponentBase(owner),
      _info(std::move(info)),
      _skinnedClasses{
          vh::UnitClass::Kid,      vh::UnitClass::Static,   vh::UnitClass::Torch,     vh::UnitClass::Flora,
          vh::UnitClass::Monster,  vh::UnitClass::Glitch,   vh::UnitClass::Lucky,     vh::UnitClass::Archer,
          vh::UnitClass::Rick,     vh::UnitClass::Laser,    vh::UnitClass::Saurus,    vh::UnitClass::Cyborg,
          vh::UnitClass::Gangster, vh::UnitClass::Wanderer, vh::UnitClass::Scientist, vh::UnitClass::Punkgirl} {}

bool UnitVisualizationComponent::IsSkinnedClass(vh::UnitClass unitClass) const {
    return std::ranges::find(_skinnedClasses, unitClass) != _skinnedClasses.end();
}

// The rig and the unit's fields must be stored before the last call, since SetVisualization reads
// them from the component and not from its arguments.
void UnitVisualizationComponent::Init(const VisualUnit& unit, Figure& skeleton, bool mask, bool attachments) {
    SkeletonRig = &skeleton;
    UnitType = unit.UnitType;
    UnitClass = unit.UnitClass;
    UnitGender = unit.UnitGender;
    CurrentSkinHash = unit.SkinHash;
    SetVisualization(mask, unit.SpecialVisual, attachments);
}

// Figure data is chosen in layers, a later one replacing an earlier: the skin's own class and
// gender, then the unit's if that gave nothing, then the special visual. The skin is settled after
// that, and only for skinned classes.
void UnitVisualizationComponent::SetVisualization(bool mask, std::string_view specialVisual, bool attachments) {
    std::shared_ptr<UnitSkin> skin = GetSkin(CurrentSkinHash);
    std::shared_ptr<const FigureData> data;
    if (skin) {
        data = _info->GetSkeletonDataAsset(skin->UnitClass, skin->GetSkinGender());
    }
    if (!data) {
        data = _info->GetSkeletonDataAsset(UnitClass, UnitGender);
    }
    // A boss visual replaces the figure data but leaves the skin found by hash as it was.
    if (battle::BattleData::IsBossVisual(specialVisual)) {
        data = _info->GetSkeletonDataAsset(vh::UnitClass::Boss, vh::UnitGender::None, UnitParam::None, specialVisual);
    } else if (specialVisual != UnitSkin::DEFAULT_VISUAL) {
        // This overwrites the skin found by hash, even with null when the name is unknown. The
        // data is looked up with the unit's gender, not the skin's, and the earlier choice stays
        // if that lookup gives nothing.
        skin = GetSkinFromBalanceByName(specialVisual);
        if (skin) {
            if (auto named = _info->GetSkeletonDataAsset(skin->UnitClass, UnitGender)) {
                data = std::move(named);
            }
        }
    }
    // The data must reach the rig before SetSkin runs, because SetSkin searches the rig's data for
    // the parts.
    if (Figure* rig = SkeletonRig.Get()) {
        rig->SetData(data);
    }
    if (IsSkinnedClass(UnitClass)) {
        if (!skin && CurrentSkinHash == UnitSkin::NO_HASH) {
            // A unit without a skin of its own wears one of those it may have, drawn from the rules' random.
            const SkinList possible = GetPossibleSkins(false);
            if (!possible.empty()) {
                skin = Random::RandomValue(possible);
            }
        } else if (!skin) {
            // Two cases lead here. If the hash itself is unknown, the lookup fails again and logs
            // an error; if a special name was not found, it brings back the skin that belongs to
            // the unit's hash.
            skin = GetSkinFomBalance(CurrentSkinHash);
        }
        // With no skin the figure keeps its default look and the unit its hash.
        if (skin) {
            SetSkin(skin, mask, attachments);
        }
    }
    CurrentSkeletonData = std::move(data);
}

// Gives thirteen fixed places followed by the decor, so a skin with two decor parts yields fifteen
// names. Hair and Skins are listed twice on purpose of order: SetSkin adds the parts one after
// another. The mask takes the last fixed place, where the brows would otherwise come a second
// time. Names may be empty here; SetSkin drops those.
std::vector<std::string> UnitVisualizationComponent::CompositionOrder(const UnitSkin& skin, bool mask,
                                                                      const std::string& maskAttachment) {
    std::vector<std::string> names{skin.Skins,
                                   skin.Body,
                                   skin.Face,
                                   skin.Hair,
                                   skin.Nose,
                                   skin.Mouth,
                                   skin.Brows,
                                   skin.Eyes,
                                   skin.Clothes,
                                   skin.Hair,
                                   skin.Skins,
                                   skin.Suit,
                                   mask ? maskAttachment : skin.Brows};
    names.insert(names.end(), skin.Decor.begin(), skin.Decor.end());
    return names;
}

// Null leaves the present look alone. Without a rig or its data the skin and its hash are still
// recorded, but CurrentSkin then has a name and no parts.
void UnitVisualizationComponent::SetSkin(const std::shared_ptr<UnitSkin>& skin, bool mask, bool attachments) {
    if (!skin) {
        return;
    }
    _unitSkin = skin;
    // Storing the hash lets a later AddMask find this same skin, also when it was drawn at random.
    CurrentSkinHash = skin->Hash();
    Skin composed(skin->Name);
    Figure* rig = SkeletonRig.Get();
    const FigureData* data = rig != nullptr ? rig->Data() : nullptr;
    if (data != nullptr) {
        for (const std::string& name : CompositionOrder(*skin, mask, GetMaskAttachment())) {
            if (name.empty()) {
                continue;
            }
            // A part the figure data lacks is passed over without a log, so a missing mask leaves
            // the rest of the skin intact.
            if (const Skin* part = data->FindSkin(name)) {
                composed.AddSkin(*part);
            }
        }
        rig->Pose().SetSkin(composed);
        rig->SetToSetupPose();
    }
    // Weapons come after the composed skin and the setup pose, since AddAttachment extends the
    // skin the pose holds by then.
    if (attachments) {
        AddAttachments();
    }
    // The kept skin has the composed parts alone: AddAttachment files weapon pictures in the
    // pose's skin, not in this one.
    CurrentSkin = std::move(composed);
}

// Matches on gender and unit type; the unit's class plays no part. Subclasses may override it,
// which changes what SetVisualization and CreateRandomSkin draw from.
SkinList UnitVisualizationComponent::GetPossibleSkins(bool isSpecial) const {
    SkinList possible;
    for (const auto& skin : UnitSkinsContainer::Skins()) {
        if (skin->GetSkinGender() == UnitGender && skin->IsTypeMatch(UnitType) && skin->IsSpecialUnit() == isSpecial) {
            possible.push_back(skin);
        }
    }
    return possible;
}

// Draws among the non-special skins and puts the result on without mask or weapons. If none is
// possible, the look stays.
void UnitVisualizationComponent::CreateRandomSkin() {
    const SkinList possible = GetPossibleSkins(false);
    if (!possible.empty()) {
        SetSkin(Random::RandomValue(possible), false, false);
    }
}

// Composes the current skin again with the mask in it. Weapons are not applied again, and an
// unknown hash changes nothing.
void UnitVisualizationComponent::AddMask() {
    if (auto skin = GetSkin(CurrentSkinHash)) {
        SetSkin(skin, true, false);
    }
}

// Builds gender prefix, name and "_hero_mask". The name is the class's for a skinned class and the
// unit type's for others, and the result has to equal a skin name in the figure data to show.
std::string UnitVisualizationComponent::GetMaskAttachment() const {
    const std::string_view name = IsSkinnedClass(UnitClass) ? EnumName(UnitClass) : EnumName(UnitType);
    return UnitSkin::GetGenderPrefix(UnitGender) + std::string(name) + "_hero_mask";
}

// The attack map is emptied first because AddAttachment stops early once a throw replacement is
// recorded; an entry from the former skin would keep the new weapon's attack out.
void UnitVisualizationComponent::AddAttachments() {
    AnimationByAttachments.clear();
    _attachmentsApplied = true;
    if (!_unitSkin) {
        return;
    }
    for (const auto& pair : _unitSkin->Attachments) {
        AddAttachment(pair->Key, pair->Value, _unitSkin->Name);
    }
}

// Looks the picture up by exact name in the default skin, whatever slot it is filed under there.
// An unknown slot ends the call before the pose is touched.
void UnitVisualizationComponent::AddAttachment(const std::string& slot, const std::string& attachmentName,
                                               const std::string& skinName) {
    Figure* rig = SkeletonRig.Get();
    const FigureData* data = rig != nullptr ? rig->Data() : nullptr;
    if (data == nullptr) {
        return;
    }
    const RegionAttachment* found = nullptr;
    for (const auto& [key, attachment] : data->DefaultSkin().Attachments()) {
        if (attachment.name == attachmentName) {
            found = &attachment;
            break;
        }
    }
    const int slotIndex = data->FindSlot(slot);
    if (slotIndex < 0) {
        return;
    }
    if (found != nullptr) {
        // The picture may be authored for another slot of the default skin: file it under this slot too.
        Skin skin = rig->Pose().CurrentSkin();
        // The edit is made on a copy of the pose's skin, which is then put back, so pictures filed
        // by earlier calls remain.
        skin.Set(slotIndex, *found);
        rig->Pose().SetSkin(std::move(skin));
        rig->Pose().SetAttachment(slotIndex, found->name);
    } else {
        rig->Pose().SetAttachment(slotIndex, "");
    }
    AttachmentTag.clear();
    // The first weapon that sets the attack wins: for a pistol followed by a dagger the throw
    // stays Monster_shoot_handgun.
    if (AnimationByAttachments.contains(AnimationType::BattleArenaThrow)) {
        return;
    }
    if (found == nullptr) {
        Log::Error("{} has null attachment", skinName);
        return;
    }
    // The words are tried from top to bottom and may stand anywhere in the lowered picture name.
    // "Old_Katana_2" becomes "old_katana_2", contains "katana" and maps the throw to
    // Monster_strike_top.
    static constexpr std::pair<std::string_view, AnimationType> kWeapons[] = {
        {SHOTGUN_TAG, AnimationType::Monster_shoot_shotgun}, {PISTOL_TAG, AnimationType::Monster_shoot_handgun},
        {DAGGER_TAG, AnimationType::Monster_poke},           {STAFF_TAG, AnimationType::Monster_staff_raise},
        {KATANA_TAG, AnimationType::Monster_strike_top},     {BATON_TAG, AnimationType::Monster_strike_top},
    };
    const std::string lower = Lower(found->name);
    for (const auto& [word, attack] : kWeapons) {
        if (lower.find(word) != std::string::npos) {
            AttachmentTag = word;
            AnimationByAttachments[AnimationType::BattleArenaThrow] = attack;
            return;
        }
    }
}

// Forgets the replaced attack even when there is no rig. The applied skin and its hash stay, so
// AddAttachments can put the weapons back.
void UnitVisualizationComponent::RemoveAttachments() {
    AnimationByAttachments.clear();
    Figure* rig = SkeletonRig.Get();
    if (!_unitSkin || rig == nullptr || rig->Data() == nullptr) {
        return;
    }
    for (const auto& pair : _unitSkin->Attachments) {
        if (const int slot = rig->Data()->FindSlot(pair->Key); slot >= 0) {
            rig->Pose().SetAttachment(slot, "");
            AttachmentTag.clear();
        }
    }
}

std::shared_ptr<UnitSkin> UnitVisualizationComponent::GetSkinFomBalance(int32_t skinHash) const {
    auto skin = GetSkinFromBalance(skinHash);
    if (!skin) {
        Log::Error("Can't find skin with hash {} for {} {}", skinHash, EnumName(UnitType), EnumName(UnitGender));
    }
    return skin;
}

// A hash present in both lists gives the skin from Skins.
std::shared_ptr<UnitSkin> UnitVisualizationComponent::GetSkin(int32_t hash) {
    if (auto skin = FindByHash(UnitSkinsContainer::Skins(), hash)) {
        return skin;
    }
    return FindByHash(UnitSkinsContainer::EnemySkins(), hash);
}

std::shared_ptr<UnitSkin> UnitVisualizationComponent::GetSkin(std::string_view skinName) {
    if (auto skin = FindByName(UnitSkinsContainer::Skins(), skinName)) {
        return skin;
    }
    return FindByName(UnitSkinsContainer::EnemySkins(), skinName);
}

// Searches Skins before EnemySkins, the reverse of GetSkinHash by visual, so a name in both lists
// can give different hashes. An unknown name is not logged.
int32_t UnitVisualizationComponent::GetSkinHashByName(std::string_view skinName) {
    const auto skin = GetSkin(skinName);
    return skin ? skin->Hash() : UnitSkin::NO_HASH;
}

int32_t UnitVisualizationComponent::GetSkinHash(std::string_view visual) {
    auto skin = FindByName(UnitSkinsContainer::EnemySkins(), visual);
    if (!skin) {
        skin = FindByName(UnitSkinsContainer::Skins(), visual);
    }
    if (!skin) {
        Log::Error("Skin whit name \"{}\" don't found!", visual);
        return UnitSkin::NO_HASH;
    }
    return skin->Hash();
}

// Uses the same list order as GetSkinHash by visual, so both answer for the same skin. An unknown
// name gives false.
bool UnitVisualizationComponent::SkinHaveAttachments(std::string_view visual) {
    auto skin = FindByName(UnitSkinsContainer::EnemySkins(), visual);
    if (!skin) {
        skin = FindByName(UnitSkinsContainer::Skins(), visual);
    }
    return skin && !skin->Attachments.empty();
}

// Draws anew on each call, so equal arguments can give different hashes. Special units are not
// filtered out, unlike in GetPossibleSkins(false).
int32_t UnitVisualizationComponent::GetSkinHash(vh::UnitGender gender, vh::UnitType unitType) {
    const auto skin = RandomOf(UnitSkinsContainer::Skins(), [&](const auto& candidate) {
        return candidate->GetSkinGender() == gender && candidate->IsTypeMatch(unitType);
    });
    return skin ? skin->Hash() : UnitSkin::NO_HASH;
}

// The unit type is unnamed because it has no influence: gender, the enemy mark and the location
// decide.
int32_t UnitVisualizationComponent::GetEnemySkinHash(vh::UnitGender gender, vh::UnitType,
                                                     std::string_view locationName) {
    const auto skin = RandomOf(UnitSkinsContainer::EnemySkins(), [&](const auto& candidate) {
        return candidate->GetSkinGender() == gender && candidate->IsEnemy() && candidate->IsLocationMatch(locationName);
    });
    return skin ? skin->Hash() : UnitSkin::NO_HASH;
}

std::shared_ptr<UnitSkin> UnitVisualizationComponent::GetSpecialSkin(std::string_view specialTag) {
    return RandomOf(UnitSkinsContainer::Skins(), [&](const auto& candidate) {
        return candidate->IsSpecialTag(specialTag) && candidate->IsSpecialUnit();
    });
}

// Makes its own draw, so the hash need not belong to a skin got earlier from GetSpecialSkin with
// the same tag.
int32_t UnitVisualizationComponent::GetSpecialSkinHash(std::string_view specialTag) {
    const auto skin = GetSpecialSkin(specialTag);
    return skin ? skin->Hash() : UnitSkin::NO_HASH;
}

}  // namespace vh::characters
