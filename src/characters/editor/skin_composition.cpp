/*
 * Turns a skin's part names into one combined figure skin: EditorOrder lists the names and Compose
 * merges the parts they refer to.
 */
#include "characters/editor/skin_composition.h"

namespace vh::characters {

std::vector<std::string> SkinComposition::EditorOrder(const UnitSkin& skin) {
    std::vector<std::string> names{skin.Body, skin.Suit,    skin.Nose, skin.Mouth, skin.Brows,
                                   skin.Eyes, skin.Clothes, skin.Hair, skin.Skins, skin.Face};
    // Decor goes last, so it replaces any earlier part with the same (slot, name).
    names.insert(names.end(), skin.Decor.begin(), skin.Decor.end());
    return names;
}

Skin SkinComposition::Compose(const FigureData& data, const std::vector<std::string>& names, std::string skinName) {
    Skin composed(std::move(skinName));
    for (const std::string& name : names) {
        if (name.empty()) {
            continue;
        }
        if (const Skin* part = data.FindSkin(name)) {
            composed.AddSkin(*part);
        }
    }
    return composed;
}

}  // namespace vh::characters
