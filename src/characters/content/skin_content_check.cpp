/*
 * Compares the skin lists with the figures they are drawn on and collects every mismatch as a line
 * of text. Run passes one list of problems through the checks in a fixed order, then looks for
 * prototype visuals without a skin. The checks append to that list and do not stop at a problem,
 * so one run reports as much as it can. They share only the two references given at construction,
 * which must outlive the object.
 */
#include "characters/content/skin_content_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "characters/editor/skin_composition.h"
#include "characters/visual/unit_visualization_component.h"
#include "core/tools/text_case.h"
#include "engine/figures/figure_data.h"

namespace vh::characters {
namespace {

// Player skins come first, then enemy ones, which fixes the order of the report. The pointers are
// borrowed: the container still owns the skins.
std::vector<const UnitSkin*> AllSkins(const UnitSkinsContainer& skins) {
    std::vector<const UnitSkin*> all;
    for (const auto* list : {&skins._skins, &skins._enemySkins}) {
        for (const auto& skin : *list) {
            all.push_back(skin.get());
        }
    }
    return all;
}

// Accepts ASCII letters, digits, underscore and hyphen: "Skin_1" passes, while "Skin 1", "skin.a"
// and an empty name fail.
bool PlainFileName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// Two skins match when they have the same (slot, name) keys with the same sprites. Equal sizes,
// plus each key of one being found in the other, prove the key sets equal, so one direction is
// enough. Other attachment data is not compared.
bool SameSkin(const Skin& a, const Skin& b) {
    if (a.Size() != b.Size()) {
        return false;
    }
    for (const auto& [key, attachment] : a.Attachments()) {
        const RegionAttachment* other = b.Find(key.first, key.second);
        if (other == nullptr || other->sprite != attachment.sprite) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<std::string> SkinContentCheck::Run(const std::vector<std::string>& visuals) const {
    std::vector<std::string> problems;
    CheckParts(problems);
    CheckMasks(problems);
    CheckHashesAndNames(problems);
    CheckCompositions(problems);
    CheckClips(problems);
    for (const std::string& visual : visuals) {
        const std::string lower = TextCase::ToLower(visual);
        const auto all = AllSkins(_skins);
        // Case is ignored on both sides, so a visual "Abc" is satisfied by a skin named "abc".
        if (std::ranges::none_of(all, [&](const UnitSkin* s) { return TextCase::ToLower(s->Name) == lower; })) {
            problems.push_back(fmt::format("prototype visual \"{}\" has no skin", visual));
        }
    }
    return problems;
}

void SkinContentCheck::CheckParts(std::vector<std::string>& problems) const {
    using Slot = UnitSkin::Slot;
    for (const UnitSkin* skin : AllSkins(_skins)) {
        // The figure depends on both class and gender; without one, nothing below can be looked
        // up, so the skin gets this single line.
        const auto rig = _info.GetSkeletonDataAsset(skin->UnitClass, skin->GetSkinGender());
        if (!rig) {
            problems.push_back(
                fmt::format("skin \"{}\": no figure for class {}", skin->Name, EnumName(skin->UnitClass)));
            continue;
        }
        // Pairs each field of the skin with the slot its part name should classify as. A field
        // added to UnitSkin is not checked until it is listed here too.
        std::vector<std::pair<Slot, std::string>> parts{{Slot::Body, skin->Body},       {Slot::Hair, skin->Hair},
                                                        {Slot::Nose, skin->Nose},       {Slot::Mouth, skin->Mouth},
                                                        {Slot::Brows, skin->Brows},     {Slot::Eyes, skin->Eyes},
                                                        {Slot::Clothes, skin->Clothes}, {Slot::Skins, skin->Skins},
                                                        {Slot::Face, skin->Face},       {Slot::Suit, skin->Suit}};
        for (const std::string& decor : skin->Decor) {
            parts.emplace_back(Slot::Decor, decor);
        }
        for (const auto& [slot, name] : parts) {
            // An empty field means no part for that slot and is no problem.
            if (name.empty()) {
                continue;
            }
            // The two tests are independent: a misfiled name that the figure also lacks gives two
            // lines.
            if (UnitSkin::ClassifyPart(name) != slot) {
                problems.push_back(fmt::format("skin \"{}\": part \"{}\" is filed under {} but reads as {}", skin->Name,
                                               name, EnumName(slot), EnumName(UnitSkin::ClassifyPart(name))));
            }
            if (rig->FindSkin(name) == nullptr) {
                problems.push_back(
                    fmt::format("skin \"{}\": figure {} has no part \"{}\"", skin->Name, rig->Name(), name));
            }
        }
        // The value must name a region of the figure's default skin, in whichever slot it sits,
        // and the key must name an existing slot. A negative index from FindSlot means there is
        // none. UnitSkinEditor::Show resolves attachments by the same two lookups.
        for (const auto& attachment : skin->Attachments) {
            const bool found = std::ranges::any_of(rig->DefaultSkin().Attachments(), [&](const auto& entry) {
                return entry.second.name == attachment->Value;
            });
            if (!found || rig->FindSlot(attachment->Key) < 0) {
                problems.push_back(fmt::format("skin \"{}\": figure {} cannot hold \"{}\" in \"{}\"", skin->Name,
                                               rig->Name(), attachment->Value, attachment->Key));
            }
        }
    }
}

void SkinContentCheck::CheckMasks(std::vector<std::string>& problems) const {
    auto check = [&](const FigureData* rig, std::string_view className) {
        // Not reported here, because CheckClips gives a line for a figure that is null.
        if (rig == nullptr) {
            return;
        }
        // Both masks are wanted from each figure: the class name "Monster" asks for
        // "m_Monster_hero_mask" and "f_Monster_hero_mask".
        for (const char* prefix : {"m_", "f_"}) {
            const std::string mask = fmt::format("{}{}_hero_mask", prefix, className);
            if (rig->FindSkin(mask) == nullptr) {
                problems.push_back(fmt::format("figure {} has no mask \"{}\"", rig->Name(), mask));
            }
        }
    };
    for (const auto& pair : _info.KidSkeletonDataPairs) {
        check(pair.DataAsset.get(), EnumName(pair.UnitClass));
    }
    for (const auto& pair : _info.MonstersSkeletonDataPairs) {
        check(pair.DataAsset.get(), "Monster");
    }
}

void SkinContentCheck::CheckHashesAndNames(std::vector<std::string>& problems) const {
    std::map<int32_t, std::string> seen;
    for (const UnitSkin* skin : AllSkins(_skins)) {
        if (!PlainFileName(skin->Name)) {
            problems.push_back(fmt::format("skin name \"{}\" is not a plain file name", skin->Name));
        }
        const int32_t hash = skin->Clone()->Hash();
        if (hash == UnitSkin::NO_HASH) {
            problems.push_back(fmt::format("skin \"{}\" hashes to -1", skin->Name));
        }
        // emplace keeps the first skin seen with a hash. If A, B and C share one, the lines are A
        // with B and A with C, never B with C.
        if (auto [it, added] = seen.emplace(hash, skin->Name); !added) {
            problems.push_back(fmt::format("skins \"{}\" and \"{}\" share the hash {}", it->second, skin->Name, hash));
        }
    }
}

void SkinContentCheck::CheckCompositions(std::vector<std::string>& problems) const {
    for (const UnitSkin* skin : AllSkins(_skins)) {
        const auto rig = _info.GetSkeletonDataAsset(skin->UnitClass, skin->GetSkinGender());
        // CheckParts has already reported the missing figure.
        if (!rig) {
            continue;
        }
        // Both skins are composed from the same figure, so a difference comes from the name lists
        // alone. Order matters where two parts fill the same (slot, name), since the later one
        // wins.
        const Skin game =
            SkinComposition::Compose(*rig, UnitVisualizationComponent::CompositionOrder(*skin, false, {}), skin->Name);
        const Skin editor = SkinComposition::Compose(*rig, SkinComposition::EditorOrder(*skin), skin->Name);
        if (!SameSkin(game, editor)) {
            problems.push_back(fmt::format("skin \"{}\" looks different in the editor and in the game", skin->Name));
        }
    }
}

void SkinContentCheck::CheckClips(std::vector<std::string>& problems) const {
    std::vector<std::pair<const FigureData*, std::vector<AnimationType>>> rigs;
    // The types that have a row in the animation state table; kids, monsters and bosses must have
    // a clip for each.
    std::vector<AnimationType> every;
    for (const auto& row : _info.AnimationStateData) {
        every.push_back(row.AnimationType);
    }
    for (const auto& pair : _info.KidSkeletonDataPairs) {
        rigs.emplace_back(pair.DataAsset.get(), every);
    }
    for (const auto& pair : _info.MonstersSkeletonDataPairs) {
        rigs.emplace_back(pair.DataAsset.get(), every);
    }
    for (const auto& pair : _info.BossesSkeletonDataPairs) {
        rigs.emplace_back(pair.DataAsset.get(), every);
    }
    for (const auto& pair : _info.TeachersSkeletonDataPairs) {
        // Teachers are held to the two types TeacherAnimation asks for.
        rigs.emplace_back(pair.DataAsset.get(), std::vector{AnimationType::Idle, AnimationType::Teaching});
    }
    for (const auto& [rig, types] : rigs) {
        if (rig == nullptr) {
            problems.emplace_back("a figure of the animation information does not load");
            continue;
        }
        for (AnimationType type : types) {
            const auto names = _info.GetNames(type);
            // One clip under any of the type's names is enough. A type with no names at all is
            // reported too, as none_of holds for an empty list.
            if (std::ranges::none_of(names, [&](const std::string& n) { return rig->FindAnimation(n) != nullptr; })) {
                problems.push_back(fmt::format("figure {} has no clip for {}", rig->Name(), EnumName(type)));
            }
        }
    }
}

}  // namespace vh::characters
