#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "characters/animation/animation_type.h"
#include "characters/skins/unit_skins_container.h"
#include "core/framework/model_base.h"
#include "engine/figures/figure_data.h"

namespace vh {
class Figure;
}

namespace vh::characters {

class AnimationInfoObject;

/// What the visual component reads of its unit when it is set up; the school's unit fills it
/// (`MetaUnitModel::ToVisualUnit`).
struct VisualUnit {
    int32_t SkinHash = UnitSkin::NO_HASH;
    vh::UnitType UnitType = vh::UnitType::None;
    vh::UnitClass UnitClass = vh::UnitClass::Kid;
    vh::UnitGender UnitGender = vh::UnitGender::None;
    std::string SpecialVisual{UnitSkin::DEFAULT_VISUAL};
};

/// Dresses a unit's figure: picks its figure data, composes its skin from the named parts of its UnitSkin, adds
/// the hero mask and the weapons, and remembers which attack a weapon replaces.
class UnitVisualizationComponent : public ComponentBase {
public:
    static constexpr std::string_view PISTOL_TAG = "pistol";
    static constexpr std::string_view DAGGER_TAG = "dagger";
    static constexpr std::string_view STAFF_TAG = "staff";
    static constexpr std::string_view KATANA_TAG = "katana";
    static constexpr std::string_view BATON_TAG = "baton";
    static constexpr std::string_view SHOTGUN_TAG = "shotgun";

    UnitVisualizationComponent(ModelBase& owner, std::shared_ptr<const AnimationInfoObject> info);

    int32_t CurrentSkinHash = UnitSkin::NO_HASH;
    Skin CurrentSkin;
    std::shared_ptr<const FigureData> CurrentSkeletonData;
    Ref<Figure> SkeletonRig;
    vh::UnitType UnitType = vh::UnitType::None;
    vh::UnitClass UnitClass = vh::UnitClass::None;
    vh::UnitGender UnitGender = vh::UnitGender::None;
    std::map<AnimationType, AnimationType> AnimationByAttachments;
    std::string AttachmentTag;

    void Init() override {}
    void Init(const VisualUnit& unit, Figure& skeleton, bool mask, bool attachments);
    void SetVisualization(bool mask, std::string_view specialVisual, bool attachments);
    void SetSkin(const std::shared_ptr<UnitSkin>& skin, bool mask, bool attachments);
    [[nodiscard]] virtual SkinList GetPossibleSkins(bool isSpecial) const;
    void CreateRandomSkin();
    void AddMask();
    [[nodiscard]] std::string GetMaskAttachment() const;
    void AddAttachments();
    void AddAttachment(const std::string& slot, const std::string& attachmentName, const std::string& skinName);
    void RemoveAttachments();
    [[nodiscard]] bool IsSkinnedClass(vh::UnitClass unitClass) const;
    /// The part names in the order SetSkin composes them (exposed for the content check).
    [[nodiscard]] static std::vector<std::string> CompositionOrder(const UnitSkin& skin, bool mask,
                                                                   const std::string& maskAttachment);
    /// The applied skin, or none.
    [[nodiscard]] const std::shared_ptr<UnitSkin>& AppliedSkin() const { return _unitSkin; }

    /// Logs "Can't find skin with hash ..." when none.
    [[nodiscard]] std::shared_ptr<UnitSkin> GetSkinFomBalance(int32_t skinHash) const;

    // Lookups over the shipped skins; names compare in lower case.
    [[nodiscard]] static std::shared_ptr<UnitSkin> GetSkin(int32_t hash);
    [[nodiscard]] static std::shared_ptr<UnitSkin> GetSkinFromBalance(int32_t hash) { return GetSkin(hash); }
    [[nodiscard]] static std::shared_ptr<UnitSkin> GetSkin(std::string_view skinName);
    [[nodiscard]] static std::shared_ptr<UnitSkin> GetSkinFromBalanceByName(std::string_view name) {
        return GetSkin(name);
    }
    [[nodiscard]] static int32_t GetSkinHashByName(std::string_view skinName);
    /// Enemy skins first; logs "Skin whit name ... don't found!" and gives -1 when none.
    [[nodiscard]] static int32_t GetSkinHash(std::string_view visual);
    [[nodiscard]] static bool SkinHaveAttachments(std::string_view visual);
    [[nodiscard]] static int32_t GetSkinHash(vh::UnitGender gender, vh::UnitType unitType);
    [[nodiscard]] static int32_t GetEnemySkinHash(vh::UnitGender gender, vh::UnitType unitType,
                                                  std::string_view locationName);
    [[nodiscard]] static std::shared_ptr<UnitSkin> GetSpecialSkin(std::string_view specialTag);
    [[nodiscard]] static int32_t GetSpecialSkinHash(std::string_view specialTag);

protected:
    std::shared_ptr<const AnimationInfoObject> _info;
    std::array<vh::UnitClass, 16> _skinnedClasses;
    std::shared_ptr<UnitSkin> _unitSkin;
    bool _attachmentsApplied = false;
};

}  // namespace vh::characters
