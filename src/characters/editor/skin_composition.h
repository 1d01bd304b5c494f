#pragma once

#include <string>
#include <vector>

#include "characters/skins/unit_skin.h"
#include "engine/figures/figure_data.h"

namespace vh::characters {

/// The orders in which the part names of a skin are composed onto a figure. The game, the skin editor (and its
/// avatar bake) and the test scene each keep their own; the content check compares the first two.
struct SkinComposition final {
    /// The skin editor's and the bake's order: Body, Suit, Nose, Mouth, Brows, Eyes, Clothes, Hair, Skins, Face,
    /// then Decor.
    [[nodiscard]] static std::vector<std::string> EditorOrder(const UnitSkin& skin);
    /// Combines the figure's skins of those names in order, a later (slot, name) winning; missing names are skipped.
    [[nodiscard]] static Skin Compose(const FigureData& data, const std::vector<std::string>& names,
                                      std::string skinName);
};

}  // namespace vh::characters
