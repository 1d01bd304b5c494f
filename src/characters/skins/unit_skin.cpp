/*
 * Builds a unit's look from part names and answers questions about it by searching those names for
 * words. AddPart asks ClassifyPart for the slot and stores the name there; the constructor does
 * this for its whole list and then derives the mask. Hash and Elements are built from the part
 * fields on first read and cached, so the parts should be complete before either is called.
 */
#include "characters/skins/unit_skin.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "core/tools/text_case.h"
#include "base/logging/log.h"

namespace vh::characters {
namespace {

std::string Lower(std::string_view text) {
    return TextCase::ToLower(text);
}

// An empty word is found in every text, so callers get true for it.
bool Contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

// UTF-8 to UTF-16 code units; a malformed byte stands for itself, so nothing is dropped silently.
std::vector<uint16_t> Utf16Units(std::string_view utf8) {
    std::vector<uint16_t> units;
    units.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many continuation bytes follow: 0xC3 >> 5 is 6, so one. A stray
        // continuation byte, or a lead of 0xF8 and above, gives -1.
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        // The last continuation byte must still lie inside the text, so a sequence cut off at the
        // end counts as malformed and the loop below never reads past it.
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < utf8.size();
        for (int k = 1; valid && k <= extra; ++k) {
            valid = (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0xC0u) == 0x80u;
        }
        if (!valid) {
            // Only this one byte is consumed; the bytes after it are tested afresh as possible
            // leads.
            units.push_back(lead);
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead: 0x1F, 0x0F or 0x07 for one, two or three
        // extra bytes. For C3 A9 this leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
        uint32_t code = extra == 0 ? lead : (lead & (0x3Fu >> extra));
        for (int k = 1; k <= extra; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3Fu);
        }
        i += static_cast<std::size_t>(extra) + 1;
        // Code points past 16 bits become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which
        // gives 0xD83D and 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<uint16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<uint16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<uint16_t>(code));
        }
    }
    return units;
}

// The slot words in the order part names are tested against them.
constexpr std::array kPartOrder{
    UnitSkin::Slot::Skins,   UnitSkin::Slot::Body,  UnitSkin::Slot::Face,  UnitSkin::Slot::Hair,
    UnitSkin::Slot::Nose,    UnitSkin::Slot::Mouth, UnitSkin::Slot::Brows, UnitSkin::Slot::Eyes,
    UnitSkin::Slot::Clothes, UnitSkin::Slot::Decor, UnitSkin::Slot::Mask,  UnitSkin::Slot::UnitType,
    UnitSkin::Slot::Special, UnitSkin::Slot::Suit,
};

}  // namespace

// Units at even positions feed lane a and those at odd positions lane b; a zero unit ends the
// whole hash. For "A" lane a becomes (5381 * 33) ^ 65 = 177636 and b stays 5381. The arithmetic is
// unsigned because it relies on wrapping at 32 bits.
int32_t SkinTextHash(std::string_view utf8) {
    const std::vector<uint16_t> c = Utf16Units(utf8);
    uint32_t a = 5381;
    uint32_t b = 5381;
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; i += 2) {
        if (c[i] == 0) {
            break;
        }
        a = (a * 33u) ^ c[i];
        if (i + 1 == n || c[i + 1] == 0) {
            break;
        }
        b = (b * 33u) ^ c[i + 1];
    }
    return static_cast<int32_t>(a + b * 1566083941u);
}

UnitSkin::UnitSkin(std::string name, UnitGender gender, vh::UnitClass unitClass, vh::UnitType unitType,
                   const std::vector<std::string>& parts)
    : Name(std::move(name)), MainUnitType(unitType), UnitClass(unitClass) {
    if (gender == UnitGender::Boy) {
        Gender = gender_m;
    } else if (gender == UnitGender::Girl) {
        Gender = gender_f;
    } else {
        throw std::out_of_range("gender");
    }
    Log::Info("New skin: {}", Name);
    for (const std::string& part : parts) {
        AddPart(part);
    }
    // Runs after the parts, so the derived mask replaces one that came in the list.
    SetMask();
}

// The joining order is part of the result: changing it would give skins new hashes, and units that
// keep an old one would no longer find theirs. Mask, UnitType, Special, Decor and the attachments
// are left out, so skins that differ only there share a hash.
int32_t UnitSkin::Hash() const {
    if (_hash != NO_HASH) {
        return _hash;
    }
    const std::string joined = Body + Hair + Nose + Mouth + Brows + Eyes + Clothes + Skins + Face + Suit;
    _hash = SkinTextHash(joined);
    return _hash;
}

UnitGender UnitSkin::GetSkinGender() const {
    if (Gender == gender_m) {
        return UnitGender::Boy;
    }
    if (Gender == gender_f) {
        return UnitGender::Girl;
    }
    return UnitGender::None;
}

// Every gender other than Boy, None included, gets the girl's prefix.
std::string UnitSkin::GetGenderPrefix(UnitGender gender) {
    return std::string(gender == UnitGender::Boy ? gender_m : gender_f);
}

// A Boy skin of type Bully gets "m_decor_bully_hero_mask". The field is set directly, since
// AddPart would file that name under Decor, whose word is tested before the mask's.
void UnitSkin::SetMask() {
    Mask = Gender + "decor_" + Lower(EnumName(MainUnitType)) + "_hero_mask";
}

// Case is ignored, and the earliest word in kPartOrder wins wherever it stands in the name:
// "Torch_suit_clothes" is Clothes, because Suit is tested last. Weapon is not in that order, so it
// is never returned.
UnitSkin::Slot UnitSkin::ClassifyPart(std::string_view partName) {
    const std::string lower = Lower(partName);
    for (Slot slot : kPartOrder) {
        if (Contains(lower, Lower(EnumName(slot)))) {
            return slot;
        }
    }
    return Slot::None;
}

// A second name for a single slot replaces the first, while Decor collects every name, duplicates
// included.
void UnitSkin::AddPart(const std::string& partName) {
    switch (ClassifyPart(partName)) {
        case Slot::Skins:
            Skins = partName;
            break;
        case Slot::Body:
            Body = partName;
            break;
        case Slot::Face:
            Face = partName;
            break;
        case Slot::Hair:
            Hair = partName;
            break;
        case Slot::Nose:
            Nose = partName;
            break;
        case Slot::Mouth:
            Mouth = partName;
            break;
        case Slot::Brows:
            Brows = partName;
            break;
        case Slot::Eyes:
            Eyes = partName;
            break;
        case Slot::Clothes:
            Clothes = partName;
            break;
        case Slot::Decor:
            Decor.push_back(partName);
            break;
        case Slot::Mask:
            Mask = partName;
            break;
        case Slot::UnitType:
            UnitType = partName;
            break;
        case Slot::Special:
            Special = partName;
            break;
        case Slot::Suit:
            Suit = partName;
            break;
        default:
            break;
    }
}

// Removes one occurrence: the first field equal to the name, or failing that the first such Decor
// entry. Mask is not searched.
void UnitSkin::RemovePart(const std::string& skinName) {
    for (std::string* part :
         {&Body, &Hair, &Nose, &Mouth, &Brows, &Eyes, &Clothes, &UnitType, &Special, &Skins, &Face, &Suit}) {
        if (*part == skinName) {
            part->clear();
            return;
        }
    }
    if (auto it = std::ranges::find(Decor, skinName); it != Decor.end()) {
        Decor.erase(it);
    }
}

// The first ten entries keep fixed places, with empty strings for unset parts; Skins, Face and
// Suit are not listed.
const std::vector<std::string>& UnitSkin::Elements() const {
    if (!_elements.empty()) {
        return _elements;
    }
    _elements = {Body, Hair, Nose, Mouth, Brows, Eyes, Clothes, Mask, UnitType, Special};
    _elements.insert(_elements.end(), Decor.begin(), Decor.end());
    return _elements;
}

// Only the type name is lowered, so "Torch_clothes_bully" matches Bully but "Torch_clothes_Bully"
// does not.
bool UnitSkin::IsTypeMatch(vh::UnitType type) const {
    return Contains(Clothes, Lower(EnumName(type)));
}
bool UnitSkin::IsEnemy() const {
    return Contains(Clothes, enemy_tag);
}
bool UnitSkin::IsLocationMatch(std::string_view location) const {
    return Contains(Clothes, location);
}
bool UnitSkin::IsSpecialTag(std::string_view tag) const {
    return Contains(Special, tag);
}

// Id and the hash stay at their defaults. An Elements list already built is copied too, so later
// part changes on the clone show there only if the source had not built its list.
std::shared_ptr<UnitSkin> UnitSkin::Clone() const {
    auto copy = std::make_shared<UnitSkin>();
    copy->Name = Name;
    copy->Gender = Gender;
    copy->Body = Body;
    copy->Hair = Hair;
    copy->Nose = Nose;
    copy->Mouth = Mouth;
    copy->Brows = Brows;
    copy->Eyes = Eyes;
    copy->Clothes = Clothes;
    copy->Mask = Mask;
    copy->UnitType = UnitType;
    copy->Special = Special;
    copy->Skins = Skins;
    copy->Face = Face;
    copy->Suit = Suit;
    copy->Decor = Decor;
    copy->MainUnitType = MainUnitType;
    copy->UnitClass = UnitClass;
    copy->_elements = _elements;
    copy->Attachments = Attachments;
    return copy;
}

}  // namespace vh::characters
