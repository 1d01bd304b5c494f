#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "core/enums/unit_enums.h"

namespace vh {
class IUnitPrototype;
}

namespace vh::presentation {

/// What an avatar request knows of a school unit; the school's unit fills it (`MetaUnitModel::ToAvatarUnit`).
struct AvatarUnit {
    int32_t SkinHash = -1;
    UnitGender Gender = UnitGender::None;
    UnitType Type = UnitType::None;
};

/// Finds avatar pictures: one PNG per skin name in the avatar folder, "<skin>_mask" for the masked variant. A
/// picture is read once and shared by every sprite made of it.
class AvatarsContainer final {
public:
    static constexpr std::string_view RESOURCES_FOLDER_PATH = "Avatars";

    /// The folder the pictures are read from (the bake writes them there).
    static void SetFolder(std::string folder);
    [[nodiscard]] static const std::string& Folder();

    /// The picture of that name, or none (quietly).
    [[nodiscard]] static TextureHandle Load(std::string_view name);
    /// A school unit's picture: of its skin, or of a random player skin of its gender and type without one; the
    /// masked one falls back to the plain one. None when no skin is found.
    [[nodiscard]] static TextureHandle Get(const AvatarUnit& unit, bool mask);
    /// A prototype's picture by its skin name; logs "Avatar for ... don't found!" with the prototype's name when
    /// there is none. `mask` is not applied: prototypes have plain pictures only.
    [[nodiscard]] static TextureHandle Get(const IUnitPrototype& prototype, bool mask);
    /// Forgets the pictures read (tests, a new bake).
    static void Clear();
};

}  // namespace vh::presentation
