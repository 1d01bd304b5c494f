#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/skins/unit_skin.h"

namespace vh::characters {

using SkinList = std::vector<std::shared_ptr<UnitSkin>>;

/// Every look the game knows: the player skins and the enemy skins, as authored in one XML file.
///
///     <UnitSkins>
///       <Player>
///         <Skin name="torch" gender="Boy" class="Torch" type="Bully" body="Torch_body_1" hair="Torch_hair_1"
///               clothes="Torch_clothes_bully" decor="Torch_decor_scarf;Torch_decor_badge">
///           <Attachment slot="item1" name="torch_lamp"/>
///         </Skin>
///       </Player>
///       <Enemy> ... </Enemy>
///     </UnitSkins>
///
/// Part attributes: body hair nose mouth brows eyes clothes skins face suit special unittype mask, decor as a
/// ';'-separated list. Without mask the skin's mask is derived from its gender and type.
class UnitSkinsContainer final {
public:
    /// Reads the file; each fault is one error naming file and line, and the rest loads. Null when unreadable.
    [[nodiscard]] static std::shared_ptr<UnitSkinsContainer> Load(const std::string& path);
    [[nodiscard]] static std::shared_ptr<UnitSkinsContainer> ParseText(std::string_view text, std::string name);

    /// The shipped skins, loaded from the default path on first use (and again after SetInstance(nullptr)).
    [[nodiscard]] static std::shared_ptr<UnitSkinsContainer> Instance();
    static void SetInstance(std::shared_ptr<UnitSkinsContainer> container);
    /// Where Instance loads from.
    static void SetDefaultPath(std::string path);

    [[nodiscard]] static const SkinList& Skins();
    [[nodiscard]] static const SkinList& EnemySkins();
    /// Replaces the skin of the same name in one list, or appends it (the skin editor's save).
    static void AddUpdateSkin(std::shared_ptr<UnitSkin> skin, bool isEnemy);

    SkinList _skins;
    SkinList _enemySkins;
};

}  // namespace vh::characters
