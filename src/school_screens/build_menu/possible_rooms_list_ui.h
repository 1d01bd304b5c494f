#pragma once

#include <string_view>

#include "presentation/gui/base_window.h"

namespace vh {

/// The build menu's inner window round the cards: it opens and closes with its own animation while the menu
/// switches between the list and the choice of a cell.
class PossibleRoomsListUI final : public ComponentOf<PossibleRoomsListUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "PossibleRoomsListUI";
};

}  // namespace vh
