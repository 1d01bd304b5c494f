#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/skins/kvp.h"
#include "core/enums/unit_enums.h"

namespace vh::characters {

/// A slot name and the attachment it holds (a weapon or a prop).
struct AttachmentKVP final : KVP<std::string, std::string> {
    AttachmentKVP(std::string key, std::string value) : KVP(std::move(key), std::move(value)) {}
    [[nodiscard]] bool Equals(const AttachmentKVP& other) const { return Key == other.Key && Value == other.Value; }
    [[nodiscard]] std::string ToString() const { return "K: " + Key + " V: " + Value; }
};

/// A unit's look: named part skins of its figure plus weapon attachments. Units keep only its hash, which is
/// computed from the part names and so finds the same skin again across runs.
class UnitSkin final {
public:
    static constexpr std::string_view DEFAULT_VISUAL = "Default";
    static constexpr int32_t NO_HASH = -1;
    static constexpr std::string_view gender_m = "m_";
    static constexpr std::string_view gender_f = "f_";
    static constexpr std::string_view enemy_tag = "foe";

    /// The part kinds; their lower-case names are the words by which part names are filed.
    enum class Slot : int32_t {
        None = 0,
        Body = 1,
        Hair = 2,
        Nose = 3,
        Mouth = 4,
        Brows = 5,
        Eyes = 6,
        Clothes = 7,
        Decor = 8,
        Mask = 9,
        UnitType = 10,
        Special = 11,
        Weapon = 12,
        Skins = 13,
        Face = 14,
        Suit = 15,
    };
    VH_ENUM_MEMBER(Slot, None, Body, Hair, Nose, Mouth, Brows, Eyes, Clothes, Decor, Mask, UnitType, Special, Weapon,
                   Skins, Face, Suit);

    UnitSkin() = default;
    /// A skin made of parts, each filed as AddPart files it; the mask is then derived. Throws std::out_of_range for
    /// a gender other than Boy or Girl.
    UnitSkin(std::string name, UnitGender gender, vh::UnitClass unitClass, vh::UnitType unitType,
             const std::vector<std::string>& parts);

    int32_t Id = 0;
    std::string Name;
    std::string Gender;
    std::string Body, Hair, Nose, Mouth, Brows, Eyes, Clothes;
    std::string Mask;
    std::string UnitType;
    std::string Special;
    std::string Skins, Face, Suit;
    std::vector<std::string> Decor;
    vh::UnitType MainUnitType = vh::UnitType::None;
    vh::UnitClass UnitClass = vh::UnitClass::Kid;
    std::vector<std::shared_ptr<AttachmentKVP>> Attachments;

    /// The stable hash of the ten hashed parts; cached on first read and never cleared.
    [[nodiscard]] int32_t Hash() const;
    [[nodiscard]] UnitGender GetSkinGender() const;
    [[nodiscard]] static std::string GetGenderPrefix(UnitGender gender);

    void SetMask();
    /// Files a part name under the first slot word it contains; a name with none is ignored.
    void AddPart(const std::string& partName);
    void RemovePart(const std::string& skinName);
    /// The part names Body .. Special, then Decor; cached once it holds an entry.
    [[nodiscard]] const std::vector<std::string>& Elements() const;

    [[nodiscard]] bool IsTypeMatch(vh::UnitType type) const;
    [[nodiscard]] bool IsEnemy() const;
    [[nodiscard]] bool IsLocationMatch(std::string_view location) const;
    [[nodiscard]] bool IsSpecialTag(std::string_view tag) const;
    [[nodiscard]] bool IsSpecialUnit() const { return !Special.empty(); }

    /// A copy of the look with the hash to be computed anew; the attachment pairs are shared.
    [[nodiscard]] std::shared_ptr<UnitSkin> Clone() const;
    [[nodiscard]] std::string ToString() const { return "\"" + Name + "\" unit skin"; }

    /// The slot a part name files under (the first slot word it contains), None when it holds none.
    [[nodiscard]] static Slot ClassifyPart(std::string_view partName);

private:
    mutable std::vector<std::string> _elements;
    mutable int32_t _hash = NO_HASH;
};

/// The two-lane 33-multiply hash of a text's UTF-16 code units, as skins are found by it.
[[nodiscard]] int32_t SkinTextHash(std::string_view utf8);

}  // namespace vh::characters
